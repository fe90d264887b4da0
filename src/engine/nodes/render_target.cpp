/*
 * Draws nodes into an offscreen canvas on request, and shows that canvas's texture as a picture
 * when the scene is drawn.
 */
#include "engine/nodes/render_target.h"

namespace zv {

RenderTarget::RenderTarget(Pixels size) : canvas_(size) {
    size_ = size;
    anchor = {0.5f, 0.5f};
}

std::shared_ptr<RenderTarget> RenderTarget::create(Pixels size, Vec2 at) {
    auto target = std::make_shared<RenderTarget>(size);
    target->position = at;
    return target;
}

void RenderTarget::paint(std::initializer_list<Node*> nodes) {
    canvas_.paint([&] {
        // Starting from the identity makes the node's own position a place on the canvas.
        for (Node* node : nodes) node->drawTree(Transform{1});
    });
}

void RenderTarget::stamp(Node& brush, std::span<const Vec2> places) {
    // One `paint` spans all the places. The brush's earlier position is not restored; with no
    // places it does not move.
    canvas_.paint([&] {
        for (const Vec2& place : places) {
            brush.position = place;
            brush.drawTree(Transform{1});
        }
    });
}

void RenderTarget::draw(const Transform& toTarget) {
    renderer().draw(canvas_.texture(), ownBox(), toTarget, Rgba{1});
}

}  // namespace zv

// A picture that other nodes are drawn into, shown centred on its position.
#pragma once

#include <span>

#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace zv {

class RenderTarget : public Node {
public:
    explicit RenderTarget(Pixels size);

    static std::shared_ptr<RenderTarget> create(Pixels size, Vec2 at = {});

    /// Draws each node with its children, placed by its own transform and not by its parents'.
    void paint(std::initializer_list<Node*> nodes);

    /// Draws `brush` at each of these places, in one draw call, and leaves it at the last.
    void stamp(Node& brush, std::span<const Vec2> places);

    void clear() { canvas_.clear(); }
    Image read() { return canvas_.read(); }

private:
    void draw(const Transform& toTarget) override;

    Canvas canvas_;
};

}  // namespace zv

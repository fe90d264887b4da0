/*
 * Shows a texture, looked up by name or handed in by a subclass, and takes the node's size from
 * it.
 */
#include "engine/nodes/sprite.h"

namespace zv {

Sprite::Sprite(const std::string& picture) : Sprite(textures().get(picture)) {}

Sprite::Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    size_ = texture_->size();
    anchor = {0.5f, 0.5f};
}

std::shared_ptr<Sprite> Sprite::create(const std::string& picture, Vec2 at) {
    auto sprite = std::make_shared<Sprite>(picture);
    sprite->position = at;
    return sprite;
}

// A member of `Node` that is defined here, where `Sprite` is a complete type.
Sprite* Node::addSprite(const std::string& picture, Vec2 at, int z) {
    return add(Sprite::create(picture, at), z);
}

void Sprite::setPicture(const std::string& picture) {
    texture_ = textures().get(picture);
    // Anchor and position are kept, so a picture of another size grows or shrinks around the
    // anchor.
    size_ = texture_->size();
}

bool Sprite::isClearAt(Vec2 point) const {
    // `point` is in the parent's space, and is taken back into the sprite's own before the texture
    // is asked.
    return texture_->isClearAt(untransformed(toParent(), point));
}

void Sprite::draw(const Transform& toTarget) {
    const Rgba color = Rgba{tint.red, tint.green, tint.blue, opacity} / 255.0f;
    renderer().draw(texture_, ownBox(), toTarget, color, blend);
}

}  // namespace zv

// A picture in the scene, centred on its position at first.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace zv {

class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture);

    static std::shared_ptr<Sprite> create(const std::string& picture, Vec2 at = {});

    Color tint;
    Blend blend;

    const std::string& picture() const { return texture_->name(); }
    void setPicture(const std::string& picture);

    /// Whether its picture is clear at a point of its parent's space, the space of `box`. Boxes
    /// overlap where pictures do not: this tells which of them a finger is on.
    bool isClearAt(Vec2 point) const;

protected:
    explicit Sprite(std::shared_ptr<Texture> texture);

private:
    void draw(const Transform& toTarget) override;

    std::shared_ptr<Texture> texture_;
};

}  // namespace zv

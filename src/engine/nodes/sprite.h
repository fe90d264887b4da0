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

    bool isClearAt(Vec2 point) const override;

protected:
    explicit Sprite(std::shared_ptr<Texture> texture);

private:
    void draw(const Transform& toTarget) override;

    std::shared_ptr<Texture> texture_;
};

}  // namespace zv

// Picture buttons. They get a touch before any layer does, and fire when it is lifted inside.
#pragma once

#include "engine/nodes/sprite.h"

namespace zv {

class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem&)>;

    MenuItem(const std::string& picture, Callback onPress)
        : Sprite(picture), onPress_(std::move(onPress)) {}

    bool enabled = true;
    /// Whether a finger on it, while it does not answer, is held by it all the same, and not given
    /// to what lies behind.
    bool shieldsWhenDisabled = false;

    /// Whether a finger at this point of the canvas is on it, and it would answer.
    bool takes(Vec2 point) const;
    /// Whether a finger at this point of the canvas is on it, and goes no further.
    bool holds(Vec2 point) const;
    void press() { onPress_(*this); }

private:
    Callback onPress_;
};

/// A point to hang buttons on, and a switch for all of them.
class Menu : public Node {
public:
    static std::shared_ptr<Menu> create(Vec2 at = {});

    bool enabled = true;

    /// The button is centred on the menu's position.
    MenuItem* addItem(const std::string& picture, MenuItem::Callback onPress);
};

}  // namespace zv

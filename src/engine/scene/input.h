// Takes the host's fingers and back key to the menus and layers of the running scene.
//
// Menus are asked first, the topmost first, and a button keeps the finger that it takes. Any
// other finger goes to every layer that has touch on. While the scene changes, nothing arrives.
#pragma once

#include "engine/scene/layer.h"

namespace zv {

class MenuItem;

class Input {
public:
    using FingerId = std::int64_t;

    void down(FingerId id, Vec2 at);
    /// Moves are gathered, and delivered as one set before the next step, press or release.
    void move(FingerId id, Vec2 to);
    void up(FingerId id);
    void cancel(FingerId id);
    void cancelAll() { fingers_.clear(); }
    void pressBack();

    /// Whether the finger is down: pressed, and neither lifted nor cancelled since.
    bool isDown(FingerId id) const;

    void deliverMoves();

private:
    struct Finger {
        FingerId id;
        Touch touch;
        std::optional<std::weak_ptr<MenuItem>> button;
        bool hasMoved = false;
    };

    Finger* find(FingerId id);

    std::vector<Finger> fingers_;
};

}  // namespace zv

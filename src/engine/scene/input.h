// Takes the host's fingers and back key to the menus and layers of the running scene.
//
// Menus are asked first, the topmost first, and a button keeps the finger that it takes: it is
// pressed by a tap, a finger that lifts from it within `kLongestTapSeconds` having travelled less
// than `kLongestTap`. Any other finger goes to every layer that has touch on. While the scene
// changes, nothing arrives, but a finger that lands meanwhile is kept, with those that were down:
// the next screen finds them in `fingersDown` once it listens.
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

    /// The fingers that are down and held by no button, the oldest first, where they are now.
    std::vector<Touch> fingersDown() const;

    /// Whether touches reach the scene: it runs, and is neither being replaced nor paused.
    static bool isListening();

    void deliverMoves();

    /// The scene is replaced: what its buttons held is held by none.
    void forgetButtons();

private:
    struct Finger {
        FingerId id;
        Touch touch;
        std::optional<std::weak_ptr<MenuItem>> button;
        std::uint64_t landedStep = 0;  // Of the director.
        bool hasMoved = false;
        bool hasTravelled = false;  // `kLongestTap` from where it landed, at some time.
    };

    Finger* find(FingerId id);

    std::vector<Finger> fingers_;
};

}  // namespace zv

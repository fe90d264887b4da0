// A node the size of the canvas that can take touches and the back key.
#pragma once

#include <cstdint>
#include <span>

#include "engine/scene/node.h"

namespace zv {

/// One finger, on the canvas.
struct Touch {
    Vec2 location;
    Vec2 previous;
    std::int64_t finger = 0;  ///< The same from its press to its release.
};

/// Never empty. A move holds every finger that is down, the oldest first.
using Touches = std::span<const Touch>;

class Layer : public Node {
public:
    Layer() {
        size_ = kCanvas;
        anchor = {0.5f, 0.5f};
        positionIsCorner_ = true;
    }

    static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }

    bool touchEnabled = false;
    bool backKeyEnabled = false;

    // A touch that the system cancels just stops: it has no end.
    virtual void touchesBegan(Touches /*touches*/) {}
    virtual void touchesMoved(Touches /*touches*/) {}
    virtual void touchesEnded(Touches /*touches*/) {}
    virtual void backKeyPressed() {}
};

}  // namespace zv

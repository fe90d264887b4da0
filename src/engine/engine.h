// The engine as a host sees it. While one exists, `director()`, `audio()`, `store()` and their
// like reach its parts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/platform/frame_clock.h"

namespace zv {

class Application;
class Host;

struct Folders {
    std::string assets;
    std::string writable;
};

class Engine {
public:
    /// There is one at a time. It draws into whichever GL context is current.
    Engine(Host& host, Application& application, Folders folders);
    ~Engine();

    /// The drawing surface exists. The first time, the game is launched; after that it means that
    /// the GL context is a new one, and all that lived in the old one is made again.
    void surfaceCreated(Pixels size);

    /// The part of the surface that the canvas is stretched over; all of it at first.
    void setViewport(const Rect& pixels) { viewport_ = pixels; }
    void setSurfaceSize(Pixels size) { surface_ = size; }

    /// From a point of the surface, origin bottom left, to the canvas.
    Vec2 toCanvas(Vec2 pixel) const;

    /// One step of the game. True if it brought in a new scene.
    bool step();

    /// The whole frame, on the surface.
    void draw();

    /// The frame, into a picture of the surface's size that is kept from one frame to the next,
    /// where it differs from the last frame drawn so. Gives the share of the surface that it drew:
    /// 0 where nothing changed, and nothing need be shown.
    float drawChanges();

    /// Puts what `drawChanges` keeps on the surface, unless it is kept there.
    void showKept();

    /// Where the host shows its surface a part at a time and keeps what it holds, the frames drawn
    /// by changes are kept on it, and `drawnParts` are what it must show.
    void keepOnSurface(bool isOnSurface);
    const std::vector<Rect>& drawnParts() const;

    /// The next frame drawn by changes is drawn whole.
    void forgetKept();

    /// Takes the steps that are due at this time.
    void stepTo(FrameClock::Time now);

    /// Takes the steps that are due at this time, and draws the whole frame.
    void runFrame(FrameClock::Time now);
    FrameClock::Time nextFrame() const { return clock_.nextStep(); }

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
    FrameClock clock_;
    Rect viewport_;
    Pixels surface_{};
    bool launched_ = false;
};

}  // namespace zv

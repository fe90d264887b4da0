// A small child at the screen: mostly aiming at things, often missing, with up to three fingers.

#include <set>

#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "hosts/headless/headless.h"

namespace zv {
namespace {

constexpr int kFingers = 3;

Vec2 anywhereIn(const Rect& box) {
    return box.origin + box.size * Vec2{randomBetween(0, 1), randomBetween(0, 1)};
}

/// On a thing, hidden ones too since they are what things are dropped on; or anywhere at all.
Vec2 aim() {
    const Rect canvas{{}, kCanvas};
    std::vector<Rect> things{canvas};
    director().scene()->forEach([&](const Node& node) {
        const Rect box = node.boxOnCanvas();
        if (!box.empty() && box.meets(canvas)) things.push_back(box);
    });
    return glm::clamp(anywhereIn(things[randomBelow(static_cast<int>(things.size()))]), {},
                      kCanvas);
}

}  // namespace

void Headless::monkey(double seconds, Mishaps mishaps) {
    std::set<int> held;
    for (const double end = now() + seconds; now() < end;) {
        const int finger = randomBelow(2) == 0 ? 0 : randomBelow(kFingers);
        const int whim = randomBelow(10);
        const Vec2 at = aim();
        const bool isMishap = mishaps == Mishaps::Too && randomBelow(12) == 0;

        if (isMishap && held.erase(finger)) {
            cancel(finger);
        } else if (isMishap) {
            game_.enterBackground();
            step();
            game_.enterForeground();
        } else if (whim == 0) {
            wait(randomBetween(0, 0.6f));
        } else if (held.contains(finger) && whim < 5) {
            slide(at, randomBetween(0, 0.4f), finger);
        } else if (held.erase(finger)) {
            up(finger);
        } else if (whim < 5) {
            for (int taps = whim == 1 ? 2 : 1; taps > 0; --taps) {
                down(at, finger);
                up(finger);
            }
        } else {
            held.insert(finger);
            down(at, finger);
        }
    }
    for (const int finger : held) up(finger);
}

}  // namespace zv

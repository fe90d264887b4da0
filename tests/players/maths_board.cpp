#include "engine/core/log.h"
#include "engine/nodes/label.h"
#include "engine/skeleton/skeleton.h"
#include "players/player.h"

namespace zv {
namespace {

/// As a child who cannot read digits does it: by counting the objects.
void playMaths(Player& player) {
    // The lower minus sign, if there is one, takes away all that stands to the right of it.
    float takenFrom = kCanvas.x;
    for (const Label* label : player.all<Label>()) {
        if (label->picture() == "-" && label->position.y < kCentre.y) takenFrom = label->position.x;
    }

    int count = 0;
    for (const Skeleton* object : player.all<Skeleton>()) {
        count += object->position.x < takenFrom ? 1 : -1;
    }
    player.tap(fmt::format("MathView_number_ ({}).png", count));
    player.wait(0.5);
}

const bool kLearnt = Player::learn("View7_Math_View", playMaths);

}  // namespace
}  // namespace zv

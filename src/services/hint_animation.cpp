/*
 * Keeps two sprites for the whole life of the layer and only hides them or brings them out, so a
 * hint can be asked for again and again. Hiding sets the opacity to 0, and a later fade to 255,
 * placed after the wait, makes the sprite seen.
 */
#include "services/hint_animation.h"

#include "engine/actions/actions.h"

namespace zv {
namespace {

constexpr Vec2 kOutOfSight{10000, 100000};

void putAway(Sprite& indicator) {
    // Stopped first, or a fade or move still running would undo the next two lines.
    indicator.stopActions();
    indicator.position = kOutOfSight;
    indicator.opacity = 0;
}

// Leaves the opacity alone: after `putAway` it is 0, so the sprite stays unseen until its own
// fade.
void bringOut(Sprite& indicator, Vec2 at, int rotation) {
    indicator.stopActions();
    indicator.position = at;
    indicator.rotation = static_cast<float>(rotation);
    indicator.visible = true;
}

}  // namespace

HintAnimation::HintAnimation()
    : handSprite(addSprite("Hand_Indication.png", {})),
      ringSprite(addSprite("Round_indication.png", {})) {
    HideHint();
    HideRoundHint();
}

void HintAnimation::RoundHint(Vec2 at, float wait) {
    bringOut(*ringSprite, at, hintRotation);
    ringSprite->scale = {};
    ringSprite->setZ(100000);
    ringSprite->run(sequence(delay(wait), fadeTo(0.01f, 255)));
    ringSprite->run(forever(scaleTo(1, 0.5f), delay(0.01f), scaleTo(1, 0.8f), delay(0.01f)));
}

void HintAnimation::HideRoundHint() { putAway(*ringSprite); }

void HintAnimation::TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int trips,
                                        int moveSeconds) {
    const auto seconds = static_cast<float>(moveSeconds);
    bringOut(*handSprite, from, hintRotation);
    // With a wait of 2, 3 trips and 1 second a move, the hand appears at 2 seconds and comes to
    // rest at 2 + 3 * 2 * 1 = 8.
    handSprite->run(sequence(delay(wait), fadeTo(0, 255),
                             repeat(trips, sequence(moveTo(seconds, to), moveTo(seconds, from)))));
}

void HintAnimation::HideHint() { putAway(*handSprite); }

}  // namespace zv

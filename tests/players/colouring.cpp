/*
 * Rubs the brush over the white pictures, one a turn, and then taps Next. The brush resting
 * exactly at its home is the sign that no stroke is under way, both for starting a turn and for
 * ending a scribble.
 */
#include "players/player.h"

#include <utility>

namespace zv {
namespace {

constexpr Vec2 kBrushHome{799, 173};
constexpr Vec2 kTipToFinger{130, 100};

/// To and fro down the whole picture, until the brush jumps out of the hand.
void scribble(Player& player, const Node& brush, const Rect& picture) {
    constexpr float kRowGap = 60;
    constexpr float kSpeed = 700;

    Vec2 finger = Player::where(brush);
    player.down(finger);
    bool toTheRight = true;
    for (float y = picture.far().y; y > picture.origin.y; y -= kRowGap, toTheRight = !toTheRight) {
        const Vec2 tip{toTheRight ? picture.far().x : picture.origin.x, y};
        // The finger is kept 130 to the right of the tip and 100 above it, so a tip at (300, 400)
        // needs the finger at (430, 500). The limit keeps the finger on the canvas.
        const Vec2 next = glm::min(tip + kTipToFinger, kCanvas - 1.0f);
        // The exchange hands back the old finger position while storing the new one, so the time
        // fits this stroke's length.
        player.slide(next, glm::distance(std::exchange(finger, next), next) / kSpeed);
        if (brush.position == kBrushHome) break;
    }
    player.up();
}

void playColouring(Player& player) {
    const Sprite& brush = player.sprite("paintView_paint_brush.png");
    const Sprite& next = player.sprite("setting_next.png");
    if (!next.visible) return player.tap(kCentre);  // The last touch was lost in mid-stroke.
    if (brush.position != kBrushHome || player.isInvitedBack()) return;
    if (next.runningActions() > 0) return player.tap(Player::where(next));

    for (const Sprite* sprite : player.all<Sprite>()) {
        // Only a picture at exactly full scale is rubbed; one that is being scaled waits for a
        // later turn.
        if (sprite->picture().starts_with("paintView_white_tattoo_") && sprite->scale.x == 1)
            return scribble(player, brush, sprite->boxOnCanvas());
    }
}

const bool kLearnt = Player::learn("Drawing_view", playColouring);

}  // namespace
}  // namespace zv

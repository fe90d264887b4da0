/*
 * Makes one move at a time on the two bag screens: packing drags things into the bag, decorating
 * puts on random stickers and then leaves. Both routines register themselves during static
 * initialisation, through the constants at the end.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "players/player.h"

namespace zv {
namespace {

void packBag(Player& player) {
    // Only the lowest number in sight is dragged; the next turn looks afresh.
    for (int number = 1; number <= 8; ++number) {
        const std::string thing = fmt::format("View3_outside_obj_{}.png", number);
        if (player.sees(thing))
            return player.drag(player.where(thing), player.where("View3_bag_back.png"), 0.6);
    }
    player.tap(player.sees("setting_next.png") ? "setting_next.png" : "Round_indication.png");
}

int stickersSeen(const Player& player) {
    return static_cast<int>(std::ranges::count_if(player.all<Sprite>(), [](const Sprite* sprite) {
        return sprite->picture().starts_with("View3_Decorate_Object_") && Player::sees(*sprite);
    }));
}

void decorateBag(Player& player) {
    if (player.sees("setting_next.png")) return player.tap("setting_next.png");

    // On its right side, which even the largest sticker cannot cover.
    if (stickersSeen(player) >= 3) return player.tap(player.where("Done_Btn.png") + Vec2{30, 0});

    // Draws a number from 1 to 10. If that button is out of sight, the turn costs half a second
    // and a later one draws again.
    const std::string button = fmt::format("View3_Decorate_Btn_{}.png", 1 + randomBelow(10));
    if (player.sees(button)) player.tap(button);
    player.wait(0.5);
}

const bool kLearntPacking = Player::learn("View3_Bag_Pack", packBag);
const bool kLearntDecorating =
    Player::learn("View3_Bag_Decoration", decorateBag, Player::Ending::NextScreen);

}  // namespace
}  // namespace zv

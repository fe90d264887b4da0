/*
 * Puts one decoration of each category on the bus and then taps the way on. A turn makes at most
 * one tap, chosen from what is in sight, so a single decoration can take several turns.
 */
#include <algorithm>

#include "players/player.h"

namespace zv {
namespace {

struct Category {
    const char* button;
    const char* thumbnail;
    std::string_view onTheBus;  // How the names of its pictures begin.
};

constexpr std::array kCategories{
    Category{"Decoration_View_Panel_wheel.png", "Decoration_View_Wheel_1_5.png",
             "Decoration_View_Use_Wheel"},
    Category{"Decoration_View_Panel_sticker_1.png", "Decoration_View_Sticker_1_1.png",
             "Decoration_View_Use_Sticker_1"},
    Category{"Decoration_View_Panel_sticker_2.png", "Decoration_View_Sticker_2_5.png",
             "Decoration_View_Use_Sticker_2"},
};

void playBusDecoration(Player& player) {
    for (const char* button : {"setting_next.png", "Done_Btn.png"}) {
        if (player.sees(button)) return player.tap(button);
    }
    // While the panel's parent is still moving, a button's place would be out of date by the time
    // of the tap, so the turn is passed.
    if (player.sprite("Decoration_View_panel.png").parent()->runningActions() > 0) return;

    for (const Category& category : kCategories) {
        const auto isUsed = [&](const Sprite* sprite) {
            return sprite->picture().starts_with(category.onTheBus);
        };
        if (std::ranges::any_of(player.all<Sprite>(), isUsed)) continue;

        // The order goes from the last step back: the thumbnail if it is already showing, else the
        // button that belongs to it, else the third picture.
        for (const char* step : {category.thumbnail, category.button, "MathView_wrong.png"}) {
            if (player.sees(step)) return player.tap(step);
        }
    }
}

const bool kLearnt = Player::learn("Bus_Decoration", playBusDecoration, Player::Ending::NextScreen);

}  // namespace
}  // namespace zv

/*
 * Dresses the figure in rounds: a turn takes a random item from the open wardrobe and closes it,
 * or opens the category after the last one shown. This goes on through the four categories until a
 * way on is in sight.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "players/player.h"

namespace zv {
namespace {

bool isReady(const Player& player, const std::string& button) {
    // Sight is checked first because sprite() throws Stuck for a picture that is not there.
    return player.sees(button) && dynamic_cast<MenuItem&>(player.sprite(button)).enabled;
}

void playDressUp(Player& player) {
    for (const char* wayOn : {"setting_next.png", "Done_Btn.png"}) {
        if (player.sees(wayOn)) return player.tap(wayOn);
    }

    for (int category = 1; category <= 4; ++category) {
        const std::string item =
            fmt::format("Dress_{}_Thumb_{}.png", category, 1 + randomBelow(10));
        if (!isReady(player, item)) continue;
        player.tap(item);
        player.wait(1);
        return player.tap("View5_Close_btn.png");
    }

    // The closed wardrobe still holds the thumbnails it showed last: on to the category after them.
    if (!isReady(player, "View5_Main_Btn_1.png")) return;
    for (int last = 1; last <= 4; ++last) {
        // The remainder makes the categories a ring: 1 leads to 2, and 4 back to 1.
        if (!player.sprites(fmt::format("Dress_{}_Thumb_1.png", last)).empty())
            return player.tap(fmt::format("View5_Main_Btn_{}.png", last % 4 + 1));
    }
}

const bool kLearnt = Player::learn("View5_DressUp", playDressUp, Player::Ending::NextScreen);

}  // namespace
}  // namespace zv

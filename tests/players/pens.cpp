/*
 * Carries the seven pens to their places, one a turn, and then the compass box to the palette.
 */
#include "players/player.h"

namespace zv {
namespace {

void playPens(Player& player) {
    for (int number = 1; number <= 7; ++number) {
        // Pen 3 has tag 103 and its place 203. Both must exist, as the results are dereferenced at
        // once.
        const Node& pen = *player.screen()->childByTag(100 + number);
        const Node& place = *player.screen()->childByTag(200 + number);
        if (pen.position != place.position)
            return player.drag(Player::where(pen), Player::where(place), 0.4);
    }
    if (player.sees("View1_compass_box.png")) {
        player.drag(player.where("View1_compass_box.png"), player.where("View1_Color_Palette.png"),
                    0.4);
    }
}

const bool kLearnt = Player::learn("View1_Bag", playPens);

}  // namespace
}  // namespace zv

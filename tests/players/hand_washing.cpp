#include "players/player.h"

namespace zv {
namespace {

/// Takes a tool to the hands and rubs to and fro, from the fingertips up to the wrists and back.
void rubTheHands(Player& player, Vec2 tool, float fingerBelowTool) {
    player.down(tool);
    for (const float y : {160.0f, 190.0f, 220.0f, 250.0f, 270.0f, 230.0f, 180.0f}) {
        player.slide({400, y - fingerBelowTool}, 0.5);
        player.slide({630, y - fingerBelowTool}, 0.5);
    }
    player.up();
}

void playHandWashing(Player& player) {
    const Sprite& soap = *player.sprites("View6_Hand_Wash_moving_soap.png").front();
    const Sprite& towel = player.sprite("View6_HW_Towel.png");

    // What has been used, or is not wanted yet, is faint.
    if (soap.opacity == 255) {
        if (soap.position.x > 0) rubTheHands(player, Player::where(soap), 50);
    } else if (towel.opacity == 255) {
        rubTheHands(player, Player::where(towel), 0);
    } else if (player.sees("View6_HW_Bubble.png")) {
        player.down(player.where("View6_HW_Tap_R.png"));
        player.wait(1.2);
        player.up();
    }
}

const bool kLearnt = Player::learn("Hand_wash_view", playHandWashing);

}  // namespace
}  // namespace zv

#include "players/player.h"

namespace zv {
namespace {

/// A tool, and the heights at which the finger rubs it to and fro along the bus.
struct Rubbing {
    const char* tool;
    std::vector<float> heights;
};

const std::vector<Rubbing> kRubbings{
    {"BusCleanView_tool3.png", {430, 300, 170}},  // Soap
    {"BusCleanView_tool1.png", {640}},            // Shower
    {"BusCleanView_tool5.png", {440, 380}},       // Towel
    {"BusCleanView_tool2.png", {330, 210, 90}},   // Vacuum
    {"BusCleanView_tool4.png", {420, 290, 160}},  // Spray
};

void playBusWash(Player& player) {
    constexpr float kNose = 220;
    constexpr float kTail = 800;
    constexpr Rect kReach{{0, 0}, kCanvas};

    if (kReach.holds(player.where("BusCleanView_Sutter_button.png")))
        return player.tap("BusCleanView_Sutter_button.png");

    const auto& screen = dynamic_cast<Layer&>(*player.screen());
    for (const auto& [tool, heights] : kRubbings) {
        if (!player.sees(tool)) continue;

        // The shower's middle is above the edge of the screen.
        player.down(glm::min(player.where(tool), Vec2{kCanvas.x, 660}));
        const std::weak_ptr<const Node> washing = screen.weak_from_this();
        for (const float y : heights) {
            for (const auto& [x, seconds] : {std::pair{kTail, 0.3}, {kNose, 1.2}, {kTail, 1.2}}) {
                if (!washing.expired() && screen.touchEnabled) player.slide({x, y}, seconds);
            }
        }
        return player.up();
    }
}

const bool kLearnt = Player::learn("View5_Bus_cleaning", playBusWash);

}  // namespace
}  // namespace zv

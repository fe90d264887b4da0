#include "engine/skeleton/skeleton.h"
#include "players/player.h"

namespace zv {
namespace {

constexpr Vec2 kBag{776, 230};
constexpr Vec2 kBread{262, 290};
constexpr Vec2 kPacket{746, 450};

struct Errand {
    const char* picture;
    Vec2 to;
};

/// Of those in sight, the first is always the one that is wanted.
constexpr auto kErrands = std::to_array<Errand>({
    {"CookingViewbread_2.png", {760, 270}},
    {"CookingViewbread_1.png", {740, 270}},
    {"CookingViewtoster_button.png", {868, 150}},
    {"SandwichView_banana.png", kBag},
    {"SandwichView_orang.png", kBag},
    {"SandwichView_packet.png", kBag},
    {"SandwichView_packet_in_bag.png", kBag},
    {"SandwichView_milk.png", kBag},
    {"SandwichView_cupcake.png", {490, 310}},
    {"SandwichView_spoon.png", kBread},
    {"SandwichView_cut_bread_2.png", kPacket},
    {"SandwichView_cut_bread_1.png", kPacket},
    {"SandwichView_cut_spoon.png", kBread},
});

/// These stay in sight on the sandwich, so only those on the plate are still to do.
constexpr auto kFillings = std::to_array<Errand>({
    {"SandwichView_bread_2.png", kBread},
    {"SandwichView_veg.png", kBread},
    {"SandwichView_tomoto_1.png", {196, 371}},
    {"SandwichView_tomoto_2.png", {348, 194}},
    {"SandwichView_cucumber_1.png", {167, 338}},
    {"SandwichView_cucumber_2.png", {219, 242}},
    {"SandwichView_cucumber_3.png", {306, 179}},
    {"SandwichView_cucumber_4.png", {410, 214}},
    {"SandwichView_onion_1.png", kBread},
    {"SandwichView_onion_2.png", kBread},
    {"SandwichView_cheese.png", kBread},
});

/// The one of this picture that is in sight, with its middle on the canvas.
const Sprite* waiting(const Player& player, std::string_view picture, float leftmost = 0) {
    const Rect area = Rect::between({leftmost, 0}, kCanvas);
    for (const Sprite* sprite : player.sprites(picture)) {
        if (Player::sees(*sprite) && area.holds(sprite->position)) return sprite;
    }
    return nullptr;
}

void rubAllOver(Player& player, const Sprite& bottle) {
    player.down(Player::where(bottle));
    for (const Vec2& corner : {Vec2{510, 590}, {560, 300}, {440, 280}, {390, 570}}) {
        player.slide(corner, 0.6);
    }
    player.up();
}

void playCooking(Player& player) {
    for (const Skeleton* bee : player.all<Skeleton>()) {
        if (bee->file() != "Bee.json" || !Player::sees(*bee)) continue;
        player.tap(Player::where(*bee));
        return player.wait(2.1);  // After the last, to hear what comes next.
    }
    for (const char* picture : {"SandwichView_maionese.png", "SandwichView_ketchup.png"}) {
        if (const Sprite* bottle = waiting(player, picture)) return rubAllOver(player, *bottle);
    }

    const auto runFirst = [&](std::span<const Errand> errands, float leftmost) {
        for (const auto& [picture, to] : errands) {
            const Sprite* item = waiting(player, picture, leftmost);
            if (!item) continue;
            if (item->runningActions() == 0) player.drag(Player::where(*item), to, 0.5);
            return true;
        }
        return false;
    };
    if (runFirst(kErrands, 0) || runFirst(kFillings, 560)) return;

    // Something may still be held from a touch that never ended. A stroke lets it go.
    player.wait(2);
    if (!player.sees("Hand_Indication.png")) player.drag({980, 60}, {960, 60}, 0.1);
}

const bool kLearnt = Player::learn("Cooking", playCooking);

}  // namespace
}  // namespace zv

/*
 * Builds the bedroom that both screens of level 2 share and lets its toys answer touches. The
 * constructor fills the particles, the girl and the shadow of the bag, which the screens built on
 * it then use, and playWithToys is for them to call when a touch begins.
 */
#include "levels/bag_and_colouring/bedroom.h"

#include "levels/shared/clips.h"

namespace zv {
namespace {

struct Toy {
    const char* picture;
    Vec2 place;
};

constexpr auto kPoppingToys = std::to_array<Toy>({
    {"View3_balloon_box.png", {846, 609}},
    {"View3_book_bunch.png", {74, 387}},
    {"View3_pencil_box.png", {973, 642}},
    {"View3_teddy.png", {173, 520}},
});

}  // namespace

Bedroom::Bedroom(const std::string& analyticsName) : Screen(analyticsName) {
    particles = add(ParticleSetup::create(), 1000000);
    addSprite("View3_BG_IPAD.png", kCentre);

    girl = add(Skeleton::create("School_Girl.json", "School_Girl.atlas", {590, 45}), 2);
    girl->scale = {0.76f, 1};
    girl->setAnimation(1, "Happy", Playback::Once);
    girl->addAnimation(1, "Hi", Playback::Looped);
    girl->addAnimation(1, "Happy", Playback::Looped);

    horse = addSprite("View3_horse.png", {930, 457});
    // The anchor at the middle of its lower edge makes the horse rock on its base instead of
    // turning about its centre.
    horse->anchor = {0.5f, 0};
    ball = addSprite("View3_ball.png", {58, 520});
    for (const Toy& toy : kPoppingToys) poppingToys.push_back(addSprite(toy.picture, toy.place));

    addSprite("View3_Table.png", {512, 170}, 2);
    bagShadow = addSprite("View3_bag_shadow.png", {352, 64}, 2);

    lockTouchFor(1);
    after(1, &Screen::Set_KeyPad_On);
}

void Bedroom::playWithToys() {
    // The loop does not stop at the first hit, so toys that overlap under the finger all answer.
    for (Sprite* toy : poppingToys) {
        if (!isTouched(toy)) continue;
        playTap();
        toy->stopActions();
        toy->run(squash(0.5f, 0.85f, 1));
    }
    if (isTouched(ball)) {
        // Unlike the horse's rock, the wobble scales to fixed sizes and ends at 1, so starting it
        // over midway leaves nothing behind.
        ball->stopActions();
        ball->run(wobble());
    }
    // A rock that was cut short would leave the horse tilted.
    if (isTouched(horse) && horse->runningActions() == 0)
        horse->run(sequence(rotateBy(0.5f, 10), rotateBy(0.5f, -10)));
}

ActionPtr Bedroom::wobble() {
    // One round takes 0.5 + 0.5 + 0.5 + 1 = 2.5 seconds.
    return sequence(scaleTo(0.5f, {0.9f, 1}), scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1), delay(1));
}

void Bedroom::Right_Appreciation_Sound() { playOneOf(kPlacingPraise); }

}  // namespace zv

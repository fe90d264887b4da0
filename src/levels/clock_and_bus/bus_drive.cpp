/*
 * Plays a short drive in which the bus stays put while the street layer slides left behind it,
 * then offers a button that leads to the bus wash. The constructor builds the street and the bus
 * first, because drive() starts actions on the nodes they create. The end of the street's move
 * calls Show_Next_Btn(), which halts the bus, shows the button and turns touch on. A tap on the
 * button then plays a squash and leaves the screen.
 */
#include "levels/clock_and_bus/bus_drive.h"

#include "levels/clock_and_bus/bus_wash.h"
#include "services/extra_actions.h"

namespace zv {
namespace {

constexpr float kDriveSeconds = 8;

// Two of each make the street long enough for the whole drive.
constexpr std::array kStreetRepeats{0.0f, 1024.0f};
constexpr int kTrees = 20;
constexpr float kTreeSpacing = 250;

}  // namespace

View6_Moving_Bus::View6_Moving_Bus() : ScreenOf("ZNDV_Moving_Bus") {
    addStreet();
    addBus();
    next_button = addSprite("setting_next.png", {925, 110}, 20);
    next_button->visible = false;

    drive();
    after(1, &Screen::Set_KeyPad_On);
}

void View6_Moving_Bus::addStreet() {
    street_layer = add(Layer::create());
    for (const float x : kStreetRepeats) {
        street_layer->addSprite("View6_Building_BG.png", {971 + x, 555});
        street_layer->addSprite("View6_Road_BG.png", {1024 + x, 170});
    }
    for (int i = 0; i < kTrees; ++i) {
        Sprite* tree = street_layer->addSprite("View6_Tree.png",
                                               {80 + kTreeSpacing * static_cast<float>(i), 500});
        tree->anchor = {0.5f, 0};
    }
    // The garage travels with the street: the drive shifts it by 1900, so from 2600 it comes to
    // rest at 700.
    street_layer->addSprite("View6_Garage.png", {2600, 415});
}

void View6_Moving_Bus::addBus() {
    bus_shadow = addSprite("View6_Bus_Shadow.png", {519, 163});
    bus_sprite = addSprite("View6_Bus.png", {512, 360});
    bus_window =
        bus_sprite->addSprite("View6_Bus_Window.png", bus_sprite->size() / 2.0f + Vec2{-50, 55});

    // The wheels are not part of the bus, so they stay on the road while it bobs.
    rear_wheel = addSprite("View6_Bus_Wheel.png", {302, 190});
    front_wheel = addSprite("View6_Bus_Wheel.png", {669, 190});
    smoke = add(ParticleSystem::create("Smoke_Particle.plist", {163, 205}));
}

void View6_Moving_Bus::drive() {
    street_layer->run(
        sequence(moveBy(kDriveSeconds, {-1900, 0}), call([this] { Show_Next_Btn(); })));
    // A bob lasts 0.5 seconds and a turn of a wheel 1, so the 8 seconds hold 16 whole bobs and 8
    // whole turns, and the stop in Show_Next_Btn() finds them near their resting pose.
    bus_sprite->run(forever(jumpBy(0.5f, {}, 2)));
    for (Sprite* wheel : {rear_wheel, front_wheel}) wheel->run(forever(rotateBy(1, 360)));

    audio().play("Bus Move.mp3");
    run(sequence(CCSoundAction::create("Bus Move.mp3", kDriveSeconds),
                 CCSoundAction::create("Bus come & Stop.mp3", 1.5f)));
}

void View6_Moving_Bus::Show_Next_Btn() {
    for (Sprite* part : {bus_sprite, rear_wheel, front_wheel}) part->stopActions();
    next_button->visible = true;
    next_button->scale = {};
    next_button->run(pulse(0.1f));
    Set_Touch_On();
}

void View6_Moving_Bus::onTap(Touches /*touches*/) {
    if (!next_button->visible || !isTapped(next_button)) return;

    playClick();
    Set_Touch_Off();
    Set_KeyPad_Off();
    // The pulse has to end first, or it would go on changing the scale during the squash.
    next_button->stopActions();
    next_button->scale = {1, 1};
    next_button->run(sequence(squash(0.7f, Vec2{1.1f, 1}, Vec2{0.85f, 1.1f}), scaleTo(0.7f, 1),
                              call([this] { Navigate(); })));
}

void View6_Moving_Bus::Navigate() { leave(View5_Bus_cleaning::scene, 0.5f); }

}  // namespace zv

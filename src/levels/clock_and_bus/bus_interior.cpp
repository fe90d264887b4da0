/*
 * Runs three chores in a fixed order, with phase_count as the gate: litter is tapped away, the
 * vacuum cleaner clears the floor, and the air freshener is hung, after which the screen leaves
 * for hand washing. Taps on litter act in onTouchBegan(), while the two tools go through drag
 * began, moved and ended, with held_item naming the one being carried. The step that finishes a
 * chore sets the next phase. finishDust() and hangAirFreshener() also clear held_item in mid-drag,
 * so the rest of that drag and the lifting of the finger move nothing more.
 */
#include "levels/clock_and_bus/bus_interior.h"

#include "engine/core/log.h"
#include "levels/clock_and_bus/hand_washing.h"
#include "levels/shared/stroke.h"
#include "services/extra_actions.h"

namespace zv {
namespace {

// clang-format off
constexpr auto kGarbagePlaces = std::to_array<Vec2>({
    {844, 649}, {567, 317}, {408, 160}, {49, 95}, {262, 72},
    {779, 91},  {944, 87},  {181, 106}, {840, 355},
});

constexpr auto kDustPoints = std::to_array<Vec2>({
    {80, 28},   {236, 28},  {379, 28},  {497, 27},  {616, 28},  {737, 29},  {811, 22},  {772, 97},
    {656, 97},  {541, 98},  {394, 90},  {281, 85},  {503, 152}, {606, 157}, {594, 230}, {501, 243},
    {415, 238}, {439, 306}, {498, 306}, {432, 262}, {504, 258}, {513, 176},
});
// clang-format on

constexpr int kEnoughDustPoints = 15;

// The heights between which the finger is on the floor.
constexpr float kFloorNear = 20;
constexpr float kFloorFar = 411;

constexpr Vec2 kVacuumHome{510, -164};
constexpr Vec2 kAirFreshenerHome{924, 137};
constexpr Rect kHookSquare{{491, 763}, {50, 50}};

/// The opacity of a tool whose work is done. The eye cannot tell it from a fresh one.
constexpr int kUsed = 254;

// The wait of 1 second outlasts the half-second move home that finishDust() starts on the vacuum
// cleaner alongside this, so the two moves do not overlap.
ActionPtr sinkOutOfSight() { return sequence(delay(1), moveBy(0.5f, {0, -500}), hide()); }

}  // namespace

View5_Bus_Innerview::View5_Bus_Innerview() : ScreenOf("tarnwelly_View5_Bus_Innerview") {
    sp_bus_inner = addSettingPanel();
    particle = add(ParticleSetup::create(), 100);
    // The hints must exist before addGarbage(), which gives the first nine of them their places.
    for (HintAnimation*& hint : Hintanim) hint = add(HintAnimation::create(), 100);

    addSprite("bus_inner_bg_ipad.png", kCentre);
    addGarbage();
    addDust();
    addTools();
    hook_back = addSprite("bus_inner_hook_2.png", {496, 755});
    hook_front = addSprite("bus_inner_hook_1.png", {511, 749}, 3);

    run(sequence(delay(0.5f),
                 CCSoundAction::create("A AW SO MUCH OF GARBAGE LET'S CLEAN IT .mp3", 2.89f)));
    after(3, &BusChore::start_touch);
}

void View5_Bus_Innerview::addGarbage() {
    for (std::size_t i = 0; i < kGarbagePlaces.size(); ++i) {
        garbage.push_back(
            addSprite(fmt::format("bus_inner_dart_{}.png", i + 1), kGarbagePlaces[i], 1));
        Hintanim[i]->RoundHint(kGarbagePlaces[i], 0.5f);
    }
}

void View5_Bus_Innerview::addDust() {
    dust_eraser = addSprite("Icon-72.png", kParked, -20);
    dust_eraser->scale = {1, 0.9f};
    dust_eraser->blend = kEraseBox;

    // This picture is needed just long enough to be painted into the render target. From then on
    // the dust is rubbed out of the target, not off a sprite.
    const auto big_dust = Sprite::create("bus_innner_bigdust.png", {448, 200});
    dust_cover = add(RenderTarget::create({1021, 768}, kCentre));
    dust_cover->paint({big_dust.get()});
    dust_points.assign(kDustPoints.begin(), kDustPoints.end());
    stillDusty = dust_points;
}

void View5_Bus_Innerview::addTools() {
    vacuum = addSprite("bus_innner_vacuum_cleaner_2.png", {kVacuumHome.x, -564}, 6);
    air_freshener = addSprite("bus_inner_sent.png", {1500, kAirFreshenerHome.y}, 6);
    vacuum_base = addSprite("bus_innner_vacuum_cleaner_1.png", {772, -505}, 5);
    vacuum_blow = vacuum->add(ParticleSystem::create("Dryer_Particle1.plist", {150, 600}), -1);
    vacuum_blow->stop();
}

void View5_Bus_Innerview::onTouchBegan(Touches /*touches*/) {
    if (phase_count == Phase::Garbage) tapGarbage();
}

/// The air freshener clicks and shows its hook. The vacuum cleaner's sound is its motor, which
/// runs while it is carried.
void View5_Bus_Innerview::answerTouch() {
    if (phase_count == Phase::Garbage || grabs(vacuum) || !grabs(air_freshener)) return;
    playTap();
    hookHint().RoundHint({491, 740}, 0);
}

void View5_Bus_Innerview::onDragBegan(Touches /*touches*/) {
    if (phase_count == Phase::Garbage) return;
    if (grabs(vacuum)) {
        held_item = Held::Vacuum;
        vacuum_sound_id.play("vaccume cleaner.mp3");
        vacuum_blow->restart();
    } else if (grabs(air_freshener)) {
        held_item = Held::AirFreshener;
        air_freshener->stopActions();  // Or the rest of its arrival would pull it off the hook.
    }
}

void View5_Bus_Innerview::onTouchMoved(Touches touches) {
    if (held_item == Held::Vacuum) {
        moveVacuum({touch_point, fromCanvas(touches.front().previous)});
    } else if (held_item == Held::AirFreshener) {
        moveAirFreshener();
    }
}

void View5_Bus_Innerview::onTouchEnded(Touches /*touches*/) {
    if (held_item == Held::Vacuum) {
        vacuum->position = kVacuumHome;
        switchVacuumOff();
    } else if (held_item == Held::AirFreshener) {
        air_freshener->position = kAirFreshenerHome;
        hookHint().HideRoundHint();
    }
    held_item = Held::Nothing;
}

void View5_Bus_Innerview::tapGarbage() {
    Sprite* const seen = seenUnderFinger(garbage);
    if (!seen) return;
    // The index also picks the hint, so the vector has to keep its order; collected litter stays
    // in it.
    const auto item = std::ranges::find(garbage, seen);

    Hintanim.at(item - garbage.begin())->HideRoundHint();
    (*item)->run(
        sequence(scaleTo(0.2f, 1.3f), together(repeat(10, rotateBy(0.1f, 360)), scaleTo(0.5f, 0))));
    particle->ResetParticle(false, touch_point, 0.5f);
    // The litter has shrunk to nothing after 0.2 + 0.5 = 0.7 seconds, before this lock ends, so
    // one bit is not counted twice.
    lockTouchFor(1);
    audio().play("dust tap.mp3");
    Appriciation();

    if (++garbage_count == std::ssize(garbage)) bringVacuum();
}

void View5_Bus_Innerview::bringVacuum() {
    phase_count = Phase::Dust;
    vacuum->run(sequence(delay(1), moveTo(1, kVacuumHome),
                         CCSoundAction::create("WIPE OFF THE BUS .mp3", 1.59f)));
    vacuum_base->run(sequence(delay(0.4f), moveTo(1, {772, 85})));
}

bool View5_Bus_Innerview::grabs(const Sprite* item) const {
    // The opacity serves as a flag: finishDust() and hangAirFreshener() set it, and from then on
    // the tool cannot be picked up.
    return item->opacity != kUsed && isTouched(item);
}

void View5_Bus_Innerview::moveVacuum(const Touch& stroke) {
    vacuum->position.x = touch_point.x;
    // Off the floor the cleaner still follows the finger sideways, but it neither changes height
    // nor cleans. The limits themselves are shut out: a finger at 20 or 411 does nothing, one at
    // 21 or 410 cleans.
    if (touch_point.y <= kFloorNear || touch_point.y >= kFloorFar) return;

    vacuum->position.y = touch_point.y - 250;
    wipeDust(stroke);

    // Points are removed as they are counted, so each counts once. With the finger at {500, 100}
    // the rectangle reaches {650, 190} and takes in {503, 152}, {606, 157} and {513, 176}, which
    // adds 3.
    const Rect suction{touch_point, {150, 90}};
    dust_count += static_cast<int>(
        std::erase_if(dust_points, [&](Vec2 point) { return suction.holds(point); }));

    // Points count above the finger and are wiped below it, so a floor can look clean too soon.
    if (dust_count >= kEnoughDustPoints || stillDusty.empty()) finishDust();
}

// Stamps the eraser along the stroke from the previous touch to this one, so that a quick finger
// wipes the way between them too, and strikes the points under each stamp off stillDusty.
void View5_Bus_Innerview::wipeDust(const Touch& stroke) {
    const std::vector<Vec2> stamps = stampsAlong(stroke, {0, -100});
    dust_cover->stamp(*dust_eraser, stamps);
    for (const Vec2& stamp : stamps) {
        const Rect wiped = Rect::around(stamp, dust_eraser->box().size);
        std::erase_if(stillDusty, [&](Vec2 point) { return wiped.holds(point); });
    }
    park(*dust_eraser);
}

void View5_Bus_Innerview::switchVacuumOff() {
    vacuum_blow->stop();
    vacuum_sound_id.stop();
}

void View5_Bus_Innerview::finishDust() {
    phase_count = Phase::Hook;
    held_item = Held::Nothing;
    switchVacuumOff();
    dust_cover->clear();
    particle->ResetParticle(false, {498, 192}, 0.5f);

    vacuum->opacity = kUsed;
    vacuum->run(moveTo(0.5f, kVacuumHome));
    vacuum->run(sinkOutOfSight());
    vacuum_base->run(sinkOutOfSight());
    // By 1.5 seconds the vacuum cleaner has waited for 1 and sunk for 0.5, so the air freshener
    // sets out once it is gone.
    air_freshener->run(sequence(delay(1.5f), backOut(moveTo(0.5f, kAirFreshenerHome))));
}

void View5_Bus_Innerview::moveAirFreshener() {
    air_freshener->position = touch_point + Vec2{25, -140};
    // The finger is tested, not the picture, which is placed 140 below it. A finger at {470, 740}
    // gives a square that reaches {500, 770}, and so meets the hook's, which begins at {491, 763}.
    if (Rect{touch_point, {30, 30}}.meets(kHookSquare)) hangAirFreshener();
}

void View5_Bus_Innerview::hangAirFreshener() {
    phase_count = Phase::Leaving;
    held_item = Held::Nothing;
    hookHint().HideRoundHint();
    particle->ResetParticle(false, {494, 625}, 0);

    // It swings about the top of its ring, between the two halves of the hook.
    air_freshener->setZ(1);
    air_freshener->position = {515, 730};
    air_freshener->anchor = {0.35f, 0.9f};
    air_freshener->opacity = kUsed;
    air_freshener->run(forever(rotateTo(5, 10), rotateTo(5, -10)));

    Set_Touch_Off();
    Set_KeyPad_Off();
    after(1, &View5_Bus_Innerview::Navigate);
}

void View5_Bus_Innerview::Navigate() { leave(Hand_wash_view::scene, 0.5f); }

}  // namespace zv

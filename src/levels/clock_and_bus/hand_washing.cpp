/*
 * Runs the hand-washing scene as a one-way sequence in which `step` decides what a touch may do:
 * soap every bubble full, run a tap until the rinse is complete, then wipe the drops away with the
 * towel. The constructor creates the sprites for all the steps, and later ones wait faint,
 * transparent or at zero scale. Each finish function moves `step` on before it prepares what comes
 * next. The two taps share one water stream and one sound, so turning one off must take account of
 * the other. After the last drop, input is shut off and the scene is left.
 */
#include "levels/clock_and_bus/hand_washing.h"

#include <utility>

#include "engine/scene/director.h"
#include "levels/clock_and_bus/bus_decoration.h"
#include "levels/shared/sparkles.h"
#include "services/particle_setup.h"

namespace zv {
namespace {

// clang-format off
constexpr auto bubble_points = std::to_array<Vec2>({
    {433, 148}, {422, 170}, {455, 161}, {477, 197}, {438, 214}, {415, 210},
    {451, 250}, {410, 238}, {560, 191}, {536, 230}, {574, 243}, {615, 230},
    {604, 181}, {586, 213}, {627, 200}, {592, 170}, {611, 274}, {413, 264},
});

constexpr auto drop_points = std::to_array<Vec2>({
    {417, 253}, {450, 231}, {419, 201}, {450, 166}, {483, 182}, {581, 260},
    {612, 242}, {607, 201}, {578, 178}, {571, 222}, {557, 198},
});
// clang-format on

constexpr Vec2 kSoapHome{221, 63};
constexpr Vec2 kTowelHome{794, 101};
constexpr Vec2 kSoapHintHome{268, 58};
constexpr Vec2 kTowelHintHome{787, 82};

// Opacities. A thing is faint while it is not its turn; a bubble grows with every rub.
constexpr int kFaint = 100;
// Twenty rubs of 10 bring a bubble from 0 to 200, where moveSoap lifts it straight to 255.
constexpr int kFoamPerRub = 10;
constexpr int kEnoughFoam = 200;
constexpr int kFull = 255;

// A tap's count starts at 1 and rises before it is compared, so the 49th frame completes the
// rinse. The taps count separately: 30 frames on each do not add up to one.
constexpr int kRinseCount = 50;

/// Only the middle of a tool works, however large its picture is.
bool rubs(const Sprite& tool, const Sprite& spot) {
    // Both rectangles are built alike, so only the distance between the two positions matters. A
    // tool at {440, 160} rubs the bubble at {433, 148}, which is 7 and 12 away.
    constexpr Vec2 kReach{30, 30};
    return Rect{tool.position, kReach}.meets({spot.position, kReach});
}

ActionPtr slideIn(Vec2 home) { return sequence(delay(0.5f), easeInOut(moveTo(0.5f, home), 0.5f)); }

// The second move takes no time, so the hand glides one way and jumps back to start again.
ActionPtr pointTheWay(Vec2 from, Vec2 to) { return forever(moveTo(1, to), moveTo(0, from)); }

}  // namespace

Hand_wash_view::Hand_wash_view() : ScreenOf("ZNDV_Hand_Wash") {
    Set_Touch_On();
    audio().play("WASH THE DIRTY HANDS PROPERLY .mp3");
    setting_handWash = addSettingPanel(GearSide::Left, 200000);

    addSprite("View6_Hand_Wash_BG_IPAD.png", kCentre);
    addSprite("View6_Character_Shadow.png", {350, 384});
    addSprite("View6_Character_Leg.png", {520, 357});
    addSprite("View6_HW_wash_basin.png", {512, 176});
    addWashingThings();
    addHandsAndHead();
    addBubblesAndDrops();
    burst = add(ParticleSystem::create(kSmallBurst, kParked), 10000);
    // It stays parked and still until reward moves it to the hands and restarts it.
    burst->stop();
    addHints();

    after(1, &Screen::Set_KeyPad_On);
}

void Hand_wash_view::addWashingThings() {
    // It starts at its home height, so slideIn moves it sideways only. The towel does the same
    // from the other side.
    resting_soap = addSprite("View6_Hand_Wash_moving_soap.png", {-500, kSoapHome.y});
    resting_soap_foam = resting_soap->add(ParticleSystem::create("Buble.plist", {30, 20}), -1);
    resting_soap->run(slideIn(kSoapHome));
    resting_soap->run(pulse(0.5f, 1.1f, 1));

    // This second soap is the one that is dragged. moveSoap shows it and hides the resting one,
    // and releaseSoap swaps them back.
    moving_soap = addSprite("View6_Hand_Wash_moving_soap.png", kSoapHome);
    moving_soap->scale = {};
    moving_soap_foam = moving_soap->add(ParticleSystem::create("Buble.plist", {71, 73}), -1);

    water_stream = add(ParticleSystem::create("Z_soyMilkSpilling.plist", {517, 101}), 30);
    water_stream->stop();
    addSprite("View6_HW_Tap_Base.png", {514, 63}, 32);
    tap_left.handle = addSprite("View6_HW_Tap_L.png", {401, 55});
    tap_right.handle = addSprite("View6_HW_Tap_R.png", {627, 55});

    towel = addSprite("View6_HW_Towel.png", {1200, kTowelHome.y});
    towel->opacity = kFaint;
    towel->run(slideIn(kTowelHome));
}

void Hand_wash_view::addHandsAndHead() {
    hand_left = addSprite("View6_Character_Hand_Left.png", {431, 282});
    // The dirt lies at the hand's own position, so fading it in finishRinsing uncovers the hand
    // beneath.
    mask_left = addSprite("hand_left_dirty_mask.png", hand_left->position);
    const Sprite* rightHand = addSprite("View6_Character_Hand_Right.png", {598, 302});
    mask_right = addSprite("hand_right_dirty_mask.png", rightHand->position);

    addSprite("View6_Character_Shoulder_Left.png", {413, 414});
    addSprite("View6_Character_Shoulder_Right.png", {625, 412});
    addSprite("View6_Character_Head.png", {511, 563})->run(pulse(1.5f, 1.02f, 1));
}

void Hand_wash_view::addBubblesAndDrops() {
    for (const Vec2& point : bubble_points) {
        bubbles.push_back(addSprite("View6_HW_Bubble.png", point));
        bubbles.back()->opacity = 0;
    }
    for (const Vec2& point : drop_points) {
        drops.push_back({addSprite("View6_Hand_Wash_water_drop.png", point)});
        drops.back().sprite->opacity = 0;
    }
    drops[5].sprite->scale.x = 1.2f;
    drops[6].sprite->scale.y = 1.2f;
}

void Hand_wash_view::addHints() {
    soap_hint = addSprite("Hand_Indication.png", kSoapHintHome, 200);
    soap_hint->scale = {};
    // slideIn waits 0.5 seconds and moves for 0.5, so the hint appears just as the soap arrives.
    soap_hint->run(sequence(delay(1), scaleTo(0, 1)));
    soap_hint->run(pointTheWay(kSoapHintHome, {546, 182}));

    tap_hint = addSprite("Hand_Indication.png", {684, 57}, 200);
    // Zero scale keeps it unseen. Nothing touches it again until finishSoaping runs a pulse on it.
    tap_hint->scale = {};
    tap_hint->rotation = -50;

    towel_hint = addSprite("Hand_Indication.png", kTowelHintHome, 30000);
    towel_hint->rotation = 50;
    towel_hint->visible = false;
}

/// A tap turns on at once. One that runs stays with the finger that turned it, or with the next
/// that holds it.
void Hand_wash_view::onTouchBegan(Touches touches) {
    if (step != Step::Rinsing) return;
    for (Tap* tap : {&tap_left, &tap_right}) {
        if (!isTouched(tap->handle) || tap->isHeld()) continue;
        if (tap->runs) {
            tap->heldBy = touches.front().finger;
        } else {
            turnOn(*tap, touches.front().finger);
        }
    }
}

void Hand_wash_view::answerTouch() {
    // These are the conditions on which onDragBegan picks up a tool, so the sound answers only a
    // touch that could start a drag.
    if ((step == Step::Soaping && isTouched(resting_soap)) ||
        (step == Step::Drying && isTouched(towel)))
        playTap();
}

void Hand_wash_view::onDragBegan(Touches /*touches*/) {
    if (step == Step::Soaping && isTouched(resting_soap)) {
        // Only the flag changes here. The soaps are swapped at the first move, so a drag that ends
        // without one leaves the resting soap and its actions as they were.
        soap_held = true;
    } else if (step == Step::Drying && isTouched(towel)) {
        towel_held = true;
    }
}

void Hand_wash_view::onTouchMoved(Touches /*touches*/) {
    if (soap_held) moveSoap();
    if (towel_held) moveTowel();
}

void Hand_wash_view::onTouchEnded(Touches touches) {
    // moveSoap and moveTowel hide the panel while a tool is dragged, so the end of the touch has
    // to bring it back.
    setting_handWash->visible = true;
    if (soap_held) releaseSoap();
    releaseTaps(touches.front());
    if (towel_held) releaseTowel();
}

// Another finger can only let go of a tap. The soap or towel stays held until onTouchEnded.
void Hand_wash_view::onOtherTouchEnded(Touches touches) { releaseTaps(touches.front()); }

/// A tap that is let go before the hands are rinsed runs on until they are, so that a quick tap
/// rinses them as a finger held there does. After that each runs while its finger is down, and
/// two hands may run both.
void Hand_wash_view::releaseTaps(const Touch& lifted) {
    for (Tap* tap : {&tap_left, &tap_right}) {
        if (!tap->runs || tap->isHeld(lifted.finger)) continue;
        tap->heldBy.reset();
        if (step != Step::Rinsing) turnOff(*tap);
    }
}

bool Hand_wash_view::Tap::isHeld(std::optional<std::int64_t> except) const {
    // The lifted finger is passed as `except`, so the answer does not depend on whether the input
    // still counts it as down. With the default, any recorded finger passes the second test.
    return heldBy && heldBy != except && director().input().isDown(*heldBy);
}

void Hand_wash_view::moveSoap() {
    setting_handWash->visible = false;
    soap_hint->scale = {};
    moving_soap->position = touch_point + Vec2{0, 50};
    moving_soap->setZ(100);
    moving_soap->scale = moving_soap_foam->scale = {1, 1};
    moving_soap->visible = true;
    resting_soap->visible = false;
    resting_soap->stopActions();
    resting_soap->position = kSoapHome;  // It may have been caught on its way in.

    for (Sprite* bubble : bubbles) {
        // A full bubble is skipped, so its opacity cannot pass 255 and its pulse is started only
        // once. One move may rub several neighbouring bubbles.
        if (bubble->opacity == kFull || !rubs(*moving_soap, *bubble)) continue;
        play(soap_rub);
        bubble->opacity += kFoamPerRub;
        if (bubble->opacity >= kEnoughFoam) {
            bubble->opacity = kFull;
            bubble->run(pulse(1, 1.1f, 1));
        }
    }
    if (std::ranges::all_of(bubbles, [](Sprite* bubble) { return bubble->opacity == kFull; }))
        finishSoaping();
}

void Hand_wash_view::releaseSoap() {
    soap_held = false;
    soap_hint->scale = {1, 1};
    moving_soap->position = kSoapHome;
    moving_soap->visible = false;
    moving_soap_foam->scale = {};
    resting_soap->visible = true;
    // After a move the actions are gone and the pulse must be started anew. Without a move they
    // still run, and a second pulse would be added to them.
    if (resting_soap->runningActions() == 0) resting_soap->run(pulse(0.5f, 1.1f, 1));
    audio().stop(soap_rub.sound_id);
}

void Hand_wash_view::finishSoaping() {
    step = Step::Rinsing;
    // Cleared while the finger may still be down, so that lifting it does not reach releaseSoap,
    // which would show the hint again and take the moving soap out of its parking place.
    soap_held = false;
    reward("PERFECT .mp3");

    soap_hint->stopActions();
    park(*soap_hint);
    park(*moving_soap);
    resting_soap->visible = true;
    resting_soap->opacity = kFaint;
    resting_soap_foam->stop();
    tap_hint->run(pulse(0.5f, 1.1f, 0.9f));
}

void Hand_wash_view::turnOn(Tap& tap, std::int64_t finger) {
    tap_hint->stopActions();
    tap_hint->visible = false;

    tap.runs = true;
    tap.heldBy = finger;
    everyFrame(tap.check);
    audio().play("Tap_On.mp3");
    tap.handle->run(forever(rotateTo(2, 720)));
    water_stream->restart();
    shower_sound_id.play("View6_HW_shower.mp3");
}

void Hand_wash_view::turnOff(Tap& tap) {
    tap.runs = false;
    tap.count = 1;
    tap.heldBy.reset();
    cancel(tap.check);
    tap.handle->stopActions();
    tap.handle->rotation = 0;
    // `runs` is cleared above, so the last tap to be turned off finds neither running and goes on
    // to stop the shared water and sound.
    if (tap_left.runs || tap_right.runs) return;  // The other still runs.
    water_stream->stop();
    shower_sound_id.stop();
}

void Hand_wash_view::tap1_check() {
    if (++tap_left.count < kRinseCount) return;
    for (const Drop& drop : drops) drop.sprite->run(scaleTo(2, 1));
    // The drops take two seconds to appear after the left tap and one after the right.
    finishRinsing(2);
}

void Hand_wash_view::tap2_check() {
    if (++tap_right.count == kRinseCount) finishRinsing(1);
}

void Hand_wash_view::finishRinsing(float dropSeconds) {
    // Another finger may be on the other tap, which must not wet the hands a second time.
    step = Step::Drying;
    cancel(tap_left.check);
    cancel(tap_right.check);
    for (Tap* tap : {&tap_left, &tap_right}) {
        // A tap that is still held runs on without its check, until releaseTaps or phase_complete
        // turns it off.
        if (!tap->runs || tap->isHeld()) continue;
        audio().play("Tap_Off.mp3");
        turnOff(*tap);
    }

    for (const Drop& drop : drops) {
        // One below the water stream, which was added at 30, and below the tap base at 32.
        drop.sprite->setZ(29);
        drop.sprite->run(fadeTo(dropSeconds, kFull));
        drop.sprite->run(pulse(1, 0.85f, 1));
    }
    for (Sprite* bubble : bubbles) bubble->run(fadeTo(2, 0));
    for (Sprite* mask : {mask_left, mask_right}) mask->run(fadeTo(1, 0));

    towel->opacity = kFull;
    towel->run(pulse(0.5f, 1, 1.1f));
    towel_hint->visible = true;
    towel_hint->run(pointTheWay(kTowelHintHome, {516, 182}));
}

void Hand_wash_view::moveTowel() {
    setting_handWash->visible = false;
    towel_hint->visible = false;
    towel->stopActions();
    towel->position = touch_point;
    towel->setZ(200);

    for (Drop& drop : drops) {
        if (!rubs(*towel, *drop.sprite)) continue;
        play(towel_rub);

        // Were it to start shrinking anew at every rub, brisk rubbing would never dry it. The
        // towel may have gone before the last has shrunk away, and then that ends the drying.
        if (!std::exchange(drop.isWiped, true)) {
            // checkDry waits for a scale of exactly zero, so the pulse and fade from finishRinsing
            // must not go on working on the sprite while it shrinks.
            drop.sprite->stopActions();
            drop.sprite->run(sequence(scaleTo(0.5f, 0), call([this] { checkDry(); })));
        }
        // Once the drying is finished the towel is back home, so the remaining drops must not be
        // tested against it.
        if (checkDry()) return;
    }
}

bool Hand_wash_view::checkDry() {
    const auto isGone = [](const Drop& drop) { return drop.sprite->scale == Vec2{}; };
    // This is called both from moves and from the end of each shrinking. finishDrying sets the
    // step to Done, so later calls stop here and the reward comes only once.
    if (step != Step::Drying || !std::ranges::all_of(drops, isGone)) return false;
    finishDrying();
    return true;
}

void Hand_wash_view::releaseTowel() {
    towel_held = false;
    towel->position = kTowelHome;
    towel->stopActions();
    towel->run(forever(scaleTo(0.5f, 1), scaleTo(1, 1.1f)));
    towel_hint->visible = true;
    audio().stop(towel_rub.sound_id);
}

void Hand_wash_view::finishDrying() {
    step = Step::Done;
    // Lifting the finger will now skip releaseTowel, which would show the hint again. The rubbing
    // sound is therefore stopped here as well.
    towel_held = false;
    audio().stop(towel_rub.sound_id);
    reward("LOVELY .mp3");

    towel->position = kTowelHome;
    towel->opacity = kFaint;
    park(*towel_hint);
    after(1, &Hand_wash_view::phase_complete);
}

void Hand_wash_view::play(Rub& rub) {
    // The first rub plays the clip, and further rubs are silent until the reset 1.3 seconds later.
    // Letting go of the tool stops the sound but not that wait, so a tool picked up again at once
    // may be silent at first.
    if (!std::exchange(rub.ready, false)) return;
    rub.sound_id = audio().play(rub.clip);
    after(1.3f, rub.reset);
}

void Hand_wash_view::reward(const char* praise) {
    setting_handWash->visible = true;
    audio().play("particle 1.mp3");
    // The left hand is at {431, 282}, so the burst appears at {531, 282}, between the two hands.
    burst->position = hand_left->position + Vec2{100, 0};
    burst->restart();
    audio().play(praise);
}

void Hand_wash_view::phase_complete() {
    celebrateAt(*this, kTopCentre, 100000);
    audio().play("YIPPIE YOUR HANDS ARE CLEAN NOW.mp3");
    Set_Touch_Off();
    Set_KeyPad_Off();

    // No touch can end from here on, so a tap that is still held would run on.
    turnOff(tap_left);
    turnOff(tap_right);
    // finishDrying waited one second before this function, so the scene is left about two seconds
    // after the last drop has gone.
    after(1, &Hand_wash_view::Navigate);
}

void Hand_wash_view::Navigate() { leave(Bus_Decoration::scene, 0.5f); }

}  // namespace zv

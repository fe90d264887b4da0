/*
 * Lets a clock be built and then played with: the cap and three hands go onto the pivot, the
 * twelve digits are offered one at a time, three rounds ask for the 12 and the hour that the hands
 * show, and a last round has all the digits shuffled. A drag begins in takePart() or takeDigit()
 * and ends with the piece placed, sent home or, in the last round, left lying. is_Clock_Phase
 * decides what a drop means. A digit can be taken while it is wanted and has exactly one running
 * action, so code that starts or stops actions on digits must respect that count.
 */
#include "levels/clock_and_bus/clock.h"

#include <numeric>
#include <utility>

#include "engine/core/log.h"
#include "levels/shared/clips.h"
#include "services/extra_actions.h"

namespace zv {
namespace {

// The slot is where the digit belongs on the face, and home is where it waits. The later rounds
// treat the homes as a pool and give a digit the home of another.
struct DigitPlaces {
    Vec2 slot;
    Vec2 home;
};

// 1 to 6 wait to the right of the face, 7 to 12 to its left.
constexpr auto kDigits = std::to_array<DigitPlaces>({
    {{625, 585}, {842, 688}},
    {{709, 502}, {944, 574}},
    {{741, 385}, {957, 394}},
    {{707, 263}, {925, 237}},
    {{625, 176}, {965, 116}},
    {{505, 143}, {831, 68}},
    {{390, 176}, {169, 67}},
    {{306, 263}, {57, 161}},
    {{273, 383}, {111, 306}},
    {{305, 499}, {68, 456}},
    {{390, 585}, {143, 602}},
    {{505, 616}, {304, 54}},
});

struct Reading {
    int hour;
    float hourHandRotation;  // Its picture points at the 9.
};

// An hour is 30 degrees, counted from the 9. The 6 is (6 - 9) * 30 = -90, and the 3 is -180, which
// is the same as 180.
constexpr auto kReadings = std::to_array<Reading>({{6, -90}, {9, 0}, {3, 180}});

constexpr float kMinuteHandAtTwelve = -90;
constexpr float kSecondHandAtTwelve = -25;

constexpr float kLayerWidth = 0.76f;  // The whole screen is narrowed, and all positions with it.
constexpr Vec2 kPivot{500, 384};
constexpr Vec2 kAboveFinger{0, 100};
constexpr Vec2 kDigitOnFace{0.91f, 1};

constexpr int kHeldPartZ = 20;

ActionPtr gentlePulse() { return pulse(0.5f, 0.85f, 1); }

ActionPtr turnEvery(float seconds) { return forever(rotateBy(seconds, 360)); }

/// Turns to angles and not by them, so that a spin on top of it cannot leave the digit askew.
ActionPtr wobble(float rest, float degrees) {
    return forever(delay(rest), backOut(rotateTo(0.6f, degrees)), backOut(rotateTo(0.6f, 0)));
}

}  // namespace

View2_Clock::View2_Clock() : ScreenOf("ZNDV_View2_Clock") {
    Level_No = 4;
    SubLevel_No = 1;
    scale.x = kLayerWidth;

    particle_layer = add(ParticleSetup::create(), 1000000);
    hint_layer = add(HintAnimation::create(), 100);
    sp_clock = addSettingPanel();
    sp_clock->position.x = -100;
    sp_clock->scale.x = 1.2f;

    background = addSprite("View2_BG_IPAD.png", kCentre);
    background->scale.x = 1.74f;
    clock_face = addSprite("View2_Watch.png", kCentre);
    // This copy stays hidden and lends its box to dropPart(): a part let go over the middle 0.7 of
    // the face, but not placed, gets a spoken refusal.
    drop_face = addSprite("View2_Watch.png", kCentre);
    drop_face->scale = Vec2{0.7f};
    drop_face->visible = false;
    addParts();
    addDigits();

    next_arrow = addSprite("setting_next.png", {9250, 700}, 20);
    next_arrow->scale = {};
    next_arrow->tag = 1415;

    after(1, &Screen::Set_KeyPad_On);
    after(1, &View2_Clock::Start_Sound);
    // The second hand is the last to grow in, done at 1.5 + 0.2 = 1.7 seconds, so the pulse does
    // not compete with a part that is still growing.
    after(1.7f, &View2_Clock::Clock_hand_Effect);
}

float View2_Clock::restingWidth() const { return kLayerWidth; }

void View2_Clock::addParts() {
    const auto growIn = [this](const char* picture, Vec2 home, int z, float wait) {
        Sprite* part = addSprite(picture, home, z);
        part->scale = {};
        part->run(sequence(delay(wait), bounceOut(scaleTo(0.2f, 1)),
                           CCSoundAction::create(kTapClip, 0.5f)));
        return part;
    };
    centre_cap = growIn("View2_center.png", {913, 600}, 1, 0.3f);
    hour_hand = growIn("View2_hour_hand.png", {70, 100}, 2, 0.7f);
    minute_hand = growIn("View2_minute_hand.png", {840, 78}, 2, 1.1f);
    second_hand = growIn("View2_second_hand.png", {860, 320}, 2, 1.5f);

    hour_hand->anchor = {0.85f, 0.45f};
    hour_hand->rotation = 124;
    minute_hand->anchor = {0.1f, 0.5f};
    minute_hand->rotation = kMinuteHandAtTwelve;
    second_hand->anchor = {0, 0};

    // The home and its z are read back from the sprite, so this has to come after growIn() and
    // before anything moves the part.
    const auto part = [](Sprite* sprite, Vec2 pivot, int placedZ) {
        return Part{sprite, sprite->position, sprite->z(), pivot, placedZ};
    };
    parts = {part(centre_cap, kPivot, 4), part(second_hand, kPivot, 5),
             part(minute_hand, kPivot, 6), part(hour_hand, kPivot + Vec2{0, 1}, 7)};
}

void View2_Clock::addDigits() {
    for (int number = 1; const auto& [slot, home] : kDigits) {
        Sprite* sprite = addSprite(fmt::format("View2_clock_{}.png", number), home, 25);
        sprite->scale = {};
        digits.push_back({sprite, number++, slot, home});
    }
}

void View2_Clock::Start_Sound() {
    run(sequence(CCSoundAction::create("IT'S TIME TO BUILD THE CLOCK .mp3", 2),
                 CCSoundAction::create("ARRANGE ALL THE HANDS OF THE CLOCK PROPERLY.mp3", 3)));
    // The wait is the length of the two clips, 2 + 3 seconds, so nothing can be moved while the
    // task is being explained.
    after(5, &Screen::Set_Touch_On);
}

void View2_Clock::Clock_hand_Effect() {
    for (const Part& part : parts) part.sprite->run(gentlePulse());
}

void View2_Clock::onTap(Touches /*touches*/) {
    if (isArrowWaiting && isTapped(next_arrow)) pressNextArrow();
}

/// The click of a hand or a digit, and the ring on its place: the middle of the face, or the
/// digit's place while the clock is built.
void View2_Clock::answerTouch() {
    if (partUnderFinger()) {
        playClick();
        // The ring is the target as well as a hint: dragPart() puts a part in place when its box
        // meets the ring's.
        hint_layer->RoundHint(kPivot, 0.1f);
    } else if (const Digit* digit = digitUnderFinger()) {
        playClick();
        if (is_Clock_Phase == Phase::Building) hint_layer->RoundHint(digit->slot, 0.1f);
    }
}

void View2_Clock::onDragBegan(Touches /*touches*/) {
    if (Part* part = partUnderFinger()) return takePart(*part);
    if (Digit* digit = digitUnderFinger()) takeDigit(*digit);
}

// Gives null when no part that is still to be placed lies under the finger. Where parts overlap,
// the order of the list decides, with the cap first.
View2_Clock::Part* View2_Clock::partUnderFinger() {
    const auto found = std::ranges::find_if(
        parts, [this](const Part& part) { return !part.placed && isTouched(part.sprite); });
    return found == parts.end() ? nullptr : &*found;
}

View2_Clock::Digit* View2_Clock::digitUnderFinger() {
    // A digit at rest has one action, its pulse or wobble. On its way home it has two. One that
    // was let go over another lies on top of it.
    const auto isAtRest = [](const Digit& digit) {
        return digit.wanted && digit.sprite->runningActions() == 1;
    };
    return seenUnderFinger(digits, &Digit::sprite, isAtRest);
}

void View2_Clock::onTouchMoved(Touches /*touches*/) {
    if (heldPart) return dragPart(*heldPart);
    if (!heldDigit) return;

    sp_clock->visible = false;
    heldDigit->sprite->position = touch_point + kAboveFinger;
    // While the clock is built, 101 lifts the digit above the hint layer, which is at 100.
    heldDigit->sprite->setZ(is_Clock_Phase == Phase::Building ? 101 : 10);
}

void View2_Clock::onTouchEnded(Touches /*touches*/) {
    sp_clock->visible = true;
    if (heldPart) dropPart(*std::exchange(heldPart, nullptr));
    if (heldDigit) dropDigit(*std::exchange(heldDigit, nullptr));

    // dragPart() places the last part while the finger is still down, so the next stage waits here
    // for it to lift. The count goes back to zero so that later touches do not start the stage
    // again.
    if (parts_placed == std::ssize(parts)) {
        parts_placed = 0;
        startSecondHand();
        after(1, &View2_Clock::Generate_Clock_Nos);
    }
}

void View2_Clock::takePart(Part& part) {
    heldPart = &part;
    part.sprite->stopActions();
}

void View2_Clock::dragPart(Part& part) {
    Sprite& sprite = *part.sprite;
    sp_clock->visible = false;
    sprite.position = touch_point + kAboveFinger;
    sprite.setZ(kHeldPartZ);
    if (!sprite.box().meets(hint_layer->ringSprite->box())) return;

    // The drag ends here, with the finger still down. Otherwise further movement would pull the
    // part off its pivot, and onTouchEnded() would send it home.
    heldPart = nullptr;
    part.placed = true;
    ++parts_placed;
    hint_layer->HideRoundHint();
    sp_clock->visible = true;

    sprite.setZ(part.placedZ);
    sprite.run(backOut(moveTo(0.3f, part.pivot)));
    audio().play("put sound.mp3");
    particle_layer->ResetParticle(false, kPivot, 0.1f);
    Right_Appreciation_Sound();
}

void View2_Clock::dropPart(Part& part) {
    Sprite& sprite = *part.sprite;
    hint_layer->HideRoundHint();
    if (sprite.box().meets(drop_face->box())) refuseDrop();

    // Touch is off for the half second that the way home takes. The part keeps its raised z until
    // it arrives, so it passes over the others.
    Set_Touch_Off();
    sprite.run(sequence(moveTo(0.5f, part.home), CCZorderChange::create(part.homeZ),
                        call([this] { Set_Touch_On(); })));
    if (&sprite != centre_cap) sprite.run(gentlePulse());
}

void View2_Clock::startSecondHand() { second_hand->run(turnEvery(60)); }

// Offers the next digit, counting up from 1. It runs once when the hands are in place and again
// after each placed digit up to the 11, so the last one offered is the 12.
void View2_Clock::Generate_Clock_Nos() {
    playTap();
    if (++current_digit == 1) audio().play("PLACE ALL THE DIGITS PROPERLY.mp3");

    Digit& offered = digit(current_digit);
    offered.wanted = true;
    offered.sprite->scale = {1, 1};
    offered.sprite->run(pulse(0.5f));
}

void View2_Clock::takeDigit(Digit& digit) {
    heldDigit = &digit;
    // In the shuffled round the wobble must go on. A digit may be let go beside the clock and stay
    // there, and it needs that one action to count as at rest once its spin is over.
    if (is_Clock_Phase == Phase::Shuffled) {
        logInfo("TAG: {}", digit.sprite->tag);
    } else {
        digit.sprite->stopActions();
        digit.sprite->position = touch_point + kAboveFinger;
    }
    digit.sprite->run(sequence(delay(0.5f), rotateBy(0.3f, 360)));
}

void View2_Clock::dropDigit(Digit& digit) {
    hint_layer->HideRoundHint();

    const Rect box = digit.sprite->box();
    // The slot has to lie inside the digit's box. As the digit rides 100 above the finger, a
    // finger at {741, 285} puts the 3 exactly on its slot at {741, 385}.
    if (box.holds(digit.slot)) return placeDigit(digit);
    if (box.meets(clock_face->box())) {
        refuseDrop();
    } else if (is_Clock_Phase == Phase::Shuffled && isWithinReach(digit)) {
        return;
    }
    sendHome(digit);
}

/// A digit rides above the finger, so it can be let go beyond the edge or behind the gear.
bool View2_Clock::isWithinReach(const Digit& digit) const {
    const Sprite& sprite = *digit.sprite;
    // Positions are those of the narrowed layer, in which the canvas is 1 / 0.76, or about 1.32,
    // times as wide. The gear belongs to another node, so the two are compared on the canvas.
    return Rect::around(kCentre, {kCanvas.x / kLayerWidth, kCanvas.y}).holds(sprite.position) &&
           !sp_clock->settingButton->boxOnCanvas().holds(sprite.boxOnCanvas().centre());
}

void View2_Clock::placeDigit(Digit& digit) {
    audio().play("put sound.mp3");
    Right_Appreciation_Sound();
    lockTouchFor(is_Clock_Phase == Phase::Shuffled ? 0.4f : 0.3f);

    Sprite& sprite = *digit.sprite;
    digit.wanted = false;
    // A spin or wobble can be cut off at any angle, so the rotation has to be set back by hand.
    sprite.stopActions();
    sprite.rotation = 0;
    sprite.position = digit.slot;
    // The second hand is the lowest of the hands, at 5 once placed, so the digit goes to 4 and all
    // three pass over it.
    sprite.setZ(second_hand->z() - 1);
    pop(sprite, kDigitOnFace);
    particle_layer->ResetParticle(false, digit.slot, 0.1f);

    if (is_Clock_Phase == Phase::Building) return advanceBuilding(digit);
    // A reading round wants two digits and the shuffled round twelve, and they may be placed in
    // any order, so the round ends when none is wanted any more.
    if (std::ranges::any_of(digits, &Digit::wanted)) return;
    if (is_Clock_Phase == Phase::Reading) return offerNextArrow({1, 1});

    sp_clock->signalEndOfActivity();
    particle_layer->ResetParticle(true, kCentre, 0.5f);
}

void View2_Clock::advanceBuilding(const Digit& placed) {
    second_hand->stopActions();
    second_hand->rotation = kSecondHandAtTwelve;
    startSecondHand();

    if (placed.number < 12) {
        // From its first angle of 124, close to the 120 of the 1, eleven steps bring the hand to
        // 443, which is 83 and close to the 90 of the 12.
        hour_hand->rotation += 29;  // It points the way to the next digit's place.
        return after(1, &View2_Clock::Generate_Clock_Nos);
    }
    particle_layer->ResetParticle(true, kCentre, 1);
    run(sequence(delay(1), CCSoundAction::create("HE HE THE CLOCK IS READY .mp3", 2)));
    offerNextArrow(kButtonRest);
}

// Every branch starts two actions, the way home and a pulse or wobble. While both run,
// digitUnderFinger() passes the digit over; when the move ends, one is left and the digit can be
// taken again.
void View2_Clock::sendHome(Digit& digit) {
    Sprite& sprite = *digit.sprite;
    sprite.stopActions();
    sprite.rotation = 0;

    if (is_Clock_Phase == Phase::Building) {
        lockTouchFor(0.5f);
        sprite.run(moveTo(0.5f, digit.home));
        return sprite.run(gentlePulse());
    }

    lockTouchFor(1);
    const int belowTheHands = second_hand->z() - 1;
    if (is_Clock_Phase == Phase::Reading) {
        sprite.setZ(belowTheHands);
        sprite.run(moveTo(0.5f, digit.home));
        Scale_Effect(sprite);
    } else {
        sprite.run(sequence(moveTo(0.5f, digit.home), CCZorderChange::create(belowTheHands)));
        sprite.run(wobble(0.24f, -5));
    }
}

void View2_Clock::offerNextArrow(Vec2 firstScale) {
    isArrowWaiting = true;
    next_arrow->position = {925, 700};
    next_arrow->scale = firstScale;
    Scale_Effect(*next_arrow);
}

void View2_Clock::pressNextArrow() {
    playClick();
    // This is cleared at once, so a second tap during the squash cannot skip a round.
    isArrowWaiting = false;
    next_arrow->run(sequence(squash(0.1f), delay(0.4f), call([this] { Next_Phase(); })));
}

void View2_Clock::Next_Phase() {
    next_arrow->stopActions();
    next_arrow->scale = {};
    park(*next_arrow);

    // Rounds 1 to 3 use the entries of kReadings in turn, and the press after them leads to the
    // shuffle.
    if (++round_number <= std::ssize(kReadings)) return startReadingRound();
    startShuffledRound();
}

void View2_Clock::startReadingRound() {
    const Reading& reading = kReadings[round_number - 1];
    is_Clock_Phase = Phase::Reading;
    minute_hand->rotation = kMinuteHandAtTwelve;
    hour_hand->rotation = reading.hourHandRotation;

    for (const Digit& digit : digits) digit.sprite->visible = false;
    const auto offer = [](Digit& digit, int atHomeOf, float firstScale) {
        digit.wanted = true;
        digit.sprite->visible = true;
        digit.sprite->position = digit.home = kDigits[atHomeOf - 1].home;
        digit.sprite->scale = Vec2{firstScale};
        digit.sprite->run(pulse(0.5f));
    };
    // The 12 gets one of the homes 1 to 6, on the right, and the hour one of 7 to 11, on the left,
    // so the two can never share a place.
    const int twelve_home = 1 + randomBelow(6);
    const int hour_home = 7 + randomBelow(5);
    offer(digit(12), twelve_home, 0.76f);
    offer(digit(reading.hour), hour_home, 1);
}

void View2_Clock::startShuffledRound() {
    is_Clock_Phase = Phase::Shuffled;
    minute_hand->run(turnEvery(100));
    hour_hand->run(turnEvery(120));

    std::array<int, kDigits.size()> Random_values_dec{};
    std::iota(Random_values_dec.begin(), Random_values_dec.end(), 1);
    // Each step swaps entry i with one from 0 to i, and later steps touch lower entries only.
    // Entry i is therefore final as soon as it is swapped and can be used in the same pass, and
    // each home is given out once.
    for (int i = 11; i >= 0; --i) {
        std::swap(Random_values_dec[i], Random_values_dec[randomBelow(i + 1)]);
        logInfo("Random_values_dec[{}]:{}", i, Random_values_dec[i]);

        Digit& digit = digits[i];
        Sprite& sprite = *digit.sprite;
        digit.wanted = true;
        sprite.tag = digit.number;
        sprite.visible = true;
        sprite.scale = kButtonRest;
        sprite.position = digit.home = kDigits[Random_values_dec[i] - 1].home;

        const auto turn = static_cast<float>(i);
        sprite.stopActions();
        // The rest grows with the index, so the digits wobble out of step: index 2 pauses for 0.3
        // seconds and index 3 for 0.72, leaning the other way.
        sprite.run(i % 2 == 0 ? wobble(0.15f * turn, 5) : wobble(0.24f * turn, -5));
    }
}

void View2_Clock::Scale_Effect(Node& node) { node.run(pulse(0.1f)); }

void View2_Clock::refuseDrop() {
    audio().play("wrong put.mp3");
    Wrong_Appreciation_Round();
}

void View2_Clock::Right_Appreciation_Sound() {
    playOneOf(std::array{"CORRECT .mp3", "INTELLIGENT .mp3", "SUPER .mp3", "THAT' S NICE .mp3",
                         "VERY GOOD .mp3"});
}

void View2_Clock::Wrong_Appreciation_Round() { playOneOf(kPlacingRefusals); }

}  // namespace zv

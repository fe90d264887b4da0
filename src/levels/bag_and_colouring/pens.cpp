/*
 * Flies the pens in from off the screen, lets the child drag them one at a time onto hidden slots,
 * and then brings up a box to close the palette with. The touch handlers pass a pen to takePen and
 * dropPen, which place it or send it home, and the last pen placed calls raiseBox. From there
 * level_stage decides whether the box may be taken, while selected_pen tells the handlers that a
 * finger carries a pen. The list of pens is filled during construction and not resized later,
 * because selected_pen points into it.
 */
#include "levels/bag_and_colouring/pens.h"

#include "engine/core/log.h"
#include "levels/shared/clips.h"
#include "services/extra_actions.h"

namespace zv {
namespace {

struct PenPlaces {
    Vec2 start;
    Vec2 home;
    Vec2 slot;
};

// Each start shares one coordinate with its home, so a pen flies in along a straight line: the
// first goes from x -111 to x 111 at y 581. The position in this table, counted from 1, is also
// the number in the picture's name.
constexpr auto kPens = std::to_array<PenPlaces>({
    {{-111, 581}, {111, 581}, {254, 365}},
    {{210, -172}, {210, 172}, {340, 367}},
    {{554, 900}, {554, 600}, {424, 365}},
    {{550, -182}, {550, 182}, {510, 363}},
    {{889, -182}, {889, 182}, {597, 365}},
    {{305, 900}, {305, 582}, {681, 366}},
    {{1239, 585}, {870, 585}, {768, 364}},
});

constexpr Vec2 kBoxHome{676, 236};

constexpr int kRestingPenZ = 2;
constexpr int kHeldPenZ = 1001;
// Above kHeldPenZ, because a placed pen keeps that height until another pen is sent home, and the
// box has to cover it as well.
constexpr int kBoxZ = 1010;

ActionPtr headShake() {
    return sequence(repeat(2, sequence(rotateTo(0.2f, -15), rotateTo(0.2f, 15))),
                    rotateTo(0.2f, 0));
}

}  // namespace

View1_Bag::View1_Bag() : ScreenOf("ZNDV_View1_Bag") {
    Level_No = 1;
    SubLevel_No = 0;

    particles = add(ParticleSetup::create(), 100000);
    pen_hint = add(HintAnimation::create(), 1000);
    compass_hint = add(HintAnimation::create(), 1000000);
    sp_view1 = addSettingPanel(GearSide::Right);

    addSprite("View1_BG_IPAD.png", kCentre);
    palette = addSprite("View1_Color_Palette.png", kCentre);
    addPens();
    compass_box = addSprite("View1_compass_box.png", {kBoxHome.x, -236});
    pointing_hand = addSprite("Hand_Indication.png", kParked, 6);

    after(1, &Screen::Set_KeyPad_On);
    after(1, &View1_Bag::Start_Sound);
    after(1, &View1_Bag::Show_Hand_Animation);
}

void View1_Bag::addPens() {
    for (int number = 1; const auto& [start, home, slot] : kPens) {
        const std::string picture = fmt::format("View1_Pen{}.png", number);
        const Pen pen{addSprite(picture, start, kRestingPenZ),
                      addSprite(picture, slot, kRestingPenZ), home};
        pen.img_pen->tag = 100 + number;
        pen.pen_slot->tag = 200 + number;
        pen.pen_slot->visible = false;
        // Pen n lands after 0.25 * n + 1 seconds, so the first turns touch on at 1.25 s while the
        // seventh is in the air until 2.75 s. Catching a later pen in flight drops its own call,
        // which the first pen has made by then.
        pen.img_pen->run(sequence(delay(0.25f * static_cast<float>(number)),
                                  backOut(moveTo(1, home)), call([this] { Set_Touch_On(); })));
        pens.push_back(pen);
        ++number;
    }
}

void View1_Bag::Start_Sound() { audio().play("ARRANGE THE COLOR PROPERLY IN THE PLACE .mp3"); }

void View1_Bag::Show_Hand_Animation() {
    pointing_hand->position = {630, 100};
    pointing_hand->scale = {};
    pointing_hand->run(scaleTo(1, 1));
    pointing_hand->run(forever(moveTo(0.8f, {630, 100}), moveTo(0.8f, {608, 124})));
}

/// The click of a pen or of the box, and the ring on a pen's place, which the box has already.
void View1_Bag::answerTouch() {
    if (level_stage == Stage::BoxWaiting && isTouched(compass_box)) {
        playClick();
    } else if (const Pen* pen = penUnderFinger()) {
        playClick();
        pen_hint->RoundHint(pen->pen_slot->position, 0.1f);
        pen_hint->ringSprite->tint = {255, 0, 0};
    }
}

void View1_Bag::onDragBegan(Touches /*touches*/) {
    if (level_stage == Stage::BoxWaiting && isTouched(compass_box)) return takeBox();
    if (Pen* pen = penUnderFinger()) takePen(*pen);
}

View1_Bag::Pen* View1_Bag::penUnderFinger() {
    // A placed pen is skipped, so it cannot be picked up again. Where two pens overlap, the one
    // earlier in the table is taken.
    const auto isTouchedPen = [this](const Pen& pen) {
        return !pen.pen_placed && isTouched(pen.img_pen);
    };
    const auto found = std::ranges::find_if(pens, isTouchedPen);
    return found == pens.end() ? nullptr : &*found;
}

void View1_Bag::onTouchMoved(Touches /*touches*/) {
    if (selected_pen) {
        selected_pen->img_pen->position = touch_point;
        selected_pen->img_pen->setZ(kHeldPenZ);
        sp_view1->visible = false;
    } else if (level_stage == Stage::BoxHeld) {
        compass_box->position = touch_point;
        sp_view1->visible = false;
    }
}

void View1_Bag::onTouchEnded(Touches /*touches*/) {
    sp_view1->visible = true;
    if (selected_pen) {
        dropPen(*selected_pen);
    } else if (level_stage == Stage::BoxHeld) {
        dropBox();
    }
}

void View1_Bag::takePen(Pen& pen) {
    pointing_hand->stopActions();
    park(*pointing_hand);

    // A pen that is caught in flight belongs to the finger from then on.
    selected_pen = &pen;
    pen.img_pen->stopActions();
    pen.img_pen->rotation = 0;
    pen.img_pen->position = touch_point;
}

void View1_Bag::dropPen(Pen& pen) {
    // Cleared first, so that isCarrying stops reporting this pen whichever branch follows. The
    // reference still names the same entry in the list.
    Reset_SelectedPen();
    pen_hint->HideRoundHint();

    const Rect box = pen.img_pen->box();
    // The pen's own slot is tested before the palette, and touching it with any part of the
    // picture is enough. Touching the palette alone counts as a wrong place, with a head shake and
    // a refusal; a pen dropped elsewhere goes home without either.
    if (box.meets(pen.pen_slot->box())) return placePen(pen);
    if (!box.meets(palette->box())) return sendHome(pen, delay(0));

    Wrong_Appreciation_Round();
    audio().play("wrong put.mp3");
    sendHome(pen, headShake());
}

void View1_Bag::placePen(Pen& pen) {
    pen.pen_placed = true;
    pen.img_pen->position = pen.pen_slot->position;
    pop(*pen.img_pen);
    audio().play("put sound.mp3");
    particles->ResetParticle(false, pen.pen_slot->position, 0.1f);
    Right_Appreciation_Sound();

    // Only the pen that completes the set passes this test, so the box is raised once.
    if (std::ranges::all_of(pens, &Pen::pen_placed)) raiseBox();
}

void View1_Bag::sendHome(Pen& pen, ActionPtr first) {
    // Covers the longer way home: two shakes of 0.4 s, 0.2 s to straighten and a move of 1 s make
    // exactly 2 s.
    lockTouchFor(2);
    pen.img_pen->run(
        sequence(std::move(first), moveTo(1, pen.pen_home), call([this] { Reset_ZOrder(); })));
}

void View1_Bag::Reset_ZOrder() {
    for (const Pen& pen : pens) pen.img_pen->setZ(kRestingPenZ);
}

void View1_Bag::raiseBox() {
    // Until the hint appears after 2.5 s the box cannot be taken, though its move ends after 2 s.
    level_stage = Stage::BoxRising;
    compass_box->setZ(kBoxZ);
    compass_box->run(sequence(delay(1), backOut(moveTo(1, kBoxHome))));
    after(2.5f, &View1_Bag::Show_Hint_on_Compass);
}

void View1_Bag::Show_Hint_on_Compass() {
    level_stage = Stage::BoxWaiting;
    compass_hint->RoundHint(kBoxHome, 0.1f);
}

void View1_Bag::takeBox() {
    level_stage = Stage::BoxHeld;
    compass_hint->HideRoundHint();
}

void View1_Bag::dropBox() {
    // Stricter than for a pen: the box must cover the palette's middle, not just touch its edge.
    if (compass_box->box().holds(palette->position)) return closePalette();

    level_stage = Stage::BoxWaiting;
    lockTouchFor(0.5f);
    compass_box->stopActions();
    compass_box->run(moveTo(0.5f, kBoxHome));
}

void View1_Bag::closePalette() {
    level_stage = Stage::Done;
    Set_Touch_Off();
    audio().play("box close.mp3");
    compass_box->run(backOut(moveTo(0.5f, palette->position - Vec2{12, 0})));

    particles->ResetParticle(true, kCentre, 1);
    run(sequence(delay(1), CCSoundAction::create("YOU DID EVERYTHING VERY WELL.mp3", 2.5f)));
    sp_view1->signalEndOfActivity();
}

void View1_Bag::Right_Appreciation_Sound() { playOneOf(kPlacingPraise); }

void View1_Bag::Wrong_Appreciation_Round() { playOneOf(kPlacingRefusals); }

}  // namespace zv

/*
 * Lets the child dress the bus from a side panel that shows either three categories or one set of
 * thumbnails. Choosing a category or the back button slides the panel away, swaps its contents out
 * of sight and brings it back. Wheels change the pictures of the two wheels on the bus, while
 * stickers become children of the bus layer, tagged in the order they were added, and can be
 * dragged, pinched or dropped in the dustbin. Once wheels and both sticker sets have been used,
 * Done is offered; pressing it reveals Next, which leads to the shape puzzle.
 */
#include "levels/clock_and_bus/bus_decoration.h"

#include <utility>

#include "engine/core/log.h"
#include "levels/classroom_and_lunch/shape_puzzle.h"
#include "levels/shared/sparkles.h"
#include "services/host_bridge.h"
#include "services/particle_setup.h"

namespace zv {
namespace {

constexpr const char* kPlainWheel = "Decoration_View_bus_wheel.png";

// An offset for the whole panel layer, not a place for one sprite: the panel picture at y 465 goes
// up to 1233.
constexpr Vec2 kPanelAway{0, 768};
constexpr float kBackButtonScale = 0.6f;

/// Where a new sticker may land.
constexpr Rect kBusSide{{245, 200}, {655, 300}};
// Spans 755 to 855 across and 110 to 150 up, which suits the dustbin in its raised position. Move
// one and the other has to follow.
constexpr Rect kDustbinMouth{{755, 110}, {100, 40}};
constexpr Vec2 kDustbinUp{800, 80};
constexpr Vec2 kDustbinDown{800, -280};

constexpr int kRestingStickerZ = 0;
// A new sticker lies above the resting ones until the next touch ends and levels it with them. The
// dustbin is above both, and a dragged sticker passes in front of the dustbin.
constexpr int kNewStickerZ = 1;
constexpr int kDustbinZ = 5;
constexpr int kDraggedStickerZ = 15;

constexpr std::array kPraise{"AWESOME .mp3", "CUTE .mp3",        "LOVELY .mp3", "PERFECT .mp3",
                             "SO SWEET.mp3", "THAT'S NICE .mp3", "WOW .mp3"};

void setScale(std::span<Sprite* const> sprites, float scale) {
    for (Sprite* sprite : sprites) sprite->scale = Vec2{scale};
}

}  // namespace

Bus_Decoration::Bus_Decoration() : ScreenOf("ZNDV_Bus_Decoration") {
    demoClass::setMultiTouchOn(true);
    sp_bus_deco = addSettingPanel(GearSide::Right);

    addSprite("Decoration_View_Background.png", kCentre);
    addSprite("Decoration_View_bg_object.png", {517, 180}, 5);
    addBus();
    addSidePanel();

    // Scaled to nothing until it is offered, whereas Next is hidden by its visibility, which
    // `onTap` tests.
    done_button = addSprite("Done_Btn.png", {828, 690}, 15);
    done_button->tag = 1516;
    done_button->scale = {};
    next_button = addSprite("setting_next.png", {950, 270}, 15);
    next_button->tag = 1819;
    next_button->visible = false;

    after(0.8f, &Bus_Decoration::Start_Sound);
    after(1, &Bus_Decoration::setTouchON);
    after(1, &Bus_Decoration::setKeyPadON);
    every(1, &Bus_Decoration::PhaseComplete);
}

void Bus_Decoration::addBus() {
    bus_layer = add(Layer::create(), 7);
    bus_layer->addSprite("Decoration_View_bus_shadow.png", {585, 150});
    bus = bus_layer->addSprite("Decoration_View_bus.png", {585, 170});
    bus->anchor = {0.5f, 0};
    bus_wheels = {bus_layer->addSprite(kPlainWheel, {429, 183}),
                  bus_layer->addSprite(kPlainWheel, {794, 182})};
    dustbin = bus_layer->addSprite("Decoration_View_recycle-2.png", kDustbinDown, kDustbinZ);
}

void Bus_Decoration::addSidePanel() {
    side_panel = add(Layer::create(), 6);
    // The panel picture has to be added first, because `isOnControl` takes the layer's first child
    // as the panel's area.
    side_panel->addSprite("Decoration_View_panel.png", {125, 465});
    // The order must match the `Page` values after Categories, since `chooseCategory` turns the
    // index into a page.
    category_buttons = {side_panel->addSprite("Decoration_View_Panel_wheel.png", {122, 585}),
                        side_panel->addSprite("Decoration_View_Panel_sticker_1.png", {122, 430}),
                        side_panel->addSprite("Decoration_View_Panel_sticker_2.png", {122, 270})};
    wheel_thumbs = addThumbs("Wheel_1");
    sticker1_thumbs = addThumbs("Sticker_1");
    sticker2_thumbs = addThumbs("Sticker_2");
    back_button = side_panel->addSprite("MathView_wrong.png", {220, 670});
    HideAll_Thumb();
    Show_Thumb();

    side_panel->position = kPanelAway;
    side_panel->run(moveTo(1.2f, {}));
}

// Lays out ten thumbnails in two columns and five rows, filled from the left and downwards. Index
// 5 is column 1, row 2, so it stands at (172, 420) and shows picture 6.
Bus_Decoration::Thumbs Bus_Decoration::addThumbs(std::string_view set) {
    Thumbs thumbs;
    for (int i = 0; i < std::ssize(thumbs); ++i) {
        const int column = i % 2;
        const int row = i / 2;
        thumbs.at(i) = side_panel->addSprite(fmt::format("Decoration_View_{}_{}.png", set, i + 1),
                                             {75 + 97 * column, 610 - 95 * row});
    }
    return thumbs;
}

void Bus_Decoration::onTap(Touches /*touches*/) {
    if (panel_state == Page::Categories) {
        chooseCategory();
    } else {
        chooseThumb();
    }
    // Checked straight after the choice, so the tap that completes the decoration also brings up
    // Done. The flag is exchanged only once the bus is decorated, which makes the offer happen a
    // single time.
    if (isDecorated() && !std::exchange(isDoneOffered, true)) offerDone();

    // A tap that has just chosen a category cannot count as back as well: `turnTo` has already set
    // the panel moving, and `takesPress` then refuses.
    if (panel_state != Page::Categories && takesPress(back_button)) {
        back_button->run(squash(0.2f, 0.5f, kBackButtonScale));
        return turnTo(Page::Categories);
    }
    if (isTapped(done_button)) pressDone();
    if (next_button->visible && isTapped(next_button)) pressNext();
}

void Bus_Decoration::onTouchMoved(Touches touches) {
    if (selected_sticker_tag == 0) return;

    Node& sticker = *bus_layer->childByTag(selected_sticker_tag);
    moveTakenSticker(sticker, touches, edit_mode, twoFingers, *sp_bus_deco, ThirdFinger::Ignored,
                     [this, &sticker] { dragSticker(sticker); });
}

void Bus_Decoration::onTouchEnded(Touches /*touches*/) {
    sp_bus_deco->visible = true;
    Dustbin_Out();

    // With several fingers at work, more than one sticker may have been lifted.
    for (int stickerTag = kFirstStickerTag; stickerTag < next_sticker_tag; ++stickerTag) {
        // The lookup succeeds for every tag handed out, because a discarded sticker is only shrunk
        // to nothing and stays in the layer.
        Node& sticker = *bus_layer->childByTag(stickerTag);
        if (sticker.z() != kRestingStickerZ || stickerTag == selected_sticker_tag)
            sticker.setZ(kRestingStickerZ);
        // A sticker thrown in the dustbin has already given up its selection, so it is not pulled
        // back into view.
        if (stickerTag == selected_sticker_tag) keepInSight(sticker);
    }
    edit_mode = FingerMode::None;
    selected_sticker_tag = 0;
}

void Bus_Decoration::backKeyPressed() {
    // Turned off first, so a second press during the wait does not start leaving again.
    Set_KeyPad_Off();
    leaveForMap(1.5f);
}

void Bus_Decoration::chooseCategory() {
    for (int i = 0; i < std::ssize(category_buttons); ++i) {
        if (!takesPress(category_buttons.at(i))) continue;
        category_buttons.at(i)->run(squash(0.2f, 0.9f, 1.0f));
        // Index 0 becomes Wheels, 1 becomes Stickers1 and 2 becomes Stickers2.
        return turnTo(static_cast<Page>(i + 1));
    }
}

/// The buttons that turn the side panel's page answer only while it hangs still.
bool Bus_Decoration::takesPress(const Sprite* button) const {
    return isTapped(button) && side_panel->runningActions() == 0;
}

// The page changes at once, but the buttons change only when the panel is away, after 0.6 + 1 =
// 1.6 seconds. It is back and still at 2.8 seconds, and until then `takesPress` refuses both the
// categories and the back button.
void Bus_Decoration::turnTo(Page page) {
    panel_state = page;
    Tap_Sound();
    side_panel->run(sequence(delay(0.6f), moveTo(1, kPanelAway), call([this] { HideAll_Thumb(); }),
                             call([this] { Show_Thumb(); }), moveTo(1.2f, {})));
}

// Must not be asked on the Categories page, which would get the second sticker set. Both callers
// test the page first.
const Bus_Decoration::Thumbs& Bus_Decoration::openThumbs() const {
    if (panel_state == Page::Wheels) return wheel_thumbs;
    return panel_state == Page::Stickers1 ? sticker1_thumbs : sticker2_thumbs;
}

// Hides the categories and thumbnails but restores the back button. `Show_Thumb` has to come next,
// to reveal the page's own buttons and to hide the back button again on the Categories page.
void Bus_Decoration::HideAll_Thumb() {
    back_button->scale = Vec2{kBackButtonScale};
    setScale(category_buttons, 0);
    for (const Thumbs& thumbs : {wheel_thumbs, sticker1_thumbs, sticker2_thumbs})
        setScale(thumbs, 0);
}

void Bus_Decoration::Show_Thumb() {
    if (panel_state != Page::Categories) return setScale(openThumbs(), 1);
    back_button->scale = {};
    setScale(category_buttons, 1);
}

void Bus_Decoration::chooseThumb() {
    for (int number = 0; Sprite * thumb : openThumbs()) {
        ++number;
        // A thumbnail still busy with its squash or the 0.4 second pause is passed over, so
        // hurried taps do not add a sticker each.
        if (!isTapped(thumb) || thumb->runningActions() > 0) continue;

        Tap_Sound();
        thumb->run(sequence(squash(0.2f, 0.9f, 1.0f), delay(0.4f)));
        Sparkle_Sound({560, 384});
        return panel_state == Page::Wheels ? fitWheels(number) : addSticker(number);
    }
}

/// Choosing the wheels that are on the bus takes them off again.
void Bus_Decoration::fitWheels(int number) {
    wheels_used = true;
    // Tapping thumbnail 3 puts on wheels 3, and tapping it again gives 0, the plain wheels.
    // `wheels_used` stays true either way, so taking them off does not undo the progress towards
    // Done.
    wheel_chosen = number == wheel_chosen ? 0 : number;
    for (Sprite* wheel : bus_wheels) {
        wheel->setPicture(wheel_chosen == 0
                              ? kPlainWheel
                              : fmt::format("Decoration_View_Use_Wheel_{}.png", wheel_chosen));
    }
}

void Bus_Decoration::addSticker(int number) {
    const int set = panel_state == Page::Stickers1 ? 1 : 2;
    (set == 1 ? stickers1_used : stickers2_used) = true;

    // Picks a random centre between 245 and 900 across and 200 and 500 up, so repeated stickers do
    // not pile up on one spot.
    const Vec2 place{randomBetween(kBusSide.origin.x, kBusSide.far().x),
                     randomBetween(kBusSide.origin.y, kBusSide.far().y)};
    const std::string picture = fmt::format("Decoration_View_Use_Sticker_{}_{}.png", set, number);
    bus_layer->addSprite(picture, place, kNewStickerZ)->tag = next_sticker_tag++;
}

// Tags rise as stickers are added, so counting down gives the newest first: with 5002 the latest,
// the list is 5002, 5001, 5000. Before the first sticker it is empty.
std::vector<Node*> Bus_Decoration::stickersNewestFirst() {
    std::vector<Node*> newestFirst;
    for (int stickerTag = next_sticker_tag - 1; stickerTag >= kFirstStickerTag; --stickerTag)
        newestFirst.push_back(bus_layer->childByTag(stickerTag));
    return newestFirst;
}

Node* Bus_Decoration::takenSticker() const {
    return selected_sticker_tag == 0 ? nullptr : bus_layer->childByTag(selected_sticker_tag);
}

// Only makes the sound. Taking hold of the sticker is left to `onDragBegan`.
void Bus_Decoration::answerTouch() {
    std::vector<Node*> stickers = stickersNewestFirst();
    if (seenUnderFinger(stickers)) Tap_Sound();
}

void Bus_Decoration::onDragBegan(Touches touches) {
    Node* sticker = stickerTakenBy(touches);
    if (!sticker) return;
    selected_sticker_tag = sticker->tag;
    edit_mode = FingerMode::Drag;
    // Clears the grip left by an earlier hold and ties the drag to the first finger of this touch.
    twoFingers.grip = {};
    twoFingers.gripFinger = touches.front().finger;
    Dustbin_Come();
}

/// A finger on the side panel, Done or Next does that control's job, and pinches nothing.
bool Bus_Decoration::isOnControl(Vec2 point) const {
    // The controls live in different layers, so the point and their boxes are compared in canvas
    // coordinates. A hidden Next does not count.
    const Vec2 onCanvas = transformed(toCanvas(), point);
    const auto isOn = [onCanvas](const Node* control) {
        return control->isShown() && control->boxOnCanvas().holds(onCanvas);
    };
    const Node* panel = side_panel->children().front().get();
    return isOn(panel) || isOn(done_button) || isOn(next_button);
}

// Across and up are limited separately, so a sticker stopped in one direction still follows in the
// other. One 100 wide moves sideways only while the finger is right of 310. The dustbin is judged
// by the finger, not by where the sticker lies.
void Bus_Decoration::dragSticker(Node& sticker) {
    sticker.setZ(kDraggedStickerZ);

    // It follows neither over the side panel nor off the bottom.
    if (touch_point.x > sticker.size().x + 210)
        sticker.position.x = touch_point.x + twoFingers.grip.x;
    if (touch_point.y > 50) sticker.position.y = touch_point.y + twoFingers.grip.y;
    if (kDustbinMouth.holds(touch_point)) throwAway(sticker);
}

void Bus_Decoration::throwAway(Node& sticker) {
    // Ends the drag at once, so further movement does not reach a sticker that is already flying.
    // The jump and the fall take 0.4 seconds each, 0.8 in all, which fits inside the one-second
    // lock below.
    selected_sticker_tag = 0;
    sticker.run(sequence(jumpBy(0.4f, {}, 80), together(rotateBy(0.2f, 360), scaleTo(0.2f, 0),
                                                        moveTo(0.4f, {798, 110}))));
    audio().play("put in dust bin.mp3");
    after(1, &Bus_Decoration::Dustbin_Out);

    // With touch off the finger lifts unnoticed, so the panel cannot wait for that.
    lockTouchFor(1);
    sp_bus_deco->visible = true;
}

void Bus_Decoration::Dustbin_Come() {
    // Stops a descent still under way, which would otherwise pull against the rise. `Dustbin_Out`
    // does the same the other way round.
    dustbin->stopActions();
    dustbin->run(moveTo(0.3f, kDustbinUp));
}

void Bus_Decoration::Dustbin_Out() {
    dustbin->stopActions();
    dustbin->run(moveTo(0.3f, kDustbinDown));
}

// Runs once a second, so the burst may follow the last needed choice by up to a second. It has a
// flag of its own and does not depend on whether Done was offered.
void Bus_Decoration::PhaseComplete() {
    if (isDecorated() && !std::exchange(burst_shown, true)) celebrateAt(*this, kTopCentre);
}

void Bus_Decoration::offerDone() {
    done_button->scale = {1, 1};
    done_button->run(pulse(0.35f));
}

void Bus_Decoration::pressDone() {
    park(*done_button);
    celebrateAt(*this, kCentre);
    // Next becomes visible only here, so the way onwards always passes through Done.
    next_button->visible = true;
    playClick();
    sp_bus_deco->signalEndOfActivity();
}

void Bus_Decoration::pressNext() {
    // Input goes off before the squash begins, so neither a second tap nor the back key can start
    // another exit while it plays.
    Set_KeyPad_Off();
    Set_Touch_Off();
    sp_bus_deco->DisabledPanel();
    playClick();
    next_button->stopActions();
    next_button->run(sequence(squash(0.35f), call([this] { Navigate(); })));
}

void Bus_Decoration::Navigate() { leave(View4_Shape_Puzzle::scene, 0.5f); }

void Bus_Decoration::Start_Sound() {
    playOneOf(
        std::array{"TIME TO DECORATE THE SCHOOL BUS .mp3", "LET'S DECORATE OUR SCHOOL BUS.mp3"});
}

void Bus_Decoration::Tap_Sound() { playTap(); }

void Bus_Decoration::Sparkle_Sound(Vec2 at) {
    sparkleAt(*this, at);
    Appriciation();
}

/// One time in three: a child adds stickers faster than anyone can praise them.
void Bus_Decoration::Appriciation() {
    if (randomBelow(3) == 0) playOneOf(kPraise);
}

void Bus_Decoration::Show_RoundIndication(Vec2 at, float wait) {
    showRoundIndication(*this, at, wait);
}

void Bus_Decoration::Hide_RoundIndication() { hideRoundIndication(*this); }

}  // namespace zv

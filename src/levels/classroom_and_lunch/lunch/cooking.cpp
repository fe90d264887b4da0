#include "levels/classroom_and_lunch/lunch/cooking.h"

#include "services/extra_actions.h"

namespace zv {

Cooking::Cooking() : ScreenOf("ZNDV_Cooking_View") {
    Level_No = 9;
    Set_Touch_On();

    buildKitchen();
    buildBoard();
    showOnly(*kitchen_layer);
    for (const ItemId id : {kOrange, kPacket, kMilk, kCupcake, kSpoon, kKetchup}) {
        items[id].allowed = false;
    }

    // A quick child may have put both slices in before she asks for them.
    const auto isToasterEmpty = [this] {
        return items[kSlice1].placed_count == 0 || items[kSlice2].placed_count == 0;
    };
    run(sequence(delay(1), CCSoundAction::create("IT'S TIME TO MAKE THE TIFFIN BOX.mp3", 2.5f),
                 CCSoundAction::create("LET'S TOAST THE BREAD .mp3", 2, isToasterEmpty)));
    after(1.5f, &Cooking::EnabledKeyBack);
}

void Cooking::TouchActiveDelay(float seconds) {
    TouchOff();
    cancel(&Cooking::TouchOn);
    after(seconds, &Cooking::TouchOn);
}

void Cooking::onTouchBegan(Touches /*touches*/) {
    // What is carried goes with the leading finger, and another finger would only pull it away.
    if (anotherFingerLeads() && isCarrying()) return;
    if (isInKitchen()) kitchenTouchBegan();
}

/// The tap of what a drag from here would take. Taking the front slice, the lever or the spoon
/// cuts the line that asks for it, and so does a touch on them.
void Cooking::answerTouch() {
    const bool isOnLever = isInKitchen() && lever_enabled && isTouched(lever);
    bool answers = isOnLever;
    bool hushes = isOnLever;
    for (Item& item : isInKitchen() ? itemsOf(kSlice2, kCupcake) : itemsOf(kMayonnaise, kHalf1)) {
        if (!isGrabbable(item)) continue;
        answers = true;
        hushes = hushes || idOf(item) == kSlice2 || idOf(item) == kSpoon;
    }
    if (hushes) audio().stopAllEffects();
    if (answers) playTap();
}

void Cooking::onDragBegan(Touches /*touches*/) {
    isInKitchen() ? kitchenDragBegan() : boardDragBegan();
}

bool Cooking::isCarrying() const {
    return lever_grabbed ||
           std::ranges::any_of(items, [](const Item& item) { return item.drag_state.dragging; });
}

void Cooking::onTouchMoved(Touches touches) {
    stroke = {touch_point, fromCanvas(touches.front().previous)};
    isInKitchen() ? kitchenTouchMoved() : boardTouchMoved();
}

void Cooking::onTouchEnded(Touches /*touches*/) {
    currentPanel().ShowSettingPanel();
    isInKitchen() ? kitchenTouchEnded() : boardTouchEnded();
}

void Cooking::backKeyPressed() {
    Set_KeyPad_Off();
    Set_Touch_Off();
    leaveForMap(1);
}

void Cooking::showOnly(Layer& layer) {
    park(*kitchen_layer);
    park(*sandwich_layer);
    layer.position = {};

    // A drag that was under way when the layer left has hidden its panel.
    currentPanel().ShowSettingPanel();
}

void Cooking::sayAfter(float wait, const char* clip, float seconds, std::function<bool()> isDue) {
    run(sequence(delay(wait), CCSoundAction::create(clip, seconds, std::move(isDue))));
}

void Cooking::appriciation() {
    playOneOf(std::array{"WOW .mp3", "AHA GOOD JOB.mp3", "AHA THAT'S NICE .mp3"});
}

/// The first pass starts from wherever the pointer stands.
void Cooking::hint_loop(Sprite& pointer, Vec2 from, Vec2 to) {
    pointer.stopActions();
    pointer.visible = true;
    pointer.scale = {1, 1};
    pointer.run(sequence(delay(0.5f), fadeTo(0, 255),
                         forever(moveTo(1, to), hide(), moveTo(0, from), delay(0.2f), show())));
}

/// The hand is on its way at once, and can be seen after `wait` seconds.
void Cooking::pointAfter(float wait, Sprite& hand, Vec2 from, Vec2 to) {
    hand.position = from;
    hint_loop(hand, from, to);
    if (wait == 0) return;
    hand.scale = {};
    hand.run(sequence(delay(wait), scaleTo(0, 1)));
}

void Cooking::stopHint(Sprite& pointer) {
    pointer.stopActions();
    pointer.scale = {};
}

Sprite* Cooking::atScaleZero(Sprite* sprite) {
    sprite->scale = {};
    return sprite;
}

Sprite* Cooking::invisible(Sprite* sprite) {
    sprite->visible = false;
    return sprite;
}

void Cooking::slide(Node& node, Vec2 to, float wait) {
    node.run(sequence(delay(wait), backOut(moveTo(0.5f, to))));
}

}  // namespace zv

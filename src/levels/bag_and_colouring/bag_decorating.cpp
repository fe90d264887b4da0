/*
 * Plays the second half of level 2: the closed bag slides across, a panel of sticker buttons falls
 * in, and a press on one sends a sticker flying onto the bag. Decorate_Action drives this:
 * addSticker makes the sprite and leaves it in newestSticker, and flyToBag then moves that one, so
 * the two must run in this order. The buttons are off during the opening fall, and flyToBag turns
 * them off again until the sticker lands. pressDone clears the tools away and shows the arrow, and
 * pressNext leaves for the colouring screen.
 */
#include "levels/bag_and_colouring/bag_decorating.h"

#include "engine/core/log.h"
#include "levels/bag_and_colouring/colouring.h"
#include "services/extra_actions.h"
#include "services/host_bridge.h"

namespace zv {
namespace {

// The order is also the numbering: the first place gets picture 1 and tag 1, the tenth gets 10,
// and addSticker picks the sticker's picture by that tag. A row put in the middle shifts the
// numbers of those after it.
constexpr auto kStickerButtons = std::to_array<Vec2>({
    {93, 626},   // Star
    {194, 628},  // Heart
    {93, 518},   // Butterfly
    {196, 520},  // Flower
    {94, 413},   // Rainbow
    {195, 409},  // Ladybird
    {91, 295},   // Rocket
    {196, 295},  // Fish
    {93, 179},   // Cat
    {194, 182},  // Strawberry
});

constexpr MotionStreak::Look kTrail{.fadeSeconds = 1,
                                    .shortestSegment = 0.1f,
                                    .width = 5,
                                    .color = {255, 255, 255},
                                    .picture = "Hand_Indication.png"};

constexpr float kBagX = 540;
constexpr float kAboveTheRoom = 1247;

ActionPtr fallTo(Vec2 place) { return elasticOut(moveTo(2, place), 1.5f); }

}  // namespace

View3_Bag_Decoration::View3_Bag_Decoration() : ScreenOf("ZNDV_Bag_Decoration") {
    SubLevel_No = 3;
    demoClass::setMultiTouchOn(true);
    sp_bag_deco = addSettingPanel(GearSide::Right);

    bringInBag();
    dropInStickerPanel();

    deleteButton = addControl("View3_delete_button.png", {695, 685}, 1415);
    deleteButton->opacity = 0;
    doneButton = addControl("Done_Btn.png", {840, 80}, 1516);
    nextArrow = addControl("setting_next.png", {950, 270}, 1819);
    nextArrow->visible = false;
}

void View3_Bag_Decoration::bringInBag() {
    girl->run(moveBy(1, {200, 0}));
    // The bag starts at kBagPlace, where the packing screen showed it, so the change of screens
    // does not make it jump. It goes from x 341 to 540, about as far as the girl's 200, and each
    // part keeps its own y.
    for (Sprite* part : {bagShadow, addSprite("View3_close_bag.png", kBagPlace, 6)})
        part->run(sequence(delay(0.5f), elasticOut(moveTo(1, {kBagX, part->position.y}), 0.5f)));
}

void View3_Bag_Decoration::dropInStickerPanel() {
    // The panel is a button only so that the toys behind it get no touches.
    Menu* panelMenu = add(Menu::create({137, kAboveTheRoom}), 2);
    panelMenu->tag = 1718;
    panelMenu->run(sequence(delay(1), fallTo({137, 447})));
    decorationPanel = panelMenu->addItem("View3_Decorate_panel.png", Empty_Function);

    stickerStrip = add(Layer::create(), 2);
    stickerStrip->tag = 1617;
    stickerStrip->position.y = kAboveTheRoom;
    // The strip lands after 0.95 + 2 = 2.95 seconds, and its buttons work from then on. It comes
    // to rest at {0, 0}, so a menu's place within the strip is then its place on the screen too,
    // which Decorate_Action relies on.
    stickerStrip->run(sequence(delay(0.95f), fallTo({0, 0}), call([this] { Enable_All_Btns(); })));

    for (int kind = 1; const Vec2& place : kStickerButtons) {
        Menu* menu = stickerMenus.emplace_back(stickerStrip->add(Menu::create(place)));
        MenuItem* button = menu->addItem(fmt::format("View3_Decorate_Btn_{}.png", kind),
                                         [this](MenuItem& pressed) { Decorate_Action(pressed); });
        button->scale = kButtonRest;
        button->tag = kind++;
    }
    // This goes through stickerMenus, so it has to follow the loop that fills it.
    Disable_All_Btns();
}

Sprite* View3_Bag_Decoration::addControl(const char* picture, Vec2 at, int controlTag) {
    Sprite* control = addSprite(picture, at, 15);
    control->scale = kButtonRest;
    control->tag = controlTag;
    return control;
}

void View3_Bag_Decoration::Decorate_Action(MenuItem& button) {
    playTap();
    button.stopActions();
    button.run(squash(0.1f, 0.85f, 1));

    // Each button has a menu of its own, so the menu's position is where the button stands, and
    // the sticker starts from there.
    addSticker(button.tag, button.parent()->position);
    flyToBag();

    deleteButton->opacity = 255;
    if (++stickerCount == 1) {
        doneButton->stopActions();
        doneButton->run(pulse(0.35f));
    }
}

void View3_Bag_Decoration::addSticker(int kind, Vec2 at) {
    // Tags count up from 2, which leaves 0 free to mean that no sticker is selected. With z at tag
    // + 16, the first sticker lies at 18, above the controls at 15, and the next at 19, above the
    // first.
    newestSticker =
        addSprite(fmt::format("View3_Decorate_Object_{}.png", kind), at, nextStickerTag + 16);
    newestSticker->tag = nextStickerTag++;

    Sprite* cross =
        newestSticker->addSprite("close_clip.png", newestSticker->size() - Vec2{100, 40}, 100);
    cross->tag = 1;
    cross->scale = kButtonRest;
    cross->visible = false;

    stickers.insert(stickers.begin(), {newestSticker, cross});
}

void View3_Bag_Decoration::flyToBag() {
    Disable_All_Btns();
    isStickerFlying = true;
    sparkleTrail = add(MotionStreak::create(kTrail, newestSticker->position), 10);
    everyFrame(&View3_Bag_Decoration::Motion_Streak);

    const Vec2 landing{randomBetween(400, 750), randomBetween(150, 400)};
    newestSticker->run(
        sequence(moveTo(0.5f, landing), CCSoundAction::create("sparkle for sticker.mp3", 1),
                 call(Right_Appreciation_Sound), call([this] { Change_Clipart_Moving_Tag(); })));
    particles->ResetParticle(false, {kBagX, 384}, 0.7f);
}

void View3_Bag_Decoration::Motion_Streak() {
    // newestSticker changes with the next press, so the trail follows it only while the flag says
    // that it is in the air.
    if (isStickerFlying) sparkleTrail->position = newestSticker->position;
}

void View3_Bag_Decoration::Change_Clipart_Moving_Tag() {
    isStickerFlying = false;
    Enable_All_Btns();
}

void View3_Bag_Decoration::Enable_All_Btns() {
    for (Menu* menu : stickerMenus) menu->enabled = true;
}

void View3_Bag_Decoration::Disable_All_Btns() {
    for (Menu* menu : stickerMenus) menu->enabled = false;
}

// Stopping the strip also drops the call at the end of its fall, so buttons that were still off
// stay off.
void View3_Bag_Decoration::pressDone() {
    stickerStrip->stopActions();  // If it is still falling, the fall would bring it back.
    park(*stickerStrip);
    park(*deleteButton);
    park(*doneButton);
    decorationPanel->scale = {};
    nextArrow->visible = true;

    particles->ResetParticle(true, kCentre, 0.1f);
    playClick();
    sp_bag_deco->signalEndOfActivity();
}

void View3_Bag_Decoration::pressNext() {
    // Touch and keys go off before the 0.35 seconds of the squash; otherwise a second press in
    // that time could call Navigate again.
    Set_Touch_Off();
    Set_KeyPad_Off();
    sp_bag_deco->DisabledPanel();
    playClick();
    nextArrow->stopActions();
    nextArrow->run(sequence(squash(0.35f), call([this] { Navigate(); })));
}

void View3_Bag_Decoration::Navigate() { leave(Drawing_view::scene, 0.5f); }

std::vector<Node*> View3_Bag_Decoration::unsharedControls() {
    std::vector<Node*> crosses;
    for (const Sticker& sticker : stickers) crosses.push_back(sticker.cross);
    return crosses;
}

}  // namespace zv

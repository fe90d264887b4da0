/*
 * Dresses a girl, drawn as a skeleton, from a wardrobe panel that slides down over the scene.
 * Pressing a category raises the panel out of sight, where its category buttons are exchanged for
 * thumbnails, and lowers it again; the close button makes the same trip back. A chosen item flies
 * from its thumbnail to her, and only its arrival changes the skeleton's slots, using the shared
 * category and chosen_item. Those two must therefore stay unchanged during a flight, which is why
 * buttons are switched off so often. Once each category has been used, Done appears, then Next,
 * which leads to the maths board.
 */
#include "levels/classroom_and_lunch/dress_up.h"

#include <utility>

#include "engine/core/log.h"
#include "levels/classroom_and_lunch/maths_board.h"
#include "levels/shared/clips.h"

namespace zv {
namespace {

struct CategoryPlaces {
    Vec2 button;
    Vec2 landing;  // The flying pictures are drawn about this point.
    Vec2 burst;
};

// Indexed by Category, so the rows must keep the order of its values; the same index plus 1 is the
// number in the picture names.
constexpr auto kCategoryPlaces = std::to_array<CategoryPlaces>({
    {{137, 600}, {500, 520}, {512, 540}},  // Hair
    {{137, 478}, {520, 520}, {512, 520}},  // Goggles
    {{137, 357}, {512, 300}, {512, 300}},  // Dress
    {{137, 236}, {520, 155}, {520, 155}},  // Shoes
});

constexpr std::array kThumbnailColumns{97, 180};
constexpr std::array kThumbnailRows{608, 509, 411, 311, 216};

constexpr Vec2 kWardrobeRaised{0, 1247};
constexpr int kFirstThumbnailTag = 500;

// Fills the grid row by row: item 3 gets column 3 % 2 = 1 and row 3 / 2 = 1, which is {180, 509}.
// The tables have room for items 0 to 9.
Vec2 thumbnailPlace(int item) { return {kThumbnailColumns[item % 2], kThumbnailRows[item / 2]}; }

std::string thumbnailPicture(int category, int item) {
    return fmt::format("Dress_{}_Thumb_{}.png", category + 1, item + 1);
}

ActionPtr slideDown() { return easeOut(moveTo(2, {0, 0}), 1.5f); }

// An earlier dip is stopped first, so that quick presses do not run two scalings at once. The
// close button passes its own rest scale of {1, 1}, as it is not drawn at kButtonRest like the
// others.
void dip(MenuItem& button, Vec2 rest = kButtonRest) {
    button.stopActions();
    button.run(squash(0.1f, Vec2{0.85f}, rest));
}

void setEnabled(const std::vector<MenuItem*>& buttons, bool enabled) {
    for (MenuItem* button : buttons) button->enabled = enabled;
}

void setVisible(const std::vector<MenuItem*>& buttons, bool visible) {
    for (MenuItem* button : buttons) button->visible = visible;
}

}  // namespace

View5_DressUp::View5_DressUp() : ScreenOf("ZNDV_View5_Dressup") {
    Level_No = 7;

    sp_dressup = addSettingPanel(GearSide::Right);
    particles = add(ParticleSetup::create(), 100000);
    addSprite("View5_BG_IPAD.png", kCentre);
    addGirl();
    addWardrobe();

    done_button = addSprite("Done_Btn.png", {840, 80}, 15);
    done_button->tag = 1516;
    done_button->visible = false;
    next_button = addSprite("setting_next.png", {950, 270}, 15);
    next_button->visible = false;

    after(1, &Screen::Set_Touch_On);
    after(1, &Screen::Set_KeyPad_On);
}

void View5_DressUp::addGirl() {
    girl = add(Skeleton::create("Girl_Dressup_new.json", "Girl_Dressup_new.atlas", {517, 141}));
    girl->scale = {0.76f, 1};
    // Plays the first animation once, with the looped one queued behind it on the same track.
    girl->setAnimation(1, "Idle", Playback::Once);
    girl->addAnimation(1, "Idle_EB", Playback::Looped);

    // No item in slotsOf names these slots, so takeOff would leave them showing; they are hidden
    // here once. The wear calls after this hide every item of each category before showing one.
    for (const char* spare : {"hair/hair_1", "shoes L", "shoes R"}) girl->setSlotAlpha(spare, 0);
    wear(Hair, 0);
    for (const Category kind : {Goggles, Dress, Shoes}) wear(kind, kItems - 1);
}

void View5_DressUp::addWardrobe() {
    panel_layer = add(std::make_shared<Layer>());
    panel_layer->position = kWardrobeRaised;
    panel_layer->tag = 1415;
    addButton("View5_Main_Panel.png", {137, 465}, [this](MenuItem&) { Empty_Function(); });

    for (int kind = 0; kind < kCategories; ++kind) {
        category_buttons.push_back(addButton(fmt::format("View5_Main_Btn_{}.png", kind + 1),
                                             kCategoryPlaces[kind].button,
                                             [this](MenuItem& item) { Main_Btn_Action(item); }));
        // The tag carries the category's index back to Main_Btn_Action, which casts it to
        // Category. Thumbnails do the same with kFirstThumbnailTag added, so tag 503 means item 3.
        category_buttons.back()->tag = kind;
    }
    Disable_Main_Btns();

    for (int index = 0; index < kItems; ++index) {
        thumbnails.push_back(addButton(thumbnailPicture(Hair, index), thumbnailPlace(index),
                                       [this](MenuItem& item) { Dressup_Btn_Action(item); }));
        thumbnails.back()->tag = kFirstThumbnailTag + index;
    }
    Disable_Dressup_Btns();
    setVisible(thumbnails, false);

    close_button =
        addButton("View5_Close_btn.png", {224, 661}, [this](MenuItem&) { Dressup_Close_Action(); });
    close_button->scale = {1, 1};
    close_button->visible = false;

    // The category buttons stay off until the panel is down, 2.4 s after this starts.
    panel_layer->run(sequence(delay(0.4f), slideDown(), call([this] { Enable_Main_Btns(); })));
}

MenuItem* View5_DressUp::addButton(const std::string& picture, Vec2 at,
                                   MenuItem::Callback onPress) {
    MenuItem* button = panel_layer->add(Menu::create(at))->addItem(picture, std::move(onPress));
    button->scale = kButtonRest;
    return button;
}

void View5_DressUp::Main_Btn_Action(MenuItem& item) {
    // Set before the panel rises, because the swap at the top reads it to choose the thumbnails'
    // pictures.
    category = static_cast<Category>(item.tag);
    playTap();
    dip(item);
    raiseWardrobe(0.3f);
}

void View5_DressUp::Dressup_Close_Action() {
    playClick();
    dip(*close_button, {1, 1});
    raiseWardrobe(0.25f);
}

void View5_DressUp::raiseWardrobe(float wait) {
    // With all the buttons off, no second press can restart the trip; the swap at the top switches
    // the close button on again if items are to be shown.
    close_button->enabled = false;
    Disable_Main_Btns();
    Disable_Dressup_Btns();

    // The slide down, or an item just chosen, may still be about to switch the thumbnails on.
    panel_layer->stopActions();
    cancel(&View5_DressUp::Enable_Dressup_Btns);

    panel_layer->run(sequence(delay(wait), easeOut(moveTo(0.8f, kWardrobeRaised), 0.5f),
                              call([this] { Change_Dressup_Btn_Texture(); })));
}

/// Out of sight, the wardrobe swaps its categories for the chosen one's items, or back.
void View5_DressUp::Change_Dressup_Btn_Texture() {
    // The close button's visibility doubles as the record of which page was up: hidden means the
    // categories were showing, so the items come next.
    const bool showsItems = !close_button->visible;
    close_button->visible = close_button->enabled = showsItems;
    setVisible(category_buttons, !showsItems);
    setVisible(thumbnails, showsItems);
    for (int item = 0; item < kItems; ++item)
        thumbnails[item]->setPicture(thumbnailPicture(category, item));

    const auto enable =
        showsItems ? &View5_DressUp::Enable_Dressup_Btns : &View5_DressUp::Enable_Main_Btns;
    // The chosen buttons come on 3 s later, after the 2 s slide and a 1 s pause. The close button
    // already works during that time, so raiseWardrobe has to be able to break off this sequence.
    panel_layer->run(sequence(slideDown(), delay(1), call([this, enable] { (this->*enable)(); })));
}

void View5_DressUp::Enable_Main_Btns() { setEnabled(category_buttons, true); }

void View5_DressUp::Disable_Main_Btns() { setEnabled(category_buttons, false); }

void View5_DressUp::Enable_Dressup_Btns() { setEnabled(thumbnails, true); }

void View5_DressUp::Disable_Dressup_Btns() { setEnabled(thumbnails, false); }

void View5_DressUp::Dressup_Btn_Action(MenuItem& item) {
    chosen_item = item.tag - kFirstThumbnailTag;
    playTap();
    dip(item);

    // Longer than a flight, so that only one item is ever in the air.
    Disable_Dressup_Btns();
    after(0.7f, &View5_DressUp::Enable_Dressup_Btns);

    if (category == Goggles) {
        toggleGoggles();
    } else {
        sendItem();
    }

    // Taking goggles off counts as using their category too. This passes again for each later
    // choice, so the old pulse is stopped before a new one starts.
    if (category_used.set(category).all()) {
        done_button->visible = true;
        done_button->stopActions();
        done_button->run(pulse(0.35f));
    }
}

/// Choosing a pair puts it on, and choosing the pair that she wears takes it off.
void View5_DressUp::toggleGoggles() {
    // Read before fill wipes the record. With item 2 marked as worn, choosing 2 again ends in
    // takeOff at once, with no flight, while choosing 4 leaves only 4 marked and sends it.
    const bool isWorn = goggles_state[chosen_item] == GogglesState::PutOn;
    goggles_state.fill(GogglesState::Ready);
    if (isWorn) return takeOff(Goggles);

    goggles_state[chosen_item] = GogglesState::PutOn;
    sendItem();
}

void View5_DressUp::sendItem() {
    const CategoryPlaces& places = kCategoryPlaces[category];
    // The item is added to the screen, not to the panel, yet starts at the thumbnail's place. The
    // two agree because the lowered panel rests at {0, 0}.
    const auto fly = [&](const char* side, ActionPtr onArrival) {
        Sprite* item = addSprite(
            fmt::format("DressItem_{}_dress_{}{}.png", category + 1, side, chosen_item + 1),
            thumbnailPlace(chosen_item), 250);
        item->scale = Vec2{0.35f};
        item->run(sequence(together(moveTo(0.5f, places.landing), scaleTo(0.5f, 1)),
                           std::move(onArrival)));
        return item;
    };

    // Shoes fly as two sprites, but only the left one carries this call, so that she is dressed,
    // and praised, once for the pair.
    ActionPtr dressHer = call([this] { Change_Girls_Wardrobe(); });
    if (category == Shoes) {
        flying_shoe_left = fly("L_", std::move(dressHer));
        flying_shoe_right = fly("R_", delay(0));
    } else {
        flying_item = fly("", std::move(dressHer));
    }
    particles->ResetParticle(false, places.burst, 0.6f);
}

void View5_DressUp::Change_Girls_Wardrobe() {
    audio().play("dress up sparkle.mp3");
    // Removes whatever has flown in, both shoes together if it was a pair. Each pointer is nulled
    // as its sprite goes, so the next arrival does not remove it a second time.
    for (Sprite** flying : {&flying_item, &flying_shoe_left, &flying_shoe_right}) {
        if (*flying) std::exchange(*flying, nullptr)->removeFromParent();
    }
    wear(category, chosen_item);
    Right_Appreciation_Sound();
}

/// The slots of her skeleton that show an item.
std::vector<std::string> View5_DressUp::slotsOf(Category kind, int item) {
    // Slot names count from 1. Goggles are shifted by one more: item 0 gives 1 % kItems + 1, slot
    // 2, and the last item gives kItems % kItems + 1, slot 1.
    const int number = item + 1;
    switch (kind) {
        case Hair:
            // Her own hair is in three pieces, so that the pigtails can swing.
            if (number == 1) return {"hair", "hair_l", "hair_r"};
            return {fmt::format("hair/hair_{}", number)};
        // The pair she starts in has the first slot and the last thumbnail.
        case Goggles: return {fmt::format("goggles/goggles_{}", number % kItems + 1)};
        case Dress: return {fmt::format("dress_{}", number)};
        case Shoes:
            return {fmt::format("shoes/shoes_left_ ({})", number),
                    fmt::format("shoes/shoes_right_ ({})", number)};
    }
    return {};
}

void View5_DressUp::takeOff(Category kind) {
    // Hides every item of the category instead of remembering the one she wears, so it also works
    // on a skeleton whose slots start out visible.
    for (int item = 0; item < kItems; ++item) {
        for (const std::string& slot : slotsOf(kind, item)) girl->setSlotAlpha(slot, 0);
    }
}

void View5_DressUp::wear(Category kind, int item) {
    takeOff(kind);
    for (const std::string& slot : slotsOf(kind, item)) girl->setSlotAlpha(slot, 1);
}

void View5_DressUp::Random_Animation() {
    const std::vector<std::string> names = girl->animationNames();
    girl->addAnimation(1, names.at(randomBelow(static_cast<int>(names.size()))), Playback::Once);
}

void View5_DressUp::onTap(Touches /*touches*/) {
    // The visibility test keeps each button from answering before its turn: Done waits for all
    // categories, and Next waits for Done.
    if (done_button->visible && isTapped(done_button)) pressDone();
    if (next_button->visible && isTapped(next_button)) pressNext();
}

void View5_DressUp::pressDone() {
    playClick();
    park(*done_button);
    next_button->visible = true;
    next_button->scale = kButtonRest;
    particles->ResetParticle(true, kCentre, 0.1f);

    // A slide that is under way would bring it back.
    panel_layer->stopActions();
    // With the panel away, nothing more can be chosen; an item already in flight still arrives and
    // is put on.
    park(*panel_layer);

    sp_dressup->signalEndOfActivity();
}

void View5_DressUp::pressNext() {
    playClick();
    next_button->stopActions();
    next_button->run(squash(0.35f));
    sp_dressup->DisabledPanel();
    // Touch and keys go off for the second before the change of screen, so that another press
    // cannot schedule Navigate again.
    Set_Touch_Off();
    Set_KeyPad_Off();
    after(1, &View5_DressUp::Navigate);
}

void View5_DressUp::Navigate() { leave(View7_Math_View::scene, 0.5f); }

void View5_DressUp::Right_Appreciation_Sound() { playOneOf(kClassroomPraise); }

}  // namespace zv

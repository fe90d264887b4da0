/*
 * Builds the popup of language buttons over the title and acts on the one that is tapped. All taps
 * arrive in `Button_TouchMethod`, which tells the buttons apart by tag. Closing removes the popup
 * at once; choosing stores the language, tells the host, and opens a new title a moment later.
 */
#include "shell/language_popup.h"

#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "services/host_bridge.h"
#include "shell/title.h"

namespace zv {
namespace {

struct LanguageButton {
    int language;
    Vec2 place;
};

/// A button's tag is its place in this table.
constexpr std::array<LanguageButton, 11> languageButtonLanguages{{
    {languageIndex("zh"), {269, 594}},
    {languageIndex("fr"), {440, 594}},
    {languageIndex("de"), {605, 594}},
    {languageIndex("es"), {765, 594}},
    {languageIndex("ru"), {269, 393}},
    {languageIndex("ko"), {440, 393}},
    {languageIndex("ja"), {605, 393}},
    {languageIndex("nl"), {765, 393}},
    {languageIndex("ar"), {269, 201}},
    {languageIndex("hi"), {440, 201}},
    {languageIndex("en"), {605, 201}},
}};

// Both tags must stay clear of the table's places, now 0 to 10, or a language button would be
// taken for one of these.
constexpr int kBackdropTag = 1000;
constexpr int kCloseTag = 1001;

}  // namespace

void LanguageSelection::BuildLanguagePopup() {
    isMultiLanguagePopupOpen = true;
    demoClass::QZMPromotion_HideMoreButton();
    demoClass::QZMPromotion_ShowHomeScreenPopup(false);

    // The backdrop is a button so that no touch reaches the screen beneath.
    MenuItem* backdrop = addButton("Complete_PopupBg.png", kCentre, kBackdropTag);
    backdrop->scale = {1.2f, 1};
    backdrop->addSprite("PopUp_Box.png", backdrop->size() / 2.0f)->rotation = 90;

    addButton("PopUp_Close.png", {880, 691}, kCloseTag, 10);
    for (int i = 0; const LanguageButton& button : languageButtonLanguages) {
        // The place in the table also names the picture, so reordering the table means renaming
        // the pictures: "Language_0.png" goes with "zh".
        addButton(fmt::format("Language_{}.png", i), button.place, i)->scale = Vec2{0.6f};
        ++i;
    }
}

// However it goes, also with its screen, the title must not be left ignoring touches.
LanguageSelection::~LanguageSelection() { isMultiLanguagePopupOpen = false; }

MenuItem* LanguageSelection::addButton(const std::string& picture, Vec2 at, int buttonTag, int z) {
    // Each button gets a menu of its own, which is what carries its position and draw order.
    MenuItem* button = add(Menu::create(at), z)->addItem(picture, [this](MenuItem& item) {
        Button_TouchMethod(item);
    });
    button->tag = buttonTag;
    return button;
}

void LanguageSelection::Button_TouchMethod(const MenuItem& item) {
    // A tap on the backdrop is swallowed without a click sound.
    if (item.tag == kBackdropTag) return;
    playClick();
    // Tag 3 is "es", whose language number is 15; the tag itself is never stored. `at` throws for
    // a tag outside the table.
    item.tag == kCloseTag ? close() : choose(languageButtonLanguages.at(item.tag).language);
}

void LanguageSelection::close() {
    demoClass::QZMPromotion_ShowMoreButton();
    if (isMainScreen) demoClass::QZMPromotion_ShowHomeScreenPopup(true);
    // Last, because this may destroy the popup, whose destructor clears the open flag.
    removeFromParent();
}

void LanguageSelection::choose(int language) {
    // Cleared here already, since the popup stays in the scene until the title is replaced and its
    // destructor runs only later.
    isMultiLanguagePopupOpen = false;
    LanguageID = language;
    demoClass::QZMPromotion_HideMoreButton();
    store().set(kLanguageChosenKey, true);
    store().set(kLanguageKey, LanguageID);
    // Written out before the host is told and the screen changes, so the choice does not hang on
    // what follows.
    store().flush();

    position.x = 6e8f;  // Gone, but still in the scene, where its timer runs.
    demoClass::My_LanguageCodeIs(LanguageID);
    after(0.2f, &LanguageSelection::navigate);
}

void LanguageSelection::navigate() {
    // Captures nothing of the popup, so it can still be run once the popup is gone.
    const auto newTitle = [] {
        IsFromLevel = 1;
        return MainScreen::scene();
    };
    // If the popup is no longer on a screen, nothing happens.
    if (Screen* screen = Screen::of(*this)) screen->leave(newTitle, 0);
}

}  // namespace zv

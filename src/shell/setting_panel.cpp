/*
 * Turns presses on a gear and four items stacked beneath it into timed work. The menu hands a
 * pressed item to ActionOnSettingPanel, which picks the work by tag: the gear fans the items out
 * or folds them in, and the others bounce and act through a delayed callback. Items are disabled
 * while they fan out or bounce, and a delayed EnabledPanel switches them on again. isOpen decides
 * what the next press of the gear does, and lastEffectId keeps the latest click so that it can be
 * stopped before another.
 */
#include "shell/setting_panel.h"

#include "services/host_bridge.h"
#include "shell/screen.h"
#include "shell/share_picture.h"

namespace zv {
namespace {

enum Tag { kGear = 1000, kLevelList, kVoice, kMusic, kShare };

constexpr Vec2 kGearPlace{80, 700};
constexpr float kFanSeconds = 1;
constexpr float kBounceSeconds = 0.2f;  // A button does its work when its bounce is over.

const char* voicePicture() { return sound_flag ? "setting_soundon.png" : "setting_soundoff.png"; }

const char* musicPicture() {
    return music ? "mainscreen_bg_sound_on.png" : "mainscreen_bg_sound_off.png";
}

void bounce(MenuItem& button) {
    button.run(sequence(backIn(scaleTo(0.1f, 0.9f)), backOut(scaleTo(0.1f, kButtonRest))));
}

}  // namespace

SettingPanel::SettingPanel() {
    Menu* menu = add(Menu::create());
    const auto addButton = [&](const char* picture, Tag buttonTag) {
        MenuItem* button =
            menu->addItem(picture, [this](MenuItem& item) { ActionOnSettingPanel(item); });
        button->tag = buttonTag;
        button->position = kGearPlace;
        button->scale = kButtonRest;
        // A press on an item that is on its way, or switched off for a moment, must not fall
        // through to the activity behind it.
        button->shieldsWhenDisabled = true;
        return button;
    };
    levelButton = addButton("Setting_menu.png", kLevelList);
    voiceButton = addButton(voicePicture(), kVoice);
    musicButton = addButton(musicPicture(), kMusic);
    shareButton = addButton("Setting_share.png", kShare);
    settingButton = addButton("Setting_setting.png", kGear);  // Last, to hide the folded items.
    DisabledPanel();
}

void SettingPanel::signalEndOfActivity() {
    // Cleared first so that the simulated press fans the items out, even when they are out
    // already; with isOpen still true it would fold them in.
    isOpen = false;
    ActionOnSettingPanel(*settingButton);
    // Comes after the press, because fanOut stops the actions of the items and would end this
    // pulse too.
    levelButton->run(pulse(0.35f));
}

void SettingPanel::openAndInvite() {
    OpenSettingPanel();
    levelButton->run(pulse(0.2f));
}

void SettingPanel::ActionOnSettingPanel(MenuItem& item) {
    switch (item.tag) {
        case kGear: bounce(item); return isOpen ? foldIn() : fanOut();
        case kLevelList: return pressLevelList();
        case kVoice: return pressSwitch(item, &SettingPanel::VocalCall);
        case kMusic: return pressSwitch(item, &SettingPanel::SoundCall);
        case kShare: return pressShare();
        default: return;
    }
}

void SettingPanel::OpenSettingPanel() {
    // Calls fanOut directly, so it opens the panel whatever isOpen says. No bounce runs on this
    // path to bring the gear back to its resting size, so the size is set here.
    settingButton->scale = kButtonRest;
    fanOut();
}

void SettingPanel::fanOut() {
    restGear();
    isOpen = true;
    disableItemsFor(kFanSeconds);

    Vec2 place = settingButton->position;
    for (MenuItem* item : items()) {
        // An item that was stopped in the middle of a pulse would push its place out of line.
        item->stopActions();
        item->scale = kButtonRest;
        // The places add up, each item going one length of its own box beyond the one before. With
        // boxes 100 wide and the gear at x 80, the items stop at 180, 280, 380 and 480.
        place += item->box().size * (isVertical ? Vec2{0, -1} : Vec2{1, 0});
        item->run(backOut(moveTo(kFanSeconds, place)));
    }
}

void SettingPanel::foldIn() {
    restGear();
    isOpen = false;
    // A share press leaves EnabledPanel due in two seconds. If the gear folds the panel before
    // then, that timer would switch on items that lie under the gear.
    cancel(&SettingPanel::EnabledPanel);
    DisabledPanel();
    for (MenuItem* item : items()) {
        item->stopActions();
        item->run(moveTo(kFanSeconds, kGearPlace));
    }
}

/// The gear takes no press while the items are on their way.
void SettingPanel::restGear() {
    settingButton->enabled = false;
    after(kFanSeconds, &SettingPanel::enaable_main_setting);
    click();
}

void SettingPanel::disableItemsFor(float seconds) {
    DisabledPanel();
    // Restarts the wait. An EnabledPanel left from an earlier call could otherwise switch the
    // items on before these seconds are over.
    cancel(&SettingPanel::EnabledPanel);
    after(seconds, &SettingPanel::EnabledPanel);
}

void SettingPanel::EnabledPanel() {
    for (MenuItem* item : items()) item->enabled = true;
}

void SettingPanel::DisabledPanel() {
    for (MenuItem* item : items()) item->enabled = false;
}

void SettingPanel::setButtonsVisible(bool shown) {
    settingButton->visible = shown;
    for (MenuItem* item : items()) item->visible = shown;
}

void SettingPanel::click() {
    audio().stop(lastEffectId);
    lastEffectId = playClick();
}

void SettingPanel::pressLevelList() {
    if (Screen* screen = Screen::of(*this)) screen->bindForMap();
    // Nothing here schedules EnabledPanel, so a second press cannot queue another LevelCall during
    // the bounce.
    DisabledPanel();
    demoClass::QZMPromotion_HideMoreButton();
    // Has to precede the click, which it would otherwise silence.
    audio().stopAllEffects();
    playClick();
    textures().removeUnused();
    // The inviting pulse may still be running, and would change the scale at the same time as the
    // bounce.
    levelButton->stopActions();
    bounce(*levelButton);
    after(kBounceSeconds, &SettingPanel::LevelCall);
}

void SettingPanel::LevelCall() {
    if (Screen* screen = Screen::of(*this)) screen->returnToMap(1.5f);
}

void SettingPanel::pressSwitch(MenuItem& item, void (SettingPanel::*flip)()) {
    disableItemsFor(kBounceSeconds);
    audio().stop(lastEffectId);
    bounce(item);
    after(kBounceSeconds, flip);
}

void SettingPanel::VocalCall() {
    setVoiceOn(!sound_flag);
    // Read after the flip, so switching the voice on clicks and switching it off does not.
    if (sound_flag) click();
    voiceButton->setPicture(voicePicture());
}

void SettingPanel::SoundCall() {
    click();
    setMusicOn(!music);
    musicButton->setPicture(musicPicture());
}

void SettingPanel::pressShare() {
    disableItemsFor(2);
    click();
    // Taken before the bounce starts. If the save fails, the press ends with its click and bounce,
    // and no share sheet is opened.
    const bool isSaved = saveSharePicture(*this);
    bounce(*shareButton);
    if (isSaved) after(kBounceSeconds, &SettingPanel::ShareCall);
}

void SettingPanel::ShareCall() { demoClass::Open_Share_Sheet(); }

}  // namespace zv

// The gear in the corner of every activity, and the four buttons that it fans out: level list,
// voice, music and share. Opened by the activity, it is also the sign that the activity is done.
#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "engine/nodes/menu.h"
#include "engine/scene/layer.h"

namespace zv {

class SettingPanel final : public Layer {
public:
    SettingPanel();

    static std::shared_ptr<SettingPanel> create() { return std::make_shared<SettingPanel>(); }

    bool isVertical = false;  ///< The items fan out downwards, and not to the right.
    bool isOpen = false;

    MenuItem* levelButton;
    MenuItem* voiceButton;
    MenuItem* musicButton;
    MenuItem* shareButton;
    MenuItem* settingButton;  ///< The gear.

    /// The end of an activity: the gear is pressed for the child and the level list pulses.
    void signalEndOfActivity();
    /// The same through `OpenSettingPanel`, with a quicker pulse.
    void openAndInvite();

    void ActionOnSettingPanel(MenuItem& item);
    void OpenSettingPanel();

    // These show and hide the five buttons, and leave the panel's own `visible` alone.
    void ShowSettingPanel() { setButtonsVisible(true); }
    void HideSettingPanel() { setButtonsVisible(false); }

    // These switch the four items, and not the gear.
    void EnabledPanel();
    void DisabledPanel();

private:
    std::array<MenuItem*, 4> items() const {
        return {levelButton, voiceButton, musicButton, shareButton};
    }

    void fanOut();
    void foldIn();
    void restGear();
    void disableItemsFor(float seconds);
    void click();
    void setButtonsVisible(bool shown);

    void pressLevelList();
    void pressSwitch(MenuItem& item, void (SettingPanel::*flip)());
    void pressShare();

    void enaable_main_setting() { settingButton->enabled = true; }
    void LevelCall();
    void VocalCall();
    void SoundCall();
    void ShareCall();

    EffectId lastEffectId = 0;
};

}  // namespace zv

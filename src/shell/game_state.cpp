/*
 * Puts the shared values back to those of a fresh launch, and turns each sound switch into a flag
 * and a volume.
 */
#include "shell/game_state.h"

#include "engine/audio/audio.h"

namespace zv {

void resetGameState() {
    Level_No = Current_Stage = IsFromLevel = sound_flag = music = 1;
    SubLevel_No = Which_Shape = IsFirstTime = 0;
    LanguageID = kEnglish;
    isMainScreen = isMultiLanguagePopupOpen = false;
    ScalePixels = 100;
    // A squeeze that was still waiting is dropped.
    IsScaleWithAnimation = false;
}

void setVoiceOn(bool on) {
    sound_flag = on ? 1 : 0;
    audio().setEffectsVolume(on ? 1 : 0);
}

void setMusicOn(bool on) {
    music = on ? 1 : 0;
    audio().setMusicVolume(on ? 1 : 0);
}

}  // namespace zv

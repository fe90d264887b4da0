// What the screens tell each other. None of it is stored: every launch starts from these values.
#pragma once

#include <atomic>

#include "engine/core/geometry.h"
#include "services/language.h"

namespace zv {

inline constexpr Vec2 My_ScreenSize = kCanvas;

inline constexpr float POSX = My_ScreenSize.x / (My_ScreenSize.x < My_ScreenSize.y ? 768 : 1024);
inline constexpr float POSY = My_ScreenSize.y / (My_ScreenSize.x > My_ScreenSize.y ? 768 : 1024);
static_assert(POSX == 1 && POSY == 1, "the screens are written in plain design coordinates");

inline int Level_No = 1;       ///< 1 to 9.
inline int SubLevel_No = 0;    ///< Which screen of the level, where the share picture must know.
inline int Current_Stage = 1;  ///< The maths question, 1 to 15.
inline int Which_Shape = 0;    ///< The puzzle picture, 1 to 10.
inline int IsFromLevel = 1;    ///< 1: the title will ask for the host's home-screen pop-up.
inline int IsFirstTime = 0;    ///< 0 until the map has been shown.
inline int sound_flag = 1;     ///< Voice and effects: 1 on, 0 off.
inline int music = 1;          ///< 1 on, 0 off.
inline int LanguageID = kEnglish;
inline bool isMainScreen = false;  ///< The title is showing, and not the map.
inline bool isMultiLanguagePopupOpen = false;

/// The host's vertical squeeze in percent. Negative keeps the bottom edge, else the top edge.
/// It may come from any thread, and is written before the flag and read after it.
inline std::atomic<float> ScalePixels = 100;
inline std::atomic<bool> IsScaleWithAnimation = false;  ///< A new squeeze waits to be animated.

// Keys of the store.
inline constexpr const char* kLanguageChosenKey = "IsLocalAppLanguage";
inline constexpr const char* kLanguageKey = "MyMultiLanguageID";

/// For a host that launches the game more than once in a process.
void resetGameState();

/// Off is volume 0, so that everything keeps its timing.
void setVoiceOn(bool on);
void setMusicOn(bool on);

}  // namespace zv

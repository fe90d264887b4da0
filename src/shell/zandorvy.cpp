#include "shell/zandorvy.h"

#include "engine/audio/audio.h"
#include "engine/platform/host.h"
#include "engine/platform/store.h"
#include "engine/scene/director.h"
#include "services/host_bridge.h"
#include "shell/game_state.h"
#include "shell/splash.h"

namespace zv {

SceneFactory Zandorvy::firstScreenOf(int level) {
    const LevelTable& levels = dynamic_cast<Zandorvy&>(application()).levels_;
    return level >= 1 && level <= std::ssize(levels) ? levels[level - 1] : nullptr;
}

bool Zandorvy::launch() {
    LanguageID =
        store().getBool(kLanguageChosenKey) ? store().getInt(kLanguageKey) : getCurrentLanguageID();
    demoClass::My_LanguageCodeIs(LanguageID);

    director().replaceScene(SplashScreen::scene());
    setMusicOn(true);
    setVoiceOn(true);
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadQZMPromotion();
    return true;
}

void Zandorvy::enterBackground() {
    director().pause();
    audio().pause();
}

void Zandorvy::enterForeground() {
    director().resume();
    audio().resume();
}

int Zandorvy::getCurrentLanguageID() { return languageIndex(host().language()); }

void Zandorvy::ShowFullScreenAd() {
    host().call({kBaseActivity, "showInterstitialAd", "()V"}, std::nullopt);
}

}  // namespace zv

#include "shell/zandorvy.h"

#include <charconv>
#include <map>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/platform/store.h"
#include "engine/scene/director.h"
#include "services/host_bridge.h"
#include "shell/game_state.h"
#include "shell/splash.h"

namespace zv {
namespace {

/// The language picked on the pop-up. A store with the flag alone reads as language 0. Anything
/// that is not one of the game's, which only a damaged or edited store holds, counts as no choice.
std::optional<int> chosenLanguage() {
    if (!store().getBool(kLanguageChosenKey)) return std::nullopt;
    const std::optional<std::string> stored = store().json(kLanguageKey);
    if (!stored) return 0;

    int index = 0;
    const char* end = stored->data() + stored->size();
    const auto [last, problem] = std::from_chars(stored->data(), end, index);
    if (problem == std::errc{} && last == end && index >= 0 && index < std::ssize(kLanguageCodes)) {
        return index;
    }
    logWarning("the stored language {} is not one of the game's; taking the device's", *stored);
    return std::nullopt;
}

/// The clips that are said in the girl's voice, which never talks over herself. A refusal gives
/// way to the screen's own line, which tells the child what to do.
std::map<std::string, Audio::LineKind> spokenLines() try {
    static const std::map<std::string, Audio::LineKind, std::less<>> kKinds{
        {"line", Audio::LineKind::Holds},
        {"praise", Audio::LineKind::Plain},
        {"refusal", Audio::LineKind::GivesWay}};
    std::map<std::string, Audio::LineKind> lines;
    std::istringstream list{readAsset(kSpokenLineList)};
    for (std::string line; std::getline(list, line);) {
        const std::size_t tab = line.find('\t');
        const auto kind =
            tab == std::string::npos ? kKinds.end() : kKinds.find(line.substr(0, tab));
        if (kind == kKinds.end()) throw std::runtime_error{"cannot read: " + line};
        lines[line.substr(tab + 1)] = kind->second;
    }
    return lines;
} catch (const std::runtime_error& problem) {
    reportBadAsset(kSpokenLineList, problem.what());
    return {};
}

}  // namespace

SceneFactory Zandorvy::firstScreenOf(int level) {
    const LevelTable& levels = dynamic_cast<Zandorvy&>(application()).levels_;
    return level >= 1 && level <= std::ssize(levels) ? levels[level - 1] : nullptr;
}

bool Zandorvy::launch() {
    const std::optional<int> chosen = chosenLanguage();
    LanguageID = chosen ? *chosen : getCurrentLanguageID();  // The device is asked only if need be.
    demoClass::My_LanguageCodeIs(LanguageID);

    audio().setSpokenLines(spokenLines());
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

// The game as the engine sees it.
#pragma once

namespace zv {

class Application {
public:
    virtual ~Application() = default;

    /// Sets the game up and runs its first scene.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

    /// The index of the device's language.
    virtual int getCurrentLanguageID() = 0;
    int getCurrentLanguage() { return getCurrentLanguageID(); }

    virtual void ShowFullScreenAd() = 0;
};

Application& application();

}  // namespace zv

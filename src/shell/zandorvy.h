// The application: its launch, and its trips to the background.
#pragma once

#include <array>
#include <functional>

#include "engine/platform/application.h"
#include "engine/scene/scene.h"

namespace zv {

using SceneFactory = std::function<ScenePtr()>;

/// The first screen of each of the nine levels. The shell knows the levels by nothing else.
using LevelTable = std::array<SceneFactory, 9>;

class Zandorvy final : public Application {
public:
    explicit Zandorvy(LevelTable levels) : levels_(std::move(levels)) {}

    /// Empty if there is no such level.
    static SceneFactory firstScreenOf(int level);

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    int getCurrentLanguageID() override;
    void ShowFullScreenAd() override;

private:
    LevelTable levels_;
};

}  // namespace zv

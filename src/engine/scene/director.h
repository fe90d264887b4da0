// Runs the scene: steps it, replaces it between steps, and hands it its input.
#pragma once

#include "engine/scene/input.h"
#include "engine/scene/scene.h"

namespace zv {

class Director {
public:
    /// Screens count frames, so the step is the same on every display.
    static constexpr double kStepSeconds = 1.0 / 60;

    /// The first scene runs at once; a later one from the end of the step, or of the transition
    /// that is running.
    void replaceScene(ScenePtr next);

    Scene* scene() const { return scene_.get(); }

    /// From the request to replace the scene until its successor runs on its own.
    bool isChangingScene() const { return next_ || transition_; }

    /// True if it brought in a new scene.
    bool step(double seconds = kStepSeconds);
    std::uint64_t steps() const { return steps_; }

    void pause();
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    Input& input() { return input_; }

private:
    void enter(ScenePtr next);

    ScenePtr scene_;
    ScenePtr next_;
    Transition* transition_ = nullptr;  // `scene_`, while that is one.
    Input input_;
    std::uint64_t steps_ = 0;
    bool paused_ = false;
};

Director& director();

}  // namespace zv

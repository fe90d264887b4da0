// The root of what is shown, and the base of the scenes that lead from one to the next.
#pragma once

#include "engine/scene/node.h"

namespace zv {

class Scene : public Node {
public:
    /// A scene with this as its only child.
    static std::shared_ptr<Scene> holding(std::shared_ptr<Node> content) {
        auto scene = std::make_shared<Scene>();
        scene->add(std::move(content));
        return scene;
    }
};

using ScenePtr = std::shared_ptr<Scene>;

/// While a transition runs, both scenes are its children: the timers and actions of both run, and
/// neither gets any input.
class Transition : public Scene {
protected:
    void leadTo(ScenePtr incoming) { incoming_ = std::move(incoming); }

    /// The incoming scene is hidden when this is called.
    virtual void begin() = 0;

    void hideOutShowIn() {
        if (outgoing_) outgoing_->visible = false;
        incoming_->visible = true;
    }

    /// The incoming scene runs on its own from the end of this step.
    void finish() { finished_ = true; }

private:
    friend class Director;

    ScenePtr incoming_;
    Scene* outgoing_ = nullptr;
    bool finished_ = false;
};

}  // namespace zv

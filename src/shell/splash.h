// The maker's picture, for the first second.
#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace zv {

class SplashScreen final : public Layer {
public:
    SplashScreen();

    static std::shared_ptr<SplashScreen> create() { return std::make_shared<SplashScreen>(); }
    static ScenePtr scene() { return Scene::holding(create()); }

private:
    void RunMyScene();
};

}  // namespace zv

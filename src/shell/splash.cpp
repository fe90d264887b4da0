/*
 * Shows one picture at the centre, and after a second replaces the scene with the title's.
 */
#include "shell/splash.h"

#include "engine/scene/director.h"
#include "services/host_bridge.h"
#include "shell/title.h"

namespace zv {

SplashScreen::SplashScreen() {
    demoClass::QZMPromotion_HideMoreButton();
    addSprite("splash_tovaluk.png", kCentre);
    after(1, &SplashScreen::RunMyScene);
}

void SplashScreen::RunMyScene() { director().replaceScene(MainScreen::scene()); }

}  // namespace zv

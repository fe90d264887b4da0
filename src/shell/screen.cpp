#include "shell/screen.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "services/analytics.h"
#include "services/round_fade.h"
#include "shell/level_map.h"

namespace zv {

Screen::Screen(const std::string& analyticsName) {
    add(std::make_shared<GoogleAnalytics>());
    GoogleAnalytics::call_google_analytics(analyticsName);
    ScaleMyView_Init();
    everyFrame(&Screen::ScaleMyView);
}

Screen* Screen::of(Node& node) {
    for (Node* above = &node; above; above = above->parent()) {
        if (auto* screen = dynamic_cast<Screen*>(above)) return screen;
    }
    return nullptr;
}

void Screen::leave(const SceneFactory& next, float fadeSeconds) {
    if (std::exchange(isLeaving_, true)) return;

    // From here on a new squeeze is for the next screen to see.
    cancel(&Screen::ScaleMyView);
    director().replaceScene(fadeSeconds > 0 ? CCTransitionRoundFade::create(fadeSeconds, next())
                                            : next());
}

void Screen::leaveForMap(float fadeSeconds) {
    if (isLeaving_) return;
    audio().stopAllEffects();
    leave(Level_screen::scene, fadeSeconds);
}

void Screen::backKeyPressed() { leaveForMap(1); }

void Screen::lockTouchFor(float seconds) {
    Set_Touch_Off();
    after(seconds, &Screen::Set_Touch_On);
}

SettingPanel* Screen::addSettingPanel(GearSide side, int z) {
    SettingPanel* panel = add(SettingPanel::create(), z);
    if (side == GearSide::Right) {
        panel->position.x = 870;
        panel->isVertical = true;
    }
    return panel;
}

void Screen::touchesBegan(Touches touches) {
    touch_point = fromCanvas(touches.front().location);
    onTouchBegan(touches);
}

void Screen::touchesMoved(Touches touches) {
    touch_point = fromCanvas(touches.front().location);
    onTouchMoved(touches);
}

void Screen::touchesEnded(Touches touches) {
    touch_point = fromCanvas(touches.front().location);
    onTouchEnded(touches);
    logInfo("ccp(POSX*{:2.0f},POSY*{:2.0f})", touch_point.x,
            touch_point.y);  // For laying things out.
}

/// Anchors the screen at the edge that stays in place, and gives the vertical scale.
float Screen::anchorForSqueeze() {
    const float percent = ScalePixels;
    anchor = {0.5f, percent < 0 ? 0 : 1};
    return std::abs(percent) / 100;
}

void Screen::ScaleMyView_Init() {
    IsScaleWithAnimation = false;
    scale.y = anchorForSqueeze();
}

void Screen::ScaleMyView() {
    if (IsScaleWithAnimation.exchange(false))
        run(scaleTo(0.5f, {restingWidth(), anchorForSqueeze()}));
}

}  // namespace zv

/*
 * Turns each request of the game into a call of a named Java method on the host, given by class,
 * method and JNI signature. Only the full-screen ad goes through the application instead.
 */
#include "services/host_bridge.h"

#include "engine/platform/application.h"
#include "engine/platform/host.h"

namespace zv {
namespace {

constexpr const char* kActivity = "com/tovaluk/zandorvy/zandorvy";
constexpr const char* kSurfaceView = "com/tovaluk/engine/SurfaceView";
constexpr const char* kBridge = "com/quastrel/bridge/AndroidJNI";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

void callActivity(const char* method) {
    // The signature is part of the lookup: these methods take nothing and return the activity's
    // class, so one declared to return void would not match.
    host().call({kActivity, method, "()Lcom/tovaluk/zandorvy/zandorvy;"}, std::nullopt);
}

}  // namespace

void demoClass::QZMPromotion_ShowMoreButton() { callActivity("showMore"); }

void demoClass::QZMPromotion_HideMoreButton() { callActivity("hideMore"); }

void demoClass::QZMPromotion_ShowHomeScreenPopup(bool show) {
    callActivity(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::getInstance() { callActivity("getInstance"); }

void demoClass::My_LanguageCodeIs(int index) {
    // The Java side takes a String, so the number goes as decimal text: English, 13, is sent as
    // "13".
    host().call({kActivity, "call_multilang", kTakesText}, std::to_string(index));
}

void demoClass::setMultiTouchOn(bool on) {
    host().call({kSurfaceView, on ? "multitouchon" : "multitouchoff", "()V"}, std::nullopt);
}

void demoClass::ShowFullScreenAd() { application().ShowFullScreenAd(); }

void demoClass::Open_Share_Sheet() {
    host().call({kBridge, "SaveImageAndroidJNI", kTakesText}, kSharePicture);
}

}  // namespace zv

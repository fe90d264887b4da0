/*
 * Turns what the host reports into log lines, a stored flag or shared values that other code can
 * pick up later.
 */
#include "shell/host_notices.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "engine/platform/store.h"
#include "shell/game_state.h"

namespace zv {
namespace {

void noteVideo(const char* message, bool isAvailable) {
    host().messageBox(message, message);
    store().set("isAdColonyAdAvailable", isAvailable);
    store().flush();
}

}  // namespace

void AndroidJNI::ScaleMyView(const char* text) {
    // Null or text without a leading number counts as 0, and a huge number is held to the range of
    // an int. So "49abc" gives 49, and a scale of 50 percent.
    const long long number =
        std::clamp<long long>(text ? std::strtoll(text, nullptr, 10) : 0, INT_MIN, INT_MAX);
    // Added as a long long, so that INT_MAX + 1 does not overflow.
    ScalePixels = static_cast<float>(number + 1);
    IsScaleWithAnimation = true;
    logInfo("{} View Scale", number);
}

void AndroidJNI::isAdColonyAdAvailable() { noteVideo("AdColony ad Available", true); }

void AndroidJNI::AdColonyVideoShown() { noteVideo("AdColony Video Compelte", false); }

void AndroidJNI::saveShareCallback() { logInfo("Sharing Done"); }

}  // namespace zv

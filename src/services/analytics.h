// Reports that a screen was opened. This is a game for small children: unless the setting
// ZANDORVY_ANALYTICS_HOST names a server, no connection is made.
#pragma once

#include "engine/platform/http.h"
#include "engine/scene/layer.h"

namespace zv {

class GoogleAnalytics final : public Layer {
public:
    GoogleAnalytics() { createActor(); }

    /// Returns at once. The reply is only logged, also when the screen has gone by then.
    static void call_google_analytics(const std::string& screenName);

private:
    void createActor() {}  // It has nothing to show.
    static void onHttpRequestCompleted(const HttpResponse& response);
};

}  // namespace zv

/*
 * Builds a page-view hit for a screen and logs it, or sends it when a server is set. Both settings
 * are checked against a pattern before a request is made, and the reply ends in the log and on
 * standard output.
 */
#include "services/analytics.h"

#include <regex>

#include "engine/core/log.h"
#include "engine/platform/host.h"

namespace zv {
namespace {

constexpr const char* kHostSetting = "ZANDORVY_ANALYTICS_HOST";
constexpr const char* kIdSetting = "ZANDORVY_TRACKING_ID";
constexpr const char* kDefaultId = "UA-30925317-9";

/// Settings go into the URL as they are, so they must not be able to change its shape.
bool isPlain(const char* setting, const std::string& value, const std::regex& pattern,
             const char* wanted) {
    // The length is tested first, so that a very long setting never reaches the regex, whose
    // matching can recurse deeply in some standard libraries.
    constexpr std::size_t kLongest = 260;
    if (value.size() <= kLongest && std::regex_match(value, pattern)) return true;
    logError("{} is not a plain {}; nothing is sent", setting, wanted);
    return false;
}

}  // namespace

void GoogleAnalytics::call_google_analytics(const std::string& screenName) {
    trace("screen", screenName);

    std::string id = host().setting(kIdSetting);
    if (id.empty()) id = kDefaultId;
    // Arguments 2 and 3 are each used twice: `cid` is the app's name joined to the ID, so every
    // device with the same ID sends the same `cid`.
    const std::string hit = fmt::format(
        "/collect?v=1&ul=en-us&t=appview&sr={0:.0f}x{1:.0f}&an={2}&a=448166238&tid={3}"
        "&aid=com.tovaluk.zandorvy&cid={2}{3}&_u=.sB&av=1.0.0&_v=ma1b3&cd={4}&qt=2500&z=185",
        kCanvas.x, kCanvas.y, "Zandorvy", id, screenName);

    const std::string server = host().setting(kHostSetting);
    // Without a server the hit is only logged, and neither setting is checked.
    if (server.empty()) return logInfo("not sent: {}", hit);
    // Static, so each pattern is compiled once, on first use. A host such as "localhost:8080"
    // matches; one with a slash, a space or an "@" does not.
    static const std::regex plainServer{"[A-Za-z0-9][A-Za-z0-9.-]*(:[0-9]{1,5})?"};
    static const std::regex plainId{"[A-Za-z0-9-]+"};
    if (isPlain(kHostSetting, server, plainServer, "host[:port]") &&
        isPlain(kIdSetting, id, plainId, "ID")) {
        http().get("http://" + server + hit, "POST test1", onHttpRequestCompleted);
    }
}

void GoogleAnalytics::onHttpRequestCompleted(const HttpResponse& response) {
    if (!response.tag.empty()) logInfo("{} completed", response.tag);
    logInfo("response code: {}", response.status);
    logInfo("response code: HTTP Status Code: {}, tag = {}", response.status, response.tag);
    if (response.status == 200) logInfo("Success. Thank You");

    // The status is logged before this test, so it appears for failed requests too. An error ends
    // the report here, and the body is not printed.
    if (!response.error.empty()) {
        logInfo("response failed");
        return logInfo("error buffer: {}", response.error);
    }
    fmt::print("Http Test, dump data: {}\n", response.body);
}

}  // namespace zv

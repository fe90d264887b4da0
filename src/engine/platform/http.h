// HTTP requests that never hold up a frame: they make progress when the frame loop polls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zv {

struct HttpResponse {
    std::string tag;  ///< The request's.
    long status = 0;
    std::string body;
    std::string error;  ///< Empty if the request succeeded.
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Drops the requests that are under way without waiting for them.
    ~HttpClient();

    void get(const std::string& url, std::string tag, Callback onCompleted);

    /// Calls back for the requests that have ended.
    void poll();

private:
    struct Connections;
    std::unique_ptr<Connections> connections_;  // Made for the first request; most runs have none.
};

HttpClient& http();

}  // namespace zv

/*
 * Runs HTTP downloads through libcurl's multi interface, so that no call waits for the network.
 * get() sets a transfer up and hands it to the multi handle. poll() moves the transfers forward,
 * then takes each ended one out of the map and calls back on the polling thread.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <map>

#include "engine/core/handle.h"

namespace zv {
namespace {

constexpr long kTimeoutSeconds = 30;
constexpr std::size_t kLongestBody = 1 << 20;

struct Request {
    Handle<CURL, curl_easy_cleanup> curl;
    HttpResponse response;
    HttpClient::Callback onCompleted;
};

// curl takes a return other than `count` as a failed write and ends the transfer. With 1,048,000
// bytes held, another 1,000 would pass 1,048,576, so the request fails.
std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, std::string* body) {
    if (body->size() + count > kLongestBody) return 0;
    body->append(bytes, count);
    return count;
}

}  // namespace

struct HttpClient::Connections {
    Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::map<CURL*, Request> requests;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& url, std::string tag, Callback onCompleted) {
    if (!connections_) connections_ = std::make_unique<Connections>();

    CURL* curl = curl_easy_init();
    // curl writes through a pointer into this entry, which holds because map nodes do not move as
    // others come and go.
    Request& request = connections_->requests[curl];
    request.curl.reset(curl);
    request.response.tag = std::move(tag);
    request.onCompleted = std::move(onCompleted);

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request.response.body);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name look-up that hangs.
    curl_multi_add_handle(connections_->multi.get(), curl);
}

void HttpClient::poll() {
    if (!connections_ || connections_->requests.empty()) return;

    CURLM* multi = connections_->multi.get();
    int unused = 0;
    curl_multi_perform(multi, &unused);

    while (const CURLMsg* message = curl_multi_info_read(multi, &unused)) {
        CURL* curl = message->easy_handle;
        const auto entry = connections_->requests.extract(curl);
        Request& request = entry.mapped();

        if (message->data.result != CURLE_OK) {
            request.response.error = curl_easy_strerror(message->data.result);
        }
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &request.response.status);
        // The message does not outlive this call, so its result is read above. The extracted
        // request dies at the end of this turn, after the callback, which may itself call get().
        curl_multi_remove_handle(multi, curl);
        request.onCompleted(request.response);
    }
}

}  // namespace zv

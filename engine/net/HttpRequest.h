#pragma once
// One HTTP GET and what came back of it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

struct HttpRequest {
    std::string url;
    // Whole-transfer limit; 0 or less waits as long as the server keeps the connection.
    float timeoutSeconds = 0.f;
    std::vector<std::pair<std::string, std::string>> headers;
    // The largest body accepted; a longer answer fails with an error instead of filling
    // memory. 0 accepts any size.
    std::size_t maxBodyBytes = 0;
    // Only https, also for redirects: a secure address can never be answered over plain http.
    bool httpsOnly = false;
    // Silence limit: the request fails once no byte has come for this long, from the start
    // (connecting, waiting for the answer) or since the last byte; 0 or less never. A
    // slow but steady transfer goes on, up to timeoutSeconds. Checked about once a second
    // while nothing comes, so it ends up to a second later than asked.
    float stallSeconds = 0.f;
};

struct HttpResponse {
    // HTTP status when the server answered; 0 when no answer came (refused, timed out,
    // cancelled, or the address was refused before any request).
    long code = 0;
    // Empty unless the request succeeded: an error status's page is not content.
    std::vector<std::uint8_t> body;
    // Empty on success; otherwise what went wrong, in English.
    std::string error;

    bool ok() const { return error.empty(); }
    // The transport failed (no status) as opposed to the server answering with an error.
    bool isNetworkError() const { return !ok() && code == 0; }
    bool isHttpError() const { return !ok() && code != 0; }
    std::string text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine::net

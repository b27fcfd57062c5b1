#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <curl/curl.h>

namespace fightNS {

// Blocking transfers of the HTTP side services, and the text helpers their URLs need.
// Main thread only (the callers' handles are theirs).
class HttpTransfer {
public:
    struct Outcome {
        CURLcode code = CURLE_OK;
        long status = 0;
        bool tooLarge = false;
        bool ok() const { return code == CURLE_OK; }
    };

    // Where a transfer's write function appends the body; past `limit` it stops the transfer.
    struct Sink {
        std::string* body;
        size_t limit;
        bool tooLarge = false;
    };
    static size_t appendChunk(char* data, size_t size, size_t count, void* sink);
    // The one line of a failed transfer: `what`, then the HTTP status, "timed out" or libcurl's
    // reason. Nothing of the URL.
    static void logFailure(const char* what, const Outcome& out, size_t limit);
    // What that line says after `what`; empty for a transfer that went well.
    static std::string failureText(const Outcome& out, size_t limit);

    // A new easy handle limited to HTTP and HTTPS (a URL without a scheme is HTTP), with
    // `timeoutSeconds` for the whole transfer when above 0, which gives up once the worker
    // queue shuts down at exit. Null when libcurl has none to give.
    static CURL* newHandle(long timeoutSeconds);

    // Sets the URL, no-signal mode and a write function appending to `body` on `handle`, then
    // performs the transfer. A status of 400 or more fails it; so does a body of more than
    // `limit` bytes, of which nothing past the limit is kept. Options set earlier on the
    // handle stay. Each failure gets one log line naming `what`, never the URL.
    static Outcome get(CURL* handle, const std::string& url, std::string& body, size_t limit, const char* what);

    // RFC 3986: every byte but letters, digits and "-._~" as "%XX".
    static std::string percentEncode(const std::string& text);
    // `format` with its slots ("%s" and "%d" only), left to right, replaced by `values` as they
    // are; "%%" stands for "%"; slots without a value are left. Any other "%" is copied, since
    // the builders put percent-encoded values ("%40e", "%2F") into the same text. Never a printf.
    static std::string fillSlots(const std::string& format, const std::vector<std::string>& values);
};

}  // namespace fightNS

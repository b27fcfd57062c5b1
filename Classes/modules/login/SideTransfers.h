#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include <curl/curl.h>

namespace fightNS {

// The side services' transfers, which never hold the frame loop: each one runs on libcurl's
// multi interface, stepped once a frame by the director's scheduler, and its ending reaches
// its callback on the main thread in a later frame. Main thread only.
class SideTransfers {
public:
    struct Result {
        CURLcode code = CURLE_OK;
        long status = 0;
        bool tooLarge = false;
        std::string body;
        std::string why;  // the failure line's reason; empty when it went well
        bool ok() const { return code == CURLE_OK && !tooLarge; }
    };
    using Done = std::function<void(const Result&)>;

    // A GET of `url` on `handle`, which is taken (cleaned up after the ending). Options set
    // on it before stay; a status of 400 or more fails the transfer, and so does a body of more
    // than `limit` bytes. A failure gets one log line naming `service` and the status or the
    // reason (never the URL). `done` runs once, in a later frame. Returns the transfer's id.
    static unsigned start(CURL* handle, const std::string& url, size_t limit, const char* service, Done done);
    // As start, for a handle whose URL and write function the caller has set (the body is the
    // caller's; the result's stays empty). Whatever the writer uses must live until `done` or
    // a cancel.
    // A writer that refuses a body over `limit` bytes sets `*tooLarge` (when given): the failure
    // line then says so, not that the write failed.
    static unsigned startWritten(CURL* handle, const char* service, Done done, size_t limit = 0,
                                 const bool* tooLarge = nullptr);
    // Ends a transfer under way without calling its callback; an unknown id does nothing.
    static void cancel(unsigned id);
    // Ends every transfer without its callback and frees libcurl's multi handle (the exit, before
    // libcurl's global end).
    static void cancelAll();
    // One step of every transfer, and the callbacks of those that ended (the per-frame update).
    static void poll();
    // Transfers started and not yet handed to their callbacks.
    static size_t pending();

private:
    // `url` null: the handle's own URL and writer.
    static unsigned launch(CURL* handle, const std::string* url, size_t limit, const char* service, Done done);
};

}  // namespace fightNS

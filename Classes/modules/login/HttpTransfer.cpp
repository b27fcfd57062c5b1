/*
 * Runs blocking libcurl downloads into a caller's string with a size limit, and fills URL
 * templates. A caller makes a handle with newHandle and passes it to get, which collects the body
 * through appendChunk and reports a failure through logFailure. The Sink on get's stack links the
 * write callback to the result.
 */
#include "modules/login/HttpTransfer.h"

#include <cstdio>

#include "comm/GameDebugger.h"
#include "comm/PercentEncoding.h"
#include "shell/DispatchQueue.h"

namespace fightNS {

size_t HttpTransfer::appendChunk(char* data, size_t size, size_t count, void* target) {
    Sink* sink = static_cast<Sink*>(target);
    const size_t n = size * count;
    // The check counts whatever the body already holds, since get does not clear it. A chunk that
    // would cross the limit is dropped whole: with a limit of 10 and 8 bytes held, a chunk of 3
    // leaves the body at 8.
    if (sink->body->size() + n > sink->limit) {
        sink->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    sink->body->append(data, n);
    return n;
}

std::string HttpTransfer::failureText(const Outcome& out, size_t limit) {
    char text[256];
    // Tested first, because a refused chunk also ends the transfer with a libcurl write error,
    // which the general branch would report without the real reason.
    if (out.tooLarge) {
        std::snprintf(text, sizeof(text), "reply longer than %zu bytes refused", limit);
    } else if (out.code == CURLE_OPERATION_TIMEDOUT) {
        return "timed out";
    } else if (out.code == CURLE_HTTP_RETURNED_ERROR) {
        std::snprintf(text, sizeof(text), "HTTP status %ld", out.status);
    } else if (!out.ok()) {
        std::snprintf(text, sizeof(text), "failed (%s), status %ld", curl_easy_strerror(out.code), out.status);
    } else {
        return "";
    }
    return text;
}

void HttpTransfer::logFailure(const char* what, const Outcome& out, size_t limit) {
    const std::string why = failureText(out, limit);
    if (!why.empty()) GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: %s", what, why.c_str());
}

// The caller owns the handle and must release it with curl_easy_cleanup.
CURL* HttpTransfer::newHandle(long timeoutSeconds) {
    CURL* h = curl_easy_init();
    if (h == nullptr) return nullptr;
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_DEFAULT_PROTOCOL, "http");
    // A blocking transfer on a worker thread gives up within a tick once the client exits.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    // The unary plus turns the lambda into a plain function pointer, which the variadic
    // curl_easy_setopt needs. A result other than 0 aborts the transfer with
    // CURLE_ABORTED_BY_CALLBACK.
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, +[](void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
        return DispatchQueue::stopping() ? 1 : 0;
    });
    // Without this option libcurl sets no limit on the total time.
    if (timeoutSeconds > 0) curl_easy_setopt(h, CURLOPT_TIMEOUT, timeoutSeconds);
    return h;
}

// A failed transfer can leave part of the reply in the body, so callers must check ok() before
// using it.
HttpTransfer::Outcome HttpTransfer::get(CURL* handle, const std::string& url, std::string& body, size_t limit,
                                        const char* what) {
    Outcome out;
    if (handle == nullptr) {
        out.code = CURLE_FAILED_INIT;
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no HTTP handle", what);
        return out;
    }
    Sink sink{&body, limit};
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Makes a status of 400 or more an error instead of delivering the error page as the body.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendChunk);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    out.code = curl_easy_perform(handle);
    // The status stays 0 when no response arrived, for example after a failed connection.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &out.status);
    out.tooLarge = sink.tooLarge;
    // The handle outlives this call: it must not keep a pointer into this frame.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, nullptr);
    // Called off by the exit: no failure of the service's, and the log may be gone by now.
    if (out.code == CURLE_ABORTED_BY_CALLBACK && DispatchQueue::stopping()) return out;
    logFailure(what, out, limit);
    return out;
}

std::string HttpTransfer::percentEncode(const std::string& text) { return PercentEncoding::encode(text); }

// With the values "x" and "7", "a=%s&b=%40e&c=%d%%" becomes "a=x&b=%40e&c=7%". Inserted values are
// not scanned again, so a "%s" inside one stays text.
std::string HttpTransfer::fillSlots(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size());
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        // The '\0' stands in for the character after a final "%", which is then copied as it is.
        const char after = i + 1 < format.size() ? format[i + 1] : '\0';
        if (format[i] == '%' && after == '%') {
            out.push_back('%');
            ++i;
        } else if (format[i] == '%' && (after == 's' || after == 'd') && next < values.size()) {
            out += values[next++];
            ++i;
        } else {
            out.push_back(format[i]);
        }
    }
    return out;
}

}  // namespace fightNS

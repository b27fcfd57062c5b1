#pragma once
#include <functional>
#include <optional>
#include <string>

#include "shell/NSDictionary.h"

// The account service's client: one PHP script per operation under the API root, each request
// signed (an MD5 over named values and, mostly, a shared secret) and carrying the device's
// advertising identifier. A request whose content carries a password digest, a verification
// code or a mobile number sends its fields as the form body of a POST (the same names, order,
// encoding and signature a query would have) to a URL without a query; the guest login, the
// bind-name check and the role report carry none of these and stay GETs with a query.
// Operations are called on the main thread; the request is built there, so a worker reads
// nothing the main thread may change, and the blocking fetch runs on the shared worker queue.
// Every completion runs once, on the main thread, with a reply dictionary that always holds
// "code": the service's own, or the client's "-1" with a "reason" when the service gave
// nothing usable (no answer, more than 64 KiB, not a JSON object with a numeric "code"). A
// fetch that fails logs one line naming the script and "timed out" or the status; a logged
// URL shows no content or signature.
// Once the worker queue shuts down, fetches give up and their completions are dropped.
class ZVServer {
public:
    using Completion = std::function<void(const NSDictionary& reply)>;

    // Values shared with the service and the fetch limits; never logged. The limits are whole
    // transfers, connect included: a login check that gets nothing fails within both together.
    struct Settings {
        std::string signSecret;          // 32 lower-case hexadecimal characters
        std::string registrationSecret;  // used by registration and password change only
        long getTimeoutMs = 8000;        // a request's first try, GET or POST
        long postTimeoutMs = 6000;       // the login check's second try and the install report
    };
    static void setSettings(const Settings& settings);

    // Takes the root ("http://host/api", no trailing slash), the platform name and the app
    // key, reads the channel configuration, and sends the install report unless the install
    // marker says it was sent.
    static void init(const std::string& root, const std::string& platform, const std::string& appKey);
    static bool inited();
    // Whether an API root was given. Without one no request is made: each completes at once
    // with the client's "-1", and a line says the service is not set.
    static bool serviceSet();
    static void sendActivate();

    static void sendLogin(const NSDictionary* content, Completion done);
    static void sendVisitorLogin(const NSDictionary* content, Completion done);
    static void sendReg(const NSDictionary* content, Completion done);
    static void sendResetPW(const NSDictionary* content, Completion done);
    static void sendYZM(const NSDictionary* content, Completion done);
    static void bindMobile(const NSDictionary* content, Completion done);
    static void isBindMobile(const NSDictionary* content, Completion done);
    static void findUsername(const NSDictionary* content, Completion done);
    static void findPassword(const NSDictionary* content, Completion done);
    static void bindUsername(const NSDictionary* content, Completion done);
    static void isBindUsername(const NSDictionary* content, Completion done);
    // The role report: unsigned; extraInfo may be null; done may be empty.
    static void sendEnter(long long userId, int serverId, int lv, const std::string* extraInfo, Completion done);

    // The "open_id" of the last successful login, "(null)" before one.
    static std::string openID();

    // 32 lower-case hexadecimal digits of the MD5 of the text's bytes up to the first zero.
    static std::string md5(const std::string& text);
    // Every byte but ASCII letters, digits and "-._~" as "%XX" (upper-case hex).
    static std::string urlencode(const std::string& text);

    // A blocking GET on the caller's thread: the body of a 2xx answer within the reply limit.
    static std::optional<std::string> download(const std::string& url, long timeoutMs);

    static constexpr const char* kMarkerFile = "ZVSDK_save.plist";
    static constexpr const char* kConfigFile = "tovra/adChannel.png";
    static constexpr size_t kReplyLimit = 64 * 1024;

    // Back to a client that was never initialised (tests); waits for running requests.
    static void reset();
};

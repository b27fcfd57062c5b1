/*
 * Signs and sends the account requests and hands the replies back as dictionaries. A public call
 * passes its content to send, where prepare copies the shared state into a Prepared on the main
 * thread; a worker runs fetch on that copy, and finish checks the reply back on the main thread
 * and calls the completion. The Endpoint rows decide fields, signature, method and log lines,
 * which keeps the public calls short. init has to come first, as send answers with a failure until
 * then. sendActivate and download use fetch directly, without a row.
 */
#include "ZVServer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <curl/curl.h>
#include <openssl/evp.h>

#include "ZVChannelConfig.h"
#include "ZVJson.h"
#include "comm/GameDebugger.h"
#include "comm/PercentEncoding.h"
#include "engine/FileUtils.h"
#include "shell/DispatchQueue.h"
#include "shell/PhoneServices.h"
#include "shell/UIApplication.h"
#include "shell/UIScreen.h"

namespace {

// Stands for a value that is not there, in the query and in the signed text alike, so the
// signature covers what is really sent.
constexpr const char* kNull = "(null)";
constexpr const char* kNetworkFailure = "网络异常";
constexpr const char* kUnknownFailure = "未知错误";

// The format must hold exactly one %s. Text from replies and settings goes in as the argument, so
// a percent sign in it is not read as a format.
void logLine(const char* format, const std::string& text) { GameDebugger::sendLog("ZVSDK", 0, format, text.c_str()); }

// All of it is written on the main thread; the URL and body a worker fetches are copies.
struct State {
    ZVServer::Settings settings;
    std::string root, platform, appKey, idfa;
    // No value and an empty value differ: a missing configuration key is sent as "(null)", an
    // empty one as nothing after the "=".
    std::optional<std::string> channel, game, adChannel, openId;
    int gid = 0;
    bool inited = false;
};
State& state() {
    static State s;
    return s;
}
std::string orNull(const std::optional<std::string>& v) { return v ? *v : kNull; }

// How an endpoint signs: a concatenation of values, or a "name=value&..." text ending in the
// signing secret over the listed names.
enum class Sign { None, LoginCheck, Visitor, Registration, SecretTail };

// One row per kind of request. Prepared keeps a pointer to its row while a worker runs, so a row
// must live as long as the program and cannot be a local.
struct Endpoint {
    const char* path;
    std::vector<const char*> query;  // names in the order they are sent
    Sign sign;
    // Their order is part of the signed text, so reordering them changes the signature even when
    // the query stays the same.
    std::vector<const char*> signedNames;  // SecretTail: the names before "app_secret"
    const char* proxyVersion;
    // Becomes the "reason" of the failure handed over when no usable reply came.
    const char* noDataReason;
    const char* urlLog;    // before the request; null: none
    const char* replyLog;  // the reply; null: the reply is not logged
    bool keepsOpenId;
    // Its content carries a password digest, a code or a mobile number: the fields go as a form
    // body of a POST, so no proxy or access log keeps them with the URL.
    bool form;
};

const Endpoint kLoginCheck{"login_check.php",
                           {"game_id", "channel", "platform", "ad_channel", "content", "sign", "msi", "phoneType", "netType"},
                           Sign::LoginCheck, {}, nullptr, kUnknownFailure, "url: %s", "[mird] sendLogin:%s", true, true};
const Endpoint kVisitor{"visitor_reg.php",
                        {"game_id", "channel", "platform", "ad_channel", "content", "sign", "msi", "proxyVersion"},
                        Sign::Visitor, {}, "1.0.0", kUnknownFailure, "url: %s", "[mird] sendLogin:%s", true, false};
const Endpoint kUserReg{"user_reg.php", {"content", "sign", "msi", "platform"}, Sign::Registration, {}, nullptr,
                        kUnknownFailure, nullptr, nullptr, false, true};
const Endpoint kSecurity{"security.php", {"content", "sign", "msi", "platform"}, Sign::Registration, {}, nullptr,
                         kUnknownFailure, nullptr, nullptr, false, true};
// These two lists stand ahead of the rows that copy them, since objects in one source file are
// initialised from top to bottom; a row placed above would copy a list not yet built.
const std::vector<const char*> kCodeQuery{"content", "sign", "msi", "proxyVersion"};
const std::vector<const char*> kCodeSigned{"content", "msi", "proxyVersion"};
const Endpoint kRandCode{"send_rand_code.php", kCodeQuery, Sign::SecretTail, kCodeSigned, "1.2.0", kNetworkFailure,
                         "url: %s", "server yzm:%s", false, true};
const Endpoint kBindMobile{"bind_mobile.php", kCodeQuery, Sign::SecretTail, kCodeSigned, "1.2.0", kNetworkFailure,
                           "bindMobile url: %s", "server yzm:%s", false, true};
const Endpoint kIsBindMobile{"is_bind_mobile.php", kCodeQuery, Sign::SecretTail, kCodeSigned, "1.2.0",
                             kNetworkFailure, "isbindMobile url: %s", "isbindMobile:%s", false, true};
const Endpoint kFindUserName{"find_user_name.php", kCodeQuery, Sign::SecretTail, kCodeSigned, "1.2.0",
                             kNetworkFailure, "find_username url: %s", "server yzm:%s", false, true};
const Endpoint kFindPwd{"find_pwd.php", kCodeQuery, Sign::SecretTail, kCodeSigned, "1.2.0", kNetworkFailure,
                        "find_userpwd url: %s", "server yzm:%s", false, true};
const Endpoint kBindUsername{"bind_username.php",
                             {"ad_channel", "channel", "content", "sign", "game_id", "msi", "platform", "proxyVersion"},
                             Sign::SecretTail,
                             {"ad_channel", "channel", "content", "game_id", "msi", "platform", "proxyVersion"},
                             "1.2.0", kNetworkFailure, "bindUsername url: %s", "server yzm:%s", false, true};
// Takes no content: the advertising identifier and the version are all that is sent and signed.
const Endpoint kIsBindUsername{"is_bind_username.php", {"sign", "msi", "proxyVersion"}, Sign::SecretTail,
                               {"msi", "proxyVersion"}, "1.2.0", kNetworkFailure, "isBindUsername url: %s",
                               "isBindUsername:%s", false, false};
// The one unsigned row. sendEnter supplies uid, open_id, server_id, lv, extraInfo and gid; prepare
// supplies the rest.
const Endpoint kSendLv{"open_platform/datacenter/sendlv.php",
                       {"game_id", "channel", "ad_channel", "uid", "open_id", "server_id", "lv", "msi", "extraInfo", "gid",
                        "platform"},
                       Sign::None, {}, nullptr, kUnknownFailure, nullptr, nullptr, false, false};

constexpr const char* kNotSet = "账号服务未设置";

// The code is text, a form hasNumericCode accepts too, so a completion can read a failure made
// here like a reply of the service.
NSDictionary failure(const char* reason) {
    NSDictionary reply;
    reply.setString("code", "-1").setString("reason", reason);
    return reply;
}

// A usable reply is a JSON object whose "code" is an integer or the text of one.
bool hasNumericCode(const NSDictionary& reply) {
    if (reply.isNumber("code")) return true;
    if (!reply.isText("code")) return false;
    const std::string code = reply.stringForKey("code");
    // strtoll reads nothing from an empty text and leaves end on its terminator, which the test
    // below would take for a number. "12" passes that test and "12a" fails it.
    if (code.empty()) return false;
    char* end = nullptr;
    std::strtoll(code.c_str(), &end, 10);
    return end != nullptr && *end == '\0';
}

// A copy of everything one request needs, taken on the main thread.
struct Prepared {
    const Endpoint* endpoint;
    std::string url;    // a form's: root + "/" + path; else that + "?" + query
    std::string query;  // a form's body
    std::string loggedUrl;  // a query's without the values of "content" and "sign"
    // Allows one more fetch, as a POST, when the first brings no body.
    bool secondTry = false;
    long getTimeoutMs = 0;
    long postTimeoutMs = 0;
};

// SecretTail joins the listed names in their order: with msi "A" and version "1.2.0" the text is
// "msi=A&proxyVersion=1.2.0&app_secret=" followed by the secret. The other signed kinds join bare
// values without separators, so the order written here is all that fixes their text.
std::string signatureOf(const Endpoint& e, const std::vector<std::pair<std::string, std::string>>& values,
                        const std::string& content) {
    const State& s = state();
    auto valueOf = [&](const char* name) {
        for (const auto& [n, v] : values)
            if (n == name) return v;
        return std::string();
    };
    switch (e.sign) {
    case Sign::None: return "";
    case Sign::LoginCheck: return ZVServer::md5(orNull(s.game) + orNull(s.channel) + s.platform + content + s.appKey);
    case Sign::Visitor: return ZVServer::md5(orNull(s.game) + orNull(s.channel) + s.platform + s.idfa + s.appKey);
    case Sign::Registration: return ZVServer::md5(content + s.settings.registrationSecret);
    case Sign::SecretTail: {
        std::string text;
        for (const char* name : e.signedNames) text += std::string(name) + "=" + valueOf(name) + "&";
        return ZVServer::md5(text + "app_secret=" + s.settings.signSecret);
    }
    }
    return "";
}

// A connection reported as WWAN is sent as "3G", and a status other than the two named as
// "noNetwork".
std::string netType() {
    switch (Reachability::internetConnectionStatus()) {
    case Reachability::ReachableViaWWAN: return "3G";
    case Reachability::ReachableViaWiFi: return "wifi";
    default: return "noNetwork";
    }
}

// Values are signed as they are and every one goes into the query percent-encoded, so a value
// holding "&" or "=" cannot add a parameter.
Prepared prepare(const Endpoint& e, const std::string& content,
                 std::vector<std::pair<std::string, std::string>> values) {
    const State& s = state();
    // The caller's values stay in front of the shared ones. Both lookups by name take the first
    // match, so a caller's value would win over a shared one of the same name.
    values.insert(values.end(), {{"game_id", orNull(s.game)},
                                 {"channel", orNull(s.channel)},
                                 {"platform", s.platform},
                                 {"ad_channel", orNull(s.adChannel)},
                                 {"content", content},
                                 {"msi", s.idfa}});
    // Added before the signature is worked out, as the SecretTail rows sign it; the signature goes
    // in last because it is built from the other values.
    if (e.proxyVersion) values.emplace_back("proxyVersion", e.proxyVersion);
    values.emplace_back("sign", signatureOf(e, values, content));
    Prepared p;
    p.endpoint = &e;
    p.getTimeoutMs = s.settings.getTimeoutMs;
    p.postTimeoutMs = s.settings.postTimeoutMs;
    std::string logged;
    // The row's order decides the query's order. A listed name that has no value still goes out,
    // as "name=".
    for (const char* name : e.query) {
        std::string value;
        for (const auto& [n, v] : values)
            if (n == name) {
                value = v;
                break;
            }
        const std::string sep = p.query.empty() ? "" : "&";
        p.query += sep + name + "=" + ZVServer::urlencode(value);
        const bool secret = std::strcmp(name, "content") == 0 || std::strcmp(name, "sign") == 0;
        logged += sep + name + "=" + (secret ? "..." : ZVServer::urlencode(value));
    }
    p.url = s.root + "/" + e.path;
    p.loggedUrl = p.url;
    // A form's fields stay in p.query alone, so neither its URL nor its log line shows them.
    if (!e.form) {
        p.url += "?" + p.query;
        p.loggedUrl += "?" + logged;
    }
    return p;
}

struct Sink {
    std::string body;
    bool tooLarge = false;
};

// libcurl ends a transfer with an error when fewer bytes are taken than offered, so returning 0
// stops an oversized reply early. A body of exactly kReplyLimit bytes still fits.
size_t append(char* data, size_t size, size_t count, void* target) {
    Sink* sink = static_cast<Sink*>(target);
    const size_t n = size * count;
    if (sink->body.size() + n > ZVServer::kReplyLimit) {
        sink->tooLarge = true;
        return 0;
    }
    sink->body.append(data, n);
    return n;
}

// Why a fetch brought no body, for its failure line: the status, "timed out" or libcurl's
// reason. Nothing of the URL, whose query may hold the content and the signature.
std::string failureText(CURLcode code, long status, bool tooLarge) {
    char text[160];
    // Tested first, because an oversized reply also arrives as a libcurl error code and would be
    // reported as a plain write failure.
    if (tooLarge) {
        std::snprintf(text, sizeof text, "reply longer than %zu bytes refused", ZVServer::kReplyLimit);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        return "timed out";
    } else if (code == CURLE_HTTP_RETURNED_ERROR) {
        std::snprintf(text, sizeof text, "HTTP status %ld", status);
    } else if (code != CURLE_OK) {
        std::snprintf(text, sizeof text, "failed (%s), status %ld", curl_easy_strerror(code), status);
    } else {
        std::snprintf(text, sizeof text, "empty reply, status %ld", status);
    }
    return text;
}

// Called by libcurl while a transfer waits: a worker still fetching when the client exits gives
// up within a tick instead of holding the exit.
int abortWhenStopping(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which fetch
    // then keeps out of the log.
    return DispatchQueue::stopping() ? 1 : 0;
}

// The body of a 2xx answer, or nothing (failure, other status, oversize, time-out), which
// `what` ("login_check.php GET") names in one failure line.
std::optional<std::string> fetch(const std::string& url, const std::string* postBody, long timeoutMs,
                                 const std::string& what) {
    // fetch blocks the calling thread until the transfer ends. The handle is released on every
    // return by its unique_ptr; the header list has no such owner and is freed by hand.
    std::unique_ptr<CURL, void (*)(CURL*)> h(curl_easy_init(), curl_easy_cleanup);
    if (!h) return std::nullopt;
    Sink sink;
    // An empty Expect header stops libcurl from asking for "100 Continue" ahead of a larger POST,
    // which would add a wait with a server that does not answer it.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    if (postBody) headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(h.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(h.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    // Without this libcurl may use signals for time-outs in name lookup, which is unfit for a
    // process with several threads.
    curl_easy_setopt(h.get(), CURLOPT_NOSIGNAL, 1L);
    // Turns a status of 400 or more into CURLE_HTTP_RETURNED_ERROR, so the body of an error page
    // is not taken for a reply.
    curl_easy_setopt(h.get(), CURLOPT_FAILONERROR, 1L);
    // Covers the whole transfer, connecting included; libcurl takes 0 as no limit.
    curl_easy_setopt(h.get(), CURLOPT_TIMEOUT_MS, timeoutMs);
    // libcurl calls the progress function only while NOPROGRESS is 0, so the abort at exit depends
    // on this line.
    curl_easy_setopt(h.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h.get(), CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(h.get(), CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &sink);
    if (postBody) {
        // Also makes the request a POST. libcurl keeps the pointer without copying the text, so
        // the caller's body must stay unchanged until the transfer ends.
        curl_easy_setopt(h.get(), CURLOPT_POSTFIELDS, postBody->c_str());
        curl_easy_setopt(h.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody->size()));
    }
    const CURLcode code = curl_easy_perform(h.get());
    // Not before this point, as libcurl reads the list during the transfer.
    curl_slist_free_all(headers);
    // An empty body counts as a failure even with a good status, since there is no reply to read
    // in it.
    if (code == CURLE_OK && !sink.tooLarge && !sink.body.empty()) return sink.body;
    // A transfer the exit called off is no failure of the service's.
    if (code == CURLE_ABORTED_BY_CALLBACK && DispatchQueue::stopping()) return std::nullopt;
    // Stays 0 when no response came at all.
    long status = 0;
    curl_easy_getinfo(h.get(), CURLINFO_RESPONSE_CODE, &status);
    GameDebugger::sendLog("ZVSDK", 0, "account service %s: %s", what.c_str(),
                          failureText(code, status, sink.tooLarge).c_str());
    return std::nullopt;
}

// Runs on the main thread, where State may be written. Without a completion the reply is dropped
// unread, so no open_id is kept from it.
void finish(const Endpoint& e, const std::optional<std::string>& body, const ZVServer::Completion& done) {
    if (!done) return;
    NSDictionary reply;
    // A missing body, text that is no JSON object and an object without a usable code all end as a
    // failure with the row's reason. Only a body that did arrive is logged here.
    if (!body || !ZVJson::readObject(*body, reply) || !hasNumericCode(reply)) {
        if (body) GameDebugger::sendLog("ZVSDK", 0, "%s: reply refused (not an object with a code)", e.path);
        reply = failure(e.noDataReason);
    }
    // The failure made above carries -1, so a login that failed leaves the earlier open_id in
    // place.
    if (e.keepsOpenId && reply.integerForKey("code") == 0 && hasNumericCode(reply)) {
        state().openId = reply.stringForKey("open_id");
    }
    if (e.replyLog) {
        logLine(e.replyLog, ZVJson::describe(reply, {"sid"}));
        if (reply.has("reason")) logLine("[mird] reason:%s", reply.stringForKey("reason"));
    }
    done(reply);
}

// Completions arrive in two ways: the refusals at the top call done before send returns, while a
// request that goes out is answered later from the main queue. A caller must cope with both.
void send(const Endpoint& e, const std::string& content, std::vector<std::pair<std::string, std::string>> extra,
          ZVServer::Completion done, bool secondTry = false) {
    if (!state().inited) {
        if (done) done(failure("SDK未初始化"));
        return;
    }
    if (!ZVServer::serviceSet()) {
        GameDebugger::sendLog("ZVSDK", 0, "zvserver %s: the account service is not set (no API root), nothing asked",
                              e.path);
        if (done) done(failure(kNotSet));
        return;
    }
    // Everything the worker needs is copied before the dispatch, so a later init or setSettings
    // does not alter a request under way.
    Prepared p = prepare(e, content, std::move(extra));
    p.secondTry = secondTry;
    if (e.urlLog) logLine(e.urlLog, p.loggedUrl);
    const std::string postUrl = state().root + "/" + e.path;
    DispatchQueue::global([p, postUrl, done = std::move(done)] {
        const std::string path = p.endpoint->path;
        const bool form = p.endpoint->form;
        // The first try has getTimeoutMs as its limit even when it is a form's POST. sendLogin
        // alone asks for a second try, and as login is a form, both tries send the same body to
        // the same address. Their limits add up: with 5000 and 10000 the completion may take 15
        // seconds.
        std::optional<std::string> body =
            fetch(p.url, form ? &p.query : nullptr, p.getTimeoutMs, path + (form ? " POST" : " GET"));
        if (!body && p.secondTry && !DispatchQueue::stopping())
            body = fetch(postUrl, &p.query, p.postTimeoutMs, path + " POST");
        // Nobody is left to hear a completion once the client is going.
        if (DispatchQueue::stopping()) return;
        // finish writes State and calls code of the caller, so it is handed to the main thread
        // instead of running on the worker.
        UIApplication::sharedApplication()->dispatchMain([p, body, done] { finish(*p.endpoint, body, done); });
    });
}

// A null dictionary is sent as the text "(null)", not as an empty object.
std::string contentOf(const NSDictionary* content) { return content ? ZVJson::write(*content) : kNull; }

std::string markerPath() { return cocos2d::FileUtils::getInstance()->getWritablePath() + ZVServer::kMarkerFile; }

// Without the marker the activation is reported again at the next start, which the service takes.
void writeMarker() {
    if (!cocos2d::FileUtils::getInstance()->writeStringToFile("activated.", markerPath()))
        GameDebugger::sendLog("ZVSDK", 0, "zvserver sendActivate: cannot write %s", ZVServer::kMarkerFile);
}

}  // namespace

// Time limits and secrets are read as a request is prepared, so a change counts for later requests
// only.
void ZVServer::setSettings(const Settings& settings) { state().settings = settings; }

void ZVServer::init(const std::string& root, const std::string& platform, const std::string& appKey) {
    GameDebugger::sendLog("ZVSDK", 0, "zvserver init begin");
    State& s = state();
    s.root = root;
    s.platform = platform;
    s.appKey = appKey;
    const NSDictionary config = ZVChannelConfig::read();
    auto text = [&config](const char* key) -> std::optional<std::string> {
        if (!config.has(key)) return std::nullopt;
        return config.stringForKey(key);
    };
    s.channel = text("channel");
    s.game = text("game");
    s.adChannel = text("adChannel");
    s.gid = static_cast<int>(config.integerForKey("gid"));
    logLine("dic  =  %s", ZVJson::describe(config, {}));
    s.idfa = UIDevice::advertisingIdentifier();
    // Set once the fields are filled, with sendActivate after it, as that request is built from
    // them. A second init replaces these values but keeps the open_id of an earlier login.
    s.inited = true;
    sendActivate();
    GameDebugger::sendLog("ZVSDK", 0, "zvserver init end");
}

bool ZVServer::inited() { return state().inited; }

bool ZVServer::serviceSet() { return !state().root.empty(); }

void ZVServer::sendActivate() {
    GameDebugger::sendLog("ZVSDK", 0, "zvserver sendActivate begin");
    if (cocos2d::FileUtils::getInstance()->isFileExist(markerPath())) {
        GameDebugger::sendLog("ZVSDK", 0, "zvserver sendActivate skipped: already reported");
        return;
    }
    // No marker is written on this path, so a later init with a root set still reports the
    // activation.
    if (!serviceSet()) {
        GameDebugger::sendLog("ZVSDK", 0, "zvserver sendActivate skipped: the account service is not set");
        return;
    }
    const State& s = state();
    // The signature covers the raw game, key and identifier, while the fields carry them
    // percent-encoded. The identifier goes out as "imei" here and as "msi" in the endpoint
    // requests.
    const std::string body = "game_id=" + urlencode(orNull(s.game)) + "&app_key=" + urlencode(s.appKey) +
                             "&imei=" + urlencode(s.idfa) + "&platform=" + urlencode(s.platform) +
                             "&channel=" + urlencode(orNull(s.channel)) + "&ad_channel=" + urlencode(orNull(s.adChannel)) +
                             "&ip=&phone_type=" + urlencode(UIDevice::model()) +
                             "&sign=" + md5(orNull(s.game) + s.appKey + s.idfa);
    const std::string url = s.root + "/record_activate.php";
    const long timeout = s.settings.postTimeoutMs;
    DispatchQueue::global([url, body, timeout] {
        GameDebugger::sendLog("ZVSDK", 0, "zvserver sendActivate request begin");
        const std::optional<std::string> reply = fetch(url, &body, timeout, "record_activate.php POST");
        GameDebugger::sendLog("ZVSDK", 0, "zvserver sendActivate request end");
        if (DispatchQueue::stopping()) return;
        UIApplication::sharedApplication()->dispatchMain([reply] {
            NSDictionary parsed;
            // Only a reply with code 0 leaves the marker. After a time-out, an unreadable reply or
            // another code the next init reports again.
            if (reply && ZVJson::readObject(*reply, parsed) && hasNumericCode(parsed) && parsed.integerForKey("code") == 0)
                writeMarker();
        });
    });
    GameDebugger::sendLog("ZVSDK", 0, "zvserver sendActivate end");
}

void ZVServer::sendLogin(const NSDictionary* content, Completion done) {
    // Model, system name and version joined by hyphens. %g drops trailing zeros, so version 9.0
    // gives "9" and 8.1 gives "8.1".
    const std::string phoneType = UIDevice::model() + "-" + UIDevice::systemName() + "-" + [] {
        char v[32];
        std::snprintf(v, sizeof v, "%g", static_cast<double>(UIDevice::systemVersion()));
        return std::string(v);
    }();
    send(kLoginCheck, contentOf(content), {{"phoneType", phoneType}, {"netType", netType()}}, std::move(done), true);
}

void ZVServer::sendVisitorLogin(const NSDictionary* content, Completion done) {
    send(kVisitor, contentOf(content), {}, std::move(done));
}
void ZVServer::sendReg(const NSDictionary* content, Completion done) { send(kUserReg, contentOf(content), {}, std::move(done)); }
void ZVServer::sendResetPW(const NSDictionary* content, Completion done) {
    send(kSecurity, contentOf(content), {}, std::move(done));
}
void ZVServer::sendYZM(const NSDictionary* content, Completion done) { send(kRandCode, contentOf(content), {}, std::move(done)); }
void ZVServer::bindMobile(const NSDictionary* content, Completion done) {
    send(kBindMobile, contentOf(content), {}, std::move(done));
}
void ZVServer::isBindMobile(const NSDictionary* content, Completion done) {
    send(kIsBindMobile, contentOf(content), {}, std::move(done));
}
// Fetches on the calling thread and may hold it for timeoutMs, so it does not belong on the main
// thread. It reads no State and works before init; fetch's size limit and its abort at exit apply
// here too.
std::optional<std::string> ZVServer::download(const std::string& url, long timeoutMs) {
    return fetch(url, nullptr, timeoutMs, "download");
}

void ZVServer::findUsername(const NSDictionary* content, Completion done) {
    send(kFindUserName, contentOf(content), {}, std::move(done));
}
void ZVServer::findPassword(const NSDictionary* content, Completion done) {
    send(kFindPwd, contentOf(content), {}, std::move(done));
}
void ZVServer::bindUsername(const NSDictionary* content, Completion done) {
    send(kBindUsername, contentOf(content), {}, std::move(done));
}
// The dictionary is ignored, and the "(null)" passed as content is not sent, as the row does not
// list that name.
void ZVServer::isBindUsername(const NSDictionary*, Completion done) { send(kIsBindUsername, kNull, {}, std::move(done)); }

// open_id comes from the last login or visitor login that succeeded and is "(null)" before one, so
// this call belongs after a login.
void ZVServer::sendEnter(long long userId, int serverId, int lv, const std::string* extraInfo, Completion done) {
    const State& s = state();
    send(kSendLv, kNull,
         {{"uid", std::to_string(userId)},
          {"open_id", orNull(s.openId)},
          {"server_id", std::to_string(serverId)},
          {"lv", std::to_string(lv)},
          {"extraInfo", extraInfo ? *extraInfo : kNull},
          {"gid", std::to_string(s.gid)}},
         std::move(done));
}

// Gives the text "(null)" before a successful login, so a test for an empty string does not tell
// whether there was one.
std::string ZVServer::openID() { return orNull(state().openId); }

// Hashes up to the first NUL byte, as for a C string: "ab", NUL, "c" gives the digest of "ab". The
// result is 32 lower-case hex digits, two for each of the 16 bytes.
std::string ZVServer::md5(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    const size_t length = std::strlen(text.c_str());
    EVP_Digest(text.data(), length, digest, &size, EVP_md5(), nullptr);
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: the byte 0xAF becomes "af".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

std::string ZVServer::urlencode(const std::string& text) { return PercentEncoding::encode(text); }

void ZVServer::reset() {
    // Workers finish first, then the completions they queued run against the old state. In the
    // reverse order a late worker could queue a completion that writes its open_id into the fresh
    // state.
    DispatchQueue::waitIdle();
    UIApplication::sharedApplication()->drainMainQueue();
    const Settings kept = state().settings;
    state() = State();
    state().settings = kept;
}

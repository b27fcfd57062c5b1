/*
 * Answers the account scripts over HTTP from maps that live as long as the object. The constructor
 * routes each row of kScripts to serve, which handles a requested drop, refuses the wrong method,
 * decodes the fields, checks the signature and hands over to answer, where the accounts, guests
 * and codes are read and changed. The test helpers touch the same state, so all of it sits behind
 * m_lock. That mutex is not recursive: serve releases it before calling answer, which takes it
 * again.
 */
#include "LocalAccountServer.h"

#include <cstdio>
#include <functional>

#include <openssl/evp.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

// A form script takes its fields from a POST body only: they hold a password digest, a code, a
// mobile number or the app key, which a URL would leave in proxies and access logs. The others
// carry none of these and take a GET query (or a form body).
struct Script {
    const char* name;
    bool formOnly;
};
// The names are compared as text in signatureHolds and answer. A new row without branches there
// gets the shared signature rule at the end of the one and the plain success at the end of the
// other.
const Script kScripts[] = {
    {"login_check.php", true},     {"user_reg.php", true},        {"security.php", true},
    {"send_rand_code.php", true},  {"bind_mobile.php", true},     {"is_bind_mobile.php", true},
    {"find_user_name.php", true},  {"find_pwd.php", true},        {"bind_username.php", true},
    {"record_activate.php", true}, {"visitor_reg.php", false},    {"is_bind_username.php", false},
    {"open_platform/datacenter/sendlv.php", false},
};

using Fields = std::vector<std::pair<std::string, std::string>>;

// An empty reason is left out, and extra values are written as JSON strings, as in
// {"code":0,"open_id":"open-10001"}. The HTTP status is left for the caller to change.
LocalHttpServer::Reply json(int code, const std::string& reason, const Fields& extra = {}) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("code");
    w.Int(code);
    if (!reason.empty()) {
        w.Key("reason");
        w.String(reason.c_str());
    }
    for (const auto& [k, v] : extra) {
        w.Key(k.c_str());
        w.String(v.c_str());
    }
    w.EndObject();
    LocalHttpServer::Reply r;
    r.body = buffer.GetString();
    return r;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A percent sign without two hex digits after it is copied as it stands, so "a%20b+c" gives "a b
// c" while "50%" stays "50%".
std::string decode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            // For "%41" this is 4 * 16 + 1 = 65, the letter A; the skip then passes over both
            // digits.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else if (text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

// The content's texts; "(null)" or anything not an object reads as empty.
std::map<std::string, std::string> contentOf(const std::string& text) {
    std::map<std::string, std::string> out;
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    if (doc.HasParseError() || !doc.IsObject()) return out;
    // Members that are not strings are skipped, so a number sent as a JSON number reads as
    // missing.
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it)
        if (it->value.IsString()) out[it->name.GetString()] = it->value.GetString();
    return out;
}

// Missing and empty look the same to callers.
std::string get(const std::map<std::string, std::string>& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? "" : it->second;
}

}  // namespace

LocalAccountServer::LocalAccountServer(const Settings& settings) : m_settings(settings) {
    for (const Script& script : kScripts) {
        const std::string name = script.name;
        const bool formOnly = script.formOnly;
        // The handler keeps its own copies of the name and flag but points to this object, which
        // therefore must outlive the serving and not move.
        m_http.route(kPrefix + name,
                     [this, name, formOnly](const LocalHttpServer::Request& r) { return serve(name, formOnly, r); });
    }
    m_http.setLog([](const std::string& line) { std::fprintf(stderr, "local_account_server: %s\n", line.c_str()); });
}

bool LocalAccountServer::start(uint16_t port) { return m_http.start(port); }
bool LocalAccountServer::start(uint16_t port, std::string& why) { return m_http.start(port, why); }
void LocalAccountServer::stop() { m_http.stop(); }
// Has no trailing slash, unlike kPrefix; root() + "/" + script gives the routed path.
std::string LocalAccountServer::root() const { return "http://" + m_http.address() + "/api"; }

// Splits before decoding, so an encoded & or = inside a value survives. Items without = are
// dropped, only the first = separates, and a repeated name keeps its last value: "a=1&&b&a=2=3"
// gives only a, with "2=3".
std::map<std::string, std::string> LocalAccountServer::parseQuery(const std::string& query) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start < query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string item = query.substr(start, end - start);
        const size_t eq = item.find('=');
        if (eq != std::string::npos) out[decode(item.substr(0, eq))] = decode(item.substr(eq + 1));
        // After the last item this passes the end of the text, which stops the loop.
        start = end + 1;
    }
    return out;
}

LocalAccountServer::Query LocalAccountServer::fieldsOf(const LocalHttpServer::Request& request) {
    Query fields = parseQuery(request.query);
    if (request.method == "POST")
        for (const auto& [name, value] : parseQuery(request.body)) fields[name] = value;
    return fields;
}

// Form bodies are not part of a line, so fields sent by POST do not show up here.
std::vector<std::string> LocalAccountServer::requestLines() const {
    std::vector<std::string> lines;
    for (const LocalHttpServer::Request& r : m_http.requests())
        lines.push_back(r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query));
    return lines;
}

// Gives 32 lower-case hex digits. Signatures are compared as text, so both the case and the zero
// padding of "%02x" matter.
std::string LocalAccountServer::md5(const std::string& text) {
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(text.data(), text.size(), d, &n, EVP_md5(), nullptr);
    std::string out;
    char hex[3];
    for (unsigned int i = 0; i < n; ++i) {
        std::snprintf(hex, sizeof hex, "%02x", d[i]);
        out += hex;
    }
    return out;
}

// An existing account of that name is replaced and gets a new open id.
void LocalAccountServer::addAccount(const std::string& name, const std::string& digest, const std::string& mobile) {
    std::lock_guard<std::mutex> g(m_lock);
    m_accounts[name] = Account{name, digest, "open-" + std::to_string(m_nextId++), mobile};
}

bool LocalAccountServer::account(const std::string& name, Account& out) const {
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_accounts.find(name);
    if (it == m_accounts.end()) return false;
    // Copied while the lock is held, so the caller never holds a reference into the map. On a
    // miss, out is left untouched.
    out = it->second;
    return true;
}

void LocalAccountServer::nameGuest(const std::string& msi, const std::string& name, const std::string& digest) {
    std::lock_guard<std::mutex> g(m_lock);
    Account& guest = m_guests[msi];
    // An id the guest already has is kept, so the named account continues with the id of the
    // earlier guest logins. An unknown msi is created on the spot.
    if (guest.openId.empty()) guest.openId = "open-" + std::to_string(m_nextId++);
    guest.name = name;
    guest.digest = digest;
    m_accounts[name] = guest;
}

std::string LocalAccountServer::lastCode(const std::string& mobile) const {
    std::lock_guard<std::mutex> g(m_lock);
    return get(m_codes, mobile.c_str());
}

int LocalAccountServer::logins() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_logins;
}

int LocalAccountServer::installs() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_installs;
}

std::vector<std::string> LocalAccountServer::roleReports() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_roleReports;
}

void LocalAccountServer::dropNext(const std::string& script) {
    std::lock_guard<std::mutex> g(m_lock);
    m_dropNext.insert(script);
}

LocalHttpServer::Reply LocalAccountServer::serve(const std::string& script, bool formOnly,
                                                 const LocalHttpServer::Request& request) {
    {
        std::lock_guard<std::mutex> g(m_lock);
        // erase reports whether the script was marked and clears the mark in one step, so one
        // dropNext costs one request. Two calls before that request still count once, as the marks
        // are a set.
        if (m_dropNext.erase(script) != 0) {
            Reply dropped;
            dropped.mode = LocalHttpServer::Mode::Nothing;
            return dropped;
        }
    }
    // A POST that also carries a query is refused too. This comes before the fields are read, so
    // refused requests never reach the access log below.
    if (formOnly && (request.method != "POST" || !request.query.empty())) {
        Reply refused = json(1002, "请用POST表单");
        refused.status = 405;
        return refused;
    }
    const Query q = fieldsOf(request);
    if (m_accessLog)
        std::fprintf(stderr, "local_account_server: %s %s, game \"%s\"\n", request.method.c_str(), script.c_str(),
                     get(q, "game_id").c_str());
    if (script == "open_platform/datacenter/sendlv.php") {
        std::lock_guard<std::mutex> g(m_lock);
        // Kept as received, still percent-encoded. The success reply for this script comes from
        // the end of answer.
        m_roleReports.push_back(request.method == "POST" ? request.body : request.query);
    }
    if (!signatureHolds(script, q)) return json(1001, "签名错误");
    // The content field is itself JSON, so answer gets two maps: the outer fields and the
    // content's.
    return answer(script, q, contentOf(get(q, "content")));
}

// Recomputes the MD5 from the decoded fields in the fixed order of each script. The joined order
// and the secret at its end must match what the client hashes, or the reply is 1001.
bool LocalAccountServer::signatureHolds(const std::string& script, const Query& q) const {
    const std::string sign = get(q, "sign");
    const Settings& s = m_settings;
    // Follows the order of the given list, not of the request. With msi=A and proxyVersion=2 the
    // hashed text is "msi=A&proxyVersion=2&app_secret=" plus the secret. A missing field still
    // adds its name, with an empty value.
    auto tail = [&](std::initializer_list<const char*> names) {
        std::string text;
        for (const char* n : names) text += std::string(n) + "=" + get(q, n) + "&";
        return md5(text + "app_secret=" + s.signSecret);
    };
    if (script == "open_platform/datacenter/sendlv.php") return true;
    if (script == "login_check.php")
        return sign == md5(get(q, "game_id") + get(q, "channel") + get(q, "platform") + get(q, "content") + s.appKey);
    if (script == "visitor_reg.php")
        return sign == md5(get(q, "game_id") + get(q, "channel") + get(q, "platform") + get(q, "msi") + s.appKey);
    if (script == "user_reg.php" || script == "security.php") return sign == md5(get(q, "content") + s.registrationSecret);
    if (script == "bind_username.php")
        return sign == tail({"ad_channel", "channel", "content", "game_id", "msi", "platform", "proxyVersion"});
    if (script == "is_bind_username.php") return sign == tail({"msi", "proxyVersion"});
    if (script == "record_activate.php")
        return get(q, "app_key") == s.appKey && sign == md5(get(q, "game_id") + s.appKey + get(q, "imei"));
    // Serves the code, mobile and recovery scripts: send_rand_code, bind_mobile, is_bind_mobile,
    // find_user_name and find_pwd.
    return sign == tail({"content", "msi", "proxyVersion"});
}

LocalHttpServer::Reply LocalAccountServer::answer(const std::string& script, const Query& q, const Query& c) {
    // Held for the whole answer, so a lookup and the change based on it cannot be split by another
    // thread. Nothing below may call a public method that locks, such as account or nameGuest.
    std::lock_guard<std::mutex> g(m_lock);
    const std::string msi = get(q, "msi");
    const std::string name = get(c, "user_name");
    const std::string mobile = get(c, "mobile");
    auto codeHolds = [&] { return !mobile.empty() && get(m_codes, mobile.c_str()) == get(c, "rand_code"); };
    // Open ids, session ids and SMS codes draw on one counter: a first guest login on a new server
    // gives open-10001 and sid-10002.
    auto sid = [&] { return "sid-" + std::to_string(m_nextId++); };
    auto found = m_accounts.find(name);
    if (script == "login_check.php") {
        // An unknown name and a wrong digest get the same reply.
        if (found == m_accounts.end() || found->second.digest != get(c, "passwd")) return json(1, "账号或密码错误");
        ++m_logins;
        return json(0, "", {{"open_id", found->second.openId}, {"sid", sid()}, {"user_name", name}});
    }
    if (script == "visitor_reg.php") {
        // Creates the guest on first sight of the msi; later logins find the same open id. The
        // user_name stays empty until the guest is bound to a name.
        Account& guest = m_guests[msi];
        if (guest.openId.empty()) guest.openId = "open-" + std::to_string(m_nextId++);
        ++m_logins;
        return json(0, "", {{"open_id", guest.openId}, {"sid", sid()}, {"user_name", guest.name}});
    }
    if (script == "user_reg.php") {
        if (found != m_accounts.end()) return json(2, "账号已存在");
        m_accounts[name] = Account{name, get(c, "passwd"), "open-" + std::to_string(m_nextId++), ""};
        return json(0, "", {{"open_id", m_accounts[name].openId}});
    }
    if (script == "security.php") {
        if (found == m_accounts.end() || found->second.digest != get(c, "passwd")) return json(1, "账号或密码错误");
        found->second.digest = get(c, "new_pwd");
        return json(0, "");
    }
    if (script == "send_rand_code.php") {
        if (mobile.size() != 11) return json(5, "手机号格式错误");
        char code[8];
        // Derived from the counter, so a run can be repeated: 10001 * 7919 = 79197919, which
        // leaves 197919. Smaller remainders are padded to six digits, and with the terminator they
        // fit the eight bytes.
        std::snprintf(code, sizeof code, "%06d", (m_nextId++ * 7919) % 1000000);
        m_codes[mobile] = code;
        return json(0, "");
    }
    if (script == "bind_mobile.php") {
        // The code is checked before the account, so a wrong code answers 6 even for an unknown
        // name.
        if (!codeHolds()) return json(6, "验证码错误");
        if (found == m_accounts.end()) return json(7, "账号不存在");
        found->second.mobile = mobile;
        return json(0, "");
    }
    if (script == "is_bind_mobile.php") {
        if (found == m_accounts.end() || found->second.mobile.empty()) return json(3, "未绑定手机");
        return json(0, "", {{"mobile", found->second.mobile}});
    }
    if (script == "find_user_name.php" || script == "find_pwd.php") {
        if (!codeHolds()) return json(6, "验证码错误");
        // Goes through the accounts in name order and stops at the first with this mobile;
        // find_pwd changes that one only. codeHolds has ruled out an empty mobile, so accounts
        // without one cannot match.
        for (auto& [n, a] : m_accounts) {
            if (a.mobile != mobile) continue;
            if (script == "find_pwd.php") a.digest = get(c, "new_pwd");
            return json(0, "", {{"user_name", n}});
        }
        return json(8, "该手机未绑定账号");
    }
    if (script == "bind_username.php") {
        // Checked before the guest is touched, so a taken name leaves it unchanged.
        if (found != m_accounts.end()) return json(2, "账号已存在");
        // Repeats the steps of nameGuest because the lock is already held here. The guest's open
        // id carries over to the account.
        Account& guest = m_guests[msi];
        if (guest.openId.empty()) guest.openId = "open-" + std::to_string(m_nextId++);
        guest.name = name;
        guest.digest = get(c, "passwd");
        m_accounts[name] = guest;
        return json(0, "");
    }
    if (script == "is_bind_username.php") {
        // Uses find, not [], so that asking about an unknown msi does not create a guest.
        auto guest = m_guests.find(msi);
        if (guest == m_guests.end() || guest->second.name.empty()) return json(4, "未绑定账号");
        return json(0, "", {{"user_name", guest->second.name}});
    }
    if (script == "record_activate.php") {
        ++m_installs;
        return json(0, "");
    }
    return json(0, "");
}

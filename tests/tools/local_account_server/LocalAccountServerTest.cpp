/*
 * Drives a LocalAccountServer over HTTP with libcurl and checks its JSON answers. The fixture
 * starts the service before each test and builds requests signed with the same keys the service
 * was given; fetch sends them and parse reduces the reply to a code and one text field. Two
 * signing schemes occur: the code family hashes named fields with the secret, while logins hash
 * bare values with the app key. Accounts and guest names are seeded straight through service_, and
 * its counters and records are then compared with what the HTTP answers said.
 */
#include <gtest/gtest.h>

#include <string>

#include <curl/curl.h>
#include <rapidjson/document.h>

#include "LocalAccountServer.h"

namespace {

// These go both into the service's constructor and into the signatures made here, so a change of
// either reaches both sides except for kCodeSign, which has to be worked out again.
constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kSecret = "fedcba9876543210fedcba9876543210";
constexpr const char* kMsi = "6D92078A-8246-4BA4-AE5B-76104861E7DC";
// md5("content={"mobile":"13800138000"}&msi=<kMsi>&proxyVersion=1.2.0&app_secret=<kSecret>"), worked out apart.
constexpr const char* kCodeSign = "7afceeac921377a5e8ac3d9ed9e86868";

// libcurl may deliver a body in several pieces, hence the append. Returning any count other than
// size * n makes it abort the transfer.
size_t keep(char* data, size_t size, size_t n, void* target) {
    static_cast<std::string*>(target)->append(data, size * n);
    return size * n;
}

// The JSON contents hold quotes, braces and colons that must be percent-encoded in a form.
// Signatures are taken over the raw text, so escape only what is sent. libcurl owns the buffer's
// allocation, so it is copied first and then released with curl_free.
std::string escape(const std::string& text) {
    char* e = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string out(e);
    curl_free(e);
    return out;
}

// A plain libcurl client, so the service is checked without the game's code.
std::string fetch(const std::string& url, const std::string* post = nullptr) {
    std::string body;
    CURL* h = curl_easy_init();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    // A service that never answers fails the test after ten seconds instead of hanging the run.
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 10L);
    // Setting the fields turns the request into a POST, even when the string is empty; a null post
    // stays a GET. libcurl keeps the pointer without copying, so the string must live until the
    // transfer ends.
    if (post) curl_easy_setopt(h, CURLOPT_POSTFIELDS, post->c_str());
    // A failed transfer is not reported apart: the caller gets whatever arrived, which is an empty
    // string when the connection is dropped before a reply.
    curl_easy_perform(h);
    curl_easy_cleanup(h);
    return body;
}

// The code stays -100 when the body is not a JSON object with a code, so a missing reply cannot
// pass for one of the codes the tests expect.
struct Answer {
    int code = -100;
    std::string field;
};
Answer parse(const std::string& body, const char* field = nullptr) {
    rapidjson::Document d;
    d.Parse(body.c_str());
    Answer a;
    if (d.HasParseError() || !d.IsObject() || !d.HasMember("code")) return a;
    a.code = d["code"].GetInt();
    // An absent field and one holding an empty text both come out as "", which the guest test
    // reads as no name yet.
    if (field && d.HasMember(field)) a.field = d[field].GetString();
    return a;
}

class AccountService : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no request goes to a service
    // that did not start.
    void SetUp() override { ASSERT_TRUE(service_.start()); }
    std::string md5(const std::string& t) { return LocalAccountServer::md5(t); }
    // A request of the verification-code family, signed over content, msi and version, as a form.
    std::string codeFamily(const char* script, const std::string& content) {
        // The signed text takes the content unescaped and the fields in this fixed order, with the
        // secret last; the form below sends the same content escaped.
        const std::string sign =
            md5("content=" + content + "&msi=" + kMsi + "&proxyVersion=1.2.0&app_secret=" + kSecret);
        const std::string form = "content=" + escape(content) + "&sign=" + sign + "&msi=" + kMsi + "&proxyVersion=1.2.0";
        return fetch(service_.root() + "/" + script, &form);
    }
    std::string loginForm(const std::string& name, const std::string& digest) {
        const std::string content = R"({"passwd":")" + digest + R"(","user_name":")" + name + R"("})";
        // The signed text is game_id, channel and platform run together (gam + ch + ios), then the
        // raw content and the app key, with no separators. The remaining form fields are not
        // covered by it.
        const std::string sign = md5("gamchios" + content + kAppKey);
        return "game_id=gam&channel=ch&platform=ios&ad_channel=ad&content=" + escape(content) + "&sign=" + sign +
               "&msi=" + kMsi + "&phoneType=x&netType=wifi";
    }
    // Returns the raw body, not an Answer, so that a test can tell a dropped reply ("") from a
    // refusal.
    std::string login(const std::string& name, const std::string& digest) {
        const std::string form = loginForm(name, digest);
        return fetch(service_.root() + "/login_check.php", &form);
    }
    LocalAccountServer service_{{kAppKey, kSecret, "reg-secret12"}};
};

TEST_F(AccountService, ASignatureWorkedOutApartIsAcceptedAndAnyOtherRefused) {
    const std::string content = R"({"mobile":"13800138000"})";
    const std::string url = service_.root() + "/send_rand_code.php";
    const std::string base = "content=" + escape(content) + "&msi=" + kMsi + "&proxyVersion=1.2.0&sign=";
    // The second signature differs from the right one in its last digit alone, 9 for 8; the third
    // is empty. base ends in "&sign=" so that each can simply be appended.
    for (const auto& [sign, code] : {std::pair<std::string, int>{kCodeSign, 0}, {"7afceeac921377a5e8ac3d9ed9e86869", 1001}, {"", 1001}}) {
        const std::string form = base + sign;
        EXPECT_EQ(parse(fetch(url, &form)).code, code) << sign;
    }
    // Refused requests are recorded as well as the accepted one.
    EXPECT_EQ(service_.http().requestsFor("/api/send_rand_code.php").size(), 3u);
}

TEST_F(AccountService, AnAccountLogsInWithItsDigestOnly) {
    service_.addAccount("hero01", md5("123456"));
    const Answer ok = parse(login("hero01", md5("123456")), "open_id");
    EXPECT_EQ(ok.code, 0);
    LocalAccountServer::Account a;
    ASSERT_TRUE(service_.account("hero01", a));
    EXPECT_EQ(ok.field, a.openId);
    // The account was stored with a digest, so the plain password does not match it. An unknown
    // name gets the same code 1.
    EXPECT_EQ(parse(login("hero01", "123456")).code, 1);
    EXPECT_EQ(parse(login("nobody", md5("123456"))).code, 1);
    // The two refused tries are not counted.
    EXPECT_EQ(service_.logins(), 1);
}

TEST_F(AccountService, TheLastSmsCodeBindsAMobileAndFindsTheAccount) {
    service_.addAccount("hero01", md5("123456"));
    ASSERT_EQ(parse(codeFamily("send_rand_code.php", R"({"mobile":"13800138000"})")).code, 0);
    // Reading the code from the service takes the place of receiving the message.
    const std::string code = service_.lastCode("13800138000");
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(parse(codeFamily("is_bind_mobile.php", R"({"user_name":"hero01"})")).code, 3);
    // Seven characters can never equal the six-character code, whatever was drawn.
    EXPECT_EQ(parse(codeFamily("bind_mobile.php", R"({"mobile":"13800138000","rand_code":"000000x","user_name":"hero01"})")).code, 6);
    EXPECT_EQ(parse(codeFamily("bind_mobile.php",
                               R"({"mobile":"13800138000","rand_code":")" + code + R"(","user_name":"hero01"})"))
                  .code,
              0);
    EXPECT_EQ(parse(codeFamily("is_bind_mobile.php", R"({"user_name":"hero01"})"), "mobile").field, "13800138000");
    // The code is not used up by the binding: the same one finds the name here and sets a new
    // password below.
    EXPECT_EQ(parse(codeFamily("find_user_name.php", R"({"mobile":"13800138000","rand_code":")" + code + R"("})"),
                    "user_name")
                  .field,
              "hero01");
    EXPECT_EQ(parse(codeFamily("find_pwd.php", R"({"mobile":"13800138000","rand_code":")" + code +
                                                   R"(","new_pwd":")" + md5("654321") + R"("})"))
                  .code,
              0);
    EXPECT_EQ(parse(login("hero01", md5("654321"))).code, 0);
}

TEST_F(AccountService, AGuestIsKnownByItsDeviceAndGetsItsNameOnceBound) {
    // For a guest the device id stands in the signed text where a login has its content; the
    // content field itself is sent as an escaped "(null)".
    const std::string sign = md5("gamchios" + std::string(kMsi) + kAppKey);
    const std::string url = service_.root() + "/visitor_reg.php?game_id=gam&channel=ch&platform=ios&ad_channel=ad&content=%28null%29&sign=" +
                            sign + "&msi=" + kMsi + "&proxyVersion=1.0.0";
    const Answer first = parse(fetch(url), "open_id");
    ASSERT_EQ(first.code, 0);
    EXPECT_EQ(parse(fetch(url), "user_name").field, "");
    service_.nameGuest(kMsi, "guest99", md5("123456"));
    EXPECT_EQ(parse(fetch(url), "user_name").field, "guest99");
    // Naming the guest keeps its open_id, and the password login below reaches the same account.
    EXPECT_EQ(parse(fetch(url), "open_id").field, first.field);
    EXPECT_EQ(parse(login("guest99", md5("123456")), "open_id").field, first.field);
}

TEST_F(AccountService, InstallAndRoleReportsAreRecordedAndADroppedTryLeavesTheNext) {
    const std::string form = "game_id=gam&app_key=" + std::string(kAppKey) + "&imei=" + kMsi +
                             "&platform=ios&channel=ch&ad_channel=ad&ip=&phone_type=iPhone&sign=" +
                             md5("gam" + std::string(kAppKey) + kMsi);
    EXPECT_EQ(parse(fetch(service_.root() + "/record_activate.php", &form)).code, 0);
    // This signature is right for the fields it is sent with, gam + other + x, so the refusal
    // comes from the app key and not from the sign.
    const std::string wrongKey = "game_id=gam&app_key=other&imei=x&sign=" + md5("gamotherx");
    EXPECT_EQ(parse(fetch(service_.root() + "/record_activate.php", &wrongKey)).code, 1001);
    EXPECT_EQ(service_.installs(), 1);
    fetch(service_.root() + "/open_platform/datacenter/sendlv.php?uid=5000000000&open_id=%28null%29");
    ASSERT_EQ(service_.roleReports().size(), 1u);
    // The query is kept as sent, still escaped, and the uid is larger than 32 bits can hold.
    EXPECT_EQ(service_.roleReports()[0], "uid=5000000000&open_id=%28null%29");
    service_.addAccount("hero01", md5("123456"));
    // The drop is spent on one request: the first login gets no body, and the same login sent
    // again succeeds.
    service_.dropNext("login_check.php");
    EXPECT_EQ(login("hero01", md5("123456")), "");
    EXPECT_EQ(parse(login("hero01", md5("123456"))).code, 0);
}

// A script whose fields hold a digest, a code, a mobile or the app key takes them from a form
// body alone; the guest login takes a query or a form.
TEST_F(AccountService, AFormScriptRefusesItsFieldsInAUrl) {
    service_.addAccount("hero01", md5("123456"));
    const std::string form = loginForm("hero01", md5("123456"));
    const std::string script = service_.root() + "/login_check.php";
    // Passing its address gives fetch a non-null body, which makes a POST with nothing in it.
    const std::string empty;
    const struct {
        const char* what;
        std::string url;
        const std::string* body;  // null: a GET
        int code;
    } cases[] = {
        {"GET with the fields in the query", script + "?" + form, nullptr, 1002},
        {"POST with the fields in the query", script + "?" + form, &empty, 1002},
        {"POST with the fields in the body", script, &form, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(parse(fetch(c.url, c.body)).code, c.code) << c.what;
    // The two refused shapes must not have logged in on the way to their 1002.
    EXPECT_EQ(service_.logins(), 1);
    const std::string visitor = "game_id=gam&channel=ch&platform=ios&ad_channel=ad&content=%28null%29&sign=" +
                                md5("gamchios" + std::string(kMsi) + kAppKey) + "&msi=" + kMsi + "&proxyVersion=1.0.0";
    EXPECT_EQ(parse(fetch(service_.root() + "/visitor_reg.php?" + visitor)).code, 0);
    EXPECT_EQ(parse(fetch(service_.root() + "/visitor_reg.php", &visitor)).code, 0);
}

}  // namespace

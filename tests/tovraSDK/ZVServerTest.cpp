#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "AccountServiceFixture.h"
#include "support/FileSizeLimit.h"

namespace {

using Query = std::map<std::string, std::string>;
using Call = std::function<void(ZVServer::Completion)>;

NSDictionary content(std::initializer_list<std::pair<const char*, const char*>> values) {
    NSDictionary d;
    for (const auto& [k, v] : values) d.setString(k, v);
    return d;
}

std::vector<std::string> namesOf(const std::string& query) {
    std::vector<std::string> names;
    std::stringstream in(query);
    std::string item;
    while (std::getline(in, item, '&')) names.push_back(item.substr(0, item.find('=')));
    return names;
}

const std::string kDigest = "e10adc3949ba59abbe56e057f20f883e";  // "123456"

struct EndpointCase {
    const char* script;
    Call call;
    std::vector<std::string> query;
    std::string contentJson;  // as the service must see it
    const char* noDataReason;
    bool form;  // its fields go as a POST form body, the URL without a query
};

std::vector<EndpointCase> endpointCases() {
    static const NSDictionary login = content({{"user_name", "hero01"}, {"passwd", kDigest.c_str()}});
    static const NSDictionary reg = content({{"user_name", "newhero"}, {"passwd", kDigest.c_str()}});
    static const NSDictionary reset =
        content({{"user_name", "hero01"}, {"passwd", kDigest.c_str()}, {"new_pwd", "c33367701511b4f6020ec61ded352059"}});
    static const NSDictionary mobile = content({{"mobile", "13800138000"}});
    static const NSDictionary bindM = content({{"mobile", "13800138000"}, {"rand_code", "x"}, {"user_name", "hero01"}});
    static const NSDictionary name = content({{"user_name", "hero01"}});
    static const NSDictionary findName = content({{"mobile", "13800138000"}, {"rand_code", "x"}});
    static const NSDictionary findPwd = content({{"mobile", "13800138000"}, {"rand_code", "x"}, {"new_pwd", "d"}});
    static const NSDictionary bindU = content({{"user_name", "guest99"}, {"passwd", kDigest.c_str()}});
    const std::vector<std::string> codeQuery{"content", "sign", "msi", "proxyVersion"};
    return {
        {"login_check.php", [](auto d) { ZVServer::sendLogin(&login, d); },
         {"game_id", "channel", "platform", "ad_channel", "content", "sign", "msi", "phoneType", "netType"},
         R"({"passwd":"e10adc3949ba59abbe56e057f20f883e","user_name":"hero01"})", "未知错误", true},
        {"visitor_reg.php", [](auto d) { ZVServer::sendVisitorLogin(nullptr, d); },
         {"game_id", "channel", "platform", "ad_channel", "content", "sign", "msi", "proxyVersion"}, "(null)", "未知错误", false},
        {"user_reg.php", [](auto d) { ZVServer::sendReg(&reg, d); }, {"content", "sign", "msi", "platform"},
         R"({"passwd":"e10adc3949ba59abbe56e057f20f883e","user_name":"newhero"})", "未知错误", true},
        {"security.php", [](auto d) { ZVServer::sendResetPW(&reset, d); }, {"content", "sign", "msi", "platform"},
         R"({"new_pwd":"c33367701511b4f6020ec61ded352059","passwd":"e10adc3949ba59abbe56e057f20f883e","user_name":"hero01"})",
         "未知错误", true},
        {"send_rand_code.php", [](auto d) { ZVServer::sendYZM(&mobile, d); }, codeQuery, R"({"mobile":"13800138000"})",
         "网络异常", true},
        {"bind_mobile.php", [](auto d) { ZVServer::bindMobile(&bindM, d); }, codeQuery,
         R"({"mobile":"13800138000","rand_code":"x","user_name":"hero01"})", "网络异常", true},
        {"is_bind_mobile.php", [](auto d) { ZVServer::isBindMobile(&name, d); }, codeQuery, R"({"user_name":"hero01"})",
         "网络异常", true},
        {"find_user_name.php", [](auto d) { ZVServer::findUsername(&findName, d); }, codeQuery,
         R"({"mobile":"13800138000","rand_code":"x"})", "网络异常", true},
        {"find_pwd.php", [](auto d) { ZVServer::findPassword(&findPwd, d); }, codeQuery,
         R"({"mobile":"13800138000","new_pwd":"d","rand_code":"x"})", "网络异常", true},
        {"bind_username.php", [](auto d) { ZVServer::bindUsername(&bindU, d); },
         {"ad_channel", "channel", "content", "sign", "game_id", "msi", "platform", "proxyVersion"},
         R"({"passwd":"e10adc3949ba59abbe56e057f20f883e","user_name":"guest99"})", "网络异常", true},
        {"is_bind_username.php", [](auto d) { ZVServer::isBindUsername(&name, d); }, {"sign", "msi", "proxyVersion"}, "",
         "网络异常", false},
        {"open_platform/datacenter/sendlv.php", [](auto d) { ZVServer::sendEnter(5000000000LL, 3, 12, nullptr, d); },
         {"game_id", "channel", "ad_channel", "uid", "open_id", "server_id", "lv", "msi", "extraInfo", "gid", "platform"},
         "", "未知错误", false},
    };
}

class ZVServerTest : public AccountServiceFixture {
protected:
    // Sends one request and waits for its reply.
    NSDictionary replyOf(const Call& call) {
        NSDictionary reply;
        int calls = 0;
        call([&](const NSDictionary& r) {
            reply = r;
            ++calls;
        });
        EXPECT_TRUE(pumpUntil([&] { return calls > 0; }));
        settle();
        EXPECT_EQ(calls, 1);
        return reply;
    }
    std::string path(const char* script) const { return std::string(LocalAccountServer::kPrefix) + script; }
    Query lastQuery(const char* script) {
        const auto requests = service_.http().requestsFor(path(script));
        if (requests.empty()) return {};
        return LocalAccountServer::fieldsOf(requests.back());
    }
};

TEST(ZVServerText, Md5IsLowerCaseHexOfTheBytesBeforeAZero) {
    const struct {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"123456", "e10adc3949ba59abbe56e057f20f883e"},
        {std::string("ab\0cd", 5), "187ef4436122d1cc2f40dc2b92f0eba0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZVServer::md5(c.text), c.digest) << c.text;
}

TEST(ZVServerText, UrlencodeLeavesOnlyUnreservedCharacters) {
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {" /%é", "%20%2F%25%C3%A9"},
        {"aZ09-._~", "aZ09-._~"},
        {"!*'();:@&=+$,/?%#[]", "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ZVServer::urlencode(c.text), c.encoded) << c.text;
}

TEST_F(ZVServerTest, BeforeInitEveryRequestAnswersAtOnceAndSendsNothing) {
    for (const EndpointCase& c : endpointCases()) {
        int calls = 0;
        NSDictionary reply;
        c.call([&](const NSDictionary& r) {
            reply = r;
            ++calls;
        });
        EXPECT_EQ(calls, 1) << c.script;
        EXPECT_EQ(reply.stringForKey("code"), "-1") << c.script;
        EXPECT_TRUE(reply.isText("code")) << c.script;
        EXPECT_EQ(reply.stringForKey("reason"), "SDK未初始化") << c.script;
        c.call(nullptr);  // no completion: nothing at all
    }
    settle();
    EXPECT_TRUE(service_.http().requests().empty());
}

TEST_F(ZVServerTest, EveryEndpointSendsItsFieldsInOrderSignedAsTheServiceChecks) {
    initClient();
    service_.addAccount("hero01", kDigest);
    for (const EndpointCase& c : endpointCases()) {
        service_.http().clearRequests();
        const NSDictionary reply = replyOf(c.call);
        // The service answers 1001 to a signature it does not recompute.
        EXPECT_NE(reply.integerForKey("code"), 1001) << c.script;
        EXPECT_TRUE(reply.has("code")) << c.script;
        const auto requests = service_.http().requestsFor(path(c.script));
        ASSERT_EQ(requests.size(), 1u) << c.script;
        const LocalHttpServer::Request& r = requests[0];
        if (c.form) {
            EXPECT_EQ(r.method, "POST") << c.script;
            EXPECT_EQ(r.query, "") << c.script;
            EXPECT_EQ(r.headers.count("content-type") ? r.headers.at("content-type") : "",
                      "application/x-www-form-urlencoded")
                << c.script;
        } else {
            EXPECT_EQ(r.method, "GET") << c.script;
        }
        EXPECT_EQ(namesOf(c.form ? r.body : r.query), c.query) << c.script;
        const Query q = LocalAccountServer::fieldsOf(requests[0]);
        if (!c.contentJson.empty()) {
            EXPECT_EQ(q.at("content"), c.contentJson) << c.script;
        }
        EXPECT_EQ(q.at("msi"), kIdfa) << c.script;
    }
}

TEST_F(ZVServerTest, SignaturesMatchDigestsWorkedOutByHand) {
    initClient();
    service_.addAccount("hero01", kDigest);
    const NSDictionary login = content({{"user_name", "hero01"}, {"passwd", kDigest.c_str()}});
    replyOf([&](auto d) { ZVServer::sendLogin(&login, d); });
    replyOf([&](auto d) { ZVServer::sendVisitorLogin(nullptr, d); });
    const NSDictionary mobile = content({{"mobile", "13800138000"}});
    replyOf([&](auto d) { ZVServer::sendYZM(&mobile, d); });
    EXPECT_EQ(lastQuery("login_check.php").at("sign"), "ef44542196f4eff01c3c96b756b3ae1a");
    EXPECT_EQ(lastQuery("visitor_reg.php").at("sign"), "764e76d2b0e1ca2d872b2aef608376f5");
    EXPECT_EQ(lastQuery("send_rand_code.php").at("sign"), "7afceeac921377a5e8ac3d9ed9e86868");
    const Query q = lastQuery("login_check.php");
    EXPECT_EQ(q.at("game_id"), "sample_game");
    EXPECT_EQ(q.at("channel"), "appstore");
    EXPECT_EQ(q.at("ad_channel"), "ad01");
    EXPECT_EQ(q.at("platform"), "ios");
    EXPECT_EQ(q.at("phoneType"), "iPhone-iOS-9");
    EXPECT_EQ(lastQuery("visitor_reg.php").at("proxyVersion"), "1.0.0");
    EXPECT_EQ(lastQuery("send_rand_code.php").at("proxyVersion"), "1.2.0");
}

TEST_F(ZVServerTest, NetTypeFollowsReachability) {
    initClient();
    const struct {
        Reachability::Status status;
        const char* text;
    } cases[] = {{Reachability::ReachableViaWWAN, "3G"},
                 {Reachability::ReachableViaWiFi, "wifi"},
                 {Reachability::NotReachable, "noNetwork"}};
    const NSDictionary login = content({{"user_name", "hero01"}, {"passwd", kDigest.c_str()}});
    for (const auto& c : cases) {
        Reachability::setStatus(c.status);
        replyOf([&](auto d) { ZVServer::sendLogin(&login, d); });
        EXPECT_EQ(lastQuery("login_check.php").at("netType"), c.text);
    }
}

TEST_F(ZVServerTest, RoleReportIsUnsignedAndCarriesTheWholeUserIdAndNullOpenIdBeforeALogin) {
    initClient();
    const std::string extra = "a b&c";
    replyOf([&](auto d) { ZVServer::sendEnter(5000000001LL, -2, 33, &extra, d); });
    replyOf([&](auto d) { ZVServer::sendEnter(1, 2, 3, nullptr, d); });
    const auto reports = service_.roleReports();
    ASSERT_EQ(reports.size(), 2u);
    const Query first = LocalAccountServer::parseQuery(reports[0]);
    EXPECT_EQ(first.count("sign"), 0u);
    EXPECT_EQ(first.at("uid"), "5000000001");
    EXPECT_EQ(first.at("server_id"), "-2");
    EXPECT_EQ(first.at("lv"), "33");
    EXPECT_EQ(first.at("open_id"), "(null)");
    EXPECT_EQ(first.at("extraInfo"), "a b&c");
    EXPECT_EQ(first.at("gid"), "7");
    EXPECT_EQ(LocalAccountServer::parseQuery(reports[1]).at("extraInfo"), "(null)");
    // Without a completion the report still goes out.
    ZVServer::sendEnter(9, 9, 9, nullptr, nullptr);
    settle();
    EXPECT_EQ(service_.roleReports().size(), 3u);
}

TEST_F(ZVServerTest, LoginKeepsTheOpenIdOnlyOnCodeZeroAndTheRoleReportCarriesIt) {
    initClient();
    service_.addAccount("hero01", kDigest);
    const NSDictionary wrong = content({{"user_name", "hero01"}, {"passwd", "0000"}});
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::sendLogin(&wrong, d); }).integerForKey("code"), 1);
    EXPECT_EQ(ZVServer::openID(), "(null)");
    const NSDictionary right = content({{"user_name", "hero01"}, {"passwd", kDigest.c_str()}});
    const NSDictionary reply = replyOf([&](auto d) { ZVServer::sendLogin(&right, d); });
    LocalAccountServer::Account account;
    ASSERT_TRUE(service_.account("hero01", account));
    EXPECT_EQ(reply.integerForKey("code"), 0);
    EXPECT_EQ(ZVServer::openID(), account.openId);
    EXPECT_FALSE(reply.stringForKey("sid").empty());
    replyOf([&](auto d) { ZVServer::sendEnter(1, 1, 1, nullptr, d); });
    EXPECT_EQ(LocalAccountServer::parseQuery(service_.roleReports().back()).at("open_id"), account.openId);
}

TEST_F(ZVServerTest, AnOpenIdWithQueryCharactersAddsNoParameter) {
    initClient();
    service_.http().answerJson(path("visitor_reg.php"), R"({"code":0,"open_id":"a&b=c","sid":"s"})");
    replyOf([&](auto d) { ZVServer::sendVisitorLogin(nullptr, d); });
    replyOf([&](auto d) { ZVServer::sendEnter(1, 1, 1, nullptr, d); });
    const Query q = LocalAccountServer::parseQuery(service_.roleReports().back());
    EXPECT_EQ(q.at("open_id"), "a&b=c");
    EXPECT_EQ(q.count("b"), 0u);
    EXPECT_EQ(namesOf(service_.roleReports().back()).size(), 11u);
}

TEST_F(ZVServerTest, AReplyThatIsNotAnObjectWithANumericCodeIsTheEndpointsOwnFailure) {
    initClient();
    service_.addAccount("hero01", kDigest);
    const std::string big(ZVServer::kReplyLimit + 1, ' ');
    const struct {
        const char* what;
        LocalHttpServer::Reply reply;
    } kinds[] = {
        {"not JSON", {200, "<html>busy</html>"}},
        {"empty body", {200, ""}},
        {"status 500", {500, R"({"code":0})"}},
        {"JSON array", {200, R"([{"code":0}])"}},
        {"no code", {200, R"({"open_id":"x","sid":"y"})"}},
        {"code not numeric", {200, R"({"code":"ok"})"}},
        {"code null", {200, R"({"code":null})"}},
        {"above 64 KiB", {200, R"({"code":0,"pad":")" + big + R"("})"}},
        {"no byte at all", {200, "", LocalHttpServer::Mode::Nothing}},
    };
    for (const EndpointCase& c : endpointCases()) {
        for (const auto& k : kinds) {
            service_.http().answer(path(c.script), k.reply);  // the login's POST retry meets it too
            const NSDictionary reply = replyOf(c.call);
            EXPECT_EQ(reply.stringForKey("code"), "-1") << c.script << ": " << k.what;
            EXPECT_TRUE(reply.isText("code")) << c.script << ": " << k.what;
            EXPECT_EQ(reply.stringForKey("reason"), c.noDataReason) << c.script << ": " << k.what;
        }
        service_.http().forget(path(c.script));
    }
    EXPECT_EQ(ZVServer::openID(), "(null)");
}

TEST_F(ZVServerTest, ANumericTextCodeIsAcceptedAndAStalledReplyStillArrives) {
    initClient();
    service_.http().answerJson(path("is_bind_mobile.php"), R"({"code":"0","mobile":"13800138000"})");
    const NSDictionary mobile = content({{"user_name", "hero01"}});
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::isBindMobile(&mobile, d); }).stringForKey("mobile"), "13800138000");
    LocalHttpServer::Reply stalled{200, R"({"code":3,"reason":"未绑定手机"})", LocalHttpServer::Mode::Stall};
    stalled.stallMs = 300;
    service_.http().answer(path("is_bind_mobile.php"), stalled);
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::isBindMobile(&mobile, d); }).stringForKey("reason"), "未绑定手机");
}

TEST_F(ZVServerTest, ALoginWhoseFirstTryIsDroppedTriesOnceMoreAndKeepsItsOpenId) {
    initClient();
    service_.addAccount("hero01", kDigest);
    service_.dropNext("login_check.php");
    const NSDictionary login = content({{"user_name", "hero01"}, {"passwd", kDigest.c_str()}});
    const NSDictionary reply = replyOf([&](auto d) { ZVServer::sendLogin(&login, d); });
    const auto requests = service_.http().requestsFor(path("login_check.php"));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].body, requests[0].body);
    EXPECT_EQ(requests[1].query, "");
    EXPECT_EQ(reply.integerForKey("code"), 0);
    LocalAccountServer::Account account;
    ASSERT_TRUE(service_.account("hero01", account));
    EXPECT_EQ(ZVServer::openID(), account.openId);
    // Only the login retries.
    service_.dropNext("visitor_reg.php");
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::sendVisitorLogin(nullptr, d); }).stringForKey("code"), "-1");
    EXPECT_EQ(service_.http().requestsFor(path("visitor_reg.php")).size(), 1u);
}

TEST_F(ZVServerTest, TheInstallReportWritesTheMarkerOnlyOnCodeZero) {
    const struct {
        const char* what;
        const char* reply;  // null: the service's own handler
        bool marker;
    } cases[] = {
        {"service accepts", nullptr, true},
        {"service refuses", R"({"code":9,"reason":"no"})", false},
        {"not JSON", "oops", false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(markerPath());
        service_.http().clearRequests();
        if (c.reply) service_.http().answerJson(path("record_activate.php"), c.reply);
        else service_.http().forget(path("record_activate.php"));
        ZVServer::reset();
        initClient(false);
        EXPECT_TRUE(pumpUntil([&] { return !service_.http().requestsFor(path("record_activate.php")).empty(); }));
        settle();
        EXPECT_EQ(std::filesystem::exists(markerPath()), c.marker) << c.what;
        const auto posts = service_.http().requestsFor(path("record_activate.php"));
        ASSERT_EQ(posts.size(), 1u) << c.what;
        EXPECT_EQ(posts[0].method, "POST");
        const Query form = LocalAccountServer::parseQuery(posts[0].body);
        EXPECT_EQ(form.at("imei"), kIdfa);
        EXPECT_EQ(form.at("phone_type"), "iPhone");
        EXPECT_EQ(form.at("ip"), "");
    }
    std::ifstream in(markerPath());
    std::string text;
    EXPECT_FALSE(std::getline(in, text));  // the last case left none
    // A marker that is there skips the report.
    markInstalled();
    service_.http().clearRequests();
    ZVServer::reset();
    initClient(false);
    settle();
    EXPECT_TRUE(service_.http().requestsFor(path("record_activate.php")).empty());
    std::ifstream kept(markerPath());
    std::getline(kept, text);
    EXPECT_EQ(text, "activated.");
}

// A marker the disk could not hold is no marker: the install is reported again at the next start.
TEST_F(ZVServerTest, TheInstallMarkerIsNotLeftHalfWrittenOnAFullDisk) {
    std::filesystem::remove(markerPath());
    service_.http().clearRequests();
    service_.http().forget(path("record_activate.php"));
    ZVServer::reset();
    initClient(false);
    {
        FileSizeLimit disk(4);
        ASSERT_TRUE(disk.ok());
        EXPECT_TRUE(pumpUntil([&] { return !service_.http().requestsFor(path("record_activate.php")).empty(); }));
        settle();
    }
    EXPECT_FALSE(std::filesystem::exists(markerPath()));
    EXPECT_FALSE(std::filesystem::exists(markerPath() + ".tmp"));
    service_.http().clearRequests();
    ZVServer::reset();
    initClient(false);
    EXPECT_TRUE(pumpUntil([&] { return !service_.http().requestsFor(path("record_activate.php")).empty(); }));
    settle();
    std::ifstream in(markerPath());
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "activated.");
}

TEST_F(ZVServerTest, CompletionsRunOnceOnTheMainThread) {
    initClient();
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<int> calls{0};
    bool offMain = false;
    for (int i = 0; i < 4; ++i)
        ZVServer::sendVisitorLogin(nullptr, [&](const NSDictionary&) {
            ++calls;
            offMain = offMain || std::this_thread::get_id() != main;
        });
    // Nothing arrives until the main queue runs.
    DispatchQueue::waitIdle();
    EXPECT_EQ(calls.load(), 0);
    settle();
    EXPECT_EQ(calls.load(), 4);
    EXPECT_FALSE(offMain);
}

TEST_F(ZVServerTest, NoLogLineCarriesContentSignaturesDigestsCodesOrTheSessionId) {
    initClient(false);
    service_.addAccount("hero01", kDigest, "13800138000");
    const NSDictionary login = content({{"user_name", "hero01"}, {"passwd", kDigest.c_str()}});
    const NSDictionary loginReply = replyOf([&](auto d) { ZVServer::sendLogin(&login, d); });
    const NSDictionary mobile = content({{"mobile", "13800138000"}});
    replyOf([&](auto d) { ZVServer::sendYZM(&mobile, d); });
    const std::string code = service_.lastCode("13800138000");
    ASSERT_FALSE(code.empty());
    const NSDictionary find = content({{"mobile", "13800138000"}, {"rand_code", code.c_str()}});
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::findUsername(&find, d); }).stringForKey("user_name"), "hero01");
    settle();
    EXPECT_TRUE(anyLogHolds("url: "));  // the lines are there, only without the values
    EXPECT_TRUE(anyLogHolds("[mird] sendLogin:"));
    for (const std::string& secret : {kDigest, loginReply.stringForKey("sid"), code, std::string(kAppKey),
                                      std::string("ef44542196f4eff01c3c96b756b3ae1a"), std::string("content=%7B")})
        EXPECT_FALSE(anyLogHolds(secret)) << secret;
}

TEST_F(ZVServerTest, RegistrationAndLoginCheckSendTheDigestInAFormBodyAndSucceed) {
    initClient();
    const NSDictionary account = content({{"user_name", "newhero"}, {"passwd", kDigest.c_str()}});
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::sendReg(&account, d); }).integerForKey("code"), 0);
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::sendLogin(&account, d); }).integerForKey("code"), 0);
    LocalAccountServer::Account made;
    ASSERT_TRUE(service_.account("newhero", made));
    EXPECT_EQ(made.digest, kDigest);
    EXPECT_EQ(ZVServer::openID(), made.openId);
    for (const char* script : {"user_reg.php", "login_check.php"}) {
        const auto requests = service_.http().requestsFor(path(script));
        ASSERT_EQ(requests.size(), 1u) << script;
        EXPECT_EQ(requests[0].method, "POST") << script;
        EXPECT_EQ(requests[0].query, "") << script;
        EXPECT_NE(requests[0].body.find(kDigest), std::string::npos) << script << ": the digest travels in the body";
    }
    const std::vector<std::string> lines = service_.requestLines();
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_EQ(line.find(kDigest), std::string::npos) << line;
}

// What a proxy or the service's access log keeps of each request, and every line the client
// logs, over every script that carries a password digest, a code or a mobile number.
TEST_F(ZVServerTest, NoRequestLineOrLogLineHoldsADigestACodeOrAMobile) {
    initClient(false);
    service_.addAccount("hero01", kDigest);
    const std::string changed = "c33367701511b4f6020ec61ded352059", found = "0f1e2d3c4b5a69788796a5b4c3d2e1f0",
                      named = "99887766554433221100ffeeddccbbaa", mobileNumber = "13912345678";
    const NSDictionary reg = content({{"user_name", "newhero"}, {"passwd", kDigest.c_str()}});
    const NSDictionary login = content({{"user_name", "hero01"}, {"passwd", kDigest.c_str()}});
    const NSDictionary reset = content({{"user_name", "hero01"}, {"passwd", kDigest.c_str()}, {"new_pwd", changed.c_str()}});
    const NSDictionary mobile = content({{"mobile", mobileNumber.c_str()}});
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::sendReg(&reg, d); }).integerForKey("code"), 0);
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::sendLogin(&login, d); }).integerForKey("code"), 0);
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::sendResetPW(&reset, d); }).integerForKey("code"), 0);
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::sendYZM(&mobile, d); }).integerForKey("code"), 0);
    const std::string code = service_.lastCode(mobileNumber);
    ASSERT_FALSE(code.empty());
    const NSDictionary bind = content({{"mobile", mobileNumber.c_str()}, {"rand_code", code.c_str()}, {"user_name", "hero01"}});
    const NSDictionary findName = content({{"mobile", mobileNumber.c_str()}, {"rand_code", code.c_str()}});
    const NSDictionary findPwd =
        content({{"mobile", mobileNumber.c_str()}, {"rand_code", code.c_str()}, {"new_pwd", found.c_str()}});
    const NSDictionary bindName = content({{"user_name", "guest99"}, {"passwd", named.c_str()}});
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::bindMobile(&bind, d); }).integerForKey("code"), 0);
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::findUsername(&findName, d); }).integerForKey("code"), 0);
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::findPassword(&findPwd, d); }).integerForKey("code"), 0);
    EXPECT_EQ(replyOf([&](auto d) { ZVServer::bindUsername(&bindName, d); }).integerForKey("code"), 0);
    settle();
    LocalAccountServer::Account account;
    ASSERT_TRUE(service_.account("hero01", account));
    EXPECT_EQ(account.digest, found) << "every request reached its handler";

    std::vector<std::string> lines = service_.requestLines();
    EXPECT_EQ(lines.size(), 9u) << "the install report and eight account requests";
    {
        std::lock_guard<std::mutex> g(logLock());
        lines.insert(lines.end(), logs().begin(), logs().end());
    }
    for (const std::string& secret : {kDigest, changed, found, named, code, mobileNumber, std::string(kAppKey)})
        for (const std::string& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(ZVServerTest, AMissingConfigurationSendsNullValues) {
    std::filesystem::remove(folder_ + "bundle/tovra/adChannel.png");
    initClient();
    replyOf([&](auto d) { ZVServer::sendEnter(1, 1, 1, nullptr, d); });
    const Query q = LocalAccountServer::parseQuery(service_.roleReports().back());
    EXPECT_EQ(q.at("game_id"), "(null)");
    EXPECT_EQ(q.at("channel"), "(null)");
    EXPECT_EQ(q.at("gid"), "0");
}

TEST(ZVServerLimits, ASilentLoginCheckFailsWithinFifteenSecondsByDefault) {
    const ZVServer::Settings defaults;
    EXPECT_GT(defaults.getTimeoutMs, 0);
    EXPECT_GT(defaults.postTimeoutMs, 0);
    EXPECT_LE(defaults.getTimeoutMs + defaults.postTimeoutMs, 15000) << "both tries together";
}

// A service that accepts and never answers: each call fails within its limit with one line per
// try naming the script and "timed out", and the completion still comes, with the client's -1.
struct HungCase {
    const char* name;
    const char* script;
    Call call;
    std::vector<std::string> methods;  // the tries, in order
};
void PrintTo(const HungCase& c, std::ostream* out) { *out << c.name; }

class HungAccountCall : public ZVServerTest, public ::testing::WithParamInterface<HungCase> {};

TEST_P(HungAccountCall, FailsWithinItsLimitWithATimedOutLinePerTry) {
    const HungCase& c = GetParam();
    ZVServer::Settings settings;
    settings.signSecret = kSignSecret;
    settings.registrationSecret = kRegSecret;
    settings.getTimeoutMs = 300;
    settings.postTimeoutMs = 300;
    ZVServer::setSettings(settings);
    initClient();
    LocalHttpServer::Reply hung;
    hung.mode = LocalHttpServer::Mode::Hang;
    service_.http().answer(path(c.script), hung);
    logs().clear();

    const auto sent = std::chrono::steady_clock::now();
    NSDictionary reply;
    bool done = false;
    c.call([&](const NSDictionary& r) {
        reply = r;
        done = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    const long tookMs = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent).count());
    const long tries = static_cast<long>(c.methods.size());
    EXPECT_GE(tookMs, 280 * tries) << "every try waits out its limit";
    EXPECT_LT(tookMs, 5000) << "the limits are 300 ms a try";
    EXPECT_EQ(reply.stringForKey("code"), "-1");

    std::vector<std::string> expected, failures;
    for (const std::string& m : c.methods) expected.push_back("account service " + std::string(c.script) + " " + m + ": timed out");
    {
        std::lock_guard<std::mutex> g(logLock());
        for (const std::string& line : logs())
            if (line.rfind("account service ", 0) == 0) failures.push_back(line);
    }
    EXPECT_EQ(failures, expected);
    const auto requests = service_.http().requestsFor(path(c.script));
    ASSERT_EQ(requests.size(), c.methods.size());
    for (size_t i = 0; i < requests.size(); ++i) EXPECT_EQ(requests[i].method, c.methods[i]) << i;
}

const NSDictionary& hungLogin() {
    static const NSDictionary login = content({{"user_name", "hero01"}, {"passwd", kDigest.c_str()}});
    return login;
}

INSTANTIATE_TEST_SUITE_P(
    Service, HungAccountCall,
    ::testing::Values(HungCase{"loginCheckTriedTwice", "login_check.php",
                               [](auto d) { ZVServer::sendLogin(&hungLogin(), d); }, {"POST", "POST"}},
                      HungCase{"visitorLogin", "visitor_reg.php", [](auto d) { ZVServer::sendVisitorLogin(nullptr, d); },
                               {"GET"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

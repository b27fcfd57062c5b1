/*
 * Sends commands to the bridge as dictionaries and checks both the text it answers and what
 * happens afterwards. Each row of `kCases` is one test: `act` sends the commands and returns the
 * last answer, and `check`, where there is one, looks at callbacks, the kit's receiver and the two
 * local services. The fixture clears the state of the bridge, the kit and the splash around every
 * case and records what the callbacks hear. Cases that need a started client send "init" and run
 * the splash to its end before looking at the effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "KitFixture.h"
#include "ZVSDK_delegate.h"
#include "ZVSDK_delegate_oc.h"
#include "ZVUIKit/ZVAppKit.h"
#include "shell/UIClock.h"
#include "shell/UIWindow.h"

namespace {

// The two configurations differ only in `game`, the value that decides between the two API roots.
constexpr const char* kPlain = R"({"channel":"appstore","adChannel":"ad01","game":"sample_game","gid":"7"})";
constexpr const char* kSecondGame = R"({"channel":"appstore","adChannel":"ad01","game":"second_game","gid":"7"})";

// The bridge over the kit's key window, its two API roots on two local services, the splash's
// clock in the test's hand, and what each callback received.
class Bridge : public KitFixture {
public:
    using AccountServiceFixture::service_;
    using AccountServiceFixture::writeConfig;

protected:
    void SetUp() override {
        KitFixture::SetUp();
        ASSERT_TRUE(second_.start());
        // The install is reported to whichever root "init" chose.
        ZVServer::reset();
        // Without the marker the next "init" reports an install, and the cases tell which root was
        // chosen by counting installs on each service.
        std::filesystem::remove(markerPath());
        ZVSDK_delegate_oc::reset();
        ZVAppKit::reset();
        ZVSDK_delegate::reset();
        // The third value names the game that is sent to the second root; other games go to the
        // first.
        ZVSDK_delegate::setRoots({service_.root(), second_.root(), "second_game"});
        // Overwrites the configuration written by the base fixture.
        writeConfig(kPlain);
        NSDictionary start;
        // Stores the size of the dictionary handed over at each start. One start with an empty
        // dictionary therefore leaves `{0}`, and no start leaves an empty list.
        start.setBlock("callback", [this](const NSDictionary& d) { starts.push_back(d.count()); });
        sdk()->callCocos2D(&start);
    }
    void TearDown() override {
        // Lets outstanding requests and completions finish while the bridge, the kit and both
        // services still exist.
        settle();
        ZVSDK_delegate::reset();
        ZVAppKit::reset();
        ZVSDK_delegate_oc::reset();
        second_.stop();
        KitFixture::TearDown();
    }

public:
    static ZVSDK_delegate* sdk() { return ZVSDK_delegate::getInst(); }
    // Takes the dictionary by value, so a temporary can be passed in and still have an address for
    // `call`.
    std::string send(NSDictionary d) { return sdk()->call(&d); }
    static NSDictionary type(const char* t) {
        NSDictionary d;
        d.setString("type", t);
        return d;
    }
    std::string init() {
        NSDictionary d = type("init");
        d.setString("appkey", kAppKey);
        return send(d);
    }
    // Runs the splash and the service's replies through.
    void afterSplash() {
        // Moves the clock ten seconds in steps of 0.1 rather than in one leap, leaving later steps
        // for anything scheduled along the way. The network replies are settled after that.
        for (int i = 0; i < 100; ++i) UIClock::advance(0.1);
        settle();
    }
    // Keeps a reference to the list, so the list must outlive the stored callback; the fixture's
    // own members do. A dictionary without "open_id" is recorded as an empty string.
    NSDictionary::Block noting(std::vector<std::string>& into) {
        return [&into](const NSDictionary& d) { into.push_back(d.stringForKey("open_id")); };
    }
    static NSDictionary reply(const char* openId) {
        NSDictionary d;
        d.setString("code", "0").setString("open_id", openId).setString("sid", "s-1");
        return d;
    }
    // The object through which the kit reports login, registration and password results. It is
    // null when "init" was refused and set once a good "init" has run through the splash.
    ZVAppProtocol* receiver() const { return ZVAppKit::getInst()->getDelegate(); }

    LocalAccountServer second_{{kAppKey, kSignSecret, kRegSecret}};
    std::vector<size_t> starts;
    std::vector<std::string> firstLogins, secondLogins, logouts;
};

// A null `check` means the answer alone is tested. The functions take the fixture as an argument
// because the table is built before any fixture exists.
struct BridgeCase {
    const char* name;
    std::function<std::string(Bridge&)> act;
    const char* answer;
    std::function<void(Bridge&)> check;
};
// GoogleTest finds this by its name and prints the case's name in messages in place of the raw
// bytes of the struct.
void PrintTo(const BridgeCase& c, std::ostream* os) { *os << c.name; }

// Builds an "onEnterGame" command from just the numbers given, so a row can leave out one field at
// a time. Values are `long long` to carry user ids beyond 32 bits.
NSDictionary enter(std::initializer_list<std::pair<const char*, long long>> values) {
    NSDictionary d;
    d.setString("type", "onEnterGame");
    for (const auto& [k, v] : values) d.setNumber(k, v);
    return d;
}

// The rows for "onEnterGame" also fix the order of its checks: `userId` first, then `serverId`,
// then `lv`. With only `userId` given, the answer is "missing serverId" although `lv` is missing
// too.
const BridgeCase kCases[] = {
    {"noDictionary", [](Bridge&) { return ZVSDK_delegate::getInst()->call(nullptr); }, "params err", nullptr},
    {"noType", [](Bridge& b) { NSDictionary d; d.setString("appkey", "k"); return b.send(d); }, "params err", nullptr},
    {"unknownType", [](Bridge& b) { return b.send(Bridge::type("initialise")); }, "unknow", nullptr},
    {"initWithoutAppkey", [](Bridge& b) { return b.send(Bridge::type("init")); }, "missing appkey",
     [](Bridge& b) {
         Bridge& a = b;
         // Runs the same length of clock as a successful start, so that a start that came late
         // would be seen as well.
         a.afterSplash();
         EXPECT_TRUE(a.starts.empty()) << "the game never starts";
         EXPECT_EQ(a.receiver(), nullptr);
         EXPECT_FALSE(ZVServer::inited());
         EXPECT_EQ(a.service_.installs() + a.second_.installs(), 0);
     }},
    {"initStartsOnceAfterTheSplash", [](Bridge& b) { return b.init(); }, "ok",
     [](Bridge& b) {
         Bridge& a = b;
         a.afterSplash();
         EXPECT_EQ(a.starts, (std::vector<size_t>{0}));
         EXPECT_NE(a.receiver(), nullptr);
         EXPECT_EQ(a.service_.installs(), 1);
         EXPECT_EQ(a.second_.installs(), 0);
     }},
    {"secondRootOnlyForItsGame",
     [](Bridge& b) {
         // The configuration has to be in place before "init", which chooses the root by it.
         b.writeConfig(kSecondGame);
         return b.init();
     },
     "ok",
     [](Bridge& b) {
         Bridge& a = b;
         a.afterSplash();
         EXPECT_EQ(a.service_.installs(), 0);
         EXPECT_EQ(a.second_.installs(), 1);
     }},
    {"enterWithNothing", [](Bridge& b) { return b.send(enter({})); }, "missing userId", nullptr},
    {"enterWithOnlyTheUserId", [](Bridge& b) { return b.send(enter({{"userId", 5}})); }, "missing serverId", nullptr},
    {"enterWithoutServer", [](Bridge& b) { return b.send(enter({{"userId", 5}, {"lv", 3}})); }, "missing serverId", nullptr},
    {"enterWithoutLevel", [](Bridge& b) { return b.send(enter({{"userId", 5}, {"serverId", 2}})); }, "missing lv", nullptr},
    {"enterKeepsAUserIdAbove32Bits",
     [](Bridge& b) {
         b.init();
         // 4294967301 is 2^32 + 5, so an id cut to 32 bits anywhere on the way would arrive as 5.
         // The check looks at both the stored id and the "uid" in the report sent to the service.
         return b.send(enter({{"userId", 4294967301LL}, {"serverId", 12}, {"lv", 30}}));
     },
     "ok",
     [](Bridge& b) {
         Bridge& a = b;
         // The role report reaches the service only while replies are being settled, so it is read
         // after this.
         a.afterSplash();
         EXPECT_EQ(static_cast<ZVSDK_INST*>(ZVSDK_delegate::getInst())->enteredUserId(), 4294967301LL);
         const std::vector<std::string> reports = a.service_.roleReports();
         ASSERT_EQ(reports.size(), 1u);
         const auto query = LocalAccountServer::parseQuery(reports[0]);
         EXPECT_EQ(query.at("uid"), "4294967301");
         EXPECT_EQ(query.at("server_id"), "12");
         EXPECT_EQ(query.at("lv"), "30");
     }},
    {"platformNameWhateverElse",
     [](Bridge& b) {
         // The extra keys show that the answer doesn't depend on anything besides the type.
         NSDictionary d = Bridge::type("platformName");
         d.setString("appkey", "k").setString("userId", "1");
         return b.send(d);
     },
     "tovra", nullptr},
    {"loginWithoutCallback", [](Bridge& b) { return b.send(Bridge::type("login")); }, "missing callback", nullptr},
    {"logoutAfterAnEmptyLogoutCallback",
     [](Bridge& b) {
         Bridge& a = b;
         NSDictionary first = Bridge::type("setLogoutCallback");
         first.setBlock("callback", a.noting(a.logouts));
         // Stores a callback first, so that the following command without one has something to
         // clear. The later logout must then call nothing.
         a.send(first);
         EXPECT_EQ(a.send(Bridge::type("setLogoutCallback")), "ok");
         return a.send(Bridge::type("logout"));
     },
     "ok", [](Bridge& b) { EXPECT_TRUE(b.logouts.empty()); }},
    {"logoutCallsTheStoredCallback",
     [](Bridge& b) {
         Bridge& a = b;
         NSDictionary set = Bridge::type("setLogoutCallback");
         set.setBlock("callback", a.noting(a.logouts));
         a.send(set);
         // Logout hands the callback a dictionary with no "open_id", so exactly one empty string
         // is recorded.
         return a.send(Bridge::type("logout"));
     },
     "ok", [](Bridge& b) { EXPECT_EQ(b.logouts, (std::vector<std::string>{""})); }},
    {"onlyTheSecondLoginHearsTheReply",
     [](Bridge& b) {
         Bridge& a = b;
         a.init();
         a.afterSplash();
         NSDictionary one = Bridge::type("login");
         one.setBlock("callback", a.noting(a.firstLogins));
         a.send(one);
         NSDictionary two = Bridge::type("login");
         // A second "login" replaces the callback of the first; the two aren't queued.
         two.setBlock("callback", a.noting(a.secondLogins));
         return a.send(two);
     },
     "ok",
     [](Bridge& b) {
         Bridge& a = b;
         ASSERT_NE(a.receiver(), nullptr);
         // Replies are handed straight to the receiver, with no login on the service. Sending two
         // shows that the stored callback stays in place after its first use.
         a.receiver()->loginEnd(Bridge::reply("p-9"));
         a.receiver()->loginEnd(Bridge::reply("p-10"));
         EXPECT_TRUE(a.firstLogins.empty());
         EXPECT_EQ(a.secondLogins, (std::vector<std::string>{"p-9", "p-10"}));
     }},
    {"registrationAndPasswordRepliesStayInTheSdk",
     [](Bridge& b) {
         Bridge& a = b;
         a.init();
         a.afterSplash();
         NSDictionary login = Bridge::type("login");
         login.setBlock("callback", a.noting(a.firstLogins));
         return a.send(login);
     },
     "ok",
     [](Bridge& b) {
         Bridge& a = b;
         ASSERT_NE(a.receiver(), nullptr);
         // A login callback is stored at this point, so an empty list proves that these two kinds
         // of reply aren't passed on to the game through it.
         a.receiver()->regEnd(Bridge::reply("r"));
         a.receiver()->resetpwEnd(Bridge::reply("w"));
         EXPECT_TRUE(a.firstLogins.empty());
     }},
};

class BridgeCommands : public Bridge, public ::testing::WithParamInterface<BridgeCase> {};

TEST_P(BridgeCommands, AnswerAndEffect) {
    // The commands are sent here, before `check` runs, since `check` inspects what they caused.
    EXPECT_EQ(GetParam().act(*this), GetParam().answer);
    if (GetParam().check) GetParam().check(*this);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Table, BridgeCommands, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The feedback form (town 162) against the local HTTP server: the day's count and its reset by
// calendar date, the three refusals, the content as one percent-encoded value, the replies
// that count and those that do not, a stalled service, and what closing stores.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../common/KitLog.h"
#include "../login/SideTransferSteps.h"
#include "LocalHttpServer.h"
#include "engine/EditBox.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/UserDefault.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/login/HttpServiceSettings.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/systemSetting/AdviceUIMediator.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/TzGuard.h"
#include "TownTestSupport.h"

namespace {

using fightNS::AdviceUIMediator;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// The server's answers and its request list are both looked up by this path, so a request sent to
// another path counts here as none at all.
constexpr const char* kPath = "/newweb/game_manage/web/suggestion.php";
// Noon of 5 January 2027 in the pinned zone (UTC+8), worked out by hand: 20,823 days after
// 1970-01-01, then 04:00 UTC.
constexpr uint64_t kJan5Noon = 1799121600;
// Times in this file are Unix seconds, as the form stores them; the test clock takes milliseconds,
// so every call that sets it multiplies by 1000.
constexpr uint64_t kDay = 86400;
// 31 days after 5 January is 5 February: another date with the same day of the month, which a
// check of the day number alone would take for the same day.
constexpr uint64_t kFeb5Noon = kJan5Noon + 31 * kDay;

using towntest::text;

// "%XX" back to bytes, written apart from the client's encoder.
std::string percentDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A percent sign is decoded only with two characters behind it: "%26" gives byte 38, "&",
        // while a "%4" at the end is copied as it stands. A plus sign also passes unchanged, so a
        // space sent as "+" would not equal the typed space.
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The raw values of a query, split at "&" only.
std::vector<std::pair<std::string, std::string>> queryValues(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t from = 0;
    // The bound is inclusive so that an empty query, or one ending in "&", still yields a pair
    // with an empty name. For "a=1&b" the first round gives ("a", "1") and moves on to 4, the
    // second gives ("b", "") and moves to 6, past the size of 5, which ends the loop.
    while (from <= query.size()) {
        size_t end = query.find('&', from);
        if (end == std::string::npos) end = query.size();
        const std::string part = query.substr(from, end - from);
        const size_t eq = part.find('=');
        out.emplace_back(part.substr(0, eq), eq == std::string::npos ? "" : part.substr(eq + 1));
        from = end + 1;
    }
    return out;
}

std::string repeat(const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
}

// Gives each test a form of its own world: a fresh settings directory, a local server in the place
// of the feedback service, a pinned zone and a set clock. A test prepares stored values, server
// reply and time limit first, then calls open(), type() and send().
class AdviceFormTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        char tmpl[] = "/tmp/advice_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        cocos2d::FileUtils::getInstance()->setWritablePath(dir_ + "/");
        // The settings object is dropped once the writable path has changed, so that the next
        // getInstance() starts from the new, empty directory.
        cocos2d::UserDefault::destroyInstance();
        ASSERT_TRUE(server_.start());
        fightNS::HttpServiceSettings& s = fightNS::HttpServiceSettings::get();
        // The service settings are one shared object, taken here by reference; the copy is what
        // TearDown puts back for later tests.
        saved_ = s;
        s.feedbackHost = "127.0.0.1";
        s.feedbackPort = server_.port();
        // Success is the default reply; a test that needs another one replaces it for the same
        // path.
        server_.answerJson(kPath, "{\"code\":0}");
        // Each notice gets a short text of its own, so that notice() tells which of the four rows
        // was shown.
        texts_ = std::make_unique<TableRows<tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese,
            std::vector<tagChinese>{text(502, "too long"), text(503, "empty"), text(504, "sent"), text(506, "none left")});
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        clock_.set(kJan5Noon * 1000);
    }
    void TearDown() override {
        // The screens go first, so that a request still waiting is called off while its server and
        // settings are in place. The time limit is static and would otherwise carry over from a
        // test that shortened it.
        town()->releaseAll();
        AdviceUIMediator::setTransferTimeout(AdviceUIMediator::kTimeoutSeconds);
        server_.stop();
        fightNS::HttpServiceSettings::get() = saved_;
        cocos2d::UserDefault::destroyInstance();
        ScreenTest::TearDown();
        texts_.reset();
        const std::string cmd = "rm -rf '" + dir_ + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << dir_;
    }
    // Writes the two keys a closed form leaves behind, the time as text and the count as a number.
    void store(uint64_t time, int count) {
        cocos2d::UserDefault::getInstance()->setStringForKey(AdviceUIMediator::kTimeKey, std::to_string(time));
        cocos2d::UserDefault::getInstance()->setIntegerForKey(AdviceUIMediator::kCountKey, count);
    }
    AdviceUIMediator* open() {
        form_ = town()->screen<AdviceUIMediator>(162);
        if (form_ == nullptr) return nullptr;
        form_->registerTarget(scene_);
        form_->setvisible(true);
        frame();
        return form_;
    }
    // The form belongs to the town manager and goes with releaseAll(); the pointer is cleared
    // because it would dangle.
    void close() {
        town()->releaseAll();
        form_ = nullptr;
    }
    // Typing ends with the return key, as the keyboard does.
    void type(const std::string& message) {
        // Filling the box alone does not change the form's message: the return callback takes the
        // text over and empties the box.
        form_->getEditBox()->setText(message);
        form_->editBoxReturn(form_->getEditBox());
    }
    // The send button, and frames until its request has ended.
    void send() {
        form_->sendAdvice();
        // A failed assertion here leaves only this helper, not the calling test, whose own checks
        // still run.
        ASSERT_NE(side_steps::stepsUntilSettled([this] { frame(0); }, 15), -1) << "the request outlived 15 s";
    }
    std::string label(const char* name) const {
        auto* l = dynamic_cast<cocos2d::Label*>(form_->getView()->getRegisterNodeByName(name));
        return l ? l->getString() : "<none>";
    }
    static std::string notice() { return towntest::notice(); }
    size_t requests() const { return server_.requestsFor(kPath).size(); }
    // Looks at the last request and gives the decoded text only when exactly one "content" value
    // came. An unescaped "&content=" inside a message would make two, and the marker text returned
    // then fails the comparison and shows the number.
    std::string sentContent() const {
        const std::vector<LocalHttpServer::Request> r = server_.requestsFor(kPath);
        if (r.empty()) return "<nothing sent>";
        std::string content = "<no content>";
        int seen = 0;
        for (const auto& kv : queryValues(r.back().query))
            if (kv.first == "content") {
                content = percentDecode(kv.second);
                ++seen;
            }
        return seen == 1 ? content : "<content " + std::to_string(seen) + " times>";
    }
    // Dropping the settings object first makes the value come from what was written to storage,
    // not from the object the form used.
    static std::string storedTime() {
        cocos2d::UserDefault::destroyInstance();
        return cocos2d::UserDefault::getInstance()->getStringForKey(AdviceUIMediator::kTimeKey, "<absent>");
    }
    static int storedCount() {
        cocos2d::UserDefault::destroyInstance();
        return cocos2d::UserDefault::getInstance()->getIntegerForKey(AdviceUIMediator::kCountKey, -1);
    }

    // Being a member, the zone is pinned before SetUp runs and stays so until after TearDown. In
    // this notation the sign is reversed: "CST-8" is eight hours ahead of UTC.
    TzGuard zone_{"CST-8"};
    std::string dir_;
    LocalHttpServer server_;
    fightNS::HttpServiceSettings saved_;
    std::unique_ptr<TableRows<tagChinese>> texts_;
    AdviceUIMediator* form_ = nullptr;
};

TEST_F(AdviceFormTest, AStoredCountOfSevenShowsNoneLeftAndRefuses) {
    // The stored time is 11:00 of the same day, so the count is kept. Seven is over the day's
    // five, and the label must stop at 0 instead of showing -2.
    store(kJan5Noon - 3600, 7);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(label("label4"), "0");
    // With a text typed, only the used-up count can be the reason for the refusal.
    type("hello");
    send();
    EXPECT_EQ(notice(), "none left");
    EXPECT_EQ(requests(), 0u);
}

TEST_F(AdviceFormTest, AnEmptyMessageIsRefusedWhileSendsAreLeft) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(label("label4"), "5");
    send();
    EXPECT_EQ(notice(), "empty");
    EXPECT_EQ(requests(), 0u);
}

// The limit is in characters, not bytes: 150 of these make 450 bytes and pass, 151 are refused
// before anything is sent.
TEST_F(AdviceFormTest, AHundredAndFiftyCharactersGoOutAndOneMoreIsRefused) {
    ASSERT_NE(open(), nullptr);
    const std::string han = "\xe6\x84\x8f";  // one CJK character, three bytes
    type(repeat(han, 151));
    send();
    EXPECT_EQ(notice(), "too long");
    EXPECT_EQ(requests(), 0u);
    type(repeat(han, 150));
    send();
    EXPECT_EQ(requests(), 1u);
    EXPECT_EQ(sentContent(), repeat(han, 150));
}

TEST_F(AdviceFormTest, AmpersandsAndEqualSignsArriveAsOneContentValue) {
    ASSERT_NE(open(), nullptr);
    // Unescaped, this text would split into "content=a" and "content=b c%"; the space and the lone
    // percent sign must survive as well.
    type("a&content=b c%");
    send();
    EXPECT_EQ(sentContent(), "a&content=b c%");
}

TEST_F(AdviceFormTest, TypedBytesOfAnyKindAreSentWhole) {
    ASSERT_NE(open(), nullptr);
    form_->getEditBox()->setText(std::string("x\xff\x01\x7f&", 5));
    // The box may keep something other than the five bytes given, so the form is measured against
    // what the box returns. It has to be read before the return callback, which empties the box.
    const std::string kept = form_->getEditBox()->getText();
    ASSERT_FALSE(kept.empty());
    form_->editBoxReturn(form_->getEditBox());
    EXPECT_EQ(form_->getAdviceText(), kept);
    send();
    EXPECT_EQ(sentContent(), kept);
}

TEST_F(AdviceFormTest, CodeZeroCountsOneClearsTheTextAndShowsTheNotice) {
    ASSERT_NE(open(), nullptr);
    type("thanks");
    EXPECT_EQ(label("dec"), "thanks");
    send();
    EXPECT_EQ(notice(), "sent");
    EXPECT_EQ(form_->getAdviceCount(), 1);
    EXPECT_EQ(form_->getAdviceText(), "");
    EXPECT_EQ(label("dec"), "");
    EXPECT_EQ(label("label4"), "4");
}

// The name becomes the end of the test's name, so it must be unique and made of letters and
// digits.
struct BadReply {
    const char* name;
    LocalHttpServer::Reply reply;
};

LocalHttpServer::Reply reply(int status, std::string body, LocalHttpServer::Mode mode = LocalHttpServer::Mode::Whole) {
    LocalHttpServer::Reply r;
    r.status = status;
    r.body = std::move(body);
    r.mode = mode;
    return r;
}

class BadReplies : public AdviceFormTest, public ::testing::WithParamInterface<BadReply> {};

TEST_P(BadReplies, CountNothingAndShowNothing) {
    server_.answer(kPath, GetParam().reply);
    ASSERT_NE(open(), nullptr);
    type("hello");
    send();
    // One request seen proves that the reply, not a refusal by the form, left the count at 0. The
    // message stays, ready for another press.
    EXPECT_EQ(requests(), 1u);
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(form_->getAdviceCount(), 0);
    EXPECT_EQ(label("dec"), "hello");
    EXPECT_EQ(label("label4"), "5");
}

// A 1,023-byte object with code 0: cut at 1,022 bytes it loses its closing brace.
const std::string kLong = "{\"code\":0,\"pad\":\"" + std::string(1023 - 19, 'p') + "\"}";

// Only an undamaged object with the number 0 as its code and a good status may count. The 404, 500
// and truncated rows carry the very body that succeeds otherwise, so the status or the broken
// transfer alone must stop them. The long body is 17 + 1,004 + 2 = 1,023 bytes.
INSTANTIATE_TEST_SUITE_P(Replies, BadReplies, ::testing::Values(
    BadReply{"notJson", reply(200, "code=0")},
    BadReply{"damaged", reply(200, "{\"code\":0}", LocalHttpServer::Mode::DamagedJson)},
    BadReply{"notAnObject", reply(200, "[0]")},
    BadReply{"noCode", reply(200, "{\"result\":0}")},
    BadReply{"codeOne", reply(200, "{\"code\":1}")},
    BadReply{"codeAsText", reply(200, "{\"code\":\"0\"}")},
    BadReply{"negativeCode", reply(200, "{\"code\":-1}")},
    BadReply{"cutAt1022", reply(200, kLong)},
    BadReply{"notFound", reply(404, "{\"code\":0}")},
    BadReply{"serverError", reply(500, "{\"code\":0}")},
    BadReply{"truncated", reply(200, "{\"code\":0}", LocalHttpServer::Mode::Truncated)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdviceFormTest, AStalledServiceIsGivenUpAtTheTimeLimit) {
    LocalHttpServer::Reply r = reply(200, "{\"code\":0}", LocalHttpServer::Mode::Stall);
    // The stall outlasts the one-second limit set below, so the request must end by that limit and
    // not by the reply.
    r.stallMs = 3000;
    server_.answer(kPath, r);
    AdviceUIMediator::setTransferTimeout(1);
    ASSERT_NE(open(), nullptr);
    type("hello");
    send();
    EXPECT_EQ(form_->getAdviceCount(), 0);
    EXPECT_EQ(notice(), "");
}

TEST_F(AdviceFormTest, AHungServiceLetsTheFramesGoOnRefusesASecondSendAndCountsNothing) {
    KitLog log;
    LocalHttpServer::Reply r;
    r.mode = LocalHttpServer::Mode::Hang;
    server_.answer(kPath, r);
    AdviceUIMediator::setTransferTimeout(1);
    ASSERT_NE(open(), nullptr);
    type("hello");
    const auto pressed = std::chrono::steady_clock::now();
    // Pressed directly, since send() would run frames until the request is over and hide what
    // happens in between.
    form_->sendAdvice();
    // Only a frame settles a transfer: one still pending came back before its end.
    EXPECT_EQ(fightNS::SideTransfers::pending(), 1u) << "the press held the frames";
    frame(0);
    // That this press is refused shows further down, where the server has seen one request and the
    // log holds one line.
    form_->sendAdvice();  // pressed again while the first waits
    const int frames = side_steps::stepsUntilSettled([this] { frame(0); }, 8);
    ASSERT_NE(frames, -1) << "the request outlived its limit";
    EXPECT_GE(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(900));
    // A frame that waited out the request would settle it in the first one.
    EXPECT_GE(frames, 3) << "the frames waited for the request";
    EXPECT_EQ(requests(), 1u);
    std::vector<std::string> lines;
    for (const KitLog::Line& l : log.under("cocos2d-x debug info"))
        if (l.text.rfind("feedback", 0) == 0) lines.push_back(l.text);
    EXPECT_EQ(lines, std::vector<std::string>{"feedback: timed out"});
    EXPECT_EQ(form_->getAdviceCount(), 0);
    EXPECT_EQ(label("dec"), "hello");
    EXPECT_EQ(notice(), "");
    // The service back: the text goes out on the next press.
    server_.answerJson(kPath, "{\"code\":0}");
    // Nothing is typed again: the message kept after the failure is what goes out.
    send();
    EXPECT_EQ(form_->getAdviceCount(), 1);
    EXPECT_EQ(notice(), "sent");
}

TEST_F(AdviceFormTest, AFormClosedWhileItsRequestWaitsHearsNothingOfIt) {
    LocalHttpServer::Reply r;
    r.mode = LocalHttpServer::Mode::Stall;
    r.stallMs = 300;
    r.body = "{\"code\":0}";
    server_.answer(kPath, r);
    ASSERT_NE(open(), nullptr);
    type("bye");
    form_->sendAdvice();
    frame(0);
    close();
    EXPECT_EQ(fightNS::SideTransfers::pending(), 0u) << "the closing called the request off";
    // These frames give a late reply its chance; had the closed form still been listening, code 0
    // would show "sent".
    for (int i = 0; i < 30; ++i) frame(0);
    EXPECT_EQ(notice(), "");
}

TEST_F(AdviceFormTest, AnUnreachableServiceCountsNothing) {
    // The settings still name the port, but nothing listens there any more. TearDown stops the
    // server a second time, so stop() has to bear that.
    server_.stop();
    ASSERT_NE(open(), nullptr);
    type("hello");
    send();
    EXPECT_EQ(form_->getAdviceCount(), 0);
}

TEST_F(AdviceFormTest, ClosingStoresTheTimeAndTheCountAndTheSameDayKeepsIt) {
    ASSERT_NE(open(), nullptr);
    type("one");
    send();
    // Ten minutes pass between sending and closing, so the stored time can only be that of the
    // closing.
    clock_.set((kJan5Noon + 600) * 1000);
    close();
    EXPECT_EQ(storedTime(), std::to_string(kJan5Noon + 600));
    EXPECT_EQ(storedCount(), 1);
    clock_.set((kJan5Noon + 11 * 3600) * 1000);  // 23:00 the same day
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(form_->getAdviceCount(), 1);
    EXPECT_EQ(label("label4"), "4");
}

struct DayCase {
    const char* name;
    uint64_t stored;
    uint64_t opened;
    int countShown;
};

class DayChecks : public AdviceFormTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayChecks, TheCountRestartsOnAnotherCalendarDate) {
    const DayCase& c = GetParam();
    store(c.stored, 3);
    clock_.set(c.opened * 1000);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(form_->getAdviceCount(), c.countShown);
    // A restarted count is written back on opening already, with the new time, without waiting for
    // the form to close.
    if (c.countShown == 0) {
        EXPECT_EQ(storedTime(), std::to_string(c.opened));
        EXPECT_EQ(storedCount(), 0);
    }
}

// Dates are compared, not spans: 01:00 and 23:00 lie 22 hours apart and keep the count, while
// 23:00 and 00:01 lie 61 minutes apart and restart it.
INSTANTIATE_TEST_SUITE_P(Days, DayChecks, ::testing::Values(
    DayCase{"sameDay", kJan5Noon - 11 * 3600, kJan5Noon + 11 * 3600, 3},    // 01:00 and 23:00
    DayCase{"nextDay", kJan5Noon, kJan5Noon + kDay, 0},
    DayCase{"justAfterMidnight", kJan5Noon + 11 * 3600, kJan5Noon + 12 * 3600 + 60, 0},
    DayCase{"sameDayOfTheNextMonth", kJan5Noon, kFeb5Noon, 0},
    DayCase{"neverUsed", 0, kJan5Noon, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdviceFormTest, StoredTimesReadWithTheirPrefixAndGarbageReadsAsNever) {
    cocos2d::UserDefault::getInstance()->setIntegerForKey(AdviceUIMediator::kCountKey, 2);
    char hex[32];
    // The time is stored as 0x6b3c6ac0. Read as plain decimal it would stop at the "x" and give 0,
    // a day in 1970, and the count would restart instead of staying at 2.
    std::snprintf(hex, sizeof(hex), "0x%llx", static_cast<unsigned long long>(kJan5Noon));
    cocos2d::UserDefault::getInstance()->setStringForKey(AdviceUIMediator::kTimeKey, hex);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(form_->getAdviceCount(), 2);
    close();
    // Both keys are written anew because closing the form has just stored its own values over
    // them.
    cocos2d::UserDefault::getInstance()->setIntegerForKey(AdviceUIMediator::kCountKey, 2);
    cocos2d::UserDefault::getInstance()->setStringForKey(AdviceUIMediator::kTimeKey, "soon");
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(form_->getAdviceCount(), 0);
}

TEST_F(AdviceFormTest, EditingStartsFromTheShownMessage) {
    ASSERT_NE(open(), nullptr);
    type("draft");
    EXPECT_EQ(form_->getEditBox()->getText(), "");
    form_->editBoxEditingDidBegin(form_->getEditBox());
    EXPECT_EQ(form_->getEditBox()->getText(), "draft");
    // Where nothing can be rendered the test ends here, its checks already made; the picture is an
    // extra.
    if (!render()) return;
    savePicture("feedback");
}

}  // namespace

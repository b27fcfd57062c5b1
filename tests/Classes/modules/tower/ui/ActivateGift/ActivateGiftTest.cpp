// The gift-code window over its sample layout and a local HTTP server standing in for the
// operator's gift-code service: the code checks, the exchange's query, the replies and their
// notices, a second click while one is out, the time-out and the close box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/modules/tower/ui/ChallengeBoss/BossScreenFixture.h"
#include "LocalHttpServer.h"
#include "engine/EditBox.h"
#include "modules/common/KitScene.h"
#include "modules/login/HttpServiceSettings.h"
#include "modules/login/HttpTransfer.h"
#include "modules/tower/ui/ActivateGift/ActivateGiftMVC.h"
#include "shell/DispatchQueue.h"

namespace {

using fightNS::ActivateGiftMediator;

// The prepared answers and the request counts share this path, so a request to another path would
// not be counted.
constexpr const char* kPath = "/cgi-bin/cgi_game_cdkey_exchange";

// The service settings are a process-wide object. They are pointed at the local server for one
// test and put back afterwards.
class ActivateGift : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(http_.start());
        fightNS::HttpServiceSettings& s = fightNS::HttpServiceSettings::get();
        // The copy has to be taken before the host and port are overwritten, as TearDown writes it
        // back.
        saved_ = s;
        s.cgiHost = "127.0.0.1";
        // The port is read after the server has started.
        s.cgiPort = http_.port();
        // Success is the default reply. Tests that need another one replace it before they press
        // the button.
        http_.answerJson(kPath, "{\"error_code\":0}");
        tool_->m_serverId = 7;
        // The equals sign is there to show that the id is percent-encoded in the query, as
        // open%3D1.
        tool_->m_openId = "open=1";
        setAttr(fightNS::ATTR_LEVEL, 12);
        setAttr(fightNS::ATTR_VIP_LEVEL, 3);
    }
    void TearDown() override {
        // The windows are released while the local server still runs and the settings still point
        // to it. The base class is torn down last.
        townScreens()->releaseAll();
        http_.stop();
        fightNS::HttpServiceSettings::get() = saved_;
        PopupServer::TearDown();
    }
    // Looks the window up without creating it, so null is how the tests recognise a closed window.
    static ActivateGiftMediator* window() {
        return dynamic_cast<ActivateGiftMediator*>(townScreens()->getMediator(ActivateGiftMediator::kScreen, false));
    }
    ActivateGiftMediator* open() {
        auto* w = dynamic_cast<ActivateGiftMediator*>(townScreens()->getMediator(ActivateGiftMediator::kScreen, true));
        if (w != nullptr) w->registerTarget(parent_);
        return w;
    }
    // Returns right after the press, with the request possibly still under way. Tests that need
    // the reply call settled next.
    void exchange(const std::string& code) {
        ASSERT_NE(window(), nullptr);
        ASSERT_NE(window()->getEditBox(), nullptr);
        window()->getEditBox()->setText(code);
        press(window()->getView(), "onExClick");
    }
    // Until the window is ready again (its exchange handled) or gone.
    bool settled() {
        // The null check has to come first, because a granted code closes the window and leaves no
        // controller to ask.
        return pump([] { return window() == nullptr || window()->getController()->ready(); });
    }
    static std::string text(int id) { return fightNS::tableText(id); }

    LocalHttpServer http_;
    fightNS::HttpServiceSettings saved_;
    fightNS::GameConfigData* store_ = fightNS::GameConfigData::getInstance();
    SampleTable<tagChinese> texts_{store_->m_Chinese, "Chinese"};
};

TEST_F(ActivateGift, AnEmptyCodeAsksForOneAndSendsNothing) {
    open();
    exchange("");
    EXPECT_EQ(noticeText(), text(394));
    // No exchange was started, so the controller did not leave its ready state.
    EXPECT_TRUE(window()->getController()->ready());
    EXPECT_TRUE(http_.requestsFor(kPath).empty());
}

TEST_F(ActivateGift, TheQueryCarriesThePlayerAndTheEncodedCodeInOrder) {
    // A double cannot hold this number and would round it to 9007199254740992, so the query shows
    // whether the id stays an integer all the way.
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(9007199254740993ull);  // 2^53 + 1
    open();
    // The code covers a space, an ampersand, a slash and one character of three UTF-8 bytes. They
    // become %20, %26, %2F and %E7%A4%BC.
    exchange("a b&c/\xe7\xa4\xbc");
    ASSERT_TRUE(settled());
    const auto requests = http_.requestsFor(kPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The channel is read from the same source as the window's and encoded here, so the expected
    // text does not depend on its value.
    const std::string channel = fightNS::HttpTransfer::percentEncode(tool_->getTovraAdChannelId());
    EXPECT_EQ(requests[0].query, "server_id=7&playerid=9007199254740993&channel=" + channel +
                                     "&vip=3&level=12&cdkey=a%20b%26c%2F%E7%A4%BC&open_id=open%3D1&zone=0");
    // The player object is shared, so the id is set back for the tests that follow.
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(0);
}

// Only an empty text counts as no code. Spaces are neither trimmed nor refused, and three of them
// arrive as %20%20%20.
TEST_F(ActivateGift, ACodeOfSpacesIsSent) {
    open();
    exchange("   ");
    ASSERT_TRUE(settled());
    ASSERT_EQ(http_.requestsFor(kPath).size(), 1u);
    EXPECT_NE(http_.requestsFor(kPath)[0].query.find("cdkey=%20%20%20&"), std::string::npos);
}

// The text field is the id of the expected notice, and closes tells whether the window is gone
// afterwards.
struct ReplyCase {
    const char* name;
    LocalHttpServer::Reply reply;
    int text;
    bool closes;
};

LocalHttpServer::Reply json(const std::string& body, int status = 200) {
    LocalHttpServer::Reply r;
    r.status = status;
    r.body = body;
    return r;
}
LocalHttpServer::Reply oversize(size_t bytes) {
    LocalHttpServer::Reply r;
    r.mode = LocalHttpServer::Mode::Oversize;
    r.oversizeBytes = bytes;
    return r;
}

// The fixture already derives from the test base class, so the parameter comes in through the
// interface. TestWithParam would add that base a second time.
class ActivateGiftReplies : public ActivateGift, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ActivateGiftReplies, EachReplyHasItsNotice) {
    const ReplyCase& c = GetParam();
    http_.answer(kPath, c.reply);
    open();
    exchange("GIFT-2027");
    ASSERT_TRUE(settled());
    EXPECT_EQ(noticeText(), text(c.text));
    EXPECT_EQ(window() == nullptr, c.closes);
    if (window() != nullptr) {
        EXPECT_TRUE(window()->getController()->ready());
    }
}

// The status decides before the body: error_code 0 with 502 or 404 still gives 427. In a 200 reply
// the code has to be a number, so the text "0" gives 424 like a missing code. Of these replies,
// just the granted one closes the window.
INSTANTIATE_TEST_SUITE_P(
    Service, ActivateGiftReplies,
    ::testing::Values(ReplyCase{"granted", json("{\"error_code\":0}"), 410, true},
                      ReplyCase{"used", json("{\"error_code\":1004}"), 412, false},
                      ReplyCase{"expired", json("{\"error_code\":1002}"), 425, false},
                      ReplyCase{"unknownCode", json("{\"error_code\":1003}"), 413, false},
                      ReplyCase{"codeNotInTable", json("{\"error_code\":9999}"), 424, false},
                      ReplyCase{"codeAsText", json("{\"error_code\":\"0\"}"), 424, false},
                      ReplyCase{"noObject", json("0"), 424, false},
                      ReplyCase{"emptyBody", json(""), 424, false},
                      ReplyCase{"noCode", json("{\"result\":0}"), 424, false},
                      ReplyCase{"badGateway", json("{\"error_code\":0}", 502), 427, false},
                      ReplyCase{"otherStatus", json("{\"error_code\":0}", 404), 427, false},
                      ReplyCase{"longerThanTheBuffer", oversize(5000), 424, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct CodeCase {
    int code, text;
};

TEST(ActivateGiftCodes, TheServiceCodesAndTheirNotices) {
    // The codes do not map by a fixed offset, as 1002 gives 425 but 1003 gives 413. The neighbours
    // 1001, 1013 and 2002 check that codes just outside the known ones fall back to 424.
    const CodeCase table[] = {{1002, 425}, {1003, 413}, {1004, 412}, {1005, 414}, {1006, 415}, {1007, 416},
                              {1008, 417}, {1009, 418}, {1010, 419}, {1011, 420}, {1012, 421}, {2003, 422},
                              {3003, 423}, {-1, 424},   {1, 424},    {1001, 424}, {1013, 424}, {2002, 424}};
    for (const CodeCase& c : table) EXPECT_EQ(fightNS::getActivateCodeError(c.code), c.text) << c.code;
}

TEST_F(ActivateGift, ASecondClickDuringAnExchangeSendsNothingMore) {
    // An error reply keeps the window open, so its controller and notice can still be checked at
    // the end. The 800 ms stall leaves time for the second click.
    LocalHttpServer::Reply slow = json("{\"error_code\":1004}");
    slow.mode = LocalHttpServer::Mode::Stall;
    slow.stallMs = 800;
    http_.answer(kPath, slow);
    open();
    exchange("GIFT-1");
    EXPECT_FALSE(window()->getController()->ready());
    exchange("GIFT-2");
    EXPECT_EQ(noticeText(), text(446));
    ASSERT_TRUE(settled());
    EXPECT_EQ(http_.requestsFor(kPath).size(), 1u);
    EXPECT_EQ(noticeText(), text(412));
}

TEST_F(ActivateGift, AServiceThatDoesNotAnswerTimesOutAndANewTryWorks) {
    LocalHttpServer::Reply hang;
    hang.mode = LocalHttpServer::Mode::Hang;
    http_.answer(kPath, hang);
    open();
    exchange("GIFT-1");
    // The server holds the connection without replying, so this wait lasts until the client gives
    // up.
    ASSERT_TRUE(settled()) << "the 10 s time-out";
    EXPECT_EQ(noticeText(), text(427));
    ASSERT_NE(window(), nullptr);
    // The same window is used again: after a time-out it has to be ready for another exchange.
    http_.answerJson(kPath, "{\"error_code\":0}");
    exchange("GIFT-1");
    ASSERT_TRUE(settled());
    EXPECT_EQ(noticeText(), text(410));
    EXPECT_EQ(window(), nullptr);
}

// The exit waits for every piece of work inside libcurl before libcurl ends: an exchange with a
// service that never answers is counted by the shared queue and gives up when the queue stops.
TEST_F(ActivateGift, AnExchangeUnderWayIsCountedAndCalledOffByTheExit) {
    LocalHttpServer::Reply hang;
    hang.mode = LocalHttpServer::Mode::Hang;
    http_.answer(kPath, hang);
    // Work left over from earlier tests would otherwise be included in the pending count below.
    DispatchQueue::waitIdle();
    open();
    exchange("GIFT-1");
    // Waiting until the server has seen the request makes sure that the transfer is really under
    // way when the queue is stopped.
    ASSERT_TRUE(pump([&] { return !http_.requestsFor(kPath).empty(); }));
    EXPECT_EQ(DispatchQueue::pending(), 1);
    // Read as milliseconds, 8000 is shorter than the 10 s time-out, so a true result means that
    // the exchange was called off and did not just run out.
    const bool ended = DispatchQueue::shutDown(8000);
    // The queue is started again before the result is checked, since later tests need it whether
    // or not this one passes.
    DispatchQueue::resume();
    EXPECT_TRUE(ended) << "the exchange gave up when the queue stopped";
    EXPECT_EQ(DispatchQueue::pending(), 0);
}

TEST_F(ActivateGift, AWindowClosedDuringAnExchangeLeavesTheNextOneReady) {
    LocalHttpServer::Reply slow = json("{\"error_code\":0}");
    slow.mode = LocalHttpServer::Mode::Stall;
    slow.stallMs = 300;
    http_.answer(kPath, slow);
    open();
    exchange("GIFT-1");
    // The window goes while its request is still stalled, so that reply comes back to a window
    // that no longer exists.
    window()->getController()->close();
    ASSERT_EQ(window(), nullptr);
    open();
    EXPECT_TRUE(window()->getController()->ready());
    // The two replies differ so that they can be told apart: the late first one would show 410 and
    // close the new window, while the second shows 412 and leaves it open.
    http_.answerJson(kPath, "{\"error_code\":1004}");
    exchange("GIFT-2");
    ASSERT_TRUE(settled());
    EXPECT_EQ(noticeText(), text(412)) << "its own exchange's answer";
    EXPECT_NE(window(), nullptr);
}

struct CloseCase {
    const char* name;
    float dx, dy;
    bool closes;
};

class ActivateGiftClose : public ActivateGift, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ActivateGiftClose, TheCloseButtonAnswersWithin130By45) {
    const CloseCase& c = GetParam();
    ActivateGiftMediator* w = open();
    cocos2d::Node* close = w->node("close");
    // The offset is added after the conversion, so dx and dy are distances in world coordinates
    // from the button's position.
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition()) + cocos2d::Vec2(c.dx, c.dy);
    tap(at.x, at.y);
    EXPECT_EQ(window() == nullptr, c.closes);
}

// The touches bracket the limits from both sides: 129 to the left closes and 132 does not, 44
// below closes and 47 does not. The exact edge is left untested, as are the right and upper sides.
INSTANTIATE_TEST_SUITE_P(Touches, ActivateGiftClose,
                         ::testing::Values(CloseCase{"centre", 0, 0, true}, CloseCase{"left", -129, 0, true},
                                           CloseCase{"below", 0, -44, true}, CloseCase{"pastLeft", -132, 0, false},
                                           CloseCase{"pastBelow", 0, -47, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

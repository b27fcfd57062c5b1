// The request lock and the waiting indicator across a dropped link: each follows the fate of
// its own request (kept to be sent again, superseded or failed), never the drop alone.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ChatRequest.pb.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "PropBuyRequest.pb.h"
#include "BossRaidCreateRequest.pb.h"
#include "comm/Network.h"
#include "comm/TMessage.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "game/HeldRequests.h"
#include "game/ServerTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/RequestLock.h"
#include "modules/common/WaitUtil.h"
#include "engine/Label.h"
#include "inc/GameConfigData.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::HeldRequests;
using Fate = HeldRequests::Fate;

constexpr int kStarUp = 159, kChat = 23, kBossCreate = 597;

void post906(int value) { TMessage::getInstance()->sendMsg(906, &value); }
void report(int id, Fate fate) {
    HeldRequests::NoAnswer r{id, fate, fightNS::HeldRequests::instance().newestTicketOf(id)};
    TMessage::getInstance()->sendMsg(HeldRequests::kMsgNotResent, &r);
}
bool textShown(cocos2d::Node* node, const std::string& text) {
    if (node == nullptr || !node->isVisible()) return false;
    if (auto* label = dynamic_cast<cocos2d::Label*>(node))
        if (label->getString() == text) return true;
    for (cocos2d::Node* child : node->getChildren())
        if (textShown(child, text)) return true;
    return false;
}

tagChinese lostText() {
    tagChinese r = tableRow<tagChinese>(fightNS::RequestLock::kNoAnswerText);
    std::strncpy(r.text, "The link was lost", sizeof(r.text) - 1);
    return r;
}

size_t keptOf(int id) {
    size_t n = 0;
    for (const auto& r : HeldRequests::instance().kept()) n += r.id == id ? 1 : 0;
    return n;
}

// No server: the endpoint's link is down, as after a drop; the re-login may be under way.
class AcrossADrop : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        tool_ = ServerTool::getInstance();
        tool_->m_main_thread_id = std::this_thread::get_id();
        ASSERT_FALSE(tool_->getNetwork()->isConnected());
        wasInGame_ = held().inGame();
        gate_ = tool_->m_loginGate.load();
        held().dropAll("a test of its own");
        held().setInGame(true);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        auto* item = cocos2d::MenuItem::create([this](cocos2d::Ref*) { ++taps_; });
        item->setContentSize(cocos2d::Size(100, 100));
        item->setPosition(480, 320);
        auto* menu = cocos2d::Menu::create(item, nullptr);
        menu->setPosition(0, 0);
        scene_->addChild(menu);
    }
    void TearDown() override {
        fightNS::WaitUtil::stopWaiting();
        held().dropAll("the test ends");
        held().setInGame(wasInGame_);
        tool_->m_loginGate.store(gate_);
        ScreenTest::TearDown();
    }
    static HeldRequests& held() { return HeldRequests::instance(); }
    // The drop is reported: what was out meets its fate, then 906.
    void dropReported() {
        held().onLinkLost({});
        post906(1);
    }
    bool tapReachesBelow() {
        const int before = taps_;
        tap(480, 320);
        return taps_ > before;
    }

    TableRows<tagChinese> texts_{fightNS::GameConfigData::getInstance()->m_Chinese, {lostText()}};
    ServerTool* tool_ = nullptr;
    bool wasInGame_ = false;
    bool gate_ = false;
    int taps_ = 0;
};

MaChaiUpgradeRequest starUp() {
    MaChaiUpgradeRequest r;
    r.set_id(3);
    r.set_propid(0);
    r.set_pos(1);
    return r;
}

// A star-up sent while the link is down is kept to be sent again: its lock stays closed over
// the drop's 906, so a second tap sends nothing and only one goes out after the re-login.
TEST_F(AcrossADrop, ALockWhoseRequestIsKeptStaysClosedOverTheDrop) {
    dropReported();
    fightNS::RequestLock lock;
    MaChaiUpgradeRequest r = starUp();
    ASSERT_TRUE(lock.send(kStarUp, r));
    post906(1);  // a failed connect says so again
    EXPECT_TRUE(lock.locked());
    EXPECT_FALSE(lock.send(kStarUp, r));
    EXPECT_EQ(keptOf(kStarUp), 1u);
    report(kChat, Fate::Failed);  // another request's report
    EXPECT_TRUE(lock.locked());
    lock.release();  // its answer
    EXPECT_FALSE(lock.locked());
}

struct LockReport {
    const char* name;
    int id;
    Fate fate;
    bool keptWhileDown;  // sent while the re-login is under way: kept to be sent again
};

class LockOpensOnItsReport : public AcrossADrop, public ::testing::WithParamInterface<LockReport> {};

// A request the link wrote whole and never answered: the drop's report opens the lock and
// tells the screen it failed; a fight's creation (nothing makes it anew outside its fight) is
// refused at once while the link is down and never locks.
TEST_P(LockOpensOnItsReport, AndTheScreenHearsWhy) {
    const LockReport& c = GetParam();
    fightNS::RequestLock lock;
    std::vector<Fate> heard;
    lock.onNoAnswer([&](const HeldRequests::NoAnswer& a) {
        EXPECT_EQ(a.id, c.id);
        heard.push_back(a.fate);
    });
    tool_->m_loginGate.store(true);  // the old link's gate: the request goes onto it
    BossRaidCreateRequest boss;
    boss.set_type(2);
    boss.set_id(1);
    MaChaiUpgradeRequest up = starUp();
    google::protobuf::MessageLite& request = c.id == kBossCreate ? static_cast<google::protobuf::MessageLite&>(boss) : up;
    ASSERT_TRUE(lock.send(c.id, request));
    dropReported();
    EXPECT_FALSE(lock.locked());
    EXPECT_EQ(heard, std::vector<Fate>{c.fate});
    // Sent while the re-login is under way: one not kept is refused, and its screen hears it
    // failed at once, from within the send, to give back what it took for it.
    heard.clear();
    const bool sent = lock.send(c.id, request);
    EXPECT_EQ(sent, c.keptWhileDown);
    EXPECT_EQ(lock.locked(), c.keptWhileDown);
    EXPECT_EQ(heard, c.keptWhileDown ? std::vector<Fate>{} : std::vector<Fate>{Fate::Failed});
}

INSTANTIATE_TEST_SUITE_P(Requests, LockOpensOnItsReport,
                         ::testing::Values(LockReport{"starUp", kStarUp, Fate::Failed, true},
                                           LockReport{"bossRaidCreate", kBossCreate, Fate::Failed, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen that gives its lock no handler still tells the player: the failure shows as a
// notice, and the lock takes the next tap.
TEST_F(AcrossADrop, AFailureShowsItsNoticeAndTheLockTakesTheNextTap) {
    fightNS::RequestLock lock;
    tool_->m_loginGate.store(true);
    MaChaiUpgradeRequest r = starUp();
    ASSERT_TRUE(lock.send(kStarUp, r));
    EXPECT_FALSE(textShown(scene_, "The link was lost"));
    dropReported();
    frame();
    EXPECT_TRUE(textShown(scene_, "The link was lost"));
    EXPECT_TRUE(lock.send(kStarUp, r));  // kept now, while the re-login is under way
}

// Two screens with a purchase out each, the first written on the link that dropped, the
// second queued behind it and never written: the drop reports the first failed and keeps the
// second to be sent again. Only the first screen's lock opens and hears why.
TEST_F(AcrossADrop, AReportOpensOnlyTheLockOfTheRequestItNames) {
    constexpr int kPurchase = 196;
    tool_->m_loginGate.store(true);  // the old link's gate: both go onto it
    PropBuyRequest buy;
    buy.set_id(2);
    buy.set_count(1);
    fightNS::RequestLock written, queued;
    std::vector<Fate> writtenHeard, queuedHeard;
    written.onNoAnswer([&](const HeldRequests::NoAnswer& a) { writtenHeard.push_back(a.fate); });
    queued.onNoAnswer([&](const HeldRequests::NoAnswer& a) { queuedHeard.push_back(a.fate); });
    ASSERT_TRUE(written.send(kPurchase, buy));
    // Nothing of the first is queued any more: it went out whole.
    tool_->getNetwork()->discardUnwritten();
    ASSERT_TRUE(queued.send(kPurchase, buy));
    held().onLinkLost(tool_->getNetwork()->takeUnwritten());
    EXPECT_EQ(keptOf(kPurchase), 1u);
    EXPECT_FALSE(written.locked());
    EXPECT_EQ(writtenHeard, std::vector<Fate>{Fate::Failed});
    EXPECT_TRUE(queued.locked());
    EXPECT_TRUE(queuedHeard.empty());
}

struct WaitCase {
    const char* name;
    int waitFor;      // the request the indicator waits for
    bool kept;        // that request is kept to be sent again
    std::function<void()> then;
    bool stillShown;  // the indicator still swallows touches afterwards
};

class WaitAcrossADrop : public AcrossADrop, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitAcrossADrop, EndsWithItsOwnRequest) {
    const WaitCase& c = GetParam();
    if (c.kept) {
        held().onLinkLost({});
        ChatRequest chat;
        chat.set_chattype(1);
        chat.set_chatcontent("kept");
        ASSERT_GT(tool_->send(c.waitFor, chat), 0);
        ASSERT_EQ(keptOf(c.waitFor), 1u);
    }
    fightNS::WaitUtil::startWaiting(true, nullptr, c.waitFor);
    ASSERT_FALSE(tapReachesBelow());
    c.then();
    EXPECT_EQ(fightNS::WaitUtil::waiting(), c.stillShown);
    EXPECT_EQ(tapReachesBelow(), !c.stillShown);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitAcrossADrop,
    ::testing::Values(
        WaitCase{"itsReportEndsIt", kBossCreate, false, [] { report(kBossCreate, Fate::Superseded); }, false},
        WaitCase{"itsFailureEndsIt", kStarUp, false, [] { report(kStarUp, Fate::Failed); }, false},
        WaitCase{"anotherReportLeavesIt", kStarUp, false, [] { report(kChat, Fate::Failed); }, true},
        WaitCase{"theDropEndsIt", kStarUp, false, [] { post906(1); }, false},
        WaitCase{"aReconnectLeavesIt", kStarUp, false, [] { post906(0); }, true},
        WaitCase{"theDropLeavesItWhileKept", kChat, true, [] { post906(1); }, true},
        WaitCase{"keptThenReportedEndsIt", kChat, true, [] { post906(1); report(kChat, Fate::Failed); }, false},
        WaitCase{"aDownloadIgnoresTheLink", fightNS::WaitUtil::kNoRequest, false,
                 [] { post906(1); report(kChat, Fate::Failed); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Two chats of one id kept over a drop, the wait for the newer: the older one's report is stale
// and leaves the wait; the newer one's ends it.
TEST_F(AcrossADrop, AWaitHearsOnlyTheReportOfTheNewestRequestOfItsId) {
    held().onLinkLost({});
    ChatRequest chat;
    chat.set_chattype(1);
    chat.set_chatcontent("kept");
    ASSERT_GT(tool_->send(kChat, chat), 0);
    const HeldRequests::Ticket older = held().lastTicket();
    ASSERT_GT(tool_->send(kChat, chat), 0);
    const HeldRequests::Ticket newer = held().lastTicket();
    fightNS::WaitUtil::startWaiting(true, nullptr, kChat);
    HeldRequests::NoAnswer stale{kChat, Fate::Failed, older};
    TMessage::getInstance()->sendMsg(HeldRequests::kMsgNotResent, &stale);
    EXPECT_TRUE(fightNS::WaitUtil::waiting()) << "a stale report ended the wait";
    HeldRequests::NoAnswer own{kChat, Fate::Failed, newer};
    TMessage::getInstance()->sendMsg(HeldRequests::kMsgNotResent, &own);
    EXPECT_FALSE(fightNS::WaitUtil::waiting());
}

}  // namespace

// The red-packet bar on the city interface's "hongbao" node and the grab's result over the local
// server (364 -> 365): packets one at a time for 10 s each on the server's clock, the backlog
// dropped 30 s after the last renewal, the grab and the 3 s wait after it, the row's texts and
// the result's three outcomes.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../../common/PopupServerFixture.h"
#include "RedGiftGetAnswer.pb.h"
#include "RedGiftGetRequest.pb.h"
#include "RedGiftNotify.pb.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "game/ChatData.h"
#include "game/HongBaoDataManage.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/active/HongBaoMVC.h"
#include "modules/tower/ui/mainCityUI/MainCityNotices.h"
#include "modules/tower/ui/mainCityUI/MainCityPrompts.h"
#include "modules/tower/ui/mainCityUI/MainCityUIModle.h"
#include "modules/tower/ui/vip/VipRecommendMVC.h"
#include "support/WorldBox.h"

namespace {

using fightNS::GetHongBaoMediator;
using fightNS::HongBaoMediator;

RedGiftNotify packet(uint32_t id, uint32_t type = 1, uint32_t vip = 0, std::vector<std::string> argv = {},
                     uint32_t msgId = 900) {
    RedGiftNotify n;
    n.set_result(0);
    n.set_id(id);
    n.set_type(type);
    n.set_name("Bob");
    n.set_msgid(msgId);
    for (const std::string& a : argv) n.add_argv(a);
    n.set_viplevel(vip);
    return n;
}

class RedPackets : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        setRows(fightNS::GameConfigData::getInstance()->m_Chinese,
                {textRow(299, "[Guild]"), textRow(300, "[World]"), textRow(301, "[Gift]"), textRow(900, "sends a packet"), textRow(902, "100% lucky %s"),
                 textRow(901, "%s gives %s to %s")});
        setAttr(fightNS::ATTR_LEVEL, 12);
        queue()->clear();
        main_ = new GUILayer();
        main_->loadCCBI("ui/MainInterface/MainInterface.ccbi", "MainCity", parent_,
                        cocos2d::Director::getInstance()->getVisibleSize());
        main_->release();
        notices_ = std::make_unique<fightNS::MainCityNotices>(main_, parent_, &called_);
        heard_.listen(365);
    }
    void TearDown() override {
        townScreens()->releaseMediator(GetHongBaoMediator::kTownScreen);
        townScreens()->releaseMediator(HongBaoMediator::kTownScreen);
        notices_.reset();
        queue()->clear();
        PopupServer::TearDown();
    }
    static fightNS::HongBaoDataManage* queue() { return fightNS::GameServerData::getInstance()->getHongBaoDataManage(); }
    // A packet as the hub takes it from the link, at once.
    static void announce(const RedGiftNotify& n) { ServerTool::getInstance()->sendMsg(363, const_cast<RedGiftNotify*>(&n)); }
    static HongBaoMediator* bar() {
        return dynamic_cast<HongBaoMediator*>(townScreens()->getMediator(HongBaoMediator::kTownScreen, false));
    }
    static GetHongBaoMediator* result() {
        return dynamic_cast<GetHongBaoMediator*>(townScreens()->getMediator(GetHongBaoMediator::kTownScreen, false));
    }
    static bool shown(cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
    static std::string text(const char* name) { return bar() != nullptr ? labelText(bar()->node(name)) : "<none>"; }
    // The bar's packet on display, 0 while it is hidden.
    static uint32_t onDisplay() { return bar() != nullptr && bar()->isVisiable() ? bar()->shownId() : 0; }
    void grab() {
        auto* button = bar()->node("hongbaoBtn");
        bar()->getView()->getDispatcher()->dispatchEventWith("onQiangClick", button);
    }
    void answerWith(uint32_t result, uint32_t score) {
        SocialWorld w = server_.social().world();
        w.grabResult = result;
        w.grabScore = score;
        server_.social().setWorld(w);
    }

    GUILayer* main_ = nullptr;
    fightNS::CallBossData called_;
    std::unique_ptr<fightNS::MainCityNotices> notices_;
};

// Five packets within a second on an idle bar: shown at 0, 10, 20 and 30 s after the first; the
// backlog is dropped at the first tick 31 s past the stamp, the fourth cut short, the fifth never seen.
TEST_F(RedPackets, FivePacketsInASecondShowFourAndTheBacklogIsDroppedAtThirtyOneSeconds) {
    clock_.set(2000000);
    for (uint32_t id = 1; id <= 5; ++id) announce(packet(id));
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->getTarget(), static_cast<void*>(main_->getRegisterNodeByName("hongbao")));
    std::vector<std::pair<int, uint32_t>> changes = {{0, onDisplay()}};
    for (int half = 1; half <= 80; ++half) {
        frame(0.5f);
        if (onDisplay() != changes.back().second) changes.emplace_back(half, onDisplay());
    }
    const std::vector<std::pair<int, uint32_t>> expected = {{0, 1}, {20, 2}, {40, 3}, {60, 4}, {62, 0}};
    EXPECT_EQ(changes, expected);  // in half seconds
    EXPECT_TRUE(queue()->getPackets().empty());
}

// A grab sends the packet's id and type and hides the button; 3 s later the next one shows.
// With nothing queued the bar hides, and a packet arriving later shows on its first frame.
TEST_F(RedPackets, AGrabSendsThePacketAndTheNextShowsThreeSecondsLater) {
    clock_.set(3000000);
    announce(packet(4000000001u, 2));
    announce(packet(8, 3));
    ASSERT_EQ(onDisplay(), 4000000001u);
    const size_t before = sentCount(364);
    grab();
    flushed();
    ASSERT_EQ(sentCount(364), before + 1);
    RedGiftGetRequest sent;
    ASSERT_TRUE(sent.ParseFromString(server_.receivedWithId(364).back().body));
    EXPECT_EQ(sent.id(), 4000000001ull);
    EXPECT_EQ(sent.type(), 2u);
    EXPECT_FALSE(shown(bar()->node("hongbaoBtn")));
    ASSERT_TRUE(pump([] { return result() != nullptr; }));
    townScreens()->releaseMediator(GetHongBaoMediator::kTownScreen);

    // The wait counts from the grab; flushed() and pump() took part of it.
    frames(12, 0.25f);
    EXPECT_EQ(onDisplay(), 8u);
    EXPECT_TRUE(shown(bar()->node("hongbaoBtn")));
    grab();
    frames(13, 0.25f);
    EXPECT_EQ(onDisplay(), 0u);
    frames(8, 0.25f);  // still polling
    announce(packet(9));
    EXPECT_EQ(onDisplay(), 0u);  // the bar is busy for IsCanUpdate
    frame(0.25f);
    EXPECT_EQ(onDisplay(), 9u);
    EXPECT_TRUE(shown(bar()->node("hongbaoBtn")));
}

// A grab takes points: a second tap before the answer sends nothing, even with the next packet's
// button up; the answer opens it again.
TEST_F(RedPackets, ASecondTapBeforeTheAnswerSendsNoSecondGrab) {
    clock_.set(3000000);
    announce(packet(7, 2));
    announce(packet(8, 3));
    ASSERT_EQ(onDisplay(), 7u);
    server_.social().setMode(364, AnswerMode::Withhold);
    const size_t before = sentCount(364);
    grab();
    grab();
    frames(14, 0.25f);
    ASSERT_EQ(onDisplay(), 8u);
    ASSERT_TRUE(shown(bar()->node("hongbaoBtn")));
    grab();
    flushed();
    EXPECT_EQ(sentCount(364), before + 1);
    EXPECT_TRUE(shown(bar()->node("hongbaoBtn"))) << "a grab not sent keeps its button";
    RedGiftGetAnswer answer;
    answer.set_result(0);
    answer.set_score(5);
    ASSERT_TRUE(server_.sendMessage(365, answer));
    ASSERT_TRUE(pump([] { return result() != nullptr; }));
    townScreens()->releaseMediator(GetHongBaoMediator::kTownScreen);
    grab();
    flushed();
    EXPECT_EQ(sentCount(364), before + 2);
}

// The caption by type, the badge by VIP level, the message filled from one to three server
// arguments and kept with four; the row scrolls inside a clip of the strip.
TEST_F(RedPackets, TheRowShowsCaptionBadgeAndMessage) {
    struct Case {
        uint32_t type, vip;
        std::vector<std::string> argv;
        uint32_t msgId;
        const char* caption;
        const char* message;
    };
    const Case cases[] = {
        {1, 0, {}, 902, "[Guild]", "100% lucky %s"},  // no arguments: as it stands
        {2, 3, {"Ann", "gold", "%n"}, 901, "[World]", "Ann gives gold to %n"},
        {7, 1, {"Ann"}, 901, "[Gift]", "Ann gives  to "},
        {1, 0, {"a", "b", "c", "d"}, 901, "[Guild]", "Ann gives  to "},  // kept from before
    };
    clock_.set(4000000);
    uint32_t id = 1;
    for (const Case& c : cases) {
        announce(packet(id, c.type, c.vip, c.argv, c.msgId));
        ASSERT_EQ(onDisplay(), id);
        EXPECT_EQ(text("label1"), c.caption) << id;
        EXPECT_EQ(text("name"), "Bob");
        EXPECT_EQ(text("label2"), c.message) << id;
        EXPECT_EQ(shown(bar()->node("v")), c.vip > 0) << id;
        EXPECT_EQ(shown(bar()->node("Vip")), c.vip > 0) << id;
        if (c.vip > 0) {
            EXPECT_EQ(text("Vip"), std::to_string(c.vip));
            cocos2d::Node* badge = bar()->node("Vip");
            EXPECT_GT(bar()->node("name")->getPositionX(), badge->getPositionX() + badge->getContentSize().width);
        } else {
            cocos2d::Node* caption = bar()->node("label1");
            EXPECT_FLOAT_EQ(bar()->node("name")->getPositionX(),
                            static_cast<float>(static_cast<int>(caption->getPositionX() + caption->getContentSize().width)));
        }
        ++id;
        frames(35, 0.3f);  // past the display: idle, the counter above 10
    }
    auto* clip = dynamic_cast<cocos2d::ClippingNode*>(bar()->getClip());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(bar()->node("labelNode")->getParent(), clip);
    EXPECT_EQ(clip->getStencil(), bar()->node("bg"));
}

// The bar takes a packet off the queue as it shows it; the same notice again, on display or
// before, shows it no second time and writes no second line.
TEST_F(RedPackets, ARepeatedNoticeShowsItsPacketOnce) {
    clock_.set(8000000);
    const auto& world = fightNS::GameServerData::getInstance()->getChatData()->getMsgList(0);
    const size_t lines = world.size();
    announce(packet(1));
    ASSERT_EQ(onDisplay(), 1u);
    announce(packet(1));
    EXPECT_TRUE(queue()->getPackets().empty());
    EXPECT_EQ(world.size(), lines + 1);
    frames(48, 0.25f);  // 12 s: past its display, where a second copy would show
    EXPECT_EQ(onDisplay(), 0u);
    announce(packet(2));  // another packet is still taken
    EXPECT_EQ(world.size(), lines + 2);
}

// The packet on show when the link drops may have been hidden by the reconnect screens: the
// server's notice of it after the re-login shows it again. One queued at the drop shows once;
// one whose show ran out before the drop stays seen.
TEST_F(RedPackets, APacketOnShowWhenTheLinkDropsShowsAgainWhenPushedAgain) {
    clock_.set(8000000);
    // Steps of 0.3 s: a show ends past its ten seconds, where a packet that comes is shown.
    announce(packet(1));
    ASSERT_EQ(onDisplay(), 1u);
    announce(packet(2));  // queued behind the first
    int lost = 1, back = 0;
    TMessage::getInstance()->sendMsg(906, &lost);
    TMessage::getInstance()->sendMsg(906, &back);  // logged in again: the server pushes anew
    announce(packet(2));
    EXPECT_EQ(queue()->getPackets().size(), 1u);
    frames(40, 0.3f);  // 12 s: the second shows in its turn
    EXPECT_EQ(onDisplay(), 2u);
    frames(40, 0.3f);
    EXPECT_EQ(onDisplay(), 0u);
    announce(packet(1));
    EXPECT_EQ(onDisplay(), 1u);
    frames(40, 0.3f);
    EXPECT_EQ(onDisplay(), 0u);
    TMessage::getInstance()->sendMsg(906, &lost);
    announce(packet(1));
    announce(packet(2));
    EXPECT_EQ(onDisplay(), 0u);
    EXPECT_TRUE(queue()->getPackets().empty());
}

// Two packets at the drop and an outage past ten seconds: the bar runs on behind the reconnect
// screens, the first's show ends there and the second shows wholly there. Pushed again once
// the link is back, both show, in the order pushed; pushed a third time, neither.
TEST_F(RedPackets, PacketsShownOnlyWhileTheLinkWasDownShowWhenPushedAgain) {
    clock_.set(8000000);
    announce(packet(1));
    announce(packet(2));
    ASSERT_EQ(onDisplay(), 1u);
    int lost = 1, back = 0;
    TMessage::getInstance()->sendMsg(906, &lost);
    std::vector<uint32_t> behindTheReconnect;
    for (int i = 0; i < 80; ++i) {  // 24 s without a link
        frame(0.3f);
        if (onDisplay() != 0 && (behindTheReconnect.empty() || behindTheReconnect.back() != onDisplay()))
            behindTheReconnect.push_back(onDisplay());
    }
    ASSERT_EQ(behindTheReconnect, (std::vector<uint32_t>{1, 2}));
    ASSERT_EQ(onDisplay(), 0u);
    TMessage::getInstance()->sendMsg(906, &back);
    announce(packet(1));
    announce(packet(2));
    std::vector<uint32_t> afterIt;
    for (int i = 0; i < 80; ++i) {
        if (onDisplay() != 0 && (afterIt.empty() || afterIt.back() != onDisplay())) afterIt.push_back(onDisplay());
        frame(0.3f);
    }
    EXPECT_EQ(afterIt, (std::vector<uint32_t>{1, 2}));
    announce(packet(1));
    announce(packet(2));
    EXPECT_EQ(onDisplay(), 0u);
    EXPECT_TRUE(queue()->getPackets().empty());
}

// A scrolling row moves left over its nine seconds and starts again from its place with the next.
TEST_F(RedPackets, TheRowScrollsLeftAndRestartsWithTheNextPacket) {
    clock_.set(5000000);
    announce(packet(1));
    announce(packet(2));
    cocos2d::Node* row = bar()->node("labelNode");
    const float start = row->getPositionX();
    frames(9, 0.5f);
    EXPECT_LT(row->getPositionX(), start - 50);
    frames(10, 0.5f);
    ASSERT_EQ(onDisplay(), 1u);
    const float last = row->getPositionX();
    frame(0.5f);
    ASSERT_EQ(onDisplay(), 2u);
    EXPECT_GT(row->getPositionX(), last + 50);
    EXPECT_LE(row->getPositionX(), start);
}

// 365 over the server: points stay until touched, 33 closes at its animation's end, another
// result shows nothing; a second answer while one is open is dropped.
TEST_F(RedPackets, TheGrabsAnswerShowsPointsOrTheGonePicture) {
    clock_.set(6000000);
    announce(packet(1));
    answerWith(0, 88);
    grab();
    ASSERT_TRUE(pump([] { return result() != nullptr; }));
    EXPECT_EQ(result()->getTarget(), static_cast<void*>(main_->getRegisterNodeByName("hongbao")));
    EXPECT_TRUE(shown(result()->node("gongxi")));
    EXPECT_FALSE(shown(result()->node("qiangguang")));
    EXPECT_EQ(labelText(result()->node("number")), "88");
    // On the red-packet node, the pictures still stand in the window.
    const cocos2d::Size window = cocos2d::Director::getInstance()->getVisibleSize();
    const cocos2d::Vec2 at = centreOf(result()->node("gongxi"));
    EXPECT_TRUE(cocos2d::Rect(0, 0, window.width, window.height).containsPoint(at)) << at.x << ", " << at.y;

    answerWith(0, 99);
    const size_t answers = heard_.withId(365).size();
    grab();
    ASSERT_TRUE(pump([&] { return heard_.withId(365).size() > answers; }));
    frames(120);  // past the animation: the points stay
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(labelText(result()->node("number")), "88");
    tap(at.x, at.y);
    EXPECT_EQ(result(), nullptr);

    answerWith(33, 0);
    grab();
    ASSERT_TRUE(pump([] { return result() != nullptr; }));
    EXPECT_FALSE(shown(result()->node("gongxi")));
    EXPECT_TRUE(shown(result()->node("qiangguang")));
    ASSERT_TRUE(pump([] { return result() == nullptr; }));  // closed by its animation's end

    answerWith(5, 0);
    const size_t failed = heard_.withId(365).size();
    grab();
    ASSERT_TRUE(pump([&] { return heard_.withId(365).size() > failed; }));
    frames(3);
    EXPECT_EQ(result(), nullptr);
}

// The grab's panel over the city, its VIP bubble open: the panel stands in the window with its
// texts inside it, and nothing of the city, the bubble least, is drawn over it; the bubble stays
// off the strip.
struct PanelCase {
    const char* name;
    uint32_t result, score;
    const char* panel;
    std::vector<std::string> texts;
    int r, g, b;  // the panel's own colour in the sample sheet
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class RedPacketPanels : public RedPackets, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(RedPacketPanels, StandWholeOverTheCityAndItsVipBubble) {
    const PanelCase& c = GetParam();
    fightNS::MainCityPrompts prompts(main_, parent_);
    prompts.showVipRecommend(fightNS::MainCityPrompts::kFreeGiftTip);
    auto* bubble = dynamic_cast<fightNS::VipRecommendMediator*>(
        townScreens()->getMediator(fightNS::MainCityPrompts::kVipRecommend, false));
    ASSERT_NE(bubble, nullptr);
    clock_.set(7000000);
    announce(packet(1));
    answerWith(c.result, c.score);
    grab();
    ASSERT_TRUE(pump([] { return result() != nullptr; }));
    frames(33);  // past the opening scale, before the gone picture's timeline ends

    cocos2d::Node* panel = result()->node(c.panel);
    ASSERT_TRUE(shown(panel));
    const cocos2d::Rect box = worldBox(panel);
    EXPECT_TRUE(boxInside(box, cocos2d::Rect(0, 0, 960, 640)));
    std::vector<cocos2d::Rect> texts;
    for (const std::string& name : c.texts) {
        texts.push_back(worldBox(result()->node(name.c_str())));
        EXPECT_TRUE(boxInside(texts.back(), box)) << name;
    }
    EXPECT_FALSE(boxesOverlap(worldBox(bubble->node("bg")), worldBox(bar()->node("bg"))));  // nor the strip

    if (!render()) return;
    savePicture(std::string("city_red_packet_") + c.name);
    // A grid over the panel, away from its texts, shows the panel itself, where the bubble lies
    // under it too.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j) {
            const cocos2d::Vec2 at(box.getMinX() + box.size.width * i / 5, box.getMinY() + box.size.height * j / 4);
            bool onText = false;
            for (const cocos2d::Rect& t : texts)
                onText = onText || cocos2d::Rect(t.getMinX() - 4, t.getMinY() - 4, t.size.width + 8, t.size.height + 8).containsPoint(at);
            if (onText) continue;
            EXPECT_TRUE(near(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), c.r, c.g, c.b)) << at.x << ", " << at.y;
        }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RedPacketPanels,
                         ::testing::Values(PanelCase{"points", 0, 88, "gongxi", {"gongxiText", "number"}, 186, 52, 44},
                                           PanelCase{"gone", 33, 0, "qiangguang", {"qiangguangText"}, 118, 44, 96}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

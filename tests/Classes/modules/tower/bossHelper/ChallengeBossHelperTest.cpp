// The boss challenge's helper choice (town 30) against the local game server: the cards from the
// friend list (274, 275), their cool-downs (388, 389) and offline texts, picking by touch, the
// start with and without a helper, its prices and the answers to the creation (52).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "RaidCreateRequest.pb.h"
#include "engine/ScrollView.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/bossHelper/ChallengeBossHelperMVC.h"
#include "support/OverLocalServer.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/WallClockGuard.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::ChallengeBossHelperMediator;
using fightNS::FriendHelperNode;

// The wall clock is pinned to this second, and the cool-downs and offline ages in the tests are
// written as offsets from it.
constexpr time_t kNow = 1767268800;
constexpr int kRaid = 4101;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// The state carries the time that the offline text is counted from, as HelperOffline passes it;
// the tests that do not look at that text leave it at 0.
SocialWorld::Friend friendRow(uint64_t id, uint32_t state = 0, uint32_t vip = 0) {
    // The braces zero every field first, so whatever is not set below has a defined value.
    SocialWorld::Friend f{};
    f.id = id;
    f.name = "friend" + std::to_string(id);
    f.fc = 500;
    f.lv = 20;
    f.state = state;
    f.vip = vip;
    f.job = 1;
    return f;
}

// The fixture puts its own rows into three config tables and fixes the player's job and diamonds,
// so that texts, prices and the robot do not depend on the shipped data. What the server answers
// is set for each test through friends() and coolDowns().
class HelperTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<TableRows<tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(19, "钻石不足"), towntest::text(306, "不带助战？"),
                                                  towntest::text(312, "花费%d钻石"), towntest::text(539, "需要%d钻石"),
                                                  towntest::text(367, "%d分钟前"), towntest::text(368, "一年前"),
                                                  towntest::text(369, "%d天前"), towntest::text(370, "%d小时前"),
                                                  towntest::text(389, "%d月前")});
        std::vector<tagHelperCountSet> prices;
        // The nth help costs 10 times n diamonds, so the three rows cost 10, 20 and 30. The prices
        // in the tests below follow from these rows.
        for (int n = 1; n <= 3; ++n) prices.push_back(tagHelperCountSet{n, 10 * n});
        prices_ = std::make_unique<TableRows<tagHelperCountSet>>(t->m_HelperCountSet, prices);
        tagRobotHelperSet robot = tableRow<tagRobotHelperSet>(101);
        std::snprintf(robot.name, sizeof robot.name, "robot");
        robot.level = 9;
        robot.power = 800;
        // This is the id that the robot's card reports as its friend id, which is how the tests
        // recognise it among the friends.
        robot.robotId = 1;
        robots_ = std::make_unique<TableRows<tagRobotHelperSet>>(t->m_RobotHelperSet, std::vector<tagRobotHelperSet>{robot});
        // The values are saved before they are overwritten, job first and diamonds second;
        // TearDown restores them by these positions.
        saved_ = {me()->getAttr(fightNS::ATTR_JOB), me()->getAttr(fightNS::ATTR_DIAMOND)};
        me()->setAttr(fightNS::ATTR_JOB, 1);
        // With 100 diamonds even the dearest help at 30 is affordable; the test of the recharge
        // lowers the amount itself.
        me()->setAttr(fightNS::ATTR_DIAMOND, 100);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    void TearDown() override {
        // The screens are released before the table rows are reset, so no open screen is left over
        // rows that go away.
        town()->releaseAll();
        // When SetUp returned early, saved_ is still empty; without this check the restore would
        // index past its end.
        if (saved_.size() == 2) {
            me()->setAttr(fightNS::ATTR_JOB, saved_[0]);
            me()->setAttr(fightNS::ATTR_DIAMOND, saved_[1]);
        }
        robots_.reset();
        prices_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    void friends(const std::vector<SocialWorld::Friend>& list) {
        // The whole world is copied, changed in one part and set again, so settings made earlier
        // in the test survive.
        SocialWorld w = server_.social().world();
        w.friends.players = list;
        server_.social().setWorld(w);
    }
    // A non-zero result makes the server's answer a failed one, even though the list is still set.
    void coolDowns(const std::vector<BattleWorld::HelperCoolDown>& list, uint32_t result = 0) {
        BattleWorld w = server_.battle().world();
        w.helperCoolDowns = list;
        w.helperResult = result;
        server_.battle().setWorld(w);
    }
    // Opens 30 on the raid and waits for the friend list and the cool-downs.
    ChallengeBossHelperMediator* open() {
        // The count is taken before the screen is created, so that a second opening within one
        // test waits for its own cool-down request and not for the earlier one.
        const size_t asked = sent(388);
        auto* s = dynamic_cast<ChallengeBossHelperMediator*>(town()->getMediator(ChallengeBossHelperMediator::kScreen, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        // The raid is set before the target is registered and the screen shown, so it is already
        // known when the opening starts its work.
        s->setRaidId(kRaid);
        s->registerTarget(scene_);
        s->setVisible(true);
        // Seeing request 388 only proves that it was sent. The flush and the frames after it give
        // the answer time to arrive and reach the cards.
        EXPECT_TRUE(pump([&] { return sent(388) > asked; }, 30000));
        flushed();
        frames(20);
        return s;
    }
    ChallengeBossHelperMediator* screen() const {
        return dynamic_cast<ChallengeBossHelperMediator*>(town()->getMediator(ChallengeBossHelperMediator::kScreen, false));
    }
    FriendHelperNode* card(int k) const { return screen()->card(k); }
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    void pick(int k) {
        cocos2d::Node* bg = card(k)->node("bg");
        // The position of bg is relative to its parent, so the parent does the conversion to world
        // space. The added (200, 50) moves the point from the node's position onto the card, where
        // a real tap is made.
        const cocos2d::Vec2 at = bg->getParent()->convertToWorldSpace(bg->getPosition()) + cocos2d::Vec2(200, 50);
        tap(at.x, at.y);
    }
    // The prompt is mediator 42. It is looked up without creating it, so null means that no prompt
    // is open.
    fightNS::CommonTipsWindowMediator* dialog() const {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    }
    std::string dialogText() const {
        return dialog() != nullptr ? textOf(dialog()->getView()->getRegisterNodeByName("desc")) : "<none>";
    }
    RaidCreateRequest lastCreate() const {
        RaidCreateRequest r;
        // At least one creation must have reached the server, because back() on an empty list is
        // undefined. Callers therefore wait for the request before they call this.
        EXPECT_TRUE(r.ParseFromString(server_.receivedWithId(51).back().body));
        return r;
    }

    // As a member the guard is in place before SetUp runs, and being declared first it is
    // destroyed last, after the table rows.
    WallClockGuard wall_{kNow};
    std::vector<double> saved_;
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagHelperCountSet>> prices_;
    std::unique_ptr<TableRows<tagRobotHelperSet>> robots_;
};

TEST_F(HelperTest, NoFriendsGiveTheRobotOfThePlayersJobOnOneCard) {
    friends({});
    // The old rows are reset in a step of their own. A plain assignment would build the new object
    // before destroying the old one, and the two would overlap on the same table.
    robots_.reset();  // no robot row either: the list is empty
    robots_ = std::make_unique<TableRows<tagRobotHelperSet>>(fightNS::GameConfigData::getInstance()->m_RobotHelperSet,
                                                             std::vector<tagRobotHelperSet>{});
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(card(0), nullptr);
    EXPECT_EQ(card(1), nullptr);
    // With neither a friend nor a robot row there is still one card, with id 1. It sits at 350 -
    // 110 = 240 in a content of height 350.
    EXPECT_EQ(card(0)->getFriendId(), 1u);
    EXPECT_FLOAT_EQ(card(0)->root()->getPositionX(), 5);
    EXPECT_FLOAT_EQ(card(0)->root()->getPositionY(), 240);
    EXPECT_FLOAT_EQ(screen()->getScroll()->getContentSize().height, 350);
}

TEST_F(HelperTest, ThreeHelpersStackFromTheTop) {
    friends({friendRow(70001), friendRow(70002)});  // and the robot: three
    ASSERT_NE(open(), nullptr);
    // Card k lies at the content height minus 110 times (k + 1): 460 gives 350, 240 and 130. The
    // offset of -110 is 350 - 460, which scrolls the list to its top.
    EXPECT_FLOAT_EQ(screen()->getScroll()->getContentSize().height, 460);
    EXPECT_FLOAT_EQ(screen()->getScroll()->getContentOffset().y, -110);
    const float ys[3] = {350, 240, 130};
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(card(k)->root()->getPositionY(), ys[k]) << k;
    // The robot comes after the friends, here as the third card.
    EXPECT_EQ(card(2)->getFriendId(), 1u);
    EXPECT_EQ(textOf(card(2)->node("Name")), "robot");
    EXPECT_EQ(textOf(card(2)->node("lv")), "Lv.9");
}

TEST_F(HelperTest, AHelperThatHelpedAMinuteBeforeTheCoolDownsEndCountsDownAndTurnsFree) {
    friends({friendRow(70001), friendRow(70002)});
    // The cool-down lasts 72,000 seconds from the last help. Help given 71,940 seconds ago leaves
    // 60 seconds, shown as 00:01:00, and the count of 0 makes the next help the first, priced at
    // 10.
    coolDowns({{70001, static_cast<uint32_t>(kNow - 71940), 0}, {70002, static_cast<uint32_t>(kNow - 72000), 1}});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(textOf(card(0)->node("time")), "00:01:00");
    EXPECT_TRUE(card(0)->node("node2")->isVisible());
    EXPECT_EQ(card(0)->getDiamond(), 10);
    EXPECT_TRUE(card(0)->isCounting());
    // Exactly 72,000 seconds ago: free at once.
    EXPECT_TRUE(card(1)->node("node1")->isVisible());
    EXPECT_EQ(card(1)->getDiamond(), 0);
    // Only the wall clock jumps by 30 seconds; the two frames merely let the card refresh. The
    // remaining time is thus worked out from the clock and not summed from frame times.
    wall_.set(kNow + 30);
    frames(2);
    EXPECT_EQ(textOf(card(0)->node("time")), "00:00:30");
    wall_.set(kNow + 60);
    frames(2);
    // At zero seconds left the card switches by itself: the price drops to 0, node1 replaces node2
    // and the counting stops, without a new answer from the server.
    EXPECT_EQ(card(0)->getDiamond(), 0);
    EXPECT_TRUE(card(0)->node("node1")->isVisible());
    EXPECT_FALSE(card(0)->node("node2")->isVisible());
    EXPECT_FALSE(card(0)->isCounting());
}

TEST_F(HelperTest, TheHelpNumberStopsAtThree) {
    friends({friendRow(70001), friendRow(70002)});
    // The number shown is the count of past helps plus one, capped at 3. A count of 5 gives 3 and
    // costs 30; a count of 0 gives 1 and costs 10. Both helped ten seconds ago, so both are still
    // cooling.
    coolDowns({{70001, static_cast<uint32_t>(kNow - 10), 5}, {70002, static_cast<uint32_t>(kNow - 10), 0}});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(card(0)->getHelpCount(), 3);
    EXPECT_EQ(card(0)->getDiamond(), 30);
    EXPECT_EQ(textOf(card(0)->node("num")), "x30");
    EXPECT_EQ(card(1)->getHelpCount(), 1);
    EXPECT_EQ(card(1)->getDiamond(), 10);
}

TEST_F(HelperTest, AFailedOrUnevenAnswerLeavesTheCardsFree) {
    friends({friendRow(70001), friendRow(70002)});
    // The entry by itself would make the first card cost 20, but the result of 3 marks the answer
    // as failed, so the card stays free with help number 1.
    coolDowns({{70001, static_cast<uint32_t>(kNow - 10), 1}}, 3);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(card(0)->getDiamond(), 0);
    EXPECT_EQ(card(0)->getHelpCount(), 1);
    EXPECT_TRUE(card(0)->node("node1")->isVisible());
    // The first screen is released so that the next open() creates a new one, which asks for the
    // cool-downs again.
    town()->releaseAll();
    BattleWorld w = server_.battle().world();
    w.helperResult = 0;
    // The answer names the friends in the reverse order of the cards, so the entries have to be
    // matched by id. 70002 has a count of 1 and costs 20, while 70001 without its count stays
    // free.
    w.helperCoolDowns = {{70002, static_cast<uint32_t>(kNow - 10), 1}, {70001, static_cast<uint32_t>(kNow - 10), 1}};
    w.helperListsUneven = true;  // 70001's count is missing
    server_.battle().setWorld(w);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(card(0)->getDiamond(), 0);
    EXPECT_EQ(card(1)->getDiamond(), 20);
}

struct OfflineCase {
    const char* name;
    // Seconds between the friend's time and now; a negative value puts that time in the future.
    int ago;
    const char* text;  // null: the layout's own
    bool grey;
};

class HelperOffline : public HelperTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(HelperOffline, TheStatusSaysHowLongAgo) {
    const OfflineCase& c = GetParam();
    // The age is turned into a point in time: 60 gives kNow - 60, and -30 gives kNow + 30.
    friends({friendRow(70001, static_cast<uint32_t>(kNow - c.ago))});
    ASSERT_NE(open(), nullptr);
    cocos2d::Node* status = card(0)->node("status1");
    EXPECT_EQ(textOf(status), c.text != nullptr ? c.text : "在线");
    // Both directions are checked: the status must have exactly this colour when grey is expected
    // and must not have it otherwise.
    EXPECT_EQ(status->getColor() == cocos2d::Color3B(106, 104, 102), c.grey);
}

// The ages sit at the edges of the units. 59 seconds leaves the text alone and 60 gives one
// minute; 61 days make two months of 30 days; 360 days already count as a year. A time 30 seconds
// ahead reads as 0 minutes.
INSTANTIATE_TEST_SUITE_P(Ages, HelperOffline,
                         ::testing::Values(OfflineCase{"fiftyNineSeconds", 59, nullptr, false},
                                           OfflineCase{"aMinute", 60, "1分钟前", true},
                                           OfflineCase{"twoHours", 7200, "2小时前", true},
                                           OfflineCase{"threeDays", 3 * 86400, "3天前", true},
                                           OfflineCase{"twoMonths", 61 * 86400, "2月前", true},
                                           OfflineCase{"threeHundredSixtyDays", 360 * 86400, "一年前", true},
                                           OfflineCase{"inTheFuture", -30, "0分钟前", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelperTest, StartingWithNoHelperAsksAndConfirmingSendsTheRaidAlone) {
    friends({friendRow(70001)});
    ASSERT_NE(open(), nullptr);
    press("onStartClick");
    EXPECT_EQ(dialogText(), "不带助战？");
    // The count is taken after the prompt has opened, so the request waited for is the one that
    // confirming sends.
    const size_t before = sent(51);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    ASSERT_TRUE(pump([&] { return sent(51) > before; }, 30000));
    const RaidCreateRequest r = lastCreate();
    EXPECT_EQ(r.raidid(), static_cast<uint32_t>(kRaid));
    // A player id of 0 stands for no helper in the request, and the cost is then 0 as well.
    EXPECT_EQ(r.playerid(), 0u);
    EXPECT_EQ(r.cost(), 0u);
}

TEST_F(HelperTest, AFreeHelperStartsAtOnceAndASecondPressWaitsForTheAnswer) {
    friends({friendRow(70001)});
    BattleWorld w = server_.battle().world();
    w.raidResult = 7;  // refused: no start follows
    server_.battle().setWorld(w);
    ASSERT_NE(open(), nullptr);
    pick(0);
    EXPECT_EQ(screen()->controller()->getSelectedHelper(), 70001u);
    EXPECT_TRUE(screen()->getLight()->isVisible());
    // Both presses come before any pumping, so the second finds the first still unanswered.
    // canStart() turns true again only with the answer, and by then just one request must have
    // been counted.
    const size_t before = sent(51);
    press("onStartClick");
    press("onStartClick");
    ASSERT_TRUE(pump([&] { return screen()->controller()->canStart(); }, 30000));
    EXPECT_EQ(sent(51), before + 1);
    EXPECT_EQ(lastCreate().playerid(), 70001u);
    EXPECT_EQ(lastCreate().cost(), 0u);
    // A refusal other than 44 asks for the helper's price.
    EXPECT_EQ(dialogText(), "需要10钻石");
}

// A creation spends a try: on both ways to it (alone through the prompt, with a free helper at
// once) a second start before the answer sends nothing, and its report after a drop leaves the
// start usable again.
TEST_F(HelperTest, ASecondStartBeforeTheCreationsAnswerSendsNothing) {
    friends({friendRow(70001)});
    // The server keeps its answer to the creation back, so the start stays held until the test
    // itself reports an outcome for request 51.
    server_.battle().setMode(51, AnswerMode::Withhold);
    struct Way {
        const char* name;
        bool withHelper;
    };
    for (const Way& way : {Way{"alone", false}, Way{"free helper", true}}) {
        SCOPED_TRACE(way.name);
        // Each way starts on a freshly opened screen, with no helper selected and no state left
        // from the way before.
        town()->releaseMediator(ChallengeBossHelperMediator::kScreen);
        ASSERT_NE(open(), nullptr);
        if (way.withHelper) pick(0);
        ASSERT_EQ(screen()->controller()->getSelectedHelper(), way.withHelper ? 70001u : 0u);
        auto start = [&] {
            press("onStartClick");
            // Starting alone needs the prompt confirmed. The second start may open no prompt at
            // all, which is why the dialog is checked before it is used.
            if (!way.withHelper && dialog() != nullptr) dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
        };
        for (const SecondTapCase& c : kSecondTapCases) {
            if (c.after == SecondTapAfter::Refusal) continue;  // a refusal is the answer's own test above
            SCOPED_TRACE(c.name);
            const size_t before = sent(51);
            start();
            // The first request has to be out before the drop is reported or the second start is
            // made, otherwise there would be nothing for them to meet.
            ASSERT_TRUE(pump([&] { return sent(51) == before + 1; }, 30000));
            reportIfDropped(c.after, 51);
            start();
            flushed();
            // sentAfterTwo is the total over both starts: 1 means that the second was held back, 2
            // that it went out as well.
            EXPECT_EQ(sent(51), before + c.sentAfterTwo);
            reportNoAnswer(51, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        }
    }
}

// The link drops before the raid's creation is answered and the re-login completes in the city:
// nothing makes the fight anew, so the player is told and the start takes the next press.
TEST_F(HelperTest, AStartCutByADropIsGivenBackWithTheLostLinksText) {
    friends({friendRow(70001)});
    server_.battle().setMode(51, AnswerMode::Withhold);
    ASSERT_NE(open(), nullptr);
    // A free helper is picked so that one press sends the creation directly, without a prompt
    // between the press and the request.
    pick(0);
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return pump(done, 30000); }, [this] { press("onStartClick"); },
        [this] { return sent(51); });
}

// A creation the endpoint refuses (the new link not logged in yet) gives the start back at once,
// on both ways to it; the next start sends the creation.
TEST_F(HelperTest, AStartTheEndpointRefusesGivesTheStartBackAtOnce) {
    friends({friendRow(70001)});
    server_.battle().setMode(51, AnswerMode::Withhold);
    for (bool withHelper : {false, true}) {
        SCOPED_TRACE(withHelper ? "free helper" : "alone");
        town()->releaseMediator(ChallengeBossHelperMediator::kScreen);
        ASSERT_NE(open(), nullptr);
        if (withHelper) pick(0);
        auto start = [&] {
            press("onStartClick");
            if (!withHelper && dialog() != nullptr) dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
        };
        const size_t before = sent(51);
        {
            // The refusal lasts as long as this object, so the inner block bounds it: the start
            // inside is refused, and the one after the block goes out.
            LoginGateClosed refusing;
            start();
            // There is no pumping before this check, because the start has to be free again by the
            // time the refused call returns.
            EXPECT_TRUE(screen()->controller()->canStart());
        }
        start();
        ASSERT_TRUE(pump([&] { return sent(51) == before + 1; }, 30000));
        // This request did go out and its answer is withheld, so the start is held, in contrast to
        // the refused one above.
        EXPECT_FALSE(screen()->controller()->canStart());
        reportNoAnswer(51, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next way
    }
}

TEST_F(HelperTest, ARefusalWithFortyFourOnlyReArmsTheStart) {
    friends({friendRow(70001)});
    BattleWorld w = server_.battle().world();
    w.raidResult = 44;
    server_.battle().setWorld(w);
    ASSERT_NE(open(), nullptr);
    pick(0);
    press("onStartClick");
    ASSERT_TRUE(pump([&] { return screen()->controller()->canStart(); }, 30000));
    // Result 7 in the test further up opens the price prompt at this point; 44 frees the start in
    // the same way but stays silent.
    EXPECT_EQ(dialog(), nullptr);
}

// The creation's answer by itself, without the raid start that follows an accepted one: it
// re-arms the start, and only a refusal other than 44 asks for the helper's price.
struct CreateAnswerCase {
    const char* name;
    uint32_t result;
    const char* prompt;  // nullptr: no dialog
};

class HelperCreateAnswer : public HelperTest, public ::testing::WithParamInterface<CreateAnswerCase> {};

TEST_P(HelperCreateAnswer, ReArmsTheStartAndPromptsOnlyForAnOtherRefusal) {
    const CreateAnswerCase& c = GetParam();
    friends({friendRow(70001)});
    // With the server's own answer withheld, the only answer 52 to arrive is the one the test
    // hands in below.
    server_.battle().setMode(51, AnswerMode::Withhold);
    ASSERT_NE(open(), nullptr);
    pick(0);
    const size_t before = sent(51);
    press("onStartClick");
    ASSERT_TRUE(pump([&] { return sent(51) > before; }, 30000));
    // The start must be seen as held first; otherwise finding it free after the answer would prove
    // nothing.
    ASSERT_FALSE(screen()->controller()->canStart());
    CommonAnswer answer;
    answer.set_result(c.result);
    // The answer is delivered within this call, so the start and the prompt can be checked at once
    // without pumping.
    ServerTool::getInstance()->sendMsg(52, &answer);
    EXPECT_TRUE(screen()->controller()->canStart());
    if (c.prompt == nullptr) {
        EXPECT_EQ(dialog(), nullptr) << dialogText();
    } else {
        EXPECT_EQ(dialogText(), c.prompt);
    }
}

// Only the last case prompts. The friend has no cool-down entry, so its help number is 1 and the
// price asked is 10.
INSTANTIATE_TEST_SUITE_P(Results, HelperCreateAnswer,
                         ::testing::Values(CreateAnswerCase{"accepted", 0, nullptr}, CreateAnswerCase{"givenUp", 44, nullptr},
                                           CreateAnswerCase{"refused", 7, "需要10钻石"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelperTest, ACoolingHelperAsksForItsPriceAndConfirmingPaysWithDiamonds) {
    friends({friendRow(70001)});
    // One past help makes this the second, which costs 20, and after 100 of the 72,000 seconds the
    // helper is still cooling.
    coolDowns({{70001, static_cast<uint32_t>(kNow - 100), 1}});
    ASSERT_NE(open(), nullptr);
    pick(0);
    press("onStartClick");
    EXPECT_EQ(dialogText(), "花费20钻石");
    EXPECT_EQ(screen()->controller()->getPendingCost(), 20);
    const size_t before = sent(51);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    ASSERT_TRUE(pump([&] { return sent(51) > before; }, 30000));
    EXPECT_EQ(lastCreate().playerid(), 70001u);
    // The request carries 1 here and not the 20 diamonds: the amount stays on the client as the
    // pending cost, while a free start sends 0.
    EXPECT_EQ(lastCreate().cost(), 1u);
}

TEST_F(HelperTest, ACoolingHelperDearerThanTheDiamondsOpensTheRechargeAndCloses) {
    friends({friendRow(70001)});
    coolDowns({{70001, static_cast<uint32_t>(kNow - 100), 2}});
    // Two past helps make the next one cost 30, so 29 diamonds are one short, the closest case
    // that must not be sent.
    me()->setAttr(fightNS::ATTR_DIAMOND, 29);
    ASSERT_NE(open(), nullptr);
    pick(0);
    const size_t before = sent(51);
    press("onStartClick");
    frames(1);
    EXPECT_NE(town()->getMediator(94, false), nullptr);
    // The helper screen closes itself when the recharge opens, so screen() is null from here on
    // and must not be used again.
    EXPECT_EQ(screen(), nullptr);
    // The flush comes before the comparison, so that a creation sent by mistake would be counted.
    flushed();
    EXPECT_EQ(sent(51), before);
}

TEST_F(HelperTest, TouchingOutsideTheListClearsTheSelection) {
    friends({friendRow(70001)});
    ASSERT_NE(open(), nullptr);
    pick(0);
    // The selected card is numbered from 1, unlike the index given to pick(): pick(0) selects card
    // 1, and -1 means none.
    ASSERT_EQ(screen()->controller()->getSelectedCard(), 1);
    tap(20, 20);
    EXPECT_EQ(screen()->controller()->getSelectedCard(), -1);
    // The helper's id is cleared together with the card, so a start after this would count as one
    // without a helper.
    EXPECT_EQ(screen()->controller()->getSelectedHelper(), 0u);
    EXPECT_FALSE(screen()->getLight()->isVisible());
}

}  // namespace

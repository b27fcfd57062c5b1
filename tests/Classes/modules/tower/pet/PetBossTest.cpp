// The pet boss screen (town 202) from the pet window's second tab and its battle preparation
// (town 203), over the local game server: the boss list (731 -> 732), health, escape and
// recovery countdowns on the injected clock, the purchase and call dialogs with the effective VIP
// level, kill rewards (742), and the fight request (735 -> 736, then 51).
#include "PetFixture.h"

#include <limits>

#include "AttrIdDefine.h"
#include "CommonAnswer.pb.h"
#include "PetDealerFightRequest.pb.h"
#include "PetDealerGetRewardRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "comm/TMessage.h"
#include "framework/game/LinkFixture.h"
#include "game/HeldRequests.h"
#include "game/ServerTool.h"
#include "modules/common/KitScene.h"
#include "modules/common/ResetManager.h"
#include "modules/tower/ui/pet/PetBattleReadyUIMediator.h"
#include "modules/tower/ui/pet/PetBossNode.h"
#include "modules/tower/ui/pet/PetBossUIMediator.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"

namespace {

using namespace pettest;
using fightNS::PetBattleReadyUIMediator;
using fightNS::PetBossNode;
using fightNS::PetBossUIMediator;

// The present moment for the whole file: server times are written as this plus a number of
// seconds.
constexpr uint32_t kNow = static_cast<uint32_t>(kNoonDay10);
// The boss ids serve twice, as rows of the pet boss table and as rows of the map table, and the
// raid created for a fight carries the same number.
constexpr int kBoss = 9301, kOtherBoss = 9302, kMonster = 9401, kAvatar = 9501, kReward = 9601, kWanted = 3;
constexpr int kRecoverSeconds = 60, kMaxAction = 10, kRefreshSeconds = 600;

// Quality decides the colour of the boss's name, and both bosses share one reward row.
tagPetBossSet bossRow(int id, int quality) {
    tagPetBossSet r = tableRow<tagPetBossSet>(id);
    r.quality = quality;
    r.rewardId = kReward;
    return r;
}

// First link from a boss to its looks: the map row with the boss's id names the monster, and the
// monster row names the avatar. The name "Dealer" the nodes show stands in the monster row alone.
tagMapSet mapRow(int id) {
    tagMapSet r = tableRow<tagMapSet>(id);
    r.bossId = kMonster;
    return r;
}

tagMonsterSet monsterRow() {
    tagMonsterSet r = towntest::rowWithText(kMonster, &tagMonsterSet::name, "Dealer");
    r.avatarId = kAvatar;
    return r;
}

tagAvatarResSet avatarRow() { return towntest::rowWithText(kAvatar, &tagAvatarResSet::model, "dealer"); }

// Writes two floats at byte offsets 8 and 12 of the row, whatever fields lie there. Copying the
// bytes avoids reading the row through a pointer of the wrong type; the row has to be at least 16
// bytes long and plain data.
tagFormulaConstantSet floats(int id, float at8, float at12) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(id);
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + 8, &at8, sizeof at8);
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + 12, &at12, sizeof at12);
    return r;
}

// The row's id is the VIP level; the two numbers are how many action purchases and boss calls that
// level allows.
tagVIPSet vipRow(int level, int purchases, int calls) {
    tagVIPSet r = tableRow<tagVIPSet>(level);
    r.petActionBuyTimes = purchases;
    r.petBossCallTimes = calls;
    return r;
}

// Prices rise by the purchase's number: the n-th action value costs 10 n, the n-th call 100 n.
tagVIPResetSet priceRow(int n) {
    tagVIPResetSet r = tableRow<tagVIPResetSet>(n);
    r.petActionPrice = 10 * n;
    r.petBossCallPrice = 100 * n;
    return r;
}

// The limit is how many kills the bounty pays for. The reward fields are not in the order of the
// screen's labels, so the amounts differ to show a mix-up.
tagPetBossWantedSet wantedRow(int limit) {
    tagPetBossWantedSet r = tableRow<tagPetBossWantedSet>(kWanted);
    r.limit = limit;
    r.reward1 = 500;  // experience
    r.reward3 = 70;   // renown
    r.reward2 = 30;   // guild coin
    return r;
}

// The mode is the row's id and the number the fight request carries. Strength is what the label
// shows as power, and cost is the action value the mode takes.
tagPetBossCostSet costRow(int mode, int strength, int cost) {
    tagPetBossCostSet r = tableRow<tagPetBossCostSet>(mode);
    r.strength = strength;
    r.actionCost = cost;
    return r;
}

// The count has to agree with the entries filled in, and the list must fit the row's entries
// array.
tagCommonRewardSet rewardRow(std::vector<int> items) {
    tagCommonRewardSet r = tableRow<tagCommonRewardSet>(kReward);
    r.count = static_cast<int32_t>(items.size());
    for (size_t k = 0; k < items.size(); ++k) r.entries[k] = {items[k], 1, {}};
    return r;
}

// A boss as the server holds it: current health is a plain number, while the maximum is attribute
// 1, here 1000, so 500 health is half. The escape is given as seconds from now and is unsigned; a
// test that needs one in the past sets escapeTs afterwards.
HoldingsWorld::Dealer dealer(uint32_t uid, uint32_t hp, uint32_t escapeIn, uint32_t config = kBoss) {
    return {uid, config, hp, {{1, 1000.0f}}, 100, kNow + escapeIn};
}

// The boss lists the pet manager announces (local 379).
struct BossLists {
    void onList(TEvent*) { ++count; }
    int count = 0;
    // The handle keeps a pointer to its own object, so this must stay where it was built and be
    // taken off the message before it dies. SetUp and TearDown of the fixture do the two halves.
    TEventHandle<BossLists> handle{this, &BossLists::onList};
};

// Adds to the pet window's fixture the rows the boss screens read and a default server state: one
// boss at full health, action value 5 of 10, no purchase or call used, VIP level 0 and 1000
// diamonds. Tests change the state through holdings(), vip() and diamonds() before they open the
// screen.
class PetBossTest : public PetMainTest {
protected:
    void SetUp() override {
        PetMainTest::SetUp();
        if (HasFatalFailure()) return;
        // Listening starts before a screen can ask for a list, so none goes uncounted.
        TMessage::getInstance()->listenMsg(379, lists_.handle);
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        bossTexts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese,
            std::vector<tagChinese>{towntest::text(317, "m"), towntest::text(545, "s"), towntest::text(42, "Left"),
                                    towntest::text(43, "Price"), towntest::text(694, "Buy action?"),
                                    towntest::text(695, "Call bosses?"), towntest::text(696, "No boss"),
                                    towntest::text(763, "Fight refused"), towntest::text(515, "Power %s"),
                                    towntest::text(19, "Recharge"), towntest::text(801, "Opens on day %d")});
        // The base fixture already holds formula rows. Assigning alone would build the new holder
        // while the old one still stood and destroy the old one last, so the old one is dropped
        // first.
        formulas_.reset();
        // Row 60 gives the refresh interval, row 61 the seconds per recovered point and the
        // maximum action value. The maximum is set to 10.7 on purpose: the screen has to show 10,
        // so the fraction must be cut and not rounded up.
        formulas_ = std::make_unique<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>>(
            t->m_FormulaConstant,
            std::vector<tagFormulaConstantSet>{divisors(1000, 1000, 400), floats(60, kRefreshSeconds, 0),
                                               floats(61, kRecoverSeconds, kMaxAction + 0.7f)});
        bosses_ = std::make_unique<HolderRows<ResMapTempete<tagPetBossSet>, tagPetBossSet>>(
            t->m_PetBossSet, std::vector<tagPetBossSet>{bossRow(kBoss, 3), bossRow(kOtherBoss, 4)});
        maps_ = std::make_unique<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>>(
            t->m_MapSet, std::vector<tagMapSet>{mapRow(kBoss), mapRow(kOtherBoss)});
        monsters_ = std::make_unique<HolderRows<ResMapTempete<tagMonsterSet>, tagMonsterSet>>(
            t->m_MonsterSet, std::vector<tagMonsterSet>{monsterRow()});
        avatars_ = std::make_unique<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>>(
            t->m_AvatarResSet, std::vector<tagAvatarResSet>{avatarRow()});
        // Level 0 allows nothing, level 1 one of each, level 2 three purchases and two calls. The
        // levels differ so that a count taken from the wrong level shows.
        vips_ = std::make_unique<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>>(
            t->m_VIPSet, std::vector<tagVIPSet>{vipRow(0, 0, 0), vipRow(1, 1, 1), vipRow(2, 3, 2)});
        std::vector<tagVIPResetSet> prices;
        // Ten prices and no more: a purchase numbered past the tenth has no row of its own, which
        // the price cases below make use of.
        for (int n = 1; n <= 10; ++n) prices.push_back(priceRow(n));
        prices_ = std::make_unique<HolderRows<ResMapTempete<tagVIPResetSet>, tagVIPResetSet>>(t->m_VIPResetSet, prices);
        wanted_ = std::make_unique<HolderRows<ResMapTempete<tagPetBossWantedSet>, tagPetBossWantedSet>>(
            t->m_PetBossWantedSet, std::vector<tagPetBossWantedSet>{wantedRow(5)});
        // The costs 1, 3 and 6 lie on both sides of the default action value of 5, so one state
        // offers modes that can be paid and one that cannot.
        costs_ = std::make_unique<HolderRows<ResMapTempete<tagPetBossCostSet>, tagPetBossCostSet>>(
            t->m_PetBossCostSet, std::vector<tagPetBossCostSet>{costRow(1, 1, 1), costRow(2, 2, 3), costRow(3, 5, 6)});
        rewards_ = std::make_unique<HolderRows<ResMapTempete<tagCommonRewardSet>, tagCommonRewardSet>>(
            t->m_CommonRewardSet, std::vector<tagCommonRewardSet>{rewardRow({kBone, 70001})});
        // Created four days ago: the gated tabs are open.
        me()->m_createTime = kNow - 4 * 86400;
        vip(0, 0);
        diamonds(1000);
        holdings([](HoldingsWorld& w) {
            w.dealers = {dealer(7001, 1000, 3600)};
            w.autoRefreshTs = kNow + 5000;  // no refresh while a test runs
            w.actionValue = 5;
            w.actionBuyUsed = 0;
            w.manualRefreshCount = 0;
            // The next recovered point is 3000 seconds off, so the action value stands still in
            // tests that let just a few seconds pass.
            w.actionRevertTs = kNow + 3000;
            w.rewardId = kWanted;
            w.rewardGetCount = 0;
        });
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(379, lists_.handle);
        // The screens go before the rows they were built from; the resets below would otherwise
        // pull the tables out from under open screens.
        town()->releaseAll();
        // The levels were set on the player object itself, not in a holder that ends with the
        // test, so they are put back by hand.
        vip(0, 0);
        rewards_.reset();
        costs_.reset();
        wanted_.reset();
        prices_.reset();
        vips_.reset();
        avatars_.reset();
        monsters_.reset();
        maps_.reset();
        bosses_.reset();
        bossTexts_.reset();
        PetMainTest::TearDown();
    }
    // Sets the plain and the temporary level together. The pairs 0 and 2, 1 and 2, and 2 and 0 are
    // all expected to act as level 2: the higher one counts.
    void vip(int level, int temporary) {
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, level);
        me()->setAttr(fightNS::ATTR_TMP_VIP_LEVEL, temporary);
    }
    // The amount is set on both sides: the client looks at its own attribute before it sends a
    // purchase, and the server takes the price from its world. The world is read, changed and
    // written back whole, so the other attributes keep their values.
    void diamonds(uint32_t n) {
        me()->setAttr(fightNS::ATTR_DIAMOND, n);
        PlayerWorld w = server_.playerWorld().world();
        w.attrs[fightNS::ATTR_DIAMOND] = n;
        server_.playerWorld().setWorld(w);
    }
    // 202 from the window's second tab, once its list has come.
    PetBossUIMediator* openBosses() {
        catalogue({{301, 1, 0}});
        // The function returns a pointer, so fatal assertions cannot be used in it; trouble in the
        // steps before is passed on as null, which callers assert on.
        if (HasFatalFailure() || open() == nullptr) return nullptr;
        // Traffic from opening the window is settled before the lists are counted, so the list
        // waited for below is one that came after the tab was pressed.
        flushed();
        const int before = lists_.count;
        press("onList2");
        auto* b = boss();
        EXPECT_NE(b, nullptr);
        if (b == nullptr) return nullptr;
        EXPECT_TRUE(pump([&] { return lists_.count > before; }, 30000));
        // One frame of zero length lets the screen draw the new list without moving a countdown.
        frames(1, 0.0f);
        return b;
    }
    // Waits for the next list the screen draws.
    bool nextList(const std::function<bool()>& also = [] { return true; }) {
        const int before = lists_.count;
        return pump([&] { return lists_.count > before && also(); }, 30000);
    }
    PetBossUIMediator* boss() const { return dynamic_cast<PetBossUIMediator*>(town()->getMediator(202, false)); }
    PetBattleReadyUIMediator* ready() const {
        return dynamic_cast<PetBattleReadyUIMediator*>(town()->getMediator(203, false));
    }
    // The text helpers look the screen up anew at each call and do not check for null, so the boss
    // screen has to be open; nodeText also needs a node at that index.
    std::string text(const char* name) const { return textOf(boss()->node(name)); }
    std::string nodeText(int i, const char* name) const { return textOf(boss()->bossNode(i)->node(name)); }
    void pressBoss(const char* selector) { boss()->getView()->getDispatcher()->dispatchEventWith(selector); }
    void pressReady(const char* selector) { ready()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // Taps the node's place in the world, so the touch takes the same way as a player's; the frame
    // of zero length lets it take effect while the clocks stand.
    void tapBoss(int i) {
        const cocos2d::Vec2 at = worldOf(boss()->bossNode(i));
        tap(at.x, at.y);
        frames(1, 0.0f);
    }
    // A dialog that exists but is hidden counts as none, so a null here means that the player sees
    // no dialog.
    fightNS::CommonTipsWindowMediator* dialog() const {
        auto* d = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
        return d != nullptr && d->isVisiable() ? d : nullptr;
    }
    // Without a dialog it returns a text no label has, so a comparison fails with a readable
    // message instead of a crash.
    std::string dialogText(const char* name) const {
        return dialog() != nullptr ? textOf(dialog()->getView()->getRegisterNodeByName(name)) : "<no dialog>";
    }
    // The assertion ends this helper and not the test that called it; the test goes on with the
    // failure recorded.
    void confirmDialog() {
        ASSERT_NE(dialog(), nullptr);
        dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    }

    BossLists lists_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> bossTexts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagPetBossSet>, tagPetBossSet>> bosses_;
    std::unique_ptr<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>> maps_;
    std::unique_ptr<HolderRows<ResMapTempete<tagMonsterSet>, tagMonsterSet>> monsters_;
    std::unique_ptr<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>> avatars_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>> vips_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPResetSet>, tagVIPResetSet>> prices_;
    std::unique_ptr<HolderRows<ResMapTempete<tagPetBossWantedSet>, tagPetBossWantedSet>> wanted_;
    std::unique_ptr<HolderRows<ResMapTempete<tagPetBossCostSet>, tagPetBossCostSet>> costs_;
    std::unique_ptr<HolderRows<ResMapTempete<tagCommonRewardSet>, tagCommonRewardSet>> rewards_;
};

TEST_F(PetBossTest, TheListFillsTheNodesWithHealthNameAndTheCounters) {
    holdings([](HoldingsWorld& w) {
        // One boss for each edge: almost full, almost dead, dead, and half. The second has the
        // other row, for the other name colour.
        w.dealers = {dealer(7001, 995, 3600), dealer(7002, 4, 3600, kOtherBoss), dealer(7003, 0, 3600), dealer(7004, 500, 3600)};
        w.actionBuyUsed = 1;
        w.rewardGetCount = 2;
    });
    vip(0, 2);
    ASSERT_NE(openBosses(), nullptr);
    EXPECT_TRUE(shown(198)) << "the boss screen shows over the window";
    EXPECT_TRUE(shown(202));
    // The expected bar is 90 wide when full. 995 of 1000 is 99.5 percent, shown as 100%, and a bar
    // of 89.55 cut to 89. 4 of 1000 is 0.4 percent, shown as 1%, and its bar is 4 wide instead of
    // 0.36, so a living boss never looks dead. The killed boss has no bar to check, hence -1.
    struct Case {
        const char* percent;
        float bar;
        bool killed;
    } cases[] = {{"100%", 89, false}, {"1%", 4, false}, {"0%", -1, true}, {"50%", 45, false}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        PetBossNode* n = boss()->bossNode(i);
        EXPECT_TRUE(n->isVisible());
        EXPECT_EQ(nodeText(i, "lv1"), cases[i].percent);
        EXPECT_EQ(n->isKill(), cases[i].killed);
        EXPECT_EQ(n->node("not_kill")->isVisible(), !cases[i].killed);
        if (!cases[i].killed) {
            EXPECT_FLOAT_EQ(n->node("exp_green1")->getContentSize().width, cases[i].bar);
        }
        EXPECT_EQ(nodeText(i, "name1"), "Dealer");
    }
    // Four bosses leave the fifth node without one, and it has to be hidden.
    EXPECT_FALSE(boss()->bossNode(4)->isVisible());
    // Quality 3 is orange, 4 red.
    EXPECT_EQ(boss()->bossNode(0)->node("name1")->getColor(), cocos2d::Color3B(255, 120, 0));
    EXPECT_EQ(boss()->bossNode(1)->node("name1")->getColor(), cocos2d::Color3B(255, 35, 35));
    EXPECT_FALSE(boss()->node("textTips")->isVisible());
    // The first boss is selected without a tap.
    EXPECT_TRUE(boss()->bossNode(0)->node("light")->isVisible());
    EXPECT_EQ(text("phy"), "5 / 10");
    // Three purchases at the temporary VIP level 2, one used.
    EXPECT_EQ(text("goumai"), "2 / 3");
    // The bounty shows what is left and not what was taken: two of five claimed gives 3/5.
    EXPECT_EQ(text("xuanshang"), "3/5");
    EXPECT_EQ(text("exp"), "500");
    EXPECT_EQ(text("gangbi"), "30");
    EXPECT_EQ(text("mingwang"), "70");
    EXPECT_EQ(text("diamondNum"), "1,000");
    if (render()) savePicture("pet_boss_list");
}

TEST_F(PetBossTest, ListsOfMoreThanFiveUnknownBossesAndPastEscapesAreShownAsFarAsTheyGo) {
    holdings([](HoldingsWorld& w) {
        w.dealers.clear();
        // Seven bosses against five nodes: the manager keeps them all, as checked below, and the
        // screen draws the first five.
        for (uint32_t k = 0; k < 7; ++k) w.dealers.push_back(dealer(7001 + k, 500, 3600));
        // A boss without a row leaves its own node hidden, and the ones after it are not moved up:
        // node 2 still shows the third boss.
        w.dealers[1].configId = 999;  // no rows
        // Set straight as a time, because dealer() can only add seconds to now.
        w.dealers[2].escapeTs = kNow - 100;
    });
    ASSERT_NE(openBosses(), nullptr);
    ASSERT_EQ(pets()->getBosses().size(), 7u);
    EXPECT_TRUE(boss()->bossNode(0)->isVisible());
    EXPECT_FALSE(boss()->bossNode(1)->isVisible());
    EXPECT_TRUE(boss()->bossNode(2)->isVisible());
    EXPECT_FALSE(boss()->bossNode(2)->timerOn()) << "escaped already: no countdown";
    EXPECT_TRUE(boss()->bossNode(4)->isVisible());
    // Past escapes ask nothing by themselves.
    const size_t before = sent(731);
    frames(3);
    flushed();
    EXPECT_EQ(sent(731), before);
}

// A maximum health that cannot divide leaves its boss unshown; a tiny one shows a full boss.
TEST_F(PetBossTest, AMaximumHealthThatCannotDivideLeavesItsBossUnshown) {
    struct Case {
        float maxHp;
        bool shown;
        const char* percent;
        float bar;
    };
    // Zero would divide by zero, and a negative maximum would give a negative share. Not-a-number
    // answers false to every ordering comparison, so a check for "zero or less" alone would let it
    // through. With 1e-30 the share is 5e32, too large for an int, and the node has to show it as
    // a full bar of 90.
    const Case cases[] = {{0.0f, false, "", 0},
                          {-5.0f, false, "", 0},
                          {std::numeric_limits<float>::quiet_NaN(), false, "", 0},
                          {1e-30f, true, "100%", 90},
                          {1000.0f, true, "50%", 45}};
    holdings([&](HoldingsWorld& w) {
        w.dealers.clear();
        for (uint32_t k = 0; k < 5; ++k) {
            w.dealers.push_back(dealer(7001 + k, 500, 3600));
            w.dealers.back().attrs = {{1, cases[k].maxHp}};
        }
    });
    ASSERT_NE(openBosses(), nullptr);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        PetBossNode* n = boss()->bossNode(i);
        EXPECT_EQ(n->isVisible(), cases[i].shown);
        // Texts of a hidden node mean nothing, so they are not compared.
        if (!cases[i].shown) continue;
        EXPECT_EQ(nodeText(i, "lv1"), cases[i].percent);
        EXPECT_FLOAT_EQ(n->node("exp_green1")->getContentSize().width, cases[i].bar);
    }
}

TEST_F(PetBossTest, TheEscapeCountsMinutesThenSecondsThenTheLastSecondAndThenAsksAgain) {
    holdings([](HoldingsWorld& w) {
        // One boss for each form of the text: above a minute, exactly a minute, under a minute,
        // and no time left.
        w.dealers = {dealer(7001, 500, 90), dealer(7002, 500, 60), dealer(7003, 500, 30), dealer(7004, 500, 0)};
    });
    ASSERT_NE(openBosses(), nullptr);
    // The countdown starts one second above the time left: 60 s is still the second minute.
    frames(1, 0.5f);
    // Each count began at the time left plus one second, and half a second has passed: 90.5 and
    // 60.5 seconds both round up to two minutes, 30.5 is shown as 30s, and the last boss has half
    // a second to go.
    EXPECT_EQ(nodeText(0, "av1"), "2m");
    EXPECT_EQ(nodeText(1, "av1"), "2m");
    EXPECT_EQ(nodeText(2, "av1"), "30s");
    EXPECT_EQ(nodeText(3, "av1"), "<1m");
    flushed();
    const size_t before = sent(731);
    // Together 1.1 seconds have passed, more than the one second the fourth boss had. Its timer
    // ends, and that end sends the new request for the list.
    frames(1, 0.6f);
    EXPECT_FALSE(boss()->bossNode(3)->timerOn());
    EXPECT_TRUE(pump([&] { return sent(731) > before; }, 30000));
}

TEST_F(PetBossTest, TheActionValueRecoversOnTheClockWithoutAskingTheServer) {
    holdings([](HoldingsWorld& w) { w.actionRevertTs = kNow + 2; });
    ASSERT_NE(openBosses(), nullptr);
    EXPECT_TRUE(boss()->node("timeNode")->isVisible() || text("huifu").empty());
    frames(1, 0.5f);
    // Half a second of the two is gone, and the 1.5 left are shown as one whole second.
    EXPECT_EQ(text("huifu"), "00:01");
    flushed();
    // The pet manager's own refresh asks for both lists; the screen would ask for bosses alone.
    const size_t before = sent(731), managers = sent(725);
    frames(1, 2.0f);
    // 2.5 seconds have now passed, beyond the two that were left, so one point is added and a new
    // minute begins, all in the client.
    EXPECT_EQ(text("phy"), "6 / 10");
    EXPECT_EQ(text("huifu"), "00:58");
    frames(1, kRecoverSeconds);
    EXPECT_EQ(text("phy"), "7 / 10");
    flushed();
    // Each list request in this stretch has to be matched by a 725, as the manager sends the two
    // together. One more 731 than 725 would mean that the screen had asked by itself.
    EXPECT_EQ(sent(731) - before, sent(725) - managers);
}

TEST_F(PetBossTest, AtTheMaximumActionValueTheRecoveryClockHides) {
    // Starts at the maximum: there is nothing to recover, so the clock's node has to be hidden and
    // not stand at zero.
    holdings([](HoldingsWorld& w) { w.actionValue = kMaxAction; });
    ASSERT_NE(openBosses(), nullptr);
    frames(1);
    EXPECT_EQ(text("phy"), "10 / 10");
    EXPECT_FALSE(boss()->node("timeNode")->isVisible());
}

TEST_F(PetBossTest, TheRefreshIntervalAsksForTheListAgain) {
    // The boss escapes long after the time this test lets pass, so the request seen below cannot
    // come from an escape.
    holdings([](HoldingsWorld& w) { w.dealers = {dealer(7001, 500, 90000)}; });
    ASSERT_NE(openBosses(), nullptr);
    flushed();
    const size_t before = sent(731);
    // One second past the refresh time of kNow + 5000 that SetUp gave the server.
    frames(1, 5001.0f);
    EXPECT_TRUE(pump([&] { return sent(731) > before; }, 30000));
}

struct PriceCase {
    const char* name;
    int used;
    const char* left;
    const char* price;
};

class PetBossPrices : public PetBossTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PetBossPrices, ThePurchaseDialogShowsWhatIsLeftAndTheNextPrice) {
    const PriceCase& c = GetParam();
    // Left is three minus the purchases used, and it may go below zero: 9 used shows -6. The price
    // is that of the next purchase, so 1 used costs 20. With 9 used it is the tenth row's 100, and
    // with 15 used it stays there, at the last row.
    holdings([&](HoldingsWorld& w) { w.actionBuyUsed = static_cast<uint32_t>(c.used); });
    // The plain level 1 allows one purchase and the temporary level 2 three; "Left 3" proves that
    // the temporary one was used.
    vip(1, 2);
    ASSERT_NE(openBosses(), nullptr);
    pressBoss("onPlus02Click");
    EXPECT_EQ(dialogText("label1"), "Buy action?");
    EXPECT_EQ(dialogText("label2"), c.left);
    EXPECT_EQ(dialogText("label3"), c.price);
}

INSTANTIATE_TEST_SUITE_P(Used, PetBossPrices,
                         ::testing::Values(PriceCase{"none", 0, "Left 3", "Price 10"}, PriceCase{"one", 1, "Left 2", "Price 20"},
                                           PriceCase{"nine", 9, "Left -6", "Price 100"},
                                           PriceCase{"fifteen", 15, "Left -12", "Price 100"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetBossTest, ConfirmingAPurchaseAtTheTemporaryVipLevelBuysAndTheListComesAgain) {
    vip(0, 2);  // the plain level allows none
    ASSERT_NE(openBosses(), nullptr);
    pressBoss("onPlus02Click");
    // Counted after the dialog opened and before it is confirmed, so the list waited for next is
    // the one that follows the purchase.
    const size_t lists = sent(731);
    confirmDialog();
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_TRUE(pump([&] { return sent(740) == 1 && sent(731) > lists && pets()->m_actionValue == 20; }, 30000));
    frames(1, 0.0f);
    // A purchase may lift the action value over the maximum that recovery stops at, and the label
    // shows it uncut.
    EXPECT_EQ(text("phy"), "20 / 10");
    // The first purchase costs 10 of the 1000 diamonds. The attribute comes in its own time, so it
    // is waited for.
    EXPECT_TRUE(pump([] { return me()->getDiamond() == 990u; }, 30000));
}

TEST_F(PetBossTest, WithoutAPurchaseLeftTheVipTipsShowAndNothingIsSent) {
    // All three purchases of level 2 are used. The dialog still opens, and it is the confirmation
    // that turns into the VIP tips.
    holdings([](HoldingsWorld& w) { w.actionBuyUsed = 3; });
    vip(0, 2);
    ASSERT_NE(openBosses(), nullptr);
    pressBoss("onPlus02Click");
    confirmDialog();
    EXPECT_EQ(boss()->controller()->getResetType(), 18);
    EXPECT_EQ(fightNS::ResetManager::getInstance()->getType(), 18);
    // Anything still on its way reaches the server first; a count of zero taken earlier would
    // prove nothing.
    flushed();
    EXPECT_EQ(sent(740), 0u);
}

TEST_F(PetBossTest, ShortOfDiamondsTheRechargePromptOpensInstead) {
    // Five diamonds against a price of 10, while level 2 still has purchases left: the diamonds
    // alone stand in the way.
    diamonds(5);
    vip(2, 0);
    ASSERT_NE(openBosses(), nullptr);
    pressBoss("onPlus02Click");
    confirmDialog();
    EXPECT_TRUE(open(94));
    flushed();
    EXPECT_EQ(sent(740), 0u);
}

TEST_F(PetBossTest, ACallPaidInDiamondsBringsTheNewBosses) {
    holdings([](HoldingsWorld& w) {
        // The server's price agrees with the first call price in the client's table, so the
        // dialog's text and the diamonds taken can both be checked.
        w.callPrice = 100;
        w.calledDealers = {dealer(7002, 800, 3600)};
    });
    vip(0, 2);
    ASSERT_NE(openBosses(), nullptr);
    ASSERT_EQ(boss()->bossNode(0)->getUUID(), 7001u);
    pressBoss("onMyClick");
    EXPECT_EQ(dialogText("label1"), "Call bosses?");
    EXPECT_EQ(dialogText("label2"), "Left 2");
    EXPECT_EQ(dialogText("label3"), "Price 100");
    confirmDialog();
    // The list may be empty for a moment while it is replaced, so that is asked before its first
    // entry is read.
    ASSERT_TRUE(pump([&] { return sent(733) == 1 && !pets()->getBosses().empty() && pets()->getBosses()[0].uid == 7002; }, 30000));
    frames(1, 0.0f);
    EXPECT_EQ(boss()->bossNode(0)->getUUID(), 7002u);
    EXPECT_TRUE(pump([] { return me()->getDiamond() == 900u; }, 30000));
}

TEST_F(PetBossTest, ACallWithoutOneLeftShowsTheCallsVipTips) {
    holdings([](HoldingsWorld& w) { w.manualRefreshCount = 2; });
    vip(2, 0);
    ASSERT_NE(openBosses(), nullptr);
    pressBoss("onMyClick");
    confirmDialog();
    // Calls have their own kind of VIP tips, 19, where action purchases have 18.
    EXPECT_EQ(boss()->controller()->getResetType(), 19);
    flushed();
    EXPECT_EQ(sent(733), 0u);
}

TEST_F(PetBossTest, TappingAKilledBossClaimsItsRewardAndShowsTheBountyLeft) {
    holdings([](HoldingsWorld& w) {
        // Health zero is what makes a boss killed; the living one before it puts the reward on
        // node 1, so the uid sent has to come from the tapped node.
        w.dealers = {dealer(7001, 500, 3600), dealer(7005, 0, 3600)};
        w.rewardGetCount = 1;
    });
    ASSERT_NE(openBosses(), nullptr);
    ASSERT_TRUE(boss()->bossNode(1)->isKill());
    const size_t lists = sent(731);
    tapBoss(1);
    ASSERT_TRUE(pump([&] { return sent(742) == 1; }, 30000));
    PetDealerGetRewardRequest r;
    ASSERT_TRUE(r.ParseFromString(server_.receivedWithId(742).back().body));
    EXPECT_EQ(r.uid(), 7005u);
    // Five count, one claimed before this one.
    EXPECT_EQ(dialogText("times"), "3");
    EXPECT_EQ(dialogText("label3"), "+500");
    EXPECT_EQ(dialogText("label5"), "+30");
    EXPECT_EQ(dialogText("label7"), "+70");
    ASSERT_TRUE(pump([&] { return sent(731) > lists && pets()->m_rewardCount == 2; }, 30000));
    frames(1, 0.0f);
    EXPECT_EQ(text("xuanshang"), "3/5");
    // The new list no longer has the claimed boss, so its node is hidden.
    EXPECT_FALSE(boss()->bossNode(1)->isVisible());
}

TEST_F(PetBossTest, OnceTheBountyIsFullAClaimShowsNoDialog) {
    holdings([](HoldingsWorld& w) {
        w.dealers = {dealer(7005, 0, 3600)};
        // Five claimed is the limit. The claim is still sent, so the killed boss's own reward can
        // be taken; just the bounty dialog stays away.
        w.rewardGetCount = 5;
    });
    ASSERT_NE(openBosses(), nullptr);
    tapBoss(0);
    ASSERT_TRUE(pump([&] { return sent(742) == 1; }, 30000));
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(PetBossTest, ATapSelectsALiveBossAndATouchMovedOffItDoesNothing) {
    holdings([](HoldingsWorld& w) { w.dealers = {dealer(7001, 500, 3600), dealer(7002, 500, 3600, kOtherBoss)}; });
    ASSERT_NE(openBosses(), nullptr);
    tapBoss(1);
    EXPECT_EQ(boss()->controller()->getSelectedUid(), 7002u);
    EXPECT_EQ(boss()->controller()->getSelectedBoss(), kOtherBoss);
    EXPECT_TRUE(boss()->bossNode(1)->node("light")->isVisible());
    EXPECT_FALSE(boss()->bossNode(0)->node("light")->isVisible());
    // The touch begins on the first boss and ends on the second. Had the beginning been enough,
    // 7001 would now be selected.
    const cocos2d::Vec2 from = worldOf(boss()->bossNode(0)), to = worldOf(boss()->bossNode(1));
    began(from.x, from.y);
    ended(to.x, to.y);
    EXPECT_EQ(boss()->controller()->getSelectedUid(), 7002u);
    // A node holding no boss of the list is not touched.
    tapBoss(3);
    EXPECT_EQ(boss()->controller()->getSelectedUid(), 7002u);
}

TEST_F(PetBossTest, WithNoBossTheTipsShowAndTheFightButtonOnlyTellsSo) {
    holdings([](HoldingsWorld& w) { w.dealers.clear(); });
    ASSERT_NE(openBosses(), nullptr);
    EXPECT_TRUE(boss()->node("textTips")->isVisible());
    // Nothing can be selected in an empty list, so the button gives a notice and the preparation
    // never opens.
    pressBoss("onGetClick");
    EXPECT_EQ(towntest::notice(), "No boss");
    EXPECT_FALSE(open(203));
}

TEST_F(PetBossTest, TheTabsLeaveForTheOtherPetScreensAndCloseReleasesTheWindow) {
    ASSERT_NE(openBosses(), nullptr);
    pressBoss("onList1");
    EXPECT_FALSE(shown(202));
    EXPECT_TRUE(shown(198));
    press("onList2");
    ASSERT_TRUE(shown(202));
    pressBoss("onList5");
    EXPECT_TRUE(shown(204));
    EXPECT_FALSE(shown(202));
    // Leaving by a tab hid the boss screen but kept it, so it can be shown again and its return
    // button pressed. That button releases all three pet screens, hidden ones too.
    boss()->setVisible(true);
    pressBoss("onReturnClick");
    for (unsigned gone : {198u, 202u, 204u}) EXPECT_FALSE(open(gone)) << gone;
}

// ---------------------------------------------------------------- battle preparation

TEST_F(PetBossTest, TheFightButtonOpensThePreparationWithTheBossesRewardsAndTheModes) {
    ASSERT_NE(openBosses(), nullptr);
    pressBoss("onGetClick");
    ASSERT_NE(ready(), nullptr);
    // The preparation gets the selected boss's uid, its row id and the action value from the boss
    // screen; no boss was tapped, so it is the first.
    EXPECT_EQ(ready()->getUid(), 7001u);
    EXPECT_EQ(ready()->getBossId(), kBoss);
    EXPECT_EQ(ready()->getActionValue(), 5);
    // Three cost rows: the first fills the labels numbered 3, the last those numbered 1.
    EXPECT_EQ(textOf(ready()->node("Gongxue3_1")), "Power x1");
    EXPECT_EQ(textOf(ready()->node("xiaohao3_1")), "x1");
    EXPECT_EQ(textOf(ready()->node("Gongxue1_1")), "Power x5");
    EXPECT_EQ(textOf(ready()->node("xiaohao1_1")), "x6");
    // One icon for each entry of the reward row, and each icon's tag is the item's id.
    ASSERT_EQ(ready()->icons().size(), 2u);
    EXPECT_EQ(ready()->icons()[0]->getTag(), kBone);
    EXPECT_TRUE(ready()->node("frame2")->isVisible());
    EXPECT_FALSE(ready()->node("frame3")->isVisible());
    // A second showing starts the icons again.
    ready()->setData(7001, kBoss, 5);
    EXPECT_EQ(ready()->icons().size(), 2u);
    if (render()) savePicture("pet_boss_ready");
}

TEST_F(PetBossTest, AModeTheActionValueCoversAsksForTheFightAndItsYesCreatesTheRaid) {
    holdings([](HoldingsWorld& w) { w.actionValue = 3; });
    server_.battle().setMode(51, AnswerMode::Withhold);  // the city stays
    ASSERT_NE(openBosses(), nullptr);
    pressBoss("onGetClick");
    ASSERT_NE(ready(), nullptr);
    // An action value equal to the cost has to be enough; one point less and this would open the
    // purchase.
    pressReady("onJihuo2Click");  // mode 2 costs exactly 3
    // Two steps: the server's yes to 735 is what makes the client send 51.
    ASSERT_TRUE(pump([&] { return sent(735) == 1 && sent(51) == 1; }, 30000));
    PetDealerFightRequest fight;
    ASSERT_TRUE(fight.ParseFromString(server_.receivedWithId(735).back().body));
    EXPECT_EQ(fight.uid(), 7001u);
    EXPECT_EQ(fight.mode(), 2u);
    RaidCreateRequest raid;
    ASSERT_TRUE(raid.ParseFromString(server_.receivedWithId(51).back().body));
    // The raid is named by the boss's row id, while the fight request above names the boss by its
    // uid.
    EXPECT_EQ(raid.raidid(), static_cast<uint32_t>(kBoss));
    EXPECT_EQ(raid.playerid(), 0u);
    EXPECT_EQ(pets()->getBattleMode(), 2);
    EXPECT_EQ(pets()->getBattleUUID(), 7001);
    // Another raid's start is not this fight's.
    RaidStartNotify other;
    // The start of a raid for another boss must not end these screens; both are still open after
    // it.
    other.set_raid_id(kOtherBoss);
    other.set_hosttype(0);
    other.set_camp_type(0);
    ServerTool::getInstance()->sendMsg(77, &other);
    EXPECT_TRUE(open(203));
    EXPECT_TRUE(open(202));
}

// A granted fight creates its raid: a second fight before the creation's answer sends neither a
// fight nor a creation; the creation's report after a drop lets the next one go.
TEST_F(PetBossTest, ASecondFightBeforeTheRaidsCreationIsAnsweredSendsNothing) {
    // Enough action value for all the fights of the loop at 3 each, so that a missing request is
    // due to the one still out and not to the cost.
    holdings([](HoldingsWorld& w) { w.actionValue = 30; });
    server_.battle().setMode(51, AnswerMode::Withhold);  // the city stays
    ASSERT_NE(openBosses(), nullptr);
    pressBoss("onGetClick");
    ASSERT_NE(ready(), nullptr);
    for (const SecondTapCase& c : kSecondTapCases) {
        if (c.after == SecondTapAfter::Refusal) continue;  // an answered creation starts the battle
        SCOPED_TRACE(c.name);
        // The loop's cases share one server, so each counts from where the case before it ended.
        const size_t before = sent(51), fights = sent(735);
        pressReady("onJihuo2Click");
        ASSERT_TRUE(pump([&] { return sent(51) == before + 1; }, 30000));
        reportIfDropped(c.after, 51);
        pressReady("onJihuo2Click");
        // Waits for the second creation where one is expected. The exact counts are compared after
        // the flush, which also catches one too many.
        if (c.sentAfterTwo > 1) {
            ASSERT_TRUE(pump([&] { return sent(51) == before + c.sentAfterTwo; }, 30000));
        }
        flushed();
        EXPECT_EQ(sent(51), before + c.sentAfterTwo);
        EXPECT_EQ(sent(735), fights + c.sentAfterTwo);
        reportNoAnswer(51, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
    }
}

// The link drops before the raid's creation is answered and the re-login completes in the city:
// nothing makes the boss fight anew, so the player is told and the fight takes the next tap.
TEST_F(PetBossTest, AFightCutByADropIsGivenBackWithTheLostLinksText) {
    holdings([](HoldingsWorld& w) { w.actionValue = 30; });
    server_.battle().setMode(51, AnswerMode::Withhold);
    ASSERT_NE(openBosses(), nullptr);
    pressBoss("onGetClick");
    ASSERT_NE(ready(), nullptr);
    // The shared check gets what is special to this screen: how to wait, which button starts the
    // fight, and how to count the creations sent.
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return pump(done, 30000); }, [this] { pressReady("onJihuo2Click"); },
        [this] { return sent(51); });
}

TEST_F(PetBossTest, AModeAboveTheActionValueOffersThePurchaseInstead) {
    holdings([](HoldingsWorld& w) { w.actionValue = 5; });
    vip(0, 2);
    ASSERT_NE(openBosses(), nullptr);
    pressBoss("onGetClick");
    ASSERT_NE(ready(), nullptr);
    // One point short, with 6 against 5, so the purchase dialog opens in place of the fight.
    pressReady("onJihuo1Click");  // full power costs 6
    EXPECT_EQ(dialogText("label1"), "Buy action?");
    EXPECT_EQ(dialogText("label2"), "Left 3");
    confirmDialog();
    ASSERT_TRUE(pump([&] { return sent(740) == 1 && ready()->getActionValue() == kMaxAction; }, 30000));
    flushed();
    // Buying does not go on into the fight; the player has to press the mode again.
    EXPECT_EQ(sent(735), 0u);
}

TEST_F(PetBossTest, ARefusedFightShowsItsNoticeAndCreatesNoRaid) {
    holdings([](HoldingsWorld& w) { w.petFightResult = 9; });
    ASSERT_NE(openBosses(), nullptr);
    pressBoss("onGetClick");
    ASSERT_NE(ready(), nullptr);
    pressReady("onJihuo3Click");
    // The refusal's logging loads the whole tables in a client that had not: the notice is the
    // table's text of then.
    ASSERT_TRUE(pump([&] { return !towntest::notice().empty() && towntest::notice() == fightNS::tableText(763); }, 30000));
    flushed();
    // The raid is created on a granted fight alone, so after a refusal there must be no 51 even
    // once all traffic has settled.
    EXPECT_EQ(sent(51), 0u);
    EXPECT_TRUE(open(203));
    pressReady("onReturnClick");
    EXPECT_FALSE(open(203));
    EXPECT_TRUE(open(202));
}

// A spending tap of the pet boss screens, what reaches the client after it, and the second tap.
struct SpendTap {
    const char* name;
    enum Tap { Buy, Call, KillReward, ReadyBuy, Fight } tap;
    uint16_t request, answer;
    // What happens while the first request is out: nothing, an answer with an error result, or the
    // report that no answer will come.
    enum Between { Nothing, ARefusal, ItsReport } between;
    size_t sent;  // what the server has after the second tap
};

class PetBossSpendOut : public PetBossTest, public ::testing::WithParamInterface<SpendTap> {
protected:
    // Does one whole tap, with the dialog's confirmation where there is one. The dialog is
    // asserted on, so it has to open again even while a request is out; it is the sending that is
    // held back.
    void spend() {
        switch (GetParam().tap) {
            case SpendTap::Buy:
                pressBoss("onPlus02Click");
                return confirmDialog();
            case SpendTap::Call:
                pressBoss("onMyClick");
                return confirmDialog();
            // Node 1 holds the killed boss in the state the test sets up.
            case SpendTap::KillReward: return tapBoss(1);
            case SpendTap::ReadyBuy:
                // Mode 1 costs 6 against the 5 there are, which leads to the purchase dialog.
                pressReady("onJihuo1Click");
                return confirmDialog();
            case SpendTap::Fight: return pressReady("onJihuo2Click");  // mode 2 costs 3
        }
    }
};

// Each of these spends diamonds or action value, or takes a reward: a second tap before the
// answer sends nothing; the answer, even a refusal, or the request's report after a drop opens
// the button again.
TEST_P(PetBossSpendOut, ASecondTapBeforeTheAnswerSendsNothing) {
    const SpendTap& c = GetParam();
    holdings([](HoldingsWorld& w) {
        w.callPrice = 100;
        // Five covers mode 2 and falls short of mode 1, so the fight and the purchase from the
        // preparation can both start from this one state.
        w.actionValue = 5;
        w.dealers = {dealer(7001, 500, 3600), dealer(7005, 0, 3600)};
        w.rewardGetCount = 5;  // the bounty full: no dialog covers the bosses after a claim
    });
    // Level 2 leaves three purchases and two calls, so a second request is not stopped by the
    // allowance.
    vip(0, 2);
    ASSERT_NE(openBosses(), nullptr);
    if (c.tap == SpendTap::ReadyBuy || c.tap == SpendTap::Fight) {
        pressBoss("onGetClick");
        ASSERT_NE(ready(), nullptr);
    }
    // Set after the screens have opened. The server keeps the answer back, so the request stays
    // out during both taps.
    server_.holdings().setMode(c.request, AnswerMode::Withhold);
    spend();
    spend();
    flushed();
    EXPECT_EQ(sent(c.request), 1u);
    if (c.between == SpendTap::ARefusal) {
        CommonAnswer a;
        a.set_result(5);
        // Waits until the client has heard the refusal; a tap sent before that would still be held
        // back.
        ASSERT_TRUE(answerHeard(server_, c.answer, a, [this](auto done) { return pump(done); })) << "no answer";
    }
    if (c.between == SpendTap::ItsReport) reportNoAnswer(c.request);
    spend();
    flushed();
    // The third tap decides: still 1 when nothing came between, 2 when the refusal or the report
    // opened the button again.
    EXPECT_EQ(sent(c.request), c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, PetBossSpendOut,
    ::testing::Values(SpendTap{"BuyNothing", SpendTap::Buy, 740, 741, SpendTap::Nothing, 1},
                      SpendTap{"BuyRefused", SpendTap::Buy, 740, 741, SpendTap::ARefusal, 2},
                      SpendTap{"CallNothing", SpendTap::Call, 733, 734, SpendTap::Nothing, 1},
                      SpendTap{"CallReported", SpendTap::Call, 733, 734, SpendTap::ItsReport, 2},
                      SpendTap{"KillRewardNothing", SpendTap::KillReward, 742, 743, SpendTap::Nothing, 1},
                      SpendTap{"KillRewardRefused", SpendTap::KillReward, 742, 743, SpendTap::ARefusal, 2},
                      SpendTap{"ReadyBuyNothing", SpendTap::ReadyBuy, 740, 741, SpendTap::Nothing, 1},
                      SpendTap{"ReadyBuyReported", SpendTap::ReadyBuy, 740, 741, SpendTap::ItsReport, 2},
                      SpendTap{"FightNothing", SpendTap::Fight, 735, 736, SpendTap::Nothing, 1},
                      SpendTap{"FightReported", SpendTap::Fight, 735, 736, SpendTap::ItsReport, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

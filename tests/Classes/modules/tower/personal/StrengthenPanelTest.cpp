/*
 * Exercises the workshop's strengthen panel: the figures for the next level, the checks a press
 * goes through, and the timed run of ten. SetUp writes tables with easy numbers; openOn places a
 * worn sword and some stones on the local server and waits until the client holds both. The tests
 * then call the button handlers and read what went out under 36. The answer returns under 37, and
 * while requestOut() is true nothing more is sent, so tests with several strengthens wait in
 * answered() between them. A success asks for the bags again, and the worn answer brings the new
 * level onto the panel.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "../../common/KitSounds.h"
#include "../../common/LocalPosts.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "comm/TEventDispathcher.h"
#include "UpgradeEquipAnswer.pb.h"
#include "UpgradeEquipRequest.pb.h"
#include "WorkshopFixture.h"
#include "engine/Label.h"
#include "inc/GUINode.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"

using fightNS::StrengthenEquipUIMediator;

namespace {

constexpr int kStone = 83300;

// Sword (part 0): attack 100 and defence 40, maximum +5, rule 1: 10 units a level of stone
// 83300 (3 units a piece, 5 diamonds each), 2.7 attack and 1.5 defence a level, gold 10 x 1.5 a
// level, so +3 -> +4 takes ceil(40 / 3) = 14 stones and 15 gold, and +0 -> +1 four stones.
class Strengthening : public Workshop {
protected:
    void SetUp() override {
        Workshop::SetUp();
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        // Five is the default limit here; tests that need room for many steps raise it to 99
        // before they open the panel.
        swordUpTo(5);
        tagEquipStrengthenSet s = tableRow<tagEquipStrengthenSet>(1);
        s.stonePerLevel = 10;
        s.goldFactor = 1.5f;
        s.stoneItem = kStone;
        // The index into gain is one below the attribute's id: gain[1] belongs to attribute 2 and
        // gain[2] to attribute 3, as named in the tip table below.
        s.gain[1] = 2.7f;  // attack
        s.gain[2] = 1.5f;  // defence
        setRows(t.m_EquipStrengthenSet, {s});
        std::vector<tagEquipGlodCalculateSet> curve;
        // The same factor for all levels keeps the price at 10 x 1.5 = 15 gold whatever the
        // sword's level.
        for (int level = 1; level <= 99; ++level) {
            tagEquipGlodCalculateSet g = tableRow<tagEquipGlodCalculateSet>(level);
            g.factor = 10;
            curve.push_back(g);
        }
        setRows(t.m_EquipGlodCalculateSet, curve);
        tagItemAttrSet stone = itemRow(kStone, "Stone", 0, 3);
        stone.buyPrice = 5;
        setRows(t.m_ItemAttrSet, {stone});
        tagTipAttribute attack = tableRow<tagTipAttribute>(2), defence = tableRow<tagTipAttribute>(3);
        std::strncpy(attack.name, "ATK", sizeof(attack.name) - 1);
        std::strncpy(defence.name, "DEF", sizeof(defence.name) - 1);
        setRows(t.m_TipAttribute, {attack, defence});
        setRows(t.m_Chinese, {textRow(384, "at the top"), textRow(375, "no stones"), textRow(139, "no gold"),
                              textRow(19, "no diamonds"), textRow(67, "strengthened")});
        // Plenty of both, so that a shortage arises just where a test lowers the value itself.
        setAttr(fightNS::ATTR_GOLD, 1000);
        setAttr(fightNS::ATTR_DIAMOND, 1000);
    }
    void swordUpTo(int maxStrengthen) {
        // The final 7 is the sword's own level, which the panel shows in "weapenLeve" and which
        // has nothing to do with its strengthening.
        tagEquipAttrSet sword = equipRow(10002, "Sword", 0, 2, 7);
        sword.maxStrengthen = maxStrengthen;
        sword.strengthenId = 1;
        sword.attrCount = 2;
        sword.attrs[0] = {2, 100};
        sword.attrs[1] = {3, 40};
        setRows(fightNS::GameConfigData::getInstance()->m_EquipAttrSet, {sword});
    }
    // The workshop open on the worn sword at `level`, with `stones` held.
    StrengthenEquipUIMediator* openOn(uint32_t level, uint32_t stones) {
        HoldingsWorld h = server_.holdings().world();
        // Bag 4 is the worn equipment and bag 1 the items; the sword's fourth value is its
        // strengthen level.
        h.bags[4].equips = {{0, 10002, 900002, level, 0}};
        h.bags[1].items = {{0, kStone, stones}};
        server_.holdings().setWorld(h);
        fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
        // Emptied first, so the wait below cannot be satisfied by pieces held from an earlier
        // opening.
        b->ClearBagItem();
        EquipStrengthenUIMediator* w = open();
        if (w == nullptr) return nullptr;
        // Sword, stones and the workshop's selection arrive independently, so all three are waited
        // for; a handler called sooner might work on an empty cell.
        EXPECT_TRUE(pump([&] {
            return b->getUsedEquips()[0].id == 10002 && b->getNumByTypeAndID(kStone, 1) == static_cast<int>(stones) &&
                   w->getCurIndex() == 0;
        })) << "no bags";
        flushed();
        auto* panel = screen<StrengthenEquipUIMediator>(19);
        // Redrawn once the bags are in, so that the labels agree with the stones just served.
        if (panel != nullptr) panel->updateTheEquipdataText();
        return panel;
    }
    static std::string text(StrengthenEquipUIMediator* p, const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(p->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }
    // Until the strengthen out is answered, on frames that take no time: the run's clock stands.
    bool answered(StrengthenEquipUIMediator* p) {
        // Measured on the real clock, because the frames below advance the game's time by nothing.
        // A lost answer ends in false after 30 seconds instead of an endless loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (p->requestOut()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void checkAutoBuy(StrengthenEquipUIMediator* p) {
        p->onCheckClick();
        ASSERT_TRUE(shown(p->node("YES")));
    }
};

// Fractions of the gains are cut off: at +3 attack gains 2.7 x 3 = 8.1, shown as +8, and at +4 it
// gains 10.8, shown as +10; defence goes from 4.5, shown as +4, to +6. Of 14 stones 10 are held,
// and the missing 4 cost 4 x 5 = 20 diamonds.
TEST_F(Strengthening, ShowsWhatTheNextLevelGivesAndCosts) {
    StrengthenEquipUIMediator* p = openOn(3, 10);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getView()->getParent(), workshop()->node("m_nodeRight"));
    const struct {
        const char* node;
        const char* text;
    } cases[] = {{"Name", "Sword"},          {"equip_level", "+3"},       {"weapenLeve", "7"},
                 {"m_StrengthLabel1", "ATK"}, {"m_StrengthLabel2", "100"}, {"m_StrengthLabel6", "+8"},
                 {"m_StrengthLabel3", "ATK"}, {"m_StrengthLabel5", "+10"}, {"m_StrengthLabel11", "DEF"},
                 {"m_StrengthLabel12", "40"}, {"m_StrengthLabel16", "+4"}, {"m_StrengthLabel15", "+6"},
                 {"money", "x15"},            {"materialNum", "10/14"},    {"diamond", "x20"}};
    for (const auto& c : cases) EXPECT_EQ(text(p, c.node), c.text) << c.node;
    EXPECT_EQ(p->node("materialNum")->getColor(), cocos2d::Color3B(255, 0, 0));
    EXPECT_EQ(p->node("Name")->getColor(), cocos2d::Color3B(246, 0, 255));
    EXPECT_EQ(p->node("equip_level")->getColor(), cocos2d::Color3B(246, 0, 255));
    // The level stands right behind the name, so its place has to be worked out from the name's
    // width and moves with it.
    EXPECT_FLOAT_EQ(p->node("equip_level")->getPositionX(),
                    p->node("Name")->getPositionX() + p->node("Name")->getContentSize().width);
    EXPECT_FALSE(shown(p->node("text1")));
    EXPECT_TRUE(p->goldEnough());
    EXPECT_FALSE(p->materialEnough());
    EXPECT_TRUE(p->affordable());
}

TEST_F(Strengthening, AtTheMaximumTheNextColumnGivesWayAndBothButtonsRefuse) {
    // The sword stands at its limit of 5, and 99 stones rule out a shortage as the reason for the
    // refusal.
    StrengthenEquipUIMediator* p = openOn(5, 99);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(shown(p->node("text1")));
    EXPECT_EQ(text(p, "m_StrengthLabel5"), "");
    EXPECT_FALSE(shown(p->node("m_StrengthLabel3")));
    EXPECT_FALSE(shown(p->node("m_StrengthLabel14")));
    // The current column stays filled at the maximum: 2.7 x 5 = 13.5, shown as +13.
    EXPECT_EQ(text(p, "m_StrengthLabel6"), "+13");
    p->onStrengthenButtonClick();
    EXPECT_EQ(noticeText(), "at the top");
    p->onStrengthen10Click();
    EXPECT_FALSE(p->isRepeating());
    flushed();
    EXPECT_EQ(sentCount(36), 0u);
}

// One press at +0 (4 stones, 15 gold, 5 diamonds a missing stone).
struct Press {
    const char* name;
    uint32_t stones;
    int gold, diamonds;
    bool autoBuy;
    // The exact text expected, empty where no notice may appear.
    const char* notice;
    bool goldPrompt, diamondPrompt, sent;
};

class StrengtheningPress : public Strengthening, public ::testing::WithParamInterface<Press> {};

TEST_P(StrengtheningPress, ChecksInOrderThenSends) {
    const Press& c = GetParam();
    StrengthenEquipUIMediator* p = openOn(0, c.stones);
    ASSERT_NE(p, nullptr);
    // Set after opening, which overrides the 1000 that SetUp gave for both.
    setAttr(fightNS::ATTR_GOLD, c.gold);
    setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
    if (c.autoBuy) checkAutoBuy(p);
    p->onStrengthenButtonClick();
    EXPECT_EQ(noticeText(), c.notice);
    auto* gold = dynamic_cast<fightNS::GoldRechargeMediator*>(townScreens()->getMediator(95, false));
    EXPECT_EQ(gold != nullptr, c.goldPrompt);
    if (gold != nullptr) {
        EXPECT_EQ(gold->getDesc()->getString(), "no gold");
    }
    EXPECT_EQ(townScreens()->getMediator(94, false) != nullptr, c.diamondPrompt);
    flushed();
    ASSERT_EQ(sentCount(36), c.sent ? 1u : 0u);
    // Without a request there is nothing for sentAt to read.
    if (!c.sent) return;
    const auto r = sentAt<UpgradeEquipRequest>(36, 0);
    EXPECT_EQ(r.pos(), 0u);
    EXPECT_EQ(r.bagtype(), 4u);
    EXPECT_EQ(r.autobuy(), c.autoBuy ? 1u : 0u);
}

// At +0 four stones and 15 gold are needed. The auto-buy rows hold one stone, so three are missing
// at 5 diamonds each: 15 is exactly enough and 14 is one short. For that last row the diamond
// prompt and the request are both expected.
INSTANTIATE_TEST_SUITE_P(
    Once, StrengtheningPress,
    ::testing::Values(Press{"allThere", 4, 15, 0, false, "", false, false, true},
                      Press{"goldOneShort", 4, 14, 0, false, "", true, false, false},
                      Press{"stoneShortWithoutAutoBuy", 3, 15, 0, false, "no stones", false, false, false},
                      Press{"diamondsExactlyTheShortfall", 1, 15, 15, true, "", false, false, true},
                      Press{"diamondsOneShort", 1, 15, 14, true, "", false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Strengthening, ABagPieceGoesOutByItsServerPosition) {
    StrengthenEquipUIMediator* p = openOn(0, 4);
    ASSERT_NE(p, nullptr);
    answer(3, {7});  // one bag piece, display index 0, server position 7
    EquipStrengthenUIMediator* w = workshop();
    // Switches the selection from the worn pieces to the bag, which also changes the bag type in
    // the request from 4 to 3.
    w->setCurSelectBagOrSelf(1);
    w->setIndex(0);
    p->onStrengthenButtonClick();
    const auto r = sentAt<UpgradeEquipRequest>(36, 0);
    // The list index 0 must be translated to the piece's server position: sending the index itself
    // would name another slot.
    EXPECT_EQ(r.pos(), 7u);
    EXPECT_EQ(r.bagtype(), 3u);
    // The bag shows a single piece, so index 1 points at nothing; the press is ignored and the
    // count stays at one.
    w->setIndex(1);  // past the bag list
    p->onStrengthenButtonClick();
    flushed();
    EXPECT_EQ(sentCount(36), 1u);
}

struct OutCase {
    const char* name;
    // Both ways of sending share one lock, so each of them is tried as the holder of it.
    bool run;  // the first strengthen from the run of ten, else from the button
};

class StrengtheningOut : public Strengthening, public ::testing::WithParamInterface<OutCase> {};

// A strengthen spends gold and stones: while one is out, neither the button nor the run sends
// another; its answer opens both again.
TEST_P(StrengtheningOut, NothingMoreGoesOutBeforeTheAnswer) {
    swordUpTo(99);
    StrengthenEquipUIMediator* p = openOn(0, 99);
    ASSERT_NE(p, nullptr);
    // The request reaches the server but gets no reply, which keeps the panel waiting for as long
    // as the test needs.
    server_.holdings().setMode(36, AnswerMode::Withhold);
    if (GetParam().run) {
        p->onStrengthen10Click();
        // Seven frames of 17 ms make 119 ms, just past the 0.1 s a step takes, so exactly one of
        // the ten steps is used up.
        for (int f = 0; f < 7; ++f) frame(0.017f);
        ASSERT_EQ(p->stepsLeft(), 9);
    } else {
        p->onStrengthenButtonClick();
    }
    p->onStrengthenButtonClick();
    // Another 0.51 s, time for several steps. None may be taken: the run keeps its nine steps
    // until the answer and does not count them down unsent.
    for (int f = 0; f < 30; ++f) frame(0.017f);
    flushed();
    EXPECT_EQ(sentCount(36), 1u);
    EXPECT_EQ(p->stepsLeft(), GetParam().run ? 9 : 0);
    UpgradeEquipAnswer answer;
    answer.set_result(1);  // refused: nothing else to redraw
    // Pushed by hand, since the server is still told to withhold its own answers.
    ASSERT_TRUE(server_.sendMessage(37, answer));
    ASSERT_TRUE(answered(p));
    p->onStrengthenButtonClick();
    flushed();
    EXPECT_EQ(sentCount(36), 2u);
}

INSTANTIATE_TEST_SUITE_P(Sends, StrengtheningOut,
                         ::testing::Values(OutCase{"button", false}, OutCase{"runOfTen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frames of 17 ms: a step more than 0.1 s after the last, so one request every sixth frame.
TEST_F(Strengthening, TheRunOfTenSpacesItsRequestsOnTheFrameClock) {
    swordUpTo(99);
    StrengthenEquipUIMediator* p = openOn(0, 99);
    ASSERT_NE(p, nullptr);
    HoldingsWorld h = server_.holdings().world();
    // The server has a limit of its own beside the one in the client's table; both must leave room
    // for ten successes.
    h.strengthening.cap = 99;
    server_.holdings().setWorld(h);
    p->onStrengthen10Click();
    ASSERT_TRUE(p->isRepeating());
    std::vector<int> sentAtFrame;
    int left = p->stepsLeft();
    // The bound of 200 frames ends the loop if the run should hang; ten steps of six frames need
    // far fewer.
    for (int f = 0; f < 200 && p->isRepeating(); ++f) {
        frame(0.017f);
        // Pressed in the middle of a run. A restart would put the steps back to ten and make the
        // difference checked next negative.
        if (f == 20) p->onStrengthen10Click();  // does not start again
        ASSERT_GE(left - p->stepsLeft(), 0);
        ASSERT_LE(left - p->stepsLeft(), 1) << "two in one frame";
        if (p->stepsLeft() < left) {
            sentAtFrame.push_back(f);
            // The next step waits for this answer. Frames of zero length let it arrive without
            // moving the run's timer, so the spacing measured in f stays exact.
            ASSERT_TRUE(answered(p)) << "step " << sentAtFrame.size();
        }
        left = p->stepsLeft();
    }
    EXPECT_FALSE(p->isRepeating());
    ASSERT_EQ(sentAtFrame.size(), 10u);
    // Five frames are 85 ms and too short; the sixth reaches 102 ms and passes the 0.1 s.
    for (size_t i = 1; i < sentAtFrame.size(); ++i) EXPECT_EQ(sentAtFrame[i] - sentAtFrame[i - 1], 6) << i;
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(36).size() >= 10; }, 30000));
    flushed();
    EXPECT_EQ(sentCount(36), 10u);
    // Long frames still send one a frame.
    p->onStrengthen10Click();
    // One second holds ten intervals, but the time left over is not made up for: a frame takes one
    // step at most.
    frame(1.0f);
    EXPECT_EQ(p->stepsLeft(), 9);
    ASSERT_TRUE(answered(p));
    frame(1.0f);
    EXPECT_EQ(p->stepsLeft(), 8);
}

TEST_F(Strengthening, TheRunsGoldShortageLeadsToTheExchange) {
    StrengthenEquipUIMediator* p = openOn(0, 4);
    ASSERT_NE(p, nullptr);
    // One below the 15 gold of a level. The run checks this before its first step, so it does not
    // start and a dialog opens instead.
    setAttr(fightNS::ATTR_GOLD, 14);
    p->onStrengthen10Click();
    EXPECT_FALSE(p->isRepeating());
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    LocalPosts posts({353});
    // Stands in for a press on the dialog's confirm button. The recorder for 353 was set up just
    // before, so that the post is caught.
    dialog->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_NE(townScreens()->getMediator(77, false), nullptr);
    EXPECT_EQ(posts.of(353).size(), 1u);
}

TEST_F(Strengthening, ASuccessfulAnswerSoundsShowsItsEffectAndAsksForTheBags) {
    StrengthenEquipUIMediator* p = openOn(0, 4);
    ASSERT_NE(p, nullptr);
    KitSounds sounds(build_);
    // Ties sound 15 to a name the recorder can count; hearing it is the test's sign that the
    // success has been handled.
    sounds.give(15, "fx/tick");
    const size_t before = server_.receivedWithId(26).size();
    p->onStrengthenButtonClick();
    ASSERT_TRUE(pump([&] { return sounds.started("fx/tick") == 1; })) << "no success";
    ASSERT_EQ(p->effects()->getChildrenCount(), 1u);
    auto* success = dynamic_cast<GUINode*>(workshop()->node("midNode")->getChildren().at(1));
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(success->isVisible());
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(success->getRegisterNodeByName("sec"))->getString(), "strengthened");
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(26).size() >= before + 2; }));
    // The worn equipment is asked for first and the items second: the level has risen and stones
    // were spent.
    EXPECT_EQ(bagRequestsFrom(before), (std::vector<uint32_t>{4, 1}));
    // The new level shows once the worn answer is back.
    ASSERT_TRUE(pump([&] { return text(p, "equip_level") == "+1"; }));
    // Fifteen frames of 0.1 s, then the effect takes itself away.
    for (int i = 0; i < 16; ++i) frame(0.1f);
    EXPECT_EQ(p->effects()->getChildrenCount(), 0u);
    // A refusal changes nothing.
    HoldingsWorld h = server_.holdings().world();
    h.strengthening.result = 3;
    server_.holdings().setWorld(h);
    // Drops the tick of the first success, so that a zero below speaks for the refusal alone.
    sounds.clear();
    p->onStrengthenButtonClick();
    flushed();
    // A few frames after the flush let the refusal be handled; without them the checks could pass
    // simply because nothing had happened yet.
    frames(5);
    EXPECT_EQ(sounds.started("fx/tick"), 0);
    EXPECT_EQ(p->effects()->getChildrenCount(), 0u);
}

}  // namespace

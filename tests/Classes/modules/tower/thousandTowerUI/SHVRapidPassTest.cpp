// The tower's rapid pass (town 183) against the local game server: the prices it shows, the
// gold pass (633/634) and the dice (627/628) with their refusals, and its close button.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ThousandTowerRaidSweepAnswer.pb.h"
#include "ThousandTowerRaidSweepRequest.pb.h"
#include "comm/Network.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/thousandTowerUI/SHVRandomMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVRapidPassUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVSweepMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::SHVRapidPassUIMediator;

// The same for every floor, so a price is the number of floors times 300: from 10 to 25 that is 15
// * 300 = 4500.
constexpr int kGoldPerFloor = 300;
// Rounding would give 51, so the expected "x50" and the purse of exactly 50 tell the two apart.
constexpr float kDicePrice = 50.9f;  // truncated to 50

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

class SHVRapidPassTest : public OverLocalServer<ScreenTest> {
protected:
    // Prices, notices and the purse come from here, so the figures in the tests do not depend on
    // the game's real tables.
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(566, "Dice used"), towntest::text(567, "Top reached"),
                                                  towntest::text(18, "Gold short"), towntest::text(19, "Diamonds short")});
        // Rows exist for floors 1 to 30 only. The test with best floor 200 relies on that gap.
        std::vector<tagThousandTowerSet> floors;
        for (int f = 1; f <= 30; ++f) {
            tagThousandTowerSet r = tableRow<tagThousandTowerSet>(f);
            r.rapidPassGold = kGoldPerFloor;
            floors.push_back(r);
        }
        tower_ = std::make_unique<HolderRows<ResMapTempete<tagThousandTowerSet>, tagThousandTowerSet>>(t->m_ThousandTowerSet, floors);
        tagFormulaConstantSet dice = tableRow<tagFormulaConstantSet>(37);
        // The price is written as raw bytes at offset 8 of the row, so this line depends on the
        // struct's layout and has to follow if its fields move. memcpy avoids writing through a
        // float pointer that may be misaligned.
        std::memcpy(reinterpret_cast<unsigned char*>(&dice) + 8, &kDicePrice, sizeof(float));
        formulas_ = std::make_unique<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>>(
            t->m_FormulaConstant, std::vector<tagFormulaConstantSet>{dice});
        // Enough for a full pass at 4500 and for a dice at 50, so only a test that sets its own
        // purse runs into a shortage.
        purse(100000, 1000);
        // The notices need the scene before hideNotice() and noticeText() can reach them. Hiding
        // comes next, so that a test starts with no notice in sight.
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        hideNotice();
    }
    // The screens are released before the table rows they read their prices and texts from.
    void TearDown() override {
        town()->releaseAll();
        purse(0, 0);
        formulas_.reset();
        tower_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // Sets both amounts outright and adds nothing to what was there.
    void purse(uint32_t gold, uint32_t diamonds) {
        me()->setAttr(fightNS::ATTR_GOLD, gold);
        me()->setAttr(fightNS::ATTR_DIAMOND, diamonds);
    }
    // Opens the screen with the figures given instead of asking the server. The target must be
    // registered before setData(), and one that is already set is kept. The second and fourth
    // figures are fixed because no test here depends on them.
    SHVRapidPassUIMediator* open(int current, int best, int diceUsed = 0) {
        auto* screen = dynamic_cast<SHVRapidPassUIMediator*>(town()->getMediator(SHVRapidPassUIMediator::kScreen, true));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        if (screen->getTarget() == nullptr) screen->registerTarget(scene_);
        screen->setData(current, 4, best, 0, diceUsed);
        frame();
        return screen;
    }
    SHVRapidPassUIMediator* screen() const {
        return dynamic_cast<SHVRapidPassUIMediator*>(town()->getMediator(SHVRapidPassUIMediator::kScreen, false));
    }
    // Sends a button's event to the view without a touch. The screen must be open.
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // Gives "" both when there is no notice and when it is hidden, so a test must call
    // hideNotice() before it can tell a new notice from an old one.
    std::string noticeText() const {
        GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        return n != nullptr && n->isVisible() ? textOf(n->getRegisterNodeByName("desc")) : "";
    }
    void hideNotice() {
        if (GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()) n->setVisible(false);
    }
    std::string promptText(unsigned screenId) const {
        auto* prompt = dynamic_cast<fightNS::ShortagePromptMediator*>(town()->getMediator(screenId, false));
        return prompt != nullptr ? textOf(prompt->getDesc()) : "<none>";
    }
    // Valid only while the screen is open; a test that closes it has to take the point beforehand.
    cocos2d::Vec2 closeAt() const {
        cocos2d::Node* close = screen()->node("close");
        return close->getParent()->convertToWorldSpace(close->getPosition());
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagThousandTowerSet>, tagThousandTowerSet>> tower_;
    std::unique_ptr<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>> formulas_;
};

// The pass covers the floors after the current one up to the best: 11 to 25, which is 15 floors,
// 15 records and 4500 gold. The floor already reached is neither paid for nor asked for.
TEST_F(SHVRapidPassTest, GoldPassPricesTheFloorsToTheBestAndSweepsThem) {
    ASSERT_NE(open(10, 25), nullptr);
    const float layoutY = 340;  // "label1" in the layout
    EXPECT_EQ(textOf(screen()->node("Coin_num")), "x4500");
    EXPECT_EQ(textOf(screen()->node("dia_num")), "x50");
    EXPECT_EQ(textOf(screen()->node("label1")), "(25)");
    EXPECT_TRUE(screen()->node("label1")->getColor() == cocos2d::Color3B(0, 255, 0));
    EXPECT_FLOAT_EQ(screen()->node("label1")->getPositionY(), layoutY + 16);
    press("onBuy2Click");
    // The sweep screen opens on the answer and not on the press, so the test waits for 184 before
    // it reads the request and the records.
    ASSERT_TRUE(pump([&] { return town()->getMediator(184, false) != nullptr; }, 30000));
    ThousandTowerRaidSweepRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(633).front().body));
    EXPECT_EQ(asked.start_serial_num(), 11u);
    EXPECT_EQ(asked.end_serial_num(), 25u);
    auto* sweep = dynamic_cast<fightNS::SHVSweepMediator*>(town()->getMediator(184, false));
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->getTarget(), scene_);
    EXPECT_EQ(sweep->records().size(), 15u);
    // The granted pass moves the current floor up to the best, and this is why the next press
    // finds nothing to pass.
    EXPECT_EQ(screen()->getCurrent(), 25);
    // Nothing is left to pass now.
    press("onBuy2Click");
    EXPECT_EQ(noticeText(), "Top reached");
    flushed();
    // Still the one request from the first press; flushed() comes first so that a second one could
    // not go unnoticed.
    EXPECT_EQ(sent(633), 1u);
}

TEST_F(SHVRapidPassTest, NothingLeftToPassGivesTheTopNotice) {
    struct Case {
        const char* name;
        int current, best;
        const char* coins;
    } cases[] = {{"bestIsCurrent", 12, 12, "x0"}, {"noRowForTheBest", 12, 200, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hideNotice();
        ASSERT_NE(open(c.current, c.best), nullptr);
        EXPECT_EQ(textOf(screen()->node("Coin_num")), c.coins);
        press("onBuy2Click");
        EXPECT_EQ(noticeText(), "Top reached");
        // Lets the next case start on a new screen instead of one that still holds this case's
        // figures.
        town()->releaseMediator(SHVRapidPassUIMediator::kScreen);
    }
    flushed();
    EXPECT_EQ(sent(633), 0u);
}

// The whole way from 10 to 25 costs 4500, yet the screen checks for the price of one floor only:
// 299 brings the prompt and 300 sends the request.
TEST_F(SHVRapidPassTest, GoldForOneFloorIsEnoughAndLessOpensTheGoldPrompt) {
    purse(kGoldPerFloor - 1, 1000);
    ASSERT_NE(open(10, 25), nullptr);
    press("onBuy2Click");
    EXPECT_EQ(promptText(fightNS::GoldRechargeMediator::kTownScreen), "Gold short");
    flushed();
    EXPECT_EQ(sent(633), 0u);
    town()->releaseMediator(fightNS::GoldRechargeMediator::kTownScreen);
    // Same screen, one more gold: the purse is read at the press and not when the screen opens.
    purse(kGoldPerFloor, 1000);
    press("onBuy2Click");
    ASSERT_TRUE(pump([&] { return sent(633) == 1; }, 30000));
}

// With 49 diamonds and the dice used, both refusals would apply; only the prompt may appear, which
// proves the order. At 50 the price is met, and the used dice then decides.
TEST_F(SHVRapidPassTest, DiceChecksDiamondsBeforeTheUsedDice) {
    struct Case {
        const char* name;
        uint32_t diamonds;
        int used;
        const char* prompt;  // of screen 94, or "<none>"
        const char* notice;
        size_t asked;
    } cases[] = {
        {"shortEvenWithTheDiceUsed", 49, 1, "Diamonds short", "", 0},
        {"diceUsed", 50, 1, "<none>", "Dice used", 0},
        {"exactlyThePrice", 50, 0, "<none>", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hideNotice();
        purse(100000, c.diamonds);
        // The count runs on over the cases, so each one is measured by the difference.
        const size_t before = sent(627);
        ASSERT_NE(open(12, 25, c.used), nullptr);
        press("onBuy1Click");
        EXPECT_EQ(promptText(fightNS::DiamondRechargeMediator::kTownScreen), c.prompt);
        EXPECT_EQ(noticeText(), c.notice);
        flushed();
        EXPECT_EQ(sent(627) - before, c.asked);
        town()->releaseMediator(fightNS::DiamondRechargeMediator::kTownScreen);
        // The granted case may have opened the dice screen; it is closed here so that it cannot
        // carry over.
        town()->releaseMediator(185);
        town()->releaseMediator(SHVRapidPassUIMediator::kScreen);
    }
}

TEST_F(SHVRapidPassTest, GrantedDiceOpensTheRollFromTheCurrentFloor) {
    ASSERT_NE(open(12, 25), nullptr);
    press("onBuy1Click");
    ASSERT_TRUE(pump([&] { return town()->getMediator(185, false) != nullptr; }, 30000));
    auto* dice = dynamic_cast<fightNS::SHVRandomMediator*>(town()->getMediator(185, false));
    ASSERT_NE(dice, nullptr);
    // The roll starts from the current floor, 12, and not from the best, 25.
    EXPECT_EQ(dice->getSerialNum(), 12);
    EXPECT_EQ(dice->getTarget(), scene_);
}

TEST_F(SHVRapidPassTest, RefusedAnswersOpenNothing) {
    ResultWorld w = server_.results().world();
    // Results other than 0 are refusals. They differ for the two requests and are set before
    // either is sent.
    w.towerSweepResult = 7;
    w.towerDiceResult = 8;
    server_.results().setWorld(w);
    ASSERT_NE(open(10, 25), nullptr);
    press("onBuy2Click");
    press("onBuy1Click");
    ASSERT_TRUE(pump([&] { return sent(627) == 1 && sent(633) == 1; }, 30000));
    // The wait above only shows that the requests arrived. The answers must have been read as well
    // before "nothing opened" means anything.
    flushed();
    frames(2);
    EXPECT_EQ(town()->getMediator(184, false), nullptr);
    EXPECT_EQ(town()->getMediator(185, false), nullptr);
    // A refused pass must not move the current floor.
    EXPECT_EQ(screen()->getCurrent(), 10);
}

// Press and release have different reaches: 45 for the press and 35 for the release, measured up
// and down. A point 40 below is thus a valid press but no valid release.
TEST_F(SHVRapidPassTest, CloseNeedsTheReleaseNearTheButtonAndAsksForTheTowerOnce) {
    ASSERT_NE(open(10, 25), nullptr);
    const cocos2d::Vec2 at = closeAt();
    // Pressed 40 below (within reach), released there: outside the release's 35.
    began(at.x, at.y - 40);
    // The button grows while it is held and returns to its size even when the release does not
    // count.
    EXPECT_FLOAT_EQ(screen()->node("close")->getScale(), 1.1f);
    ended(at.x, at.y - 40);
    ASSERT_NE(screen(), nullptr);
    EXPECT_FLOAT_EQ(screen()->node("close")->getScale(), 1.0f);
    // A press beyond 45 is no press: its release closes nothing.
    began(at.x, at.y - 50);
    ended(at.x, at.y);
    ASSERT_NE(screen(), nullptr);
    // Sideways the reach is wider: 60 to the right and 30 up still closes, although that is about
    // 67 from the middle.
    tap(at.x + 60, at.y + 30);
    EXPECT_EQ(screen(), nullptr);
    flushed();
    EXPECT_EQ(sent(629), 1u);
}

// Two taps before the answer send one dice purchase or one gold pass.
TEST_F(SHVRapidPassTest, ASecondTapBeforeTheAnswerSendsNothing) {
    struct TapCase {
        const char* selector;
        uint16_t request;
    };
    // The ids tie each button to its request: the dice to 627 and the gold pass to 633.
    for (const TapCase& c : {TapCase{"onBuy1Click", 627}, TapCase{"onBuy2Click", 633}}) {
        SCOPED_TRACE(c.selector);
        // Diamonds for exactly one dice, while the gold would pay for many passes, so for the pass
        // a short purse cannot be what stops the second tap.
        purse(100000, 50);
        const size_t before = sent(c.request);
        ASSERT_NE(open(12, 25, 0), nullptr);
        press(c.selector);
        // Follows at once, with no frame in between, so the first answer cannot have been read
        // yet.
        press(c.selector);
        flushed();
        EXPECT_EQ(sent(c.request) - before, 1u);
        // Closes the rapid pass and whatever screen the answer opened, so the next case starts
        // with neither.
        town()->releaseAll();
    }
}

}  // namespace

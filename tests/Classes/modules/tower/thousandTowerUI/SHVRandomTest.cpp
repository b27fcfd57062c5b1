// The tower's dice roll (town 185) against the local game server: the first roll on opening,
// the face and floor shown when the timeline ends, rolling again, the confirmation (625/626)
// and giving the roll up through the dialog.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ThousandTowerRaidRandGetAnswer.pb.h"
#include "comm/Network.h"
#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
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

using fightNS::SHVRandomMediator;

// The tests stand on both sides of this price: 49 diamonds are too few and exactly 50 are enough.
// The screen shows it as "x50".
constexpr float kDicePrice = 50.0f;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

class SHVRandomTest : public OverLocalServer<ScreenTest> {
protected:
    // The formula row and the diamonds must be there before open(), since the screen reads the
    // price and asks for its first roll at once. Tests that need another roll call roll() again
    // before opening.
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(571, "Give the roll up?"), towntest::text(19, "Diamonds short")});
        tagFormulaConstantSet dice = tableRow<tagFormulaConstantSet>(37);
        // The price is written as raw float bytes at offset 8 of the row. If the layout of the row
        // changes, this offset has to change with it, or the price label and the diamond checks
        // fail.
        std::memcpy(reinterpret_cast<unsigned char*>(&dice) + 8, &kDicePrice, sizeof(float));
        formulas_ = std::make_unique<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>>(
            t->m_FormulaConstant, std::vector<tagFormulaConstantSet>{dice});
        me()->setAttr(fightNS::ATTR_DIAMOND, 1000);
        roll(4);
    }
    // The mediators are released while the table rows they read still exist. The diamonds are
    // reset because the player object is shared with other tests.
    void TearDown() override {
        town()->releaseAll();
        me()->setAttr(fightNS::ATTR_DIAMOND, 0);
        formulas_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // Sets what the server will answer: the value rolled, 12 floors passed, and the result of the
    // confirmation, where 0 accepts and the refusal test uses 9.
    void roll(uint32_t value, uint32_t confirmResult = 0) {
        ResultWorld w = server_.results().world();
        w.towerRoll = value;
        w.towerPassed = 12;
        w.towerRollPassResult = confirmResult;
        server_.results().setWorld(w);
    }
    // The rapid pass beneath, then the dice from floor 12, as a granted dice opens it.
    SHVRandomMediator* open() {
        // The rapid pass has to be open first, because a confirmed roll hands its new floor to
        // that screen. Both are set to floor 12, so a roll of 4 leads to floor 16.
        auto* rapid = dynamic_cast<fightNS::SHVRapidPassUIMediator*>(town()->getMediator(183, true));
        EXPECT_NE(rapid, nullptr);
        if (rapid == nullptr) return nullptr;
        rapid->registerTarget(scene_);
        rapid->setData(12, 12, 30, 0, 0);
        auto* dice = dynamic_cast<SHVRandomMediator*>(town()->getMediator(SHVRandomMediator::kScreen, true));
        EXPECT_NE(dice, nullptr);
        if (dice == nullptr) return nullptr;
        dice->registerTarget(scene_);
        dice->setSerialNum(12);
        return dice;
    }
    SHVRandomMediator* screen() const {
        return dynamic_cast<SHVRandomMediator*>(town()->getMediator(SHVRandomMediator::kScreen, false));
    }
    // The cast is unchecked and screen() may be null, so this may be called only while the dice
    // screen is open.
    fightNS::SHVRandomController* controller() const {
        return static_cast<fightNS::SHVRandomController*>(screen()->getControler());
    }
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // Reports the end of the animation by hand. The tests can thus look at the screen before and
    // after that moment without waiting for the animation to play.
    void timelineEnds() { screen()->getView()->getDispatcher()->dispatchEventWith(kGUIAnimationCompleted); }
    // Compares the frame shown with the one cached under the given name. A node that is missing or
    // no sprite counts as a different face.
    bool faceIs(const char* frame) const {
        auto* face = dynamic_cast<cocos2d::Sprite*>(screen()->node("Icon1"));
        return face != nullptr && face->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }
    // Null means that no dialog is open, which the tests use to tell that it has closed.
    fightNS::CommonTipsWindowMediator* dialog() const {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>> formulas_;
};

TEST_F(SHVRandomTest, TheFirstRollIsAskedAtOnceAndShownWhenTheTimelineEnds) {
    ASSERT_NE(open(), nullptr);
    // Waiting for the request alone would not do: the value is there only after the answer. Even
    // then the number stays "?" until the timeline ends.
    ASSERT_TRUE(pump([&] { return sent(623) == 1 && controller()->getValue() == 4; }, 30000));
    EXPECT_EQ(textOf(screen()->node("number")), "?");  // the layout's text until the timeline ends
    EXPECT_EQ(textOf(screen()->node("dia_num")), "x50");
    timelineEnds();
    // The floor shown is the starting floor plus the roll, 12 + 4 = 16. The rolling dice fades out
    // and the resting face takes its place, both by opacity.
    EXPECT_EQ(textOf(screen()->node("number")), "16");
    EXPECT_TRUE(faceIs("shaizi_ds_04.png"));
    EXPECT_EQ(screen()->node("shaizi")->getOpacity(), 0);
    EXPECT_EQ(screen()->node("Icon1")->getOpacity(), 255);
}

TEST_F(SHVRandomTest, AValueOfZeroShowsTheFirstFaceAndTheSameFloor) {
    roll(0);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(pump([&] { return sent(623) == 1; }, 30000));
    // The other tests wait until getValue() is 4; here flushed() takes the place of that wait.
    flushed();
    timelineEnds();
    // Nothing is added, 12 + 0 = 12, and as there is no face for zero the first one is shown.
    EXPECT_EQ(textOf(screen()->node("number")), "12");
    EXPECT_TRUE(faceIs("shaizi_ds_01.png"));
}

TEST_F(SHVRandomTest, RollingAgainNeedsThePriceInDiamonds) {
    ASSERT_NE(open(), nullptr);
    // The first roll answered: a roll goes once until its answer.
    ASSERT_TRUE(pump([&] { return sent(623) == 1 && controller()->getValue() == 4; }, 30000));
    // One diamond below the price. The press must open the recharge prompt and send nothing, so
    // the count stays at the one roll from opening.
    me()->setAttr(fightNS::ATTR_DIAMOND, 49);
    press("onChongxinClick");
    flushed();
    EXPECT_EQ(sent(623), 1u);
    auto* prompt = dynamic_cast<fightNS::DiamondRechargeMediator*>(town()->getMediator(94, false));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(textOf(prompt->getDesc()), "Diamonds short");
    town()->releaseMediator(94);
    me()->setAttr(fightNS::ATTR_DIAMOND, 50);
    // The first roll's animation is ended before rolling again, which hides the rolling dice. Its
    // opacity of 255 after the press therefore shows that a new roll has begun.
    timelineEnds();
    press("onChongxinClick");
    EXPECT_EQ(screen()->node("shaizi")->getOpacity(), 255);
    ASSERT_TRUE(pump([&] { return sent(623) == 2; }, 30000));
}

TEST_F(SHVRandomTest, ConfirmPassesTheFloorsAndHandsTheNewFloorOn) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(pump([&] { return sent(623) == 1 && controller()->getValue() == 4; }, 30000));
    flushed();
    timelineEnds();
    press("onQuerenClick");
    // The dice screen closes only once the confirmation is accepted, so its absence is the sign to
    // wait for. The sweep and the rapid pass can be checked after that.
    ASSERT_TRUE(pump([&] { return screen() == nullptr; }, 30000));
    auto* rapid = dynamic_cast<fightNS::SHVRapidPassUIMediator*>(town()->getMediator(183, false));
    ASSERT_NE(rapid, nullptr);
    EXPECT_EQ(rapid->getCurrent(), 16);
    auto* sweep = dynamic_cast<fightNS::SHVSweepMediator*>(town()->getMediator(184, false));
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->records().size(), 4u);  // floors 13 to 16
    flushed();
    EXPECT_EQ(sent(625), 1u);
    // The new floor also makes the tower state out of date, and it is asked for just once.
    EXPECT_EQ(sent(629), 1u);
}

// The result 9 refuses the confirmation. The extra frames after the answer give a wrongly closing
// screen time to go before it is checked.
TEST_F(SHVRandomTest, ARefusedConfirmationKeepsTheDice) {
    roll(4, 9);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(pump([&] { return sent(623) == 1 && controller()->getValue() == 4; }, 30000));
    press("onQuerenClick");
    ASSERT_TRUE(pump([&] { return sent(625) == 1; }, 30000));
    flushed();
    frames(2);
    EXPECT_NE(screen(), nullptr);
    // No sweep list appears and no new tower state is asked for, since no floor was passed.
    EXPECT_EQ(town()->getMediator(184, false), nullptr);
    EXPECT_EQ(sent(629), 0u);
}

TEST_F(SHVRandomTest, BackAsksFirstCancelKeepsConfirmClosesWithOneTowerRequest) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(pump([&] { return sent(623) == 1; }, 30000));
    press("onBackClick");
    ASSERT_NE(dialog(), nullptr);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCancelClick");
    // The cancelled dialog is given some frames to go away. The confirming press below is checked
    // at once, as the dice screen closes within that call.
    frames(30);
    EXPECT_NE(screen(), nullptr);
    EXPECT_EQ(dialog(), nullptr);
    press("onBackClick");
    ASSERT_NE(dialog(), nullptr);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_EQ(screen(), nullptr);
    EXPECT_NE(town()->getMediator(183, false), nullptr);  // the rapid pass stays at its old floor
    flushed();
    // Giving the roll up asks for the tower state once but sends no confirmation.
    EXPECT_EQ(sent(629), 1u);
    EXPECT_EQ(sent(625), 0u);
}

// Two taps before the answer send one roll or one confirmation.
TEST_F(SHVRandomTest, ASecondTapBeforeTheAnswerSendsNothing) {
    struct TapCase {
        const char* selector;
        uint16_t request;
    };
    for (const TapCase& c : {TapCase{"onChongxinClick", 623}, TapCase{"onQuerenClick", 625}}) {
        SCOPED_TRACE(c.selector);
        // The counts run on through both cases, so each opening is measured against the rolls
        // already sent.
        const size_t rolls = sent(623);
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(pump([&] { return sent(623) == rolls + 1 && controller()->getValue() == 4; }, 30000));
        flushed();
        timelineEnds();
        // There are enough diamonds for many rolls, so the price cannot be what stops the second
        // tap; only the pending request can.
        me()->setAttr(fightNS::ATTR_DIAMOND, 1000);
        const size_t before = sent(c.request);
        // Both presses happen without a frame between them, so no answer can be handled before the
        // second.
        press(c.selector);
        press(c.selector);
        flushed();
        EXPECT_EQ(sent(c.request) - before, 1u);
        // Closes every screen so that the next case opens a new dice with its own first roll.
        town()->releaseAll();
    }
}

}  // namespace

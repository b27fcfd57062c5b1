// The team copy sweep (town 189): the count chosen with the buttons or all the stamina allows,
// the stamina check and its dialog, the sweep-book offer, and the records asked for on close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ControlButton.h"
#include "inc/GUILayer.h"
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/ui/activitiesUI/TeamCopySweep.h"
#include "support/BusLog.h"
#include "TeamCopyFixture.h"

namespace {

using fightNS::TeamCopySweepMediator;
using namespace teamtest;

// Adds the texts and the sweep-book row this screen needs to the team-copy fixture. Tests open the
// screen with a maximum and a cost per sweep, press its buttons by selector name, and read the
// count, the labels and the dialog.
class TeamCopySweepTest : public TeamCopyFixture {
protected:
    void SetUp() override {
        TeamCopyFixture::SetUp();
        if (HasFatalFailure()) return;
        more_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese,
            std::vector<tagChinese>{towntest::text(28, "体力不足"), towntest::text(90, "扫荡券不足"), towntest::text(382, "体力已满")});
        // Keyed by the controller's own constant, so the row follows if the book's id changes.
        tagItemAttrSet book = tableRow<tagItemAttrSet>(fightNS::TeamCopySweepController::kSweepBook);
        book.buyPrice = 7;
        books_ = std::make_unique<HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet>>(
            fightNS::GameConfigData::getInstance()->m_ItemAttrSet, std::vector<tagItemAttrSet>{book});
    }
    void TearDown() override {
        books_.reset();
        // more_ and the base's texts_ both work on m_Chinese, so the one laid on top has to go
        // before the base resets the one beneath.
        more_.reset();
        TeamCopyFixture::TearDown();
    }
    TeamCopySweepMediator* open(int maxCount, int cost) {
        auto* screen = dynamic_cast<TeamCopySweepMediator*>(town()->getMediator(TeamCopySweepMediator::kScreen, true));
        // ASSERT can't be used in a function that returns a value. The null return lets callers
        // stop with their own ASSERT_NE.
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        screen->registerTarget(scene_);
        screen->setData(maxCount, cost);
        return screen;
    }
    // Looks the screen up without making it, so null means it isn't there. The helpers below
    // dereference it and need an open screen.
    TeamCopySweepMediator* screen() const {
        return dynamic_cast<TeamCopySweepMediator*>(town()->getMediator(TeamCopySweepMediator::kScreen, false));
    }
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    int count() const { return screen()->controller()->getSweepCount(); }
    std::string label(const char* name) const { return textOf(screen()->node(name)); }
    fightNS::CommonTipsWindowMediator* dialog() const {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    }
    std::string dialogText() const {
        return dialog() != nullptr && dialog()->getView() != nullptr
                   ? textOf(dialog()->getView()->getRegisterNodeByName("desc"))
                   : "";
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> more_;
    std::unique_ptr<HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet>> books_;
};

TEST_F(TeamCopySweepTest, TheButtonsMoveTheCountBetweenOneAndTheMaximum) {
    ASSERT_NE(open(3, 6), nullptr);
    press("onLeftClick");
    EXPECT_EQ(count(), 1);
    press("onRightClick");
    press("onRightClick");
    // One press more than needed: the count goes 1, 2, 3 and stays at 3.
    press("onRightClick");
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(label("num"), "3");
    // 3 sweeps at 6 stamina each make 18, and each sweep takes one book.
    EXPECT_EQ(label("phy_num"), "x18");
    EXPECT_EQ(label("book_num1"), "x3");
    press("onLeftClick");
    EXPECT_EQ(label("num"), "2");
}

TEST_F(TeamCopySweepTest, AMaximumOfZeroKeepsTheCountAtOne) {
    ASSERT_NE(open(0, 6), nullptr);
    press("onRightClick");
    EXPECT_EQ(count(), 1);
}

struct AllCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    int maxCount, cost;
    uint32_t stamina;
    int count;
};

class TeamCopySweepAll : public TeamCopySweepTest, public ::testing::WithParamInterface<AllCase> {};

TEST_P(TeamCopySweepAll, TakesWhatTheStaminaAllowsUpToTheMaximumAndDisablesTheButtons) {
    const AllCase& c = GetParam();
    me()->setAttr(fightNS::ATTR_POWER, c.stamina);
    ASSERT_NE(open(c.maxCount, c.cost), nullptr);
    press("onCheck1Click");
    EXPECT_EQ(count(), c.count);
    EXPECT_FALSE(screen()->getAddBtn()->isEnabled());
    EXPECT_FALSE(screen()->controller()->chosenOption());
    // The count was never moved with the buttons, so leaving the "all" option brings back 1, not
    // the computed count.
    press("onCheckClick");
    EXPECT_EQ(count(), 1);  // the chosen count again
    EXPECT_TRUE(screen()->getAddBtn()->isEnabled());
}

// 20 stamina at 6 each pays for 3 sweeps, with 2 left over. 100 would pay for 16, but the maximum
// cuts it to 2. A cost of 0 sets no limit and must not be divided by, so even without stamina the
// maximum of 4 is taken.
INSTANTIATE_TEST_SUITE_P(Counts, TeamCopySweepAll,
                         ::testing::Values(AllCase{"staminaLimits", 10, 6, 20, 3}, AllCase{"maximumLimits", 2, 6, 100, 2},
                                           AllCase{"freeSweeps", 4, 0, 0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeamCopySweepTest, StaminaEqualToTheCostPassesAndTooFewBooksOpenTheOffer) {
    me()->setAttr(fightNS::ATTR_POWER, 12);
    me()->setAttr(fightNS::ATTR_SWEEP_BOOK, 1);
    ASSERT_NE(open(5, 6), nullptr);
    press("onRightClick");  // 2 sweeps of 6
    press("onSweep1Click");
    // Two sweeps cost exactly the 12 stamina held, so no dialog may open; the one book held is
    // short of the two needed, so the offer must.
    EXPECT_EQ(dialogText(), "");
    auto* offer = dynamic_cast<fightNS::BuyItemConfirmMediator*>(town()->getMediator(146, false));
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isVisiable());
}

TEST_F(TeamCopySweepTest, EnoughOfBothDoesNothingMore) {
    me()->setAttr(fightNS::ATTR_POWER, 12);
    me()->setAttr(fightNS::ATTR_SWEEP_BOOK, 2);
    ASSERT_NE(open(5, 6), nullptr);
    press("onRightClick");
    press("onSweep1Click");
    EXPECT_EQ(dialogText(), "");
    // The lookup doesn't create the offer, and the releaseAll in TearDown keeps one from an
    // earlier test out of this check.
    EXPECT_EQ(town()->getMediator(146, false), nullptr);
}

TEST_F(TeamCopySweepTest, ShortOfStaminaTheDialogLeadsToThePurchaseUnlessStaminaIsFull) {
    me()->setAttr(fightNS::ATTR_POWER, 5);
    ASSERT_NE(open(5, 6), nullptr);
    press("onSweep1Click");
    ASSERT_EQ(dialogText(), "体力不足");
    EXPECT_EQ(dialog()->getView()->getLocalZOrder(), 1002);
    // Listens from before the confirmation, and stays in use for the second half of the test.
    BusLog bus({913, 914});
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_EQ(bus.count(913), 1);
    // At 999 the dialog's confirmation only says the stamina is full.
    me()->setAttr(fightNS::ATTR_POWER, 999);
    // One sweep now costs 1000, so even 999 stamina falls short and the dialog opens again.
    screen()->setData(5, 1000);
    press("onSweep1Click");
    ASSERT_EQ(dialogText(), "体力不足");
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_EQ(notice(), "体力已满");
    // The log still holds the 913 of the first confirmation, so a sum of 1 shows that the second
    // sent neither message.
    EXPECT_EQ(bus.count(913) + bus.count(914), 1);
}

TEST_F(TeamCopySweepTest, CloseAsksForTheRecordsAndReleasesTheScreen) {
    ASSERT_NE(open(5, 6), nullptr);
    // Taken after opening, so that the difference covers the close alone.
    const size_t before = sentAfter(676);
    press("onReturnClick");
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(sentAfter(676), before + 1);
}

}  // namespace

// The guild workshop (town screen 110) and its two dialogs (112, 114), opened by number and
// filled by 1520, as no screen of the game opens them.
#include <gtest/gtest.h>

#include "GangBuildingsFixture.h"
#include "modules/tower/ui/gangUI/GangWorkshopDialogs.h"
#include "modules/tower/ui/gangUI/GangWorkshopMVC.h"

namespace {

using namespace gangtest;

// Opens the workshop on a guild with known figures, fills it with 1520, and checks its labels,
// which offices see the upgrade buttons, and what its two dialogs send. SetUp names each text row
// after its number, so a notice of "t241" tells which row was shown. openWorkshop creates and
// shows the screen, while dialogOf looks a dialog up without creating it, so null means it isn't
// open. Hiding and releasing are told apart throughout: the workshop is hidden and kept, whereas
// dialog 112 is released after a successful upgrade.
class GangWorkshop : public GangBuildings {
protected:
    void SetUp() override {
        GangBuildings::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the rows would be written on a half-built fixture.
        if (HasFatalFailure()) return;
        std::vector<tagChinese> rows;
        for (int id : {89, 223, 225, 241, 242, 243, 244, 252, 258, 281}) rows.push_back(textRow(id, ("t" + std::to_string(id)).c_str()));
        setRows(tables().m_Chinese, rows);
    }
    fightNS::GangWorkshopMediator* openWorkshop(uint32_t office) {
        // Goes into the world before openGuild, so the figure is there when the guild is loaded.
        // It is the workshop's level, 4, and differs from the guild's own level, 3.
        world_.skillShopLevel = 4;
        openGuild(3, 1, 2500, 120, office);
        auto* w = dynamic_cast<fightNS::GangWorkshopMediator*>(townScreens()->getMediator(110, true));
        if (w == nullptr) return nullptr;
        w->registerTarget(parent_);
        TMessage::getInstance()->sendMsg(1520);
        w->setVisible(true);
        frames(20);
        return w;
    }
    static std::string text(fightNS::GangWorkshopMediator* w, const char* name) { return labelText(named(w->getView(), name)); }
    static fightNS::GangWorkshopDialogMediator* dialogOf(unsigned id) {
        return dynamic_cast<fightNS::GangWorkshopDialogMediator*>(townScreens()->getMediator(id, false));
    }
};

TEST_F(GangWorkshop, ShowsTheGuildsFiguresAndThePurse) {
    // Set ahead of opening, because the purse label is filled along with the rest. It is shown
    // with a thousands separator.
    setAttr(fightNS::ATTR_GOLD, 12345);
    fightNS::GangWorkshopMediator* w = openWorkshop(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w, "wkLv"), "4");
    EXPECT_EQ(text(w, "total"), "2500");
    EXPECT_EQ(text(w, "personal"), "120");
    EXPECT_EQ(text(w, "goldNum"), "12,345");
    EXPECT_EQ(w->rows().size(), 10u);
    render();
    savePicture("guild_workshop");
}

class GangWorkshopOffices : public GangWorkshop, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(GangWorkshopOffices, OnlyThePresidentAndOffice2SeeTheUpgradeButtons) {
    fightNS::GangWorkshopMediator* w = openWorkshop(GetParam());
    ASSERT_NE(w, nullptr);
    // Offices 1 and 2 see the two buttons and their captions; 0 and 3 are the values on either
    // side that must not.
    const bool runsIt = GetParam() == 1 || GetParam() == 2;
    for (const char* n : {"upSkBt", "upSkLb", "upConBt", "upConLb"}) EXPECT_EQ(named(w->getView(), n)->isVisible(), runsIt) << n;
}

INSTANTIATE_TEST_SUITE_P(Offices, GangWorkshopOffices, ::testing::Values(0u, 1u, 2u, 3u));

TEST_F(GangWorkshop, PromotingWithoutAChosenRowSaysSo) {
    fightNS::GangWorkshopMediator* w = openWorkshop(1);
    ASSERT_NE(w, nullptr);
    // No row was tapped before, so the promotion has nothing to work on and dialog 114 must not
    // appear.
    tapNode(named(w->getView(), "upSkBt"));
    EXPECT_EQ(towntest::notice(), "t241");
    EXPECT_EQ(dialogOf(114), nullptr);
}

TEST_F(GangWorkshop, TheWorkshopUpgradeOnlyAsksAndItsConfirmationOnlyCloses) {
    fightNS::GangWorkshopMediator* w = openWorkshop(1);
    ASSERT_NE(w, nullptr);
    // Starts listening before the tap, or the message sent while the dialog opens would be missed.
    LocalPosts shown({1534});
    tapNode(named(w->getView(), "upConBt"));
    fightNS::GangWorkshopDialogMediator* up = dialogOf(112);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getTarget(), w->getCentre());
    EXPECT_EQ(shown.of(1534).size(), 1u);
    frames(20);
    // Both answers to the confirmation end alike: no 330 is sent and dialog 112 stays. The second
    // round relies on that, as it presses the same `up` again.
    for (const char* button : {"onCertainClick", "onCancelClick"}) {
        const size_t sent = sentCount(330);
        press(up->getView(), "onUpgradeClick");
        ASSERT_NE(dialog(), nullptr) << button;
        EXPECT_EQ(dialogText(), "t242");
        press(dialog()->getView(), button);
        flushed();
        EXPECT_EQ(dialog(), nullptr) << button;
        EXPECT_EQ(sentCount(330), sent) << button;
        EXPECT_NE(dialogOf(112), nullptr) << button;
    }
}

TEST_F(GangWorkshop, ASuccessfulWorkshopUpgradeSaysSoAndReleasesItsDialog) {
    fightNS::GangWorkshopMediator* w = openWorkshop(1);
    ASSERT_NE(w, nullptr);
    tapNode(named(w->getView(), "upConBt"));
    ASSERT_NE(dialogOf(112), nullptr);
    // Sent locally in place of a real upgrade, since the button itself sends no request.
    TMessage::getInstance()->sendMsg(1530);
    EXPECT_EQ(towntest::notice(), "t244");
    EXPECT_EQ(dialogOf(112), nullptr);
}

TEST_F(GangWorkshop, ANewerGuildUpdatesItWhileHidden) {
    fightNS::GangWorkshopMediator* w = openWorkshop(1);
    ASSERT_NE(w, nullptr);
    // A hidden workshop goes on taking guild updates. The labels are read without showing it
    // again, so the new figures can't come from a refill on showing.
    w->setVisible(false);
    frames(30);
    world_.guildDonate = 7000;
    world_.contribution = 33;
    world_.skillShopLevel = 5;
    serve();
    refreshed();
    EXPECT_EQ(text(w, "total"), "7000");
    EXPECT_EQ(text(w, "personal"), "33");
    EXPECT_EQ(text(w, "wkLv"), "5");
}

TEST_F(GangWorkshop, TheCloseAreaHidesItAndKeepsIt) {
    fightNS::GangWorkshopMediator* w = openWorkshop(1);
    ASSERT_NE(w, nullptr);
    tapNode(w->getCloseButton());
    frames(30);
    EXPECT_FALSE(w->isVisiable());
    // The very same object must still be registered, so closing hides the workshop and doesn't
    // release it.
    EXPECT_EQ(townScreens()->getMediator(110, false), w);
}

TEST_F(GangWorkshop, TheSkillUpgradesButtonSendsNothing) {
    fightNS::GangWorkshopMediator* w = openWorkshop(1);
    ASSERT_NE(w, nullptr);
    // Created by number, because the way in through the workshop needs a chosen row.
    auto* up = dynamic_cast<fightNS::GangWorkshopDialogMediator*>(townScreens()->getMediator(114, true));
    ASSERT_NE(up, nullptr);
    up->registerTarget(w->getCentre());
    TMessage::getInstance()->sendMsg(1537);
    up->setVisible(true);
    frames(20);
    // Both counts are taken once the dialog is open and filled, so whatever opening sends is left
    // out.
    const size_t skills = sentCount(326), used = sentCount(328);
    press(up->getView(), "onUpgradeClick");
    flushed();
    EXPECT_EQ(sentCount(326), skills);
    EXPECT_EQ(sentCount(328), used);
    tapNode(up->getCloseButton());
    frames(30);
    EXPECT_FALSE(up->isVisiable());
}

}  // namespace

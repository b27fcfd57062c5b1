// The numbered donation screen (town screen 107): opened by number, as nothing in the game
// opens it, shown on new donation chances, donating through the common dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "GangMainFixture.h"
#include "GuildDonationRequest.pb.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/ui/gangUI/GangDonateMVC.h"

namespace gangtest {
namespace {

// Takes the table's own row for the id and overwrites only the costs, the gain and the daily
// count, so a test states just the numbers it checks.
tagGuildDonateSet kind(int id, int gold, int diamonds, int personal) {
    tagGuildDonateSet r = tableRow<tagGuildDonateSet>(id);
    r.goldCost = gold;
    r.diamondCost = diamonds;
    r.personalGain = personal;
    r.dailyCount = 5;
    return r;
}

// Fixture for the numbered screen. Tests open it with open(), then reach it through screen(),
// which looks it up afresh each time. That lookup is also how they learn that it has been
// released.
class GangDonateScreen : public GangMainScreens {
protected:
    // The texts, the donation kinds and the purse are all set before openMain(), so the main
    // screen and the donation screen start from them.
    void SetUp() override {
        GangMainScreens::SetUp();
        std::vector<tagChinese> rows;
        // Each text is "t" plus its id, so a label reading "t18" names the row it was taken from.
        for (int id : {18, 19, 238}) rows.push_back(textRow(id, ("t" + std::to_string(id)).c_str()));
        rows.push_back(textRow(235, "pay %d %s?"));
        setRows(tables().m_Chinese, rows);
        // Load order 5, 2, 1, 3, 4: kind 4, the fifth, is never bound. Kind 3 costs both.
        setRows(tables().m_GuildDonateSet, {kind(5, 100, 0, 11), kind(2, 0, 30, 22), kind(1, 500, 0, 33),
                                            kind(3, 200, 40, 44), kind(4, 1, 0, 55)});
        // 300 gold covers kind 5 (100) but not kind 1 (500); 35 diamonds cover kind 2 (30) but not
        // the 40 of kind 3. The success test relies on the first of these.
        setAttr(fightNS::ATTR_GOLD, 300);
        setAttr(fightNS::ATTR_DIAMOND, 35);
        inGuild({member(kOwnId, 0)});
        openMain();
    }
    // By number on the guild's parent, as a caller would.
    fightNS::GangDonateMediator* open() {
        // Passing true makes the screen when there is none; screen() passes false and so only
        // looks. The cast gives null for a missing screen as well as for one of another type.
        auto* s = dynamic_cast<fightNS::GangDonateMediator*>(townScreens()->getMediator(107, true));
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        frames(20);
        return s;
    }
    static fightNS::GangDonateMediator* screen() {
        return dynamic_cast<fightNS::GangDonateMediator*>(townScreens()->getMediator(107, false));
    }
    // Fills the pattern with a position counted from 1: "num%d" with 2 reads the label "num2". The
    // screen must be open, as its view is used without a check.
    std::string text(const char* pattern, int n) const {
        char name[16];
        std::snprintf(name, sizeof name, pattern, n);
        return labelText(named(screen()->getView(), name));
    }
    // n is the button's place on the screen, not a kind id: donate(1) taps "bt1", which here
    // stands for kind 5.
    void donate(int n) {
        char name[16];
        std::snprintf(name, sizeof name, "bt%d", n);
        tapNode(named(screen()->getView(), name));
    }
};

// Rows follow the table's load order, not the ids. Kind 3 costs 200 gold and 40 diamonds, yet its
// row shows only the gold: "x200" with the coin.
TEST_F(GangDonateScreen, BindsTheFirstFourKindsInLoadOrderAndShowsItselfOnNewChances) {
    fightNS::GangDonateMediator* s = open();
    ASSERT_NE(s, nullptr);
    struct Row {
        int id;
        const char *cost, *gain, *icon;
    } const want[] = {{5, "x100", "11", "GoldCoin.png"},
                      {2, "x30", "22", "BigDemond.png"},
                      {1, "x500", "33", "GoldCoin.png"},
                      {3, "x200", "44", "GoldCoin.png"}};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const Row& w = want[n - 1];
        EXPECT_EQ(text("num%d", n), w.cost);
        EXPECT_EQ(text("ob%d", n), w.gain);
        // Node names count from 1 but nodes() from 0, hence n - 1. The button's tag holds the kind
        // id, so the first button carries 5.
        EXPECT_EQ(s->nodes()[static_cast<size_t>(n - 1)].button->getTag(), w.id);
        auto* icon = dynamic_cast<cocos2d::Sprite*>(s->nodes()[static_cast<size_t>(n - 1)].icon);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(w.icon)));
    }
    // Hidden by hand first, so that being visible afterwards can only come from message 1532. No
    // frame runs in between, so the screen must react within sendMsg itself.
    s->getView()->setVisible(false);
    TMessage::getInstance()->sendMsg(1532);
    EXPECT_TRUE(s->isVisiable());
    frames(30);
    if (render()) savePicture("gang_donate_screen");
}

// The confirmation shows text 235 unfilled; its confirm checks gold, then diamonds.
struct ConfirmCase {
    const char* name;
    int button;        // 1..4
    int gold, diamonds;
    uint32_t sentKind;  // 0: nothing sent
    unsigned prompt;    // 95, 94 or 0
};

class GangDonateScreenConfirm : public GangDonateScreen, public ::testing::WithParamInterface<ConfirmCase> {};

// Both prompts are looked at in every case, so a wrong or a second prompt fails as surely as a
// missing one.
TEST_P(GangDonateScreenConfirm, ChecksTheGoldThenTheDiamondsBeforeDonating) {
    const ConfirmCase& c = GetParam();
    // Replaces the 300 gold and 35 diamonds from SetUp with the purse of the case.
    setAttr(fightNS::ATTR_GOLD, c.gold);
    setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
    ASSERT_NE(open(), nullptr);
    donate(c.button);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogText(), "pay %d %s?");
    press(dialog()->getView(), "onCertainClick");
    EXPECT_EQ(dialog(), nullptr);
    // Must come before the count: an expected 0 means something only once whatever was sent has
    // reached the server.
    flushed();
    EXPECT_EQ(sentCount(324), c.sentKind != 0 ? 1u : 0u);
    if (c.sentKind != 0) {
        // The request carries the kind id and not the button number: button 1 sends 5 and button 4
        // sends 3.
        EXPECT_EQ(sentAt<GuildDonationRequest>(324, 0).id(), c.sentKind);
    }
    auto* gold = dynamic_cast<fightNS::GoldRechargeMediator*>(townScreens()->getMediator(95, false));
    auto* diamonds = dynamic_cast<fightNS::DiamondRechargeMediator*>(townScreens()->getMediator(94, false));
    EXPECT_EQ(gold != nullptr, c.prompt == 95);
    EXPECT_EQ(diamonds != nullptr, c.prompt == 94);
    if (gold != nullptr) {
        EXPECT_EQ(labelText(gold->getDesc()), "t18");
    }
    if (diamonds != nullptr) {
        EXPECT_EQ(labelText(diamonds->getDesc()), "t19");
    }
}

// Each cost is tried at its exact price and one below: 100 gold donates kind 5, 99 does not,
// however many diamonds there are. With 199 gold and 39 diamonds against 200 and 40, only the gold
// prompt comes.
INSTANTIATE_TEST_SUITE_P(Purses, GangDonateScreenConfirm, ::testing::Values(
    ConfirmCase{"goldExactlyEnough", 1, 100, 0, 5, 0},
    ConfirmCase{"goldShort", 1, 99, 1000, 0, 95},
    ConfirmCase{"diamondsExactlyEnough", 2, 0, 30, 2, 0},
    ConfirmCase{"diamondsShort", 2, 1000, 29, 0, 94},
    // Both costs and short of both: gold is checked first here.
    ConfirmCase{"bothShort", 4, 199, 39, 0, 95},
    ConfirmCase{"bothMet", 4, 200, 40, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The purse from SetUp, 300 gold against a cost of 100, lets the request through. The release
// waits for the server's answer, so it is pumped for, and the notice is read after the screen has
// gone.
TEST_F(GangDonateScreen, ADonationsSuccessShowsTheNoticeAndReleasesTheScreen) {
    ASSERT_NE(open(), nullptr);
    donate(1);
    press(dialog()->getView(), "onCertainClick");
    ASSERT_TRUE(pump([] { return screen() == nullptr; })) << "still open after 325";
    EXPECT_EQ(noticeText(), "t238");
}

TEST_F(GangDonateScreen, CancelAndACertainWithNoButtonRememberedOnlyCloseTheDialog) {
    fightNS::GangDonateMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Calling showDialog() directly leaves the screen with no kind to donate, so confirming must
    // send nothing.
    s->showDialog();  // no donate button pressed yet
    press(dialog()->getView(), "onCertainClick");
    EXPECT_EQ(dialog(), nullptr);
    frames(30);  // the dialog's view plays its way out
    donate(1);
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCancelClick");
    EXPECT_EQ(dialog(), nullptr);
    flushed();
    // One count covers both halves: the confirm without a button and the cancel after button 1.
    EXPECT_EQ(sentCount(324), 0u);
    EXPECT_NE(screen(), nullptr);
}

// The lookup follows the tap with no frames between, so closing has to release the screen at once.
TEST_F(GangDonateScreen, ItsCloseReleasesIt) {
    fightNS::GangDonateMediator* s = open();
    ASSERT_NE(s, nullptr);
    tapNode(s->getClose());
    EXPECT_EQ(screen(), nullptr);
}

}  // namespace
}  // namespace gangtest

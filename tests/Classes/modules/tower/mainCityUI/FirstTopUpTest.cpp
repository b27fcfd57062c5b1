// The first-recharge gift over the VIP screens' fixture: the rewards the table and the player's
// job give, the button's three states as the server's recharge state moves, the way to the
// recharge view, the claim over the local server (406 -> 407, then 403) with its reward popup
// and henchman reveal, and the screen's own touches.
#include <cstring>
#include <string>
#include <vector>

#include "../vip/VipFixture.h"
#include "support/BusLog.h"
#include "engine/Sprite.h"
#include "modules/common/KitScene.h"
#include "CommonAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Scale9Sprite.h"
#include "game/FirstTopUpManage.h"
#include "game/MercenaryManager.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/Slot.h"
#include "modules/tower/ui/mainCityUI/FirstTopUp.h"

namespace {

using fightNS::FirstTopUpMediator;

// Plays the first-recharge gift screen from opening to claim and checks its cells, its button, the
// messages it sends and the screens it brings up. Small builders make table rows; gift() lays the
// reward rows and recharged() moves the recharge total and flag on the server and waits until the
// client holds them. open() then hangs the screen on parent_, so the rows and the player's job
// have to be set before it. The recharge state lives in the shared game data and outlasts a test,
// which is why TearDown sets it back to zero.
tagFirstTopUpSet giftRow(int id, int rewardSet, int item, int count) {
    tagFirstTopUpSet r = tableRow<tagFirstTopUpSet>(id);
    r.rewardId = rewardSet;
    r.itemId = item;
    r.count = count;
    return r;
}

tagEquipAttrSet equipment(int id, int job) {
    tagEquipAttrSet r = tableRow<tagEquipAttrSet>(id);
    r.job = job;
    r.quality = 2;
    return r;
}

// A kind of 1 makes the set filtered by job. The count of 1 given to each entry does not reach the
// player: the gift row's own count is used for each piece taken from the set.
tagCommonRewardSet jobSet(int id, int kind, std::vector<int> items) {
    std::vector<std::pair<int, int>> entries;
    for (int i : items) entries.emplace_back(i, 1);
    tagCommonRewardSet r = viptest::rewards(id, entries);
    r.jobFiltered = kind;
    return r;
}

float midX(const cocos2d::Rect& r) { return r.getMinX() + r.size.width / 2; }
float midY(const cocos2d::Rect& r) { return r.getMinY() + r.size.height / 2; }

// The reveal's payload as it was posted.
class RevealLog {
public:
    RevealLog() { TMessage::getInstance()->listenMsg(1221, handle_); }
    // The message bus is shared and outlives this object, so the handle must come off before the
    // object it points at is gone.
    ~RevealLog() { TMessage::getInstance()->removeMsg(1221, handle_); }
    void onReveal(TEvent* e) {
        // The payload is copied, since the pointer belongs to whoever posted it and need not last
        // beyond the call.
        if (e != nullptr && e->data != nullptr) heard.push_back(*static_cast<const fightNS::_ObtainEffectMsg*>(e->data));
    }
    std::vector<fightNS::_ObtainEffectMsg> heard;

private:
    TEventHandle<RevealLog> handle_{this, &RevealLog::onReveal};
};

class FirstTopUpScreen : public VipScreenTest {
protected:
    void SetUp() override {
        VipScreenTest::SetUp();
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        // 30109, which set 700 names, is left without a record here on purpose of the filter
        // cases; 30103 has job 5, which matches neither job that the tests play.
        setRows(t.m_EquipAttrSet, {equipment(30101, 1), equipment(30102, 2), equipment(30103, 5), equipment(30104, 2)});
        setRows(t.m_CommonRewardSet, {jobSet(700, 1, {30101, 30102, 70010, 30103, 30109, 30104}), jobSet(701, 0, {30102})});
        // 101002 is a henchman id used as a reward item; its avatar and name must come back in the
        // reveal message.
        tagMaChaiSet blue = tableRow<tagMaChaiSet>(101002);
        blue.avatarId = 7;
        std::strncpy(blue.name, "Blue", sizeof blue.name - 1);
        setRows(t.m_MaChaiSet, {blue});
        setAttr(fightNS::ATTR_JOB, 2);
        // The claim test waits for the recharge state that follows a claim, so 403 has to be
        // recorded from the start.
        heard_.listen(403);
        // Puts the city interface on scene_, apart from the gift on parent_, so a test can tell on
        // which of the two a further screen was hung.
        townScreens()->getMediator(0, true)->registerTarget(scene_);
        // The gift lies over the interface, as when the interface's own button opens it: a
        // touch beside the gift must not reach a function button the interface placed there.
        parent_->setLocalZOrder(1);
    }
    void TearDown() override {
        // Done before the base is taken down, because it still needs the server to push and the
        // client to receive.
        recharged(0, 0);
        VipScreenTest::TearDown();
    }
    void gift(std::vector<tagFirstTopUpSet> rows) { setRows(fightNS::GameConfigData::getInstance()->m_FirstTopUpSet, std::move(rows)); }
    // The recharge state as the server pushes it, once the client holds it.
    void recharged(uint32_t total, uint32_t flag) {
        HoldingsWorld w = server_.holdings().world();
        w.recharge = {0, total, 0, flag};
        server_.holdings().setWorld(w);
        ASSERT_TRUE(server_.pushNotice(403));
        fightNS::FirstTopUpManage* state = fightNS::GameServerData::getInstance()->getFirstTopUpManage();
        // Waits for the client's own copy to match. If it already holds these values the wait ends
        // at once, without waiting for the push.
        ASSERT_TRUE(pump([&] { return state->getTotalRmb() == total && state->getFlag() == flag; }));
    }
    FirstTopUpMediator* open() {
        auto* s = dynamic_cast<FirstTopUpMediator*>(townScreens()->getMediator(FirstTopUpMediator::kScreen, true));
        EXPECT_NE(s, nullptr);
        // A missing screen is reported above but still returned as null, so each caller asserts on
        // it again.
        if (s != nullptr) s->registerTarget(parent_);
        frame();
        return s;
    }
    static FirstTopUpMediator* screen() {
        return dynamic_cast<FirstTopUpMediator*>(townScreens()->getMediator(FirstTopUpMediator::kScreen, false));
    }
    // One flag per cell; a cell that was never made counts as hidden.
    static std::vector<bool> cellsShown(FirstTopUpMediator* s) {
        std::vector<bool> on;
        for (int k = 0; k < FirstTopUpMediator::kCells; ++k)
            on.push_back(s->cell(k) != nullptr && shown(s->cell(k)->m_mediator->m_baseNode));
        return on;
    }
    // Joins the names of all visible captions, so two at once give something like
    // "text_rechage+rec" and none gives an empty string; neither equals a single expected name.
    static std::string caption(FirstTopUpMediator* s) {
        std::string on;
        for (const char* n : {"text_rechage", "rec", "have_rec"})
            if (shown(s->node(n))) on += (on.empty() ? "" : "+") + std::string(n);
        return on;
    }
    static cocos2d::extension::ControlButton* button(FirstTopUpMediator* s) {
        return dynamic_cast<cocos2d::extension::ControlButton*>(s->node("btn"));
    }
    // Goes by the selector on the view, not by a touch at the button's place.
    static void pressButton(FirstTopUpMediator* s) { press(s->getView(), "onRechargeClick"); }
};

TEST_F(FirstTopUpScreen, TheRewardsFollowTheRowsAndAJobSetGivesOnlyThatJobsEquipment) {
    using Gift = std::vector<tagFirstTopUpSet>;
    // In "job 2", row 1 takes from set 700 only the pieces whose job is exactly 2, 30102 and
    // 30104, each with the row's count of 4, and row 2 adds 70010 once. Sets 701 and 999 add
    // nothing. In the last case reading stops at the missing id 2, so row 3 is never reached.
    const struct {
        const char* name;
        int job;
        Gift rows;
        std::vector<int32_t> ids, counts;
    } cases[] = {
        {"plain rows in row order", 2, {giftRow(1, 0, 70011, 3), giftRow(2, 0, 70010, 7)}, {70011, 70010}, {3, 7}},
        // Set 700 holds a job-1, a job-2, an item, an every-job piece, a piece without a record
        // and another job-2 piece; set 701 is of kind 0; set 999 does not exist.
        {"job 2", 2, {giftRow(1, 700, 0, 4), giftRow(2, 0, 70010, 1), giftRow(3, 701, 0, 9), giftRow(4, 999, 0, 1)},
         {30102, 30104, 70010}, {4, 4, 1}},
        {"job 1", 1, {giftRow(1, 700, 0, 2)}, {30101}, {2}},
        {"a missing row between", 2, {giftRow(1, 0, 70011, 3), giftRow(3, 0, 70010, 7)}, {70011}, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setAttr(fightNS::ATTR_JOB, c.job);
        gift(c.rows);
        FirstTopUpMediator* s = open();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->rewardIds(), c.ids);
        EXPECT_EQ(s->rewardCounts(), c.counts);
        std::vector<bool> cells(FirstTopUpMediator::kCells, false);
        // The cells fill from the first without gaps: three rewards light cells 0 to 2 and leave 3
        // and 4 hidden.
        for (size_t k = 0; k < c.ids.size(); ++k) cells[k] = true;
        EXPECT_EQ(cellsShown(s), cells);
        // Released so that the next case builds a new screen from its own job and rows.
        townScreens()->releaseMediator(FirstTopUpMediator::kScreen);
    }
}

// Seven rewards: the five cells show the first five, each with its own count.
TEST_F(FirstTopUpScreen, SevenRewardsFillTheFiveCellsInOrder) {
    std::vector<tagFirstTopUpSet> rows;
    // Item 70001 comes with count 11 and so on up to 70007 with 17, so a cell showing another's
    // count is noticed.
    for (int i = 1; i <= 7; ++i) rows.push_back(giftRow(i, 0, 70000 + i, 10 + i));
    gift(rows);
    FirstTopUpMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(cellsShown(s), std::vector<bool>(5, true));
    for (int k = 0; k < FirstTopUpMediator::kCells; ++k) {
        SCOPED_TRACE(k);
        cocos2d::Sprite* icon = s->cell(k)->m_mediator->m_iconSprite;
        ASSERT_NE(icon, nullptr);
        std::string count;
        for (cocos2d::Node* child : icon->getChildren())
            if (auto* label = dynamic_cast<cocos2d::Label*>(child)) count = label->getString();
        // Cell 0 must read "x11" and cell 4 "x15"; the last two rewards have no cell.
        EXPECT_EQ(count, "x" + std::to_string(11 + k));
    }
}

TEST_F(FirstTopUpScreen, TheCaptionAndButtonFollowTheRechargeState) {
    gift({giftRow(1, 0, 70011, 3)});
    // The total decides first: at 0 the recharge is offered whatever the flag says. Above 0 the
    // flag chooses between the claim (0) and the claimed state (1), which alone disables the
    // button.
    const struct {
        uint32_t total, flag;
        const char* caption;
        bool enabled;
    } cases[] = {{0, 0, "text_rechage", true}, {0, 1, "text_rechage", true}, {50, 0, "rec", true}, {50, 1, "have_rec", false}};
    FirstTopUpMediator* s = open();
    ASSERT_NE(s, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + "/" + std::to_string(c.flag));
        recharged(c.total, c.flag);  // the open screen follows 926
        EXPECT_EQ(caption(s), c.caption);
        ASSERT_NE(button(s), nullptr);
        EXPECT_EQ(button(s)->isEnabled(), c.enabled);
    }
}

TEST_F(FirstTopUpScreen, NeverRechargedTheButtonOpensTheRechargeViewAndCloses) {
    gift({giftRow(1, 0, 70011, 3)});
    recharged(0, 0);  // an earlier test's recharge stays in the data hub
    FirstTopUpMediator* s = open();
    ASSERT_NE(s, nullptr);
    pressButton(s);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(townVipShows(), "recharge");
    // The gift itself hangs on parent_, but the recharge view must go to the interface's node, as
    // the gift is released by the same press.
    EXPECT_EQ(townScreens()->getMediator(43, false)->getTarget(), scene_) << "where the city's interface hangs";
    EXPECT_EQ(sentCount(406), 0u);
}

TEST_F(FirstTopUpScreen, AClaimShowsTheItemsRevealsTheHenchmanAndGreysTheButton) {
    // The henchman stands between two items, so the popup has to close the gap: 70010 moves up to
    // its second row.
    gift({giftRow(1, 0, 70011, 3), giftRow(2, 0, 101002, 1), giftRow(3, 0, 70010, 7)});
    recharged(50, 0);
    FirstTopUpMediator* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(caption(s), "rec");
    RevealLog reveals;
    // Opening may already have asked for some of these, so only requests after the press are
    // judged.
    const size_t bagsAsked = sentCount(26), henchmenAsked = sentCount(163), states = heard_.withId(403).size();
    pressButton(s);
    // The recharge state comes after the claim's answer, so once a new 403 is heard the answer has
    // been received too.
    ASSERT_TRUE(pump([&] { return heard_.withId(403).size() > states; }));
    frame();
    EXPECT_EQ(sentCount(406), 1u);
    auto* popup = dynamic_cast<fightNS::CommonRewardTipMediator*>(townScreens()->getMediator(75, false));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTarget(), parent_);
    EXPECT_EQ(popup->getItemId(0), 70011);
    EXPECT_EQ(popup->getItemId(1), 70010);
    EXPECT_FALSE(shown(popup->getRow(2))) << "the henchman is revealed instead";
    ASSERT_EQ(reveals.heard.size(), 1u);
    EXPECT_EQ(reveals.heard[0].id, 101002);
    EXPECT_EQ(reveals.heard[0].avatarId, 7);
    EXPECT_EQ(reveals.heard[0].name, "Blue");
    ASSERT_NE(townScreens()->getMediator(89, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(89, false)->getTarget(), parent_);
    flushed();
    std::vector<uint32_t> kinds;
    for (size_t i = bagsAsked; i < sentCount(26); ++i)
        if (const uint32_t kind = sentAt<ListBagRequest>(26, i).bagtype(); kind != 9) kinds.push_back(kind);  // 9: the henchmen's own
    // The order counts as well: bag 3 is asked for first, then 1, then 8.
    EXPECT_EQ(kinds, (std::vector<uint32_t>{3, 1, 8}));
    EXPECT_GT(sentCount(163), henchmenAsked) << "the henchmen reloaded";
    ASSERT_EQ(screen(), s) << "the screen stays";
    EXPECT_EQ(caption(s), "have_rec");
    EXPECT_FALSE(button(s)->isEnabled());
    pressButton(s);
    flushed();
    // The total is still 1 after a flush, so the press on the claimed gift did not merely send its
    // request late.
    EXPECT_EQ(sentCount(406), 1u) << "claimed: the button does nothing";
}

// The gift is claimed once: a second press before the answer sends nothing.
TEST_F(FirstTopUpScreen, ASecondPressBeforeTheAnswerSendsNoSecondClaim) {
    gift({giftRow(1, 0, 70011, 3)});
    recharged(50, 0);
    // With no answer the recharge state stays at 50 and 0, so the screen still offers the claim;
    // only its memory of the pending request can stop the second press.
    server_.holdings().setMode(406, AnswerMode::Withhold);
    FirstTopUpMediator* s = open();
    ASSERT_NE(s, nullptr);
    pressButton(s);
    pressButton(s);
    flushed();
    EXPECT_EQ(sentCount(406), 1u);
}

// A claim answered with a failure: no popup, the claim still offered.
TEST_F(FirstTopUpScreen, ARefusedClaimChangesNothing) {
    gift({giftRow(1, 0, 70011, 3)});
    recharged(50, 0);
    FirstTopUpMediator* s = open();
    ASSERT_NE(s, nullptr);
    CommonAnswer refused;
    refused.set_result(5);
    // The failed answer is handed straight to the client's message hub, without a press or a
    // request to the server.
    ServerTool::getInstance()->sendMsg(407, &refused);
    frame();
    EXPECT_EQ(townScreens()->getMediator(75, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(89, false), nullptr);
    EXPECT_EQ(caption(s), "rec");
    EXPECT_TRUE(button(s)->isEnabled());
}

TEST_F(FirstTopUpScreen, ATouchEndingOnCloseClosesItEvenFromACell) {
    gift({giftRow(1, 0, 70011, 3)});
    FirstTopUpMediator* s = open();
    ASSERT_NE(s, nullptr);
    const cocos2d::Vec2 cellAt = worldOf(s->cell(0)->m_mediator->m_baseNode);
    const cocos2d::Rect close = fightNS::worldBox(s->node("close"));
    // An empty box would make the edge checks below meaningless.
    ASSERT_GT(close.size.width, 0);
    tap(close.getMaxX() + 3, midY(close));
    EXPECT_EQ(screen(), s) << "beside close";
    // The edge is tested one unit to each side: just past the right border is outside, just before
    // it inside.
    EXPECT_FALSE(s->isInCloseRect(cocos2d::Vec2(close.getMaxX() + 1, midY(close))));
    EXPECT_TRUE(s->isInCloseRect(cocos2d::Vec2(close.getMaxX() - 1, midY(close))));
    // The touch starts on a cell and ends on close; where it ends decides, so the cell must not
    // keep it.
    began(cellAt.x, cellAt.y);
    ended(midX(close), midY(close));
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(FirstTopUpScreen, ACellTapShowsItsTipsAndAHenchmanItsOwnScreen) {
    gift({giftRow(1, 0, 70011, 3), giftRow(2, 0, 101002, 1)});
    FirstTopUpMediator* s = open();
    ASSERT_NE(s, nullptr);
    const cocos2d::Vec2 item = worldOf(s->cell(0)->m_mediator->m_baseNode);
    const cocos2d::Vec2 henchman = worldOf(s->cell(1)->m_mediator->m_baseNode);
    tap(item.x, item.y);
    EXPECT_NE(townScreens()->getMediator(74, false), nullptr) << "the item's tips";
    // Taken away so that the check after the second tap speaks only of the henchman's cell.
    townScreens()->releaseMediator(74);
    // Created after the item's tap, so the single 1230 expected below belongs to the henchman's.
    BusLog bus({1230});
    tap(henchman.x, henchman.y);
    EXPECT_EQ(townScreens()->getMediator(74, false), nullptr);
    CMediator* tips = townScreens()->getMediator(91, false);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getTarget(), parent_);
    EXPECT_EQ(bus.count(1230), 1);
    EXPECT_EQ(screen(), s);
}

// Claimed: the button has a disabled background of its own (the grey copy) and shows it.
TEST_F(FirstTopUpScreen, TheClaimedButtonTakesAGreyBackgroundOfItsOwn) {
    using State = cocos2d::extension::Control::State;
    gift({giftRow(1, 0, 70011, 3)});
    recharged(50, 0);
    FirstTopUpMediator* s = open();
    ASSERT_NE(s, nullptr);
    cocos2d::extension::ControlButton* b = button(s);
    ASSERT_NE(b, nullptr);
    const auto* before = b->getBackgroundSpriteForState(State::DISABLED);
    // Pushed while the screen is open, so the grey background has to be made by the state change
    // and not at opening.
    recharged(50, 1);
    auto* grey = b->getBackgroundSpriteForState(State::DISABLED);
    ASSERT_NE(grey, nullptr);
    EXPECT_NE(grey, before) << "a grey copy made now";
    // If both states shared one sprite, greying it would grey the normal button as well.
    EXPECT_NE(grey, b->getBackgroundSpriteForState(State::NORMAL));
    // Owning a grey background is not enough; the button must have switched to it.
    EXPECT_EQ(b->getBackgroundSprite(), grey);
    EXPECT_FALSE(b->isEnabled());
}

}  // namespace

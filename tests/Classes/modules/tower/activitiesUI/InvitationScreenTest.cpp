// The invitation screen (town 187) against the local game server: the nearby players from 297,
// the friends and the guild members, the first 20 of each and none below the room's level,
// rows marked by touches, and the invitation (666) of the marked rows or of all of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FriendListAnswer.pb.h"
#include "RaidRoomInviteRequest.pb.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/activitiesUI/InvitationUIMediator.h"
#include "modules/tower/ui/gangUI/GangInfo.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangMemberInfo.h"
#include "TeamCopyFixture.h"

namespace {

using fightNS::InvitationUIController;
using fightNS::InvitationUIMediator;
using namespace teamtest;

// A test fills the friends, the suggestions or the guild first, opens the screen, drives it by
// selector names or touches, and reads the outcome from the controller's slots. No pointer to the
// screen is kept as a member: the helpers look it up in the town manager each time, so after the
// screen closes they see null and not an old pointer.
class InvitationScreenTest : public TeamCopyFixture {
protected:
    void SetUp() override {
        TeamCopyFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this check is
        // what stops the setup from going on with a half-prepared fixture.
        if (HasFatalFailure()) return;
        // Copy 1 gets level 10, which becomes the screen's minimum level: a player of level 9 is
        // left out, one of level 12 is listed.
        setCopies({{1, 10}});
        // The tests compare notices with these exact texts, so the rows must be in the table
        // before a press can look one up.
        more_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese,
            std::vector<tagChinese>{towntest::text(349, "你还没有帮派"), towntest::text(628, "请选择邀请的玩家"),
                                    towntest::text(629, "邀请已发送")});
    }
    // The guild and the friends live in singletons that outlast the test, so they are emptied
    // here, before the base class takes its own setup down. This also runs after a failed SetUp,
    // where resetting an empty more_ does nothing.
    void TearDown() override {
        towntest::leaveGuild();
        friendsAre({});
        more_.reset();
        TeamCopyFixture::TearDown();
    }
    // Opens 187 as the waiting room does and waits for the nearby players.
    InvitationUIMediator* open(int teamCopy = 1) {
        // The log exists before the screen does, so an answer that comes quickly is still counted.
        WireLog log({298});
        auto* screen = dynamic_cast<InvitationUIMediator*>(town()->getMediator(InvitationUIMediator::kScreen, true));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        screen->registerTarget(scene_);
        screen->setSerialNum(teamCopy);
        EXPECT_TRUE(answered(log, 298));
        return screen;
    }
    // The false asks for an existing screen without creating one, so a closed screen gives null.
    // The helpers below use the result unchecked and need the screen open.
    InvitationUIMediator* screen() const {
        return dynamic_cast<InvitationUIMediator*>(town()->getMediator(InvitationUIMediator::kScreen, false));
    }
    InvitationUIController* controller() const { return screen()->controller(); }
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // Friends 1 to n with ids 6001..., the levels given (20 for the rest).
    static void friendsAre(const std::vector<uint32_t>& levels) {
        // Ids, names and levels follow the index, while the capacity falls by one for each friend.
        // The store's sorting therefore keeps the order given, and slot k can be matched with id
        // 6001 + k as long as no friend is filtered out. The capacity is unsigned, so more than
        // 201 levels would wrap it.
        FriendListAnswer a;
        a.set_result(0);
        for (size_t i = 0; i < levels.size(); ++i) {
            a.add_playerid(6001 + i);
            a.add_name("friend" + std::to_string(i + 1));
            a.add_fc(200 - static_cast<uint32_t>(i));  // the store keeps the greater capacity first
            a.add_lv(levels[i]);
            a.add_state(0);
            a.add_exp(0);
            a.add_power_send(0);
            a.add_power_recv(0);
            a.add_job(1);
            a.add_viplevel(0);
        }
        a.set_power_send_count(0);
        a.set_power_recv_count(0);
        ServerTool::getInstance()->sendMsg(275, &a);
    }
    int rows() const {
        int n = 0;
        for (int k = 0; k < InvitationUIController::kSlots; ++k) n += controller()->slot(k) != nullptr ? 1 : 0;
        return n;
    }
    float height() const { return screen()->getScroll()->getContentSize().height; }
    float offset() const { return screen()->getScroll()->getContentOffset().y; }
    // Slot k must hold a row. Its position is relative to the scrolled content, so the parent
    // converts it to the world coordinates a tap needs.
    void touchRow(int k) {
        fightNS::InvitationNode* row = controller()->slot(k);
        const cocos2d::Vec2 at = row->getParent()->convertToWorldSpace(row->getPosition());
        tap(at.x, at.y);
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> more_;
};

// Rows are 60 high and the view is 260: the height is the greater of 260 and 60 times the listed
// players, and the offset is 260 minus that height, which shows the top of the list first.
struct HeightCase {
    const char* name;
    int friends;
    float height, offset;
    int rows;
};

class InvitationHeights : public InvitationScreenTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(InvitationHeights, TheListIsNeverLowerThanTheViewAndTakesTheFirstTwenty) {
    const HeightCase& c = GetParam();
    // Level 20 is above the room's 10, so the level filter removes nobody and only the limit of
    // twenty acts.
    friendsAre(std::vector<uint32_t>(static_cast<size_t>(c.friends), 20));
    ASSERT_NE(open(), nullptr);
    press("onFriendsClick");
    EXPECT_FLOAT_EQ(height(), c.height);
    EXPECT_FLOAT_EQ(offset(), c.offset);
    EXPECT_EQ(rows(), c.rows);
    // A row is placed by its middle, 30 below the top: with 20 rows the first stands at 1200 - 30
    // = 1170.
    if (c.rows > 0) EXPECT_FLOAT_EQ(controller()->slot(0)->getPositionY(), c.height - 30);
}

// Four rows need 240 and get the view's 260 with offset 0. Five need 300, hence -40. Of
// twenty-five friends 20 are taken, so the height is 1200 and the offset -940.
INSTANTIATE_TEST_SUITE_P(Lists, InvitationHeights,
                         ::testing::Values(HeightCase{"four", 4, 260, 0, 4}, HeightCase{"five", 5, 300, -40, 5},
                                           HeightCase{"twentyFive", 25, 1200, 260 - 1200, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InvitationScreenTest, PlayersBelowTheRoomsLevelLeaveTheirSpaceEmptyAtTheBottom) {
    // Levels 5, 9 and 1 fall below 10, so seven of the ten friends remain. The height is still
    // that of ten rows, 600, while the rows close up from the top: the last one stands at 600 - 30
    // - 360 = 210.
    friendsAre({20, 5, 20, 9, 20, 20, 1, 20, 20, 20});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen()->getMinLevel(), 10);
    press("onFriendsClick");
    EXPECT_EQ(rows(), 7);
    EXPECT_FLOAT_EQ(height(), 600);
    for (int k = 0; k < 7; ++k) EXPECT_FLOAT_EQ(controller()->slot(k)->getPositionY(), 600 - 30 - 60 * k);
    EXPECT_EQ(textOf(controller()->slot(1)->node("name")), "friend3");
}

TEST_F(InvitationScreenTest, NearbyPlayersComeFromTheServersSuggestions) {
    auto w = server_.social().world();
    // The suggestions are set before the screen opens, because opening is what asks for them, and
    // their tab is shown without a press.
    w.suggestions.players = {{7001, "near1", 300, 12, 0, 0, 0, 0, 2, 0}, {7002, "near2", 200, 3, 0, 0, 0, 0, 3, 0}};
    server_.social().setWorld(w);
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(rows(), 1);  // near2 is below level 10
    EXPECT_EQ(controller()->slot(0)->getPlayerId(), 7001u);
    EXPECT_EQ(textOf(controller()->slot(0)->node("lv")), "Lv.12");
    EXPECT_EQ(textOf(controller()->slot(0)->node("fight")), "300");
}

TEST_F(InvitationScreenTest, TheGuildTabNeedsAGuildAndNeverListsTheOwnPlayer) {
    friendsAre({20, 20});
    ASSERT_NE(open(), nullptr);
    press("onFriendsClick");
    ASSERT_EQ(rows(), 2);
    press("onChengyuanClick");
    EXPECT_EQ(notice(), "你还没有帮派");
    // Without a guild the press must change nothing but the notice, so the two friends are still
    // listed.
    EXPECT_EQ(rows(), 2);  // tabs and rows unchanged
    EXPECT_EQ(controller()->getTab(), InvitationUIController::Tab::Friends);
    towntest::joinGuild("Wolves");
    fightNS::GangInfo* gang = fightNS::GangManager::getInstance()->getCurrentGang();
    ASSERT_NE(gang, nullptr);
    // The own id stands between two others, so leaving it out must also close the gap: 8102 has to
    // land in slot 1.
    for (uint64_t id : {uint64_t(8101), kOwnId, uint64_t(8102)}) {
        auto m = std::make_unique<fightNS::GangMemberInfo>();
        m->playerId = id;
        m->playerName = "member" + std::to_string(id);
        m->level = 30;
        gang->MembersList.push_back(std::move(m));
    }
    press("onChengyuanClick");
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(controller()->slot(0)->getPlayerId(), 8101u);
    EXPECT_EQ(controller()->slot(1)->getPlayerId(), 8102u);
    EXPECT_TRUE(screen()->node("light_chengyuan")->isVisible());
    EXPECT_FALSE(screen()->node("grey_chengyuan")->isVisible());
    EXPECT_TRUE(screen()->node("grey_friends")->isVisible());
}

TEST_F(InvitationScreenTest, TheMarkedRowsAreInvitedAndTheRestCloseUp) {
    friendsAre({20, 20, 20, 20, 20});
    ASSERT_NE(open(), nullptr);
    press("onFriendsClick");
    press("onInvClick");
    EXPECT_EQ(notice(), "请选择邀请的玩家");
    // With nothing marked the press ends in the notice and no request goes out.
    EXPECT_EQ(sentAfter(666), 0u);
    touchRow(1);
    touchRow(3);
    touchRow(4);
    touchRow(4);  // a second touch unmarks
    WireLog log({667});
    press("onInvClick");
    ASSERT_TRUE(answered(log, 667));
    // Slots 1 and 3 hold 6002 and 6004. Slot 4 was touched twice and stays out.
    EXPECT_EQ(world().invited, (std::vector<uint64_t>{6002, 6004}));
    EXPECT_EQ(notice(), "邀请已发送");
    EXPECT_EQ(rows(), 3);
    // Three rows need 180, so the height falls back to 260 and the rows move up to 230, 170 and
    // 110.
    EXPECT_FLOAT_EQ(height(), 260);
    std::vector<float> ys;
    for (int k = 0; k < InvitationUIController::kSlots; ++k)
        if (fightNS::InvitationNode* row = controller()->slot(k)) ys.push_back(row->getPositionY());
    EXPECT_EQ(ys, (std::vector<float>{230, 170, 110}));
}

TEST_F(InvitationScreenTest, InvitingAllEmptiesTheListAtOnce) {
    friendsAre({20, 20, 20});
    ASSERT_NE(open(), nullptr);
    press("onFriendsClick");
    WireLog log({667});
    press("onInv1Click");
    // Checked before waiting for the answer: the rows go with the request, and the answer must not
    // bring them back.
    EXPECT_EQ(rows(), 0);
    ASSERT_TRUE(answered(log, 667));
    EXPECT_EQ(world().invited, (std::vector<uint64_t>{6001, 6002, 6003}));
    EXPECT_EQ(rows(), 0);
    // The old notice is cleared so that the next check can only be met by a new one.
    hideNotice();
    press("onInv1Click");
    EXPECT_EQ(notice(), "请选择邀请的玩家");
}

TEST_F(InvitationScreenTest, ARefusedInvitationKeepsTheMarks) {
    friendsAre({20, 20});
    TeamWorld w;
    // A result other than 0 is a refusal, so neither the rows nor their marks may change.
    w.inviteResult = 4;
    world(w);
    ASSERT_NE(open(), nullptr);
    press("onFriendsClick");
    touchRow(0);
    WireLog log({667});
    press("onInvClick");
    ASSERT_TRUE(answered(log, 667));
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(controller()->slot(0)->isSelected());
}

TEST_F(InvitationScreenTest, ATouchOnTheListsEdgeTogglesNothing) {
    friendsAre({20});
    ASSERT_NE(open(), nullptr);
    press("onFriendsClick");
    cocos2d::extension::ScrollView* scroll = screen()->getScroll();
    const cocos2d::Vec2 corner = scroll->getParent()->convertToWorldSpace(scroll->getPosition());
    fightNS::InvitationNode* row = controller()->slot(0);
    const cocos2d::Vec2 at = row->getParent()->convertToWorldSpace(row->getPosition());
    // The tap takes the list's left edge for x and the row's own height for y, so only the
    // horizontal position can make it miss.
    tap(corner.x, at.y);  // dx 0
    EXPECT_FALSE(row->isSelected());
    tap(at.x + 295, at.y);  // the row's right reach, inside the list
    EXPECT_TRUE(row->isSelected());
    press("onReturnClick");
    // Closing removes the mediator from the manager, so the scroll and row pointers taken above
    // must not be used after this.
    EXPECT_EQ(screen(), nullptr);
}

}  // namespace

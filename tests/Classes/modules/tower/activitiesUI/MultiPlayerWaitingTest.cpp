// The waiting room (common screen 0) against the local game server: seats from the openers'
// calls and from the members' notices, the owner's marks and kick buttons, what a member may
// touch, kicks, leaving, ready marks, the start, invitations, the figures the seats make and
// free, and the team chat.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ChatNotify.pb.h"
#include "ChatRequest.pb.h"
#include "CommonAnswer.pb.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RaidCreateRequest.pb.h"
#include "RaidRoomLeaveNotify.pb.h"
#include "RaidRoomStatusNotify.pb.h"
#include "RaidRoomTirenNotify.pb.h"
#include "RaidRoomTirenRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "SceneAddPlayerNotify.pb.h"
#include "core/GameSceneManage.h"
#include "engine/EditBox.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "game/ChatData.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleManager.h"
#include "modules/tower/ui/activitiesUI/InvitationUIMediator.h"
#include "modules/tower/ui/activitiesUI/MultiPlayerWaitingMediator.h"
#include "modules/tower/ui/activitiesUI/TeamRoomOpening.h"
#include "support/KeptScene.h"
#include "support/RequestReports.h"
#include "TeamCopyFixture.h"

namespace {

using fightNS::MultiPlayerWaitingMediator;
using namespace teamtest;

// The same avatar row serves the own player and the seated members. SetUp gives it a model, so
// that seats can make figures from it.
constexpr int kAvatar = 2;
constexpr uint64_t kOther = 8001, kThird = 8002;

// The fixture puts its own entity manager in the battle interface's global pointer, so the figures
// the seats make can be counted without anything left from elsewhere. Tests open the room with
// created() or joined(), then act by selectors, taps or pushed notices and read the nodes. Nodes
// are numbered from 1 and seats from 0, so seat 1 is shown by the nodes ending in 2.
class WaitingRoomTest : public TeamCopyFixture {
protected:
    void SetUp() override {
        TeamCopyFixture::SetUp();
        if (HasFatalFailure()) return;
        tagAvatarResSet avatar = tableRow<tagAvatarResSet>(kAvatar);
        // strncpy writes no terminator when the name fills the field, hence the one byte held
        // back.
        std::strncpy(avatar.model, "monster1", sizeof(avatar.model) - 1);
        avatars_ = std::make_unique<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>>(
            fightNS::GameConfigData::getInstance()->m_AvatarResSet, std::vector<tagAvatarResSet>{avatar});
        texts2_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese,
            std::vector<tagChinese>{towntest::text(632, "只有队长可以操作"), towntest::text(633, "你被踢出了房间"),
                                    towntest::text(634, "房间已满"), towntest::text(636, "还有队员未准备"),
                                    towntest::text(408, "含有非法字符"), towntest::text(630, "[队伍]")});
        // The old manager is remembered for TearDown, and the new one is installed before a room
        // can open and add figures to it.
        savedEntities_ = fightNS::IBattleInterface::entityManager;
        entities_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = entities_.get();
        // The creator's seat shows the own player's data, so name and avatar are set before a room
        // opens.
        me()->setAttr(fightNS::ATTR_AVATAR_ID, kAvatar);
        me()->setName("Me");
        // The chat data is a singleton. Clearing it lets a test take an empty team list to mean
        // that nothing was appended.
        fightNS::GameServerData::getInstance()->getChatData()->clear();
        city_ = town()->getMediator(0, true);
        city_->registerTarget(scene_);
    }
    // The order matters. The mediators go first, while the entity manager holding their figures
    // still exists. The global pointer is put back before that manager is destroyed, so it never
    // dangles, and the table rows go last, after those who may read them.
    void TearDown() override {
        fightNS::CommonMediatorManager::getInstance()->releaseAll();
        town()->releaseAll();
        fightNS::GameServerData::getInstance()->getChatData()->clear();
        fightNS::IBattleInterface::entityManager = savedEntities_;
        entities_.reset();
        texts2_.reset();
        avatars_.reset();
        TeamCopyFixture::TearDown();
    }
    // The room of copy 1 as a creator opens it: the own player owns seat 0.
    MultiPlayerWaitingMediator* created() {
        MultiPlayerWaitingMediator* room = fightNS::openTeamRoom(1);
        EXPECT_NE(room, nullptr);
        if (room != nullptr) room->initPlayerLeader(2);
        return room;
    }
    // A room joined as a member: the other player owns seat 0, the own player sits in seat 1.
    MultiPlayerWaitingMediator* joined() {
        MultiPlayerWaitingMediator* room = fightNS::openTeamRoom(1);
        EXPECT_NE(room, nullptr);
        if (room == nullptr) return nullptr;
        // The second argument is the lock. After the avatar come the tries used and the tries
        // bought, and the last two are the captain flag and the ready state.
        room->setMember(0, 0, kOther, "Astrid", 30, kAvatar, 0, 0, 900, 1, 0);
        room->setMember(1, 0, kOwnId, "Me", 20, kAvatar, 0, 0, 800, 0, 0);
        return room;
    }
    // The lookup does not create a room. node() and press() use the result unchecked and need a
    // room to have been opened.
    MultiPlayerWaitingMediator* room() const {
        return dynamic_cast<MultiPlayerWaitingMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(0, false));
    }
    cocos2d::Node* node(const std::string& name) const { return room()->node(name.c_str()); }
    void press(const char* selector) { room()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // Frames are matched by texture, origin and width, not by name, as a sprite does not keep the
    // name it was given. An unknown frame name or a node that is no sprite gives false; the height
    // is not compared.
    static bool framed(cocos2d::Node* node, const char* frame) {
        auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
        cocos2d::SpriteFrame* want = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        cocos2d::SpriteFrame* shown = sprite != nullptr ? sprite->getSpriteFrame() : nullptr;
        return want != nullptr && shown != nullptr && shown->getTexture() == want->getTexture() &&
               shown->getRect().origin == want->getRect().origin && shown->getRect().size.width == want->getRect().size.width;
    }
    // Pushes a notice from the server and waits until it arrived.
    void push(uint16_t id, const google::protobuf::MessageLite& message) {
        // The log is made before the notice is sent, so its arrival cannot be missed. A failed
        // assertion ends only this helper, and the calling test goes on to its own checks.
        WireLog log({id});
        ASSERT_TRUE(server_.sendMessage(id, message));
        ASSERT_TRUE(answered(log, id));
    }
    // The offset is added after the conversion, so it is in world units and not scaled with the
    // node.
    void tapNode(cocos2d::Node* n, cocos2d::Vec2 offset = cocos2d::Vec2(0, 0)) {
        const cocos2d::Vec2 at = n->getParent()->convertToWorldSpace(n->getPosition()) + offset;
        tap(at.x, at.y);
    }
    int figures() const { return entities_->getEntityCountFromCamp(0); }
    static RaidRoomStatusNotify status(uint64_t id, uint32_t value, uint32_t result = 0) {
        RaidRoomStatusNotify n;
        n.set_result(result);
        n.set_player_id(id);
        n.set_status(value);
        return n;
    }
    // List 4 is the team channel, the same number the chat messages carry as their type. The
    // reference is to the live store, so pushing to it adds a line without the server.
    std::vector<std::unique_ptr<fightNS::ChatDataBase>>& team() {
        return fightNS::GameServerData::getInstance()->getChatData()->getMsgList(4);
    }

    // Not owned: the town manager frees it in releaseAll().
    CMediator* city_ = nullptr;
    fightNS::EntityManager* savedEntities_ = nullptr;
    std::unique_ptr<fightNS::EntityManager> entities_;
    std::unique_ptr<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>> avatars_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts2_;
};

// ------------------------------------------------------------------ seats

struct SeatCase {
    const char* name;
    int lock;
    uint64_t id;
    int captain, state;
    // When open is false the test stops after the visibility and seat checks, so the mark, its
    // scale, the ready flag and the colour of such a case are never compared.
    bool open, lockShown;
    const char* mark;
    float markScale;
    bool ready;
    cocos2d::Color3B nameColour;
};

class WaitingRoomSeats : public WaitingRoomTest, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(WaitingRoomSeats, ShowTheOwnersMarkOrAKickButtonAndOnlyTheLockOfALockedSeat) {
    const SeatCase& c = GetParam();
    MultiPlayerWaitingMediator* r = fightNS::openTeamRoom(1);
    ASSERT_NE(r, nullptr);
    r->setMember(1, c.lock, c.id, "Sigrun", 12, kAvatar, 1, 0, 700, c.captain, c.state);
    EXPECT_EQ(node("OpenNode2")->isVisible(), c.open);
    EXPECT_EQ(node("LockNode2")->isVisible(), c.lockShown);
    // A locked seat reports player 0 even when an id came with the lock, so the lock wins over the
    // id.
    EXPECT_EQ(r->seatPlayer(1), c.lock != 0 ? 0u : c.id);
    if (!c.open) return;
    EXPECT_TRUE(framed(node("close2"), c.mark));
    EXPECT_FLOAT_EQ(node("close2")->getScale(), c.markScale);
    EXPECT_EQ(node("ready2")->isVisible(), c.ready);
    EXPECT_EQ(node("label2")->getColor(), c.nameColour);
    EXPECT_EQ(textOf(node("timeLabel2")), "1");  // 0 bought + 2 free - 1 used
    EXPECT_EQ(node("figure_node2")->getChildrenCount(), 1);
}

// The own name is green and another player's is yellow, whoever owns the room.
const cocos2d::Color3B kGreen(0, 255, 0), kOtherName(255, 198, 0);
// The owner's case has state 1 and still expects no ready mark, since the owner's icon stands for
// it. A seat with neither lock nor player shows neither of its two nodes.
INSTANTIATE_TEST_SUITE_P(
    Seats, WaitingRoomSeats,
    ::testing::Values(SeatCase{"owner", 0, kOther, 1, 1, true, false, "LittleBossIcon.png", 1.0f, false, kOtherName},
                      SeatCase{"readyMember", 0, kOther, 0, 1, true, false, "Close1.png", 0.55f, true, kOtherName},
                      SeatCase{"ownSeat", 0, kOwnId, 0, 0, true, false, "Close1.png", 0.55f, false, kGreen},
                      SeatCase{"locked", 1, kOther, 0, 0, false, true, "", 0, false, kGreen},
                      SeatCase{"nobody", 0, 0, 0, 0, false, false, "", 0, false, kGreen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitingRoomTest, TheCreatorOwnsTheFirstSeatAndStartsTheBattle) {
    MultiPlayerWaitingMediator* r = created();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isOwner());
    EXPECT_EQ(r->seatPlayer(0), kOwnId);
    EXPECT_EQ(textOf(node("label1")), "Me");
    EXPECT_EQ(node("label1")->getColor(), kGreen);
    EXPECT_TRUE(framed(node("enterPic"), "Kaishi.png"));
    EXPECT_EQ(figures(), 1);
    press("onStartClick");
    EXPECT_EQ(sentAfter(669), 1u);
}

TEST_F(WaitingRoomTest, MembersFromTheJoinNoticeTakeTheirSeats) {
    MultiPlayerWaitingMediator* r = created();
    ASSERT_NE(r, nullptr);
    SceneAddPlayerNotify n;
    // Attribute 41 is shown as the level, 43 as the fighting capacity, and 35 carries the avatar.
    // The lambda fills one entry of the notice, so a single push can hold a member, a locked seat
    // and a seat out of range.
    auto add = [&](uint32_t pos, uint32_t lock, uint64_t id, uint32_t master, uint32_t ready) {
        ScenePlayerInfo* p = n.add_playerinfo();
        p->set_pos(pos);
        p->set_lock(lock);
        p->set_curhp(1);
        p->set_buycount(1);
        p->set_dekaroncount(0);
        p->set_status(ready);
        PlayerBaseInfo* info = p->mutable_playerinfo();
        info->set_playerid(id);
        info->set_name("member" + std::to_string(id));
        info->set_camptype(1);
        info->set_master(master);
        for (auto [attr, value] : std::vector<std::pair<uint32_t, uint32_t>>{{41, 44}, {43, 4321}, {35, kAvatar}}) {
            info->add_attrid(attr);
            info->add_attrval(value);
        }
    };
    add(1, 0, kOther, 0, 1);
    add(2, 1, 0, 0, 0);
    add(7, 0, kThird, 0, 0);  // a seat the room does not have
    push(11, n);
    EXPECT_EQ(r->seatPlayer(1), kOther);
    EXPECT_EQ(textOf(node("lv2")), "Lv.44");
    EXPECT_EQ(textOf(node("fightCap2")), "4321");
    // 1 bought + 2 free - 0 used.
    EXPECT_EQ(textOf(node("timeLabel2")), "3");
    EXPECT_TRUE(node("ready2")->isVisible());
    EXPECT_TRUE(framed(node("close2"), "Close1.png"));
    EXPECT_TRUE(node("LockNode3")->isVisible());
    EXPECT_EQ(r->seatOf(kThird), -1);
    // The own figure and the member in seat 1. Neither the locked seat nor position 7 may make
    // one.
    EXPECT_EQ(figures(), 2);
}

// ------------------------------------------------------------------ touches and kicks

TEST_F(WaitingRoomTest, AMemberMayNeitherKickNorTouchAnEmptySeat) {
    ASSERT_NE(joined(), nullptr);
    tapNode(node("close1"), cocos2d::Vec2(10, 10));
    EXPECT_EQ(notice(), "只有队长可以操作");
    // Both touches give the same text, so the first notice has to go before the second can prove
    // anything.
    hideNotice();
    tapNode(node("OpenNode3"));
    EXPECT_EQ(notice(), "只有队长可以操作");
    EXPECT_EQ(sentAfter(671), 0u);
}

TEST_F(WaitingRoomTest, TheOwnersKickEmptiesTheSeatOnlyWhenTheServerAgrees) {
    MultiPlayerWaitingMediator* r = created();
    ASSERT_NE(r, nullptr);
    r->setMember(1, 0, kOther, "Astrid", 30, kAvatar, 0, 0, 900, 0, 0);
    ASSERT_EQ(figures(), 2);
    // The current server world is copied and changed in one field, so whatever else it holds stays
    // as it was.
    TeamWorld w = world();
    w.kickResult = 7;
    world(w);
    // One log covers both kicks, which is why the second wait asks for two answers.
    WireLog log({672});
    tapNode(node("close2"), cocos2d::Vec2(10, 10));
    ASSERT_TRUE(answered(log, 672));
    const auto kicks = server_.receivedWithId(671);
    ASSERT_EQ(kicks.size(), 1u);
    RaidRoomTirenRequest k;
    ASSERT_TRUE(k.ParseFromString(kicks[0].body));
    // The request names the player, not the seat, so the seat touched has to be translated into
    // its occupant's id.
    EXPECT_EQ(k.player_id(), kOther);
    EXPECT_EQ(r->seatPlayer(1), kOther);  // refused
    w.kickResult = 0;
    world(w);
    tapNode(node("close2"), cocos2d::Vec2(10, 10));
    ASSERT_TRUE(answered(log, 672, 2));
    // The seat is emptied by the accepted answer, and its figure goes with it.
    EXPECT_EQ(r->seatPlayer(1), 0u);
    EXPECT_FALSE(node("OpenNode2")->isVisible());
    EXPECT_EQ(figures(), 1);
}

TEST_F(WaitingRoomTest, BeingKickedHidesTheRoomAndAnyOtherKickOnlyEmptiesThatSeat) {
    MultiPlayerWaitingMediator* r = joined();
    ASSERT_NE(r, nullptr);
    r->setMember(2, 0, kThird, "Bjorn", 30, kAvatar, 0, 0, 900, 0, 0);
    RaidRoomTirenNotify other;
    other.set_result(0);
    other.set_player_id(kThird);
    push(673, other);
    EXPECT_EQ(r->seatPlayer(2), 0u);
    // The notice goes to the members who stay as well, so the id decides: another player's id
    // frees one seat, the own id closes the room.
    EXPECT_TRUE(r->isVisiable());
    RaidRoomTirenNotify mine;
    mine.set_result(0);
    mine.set_player_id(kOwnId);
    push(673, mine);
    EXPECT_EQ(notice(), "你被踢出了房间");
    // The room is hidden, not destroyed, so r can still be asked. Its figures are gone all the
    // same.
    EXPECT_FALSE(r->isVisiable());
    EXPECT_EQ(figures(), 0);
}

TEST_F(WaitingRoomTest, WhenTheOwnerLeavesTheMarkMovesAndANewOwnOwnerMayStart) {
    MultiPlayerWaitingMediator* r = joined();
    ASSERT_NE(r, nullptr);
    RaidRoomLeaveNotify n;
    n.set_playerid(kOther);
    // The notice names both the player who left and the new owner. Here that is the own player in
    // seat 1, so the mark moves to that seat and the button turns into the start button.
    n.set_arbiterplayerid(kOwnId);
    push(60, n);
    EXPECT_EQ(r->seatPlayer(0), 0u);
    EXPECT_FALSE(node("OpenNode1")->isVisible());
    EXPECT_TRUE(framed(node("close2"), "LittleBossIcon.png"));
    EXPECT_FLOAT_EQ(node("close2")->getScale(), 1.0f);
    EXPECT_TRUE(r->isOwner());
    EXPECT_TRUE(framed(node("enterPic"), "Kaishi.png"));
}

TEST_F(WaitingRoomTest, ReadyMarksFollowTheNoticeAndTheOwnButtonShowsIt) {
    MultiPlayerWaitingMediator* r = joined();
    ASSERT_NE(r, nullptr);
    push(680, status(kOwnId, 1));
    EXPECT_TRUE(node("ready2")->isVisible());
    EXPECT_TRUE(framed(node("enterPic"), "GetReadying.png"));
    push(680, status(kOwnId, 0));
    EXPECT_FALSE(node("ready2")->isVisible());
    EXPECT_TRUE(framed(node("enterPic"), "GetReady.png"));
    push(680, status(kOwnId, 1, 9));  // refused: nothing changes
    EXPECT_FALSE(node("ready2")->isVisible());
    // In notice 681 the id field holds a seat index: 2 is the third seat, whose lock node ends in
    // 3. Status 1 locks it.
    push(681, status(2, 1));  // the seat index, not a player
    EXPECT_TRUE(node("LockNode3")->isVisible());
}

TEST_F(WaitingRoomTest, AStartRefusedForMembersNotReadySaysSo) {
    ASSERT_NE(created(), nullptr);
    TeamWorld w = world();
    // 55 is the refusal for members who are not ready.
    w.startResult = 55;
    world(w);
    WireLog log({670});
    press("onStartClick");
    ASSERT_TRUE(answered(log, 670));
    EXPECT_EQ(notice(), "还有队员未准备");
}

// The start spends every member's try: a second start before its answer sends nothing; a
// refusal, or its report after a drop, lets the next go.
TEST_F(WaitingRoomTest, ASecondStartBeforeItsAnswerSendsNothing) {
    ASSERT_NE(created(), nullptr);
    TeamWorld w = world();
    w.startResult = 55;
    world(w);
    WireLog log({670});
    for (const SecondTapCase& c : kSecondTapCases) {
        SCOPED_TRACE(c.name);
        server_.teams().setMode(669, firstTapMode(c.after));
        // The log and the server's record run on through all cases, so each case measures from the
        // counts it finds at its start.
        const size_t before = server_.receivedWithId(669).size();
        const int heard = log.count(670);
        press("onStartClick");
        // The first start must have reached the server before the second press, or the two could
        // not be told apart.
        ASSERT_TRUE(pump([&] { return server_.receivedWithId(669).size() == before + 1; }));
        if (c.after == SecondTapAfter::Refusal) {
            // After a refusal the second press may send again, but only once the answer has been
            // handled, so the test waits for it here.
            ASSERT_TRUE(answered(log, 670, heard + 1));
        }
        reportIfDropped(c.after, 669);
        press("onStartClick");
        // Waits until what was sent has reached the server. Without it a wrongly sent second start
        // could come too late to be counted.
        flushed();
        EXPECT_EQ(server_.receivedWithId(669).size(), before + c.sentAfterTwo);
        if (c.after == SecondTapAfter::Refusal) {
            // The second start is refused too, and its answer is taken in here so that it does not
            // count towards the next case.
            ASSERT_TRUE(answered(log, 670, heard + 2));
        }
        reportNoAnswer(669, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
    }
    // The server gets its normal answering back after the last case.
    server_.teams().setMode(669, AnswerMode::Normal);
}

// The server's scripted member: it sits down in the room just created, is not ready at the
// owner's first start (refused with 55), gets ready then, and the next start is not refused.
TEST_F(WaitingRoomTest, TheServersScriptedMemberJoinsACreatedRoomAndGetsReadyAtTheFirstStart) {
    MultiPlayerWaitingMediator* r = created();
    ASSERT_NE(r, nullptr);
    TeamWorld w = world();
    w.scriptedMember.pos = 1;
    w.scriptedMember.player = kOther;
    w.scriptedMember.name = "ranger";
    w.scriptedMember.level = 33;
    w.scriptedMember.avatar = kAvatar;
    // The member must be set before the creation request goes out, because that request is what
    // makes the server seat it.
    world(w);
    WireLog log({11, 670, 680});
    RaidCreateRequest create;
    create.set_raidid(1);
    create.set_playerid(kOwnId);
    ServerTool::getInstance()->send(660, create);
    ASSERT_TRUE(answered(log, 11));
    EXPECT_EQ(r->seatPlayer(1), kOther);
    EXPECT_EQ(textOf(node("label2")), "ranger");
    EXPECT_EQ(textOf(node("lv2")), "Lv.33");
    EXPECT_FALSE(node("ready2")->isVisible());
    EXPECT_EQ(figures(), 2);

    press("onStartClick");
    // The wait is for the ready notice, yet the refusal's text is expected right after it, so the
    // refusal has to be handled before the member gets ready.
    ASSERT_TRUE(answered(log, 680));
    EXPECT_EQ(notice(), "还有队员未准备");
    EXPECT_TRUE(node("ready2")->isVisible());

    hideNotice();
    press("onStartClick");
    ASSERT_TRUE(answered(log, 670, 2));
    // The extra frames give a late second ready notice or message the chance to show up before the
    // checks that there is none.
    frames(2);
    EXPECT_EQ(log.count(680), 1);
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(sentAfter(669), 2u);
}

TEST_F(WaitingRoomTest, LeavingAsksToLeaveThenForTheListAndTheRecordsAndHidesTheRoom) {
    MultiPlayerWaitingMediator* r = joined();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(figures(), 2);
    // Remembers how many messages the server already had, so the requests made by opening the room
    // do not mix with those of leaving.
    const size_t before = server_.received().size();
    press("onReturnClick");
    flushed();
    std::vector<uint16_t> ids;
    const auto all = server_.received();
    // Other traffic may lie in between, so only the three ids are picked out, in the order they
    // arrived.
    for (size_t i = before; i < all.size(); ++i)
        if (all[i].id == 678 || all[i].id == 662 || all[i].id == 676) ids.push_back(all[i].id);
    EXPECT_EQ(ids, (std::vector<uint16_t>{678, 662, 676}));
    EXPECT_FALSE(r->isVisiable());
    EXPECT_EQ(r->seatPlayer(0), 0u);
    EXPECT_EQ(figures(), 0);
}

TEST_F(WaitingRoomTest, InvitingNeedsASeatFree) {
    // The level differs from SetUp's 10, so the 15 checked at the end can only come from the
    // room's copy.
    setCopies({{1, 15}});
    MultiPlayerWaitingMediator* r = joined();
    ASSERT_NE(r, nullptr);
    // Two seats are taken and the third is locked, so no seat is free. A locked seat does not
    // count as one.
    r->setMember(2, 1, 0, "", 0, 0, 0, 0, 0, 0, 0);
    press("onInvitionClick");
    EXPECT_EQ(notice(), "房间已满");
    EXPECT_EQ(town()->getMediator(187, false), nullptr);
    // Kicking the other player frees seat 0, and the same press now opens the invitation screen.
    RaidRoomTirenNotify n;
    n.set_result(0);
    n.set_player_id(kOther);
    push(673, n);
    press("onInvitionClick");
    auto* invite = dynamic_cast<fightNS::InvitationUIMediator*>(town()->getMediator(187, false));
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->getView()->getLocalZOrder(), 25);
    EXPECT_EQ(invite->getMinLevel(), 15);  // the room's copy
}

TEST_F(WaitingRoomTest, AStartForAnotherStageOnlyHidesTheRoom) {
    MultiPlayerWaitingMediator* r = created();
    ASSERT_NE(r, nullptr);
    RaidStartNotify n;
    n.set_hosttype(2);
    n.set_camp_type(1);
    // This stage is not the one of the room's copy, so the room gives way but the player's scene
    // must stay the same.
    n.set_raid_id(kFirstStage + 5);
    const uint32_t scene = me()->getSceneId();
    push(77, n);
    EXPECT_FALSE(r->isVisiable());
    EXPECT_EQ(me()->getSceneId(), scene);
    EXPECT_EQ(figures(), 0);
}

// ------------------------------------------------------------------ chat

TEST_F(WaitingRoomTest, SendingDropsEmptyTextRefusesInvalidTextAndSendsTheRest) {
    MultiPlayerWaitingMediator* r = created();
    ASSERT_NE(r, nullptr);
    cocos2d::ui::EditBox* box = r->getEditBox();
    ASSERT_NE(box, nullptr);
    // Blanks alone count as empty, since the box itself puts one in front of the text when editing
    // ends.
    for (const char* dropped : {"", " ", "   "}) {
        box->setText(dropped);
        press("onSendClick");
    }
    EXPECT_EQ(sentAfter(23), 0u);
    // The comma is what makes this text invalid. It is stopped in the client, so no request
    // follows.
    box->setText("a,b");
    press("onSendClick");
    EXPECT_EQ(notice(), "含有非法字符");
    EXPECT_EQ(sentAfter(23), 0u);
    // The leading blank is taken off before sending: " hello" goes out as "hello".
    box->setText(" hello");
    WireLog log({24});
    press("onSendClick");
    ASSERT_TRUE(answered(log, 24));
    const auto chats = server_.receivedWithId(23);
    ASSERT_EQ(chats.size(), 1u);
    ChatRequest c;
    ASSERT_TRUE(c.ParseFromString(chats[0].body));
    EXPECT_EQ(c.chattype(), 4u);
    EXPECT_EQ(c.chattarget(), 0u);
    EXPECT_EQ(c.chatcontent(), "hello");
    // The own line is appended with the text sent, and the box is emptied.
    ASSERT_FALSE(team().empty());
    EXPECT_EQ(team().back()->content, "hello");
    EXPECT_EQ(team().back()->senderId, kOwnId);
    EXPECT_EQ(box->getText(), "");
}

TEST_F(WaitingRoomTest, ARefusedLineIsNotAppended) {
    MultiPlayerWaitingMediator* r = created();
    ASSERT_NE(r, nullptr);
    auto w = server_.social().world();
    // A result other than 0 refuses the line. The list was emptied in SetUp, so it must still be
    // empty after the answer.
    w.chatResult = 5;
    server_.social().setWorld(w);
    r->getEditBox()->setText("hello");
    WireLog log({24});
    press("onSendClick");
    ASSERT_TRUE(answered(log, 24));
    EXPECT_TRUE(team().empty());
}

TEST_F(WaitingRoomTest, TheBoxTakesTwelveCharactersAndEachEndOfEditingAddsABlank) {
    MultiPlayerWaitingMediator* r = created();
    ASSERT_NE(r, nullptr);
    cocos2d::ui::EditBox* box = r->getEditBox();
    box->openKeyboard();
    box->insertText("abcdefghijklmnop");
    // Sixteen characters are inserted and the first twelve stay.
    EXPECT_EQ(box->getText(), "abcdefghijkl");
    box->setText("ab");
    box->openKeyboard();
    // Closing the keyboard ends the editing even if nothing was typed, and that alone turns "ab"
    // into " ab". Setting the text from code adds no blank.
    box->closeKeyboard();
    EXPECT_EQ(box->getText(), " ab");
}

struct LineCase {
    const char* name;
    int vip;
    std::string text;
    bool badge;
    float height;
    // Three labels are the least: caption, name and text. A VIP level adds its number, a wrapped
    // text adds its second line.
    int labels;
};

class WaitingRoomChatRows : public WaitingRoomTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(WaitingRoomChatRows, WrapAfterTheCharactersThatFitAndShowTheVipLevel) {
    const LineCase& c = GetParam();
    MultiPlayerWaitingMediator* r = created();
    ASSERT_NE(r, nullptr);
    auto line = std::make_unique<fightNS::ChatDataBase>();
    line->senderName = "Bo";
    line->content = c.text;
    line->vipLevel = c.vip;
    line->chatType = 4;
    line->displayKind = 2;
    // The line is moved into the store, so the pointer is null from here on.
    team().push_back(std::move(line));
    cocos2d::extension::TableView* table = r->getTable();
    table->reloadData();
    cocos2d::extension::TableViewCell* cell = table->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getChildByName("vip") != nullptr, c.badge);
    int labels = 0;
    bool number = false;
    for (cocos2d::Node* child : cell->getChildren())
        if (auto* l = dynamic_cast<cocos2d::Label*>(child)) {
            ++labels;
            // The level's label ends in a blank, so for level 3 the string looked for is "3 ".
            number = number || l->getString() == std::to_string(c.vip) + " ";
        }
    EXPECT_EQ(number, c.badge);
    EXPECT_EQ(labels, c.labels);
    table->reloadData();  // the size follows the lines the row took
    EXPECT_FLOAT_EQ(r->tableCellSizeForIndex(table, 0).height, c.height);
}

// One line makes a row of 22 and two lines make 40. Sixty characters exceed what the first line
// can hold after the name, so they take the second line and a fourth label.
INSTANTIATE_TEST_SUITE_P(Lines, WaitingRoomChatRows,
                         ::testing::Values(LineCase{"shortNoVip", 0, "hi", false, 22, 3},
                                           LineCase{"shortVip3", 3, "hi", true, 22, 4},
                                           LineCase{"longWraps", 0, std::string(60, 'x'), false, 40, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitingRoomTest, ALongTextSplitsAfterTheCharactersThatFitTheFirstLine) {
    MultiPlayerWaitingMediator* r = created();
    ASSERT_NE(r, nullptr);
    auto line = std::make_unique<fightNS::ChatDataBase>();
    line->senderName = "Bo";
    // At most 625 div 18 = 34 characters fit even from the left edge, so 40 need a second line
    // wherever the name ends.
    line->content = std::string(40, 'y');
    team().push_back(std::move(line));
    r->getTable()->reloadData();
    cocos2d::extension::TableViewCell* cell = r->getTable()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    // Caption, name, then the text: (625 - x) div 18 characters after the name, the rest on a
    // second line from the left edge, both lines lifted by 19.
    std::vector<cocos2d::Label*> labels;
    for (cocos2d::Node* child : cell->getChildren())
        if (auto* l = dynamic_cast<cocos2d::Label*>(child)) labels.push_back(l);
    ASSERT_EQ(labels.size(), 4u);
    const float x = labels[2]->getPositionX();
    // The text starts where the name ends, cut to a whole number. The split below depends on that
    // same x.
    EXPECT_FLOAT_EQ(x, std::trunc(labels[1]->getPositionX() + labels[1]->getContentSize().width));
    // With x at 100, for example, 525 div 18 gives 29 characters on the first line and leaves 11
    // for the second.
    const size_t fit = static_cast<size_t>((625 - static_cast<int>(x)) / 18);
    EXPECT_EQ(labels[2]->getString(), std::string(fit, 'y'));
    EXPECT_EQ(labels[3]->getString(), std::string(40 - fit, 'y'));
    EXPECT_FLOAT_EQ(labels[3]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(labels[2]->getPositionY(), 19);
}

TEST_F(WaitingRoomTest, AHugeTeamLineIsLaidOutWithoutHarm) {
    MultiPlayerWaitingMediator* r = created();
    ASSERT_NE(r, nullptr);
    ChatNotify n;
    n.set_chattype(4);
    n.set_senderid(kOther);
    n.set_sendername("Astrid");
    // However long the text is, the row stays at two lines: the expected height is 40, as for
    // sixty characters.
    n.set_chatcontent(std::string(10000, 'z'));
    n.set_viplv(1);
    push(25, n);
    frames(2);
    ASSERT_FALSE(team().empty());
    // The subtraction is unsigned and would wrap on an empty list, which the assertion above rules
    // out.
    EXPECT_FLOAT_EQ(r->tableCellSizeForIndex(r->getTable(), static_cast<ssize_t>(team().size() - 1)).height, 40);
}

}  // namespace

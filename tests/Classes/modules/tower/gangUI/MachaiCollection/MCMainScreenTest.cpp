// The debt-collection main screen's own edges: the guild list's paging, the own panel's
// countdown to its end, the attempt purchase's branches and the two ways the close goes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/modules/tower/gangUI/MachaiCollection/MCScreenFixture.h"
#include "CommonAnswer.pb.h"
#include "GuildZhuizhaiListRequest.pb.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/EntityMove.h"
#include "modules/common/ResetManager.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "AnimationGroup.h"
#include "EntityManager.h"
#include "GuildZhuizhaiListAnswer.pb.h"
#include "ZhuizhaiPlayer.pb.h"
#include "engine/Touch.h"
#include "EntityHeaderNode.h"
#include "EntityMonster.h"
#include "RootInner.h"
#include "MapHolder.h"
#include "support/HeapChecked.h"
#include "support/TestBattleServices.h"

namespace {

using fightNS::MCMainMediator;

// Base fixture for the tests below. Message counts are taken before an action and waited on after
// it, so a test carries on only once the screen has had its answer. The helpers reach the screen's
// rows, its controller and the dialog in mediator slot 42.
class MCMainScreenTest : public MCScreen {
protected:
    void SetUp() override {
        MCScreen::SetUp();
        // The countdown test subtracts 1797 seconds from the current second in a uint32_t, which
        // would wrap round if the clock stood near zero.
        clock_.set(1700000000000ull);  // a server clock past a run's length
        heard_.listen(367);
        heard_.listen(387);
    }
    // The main screen once the server's own state was acted on too.
    MCMainMediator* openSettled() {
        // Counted before opening, because the state may already arrive while the screen opens.
        // Counting afterwards could wait for a message that never comes.
        const size_t states = heard_.withId(367).size();
        MCMainMediator* main = openMain();
        // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value. Callers check the returned screen for null themselves.
        EXPECT_TRUE(pump([&] { return heard_.withId(367).size() > states; }));
        return main;
    }
    // More guilds with collections running, after the own one.
    void listGuilds(int others) {
        GuildWorld w = server_.guild().world();
        // Keeps just the first guild, which is the own one. With five others added, the list then
        // has six entries, in the order own, G0 to G4.
        w.guilds.resize(1);
        for (int i = 0; i < others; ++i) {
            GuildWorld::Guild g;
            g.id = 100 + static_cast<uint32_t>(i);
            g.name = "G" + std::to_string(i);
            // One running collection is what gets a guild into the list. The idle guild below
            // leaves this field unset.
            g.zhuizhaiNum = 1;
            w.guilds.push_back(g);
        }
        // One without collections: left out of the list.
        GuildWorld::Guild idle;
        idle.id = 99;
        idle.name = "Idle";
        w.guilds.push_back(idle);
        server_.guild().setWorld(w);
    }
    // Counts visible rows instead of the size of rows(), so a row that is merely hidden on a short
    // page is not counted.
    static size_t rowsShown(MCMainMediator* main) {
        size_t n = 0;
        for (const fightNS::MCListNode& r : main->rows())
            if (shown(r.node)) ++n;
        return n;
    }
    static fightNS::MCMainControllor* controller(MCMainMediator* main) {
        return static_cast<fightNS::MCMainControllor*>(main->getControler());
    }
    // Null when slot 42 holds nothing and also when it holds another type of mediator, because
    // dynamic_cast passes null through. Tests use that to check that no dialog is open.
    static fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    }
    // Null can mean no dialog, no view or no node of that name. A test that wants to prove a
    // missing label therefore asserts first that dialog() is there.
    static cocos2d::Node* dialogNode(const char* name) {
        return dialog() != nullptr && dialog()->getView() != nullptr ? dialog()->getView()->getRegisterNodeByName(name)
                                                                     : nullptr;
    }
};

TEST_F(MCMainScreenTest, SixGuildsMakeTwoPagesAndPagingStopsAtBothEnds) {
    listGuilds(5);
    MCMainMediator* main = openSettled();
    ASSERT_NE(main, nullptr);
    struct PageCase {
        const char* press;  // null: as opened
        const char* counter;
        size_t rows;
        bool prevLive, nextLive;
    };
    // The order matters: each press starts from the page the step before left. Five rows fit a
    // page, so six guilds give 5 + 1, and a press past either end must change neither the counter
    // nor the rows.
    const PageCase steps[] = {{nullptr, "1/2", 5, false, true},
                              {"onShangClick", "1/2", 5, false, true},  // already on the first
                              {"onNext", "2/2", 1, true, false},
                              {"onNext", "2/2", 1, true, false},  // already on the last
                              {"onShangClick", "1/2", 5, false, true}};
    for (const PageCase& s : steps) {
        SCOPED_TRACE(s.press != nullptr ? s.press : "opened");
        if (s.press != nullptr) press(main->getView(), s.press);
        EXPECT_EQ(text(main->node("num")), s.counter);
        EXPECT_EQ(rowsShown(main), s.rows);
        EXPECT_EQ(shown(main->node("_prevLb")), s.prevLive);
        EXPECT_EQ(shown(main->node("_nextLb")), s.nextLive);
        EXPECT_EQ(dynamic_cast<cocos2d::extension::ControlButton*>(main->node("prev"))->isEnabled(), s.prevLive);
        EXPECT_EQ(dynamic_cast<cocos2d::extension::ControlButton*>(main->node("next"))->isEnabled(), s.nextLive);
    }
    // The loop ended on page 1, so this goes to page 2. Its single guild fills row 0 again, while
    // the number beside it counts through the whole list and reads 6, not 1.
    press(main->getView(), "onNext");
    EXPECT_EQ(text(main->node("guild_name0")), "[G4]");  // the sixth guild, alone on page 2
    EXPECT_EQ(text(main->node("shuzi0")), "6");
}

TEST_F(MCMainScreenTest, TheCountdownShowsZeroForASecondThenTheFinishedPanel) {
    MCMainMediator* main = openSettled();
    ASSERT_NE(main, nullptr);
    const uint32_t now = static_cast<uint32_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec());
    // A run lasts 1800 seconds. One begun 1797 seconds ago has 3 left, hence "00:03". The first
    // argument is the attempts left, shown as 4 of 5.
    tellState(4, 2, 0, 405, now - (1800 - 3));
    EXPECT_TRUE(shown(main->node("node2")));
    EXPECT_FALSE(shown(main->node("node1")));
    EXPECT_EQ(text(main->node("time")), "00:03");
    EXPECT_EQ(text(main->node("hijackTime")), "4/5");
    for (const char* left : {"00:02", "00:01", "00:00"}) {
        // Two frames of half a second make one second of countdown. Zero is still shown on the
        // running panel, so the run's panel stays for one more second after the last expected
        // text.
        frames(2, 0.5f);
        EXPECT_EQ(text(main->node("time")), left);
        EXPECT_TRUE(shown(main->node("node2")));
    }
    // The fourth second is the one that swaps the running panel for the finished one.
    frames(2, 0.5f);
    EXPECT_TRUE(shown(main->node("node3")));
    EXPECT_FALSE(shown(main->node("node2")));
    // Idle again: runs and attempts left of the day's.
    tellState(1, 2);
    EXPECT_TRUE(shown(main->node("node1")));
    EXPECT_EQ(text(main->node("cishu")), "2/3");
    EXPECT_EQ(text(main->node("hijackTime")), "1/5");
}

TEST_F(MCMainScreenTest, BuyingAnAttemptWhenFullOrOverTheVipAllowanceOpensNoPurchase) {
    tagVIPSet vip = tableRow<tagVIPSet>(0);
    // The allowance is two purchases a day. The state told further down with a third argument of 2
    // has used both.
    vip.hijackBuyTimes = 2;
    setRows(fightNS::GameConfigData::getInstance()->m_VIPSet, {vip});
    setAttr(31, 0);
    MCMainMediator* main = openSettled();
    ASSERT_NE(main, nullptr);
    tellState(5);  // as many as a day gives
    press(main->getView(), "onPlusClick");
    EXPECT_EQ(noticeText(), "attempts full");
    EXPECT_EQ(dialog(), nullptr);
    // Four of five attempts passes the check for being full, so the refusal here can come only
    // from the purchases already made.
    tellState(4, 3, 2);  // both allowed purchases made
    press(main->getView(), "onPlusClick");
    EXPECT_EQ(fightNS::ResetManager::getInstance()->getType(), 16);
    ASSERT_NE(dialog(), nullptr);
    // The refusal opens a dialog in the same slot 42 as the purchase, so an open dialog proves
    // nothing by itself. The purchase dialog is told apart by label3, its price line.
    EXPECT_EQ(dialogNode("label3"), nullptr);  // not the purchase dialog
}

TEST_F(MCMainScreenTest, ThePurchaseDialogNamesWhatIsLeftAndThePriceAndBuysWithEnoughDiamonds) {
    tagVIPSet vip = tableRow<tagVIPSet>(0);
    vip.hijackBuyTimes = 2;
    setRows(fightNS::GameConfigData::getInstance()->m_VIPSet, {vip});
    // One purchase is already made in this test, so the next is the second and takes its price
    // from row 2. That is the only row put in the table, and a lookup of another row could not
    // give 40.
    tagZhuizhaiBuyHijackSet second = tableRow<tagZhuizhaiBuyHijackSet>(2);
    second.price = 40;
    setRows(fightNS::GameConfigData::getInstance()->m_ZhuizhaiBuyHijackSet, {second});
    setAttr(31, 0);
    MCMainMediator* main = openSettled();
    ASSERT_NE(main, nullptr);
    // One attempt, three runs and one purchase made. Of the two allowed purchases one is left,
    // which is the "left 1" expected below.
    tellState(1, 3, 1);
    // Too few diamonds: the recharge prompt, nothing sent.
    setAttr(fightNS::ATTR_DIAMOND, 39);
    press(main->getView(), "onPlusClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(text(dialogNode("label1")), "buy attempts");
    EXPECT_EQ(text(dialogNode("label2")), "left 1");
    EXPECT_EQ(text(dialogNode("label3")), "price 40");
    const size_t buys = sentCount(386);
    press(dialog()->getView(), "onCertainClick");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_NE(townScreens()->getMediator(94, false), nullptr);
    // The request count is compared only after the flush. Straight after the press it could look
    // unchanged simply because a request was still on its way.
    flushed();
    EXPECT_EQ(sentCount(386), buys);
    // The recharge prompt is taken away again so that the second half starts from the main screen
    // alone.
    townScreens()->releaseMediator(94);
    // Exactly the price is enough; the answer adds one attempt and one purchase.
    setAttr(fightNS::ATTR_DIAMOND, 40);
    press(main->getView(), "onPlusClick");
    ASSERT_NE(dialog(), nullptr);
    const size_t answers = heard_.withId(387).size();
    press(dialog()->getView(), "onCertainClick");
    ASSERT_TRUE(pump([&] { return heard_.withId(387).size() > answers; }));
    EXPECT_EQ(sentCount(386), buys + 1);
    EXPECT_EQ(main->model()->state().buycount, 2);
    EXPECT_EQ(text(main->node("hijackTime")), "2/5");
    // The same answer once more buys nothing more.
    CommonAnswer again;
    again.set_result(0);
    // No purchase is outstanding now, so this successful answer belongs to no request. The screen
    // must add an attempt only for an answer it is waiting for, and both numbers stay at 2.
    ASSERT_TRUE(server_.sendMessage(387, again));
    // One more than the baseline was already reached by the real answer, so the repeated one is
    // the second after it.
    ASSERT_TRUE(pump([&] { return heard_.withId(387).size() > answers + 1; }));
    EXPECT_EQ(main->model()->state().buycount, 2);
    EXPECT_EQ(text(main->node("hijackTime")), "2/5");
}

TEST_F(MCMainScreenTest, CloseLeavesOnTheOwnGuildAndElseReturnsToIt) {
    MCMainMediator* main = openSettled();
    ASSERT_NE(main, nullptr);
    struct CloseCase {
        const char* what;
        uint32_t showing;
        bool quick;
    };
    // Either reason alone turns the close into a return: a foreign guild with the quick flag off,
    // or the own guild with it on. In both cases the mediator in slot 116 must stay the same
    // object.
    for (const CloseCase& c : {CloseCase{"another guild", kOtherGuild, false}, CloseCase{"the quick list", kOwnGuild, true}}) {
        SCOPED_TRACE(c.what);
        main->resetList(c.showing);
        // The flag lies at namespace level, not in the screen, so it would outlive this test. The
        // close is expected to reset it.
        fightNS::isInQuick = c.quick;
        const size_t lists = sentCount(368);
        controller(main)->onCloseHandler();
        ASSERT_EQ(townScreens()->getMediator(116, false), main);
        EXPECT_EQ(main->selectedGuildId(), kOwnGuild);
        EXPECT_FALSE(fightNS::isInQuick);
        EXPECT_FLOAT_EQ(main->mapOffset(), 0.0f);
        // Indexing with the count taken before the close picks the first list request sent after
        // it, so one sent while opening cannot satisfy this.
        EXPECT_EQ(sentAt<GuildZhuizhaiListRequest>(368, lists).guildid(), kOwnGuild);
    }
    // The last case left the own guild selected and the quick flag off. With neither reason to
    // return, the same call now closes the screen.
    controller(main)->onCloseHandler();
    EXPECT_EQ(townScreens()->getMediator(116, false), nullptr);
}

}  // namespace

namespace {

TEST_F(MCMainScreenTest, ACollectorsFlagTakesItsLevelsColourStretchedToItsSize) {
    MCMainMediator* main = openMain();
    ASSERT_NE(main, nullptr);
    const struct {
        int level;
        const char* frame;
    } cases[] = {{0, "ZhuiZhaiGreen.png"},  {1, "ZhuiZhaiGreen.png"},  {2, "ZhuiZhaiBlue.png"},
                 {3, "ZhuiZhaiPurple.png"}, {4, "ZhuiZhaiOrange.png"}, {5, "ZhuiZhaiRed.png"},
                 {6, "ZhuiZhaiGreen.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        cocos2d::ui::Scale9Sprite* flag = main->getFlagBgByMissionLevel(c.level);
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->getSpriteFrame(), cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame));
        EXPECT_EQ(flag->getPreferredSize(), cocos2d::Size(75, 75));
        // The sheet's frames are 75 x 75: the middle keeps 12 x 38 of them.
        EXPECT_EQ(flag->getCapInsets(), cocos2d::Rect(49, 12, 12, 38));
    }
}

// The collection map of the sample (2000 wide) in the map manager's slot, in a 960-wide window.
class MCMapDragTest : public MCMainScreenTest {
protected:
    // The battle holder is detached from its parent while the map is still installed, before the
    // base tears down the screens. Both null checks matter for a test that ended before install()
    // was called.
    void TearDown() override {
        services_.release([this] {
            if (services_.map && services_.map->getBattleHolder() != nullptr)
                services_.map->getBattleHolder()->removeFromParent();
        });
        MCMainScreenTest::TearDown();
    }
    // Members are destroyed in reverse order of declaration, so services_ goes before the pools
    // and brains it was given. Keep it declared last.
    fightNS::BattleServerData pools_;
    fightNS::BrainGroup brains_;
    TestBattleServices services_;
};

TEST_F(MCMapDragTest, ADragEndsWithinTheMapsWidthLessTheScreens) {
    MCMainMediator* main = openMain();
    ASSERT_NE(main, nullptr);
    services_.install("ZhuiZhai", pools_, brains_, nullptr);
    ASSERT_EQ(services_.map->getMapWidth(), 2000);
    const struct {
        float dx, offset;
    } drags[] = {{-300, -300}, {-500, -800}, {-500, -1040}, {-1, -1040}, {200, -840}, {5000, 0}, {15, 0}};
    for (const auto& d : drags) {
        SCOPED_TRACE(d.dx);
        main->endDrag(d.dx);
        EXPECT_FLOAT_EQ(main->mapOffset(), d.offset);
    }
}

}  // namespace

namespace {

// Walking henchmen of the sample's henchman rows on the collection map, made by the screen.
class MCWalkersTest : public MCMapDragTest {
protected:
    void SetUp() override {
        MCMapDragTest::SetUp();
        // Only the collectors the test tells: no answer of the server replaces them midway.
        server_.debt().setMode(368, AnswerMode::Withhold);
    }
    void TearDown() override {
        // Without install() there is no saved manager, and writing back savedManager_ would put
        // null into the global pointer. The order counts too: the screens go while the walkers
        // still live, then the walkers, then the global is restored before its manager is
        // destroyed.
        if (manager_ != nullptr) {
            townScreens()->releaseAll();
            manager_->clear();
            fightNS::IBattleInterface::entityManager = savedManager_;
            manager_.reset();
        }
        MCMapDragTest::TearDown();
    }
    // Puts the map, an entity manager of the test's own and the rows for two henchmen in place.
    // Call it after openMain() and before any walker is made, since walkers need the map and the
    // rows.
    bool install() {
        services_.install("ZhuiZhai", pools_, brains_, nullptr);
        savedManager_ = fightNS::IBattleInterface::entityManager;
        manager_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = manager_.get();
        fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
        tagAvatarResSet avatar = tableRow<tagAvatarResSet>(2);
        std::strncpy(avatar.model, "monster1", sizeof avatar.model);
        setRows(t.m_AvatarResSet, {avatar});
        std::vector<tagMaChaiSet> henchmen;
        for (int id : {101001, 101002}) {
            tagMaChaiSet h = tableRow<tagMaChaiSet>(id);
            // Both henchmen share avatar 2, the only avatar row set, so a walker of either id
            // finds a model.
            h.avatarId = 2;
            henchmen.push_back(h);
        }
        setRows(t.m_MaChaiSet, henchmen);
        return t.m_MaChaiSet.getDataById(101001) != nullptr;
    }
    // The screen with two collectors walking on its map; null on a failed set-up.
    MCMainMediator* openWithTwoWalkers() {
        MCMainMediator* main = openMain();
        if (main == nullptr || !install()) return nullptr;
        main->showMercenarysOneFrame(0, 101001, "A", 2, true);
        main->showMercenarysOneFrame(1, 101002, "B", 2, true);
        return main->walkers().size() == 2u ? main : nullptr;
    }
    std::unique_ptr<fightNS::EntityManager> manager_;
    fightNS::EntityManager* savedManager_ = nullptr;
};

TEST_F(MCWalkersTest, AHenchmanWithoutItsRowTakesNoPlaceAndTheOthersKeepTheirIndex) {
    MCMainMediator* main = openMain();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(install());
    main->showMercenarysOneFrame(0, 101001, "A", 2, true);
    main->showMercenarysOneFrame(1, 999999, "B", 2, true);  // no such henchman
    main->showMercenarysOneFrame(2, 101002, "C", 3, false);
    ASSERT_EQ(main->walkers().size(), 2u);
    // The holder's tag is the index passed in, not the place in walkers(). The missing henchman
    // used up index 1, so the second walker carries tag 2.
    EXPECT_EQ(main->walkers()[0].entity->getHolder()->getTag(), 0);
    EXPECT_EQ(main->walkers()[1].entity->getHolder()->getTag(), 2);
    cocos2d::Node* flag = main->walkers()[0].entity->getHeadNode()->getChildByTag(255);
    ASSERT_NE(flag, nullptr);
    // Without this flag the test would pass when no child matched, because the scale check inside
    // the loop would simply never run.
    bool box = false;
    for (cocos2d::Node* child : flag->getChildren())
        if (auto* s = dynamic_cast<cocos2d::Sprite*>(child); s != nullptr && child->getTag() == 0) {
            box = true;
            EXPECT_FLOAT_EQ(s->getScale(), 0.8f);
        }
    EXPECT_TRUE(box);
    // This walker was made with the last argument false, so it gets no flag at all.
    EXPECT_EQ(main->walkers()[1].entity->getHeadNode()->getChildByTag(255), nullptr);
}

// A walker's walk that arrived went back to its pool; the pool hands the object to the next walk
// asked for. Clearing the walkers must not end that other walk.
TEST_F(MCWalkersTest, ClearingTheWalkersLeavesAWalkThatIsNoLongerTheirs) {
    MCMainMediator* main = openWithTwoWalkers();
    ASSERT_NE(main, nullptr);
    main->walkOn(0);  // as its 10 to 12 s come round
    // The pointer is kept because finishing the walk gives the object back to the pool, and the
    // test must later recognise it when it is handed out again.
    fightNS::EntityMove* first = main->walkers()[0].move;
    ASSERT_NE(first, nullptr);
    first->finishMove();  // arrived
    fightNS::EntityMonster* other = main->walkers()[1].entity;
    fightNS::EntityMove* next = fightNS::EntityMove::create(other, cocos2d::Vec2(60, 60));
#ifndef GAME_CHUNKS_POISON
    ASSERT_EQ(next, first) << "the pool hands the freed walk out again";
#endif
    main->clearMercenarys();
    // The walk is still in use and still steers the other walker. The screen must compare owners
    // before it ends a walk, because an address it remembers may by now stand for someone else's.
    EXPECT_TRUE(fightNS::EntityMove::moveObjPool.holds(next));
    EXPECT_EQ(next->getWalker(), other);
    next->finishMove();
}

// The next walk of a collector asked while its last one is still on the way ends that one
// (919 with the collector), so two walks never steer one figure.
TEST_F(MCWalkersTest, AWalkAskedAgainBeforeTheFirstArrivesEndsTheFirst) {
    MCMainMediator* main = openWithTwoWalkers();
    ASSERT_NE(main, nullptr);
    main->walkOn(0);
    ASSERT_NE(main->walkers()[0].move, nullptr);
    ASSERT_TRUE(main->walkers()[0].move->isWalking());
    struct Ended {
        fightNS::Entity* walker;
        int count = 0;
        // Message 919 counts only if its data is this walker, so the end of another figure's walk
        // is not mistaken for it.
        void on(TEvent* e) { count += e != nullptr && e->data == walker ? 1 : 0; }
    } ended{main->walkers()[0].entity};
    TEventHandle<Ended> handle{&ended, &Ended::on};
    // Listening only around the second walkOn() makes the count exact. The handle points at a
    // local object, so it must be removed before the test returns.
    TMessage::getInstance()->listenMsg(919, handle);
    main->walkOn(0);
    TMessage::getInstance()->removeMsg(919, handle);
    EXPECT_EQ(ended.count, 1);
    ASSERT_NE(main->walkers()[0].move, nullptr);
    EXPECT_TRUE(main->walkers()[0].move->isWalking());
}

// Leaving the town clears the entity list, which frees the walkers, before its screens go: the
// screen's own clearing then has nothing of theirs left to read or stop.
TEST_F(MCWalkersTest, ClearingTheWalkersTheTownAlreadyFreedReadsNoneOfThem) {
    MCMainMediator* main = openWithTwoWalkers();
    ASSERT_NE(main, nullptr);
    main->walkOn(0);  // one walking, one still waiting for its turn
    ASSERT_NE(main->walkers()[0].move, nullptr);
    // From here the screen's list still holds pointers to freed walkers. Clearing must empty that
    // list without following any of them.
    manager_->clear();
    main->clearMercenarys();
    EXPECT_TRUE(main->walkers().empty());
}

}  // namespace

namespace {

class MCWalkerTouchTest : public MCWalkersTest {
protected:
    // Collectors 1 (plunderable), 2 and 3 (not), walking as tags 0, 1 and 2.
    MCMainMediator* openWithThree() {
        MCMainMediator* main = openMain();
        if (main == nullptr || !install()) return nullptr;
        GuildZhuizhaiListAnswer a;
        a.set_guildid(kOwnGuild);
        for (uint32_t id : {1u, 2u, 3u}) {
            ZhuizhaiPlayer* p = a.add_zhuizhaiplayers();
            p->set_playerid(id);
            p->set_guildid(kOwnGuild);
            p->set_canbehijack(id == 1 ? 1 : 0);
        }
        // Told straight to the client, so the model knows which collectors are plunderable. The
        // walkers below are then made by hand with indexes in the same order as this list.
        ServerTool::getInstance()->sendMsg(369, &a);
        for (long i = 0; i < 3; ++i) main->showMercenarysOneFrame(i, 101001, "W", 1, false);
        // The told list also queues these collectors to be made on later frames. Emptying the
        // queue keeps the count at the three made by hand.
        main->pendingIds().clear();
        if (main->walkers().size() != 3) return nullptr;
        // A role box of 80 x 100 for each.
        for (const fightNS::MCEntityAction& w : main->walkers()) {
            if (w.entity->getAnimationGroup() == nullptr) return nullptr;
            // Fixed sizes make the touch limits below computable whatever the model's own figures
            // are. The height must agree with roleHeight().
            w.entity->getAnimationGroup()->m_config.rolewidth = 80;
            w.entity->getAnimationGroup()->m_config.roleheight = 100;
        }
        return main;
    }
    static cocos2d::Node* holder(MCMainMediator* main, size_t i) { return main->walkers()[i].entity->getHolder(); }
    static float roleHeight(MCMainMediator*) { return 100.0f; }
    // The screen point of a place in the walkers' layer.
    static cocos2d::Vec2 screenAt(MCMainMediator* main, float x, float y) {
        return holder(main, 0)->getParent()->convertToWorldSpace(cocos2d::Vec2(x, y));
    }
    fightNS::EntityMonster* hit(MCMainMediator* main, float x, float y) {
        cocos2d::Touch touch;
        // The touch takes window coordinates while the tests speak in those of the walkers' layer,
        // so the point is converted twice: layer to world, then world to window.
        const cocos2d::Vec2 at = touches_.windowPointFor(screenAt(main, x, y));
        touch.setTouchInfo(0, at.x, at.y);
        return controller(main)->checkTouchEntitys(&touch);
    }
};

TEST_F(MCWalkerTouchTest, OfOverlappingWalkersTheHigherWinsAndNoneAtTheBottomEdge) {
    MCMainMediator* main = openWithThree();
    ASSERT_NE(main, nullptr);
    holder(main, 0)->setPosition(1200, 100);
    holder(main, 1)->setPosition(1200, 120);
    holder(main, 2)->setPosition(1600, 0);
    // Feet at 100 and 120 with a height of 100 both cover 125, and the walker standing higher
    // wins. At 110 only the lower one is left.
    EXPECT_EQ(hit(main, 1200, 125), main->walkers()[1].entity);
    EXPECT_EQ(hit(main, 1200, 110), main->walkers()[0].entity);  // below the higher one's feet
    // The point lies inside this walker's box of 0 to 100, yet a walker standing at the very
    // bottom cannot be touched.
    EXPECT_EQ(hit(main, 1600, 10), nullptr);
}

TEST_F(MCWalkerTouchTest, APlunderableWalkerIsTouchedHigherUp) {
    MCMainMediator* main = openWithThree();
    ASSERT_NE(main, nullptr);
    const float h = roleHeight(main);
    holder(main, 0)->setPosition(1200, 100);  // plunderable
    holder(main, 1)->setPosition(1500, 100);
    holder(main, 2)->setPosition(1800, 100);
    // With feet at 100 and a height of 100 the head is at 200. A plunderable walker still answers
    // at 340 but not at 360, whereas the others answer at 195 and no longer at 210.
    EXPECT_EQ(hit(main, 1200, 100 + h + 140), main->walkers()[0].entity);
    EXPECT_EQ(hit(main, 1200, 100 + h + 160), nullptr);
    EXPECT_EQ(hit(main, 1500, 100 + h - 5), main->walkers()[1].entity);
    EXPECT_EQ(hit(main, 1500, 100 + h + 10), nullptr);
}

TEST_F(MCWalkerTouchTest, ATapOpensTheTargetPanelAndADragDoesNot) {
    const struct {
        float dx;
        bool opens;
    } cases[] = {{0, true}, {15, true}, {-15, true}, {16, false}, {-16, false}};
    MCMainMediator* main = openWithThree();
    ASSERT_NE(main, nullptr);
    const float h = roleHeight(main);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        // A drag in the case before may have shifted the map. The offset is reset and the feet are
        // worked out afresh, so each case starts at the same screen point.
        main->resetMapView();
        // Each walker wide enough apart that the drag's end still lies on the one touched.
        const cocos2d::Vec2 feet = holder(main, 0)->getParent()->convertToNodeSpace(cocos2d::Vec2(700, 300));
        holder(main, 0)->setPosition(feet);
        const cocos2d::Vec2 at = screenAt(main, feet.x, feet.y + h / 2);
        began(at.x, at.y);
        // The box is 80 wide, 40 to each side of the feet, so even a move of 16 ends on the
        // walker. What keeps the panel shut is the distance moved, not a miss.
        ended(at.x + c.dx, at.y);
        EXPECT_EQ(townScreens()->getMediator(122, false) != nullptr, c.opens);
        townScreens()->releaseMediator(122);
        frames(30);  // the panel's closing effect ends and its layer goes
    }
}

}  // namespace

namespace {

class MCWalkerFlagTest : public MCWalkersTest {
protected:
    // Tells the client of a single plunderable collector under the given guild id. The walker
    // itself appears on a following frame, so callers run one before they look.
    static void tellCollectors(uint32_t guild, uint32_t level) {
        GuildZhuizhaiListAnswer a;
        a.set_guildid(guild);
        ZhuizhaiPlayer* p = a.add_zhuizhaiplayers();
        p->set_playerid(5);
        p->set_machaiid(101001);
        p->set_canbehijack(1);
        p->set_zhuizhailv(level);
        ServerTool::getInstance()->sendMsg(369, &a);
    }
    static cocos2d::Node* flagOf(MCMainMediator* main) {
        // The newest walker is the last in the list, which is the one the latest told collector
        // produced.
        return main->walkers().back().entity->getHeadNode()->getChildByTag(255);
    }
};

TEST_F(MCWalkerFlagTest, OnlyTheQuickListFlagsPlunderableWalkersInTheirLevelsColour) {
    MCMainMediator* main = openMain();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(install());
    tellCollectors(kOwnGuild, 2);
    frame();
    ASSERT_EQ(main->walkers().size(), 1u);
    EXPECT_EQ(flagOf(main), nullptr);
    // The largest uint32_t in the guild field stands for the quick list instead of a real guild.
    // The collector is otherwise the same as before, so the flag can come only from the list it is
    // in.
    tellCollectors(4294967295u, 2);
    frame();
    ASSERT_EQ(main->walkers().size(), 2u);
    cocos2d::Node* flag = flagOf(main);
    ASSERT_NE(flag, nullptr);
    cocos2d::ui::Scale9Sprite* bg = nullptr;
    for (cocos2d::Node* child : flag->getChildren())
        if (auto* s = dynamic_cast<cocos2d::ui::Scale9Sprite*>(child)) bg = s;
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getSpriteFrame(), cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ZhuiZhaiBlue.png"));
}

// Two confirms before the answer buy one attempt.
TEST_F(MCMainScreenTest, ASecondPurchaseConfirmBeforeTheAnswerSendsNothing) {
    tagVIPSet vip = tableRow<tagVIPSet>(0);
    vip.hijackBuyTimes = 2;
    setRows(fightNS::GameConfigData::getInstance()->m_VIPSet, {vip});
    tagZhuizhaiBuyHijackSet second = tableRow<tagZhuizhaiBuyHijackSet>(2);
    second.price = 40;
    setRows(fightNS::GameConfigData::getInstance()->m_ZhuizhaiBuyHijackSet, {second});
    MCMainMediator* main = openSettled();
    ASSERT_NE(main, nullptr);
    tellState(1, 3, 1);
    // Enough diamonds for many purchases at 40, and one purchase of the two allowed is still open.
    // Neither money nor allowance can be what stops the second confirm.
    setAttr(fightNS::ATTR_DIAMOND, 1000);
    const size_t buys = sentCount(386);
    for (int tap = 0; tap < 2; ++tap) {
        // The dialog has to open a second time as well, since the first answer has not been acted
        // on. Only the confirm's sending is held back.
        press(main->getView(), "onPlusClick");
        ASSERT_NE(dialog(), nullptr) << tap;
        press(dialog()->getView(), "onCertainClick");
    }
    flushed();
    EXPECT_EQ(sentCount(386), buys + 1);
    ASSERT_TRUE(pump([&] { return main->model()->state().buycount == 2; }));
    // The count reaches 2 with the first answer. Flushing once more gives a second one the time to
    // arrive, so the last check would notice a double purchase.
    flushed();
    EXPECT_EQ(main->model()->state().buycount, 2);
}

}  // namespace

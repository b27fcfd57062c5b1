// The battle interface over a headless battle with a real hero: the automatic fight's tree by
// map kind and its end on 639, the henchman calls of the own and of another player, and the
// joystick held through the window.
#include "Classes/modules/battle/mapAI/StageBattleFixture.h"
#include "Classes/modules/battle/ui/HudFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "SkillListAnswer.pb.h"
#include "SyncCallMazaiEntityNotify.pb.h"
#include "engine/ControlButton.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "game/ServerTool.h"
#include "EntityJudge.h"
#include "EntityMonster.h"
#include "MonsterAI.h"
#include "game/MercenaryManager.h"
#include "game/PlayerOthers.h"
#include "game/st_OtherPlayerInfo.h"
#include "modules/battle/ui/BattleSceneController.h"
#include "modules/battle/ui/BattleSkillMediator.h"
#include "modules/common/VirtualControlControler.h"
#include "modules/common/VirtualControlMediator.h"
#include "support/TableRows.h"
#include "support/HeapChecked.h"

namespace {

// What these tests change on the player, in the tables and in the automatic flag is put back in
// TearDown, so that one test does not colour the next.
class HudFighter : public StageBattleTest {
protected:
    void SetUp() override {
        StageBattleTest::SetUp();
        // A fatal failure in the base's SetUp ends only that function; without this check the
        // lines below would go on with a battle that was not built.
        if (HasFatalFailure()) return;
        savedLevel_ = player()->getLevel();
        savedJob_ = player()->getJob();
        savedId_ = player()->getId();
        player()->setAttr(fightNS::ATTR_LEVEL, 30);
        player()->setId(kMe);
        // The flag is global. Left at 1 by an earlier test, it would turn the first onAutoFight
        // into a switch back to the hand.
        fightNS::BattleScene_autoFlag = 0;
        // No level threshold for the automatic fight.
        formula_ = std::make_unique<TableRows<tagFormulaConstantSet>>(
            fightNS::GameConfigData::getInstance()->m_FormulaConstant, std::vector<tagFormulaConstantSet>{});
    }
    void TearDown() override {
        fightNS::BattleScene_autoFlag = 0;
        activities_.reset();
        formula_.reset();
        player()->setAttr(fightNS::ATTR_LEVEL, savedLevel_);
        player()->setAttr(fightNS::ATTR_JOB, savedJob_);
        player()->setId(savedId_);
        StageBattleTest::TearDown();
    }
    // Makes the fixture's stage the one stage of the one activity: inActivity(1) leaves a single
    // row with id 1, raidCount 1 and kSceneId in raidIds[0]. A second call replaces that row.
    void inActivity(int activity) {
        tagActivitySet act{};
        act.id = activity;
        act.raidCount = 1;
        act.raidIds[0] = kSceneId;
        activities_ = std::make_unique<TableRows<tagActivitySet>>(fightNS::GameConfigData::getInstance()->m_ActivitySet,
                                                                  std::vector<tagActivitySet>{act});
    }
    fightNS::MonsterAI* heroAi() const { return static_cast<fightNS::EntityMonster*>(hero_)->m_monsterAI; }
    static fightNS::BattleSkillController* skills(fightNS::BattleSceneMediator* hud) {
        return hud->getSkills()->getController();
    }
    // Whether the auto-fight button's normal background is the sheet's frame of that name.
    static bool autoButtonShows(fightNS::BattleSceneMediator* hud, const char* frameName) {
        // The frames are compared by address, so the background must hold the very object the
        // cache keeps under that name. A missing button, frame or background gives false instead
        // of a crash.
        auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(hud->getAutoBtn());
        cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        if (button == nullptr || frame == nullptr) return false;
        cocos2d::ui::Scale9Sprite* back = button->getBackgroundSpriteForState(cocos2d::extension::Control::State::NORMAL);
        return back != nullptr && back->getSpriteFrame() == frame;
    }

    static constexpr uint64_t kMe = 777;
    uint32_t savedLevel_ = 0, savedJob_ = 0;
    uint64_t savedId_ = 0;
    std::unique_ptr<TableRows<tagFormulaConstantSet>> formula_;
    std::unique_ptr<TableRows<tagActivitySet>> activities_;
};

// An activity of 0 stands for a map in no activity, for which inActivity is not called. The kind
// goes to the map row, the job to ATTR_JOB, and tree is the name expected from them.
struct TreeCase {
    const char* name;
    int kind, activity, job;
    const char* tree;
};

class AutoFightTree : public HudFighter, public ::testing::WithParamInterface<TreeCase> {};

// One press is checked wherever it leaves a trace: the flag, the tree's name in the AI and again
// in the judge, the running AI, message 652, a node and the button's frame. Message 639 then has
// to switch the fight off again.
TEST_P(AutoFightTree, IsChosenByTheMapAndTheJobAndEndsOnTheManualSwitch) {
    const TreeCase& c = GetParam();
    writeMapRow(c.kind);
    if (c.activity != 0) inActivity(c.activity);
    player()->setAttr(fightNS::ATTR_JOB, c.job);
    fightNS::BattleSceneMediator* hud = openHud({});
    ASSERT_NE(hud, nullptr);
    // Messages heard while the interface opened are dropped, which leaves the count of 652 to the
    // press alone.
    heard.clear();
    hud->onAutoFight();
    EXPECT_EQ(fightNS::BattleScene_autoFlag, 1);
    EXPECT_EQ(heroAi()->m_treeName, c.tree);
    EXPECT_EQ(hero_->m_judge->m_aiName, c.tree);
    EXPECT_TRUE(hero_->isAIActive());
    EXPECT_EQ(heardCount(652), 1);
    EXPECT_TRUE(hud->getNamedNode("Automaticbattle")->isVisible());
    EXPECT_TRUE(autoButtonShows(hud, "Cancelcombat.png"));
    // A touched skill hands the fight back.
    TMessage::getInstance()->sendMsg(639);
    EXPECT_EQ(fightNS::BattleScene_autoFlag, 0);
    EXPECT_EQ(heroAi()->m_treeName, "");
    EXPECT_FALSE(hero_->isAIActive());
    EXPECT_FALSE(hud->getNamedNode("Automaticbattle")->isVisible());
    EXPECT_TRUE(autoButtonShows(hud, "AutomaticBattle.png"));
}

// In these rows the job picks the first half of the name (1 moskbelkor, 2 turvik, 3 lunefa, 4
// shuangjian) and the map the second: PVP1 for kind 4 and for kind 3 in activity 1, PVE for the
// rest. The last two rows share kind 3 and differ in the activity.
INSTANTIATE_TEST_SUITE_P(
    Maps, AutoFightTree,
    ::testing::Values(TreeCase{"stage", 1, 0, 1, "moskbelkor_PVE"}, TreeCase{"stageOtherJob", 2, 0, 3, "lunefa_PVE"},
                      TreeCase{"arena", 4, 0, 2, "turvik_PVP1"},
                      TreeCase{"activityArena", 3, 1, 4, "shuangjian_PVP1"},
                      TreeCase{"otherActivity", 3, 2, 1, "moskbelkor_PVE"}),
    [](const ::testing::TestParamInfo<TreeCase>& i) { return std::string(i.param.name); });

// onAutoFight is a toggle: the first call sets the flag to 1, the second sets it to 0 and leaves
// the AI without a tree, with no message 639 from the test.
TEST_F(HudFighter, ASecondPressSwitchesTheFightBackToTheHand) {
    writeMapRow(1);
    player()->setAttr(fightNS::ATTR_JOB, 1);
    fightNS::BattleSceneMediator* hud = openHud({});
    ASSERT_NE(hud, nullptr);
    hud->onAutoFight();
    ASSERT_EQ(fightNS::BattleScene_autoFlag, 1);
    heard.clear();
    hud->onAutoFight();
    EXPECT_EQ(fightNS::BattleScene_autoFlag, 0);
    EXPECT_EQ(heroAi()->m_treeName, "");
    EXPECT_EQ(heardCount(652), 0);
    EXPECT_FALSE(hud->getNamedNode("Automaticbattle")->isVisible());
}

// The monster panel watches the fighter hit last. The pool takes that fighter back and lends the
// same object to a new fighter: the panel must not report the newcomer as the one it watched.
TEST_F(HudFighter, APooledFighterLentAgainIsNotTheOneTheMonsterPanelWatched) {
    writeMapRow(3);
    inActivity(1);
    fightNS::BattleSceneMediator* hud = openHud({});
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->getMonsterUI(), nullptr);
    fightNS::Entity* watched = manager_->CreateMonster(0, "role/hero1.mobile", 2, 0, false, nullptr);
    ASSERT_NE(watched, nullptr);
    watched->m_judge->m_hp = watched->m_judge->m_maxHp = 1000;
    fightNS::HitPointsChange hit{600, watched->m_judge, kMe};
    TMessage::getInstance()->sendMsg(613, &hit);
    // Message 613 only reports the hit, so the health is taken off by hand: 1000 - 600 = 400,
    // which the panel then tells as 40.
    watched->m_judge->m_hp -= 600;
    HeardMessages heard627({{627, Payload::Int32}});
    TMessage::getInstance()->sendMsg(622);

    // Both calls come before the next CreateMonster, because the fighter has to be back in the
    // pool to be lent again. From here on watched serves only as an address.
    manager_->freeEnity(watched);
    manager_->checkEntityClean();
    fightNS::Entity* newcomer = manager_->CreateMonster(0, "role/hero1.mobile", 2, 0, false, nullptr);
#ifndef GAME_CHUNKS_POISON
    // The case is about one object with two lives; another address would leave nothing to test. A
    // build with GAME_CHUNKS_POISON defined does not ask for it.
    ASSERT_EQ(newcomer, watched) << "the pool lends the same fighter again";
#endif
    newcomer->m_judge->m_hp = 900;
    newcomer->m_judge->m_maxHp = 1000;
    TMessage::getInstance()->sendMsg(622);
    // 400 of 1000 while it was there; then no watched monster: 100, not the newcomer's 90.
    EXPECT_EQ(heard627.heard, (std::vector<std::pair<int, int32_t>>{{627, 40}, {627, 100}}));
}

// Henchmen of the support slots: (config id, star, quality, train level, level, attack).
class HenchmanCall : public HudFighter {
protected:
    void SetUp() override {
        HudFighter::SetUp();
        fightNS::MercenaryManager* m = fightNS::MercenaryManager::getInstance();
        savedOwned_ = m->m_owned;
        for (int i = 0; i < fightNS::MercenaryManager::kSupportSlots; ++i) savedSupport_[i] = m->m_support[i];
    }
    // The manager gets its old pointers back while henchmen_ still lives. Left as it was, m_owned
    // would point at freed records once the fixture is gone.
    void TearDown() override {
        fightNS::MercenaryManager* m = fightNS::MercenaryManager::getInstance();
        m->m_owned = savedOwned_;
        for (int i = 0; i < fightNS::MercenaryManager::kSupportSlots; ++i) m->m_support[i] = savedSupport_[i];
        HudFighter::TearDown();
    }
    // Makes the manager own exactly these records and fills its slots with config ids, 0 for an
    // empty slot. The slots need at least kSupportSlots entries. A second call destroys the
    // records of the first, which the rebuild test relies on.
    void supportSlots(std::vector<fightNS::_MercenaryInfo> henchmen, std::vector<int> slots) {
        fightNS::MercenaryManager* m = fightNS::MercenaryManager::getInstance();
        henchmen_ = std::move(henchmen);
        m->m_owned.clear();
        // The addresses are taken after the move and by reference, so they belong to the elements
        // of henchmen_; that vector must not grow while the manager points into it.
        for (fightNS::_MercenaryInfo& h : henchmen_) m->m_owned.push_back(&h);
        for (int i = 0; i < fightNS::MercenaryManager::kSupportSlots; ++i) m->m_support[i] = slots[i];
    }
    static fightNS::_MercenaryInfo henchman(int id, int star, int quality, int train, int level, int attack) {
        fightNS::_MercenaryInfo h;
        h.configId = id;
        h.star = star;
        h.quality = quality;
        h.trainLevel = train;
        h.level = level;
        h.attrs[1] = attack;
        return h;
    }
    // The skill list answer fills the henchman queue.
    fightNS::BattleSceneMediator* openWithList() {
        fightNS::BattleSceneMediator* hud = openHud({});
        if (hud == nullptr) return nullptr;
        // The answer names no skill at all; the queue is filled all the same.
        SkillListAnswer a;
        a.set_result(0);
        a.set_playerid(kMe);
        a.set_propnum(0);
        a.set_cdpropnum(0);
        ServerTool::getInstance()->sendMsg(134, &a, false);
        return hud;
    }
    // The calls are copied out and stay pending, so the counts add up over a test: 1 after the
    // first call that sends, 2 after the second.
    std::vector<SyncCallMazaiEntityNotify> calls() const {
        const auto& q = brains_.getMazaiQueue().pending();
        return {q.begin(), q.end()};
    }
    void call(uint64_t playerId) { TMessage::getInstance()->sendMsg(645, &playerId); }

    std::vector<fightNS::_MercenaryInfo> henchmen_;
    std::vector<fightNS::_MercenaryInfo*> savedOwned_;
    int32_t savedSupport_[fightNS::MercenaryManager::kSupportSlots] = {};
};

// Each call takes the front henchman out of the queue, and a third call finds nobody and sends
// nothing. The figures are the record's own except the attack: 33 goes out as 330 and 12 as 120.
TEST_F(HenchmanCall, TheOwnCallSendsTheFirstSupportHenchmanWithTenTimesItsAttack) {
    writeMapRow(1);
    // Slot order, not list order: slot 2 holds 602, slot 4 holds 601; slot 3 names nobody owned.
    supportSlots({henchman(601, 2, 3, 4, 15, 12), henchman(602, 5, 1, 2, 40, 33)}, {0, 602, 999, 601, 0});
    fightNS::BattleSceneMediator* hud = openWithList();
    ASSERT_NE(hud, nullptr);
    // Of the five slots 0, 602, 999, 601 and 0 only two count: the zeros and the unowned 999 take
    // no place in the queue.
    ASSERT_EQ(skills(hud)->m_machaiQueue.size(), 2u);
    EXPECT_TRUE(hud->checkCanCallMachaiHelp());
    call(kMe);
    std::vector<SyncCallMazaiEntityNotify> sent = calls();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].realid(), 602);
    EXPECT_EQ(sent[0].star(), 5);
    EXPECT_EQ(sent[0].quality(), 1);
    EXPECT_EQ(sent[0].qualitylevel(), 2);
    EXPECT_EQ(sent[0].mazailevel(), 40);
    EXPECT_EQ(sent[0].entityid(), 0);
    EXPECT_EQ(sent[0].attack(), 330);
    EXPECT_EQ(sent[0].ownerentityid(), hero_->getEntityId());
    EXPECT_EQ(sent[0].posx(), 400);
    EXPECT_EQ(sent[0].posy(), 300);
    ASSERT_EQ(skills(hud)->m_machaiQueue.size(), 1u);
    EXPECT_EQ(skills(hud)->m_machaiQueue[0].configId, 601);
    call(kMe);
    sent = calls();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].realid(), 601);
    EXPECT_EQ(sent[1].attack(), 120);
    EXPECT_FALSE(hud->checkCanCallMachaiHelp());
    call(kMe);
    EXPECT_EQ(calls().size(), 2u) << "nobody left to call";
}

// The queue must hold copies, not pointers to the manager's records. The rebuilt 601 has 9 and 99
// everywhere, so star 2, level 15 and attack 12 x 10 = 120 show that the old figures were kept.
TEST_F(HenchmanCall, AQueuedHenchmanIsCalledWithItsFiguresAfterTheManagerRebuildsItsLists) {
    writeMapRow(1);
    supportSlots({henchman(601, 2, 3, 4, 15, 12)}, {601, 0, 0, 0, 0});
    fightNS::BattleSceneMediator* hud = openWithList();
    ASSERT_NE(hud, nullptr);
    // The manager's records are rebuilt in the battle: the ones the queue was filled from are gone.
    supportSlots({henchman(601, 9, 9, 9, 99, 99)}, {601, 0, 0, 0, 0});
    call(kMe);
    std::vector<SyncCallMazaiEntityNotify> sent = calls();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].realid(), 601);
    EXPECT_EQ(sent[0].star(), 2);
    EXPECT_EQ(sent[0].mazailevel(), 15);
    EXPECT_EQ(sent[0].attack(), 120);
}

// A single henchman answers both calls, since kind 7 puts it back into the queue each time; on
// kind 1 a queue of one is empty after the first call.
TEST_F(HenchmanCall, OnAMapOfKindSevenTheCalledHenchmanQueuesAgain) {
    writeMapRow(7);
    supportSlots({henchman(601, 1, 1, 1, 10, 5)}, {601, 0, 0, 0, 0});
    fightNS::BattleSceneMediator* hud = openWithList();
    ASSERT_NE(hud, nullptr);
    call(kMe);
    call(kMe);
    std::vector<SyncCallMazaiEntityNotify> sent = calls();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].realid(), 601);
    EXPECT_EQ(sent[1].realid(), 601);
    ASSERT_EQ(skills(hud)->m_machaiQueue.size(), 1u);
}

// Another player's henchmen come from its st_OtherPlayerInfo record and not from the own queue.
// The record also keeps the second from which its next call is allowed.
TEST_F(HenchmanCall, AnotherPlayersCallsWaitSixSecondsEachAndCarryItsOwnFigures) {
    writeMapRow(1);
    constexpr uint64_t kOther = 4242;
    // The fighter and the record bear the same id: the first gives the place of the call, the
    // second the henchman's figures.
    fightNS::Entity* other = manager_->CreateMonster(0, "role/hero1.mobile", 1, kOther, false, nullptr);
    ASSERT_NE(other, nullptr);
    other->setPixPosXZ(650, 250);
    auto record = std::make_unique<fightNS::st_OtherPlayerInfo>();
    record->setId(kOther);
    fightNS::fightMachaiBaseInfo a;
    a.id = 701;
    a.star = 3;
    a.quality = 2;
    a.qualityLevel = 1;
    a.level = 22;
    a.attack = 7;
    fightNS::fightMachaiBaseInfo b = a;
    b.id = 702;
    record->m_machais = {a, b};
    fightNS::PlayerOthers* others = fightNS::GameServerData::getInstance()->getPlayerOthers();
    ASSERT_EQ(others->AddPlayer(record.get()), 0);
    // A failed ASSERT leaves the test early, and this destructor runs then too. Being declared
    // after record, it is destroyed before it, so the list does not keep a pointer to a freed
    // record.
    struct Unlist {
        fightNS::PlayerOthers* others;
        ~Unlist() { others->DelPlayer(kOther); }
    } unlist{others};
    fightNS::BattleSceneMediator* hud = openWithList();
    ASSERT_NE(hud, nullptr);
    // With now at 12345 this gives (12 + 1) * 1000 = 13000. The wait is kept in whole seconds:
    // from such a start 5999 ms still fall into second start + 5, and one more reaches start + 6.
    clock_.set((clock_.now() / 1000 + 1) * 1000);  // on a whole second
    const uint64_t start = clock_.now() / 1000;
    call(kOther);
    std::vector<SyncCallMazaiEntityNotify> sent = calls();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].realid(), 701);
    EXPECT_EQ(sent[0].star(), 3);
    EXPECT_EQ(sent[0].quality(), 2);
    EXPECT_EQ(sent[0].qualitylevel(), 1);
    EXPECT_EQ(sent[0].mazailevel(), 22);
    EXPECT_EQ(sent[0].attack(), 70);
    EXPECT_EQ(sent[0].ownerentityid(), kOther);
    EXPECT_EQ(sent[0].posx(), 650);
    EXPECT_EQ(record->m_machaiNextCallTime, start + 6);
    clock_.advance(5999);
    call(kOther);
    EXPECT_EQ(calls().size(), 1u) << "still waiting";
    // A call that comes too early does not use up the henchman: 702 is still on the list.
    EXPECT_EQ(record->m_machais.size(), 1u);
    clock_.advance(1);
    call(kOther);
    sent = calls();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].realid(), 702);
    EXPECT_TRUE(record->m_machais.empty());
    EXPECT_TRUE(skills(hud)->m_machaiQueue.empty()) << "the own queue is untouched";
}

}  // namespace

namespace {

// A finger held on the battle interface, through the window as a player's would come.
struct StickCase {
    const char* name;
    float dx, dy;      // from the knob's rest point; ignored when `atX` is set
    float atX, atY;    // a window point of its own (GL points), 0 for none
    int direction;     // of the hero's walk: 1 right, -1 left, 0 standing
};

class StickWalk : public HudFighter, public ::testing::WithParamInterface<StickCase> {};

// A finger goes down at the case's point, stays for 30 frames and is lifted. The hero's x before,
// during and after tells whether it walked, which way, and whether it stopped.
TEST_P(StickWalk, HoldingTheStickWalksTheHeroOnlyFromInsideItsArea) {
    const StickCase& c = GetParam();
    writeMapRow(1);
    fightNS::BattleSceneMediator* hud = openHud({});
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->getVirtualControl()->getControl(), nullptr);
    EXPECT_EQ(hud->getVirtualControl()->getControl()->area(), cocos2d::Rect(0, 0, 420, 420));
    frame();
    cocos2d::Node* knob = hud->getVirtualControl()->getHub();
    const cocos2d::Vec2 rest = knob->getParent()->convertToWorldSpace(knob->getPosition());
    // An atX other than 0 wins: (421, 100) is taken as it stands, one point beyond the area's edge
    // at 420, while "right" becomes the rest point plus (60, 0).
    const cocos2d::Vec2 at = c.atX != 0 ? cocos2d::Vec2(c.atX, c.atY) : rest + cocos2d::Vec2(c.dx, c.dy);
    const float startX = hero_->getPixPosX();
    cocos2d::TouchInjector touches;
    // Window points count y from the top, GL points from the bottom of a view 640 high, so a GL y
    // of 421 is sent as 219.
    touches.began(0, at.x, 640 - at.y);
    frames(30);
    const float heldX = hero_->getPixPosX();
    if (c.direction > 0) { EXPECT_GT(heldX, startX + 20); }
    if (c.direction < 0) { EXPECT_LT(heldX, startX - 20); }
    if (c.direction == 0) { EXPECT_EQ(heldX, startX); }
    touches.ended(0, at.x, 640 - at.y);
    // The walk gets three frames to come to its end before the reference is read; the 20 frames
    // after that must change nothing.
    frames(3);
    const float liftedX = hero_->getPixPosX();
    frames(20);
    EXPECT_EQ(hero_->getPixPosX(), liftedX) << "the lifted finger stops the walk";
}

INSTANTIATE_TEST_SUITE_P(Fingers, StickWalk,
                         ::testing::Values(StickCase{"right", 60, 0, 0, 0, 1}, StickCase{"left", -60, 0, 0, 0, -1},
                                           StickCase{"justOutsideTheArea", 0, 0, 421, 100, 0},
                                           StickCase{"aboveTheArea", 0, 0, 100, 421, 0}),
                         [](const ::testing::TestParamInfo<StickCase>& i) { return std::string(i.param.name); });

}  // namespace

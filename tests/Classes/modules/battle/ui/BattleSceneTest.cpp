/*
 * Opens the battle interface, screen 0, on a test scene and checks it through what it shows, the
 * keys it sends and the messages it posts. The tests act on it by posting numbered messages, by
 * touch records or by calling the controller's handlers. The map row has to be in place before the
 * interface opens, since the map's kind decides its buttons and controls. Further fixtures put a
 * local game server behind it, so that leave requests, notices and refused logins cross a real
 * link. Managers, player and pause state are shared by the tests, which is why the fixtures
 * release the screens and restore those values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <string>
#include <utility>
#include <vector>

#include "Classes/modules/battle/ui/HudFixture.h"
#include "AnimationGroup.h"
#include "CommonRequest.pb.h"
#include "LocalGameServer.h"
#include "comm/Network.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "modules/login/LoginMediatorManager.h"
#include "SkillListAnswer.pb.h"
#include "comm/EnterFrameManager.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/AutoLoginManager.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "inc/TouchEventData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/zhuizhai/ZhuizhaiManager.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/ui/BattleSceneController.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/battle/ui/BattleSkillMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CoolDownTimer.h"
#include "modules/common/VirtualControlMediator.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/tower/ui/raidUI/RaidController.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "support/KeptScene.h"
#include "support/OverLocalServer.h"
#include "support/ReloginRefusals.h"

namespace {

using fightNS::BattleSceneController;
using fightNS::BattleSceneMediator;
using fightNS::BattleSkillController;
using fightNS::BattleSkillMediator;

// The keys the skill buttons press and release, in order.
std::vector<std::pair<int, bool>>& keys() {
    // The record is a static inside a function because the key callback is a plain function
    // pointer and can carry no fixture with it. It outlives a test, so SetUp clears it.
    static std::vector<std::pair<int, bool>> k;
    return k;
}
void recordKey(int key, bool down) { keys().emplace_back(key, down); }

// Battle screen 0 as the battle session opens it, on a map of the test's kind.
class Hud : public HudTest {
protected:
    static constexpr uint64_t kMe = 777;

    void SetUp() override {
        HudTest::SetUp();
        layer_->removeFromParent();  // the screen loads its own
        // The callback is one static pointer for the whole controller; the old one is kept so that
        // TearDown can put it back.
        savedKeys_ = BattleSkillController::keyInput;
        BattleSkillController::keyInput = recordKey;
        keys().clear();
        savedId_ = me()->getId();
        me()->setId(kMe);
        me()->setAttr(fightNS::ATTR_LEVEL, 30);
        // Job 1 fits the skill rows written with job 1; a row of another job, such as 5, is not
        // this player's.
        me()->setAttr(fightNS::ATTR_JOB, 1);
        EnterFrameManager::start();
    }
    void TearDown() override {
        // The screens go first, while the tables and the key callback they may still use are in
        // place.
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        // A test may end with the battle paused; frames have to run again for whoever comes next.
        EnterFrameManager::start();
        BattleSkillController::keyInput = savedKeys_;
        me()->setId(savedId_);
        skills_.reset();
        chinese_.reset();
        formula_.reset();
        buffIcons_.reset();
        HudTest::TearDown();
    }
    // The current map row of (id, kind, folder).
    void onMapRow(int id, int kind, const char* folder = "") {
        tagMapSet map{};
        map.id = id;
        map.type = kind;
        // The copy stops one short of the field, and the zeroed struct supplies the terminator, so
        // a folder name that is too long is cut and still ends.
        std::strncpy(map.mapFolder, folder, sizeof(map.mapFolder) - 1);
        maps_ = std::make_unique<TableRows<tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet,
                                                       std::vector<tagMapSet>{map});
        // The player's scene id is what leads to the row, so it has to be the same id.
        me()->setSceneId(id);
    }
    // Creates the interface if it is not open yet, hangs it on the test's scene and runs one
    // frame. It returns null after a recorded failure, because an ASSERT cannot leave a function
    // that returns a value; the caller has to check.
    BattleSceneMediator* open() {
        auto* hud = dynamic_cast<BattleSceneMediator*>(fightNS::BattleMediatorManager::getInstance()->getMediator(0, true));
        EXPECT_NE(hud, nullptr);
        if (hud != nullptr) hud->registerTarget(scene_);
        frame();
        return hud;
    }
    static cocos2d::Node* named(BattleSceneMediator* hud, const char* name) { return hud->getNamedNode(name); }
    // Skill rows: (id, slot, job, icon).
    void skillRows(std::vector<std::tuple<int, int, int, const char*>> rows) {
        std::vector<tagSkillSet> out;
        for (auto& [id, slot, job, icon] : rows) {
            // A row starts from its id alone, and the three fields written below are those the
            // tests need to differ.
            tagSkillSet r = tableRow<tagSkillSet>(id);
            r.bindSlot = slot;
            r.iJob = job;
            std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
            out.push_back(r);
        }
        // The given rows replace the whole skill table, so an id left out, such as 6001 in the
        // list test, has no row.
        skills_ = std::make_unique<TableRows<tagSkillSet>>(fightNS::GameConfigData::getInstance()->m_SkillSet, out);
    }
    // Binds skill `id` to button slot n (1 to 4) in the player's command table.
    void bind(int slot, uint32_t id) {
        fightNS::CommandSkillStruct c;
        c.skillId = id;
        // The command table is keyed by the slot's entry in static_keyCheck_Profile_Defines, not
        // by the slot number. The player outlives the test, so tests that bind skills clear the
        // table at their end.
        me()->m_boundCommands[fightNS::static_keyCheck_Profile_Defines[slot]] = c;
    }
    // Plays the server's skill list answer into ServerTool without a link. The player id decides
    // whose list it is: the interface ignores one for kMe + 1.
    void answerSkills(BattleSceneMediator* hud, uint64_t player, std::vector<uint32_t> ids) {
        SkillListAnswer a;
        a.set_result(0);
        a.set_playerid(player);
        for (uint32_t id : ids) a.add_skilllist(id);
        a.set_propnum(0);
        a.set_cdpropnum(0);
        ServerTool::getInstance()->sendMsg(134, &a, false);
        (void)hud;
    }
    static BattleSkillController* skillsOf(BattleSceneMediator* hud) { return hud->getSkills()->getController(); }
    // One touch record of the points (GL points) posted as the view's multi-touch began/ended.
    void touchRecord(int id, const std::vector<cocos2d::Vec2>& points) {
        touchObjects_.clear();
        std::vector<cocos2d::Touch*> touches;
        for (size_t i = 0; i < points.size(); ++i) {
            auto t = std::make_unique<cocos2d::Touch>();
            // The points are given as GL points with y from the bottom, the touch wants y from the
            // top of the 640 high view: 40 becomes 600. The index serves as the touch's id.
            t->setTouchInfo(static_cast<int>(i), points[i].x, 640 - points[i].y);
            touches.push_back(t.get());
            // The vector owns the touches through pointers, so growing it moves the pointers and
            // not the touches; the raw addresses collected beside it stay valid.
            touchObjects_.push_back(std::move(t));
        }
        // Kept in a member so that endTouches can lift the very touches that were put down here.
        lastTouches_ = touches;
        TouchsEventData record(&lastTouches_, nullptr);
        TMessage::getInstance()->sendMsg(id, &record);
    }
    // Ends the touches of the last touchRecord, using the same objects. Called twice, it would
    // post the same end again.
    void endTouches() {
        TouchsEventData record(&lastTouches_, nullptr);
        TMessage::getInstance()->sendMsg(303, &record);
    }
    // The position is in the parent's space, so the parent does the conversion. This is the node's
    // middle only for a node anchored at its middle.
    static cocos2d::Vec2 worldCentre(cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

    std::unique_ptr<TableRows<tagSkillSet>> skills_;
    std::unique_ptr<TableRows<tagChinese>> chinese_;
    std::unique_ptr<TableRows<tagFormulaConstantSet>> formula_;
    std::unique_ptr<TableRows<tagBuffIconSet>> buffIcons_;
    std::vector<std::unique_ptr<cocos2d::Touch>> touchObjects_;
    std::vector<cocos2d::Touch*> lastTouches_;
    void (*savedKeys_)(int, bool) = nullptr;
    uint64_t savedId_ = 0;
};

TEST_F(Hud, OpensFromItsLayoutWithEveryDisplayOnItsAnchorAndPostsTheSkillRequestOnce) {
    onMapRow(7001, 1);
    // Listening starts before the interface opens, because 306 is posted while it does.
    HeardMessages heard({306});
    BattleSceneMediator* hud = open();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(heard.order(), std::vector<int>{306});
    EXPECT_EQ(hud->getSkills()->getView(), named(hud, "skill"));
    EXPECT_EQ(hud->getVirtualControl()->getTargetView(), named(hud, "controller"));
    EXPECT_NE(hud->getPlayerUI(), nullptr);
    EXPECT_NE(hud->getMonsterUI(), nullptr);
    EXPECT_NE(hud->getLimitTimer(), nullptr);
    EXPECT_NE(hud->getHitUI(), nullptr);
    EXPECT_FALSE(named(hud, "boss_node")->isVisible());
    EXPECT_FALSE(named(hud, "boss_rank")->isVisible());
    EXPECT_EQ(hud->getRankList(), nullptr);
    EXPECT_FALSE(named(hud, "Automaticbattle")->isVisible());
    // Where no picture can be drawn, render gives false and the two pixel checks are left out; the
    // checks above need no picture.
    if (render()) {
        savePicture("battle_hud");
        // The attack button's orange at its middle, the joystick's knob at its rest point.
        const cocos2d::Vec2 attack = worldCentre(hud->getSkills()->getAttack());
        EXPECT_EQ(pixel(static_cast<int>(attack.x), static_cast<int>(attack.y)), cocos2d::Color4B(230, 90, 30, 255));
        const cocos2d::Vec2 knob = worldCentre(hud->getVirtualControl()->getHub());
        EXPECT_EQ(pixel(static_cast<int>(knob.x), static_cast<int>(knob.y)), cocos2d::Color4B(230, 230, 60, 255));
    }
}

// The expected look for one map. The scales and the shown flags are checked apart from each other,
// since a button can be visible to the engine and still have a scale of 0.
struct KindCase {
    const char* name;
    int id, kind;
    const char* folder;
    float pauseScale, autoScale;
    bool pauseShown, autoShown, sticksShown, bossRank;
};

class HudByKind : public Hud, public ::testing::WithParamInterface<KindCase> {};

TEST_P(HudByKind, SetsThePauseAndAutoButtonsAndTheControls) {
    const KindCase& c = GetParam();
    onMapRow(c.id, c.kind, c.folder);
    BattleSceneMediator* hud = open();
    ASSERT_NE(hud, nullptr);
    EXPECT_FLOAT_EQ(hud->getPauseBtn()->getScale(), c.pauseScale);
    EXPECT_FLOAT_EQ(hud->getAutoBtn()->getScale(), c.autoScale);
    EXPECT_EQ(hud->getPauseBtn()->isVisible(), c.pauseShown);
    EXPECT_EQ(hud->getAutoBtn()->isVisible(), c.autoShown);
    EXPECT_EQ(named(hud, "skill")->isVisible(), c.sticksShown);
    EXPECT_EQ(named(hud, "controller")->isVisible(), c.sticksShown);
    EXPECT_EQ(named(hud, "boss_rank")->isVisible(), c.bossRank);
    EXPECT_EQ(hud->getRankList() != nullptr, c.bossRank);
}

// In the tutorial and arena rows the buttons are taken away by a scale of 0 while isVisible stays
// true. The tutorial is told by its id 1010, as its kind 1 is an ordinary stage's; the two
// anabasis rows share kind 6 and differ only in the folder, of which "arena" hides the pause
// button.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HudByKind,
    ::testing::Values(KindCase{"tutorial", 1010, 1, "", 0, 0, true, true, true, false},
                      KindCase{"stage", 7001, 2, "", 1, 1, true, true, true, false},
                      KindCase{"arena", 7001, 4, "", 0, 0, true, true, false, false},
                      KindCase{"anabasisArena", 7001, 6, "arena", 1, 1, false, true, true, false},
                      KindCase{"anabasis", 7001, 6, "yuanzheng", 1, 1, true, true, true, false},
                      KindCase{"leaveKind", 7001, 7, "", 1, 1, true, false, true, false},
                      KindCase{"worldBoss", 7001, 5, "", 1, 1, true, true, true, true},
                      KindCase{"guildBoss", 7001, 14, "", 0, 1, true, true, true, false}),
    [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

TEST_F(Hud, WorldBossAndTeamCopyTurnPauseIntoAFiftyBySeventyLeaveButton) {
    for (int kind : {5, 11}) {
        onMapRow(7001, kind);
        BattleSceneMediator* hud = open();
        ASSERT_NE(hud, nullptr);
        auto* pause = dynamic_cast<cocos2d::extension::ControlButton*>(hud->getPauseBtn());
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(pause->getPreferredSize(), cocos2d::Size(50, 70)) << kind;
        // The interface has to be released within the loop: otherwise open would get the one made
        // for kind 5 again and kind 11 would not be tried.
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
    }
}

// A changed text waits for the end of the animation, and only one text waits at a time: "third"
// takes the place of "second", which is not shown.
TEST_F(Hud, TwoTextChangesBeforeTheAnimationEndsShowOnlyTheSecond) {
    onMapRow(7001, 1);
    BattleSceneMediator* hud = open();
    auto* label = dynamic_cast<cocos2d::Label*>(named(hud, "label"));
    ASSERT_NE(label, nullptr);
    hud->setTopMidText("first", cocos2d::Color4B(255, 255, 255, 255));
    hud->changeTopMidText("second", cocos2d::Color4B(255, 0, 0, 255));
    hud->changeTopMidText("third", cocos2d::Color4B(0, 255, 0, 255));
    EXPECT_EQ(label->getString(), "first");
    frames(30);  // the 0.3 s timeline ends
    EXPECT_EQ(label->getString(), "third");
    hud->changeTopMidText("fourth", cocos2d::Color4B(0, 255, 0, 255));
    // Clearing drops the text that was waiting, so "fourth" does not appear; the text already on
    // the label stays.
    hud->clearTopMidText();
    frames(30);
    EXPECT_EQ(label->getString(), "third");
}

// The result panel opens on "settle": drawn after the stage's banner, the banner never covers it.
TEST_F(Hud, TheResultPanelDrawsAboveTheStageBanner) {
    onMapRow(7001, 1);
    BattleSceneMediator* hud = open();
    cocos2d::Node* settle = named(hud, "settle");
    cocos2d::Node* banner = named(hud, "label_node");
    ASSERT_NE(settle, nullptr);
    ASSERT_NE(banner, nullptr);
    // Drawing order can be compared by z and position only among children of one parent.
    ASSERT_EQ(settle->getParent(), banner->getParent());
    const auto& siblings = settle->getParent()->getChildren();
    // Drawn in (z, order added); every sibling the panel could lie under comes before it.
    auto drawnAt = [&siblings](const cocos2d::Node* n) {
        return static_cast<long>(std::find(siblings.begin(), siblings.end(), n) - siblings.begin());
    };
    for (cocos2d::Node* other : siblings) {
        if (other == settle) continue;
        // Names the sibling in a failure, which would otherwise read the same for each turn of the
        // loop.
        SCOPED_TRACE(other->getName());
        // A sibling lies below if its z is lower, or if the z is equal and it stands earlier among
        // the children. A new node added after "settle" with the same z would fail here.
        const bool below = other->getLocalZOrder() < settle->getLocalZOrder() ||
                           (other->getLocalZOrder() == settle->getLocalZOrder() && drawnAt(other) < drawnAt(settle));
        EXPECT_TRUE(below);
    }
}

TEST_F(Hud, TheBossCountDownHidesAtZeroAndShowsTheSeconds) {
    onMapRow(7001, 5);
    BattleSceneMediator* hud = open();
    int32_t seconds = 30;
    TMessage::getInstance()->sendMsg(658, &seconds);
    EXPECT_TRUE(named(hud, "boss_node")->isVisible());
    EXPECT_FALSE(named(hud, "boss_label")->isVisible());
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(named(hud, "time_BossLabel"))->getString(), "30");
    seconds = 0;
    // The message carries the address of seconds, so the new value has to be written before the
    // message is sent again.
    TMessage::getInstance()->sendMsg(658, &seconds);
    EXPECT_FALSE(named(hud, "boss_node")->isVisible());
}

// Four buffs are offered to three slots. The fourth, 11, gets none and is not remembered either:
// when 7 goes, 9 moves from slot 3 to slot 2 and slot 3 becomes 0.
TEST_F(Hud, BuffIconsStayPackedFromTheLeft) {
    onMapRow(7001, 1);
    std::vector<tagBuffIconSet> rows;
    for (int type : {5, 7, 9, 11}) {
        tagBuffIconSet r = tableRow<tagBuffIconSet>(type);
        // Type 9 gets a picture of another size, so that its move can be seen in the size of the
        // sprite and not only in the slot number.
        std::strncpy(r.icon, type == 9 ? "chainSpot.png" : "buffFrame.png", sizeof(r.icon) - 1);
        rows.push_back(r);
    }
    buffIcons_ = std::make_unique<TableRows<tagBuffIconSet>>(fightNS::GameConfigData::getInstance()->m_BuffIconSet, rows);
    BattleSceneMediator* hud = open();
    for (int32_t type : {5, 7, 9, 11}) TMessage::getInstance()->sendMsg(647, &type);
    EXPECT_EQ(std::vector<int>({hud->getBuffSlot(1), hud->getBuffSlot(2), hud->getBuffSlot(3)}), std::vector<int>({5, 7, 9}));
    int32_t seven = 7;
    TMessage::getInstance()->sendMsg(648, &seven);
    EXPECT_EQ(std::vector<int>({hud->getBuffSlot(1), hud->getBuffSlot(2), hud->getBuffSlot(3)}), std::vector<int>({5, 9, 0}));
    EXPECT_FALSE(named(hud, "buffiFrame3")->isVisible());
    EXPECT_FALSE(named(hud, "buff3")->isVisible());
    EXPECT_TRUE(named(hud, "buffiFrame2")->isVisible());
    // The second icon now shows the third's frame, the 8 x 8 spot.
    EXPECT_EQ(static_cast<cocos2d::Sprite*>(named(hud, "buff2"))->getContentSize(), cocos2d::Size(8, 8));
    EXPECT_EQ(static_cast<cocos2d::Sprite*>(named(hud, "buff1"))->getContentSize(), cocos2d::Size(40, 40));
    // Removing a buff that is no longer there must leave the others where they are.
    TMessage::getInstance()->sendMsg(648, &seven);
    EXPECT_EQ(std::vector<int>({hud->getBuffSlot(1), hud->getBuffSlot(2), hud->getBuffSlot(3)}), std::vector<int>({5, 9, 0}));
}

TEST_F(Hud, TheChainHintShowsOn634AndHidesOnTheCoolDownOfItsSlot) {
    onMapRow(7001, 1);
    // The two skills sit in different slots, 2 and 3. The hint belongs to slot 2, so the cool-down
    // of 4001 may not end it.
    skillRows({{3001, 2, 0, "Skill_3001.png"}, {4001, 3, 0, "Skill_3001.png"}});
    BattleSceneMediator* hud = open();
    int32_t skill = 3001;
    TMessage::getInstance()->sendMsg(634, &skill);
    EXPECT_TRUE(named(hud, "orange")->isVisible());
    // The payload of 611 is a pair with the skill's id first.
    int32_t other[2] = {4001, 500};
    TMessage::getInstance()->sendMsg(611, other);
    EXPECT_TRUE(named(hud, "orange")->isVisible());
    // The -1 stands in the place of a skill id and belongs to no slot, so the hint has to survive
    // it.
    int32_t henchman[2] = {-1, 500};
    TMessage::getInstance()->sendMsg(611, henchman);
    EXPECT_TRUE(named(hud, "orange")->isVisible());
    int32_t own[2] = {3001, 500};
    TMessage::getInstance()->sendMsg(611, own);
    EXPECT_FALSE(named(hud, "orange")->isVisible());
}

// Runs one list with each kind of bad id through the answer and looks at all four buttons. Only
// slot 1 is filled, since 3001 is bound to it, has a row of the right job and is in the list.
TEST_F(Hud, TheSkillListFillsOneButtonPerBindIdAndSkipsBadIds) {
    onMapRow(7001, 1);
    skillRows({{3001, 1, 1, "Skill_3001.png"}, {3002, 1, 1, "Skill_3002.png"}, {4001, 2, 5, "Skill_2001.png"},
               {5001, 3, 1, "Skill_2001.png"}});
    bind(1, 3001);
    bind(2, 4001);
    bind(3, 5001);
    bind(4, 6001);
    BattleSceneMediator* hud = open();
    BattleSkillMediator* skills = hud->getSkills();
    answerSkills(hud, kMe + 1, {3001});  // another player's list
    EXPECT_EQ(skills->getButton(1)->getTag(), -1);
    EXPECT_TRUE(skillsOf(hud)->m_buttonMap.empty());
    // 0, 1, above 10,000,000, rowless 6001, another job's 4001: skipped.
    answerSkills(hud, kMe, {0, 1, 10000001, 6001, 4001, 3001, 3002});
    EXPECT_TRUE(skills->getButton(1)->isVisible());
    // The tag is 3000 for skill 3001; the cool-down test below names the same skill by 3000 as
    // well. An unfilled button has the tag -1.
    EXPECT_EQ(skills->getButton(1)->getTag(), 3000);
    EXPECT_EQ(skills->getButton(1)->getContentSize(), cocos2d::Size(80, 80));  // 3001's icon, not 3002's
    EXPECT_TRUE(skills->getFrame(1)->isVisible());
    // The three empty slots have three reasons: 4001 is of job 5, 5001 is bound but not in the
    // list, and 6001 has no row.
    EXPECT_FALSE(skills->getButton(2)->isVisible());
    EXPECT_FALSE(skills->getButton(3)->isVisible());
    EXPECT_FALSE(skills->getButton(4)->isVisible());
    EXPECT_TRUE(hud->checkCanUseSkill(1));
    EXPECT_FALSE(hud->checkCanUseSkill(2));
    // There are four slots, so 5 is out of range and must be answered with false.
    EXPECT_FALSE(hud->checkCanUseSkill(5));
    // The cool-downs count from 0 and the buttons from 1: button 1 has m_coolDowns[0].
    EXPECT_NE(skillsOf(hud)->m_coolDowns[0], nullptr);
    EXPECT_EQ(skillsOf(hud)->m_coolDowns[1], nullptr);
    me()->m_boundCommands.clear();
}

// The button is reached by distance from its centre. A touch 81 points to the side sends no key,
// one 79 points above sends key 0 pressed.
TEST_F(Hud, TheAttackButtonReachesSeventyNinePointsNotEightyOne) {
    onMapRow(7001, 1);
    BattleSceneMediator* hud = open();
    const cocos2d::Vec2 c = worldCentre(hud->getSkills()->getAttack());
    touchRecord(301, {c + cocos2d::Vec2(81, 0)});
    EXPECT_TRUE(keys().empty());
    endTouches();
    touchRecord(301, {c + cocos2d::Vec2(0, 79)});
    EXPECT_EQ(keys(), (std::vector<std::pair<int, bool>>{{0, true}}));
    endTouches();
}

TEST_F(Hud, HeldAttackPressesEveryTwelveFramesAndTheEndSendsNoRelease) {
    onMapRow(7001, 1);
    BattleSceneMediator* hud = open();
    const cocos2d::Vec2 c = worldCentre(hud->getSkills()->getAttack());
    // Frame 0: the touch; two touches together: only the first counts.
    touchRecord(301, {c, worldCentre(hud->getSkills()->getButton(2))});
    // Builds the expected keys by frame: pressed at 0, released at 11 and pressed again at 12,
    // released at 23 and pressed at 24. The loop ends at frame 29, before the next release.
    std::vector<std::pair<int, bool>> expected = {{0, true}};
    for (int f = 1; f < 30; ++f) {
        frame();
        if (f == 11 || f == 23) expected.emplace_back(0, false);
        if (f == 12 || f == 24) expected.emplace_back(0, true);
    }
    endTouches();
    // A release caused by the lifted finger could come a little later, so a few frames pass before
    // the record is compared.
    frames(3);
    EXPECT_EQ(keys(), expected);
}

// Touching a skill button is a sign that the player takes over, so 639 is posted even though the
// skill cannot be used yet; only the key is held back.
TEST_F(Hud, ASkillInCoolDownPostsTheManualSwitchButSendsNoKey) {
    onMapRow(7001, 1);
    skillRows({{3001, 1, 1, "Skill_3001.png"}});
    bind(1, 3001);
    BattleSceneMediator* hud = open();
    answerSkills(hud, kMe, {3001});
    ASSERT_TRUE(hud->getSkills()->getButton(1)->isVisible());
    int32_t cd[2] = {3000, 2000};
    TMessage::getInstance()->sendMsg(611, cd);
    // Without a running cool-down the empty key record at the end would prove nothing.
    ASSERT_FALSE(skillsOf(hud)->m_coolDowns[0]->isFinished());
    HeardMessages heard({639});
    touchRecord(301, {worldCentre(hud->getSkills()->getButton(1))});
    EXPECT_EQ(heard.order(), std::vector<int>{639});
    EXPECT_TRUE(keys().empty());
    endTouches();
    me()->m_boundCommands.clear();
}

// Each record lacks something: touches, a payload, or the beginning that belongs to its end. None
// of them may send a key or leave the pressed state behind.
TEST_F(Hud, BadTouchRecordsAreIgnored) {
    onMapRow(7001, 1);
    BattleSceneMediator* hud = open();
    touchRecord(301, {});
    endTouches();
    TMessage::getInstance()->sendMsg(301, nullptr);
    TMessage::getInstance()->sendMsg(303, nullptr);
    touchRecord(303, {cocos2d::Vec2(10, 10)});  // an end that never began
    EXPECT_TRUE(keys().empty());
    EXPECT_FALSE(skillsOf(hud)->m_pressed);
}

TEST_F(Hud, SkillGuideFiveHighlightsNinetySixSquareAtTheOffset) {
    onMapRow(7001, 1);
    BattleSceneMediator* hud = open();
    fightNS::GuiPareStruct g;
    g.circle = true;
    // The offset becomes the origin of the highlighted square, and the side for guide 5 is 96,
    // which gives (30, 40, 96, 96).
    g.offset = cocos2d::Vec2(30, 40);
    EXPECT_TRUE(hud->ClickSkillGuide(g, 5));
    ASSERT_NE(hud->getSkills()->m_guides.layer, nullptr);
    EXPECT_EQ(hud->getSkills()->m_guides.layer->getObRect(), cocos2d::Rect(30, 40, 96, 96));
}

// The interface keeps one guide layer for round guides and one for rectangular ones. The pause
// press answers only the round guide, so the other layer has to survive it.
TEST_F(Hud, APausePressWithBothGuideLayersRemovesOnlyTheRoundOneAndPosts918Once) {
    onMapRow(7001, 1);
    BattleSceneMediator* hud = open();
    fightNS::GuiPareStruct round;
    round.circle = true;
    fightNS::GuiPareStruct rect;
    EXPECT_TRUE(hud->clickPauseGuide(round));
    EXPECT_TRUE(hud->clickAutoGuide(rect));
    ASSERT_NE(hud->m_guides.layer, nullptr);
    ASSERT_NE(hud->m_guides.rectLayer, nullptr);
    EXPECT_EQ(hud->m_guides.layer->getLocalZOrder(), 20);
    HeardMessages heard({918});
    hud->getController()->onPauseClick(nullptr);
    EXPECT_EQ(heard.order(), std::vector<int>{918});
    EXPECT_EQ(hud->m_guides.layer, nullptr);
    EXPECT_NE(hud->m_guides.rectLayer, nullptr);
    // The press above also opened the pause; this confirms its dialog so that the battle does not
    // stay stopped.
    hud->getController()->onCertainClick(nullptr);
}

TEST_F(Hud, BelowTheLevelThresholdTheAutoButtonOnlyShowsTheNotice) {
    onMapRow(7001, 1);
    tagFormulaConstantSet f = tableRow<tagFormulaConstantSet>(41);
    const float twenty = 20.0f;
    // The threshold is the float that starts at byte 8 of row 41. It is copied in as bytes, so no
    // pointer of another type reads or writes the row.
    std::memcpy(reinterpret_cast<char*>(&f) + 8, &twenty, sizeof(twenty));
    formula_ = std::make_unique<TableRows<tagFormulaConstantSet>>(fightNS::GameConfigData::getInstance()->m_FormulaConstant,
                                                                  std::vector<tagFormulaConstantSet>{f});
    tagChinese t = tableRow<tagChinese>(606);
    std::strncpy(t.text, "auto from level %d", sizeof(t.text) - 1);
    chinese_ = std::make_unique<TableRows<tagChinese>>(fightNS::GameConfigData::getInstance()->m_Chinese,
                                                       std::vector<tagChinese>{t});
    // One level below the 20 of the table, the nearest case that must be refused.
    me()->setAttr(fightNS::ATTR_LEVEL, 19);
    BattleSceneMediator* hud = open();
    HeardMessages heard({652, 639});
    hud->onAutoFight();
    EXPECT_EQ(fightNS::BattleScene_autoFlag, 0);
    // Neither 652 nor 639 is posted: the refused press starts nothing and stops nothing.
    EXPECT_TRUE(heard.order().empty());
    GUINode* notice = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
    ASSERT_NE(notice, nullptr);
    // The %d is filled with the threshold 20 and not with the player's level 19.
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(notice->getRegisterNodeByName("desc"))->getString(), "auto from level 20");
}

// The two buttons of the pause work as a pair: the first posts 643, stops the frame callbacks and
// opens screen 10, the second starts them again and posts 644.
TEST_F(Hud, PauseStopsTheFrameCallbacksAndResumePosts644) {
    onMapRow(7001, 1);
    BattleSceneMediator* hud = open();
    HeardMessages heard({643, 644});
    hud->getController()->onPauseClick(nullptr);
    EXPECT_TRUE(EnterFrameManager::isPaused());
    EXPECT_NE(fightNS::BattleMediatorManager::getInstance()->getMediator(10, false), nullptr);
    hud->getController()->onCertainClick(nullptr);
    EXPECT_FALSE(EnterFrameManager::isPaused());
    EXPECT_EQ(heard.order(), (std::vector<int>{643, 644}));
}

// On kind 11 the pause button opens the dialog but neither stops the frames nor posts 643. Closing
// the dialog posts 644 all the same.
TEST_F(Hud, OnATeamCopyThePauseDialogOpensButTheBattleGoesOn) {
    onMapRow(7001, 11);
    BattleSceneMediator* hud = open();
    HeardMessages heard({643, 644});
    hud->getController()->onPauseClick(nullptr);
    EXPECT_FALSE(EnterFrameManager::isPaused());
    EXPECT_NE(fightNS::BattleMediatorManager::getInstance()->getMediator(10, false), nullptr);
    hud->getController()->onCertainClick(nullptr);
    EXPECT_EQ(heard.order(), std::vector<int>{644});
}

// Neither the pause button nor message 915 may pause on map 1010, though its kind 1 is that of a
// stage where pausing works.
TEST_F(Hud, TheTutorialStageIgnoresThePauseButtonAndTheBackground) {
    onMapRow(1010, 1);
    BattleSceneMediator* hud = open();
    hud->getController()->onPauseClick(nullptr);
    TMessage::getInstance()->sendMsg(915);
    EXPECT_FALSE(EnterFrameManager::isPaused());
    EXPECT_EQ(fightNS::BattleMediatorManager::getInstance()->getMediator(10, false), nullptr);
}

TEST_F(Hud, ALostConnectionOpensTheReconnectDialogOnce) {
    onMapRow(7001, 1);
    // The link is lost away from the town here. The flag is shared, so the test sets it back at
    // its end.
    fightNS::GameServerData::getInstance()->inTown = false;
    BattleSceneMediator* hud = open();
    int32_t lost = 1;
    TMessage::getInstance()->sendMsg(906, &lost);
    EXPECT_TRUE(hud->getController()->isReconnectShown());
    CMediator* first = fightNS::BattleMediatorManager::getInstance()->getMediator(48, false);
    ASSERT_NE(first, nullptr);
    TMessage::getInstance()->sendMsg(906, &lost);
    // The same address shows that the second loss left the open dialog alone.
    EXPECT_EQ(fightNS::BattleMediatorManager::getInstance()->getMediator(48, false), first);
    HeardMessages heard({7});
    // A connecting screen that is there already is kept (unbound here, so no link is tried).
    CMediator* connecting = fightNS::BattleMediatorManager::getInstance()->getMediator(11, true);
    hud->getController()->reconnectCertain(nullptr);
    EXPECT_EQ(heard.order(), std::vector<int>{7});
    EXPECT_EQ(fightNS::BattleMediatorManager::getInstance()->getMediator(48, false), nullptr);
    EXPECT_FALSE(hud->getController()->isReconnectShown());
    EXPECT_EQ(fightNS::BattleMediatorManager::getInstance()->getMediator(11, false), connecting);
    // The map to go back to after the new login is the one being fought on.
    EXPECT_EQ(fightNS::AutoLoginManager::getInstance()->getRestoreRaidId(), 7001);
    fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(0);
    fightNS::GameServerData::getInstance()->inTown = true;
}

// The link lost in a fight, its reconnect confirmed: a stage is made anew after the re-login
// while it is fought, but not once it is won or lost, whose result or failure screen stays; a
// world boss, arena or team copy fight is never made anew, whatever was to be restored before.
struct OutcomeCase {
    const char* name;
    int outcome;  // the battle's message before the drop; 0: none, still fighting
    int restored;
    int kind = 1;  // the map's type: 1 a stage, 4 the arena, 5 a world boss, 11 a team copy
};

class HudOutcome : public Hud, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(HudOutcome, TheReconnectMakesTheStageAnewOnlyWhileItIsFought) {
    const OutcomeCase& c = GetParam();
    onMapRow(7001, c.kind);
    fightNS::GameServerData::getInstance()->inTown = false;
    BattleSceneMediator* hud = open();
    ASSERT_NE(hud, nullptr);
    // 7002 is neither of the expected values. Were it still there at the end, the reconnect would
    // have left the old entry alone instead of writing 7001 or clearing it to 0.
    fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(7002);
    // The battle is decided before the link drops; with 0 it is still being fought when the loss
    // is reported.
    if (c.outcome != 0) TMessage::getInstance()->sendMsg(c.outcome);
    int32_t lost = 1;
    TMessage::getInstance()->sendMsg(906, &lost);
    ASSERT_TRUE(hud->getController()->isReconnectShown());
    fightNS::BattleMediatorManager::getInstance()->getMediator(11, true);  // unbound: no link is tried
    hud->getController()->reconnectCertain(nullptr);
    EXPECT_EQ(fightNS::AutoLoginManager::getInstance()->getRestoreRaidId(), c.restored);
    fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(0);
    fightNS::GameServerData::getInstance()->inTown = true;
}

// The rows without a fourth value take kind 1 by default. Of the seven, only the stage still being
// fought is restored; a decided stage and the three other kinds end with 0.
INSTANTIATE_TEST_SUITE_P(Outcomes, HudOutcome,
                         ::testing::Values(OutcomeCase{"fighting", 0, 7001}, OutcomeCase{"won", 619, 0},
                                           OutcomeCase{"lost", 617, 0}, OutcomeCase{"timedOut", 641, 0},
                                           OutcomeCase{"arenaFighting", 0, 0, 4},
                                           OutcomeCase{"worldBossFighting", 0, 0, 5},
                                           OutcomeCase{"teamCopyFighting", 0, 0, 11}),
                         [](const ::testing::TestParamInfo<OutcomeCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The wait starts with the interface and is measured in frames of about a sixtieth of a second:
// 290 of them stay below 5 s, and the 12 that follow go past it.
TEST_F(Hud, ATeamCopyTriesTheAutomaticFightOnceFiveSecondsPassWithoutATouch) {
    onMapRow(7001, 11);
    HeardMessages heard({639});
    BattleSceneMediator* hud = open();
    ASSERT_TRUE(hud->getController()->isTeamIdleRunning());
    frames(290);  // about 4.85 s
    EXPECT_TRUE(hud->getController()->isTeamIdleRunning());
    frames(12);  // past 5 s: the toggle runs (no fighter here, so it only logs) and the wait ends
    EXPECT_FALSE(hud->getController()->isTeamIdleRunning());
    EXPECT_FLOAT_EQ(hud->getController()->getTeamIdleTime(), 0);
    EXPECT_TRUE(heard.order().empty());
}

// About 3 s of the wait have passed when 639 arrives. The 300 frames after it would be enough for
// the rest of the wait and for a whole new one as well, so a wait that went on or began again
// would have run out.
TEST_F(Hud, ASkillTouchOnATeamCopyEndsTheWaitForGood) {
    onMapRow(7001, 11);
    BattleSceneMediator* hud = open();
    frames(180);
    ASSERT_TRUE(hud->getController()->isTeamIdleRunning());
    TMessage::getInstance()->sendMsg(639);
    EXPECT_FALSE(hud->getController()->isTeamIdleRunning());
    frames(300);
    EXPECT_FALSE(hud->getController()->isTeamIdleRunning());
    EXPECT_EQ(fightNS::BattleScene_autoFlag, 0);
}

}  // namespace

namespace {

// Counts the wire messages of the given ids as the client receives them.
class WireCount {
public:
    // Registers the same handle for each id. The handle is a member with an initializer, so it is
    // ready before this body runs.
    explicit WireCount(std::vector<int> ids) : ids_(std::move(ids)) {
        for (int id : ids_) ServerTool::getInstance()->listenMsg(id, handle_);
    }
    // The handle points at this object, so it must be taken off for each id before the object
    // goes.
    ~WireCount() {
        for (int id : ids_) ServerTool::getInstance()->removeMsg(id, handle_);
    }
    void on(TEvent* e) {
        int id = 0;
        e->getType(id);
        // An id that has not come yet has no entry; the map starts it at 0, so reading a count
        // before the first message gives 0 too.
        ++counts[id];
    }
    std::map<int, int> counts;

private:
    std::vector<int> ids_;
    TEventHandle<WireCount> handle_{this, &WireCount::on};
};

// The interface linked to a local game server on loopback (the login gate opened by hand),
// the scene manager on a scene other than the city while the test's own scene runs.
class HudOverServer : public OverLocalServer<Hud> {
protected:
    // The scene manager is sent to another scene while the test's own scene is put back on the
    // screen. A later change to the city is then a real change for the manager and can be seen in
    // its scene id.
    void SetUp() override {
        OverLocalServer<Hud>::SetUp();
        if (HasFatalFailure()) return;
        own_ = scene_;
        // An extra reference keeps the scene alive when a switch to the city replaces it; TearDown
        // gives it back.
        if (own_ != nullptr) own_->retain();
        // A switch to the city replaces the test's scene: it is kept until the test's end, and
        // so is the scene the manager is on until then.
        GameSceneManage::getInstance()->goToScene(SCENE_ZHUIZHAI, true);
        away_ = GameSceneManage::getInstance()->getCurrentScene();
        away_->retain();
        // Only the scene's number matters here: no plunder fight loads on it.
        for (cocos2d::Node* layer : away_->getChildren()) fightNS::ZhuizhaiManager::getInstance()->onLayerGone(layer);
        cocos2d::Director::getInstance()->replaceScene(scene_);
        fightNS::GameServerData::getInstance()->inTown = false;
        // Red packets left in the shared hub would spoil the test that expects the list to be
        // empty.
        fightNS::GameServerData::getInstance()->getHongBaoDataManage()->clear();
    }
    // The order matters: the screens go while the scenes exist, the manager forgets its scene
    // before that scene's reference is given up, and the test's own scene is released only after
    // the base has finished with it.
    void TearDown() override {
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        GameSceneManage::getInstance()->forgetCurrentScene();
        if (away_ != nullptr) away_->release();
        away_ = nullptr;
        fightNS::GameServerData::getInstance()->inTown = true;
        fightNS::GameServerData::getInstance()->getHongBaoDataManage()->clear();
        OverLocalServer<Hud>::TearDown();
        if (own_ != nullptr) own_->release();
    }
    static bool hudOpen() { return fightNS::BattleMediatorManager::getInstance()->getMediator(0, false) != nullptr; }
    static int currentScene() { return GameSceneManage::getInstance()->getCurrentSceneId(); }

    cocos2d::Scene* away_ = nullptr;
    cocos2d::Scene* own_ = nullptr;
};

struct QuitCase {
    const char* name;
    int kind;
    bool throughTheDialog;  // else the pause button alone
    uint16_t request;
};

class HudQuit : public HudOverServer, public ::testing::WithParamInterface<QuitCase> {};

// Leaves the battle as a player would and counts the requests at the server: exactly one with the
// id of the map's kind and none with the two others.
TEST_P(HudQuit, SendsTheLeaveRequestOfTheMapKind) {
    const QuitCase& c = GetParam();
    onMapRow(7001, c.kind);
    BattleSceneMediator* hud = open();
    ASSERT_NE(hud, nullptr);
    // The answers would end the battle; here only the requests count.
    for (uint16_t id : {78, 599, 678}) {
        // Both parts of the server are told to hold back all three answers, so the test need not
        // know which part answers which id.
        server_.battle().setMode(id, AnswerMode::Withhold);
        server_.results().setMode(id, AnswerMode::Withhold);
    }
    hud->getController()->onPauseClick(nullptr);
    if (c.throughTheDialog) {
        ASSERT_NE(fightNS::BattleMediatorManager::getInstance()->getMediator(10, false), nullptr);
        hud->getController()->onCancelClick(nullptr);
    } else {
        // The world boss has no question in between: the pause button itself is the way out, and
        // no dialog may appear.
        EXPECT_EQ(fightNS::BattleMediatorManager::getInstance()->getMediator(10, false), nullptr);
    }
    flushed();
    for (uint16_t id : {78, 599, 678}) EXPECT_EQ(sent(id), id == c.request ? 1u : 0u) << id;
    // The pause has to end with the request itself, as the answer is held back here.
    EXPECT_FALSE(EnterFrameManager::isPaused());
}

INSTANTIATE_TEST_SUITE_P(Kinds, HudQuit,
                         ::testing::Values(QuitCase{"stage", 1, true, 78}, QuitCase{"teamCopy", 11, true, 678},
                                           QuitCase{"worldBoss", 5, false, 599}),
                         [](const ::testing::TestParamInfo<QuitCase>& i) { return std::string(i.param.name); });

// In the arena giving up counts as a loss: 617 is posted, no leave request goes out, and the
// interface stays open.
TEST_F(HudOverServer, QuittingAnArenaFightLosesItAndAsksNothing) {
    onMapRow(7001, 4);
    BattleSceneMediator* hud = open();
    ASSERT_NE(hud, nullptr);
    HeardMessages heard({617});
    hud->getController()->onPauseClick(nullptr);
    hud->getController()->onCancelClick(nullptr);
    flushed();
    EXPECT_EQ(heard.order(), std::vector<int>{617});
    EXPECT_EQ(sent(78) + sent(599) + sent(678), 0u);
    EXPECT_TRUE(hudOpen());
}

struct LeaveAnswerCase {
    const char* name;
    int kind;
    uint32_t result;
    uint32_t sceneAfter;  // 0: unchanged
};

class HudLeaveAnswer : public HudOverServer, public ::testing::WithParamInterface<LeaveAnswerCase> {};

// Follows one leave from the request to its answer. A result of 0 closes the interface and moves
// the player to the town scene of its map kind; the 3 of the refused cases leaves interface, scene
// id and current scene as they were.
TEST_P(HudLeaveAnswer, AGrantedLeaveGoesToTheCityARefusedOneKeepsTheBattle) {
    const LeaveAnswerCase& c = GetParam();
    onMapRow(7001, c.kind);
    // A place other than the 640 and 180 of the answer, so that the move can be seen.
    me()->setPosX(1);
    me()->setPosY(1);
    fightNS::GameServerData::getInstance()->bossReturnSceneId = 2200;
    // Each way out has its own source for the next scene: 2300 is remembered by the player for
    // team copies, 2200 above by the hub for the world boss, and 2100 below comes with the stage's
    // answer. The number reached tells which one was used.
    me()->setTownIdBeforeTeamRaid(2300);
    ResultWorld results = server_.results().world();
    results.leaveResult = results.leaveRoomResult = c.result;
    results.leaveScene = 2100;
    results.leaveX = 640;
    results.leaveY = 180;
    server_.results().setWorld(results);
    BattleWorld battle = server_.battle().world();
    battle.bossLeaveResult = c.result;
    server_.battle().setWorld(battle);
    BattleSceneMediator* hud = open();
    ASSERT_NE(hud, nullptr);
    // In each case the answer has the id of the request plus one: 678 and 679, 599 and 600, 78 and
    // 79.
    const int answer = c.kind == 11 ? 679 : c.kind == 5 ? 600 : 79;
    // The counter listens before the request is sent, so an answer that comes quickly is counted
    // too.
    WireCount answers({answer});
    fightNS::BattleSceneModel::onMainCityCall();
    ASSERT_TRUE(pump([&] { return answers.counts[answer] > 0; }));
    flushed();
    frames(3);
    EXPECT_EQ(answers.counts[answer], 1) << "one answer for one request";
    if (c.sceneAfter == 0) {
        EXPECT_TRUE(hudOpen());
        EXPECT_EQ(me()->getSceneId(), 7001u);
        EXPECT_NE(currentScene(), SCENE_TOWER);
        return;
    }
    EXPECT_FALSE(hudOpen());
    EXPECT_EQ(me()->getSceneId(), c.sceneAfter);
    EXPECT_EQ(currentScene(), SCENE_TOWER);
    EXPECT_TRUE(fightNS::GameServerData::getInstance()->inTown);
    // Only the stage's case is checked for the place, since its answer is the one given the
    // coordinates above.
    if (c.kind == 1) {
        EXPECT_EQ(me()->getPosX(), 640u);
        EXPECT_EQ(me()->getPosY(), 180u);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, HudLeaveAnswer,
                         ::testing::Values(LeaveAnswerCase{"stageGranted", 1, 0, 2100},
                                           LeaveAnswerCase{"stageRefused", 1, 3, 0},
                                           LeaveAnswerCase{"worldBossGranted", 5, 0, 2200},
                                           LeaveAnswerCase{"worldBossRefused", 5, 3, 0},
                                           LeaveAnswerCase{"teamCopyGranted", 11, 0, 2300},
                                           LeaveAnswerCase{"teamCopyRefused", 11, 3, 0}),
                         [](const ::testing::TestParamInfo<LeaveAnswerCase>& i) { return std::string(i.param.name); });

// The stage map opened in a battle closes by leaving the stage: one leave request, and its
// granted answer, heard by the battle's model as well, takes the role to the city once.
TEST_F(HudOverServer, ClosingTheStageMapInABattleLeavesForTheCityOnce) {
    onMapRow(7001, 1);
    ResultWorld results = server_.results().world();
    results.leaveResult = 0;
    results.leaveScene = 1002;
    server_.results().setWorld(results);
    ASSERT_NE(open(), nullptr);
    auto* map = dynamic_cast<fightNS::RaidMediator*>(fightNS::BattleMediatorManager::getInstance()->getMediator(13, true));
    ASSERT_NE(map, nullptr);
    map->registerTarget(scene_);
    // The stage map is brought to its shown state by message 304 and gets 30 x 0.02 = 0.6 s before
    // its close button is tapped.
    TMessage::getInstance()->sendMsg(304);  // shown
    frames(30, 0.02f);
    ASSERT_EQ(map->getRaidController()->getMode(), fightNS::RaidController::kElite);
    WireCount answers({79});
    cocos2d::Node* close = map->node("close");
    ASSERT_NE(close, nullptr);
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
    tap(at.x, at.y);
    ASSERT_TRUE(pump([&] { return answers.counts[79] > 0; }));
    flushed();
    frames(3);
    // Two listeners hear the one answer, so a second request or a second way to the city would
    // show in these counts.
    EXPECT_EQ(sent(78), 1u);
    EXPECT_EQ(answers.counts[79], 1);
    EXPECT_EQ(me()->getSceneId(), 1002u);
    EXPECT_EQ(currentScene(), SCENE_TOWER);
    EXPECT_TRUE(fightNS::GameServerData::getInstance()->inTown);
    EXPECT_FALSE(hudOpen());
}

// The same message 308 is posted on a map of kind 1, where it must do nothing, and on one of kind
// 0, where it closes the interface and goes to the city.
TEST_F(HudOverServer, BackToTownLeavesOnlyAMapOfKindZero) {
    // With the guide on, a role without guide steps would be sent on to the tutorial raid.
    fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
    const bool guide = hub->newbieGuideOn;
    // The switch lies in the shared hub, so its value is kept and written back at the end.
    hub->newbieGuideOn = false;
    onMapRow(7001, 1);
    open();
    TMessage::getInstance()->sendMsg(308);
    EXPECT_TRUE(hudOpen());
    EXPECT_NE(currentScene(), SCENE_TOWER);
    // The next open needs a new interface, set up for the new map row.
    fightNS::BattleMediatorManager::getInstance()->releaseAll();
    onMapRow(7002, 0);
    open();
    TMessage::getInstance()->sendMsg(308);
    EXPECT_FALSE(hudOpen());
    EXPECT_EQ(currentScene(), SCENE_TOWER);
    flushed();
    EXPECT_EQ(sent(51), 0u);
    hub->newbieGuideOn = guide;
}

TEST_F(HudOverServer, ARedPacketBelowLevelTwelveIsDroppedAtLevelTwelveItsScreenOpens) {
    onMapRow(7001, 1);
    me()->setAttr(fightNS::ATTR_LEVEL, 11);
    BattleSceneMediator* hud = open();
    ASSERT_NE(hud, nullptr);
    // A reference into the hub, not a copy, so the later checks see the list as it is at that
    // moment.
    const auto& packets = fightNS::GameServerData::getInstance()->getHongBaoDataManage()->getPackets();
    WireCount notices({363});
    // A packet of its own each time: the same one again would be a repeat.
    auto announce = [&](uint32_t id) {
        // The server's world is read, given the new packet id and written back, which leaves its
        // other values as they were.
        SocialWorld w = server_.social().world();
        w.redGift.id = id;
        server_.social().setWorld(w);
        return server_.pushNotice(363);
    };
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(announce(71 + static_cast<uint32_t>(i)));
        // Waiting for the count to pass i makes sure that this turn's notice has arrived;
        // otherwise the empty list could just mean that nothing had come yet.
        ASSERT_TRUE(pump([&] { return notices.counts[363] > i; }));
        EXPECT_TRUE(packets.empty()) << i;
        EXPECT_EQ(fightNS::BattleMediatorManager::getInstance()->getMediator(56, false), nullptr);
    }
    me()->setAttr(fightNS::ATTR_LEVEL, 12);
    ASSERT_TRUE(announce(73));
    ASSERT_TRUE(pump([&] { return notices.counts[363] > 2; }));
    EXPECT_TRUE(packets.empty());  // on display at once
    CMediator* screen = fightNS::BattleMediatorManager::getInstance()->getMediator(56, false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTarget(), hud->getHongbaoNode());
    // Its view hangs on the interface's node: it goes before the interface does.
    fightNS::BattleMediatorManager::getInstance()->releaseMediator(56);
}

// Logging out from the reconnect dialog closes it, posts 930 with 1 and empties the player's data,
// which shows in the level of 0.
TEST_F(HudOverServer, LoggingOutClearsTheHubAndAsksForTheLogin) {
    onMapRow(7001, 1);
    BattleSceneMediator* hud = open();
    ASSERT_NE(hud, nullptr);
    int32_t lost = 1;
    TMessage::getInstance()->sendMsg(906, &lost);
    ASSERT_TRUE(hud->getController()->isReconnectShown());
    HeardMessages heard({{930, Payload::Int32}});
    hud->getController()->onLogOutClick(nullptr);
    EXPECT_EQ(heard.heard, (std::vector<std::pair<int, int32_t>>{{930, 1}}));
    EXPECT_FALSE(hud->getController()->isReconnectShown());
    EXPECT_EQ(me()->getLevel(), 0u);
    EXPECT_TRUE(fightNS::GameServerData::getInstance()->inTown);
    // The logout belongs to the login screens as well; they are released here, because the fixture
    // releases only the battle's.
    fightNS::LoginMediatorManager::getInstance()->releaseAll();
}

// The battle screens' reconnect dialog (48), which the plunder scene shows too, and their
// connecting screen (11).
fightNS::CommonTipsWindowMediator* reconnectDialog() {
    // Looked up afresh each time, since the dialog closes and opens again during a re-login. Null
    // stands for a dialog that is not open.
    return dynamic_cast<fightNS::CommonTipsWindowMediator*>(
        fightNS::BattleMediatorManager::getInstance()->getMediator(BattleSceneController::kReconnectDialog, false));
}
bool connectingShown() {
    return fightNS::BattleMediatorManager::getInstance()->getMediator(BattleSceneController::kConnecting, false) != nullptr;
}
std::string reconnectText() {
    GUILayer* view = reconnectDialog() != nullptr ? reconnectDialog()->getView() : nullptr;
    auto* label = view != nullptr ? dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName("desc")) : nullptr;
    return label != nullptr ? label->getString() : "<none>";
}

// `server` drops the link and its dialog says so; the reconnect confirmed there (`beforeConfirm`
// runs first), the server refuses the re-login's login with `c`'s result, and the connecting
// screen closes for it. `pump` steps frames until its condition holds.
template <class Pump>
void refuseTheRelogin(LocalGameServer& server, const ReloginRefusalCase& c, Pump pump,
                      const std::function<void()>& beforeConfirm = {}) {
    // The refusal is set before the link is cut, so that the login of the reconnect is sure to
    // meet it.
    server.setLoginResult(c.loginResult);
    server.closeClient();
    ASSERT_TRUE(pump([] { return reconnectDialog() != nullptr; })) << "the drop showed no dialog";
    EXPECT_EQ(reconnectText(), "网络连接已断开，请重新连接");
    // The default is an empty function, which tests as false and is skipped.
    if (beforeConfirm) beforeConfirm();
    // The confirm button is pressed by dispatching its event by name, the way the cancel button is
    // in the plunder test.
    reconnectDialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    ASSERT_TRUE(connectingShown());
    ASSERT_TRUE(pump([] { return !connectingShown(); })) << "the connecting screen stayed";
    EXPECT_EQ(server.receivedWithId(1).size(), 1u);  // the re-login's login, refused
    // The callers go straight on to the dialog's view, so it has to be open again here. A failed
    // ASSERT ends only this function, which is why they look at HasFatalFailure after it.
    ASSERT_NE(reconnectDialog(), nullptr);
}

// The link dropped in a fight and the reconnect confirmed, the local server refuses the
// re-login's login: the battle's dialog says the refusal's own text, not the lost link's, and
// keeps the way back to the login screens; only a full server offers connecting again.
class HudReloginRefused : public OverLocalServer<Hud>, public ::testing::WithParamInterface<ReloginRefusalCase> {
protected:
    void SetUp() override {
        OverLocalServer<Hud>::SetUp();
        if (HasFatalFailure()) return;
        // The refusal's texts have to be in the table before the dialog looks them up.
        chinese_ = std::make_unique<TableRows<tagChinese>>(fightNS::GameConfigData::getInstance()->m_Chinese,
                                                           reloginRefusalTexts());
        // Outside the login scene the connecting screen hands its new link to the re-login: the
        // light layout test scene stands for the battle's, with no plunder fight hearing the link.
        GameSceneManage::getInstance()->goToScene(SCENE_CCBTEST, true);
        fightNS::GameServerData::getInstance()->inTown = false;
    }
    void TearDown() override {
        // The screens are released before the manager's scene is dealt with and before the
        // server's fixture goes.
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        keepTheManagersScene();
        fightNS::GameServerData::getInstance()->inTown = true;
        OverLocalServer<Hud>::TearDown();
    }
};

TEST_P(HudReloginRefused, TheDialogSaysTheRefusalAndOffersTheWayBack) {
    const ReloginRefusalCase& c = GetParam();
    onMapRow(7001, 1);
    BattleSceneMediator* hud = open();
    ASSERT_NE(hud, nullptr);
    // pump belongs to the fixture, so it is passed on wrapped in a lambda that takes whatever
    // condition the helper gives it.
    refuseTheRelogin(server_, c, [this](auto done) { return pump(done); });
    if (HasFatalFailure()) return;
    expectTheRefusalTold(c, reconnectDialog()->getView());
    EXPECT_TRUE(hud->getController()->isReconnectShown());
}

INSTANTIATE_TEST_SUITE_P(Refusals, HudReloginRefused, ::testing::ValuesIn(kReloginRefusals), reloginRefusalName);

// The same refusal met in the plunder scene: its own reconnect dialog (the battle screens' 48)
// says the refusal's text and keeps the way back, which leads to the login screens.
class PlunderReloginRefused : public HudOverServer, public ::testing::WithParamInterface<ReloginRefusalCase> {
protected:
    void SetUp() override {
        HudOverServer::SetUp();
        if (HasFatalFailure()) return;
        chinese_ = std::make_unique<TableRows<tagChinese>>(fightNS::GameConfigData::getInstance()->m_Chinese,
                                                           reloginRefusalTexts());
    }
    // This test ends on the login screens, which the base does not release, and the frames may
    // still be stopped; both are settled before the server and the scenes go.
    void TearDown() override {
        fightNS::LoginMediatorManager::getInstance()->releaseAll();
        EnterFrameManager::start();
        HudOverServer::TearDown();
    }
};

TEST_P(PlunderReloginRefused, TheDialogSaysTheRefusalAndLeadsBackToTheLoginScreens) {
    const ReloginRefusalCase& c = GetParam();
    // The case has a meaning only in the plunder scene, into which the base's SetUp has put the
    // manager.
    ASSERT_EQ(currentScene(), SCENE_ZHUIZHAI);
    // The fight's map would hold the connecting screen; this scene has none, so it is opened on
    // the scene itself, where the confirm finds it.
    auto onTheScene = [] {
        if (CMediator* connecting = fightNS::BattleMediatorManager::getInstance()->getMediator(BattleSceneController::kConnecting, true))
            connecting->registerTarget(GameSceneManage::getInstance()->getCurrentScene());
    };
    refuseTheRelogin(server_, c, [this](auto done) { return pump(done); }, onTheScene);
    if (HasFatalFailure()) return;
    expectTheRefusalTold(c, reconnectDialog()->getView());
    // The other button of the dialog is the way back: it must lead to the login scene with its
    // first screen open, even though the refusal came from a server that is still running.
    reconnectDialog()->getView()->getDispatcher()->dispatchEventWith("onCancelClick");
    EXPECT_EQ(currentScene(), SCENE_LOGIN);
    EXPECT_NE(fightNS::LoginMediatorManager::getInstance()->getMediator(0, false), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Refusals, PlunderReloginRefused, ::testing::ValuesIn(kReloginRefusals), reloginRefusalName);

}  // namespace

namespace {

struct GainCase {
    const char* name;
    int kind, activity;
    bool shown;
    const char* coins;
};

class HudGainBox : public Hud, public ::testing::WithParamInterface<GainCase> {
protected:
    // The two tables of this fixture go first, then the base releases the screens and its own
    // tables.
    void TearDown() override {
        rewards_.reset();
        activityRows_.reset();
        Hud::TearDown();
    }
    std::unique_ptr<TableRows<tagRaidRewardSet>> rewards_;
    std::unique_ptr<TableRows<tagActivitySet>> activityRows_;
};

// Three rows are tied together by their ids: the map 7001 names the reward 44, and the activity
// lists the map 7001. The box appears only if the kind and the activity both fit.
TEST_P(HudGainBox, ShowsTheLowMultiplierOnlyOnTheFirstActivitysStages) {
    const GainCase& c = GetParam();
    tagMapSet map = tableRow<tagMapSet>(7001);
    map.type = c.kind;
    map.raidRewardId = 44;
    maps_ = std::make_unique<TableRows<tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet,
                                                   std::vector<tagMapSet>{map});
    me()->setSceneId(7001);
    tagRaidRewardSet reward = tableRow<tagRaidRewardSet>(44);
    // The two figures differ so that the label tells which was used: "x15" comes from gold, "x90"
    // would come from goldMax.
    reward.gold = 15;
    reward.goldMax = 90;
    rewards_ = std::make_unique<TableRows<tagRaidRewardSet>>(fightNS::GameConfigData::getInstance()->m_RaidRewardSet,
                                                             std::vector<tagRaidRewardSet>{reward});
    tagActivitySet act{};
    act.id = c.activity;
    act.raidCount = 1;
    act.raidIds[0] = 7001;
    activityRows_ = std::make_unique<TableRows<tagActivitySet>>(fightNS::GameConfigData::getInstance()->m_ActivitySet,
                                                                std::vector<tagActivitySet>{act});
    BattleSceneMediator* hud = open();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(named(hud, "Huode")->isVisible(), c.shown);
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(named(hud, "coinNum"))->getString(), c.coins);
}

// The second and third rows each spoil one condition: the right kind in activity 2, and activity 1
// on a map of kind 2. In both the box is hidden and the label reads "x0".
INSTANTIATE_TEST_SUITE_P(Activities, HudGainBox,
                         ::testing::Values(GainCase{"firstActivity", 3, 1, true, "x15"},
                                           GainCase{"otherActivity", 3, 2, false, "x0"},
                                           GainCase{"stageOfTheFirstActivity", 2, 1, false, "x0"}),
                         [](const ::testing::TestParamInfo<GainCase>& i) { return std::string(i.param.name); });

}  // namespace

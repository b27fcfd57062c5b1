// The HUD actions of stage scripts: hiding and showing the controls, the top text by the talk
// row's weights, the duel count-down and the fighting-capacity banners.
#include "StageBattleFixture.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AttrIdDefine.h"
#include "CommandManager.h"
#include "EntityMonster.h"
#include "MonsterAI.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "game/PlayerOthers.h"
#include "game/st_OtherPlayerInfo.h"
#include "modules/battle/mapAI/mapAction/StageActionTools.h"
#include "modules/battle/mapAI/mapAction/StageHudActions.h"
#include "modules/common/PVPCountingMediator.h"
#include "support/TableRows.h"

namespace {

enum : int {
    kFightBegin = 105961,
    kHideOperUi = 100625,
    kShowOperUi = 100626,
    kSetTopMidText = 115654,
    kShowCapacity = 115728,
    kHideCapacity = 115729,
    kFinishMap = 100007,
};

// Fixture for the HUD tests. The auto-fight flag, the note to restart it later, the input switch
// and the player's capacity live outside the battle, so they are set to known values or saved
// before a test and put back after it.
class StageHud : public StageBattleTest {
protected:
    void SetUp() override {
        StageBattleTest::SetUp();
        // The lines below read the player, so they are skipped when the base set-up has failed.
        if (HasFatalFailure()) return;
        fightNS::BattleScene_autoFlag = 0;
        fightNS::HideOperUi::needStarAiWhenExit = false;
        savedCapacity_ = player()->getFightingCapacity();
    }
    void TearDown() override {
        fightNS::BattleScene_autoFlag = 0;
        fightNS::HideOperUi::needStarAiWhenExit = false;
        // Several tests end with the input switched off, which would carry over into the next one.
        fightNS::CommandManager::getInstance()->setEnable(true);
        player()->m_attr.values.set(fightNS::ATTR_FIGHTING_CAPACITY, savedCapacity_);
        StageBattleTest::TearDown();
    }
    uint32_t savedCapacity_ = 0;
};

// The first three values after the name go into the run, the rest is what must be found
// afterwards. A hide value of 0 asks for the part to be shown.
struct OperCase {
    const char* name;
    int hideMove, hideAttack;
    bool autoOn;
    bool stick, skill, autoBtn, input;
    int autoOffNotices;  // 639
    bool restartLater;   // needStarAiWhenExit
};

class HideOper : public StageHud, public ::testing::WithParamInterface<OperCase> {};

TEST_P(HideOper, ShowsHidesAndSwitchesInputAsAsked) {
    const OperCase& c = GetParam();
    fightNS::BattleSceneMediator* hud = openHud({"controller", "skill", "autoBtn"});
    ASSERT_NE(hud, nullptr);
    // Each node starts the other way round from what the case expects of the stick.
    for (const char* n : {"controller", "skill", "autoBtn"}) hud->getNamedNode(n)->setVisible(!c.stick);
    // Setting the flag directly is enough here, because only the notices and the restart note are
    // checked, not the hero's AI.
    fightNS::BattleScene_autoFlag = c.autoOn ? 1 : 0;
    addScript("oper", {{kHideOperUi, {{"hideMoveUI", c.hideMove}, {"hideAttackUI", c.hideAttack}}}});
    run("oper");
    EXPECT_FALSE(running());
    EXPECT_EQ(hud->getNamedNode("controller")->isVisible(), c.stick);
    EXPECT_EQ(hud->getNamedNode("skill")->isVisible(), c.skill);
    EXPECT_EQ(hud->getNamedNode("autoBtn")->isVisible(), c.autoBtn);
    EXPECT_EQ(fightNS::CommandManager::getInstance()->getEnable(), c.input);
    // The notice goes out whenever something is hidden, even if the auto fight was not on; it is
    // absent only when nothing is hidden.
    EXPECT_EQ(heardCount(639), c.autoOffNotices);
    EXPECT_EQ(fightNS::HideOperUi::needStarAiWhenExit, c.restartLater);
}

// Hiding the skills takes the auto-fight button along but leaves stick and input on. Hiding the
// stick switches the input off and leaves the other two visible. The restart note is set only in
// the case where the auto fight was running.
INSTANTIATE_TEST_SUITE_P(Cases, HideOper, ::testing::Values(
    OperCase{"nothingHidden", 0, 0, false, true, true, true, true, 0, false},
    OperCase{"skillsWhileAutoFights", 0, 1, true, true, false, false, true, 1, true},
    OperCase{"stickWithoutAutoFight", 1, 0, false, false, true, true, false, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageHud, HidingWithoutTheHudStillSwitchesTheInput) {
    addScript("oper", {{kHideOperUi, {{"hideMoveUI", 1}}}});
    // There is no HUD in this test, so the input switch is the one effect that can be seen, and
    // the step must still finish.
    run("oper");
    EXPECT_FALSE(running());
    EXPECT_FALSE(fightNS::CommandManager::getInstance()->getEnable());
    EXPECT_EQ(heardCount(639), 0) << "the auto fight is the HUD's";
}

TEST_F(StageHud, OnAMapOfTypeSevenTheAutoFightButtonStaysHiddenAndTheFightOff) {
    // The map type is written before the HUD opens, so the interface finds type 7 from the start.
    writeMapRow(7);
    fightNS::BattleSceneMediator* hud = openHud({"controller", "skill", "autoBtn"});
    ASSERT_NE(hud, nullptr);
    // The flag is on, so hiding has a fight to interrupt and sets the restart note. Showing on
    // this map must then neither restart the fight nor use up the note.
    fightNS::BattleScene_autoFlag = 1;
    addScript("pair", {{kHideOperUi, {{"hideAttackUI", 1}}}, {kShowOperUi, {}}});
    run("pair");
    EXPECT_FALSE(hud->getNamedNode("autoBtn")->isVisible());
    EXPECT_TRUE(hud->getNamedNode("controller")->isVisible());
    EXPECT_TRUE(hud->getNamedNode("skill")->isVisible());
    EXPECT_EQ(heardCount(652), 0) << "no restart";
    EXPECT_TRUE(fightNS::HideOperUi::needStarAiWhenExit) << "kept for a later map";
    EXPECT_TRUE(fightNS::CommandManager::getInstance()->getEnable());
}

TEST_F(StageHud, ShowingTheControlsAgainRestartsTheAutoFightThatHidingInterrupted) {
    TableRows<tagFormulaConstantSet> noThreshold(fightNS::GameConfigData::getInstance()->m_FormulaConstant, {});
    const uint32_t job = player()->getJob();
    // The job is fixed before the auto fight is switched on, so the tree name checked below does
    // not depend on the job the player had. The old job is put back at the end.
    player()->setAttr(fightNS::ATTR_JOB, 1);
    fightNS::BattleSceneMediator* hud = openHud({});
    ASSERT_NE(hud, nullptr);
    // The fight is switched on through the interface and not by setting the flag, so the hero's AI
    // really gets its tree and the test can watch it go and come back.
    hud->onAutoFight();
    fightNS::MonsterAI* ai = static_cast<fightNS::EntityMonster*>(hero_)->m_monsterAI;
    ASSERT_EQ(fightNS::BattleScene_autoFlag, 1);
    ASSERT_EQ(ai->m_treeName, "moskbelkor_PVE");
    // Switching on may have posted messages already; the counts below are to cover only the hide
    // and the show.
    heard.clear();
    addScript("hide", {{kHideOperUi, {{"hideAttackUI", 1}}}});
    addScript("show", {{kShowOperUi, {}}});
    run("hide");
    EXPECT_EQ(fightNS::BattleScene_autoFlag, 0);
    // An empty tree name shows that the AI itself was stopped, not just the flag cleared.
    EXPECT_EQ(ai->m_treeName, "");
    EXPECT_FALSE(hud->getNamedNode("autoBtn")->isVisible());
    EXPECT_TRUE(fightNS::HideOperUi::needStarAiWhenExit);
    run("show");
    EXPECT_EQ(fightNS::BattleScene_autoFlag, 1);
    EXPECT_EQ(ai->m_treeName, "moskbelkor_PVE");
    EXPECT_TRUE(hero_->isAIActive());
    EXPECT_TRUE(hud->getNamedNode("autoBtn")->isVisible());
    EXPECT_TRUE(hud->getNamedNode("skill")->isVisible());
    // The note is used up by the restart, so showing the controls again later would not start a
    // fight the player had left off.
    EXPECT_FALSE(fightNS::HideOperUi::needStarAiWhenExit);
    EXPECT_EQ(heardCount(652), 2) << "the action's own and the switch's";
    EXPECT_TRUE(fightNS::CommandManager::getInstance()->getEnable()) << "input comes back after the restart";
    player()->setAttr(fightNS::ATTR_JOB, job);
}

// The first seed from 1 whose first draw of the C library is 0 (mod 10000), or is not.
unsigned seedDrawing(bool zero) {
    // About one seed in 10000 draws 0, so the bound leaves ample room. Starting at 1 keeps 0 free
    // to mean that no seed was found, which the caller asserts against.
    for (unsigned s = 1; s < 2000000; ++s) {
        // Trying a seed uses up its first draw, so the caller has to seed again with the result
        // before it runs the script.
        std::srand(s);
        const int d = std::rand() % 10000;
        if ((d == 0) == zero) return s;
    }
    return 0;
}

// The three weights of a talk row, the kind of draw to force, and the text expected on the label.
struct TextCase {
    const char* name;
    int w1, w2, w3;
    bool drawZero;
    const char* shown;  // "" when the text stays as it was
};

class TopText : public StageHud, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TopText, IsDrawnByTheRowsWeights) {
    const TextCase& c = GetParam();
    table_writer::RecordBytes talk(sizeof(tagTalkList));
    talk.i32(0, 5).text(offsetof(tagTalkList, text1), 120, "first").i32(offsetof(tagTalkList, weight1), c.w1)
        .text(offsetof(tagTalkList, text2), 120, "second").i32(offsetof(tagTalkList, weight2), c.w2)
        .text(offsetof(tagTalkList, text3), 120, "third").i32(offsetof(tagTalkList, weight3), c.w3);
    load(fightNS::GameConfigData::getInstance()->m_TalkList, "TalkList", sizeof(tagTalkList), {talk});
    table_writer::RecordBytes colour(sizeof(tagColorSet));
    colour.i32(0, 2).i32(offsetof(tagColorSet, red), 250).i32(offsetof(tagColorSet, green), 40)
        .i32(offsetof(tagColorSet, blue), 10);
    load(fightNS::GameConfigData::getInstance()->m_ColorSet, "ColorSet", sizeof(tagColorSet), {colour});
    openHud({"label_node", "label"});
    auto* label = dynamic_cast<cocos2d::Label*>(fightNS::stageHudNode("label"));
    ASSERT_NE(label, nullptr);
    // A known text in the label lets the test tell "nothing drawn" from "an empty text drawn".
    label->setString("before");
    const unsigned seed = seedDrawing(c.drawZero);
    ASSERT_NE(seed, 0u);
    // The action's draw must be the first after this seeding; another draw in between would make
    // the chosen seed meaningless.
    std::srand(seed);
    addScript("text", {{kSetTopMidText, {{"id", 5}, {"color", 2}}}});
    run("text");
    EXPECT_FALSE(running());
    EXPECT_EQ(label->getString(), std::string(c.shown[0] ? c.shown : "before"));
    // When no text is drawn the label is left alone, so the colour is checked only if one was.
    if (c.shown[0]) {
        EXPECT_EQ(label->getTextColor(), cocos2d::Color4B(250, 40, 10, 255));
    }
}

// Draws run from 0 to 9999 and a text wins when the draw is not above the weights added up so far.
// A draw of 0 therefore takes the first text even at weight 0, while any other draw with no
// weights passes all three and changes nothing. With 0, 0, 10000 such a draw passes two and lands
// on the third.
INSTANTIATE_TEST_SUITE_P(Weights, TopText, ::testing::Values(
    TextCase{"allOnTheFirst", 10000, 0, 0, false, "first"},
    TextCase{"allOnTheFirstDrawZero", 10000, 0, 0, true, "first"},
    TextCase{"noWeightsDrawZero", 0, 0, 0, true, "first"},
    TextCase{"noWeightsOtherDraw", 0, 0, 0, false, ""},
    TextCase{"allOnTheThird", 0, 0, 10000, false, "third"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageHud, TheDuelCountDownOpensOverTheHudAndStarts) {
    // The finish step behind the count-down is a probe: 619 would be heard if the first step had
    // succeeded.
    addScript("duel", {{kFightBegin, {}}, {kFinishMap, {}}});
    run("duel");
    EXPECT_EQ(heardCount(638), 0) << "no HUD, no count-down";
    EXPECT_EQ(heardCount(619), 0);
    // The first run took place without an interface; the manager is emptied before one is opened
    // for the second.
    fightNS::BattleMediatorManager::getInstance()->releaseAll();
    fightNS::BattleSceneMediator* hud = openHud({});
    ASSERT_NE(hud, nullptr);
    run("duel");
    auto* duel = dynamic_cast<fightNS::PVPCountingMediator*>(
        fightNS::BattleMediatorManager::getInstance()->getMediator(25, false));
    ASSERT_NE(duel, nullptr);
    EXPECT_EQ(duel->getTarget(), hud->getView());
    EXPECT_EQ(heardCount(638), 1);
}

TEST_F(StageHud, TheOwnCapacityBannerShowsTheNumberAndTheOtherFailsWithNobodyToShow) {
    addScript("left", {{kShowCapacity, {{"left", 1}}}, {kFinishMap, {}}});
    addScript("right", {{kShowCapacity, {{"left", 0}}}, {kFinishMap, {}}});
    // The hide step is given no side here, and it then works on the right banner.
    addScript("hideRight", {{kHideCapacity, {}}, {kFinishMap, {}}});
    run("left");
    // Neither showing nor hiding may succeed without the interface, so after both runs the finish
    // step has still not been reached.
    run("hideRight");
    EXPECT_EQ(heardCount(619), 0) << "no HUD: failure";
    // The interface's own layout: its banners start hidden.
    fightNS::BattleSceneMediator* hud = openHud({});
    ASSERT_NE(hud, nullptr);
    for (const char* n : {"left", "right", "Label3", "Label6"}) ASSERT_NE(hud->getNamedNode(n), nullptr) << n;
    EXPECT_FALSE(hud->getNamedNode("left")->isVisible());
    EXPECT_FALSE(hud->getNamedNode("right")->isVisible());
    player()->m_attr.values.set(fightNS::ATTR_FIGHTING_CAPACITY, 4321);
    run("left");
    // From here on the count of 619 climbs by one for each script whose banner step succeeds, so
    // it tells success from failure run by run.
    EXPECT_EQ(heardCount(619), 1);
    EXPECT_TRUE(hud->getNamedNode("left")->isVisible());
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(hud->getNamedNode("Label3"))->getString(), "4321");
    EXPECT_STREQ(hud->getView()->getAnimationManager()->getRunningSequenceName(), "LeftZhanli Timeline");
    // No other player is registered, so the step has to fail at once and leave the right banner
    // hidden.
    run("right");
    EXPECT_EQ(heardCount(619), 1) << "nobody else: failure, not a wait";
    EXPECT_FALSE(running());
    EXPECT_FALSE(hud->getNamedNode("right")->isVisible());
    run("hideRight");
    // Hiding a banner that is already hidden counts as success, unlike showing one with nobody
    // behind it.
    EXPECT_EQ(heardCount(619), 2);
    EXPECT_FALSE(hud->getNamedNode("right")->isVisible());
}

TEST_F(StageHud, TheOtherCapacityBannerShowsTheFirstOtherPlayerByKey) {
    addScript("right", {{kShowCapacity, {{"left", 0}}}, {kFinishMap, {}}});
    fightNS::PlayerOthers* others = fightNS::GameServerData::getInstance()->getPlayerOthers();
    // The records are owned here; the table of other players is only handed plain pointers to
    // them.
    std::vector<std::unique_ptr<fightNS::st_OtherPlayerInfo>> records;
    // The table does not own what it is given back; take the records out before they go.
    struct Unlist {
        fightNS::PlayerOthers* others;
        // Locals are destroyed in reverse order, so this runs before the records are freed, and
        // also when an ASSERT leaves the test early. Declared above the records it would run too
        // late and the table would be left with dangling pointers.
        ~Unlist() {
            for (uint64_t id : {9, 5, 7}) others->DelPlayer(id);
        }
    } unlist{others};
    // The insertion order 9, 5, 7 is chosen on purpose: the first one added and the highest
    // capacity are both player 9 with 900, so only a choice by lowest key gives the 555 of player
    // 5.
    for (auto [id, capacity] : {std::pair<uint64_t, uint32_t>{9, 900}, {5, 555}, {7, 700}}) {
        records.push_back(std::make_unique<fightNS::st_OtherPlayerInfo>());
        records.back()->setId(id);
        records.back()->m_attr.values.set(fightNS::ATTR_FIGHTING_CAPACITY, capacity);
        ASSERT_EQ(others->AddPlayer(records.back().get()), 0);
    }
    fightNS::BattleSceneMediator* hud = openHud({});
    ASSERT_NE(hud, nullptr);
    run("right");
    EXPECT_EQ(heardCount(619), 1);
    EXPECT_TRUE(hud->getNamedNode("right")->isVisible());
    // The other player's banner must not bring up the own one beside it.
    EXPECT_FALSE(hud->getNamedNode("left")->isVisible());
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(hud->getNamedNode("Label6"))->getString(), "555");
    EXPECT_STREQ(hud->getView()->getAnimationManager()->getRunningSequenceName(), "RightZhanli Timeline");
}

}  // namespace

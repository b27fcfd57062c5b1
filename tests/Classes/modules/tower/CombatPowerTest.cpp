// The combat-power prompt (town 53) and the get-stronger guide (town 54) over their sample
// layouts: the prompt's two variants and where they lead, the guide's ways with the server's
// ratings, presses and drags, its opening test's notices and where its suggestions lead.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "BattleTipsAnswer.pb.h"
#include "Classes/modules/common/LocalPosts.h"
#include "TownTestSupport.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryMediator.h"
#include "engine/MenuItem.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/StrengthenEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/UpStarEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipUpLevelMediator.h"
#include "modules/tower/ui/upFightNum/IwillBeStrongMVC.h"
#include "modules/tower/ui/upFightNum/TipUpFightNumMVC.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::IwillBeStrongMediator;
using fightNS::TipUpFightNumMediator;
using towntest::notice;
using towntest::text;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// Builds one row of the guide's list. The suggestions have to fit the row's fixed entries array,
// as the loop has no bound of its own.
tagIwillBeStrongSet way(int id, const char* title, int uiId, int flag, std::vector<int> suggestions) {
    tagIwillBeStrongSet w = tableRow<tagIwillBeStrongSet>(id);
    // Copies at most one byte less than the field holds, so the last byte stays as tableRow left
    // it.
    std::strncpy(w.title, title, sizeof(w.title) - 1);
    std::strncpy(w.subtitle, "fight_way.png", sizeof(w.subtitle) - 1);
    w.uiId = uiId;
    w.iconFlag = flag;
    w.entryCount = static_cast<int32_t>(suggestions.size());
    for (size_t k = 0; k < suggestions.size(); ++k) {
        // The target interface id is stored as the raw bytes of an int. For 41 the entry also gets
        // the name "go 41" and the text "how 41", which lets a test tell from the title which
        // suggestion is shown.
        std::memcpy(w.entries[k].reserved0, &suggestions[k], sizeof(int));
        std::snprintf(w.entries[k].name, sizeof(w.entries[k].name), "go %d", suggestions[k]);
        std::snprintf(w.entries[k].text, sizeof(w.entries[k].text), "how %d", suggestions[k]);
    }
    return w;
}

tagUISet ui(int id, int level, int quest = 0) {
    tagUISet u = tableRow<tagUISet>(id);
    u.openLevel = level;
    u.openQuest = quest;
    return u;
}

// A rating band from low to high. The image is named without its extension; the sprite frames the
// tests compare with carry ".png".
tagFightNumLevel grade(int id, int low, int high, const char* image) {
    tagFightNumLevel g = tableRow<tagFightNumLevel>(id);
    g.minValue = low;
    g.maxValue = high;
    std::strncpy(g.image, image, sizeof(g.image) - 1);
    return g;
}

// Base for the prompt and guide tests: fills the four tables the two screens read and sends
// touches and server ratings to them. Tests address a way by its entry, counted from 0, so entry =
// row id - 1.
class CombatPowerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<TableRows<tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{text(386, "level %d and quest %s"), text(387, "from level %d")});
        // Entry 0 has two suggestions and entry 2 has one, while the rest have none. Entry 3 is
        // the one without the flag, and entry 7 leads to interface 50, whose level is out of
        // reach.
        ways_ = std::make_unique<TableRows<tagIwillBeStrongSet>>(
            t->m_IwillBeStrongUiSet,
            std::vector<tagIwillBeStrongSet>{way(1, "Equipment", 7, 1, {41, 7}), way(2, "Stones", 11, 1, {}),
                                             way(3, "Skills", 8, 1, {8}), way(4, "Dragon", 10, 0, {}),
                                             way(5, "Henchmen", 6, 1, {}), way(6, "Wings", 21, 1, {}),
                                             way(7, "Friends", 12, 1, {}), way(8, "Far", 50, 1, {})});
        uis_ = std::make_unique<TableRows<tagUISet>>(
            t->m_UISet, std::vector<tagUISet>{ui(7, 1), ui(11, 1), ui(8, 1), ui(10, 1), ui(6, 1), ui(21, 1), ui(12, 1),
                                              ui(50, 50), ui(41, 1)});
        // The bands leave no gap between 0 and 120: 40 falls in GradeC, 60 in GradeB and 95 in
        // GradeA, while 150 lies above them all.
        grades_ = std::make_unique<TableRows<tagFightNumLevel>>(
            t->m_FightNumLevel, std::vector<tagFightNumLevel>{grade(1, 0, 49, "GradeC"), grade(2, 50, 89, "GradeB"),
                                                               grade(3, 90, 120, "GradeA")});
        // Level 45 passes the interfaces that open at 1 and fails the one that opens at 50. The
        // draw value 0 selects the prompt's first variant unless a test changes it.
        me()->setAttr(fightNS::ATTR_LEVEL, 45);
        me()->m_tenDrawFirst = 0;
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    // Screens are released first and the tables last, so no screen outlives the rows it reads.
    void TearDown() override {
        town()->releaseAll();
        ScreenTest::TearDown();
        grades_.reset();
        uis_.reset();
        ways_.reset();
        texts_.reset();
    }
    TipUpFightNumMediator* openPrompt() {
        // The screen is asked for by its number and cast to the type given, so number and type
        // have to agree.
        auto* prompt = town()->screen<TipUpFightNumMediator>(53);
        prompt->registerTarget(scene_);
        prompt->setVisible(true);
        frame();
        return prompt;
    }
    IwillBeStrongMediator* openGuide() {
        guide_ = town()->screen<IwillBeStrongMediator>(54);
        guide_->registerTarget(scene_);
        // Twenty frames let the list finish its entrance before nodes are measured or pressed.
        frames(20);
        // The ways' list takes touches inside it for itself; the guide's own rules are tested here.
        if (auto* list = dynamic_cast<cocos2d::Layer*>(guide_->node("scroll1"))) list->setTouchEnabled(false);
        return guide_;
    }
    // Sends a rating answer as the server would. Apart from the equipment and wing scores the
    // values are fixed, so tests can count on 40 for the stones, 30 for the dragon, 60 for the
    // henchmen and 95 for the skills. A result other than 0 means the request failed.
    void rate(uint32_t result, uint32_t equip, uint32_t wing = 20) {
        BattleTipsAnswer a;
        a.set_result(result);
        a.set_equip(equip);
        a.set_mingge(40);
        a.set_dragon(30);
        a.set_machai(60);
        a.set_wing(wing);
        a.set_skill(95);
        // The answer is a local passed by pointer, so it is valid for listeners only during this
        // call.
        ServerTool::getInstance()->sendMsg(254, &a);
    }
    // Needs openGuide() first, since guide_ is null until then; the same goes for the readers
    // below.
    fightNS::IwillBeStrongController* guideController() const {
        return static_cast<fightNS::IwillBeStrongController*>(guide_->getControler());
    }
    float barWidth(int entry) const { return guide_->leftNode("green", entry)->getContentSize().width; }
    std::string gradeOf(int entry) const {
        auto* icon = dynamic_cast<cocos2d::Sprite*>(guide_->leftNode("level", entry));
        if (icon == nullptr) return "<none>";
        for (const char* name : {"GradeA.png", "GradeB.png", "GradeC.png"})
            if (icon->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))) return name;
        return "<other>";
    }
    void pressWay(int entry, float dragX = 0) {
        const cocos2d::Vec2 at = centreOf(guide_->leftNode("dark_fra", entry));
        began(at.x, at.y);
        // The finger moves away but is lifted at the starting point. A rule that compared just the
        // start and the end would miss this drag, so the screen has to notice the move itself.
        if (dragX != 0) moved(at.x + dragX, at.y);
        ended(at.x, at.y);
        frame();
    }
    std::string rightTitle(int k) const {
        auto* l = dynamic_cast<cocos2d::Label*>(guide_->rightNode("title", k));
        // A label keeps its old string while its node is hidden, so visibility is asked as well as
        // the text.
        return l && guide_->rightNode("node", k)->isVisible() ? l->getString() : "<hidden>";
    }

    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagIwillBeStrongSet>> ways_;
    std::unique_ptr<TableRows<tagUISet>> uis_;
    std::unique_ptr<TableRows<tagFightNumLevel>> grades_;
    // Not owned: the mediator manager releases it. After a jump that closes the guide this pointer
    // is stale, which is why tests then ask the manager by number.
    IwillBeStrongMediator* guide_ = nullptr;
};

// ---------------------------------------------------------------- the prompt

TEST_F(CombatPowerTest, AFirstDrawOfThreeShowsTheSecondVariant) {
    // Other tests use 0 and 1; 3 shows that a value above 1 picks the second variant too.
    me()->m_tenDrawFirst = 3;
    TipUpFightNumMediator* prompt = openPrompt();
    EXPECT_TRUE(prompt->node("label_node2")->isVisible());
    EXPECT_TRUE(prompt->node("button_node2")->isVisible());
    EXPECT_FALSE(prompt->node("label_node1")->isVisible());
    EXPECT_FALSE(prompt->node("button_node1")->isVisible());
}

TEST_F(CombatPowerTest, PromotingFromTheFirstVariantOpensTheGuide) {
    TipUpFightNumMediator* prompt = openPrompt();
    EXPECT_TRUE(prompt->node("label_node1")->isVisible());
    // The pressable item is the first child of the menu, which is the first child of the button
    // node.
    const cocos2d::Vec2 at = centreOf(prompt->node("button_node1")->getChildren().at(0)->getChildren().at(0));
    tap(at.x, at.y);
    frame();
    auto* guide = dynamic_cast<IwillBeStrongMediator*>(town()->getMediator(54, false));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getTarget(), scene_);
    // The prompt is hidden but still exists, so the pointer may be read here.
    EXPECT_FALSE(prompt->isVisiable());
}

TEST_F(CombatPowerTest, PromotingFromTheSecondVariantOpensTheRandomAwardWith343) {
    me()->m_tenDrawFirst = 1;
    // Has to exist before the tap, since it can count only the posts sent while it listens.
    LocalPosts posts({343});
    TipUpFightNumMediator* prompt = openPrompt();
    const cocos2d::Vec2 at = centreOf(prompt->node("button_node2")->getChildren().at(0)->getChildren().at(0));
    tap(at.x, at.y);
    frame();
    ASSERT_NE(town()->getMediator(70, false), nullptr);
    EXPECT_EQ(town()->getMediator(70, false)->getTarget(), scene_);
    EXPECT_EQ(posts.of(343).size(), 1u);
    // The two variants lead to different places: this one must not bring up the guide.
    EXPECT_EQ(town()->getMediator(54, false), nullptr);
}

TEST_F(CombatPowerTest, ATouchEndingOnCloseHidesThePrompt) {
    TipUpFightNumMediator* prompt = openPrompt();
    const cocos2d::Vec2 close = centreOf(prompt->node("close"));
    // The touch starts away from the close button, so the place where it ends is what decides.
    began(480, 200);
    ended(close.x, close.y);
    frame();
    EXPECT_FALSE(prompt->isVisiable());
    // Closing hides the mediator and keeps it registered; the same object is found again.
    EXPECT_EQ(town()->getMediator(53, false), prompt);
}

// ---------------------------------------------------------------- the guide

TEST_F(CombatPowerTest, TheGuideListsItsWaysAndSelectsTheFirst) {
    openGuide();
    auto* first = dynamic_cast<cocos2d::Label*>(guide_->leftNode("Label", 0));
    EXPECT_EQ(first->getString(), "Equipment");
    // The first way is selected on opening, and its suggestions 41 and 7 fill two slots on the
    // right while the third stays hidden.
    EXPECT_EQ(rightTitle(0), "go 41");
    EXPECT_EQ(rightTitle(1), "go 7");
    EXPECT_EQ(rightTitle(2), "<hidden>");
    EXPECT_TRUE(guide_->leftNode("select", 0)->isVisible());
    // A way above the player's level is covered; a way without the level flag shows no bar.
    EXPECT_TRUE(guide_->leftNode("grey", 7)->isVisible());
    EXPECT_FALSE(guide_->leftNode("dark_fra", 7)->isVisible());
    EXPECT_FALSE(guide_->leftNode("exp_node", 3)->isVisible());
    // Comes last, so a machine that can't draw skips the picture but none of the checks.
    if (!render()) return;
    savePicture("get_stronger");
}

TEST_F(CombatPowerTest, RatingsFillTheBarsAndGradesAndTheWingScoreIsNotUsed) {
    openGuide();
    // Measured before the ratings arrive, to show later that the wing score of 20 left this bar
    // alone.
    const float full = barWidth(5);  // the wing entry keeps the layout's bar
    rate(0, 150);
    EXPECT_FLOAT_EQ(barWidth(0), 150);  // a score of 150 fills the bar
    // 95 gives 150 * 0.95 = 142.5, so the full width of 150 belongs to a score of 100. The
    // equipment's 150 is therefore capped and not drawn 225 wide.
    EXPECT_FLOAT_EQ(barWidth(2), 150 * 0.95f);
    EXPECT_FLOAT_EQ(barWidth(5), full);
    EXPECT_EQ(gradeOf(0), "GradeA.png");  // above every range: the last grade
    // The stones' 40 lies in 0 to 49, and the henchmen's 60 in 50 to 89.
    EXPECT_EQ(gradeOf(1), "GradeC.png");
    EXPECT_EQ(gradeOf(4), "GradeB.png");
    // The light sits at the bar's end: 40 percent of 150 is 60 points from its left edge.
    EXPECT_FLOAT_EQ(guide_->leftNode("light", 1)->getPositionX(), guide_->leftNode("green", 1)->getPositionX() + 60);
}

TEST_F(CombatPowerTest, AFailedRatingLeavesTheBars) {
    openGuide();
    const float before = barWidth(0);
    // Sends the same score that fills the bar in the test above; just the result differs, so an
    // unchanged bar is due to it.
    rate(3, 150);
    EXPECT_FLOAT_EQ(barWidth(0), before);
}

TEST_F(CombatPowerTest, ADragOfMoreThanTenPointsSelectsNothing) {
    openGuide();
    // The limit is tested on both sides: 11 points count as a drag and 10 are still a press.
    pressWay(2, 11);
    EXPECT_EQ(guide_->getSelected(), 0);
    pressWay(2, 10);
    EXPECT_EQ(guide_->getSelected(), 2);
    EXPECT_EQ(rightTitle(0), "go 8");
}

TEST_F(CombatPowerTest, AWayAboveThePlayersLevelShowsTheLevelNoticeAndKeepsTheSelection) {
    openGuide();
    pressWay(7);
    // Entry 7 needs level 50 and the player has 45; text 387 is filled with the level needed.
    EXPECT_EQ(notice(), "from level 50");
    EXPECT_EQ(guide_->getSelected(), 0);
}

TEST_F(CombatPowerTest, TheStageSuggestionKeepsTheGuideWhileTheStageScreenIsOpen) {
    openGuide();
    // The stage screen is put up beforehand, and its being there is what lets the guide stay.
    CMediator* stages = town()->getMediator(12, true);
    stages->registerTarget(scene_);
    // On the right the button is the first child of the slot's third child. Slot 0 holds
    // suggestion 41.
    const cocos2d::Vec2 at = centreOf(guide_->rightNode("node", 0)->getChildren().at(2)->getChildren().at(0));
    tap(at.x, at.y);
    frame();
    EXPECT_EQ(town()->getMediator(54, false), guide_);
}

TEST_F(CombatPowerTest, AnyOtherSuggestionReleasesTheGuideAndThePrompt) {
    openPrompt();
    openGuide();
    // Slot 1 holds suggestion 7, the plain strengthening.
    const cocos2d::Vec2 at = centreOf(guide_->rightNode("node", 1)->getChildren().at(2)->getChildren().at(0));
    tap(at.x, at.y);
    frame();
    // From here on guide_ must not be read, as its mediator is gone.
    EXPECT_EQ(town()->getMediator(54, false), nullptr);
    EXPECT_EQ(town()->getMediator(53, false), nullptr);
    ASSERT_NE(town()->getMediator(18, false), nullptr);  // equipment strengthening
}

TEST_F(CombatPowerTest, TheHenchmanWayOpensTheEntryAsFromTheCityWithTheHenchmanDataAsked) {
    // Cleared first, so that a true at the end can come only from the jump.
    fightNS::MercenaryManager::getInstance()->setForMercenaryUI(false);
    openPrompt();
    openGuide();
    // Calls the controller directly: the henchmen way has no suggestion button to tap in this
    // table.
    guideController()->GoToUibyUiId(6);
    auto* entry = dynamic_cast<fightNS::MercenaryEntryMediator*>(town()->getMediator(78, false));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getTarget(), scene_);
    EXPECT_TRUE(entry->isEnterByMainCity());
    EXPECT_TRUE(fightNS::MercenaryManager::getInstance()->isForMercenaryUI());
    EXPECT_EQ(town()->getMediator(54, false), nullptr);
    EXPECT_EQ(town()->getMediator(53, false), nullptr);
}

TEST_F(CombatPowerTest, TheDragonWayShowsTheDragonPatternWhichAsksForItsPoints) {
    openGuide();
    // Starts listening once the guide is open, so the single 333 counted below was sent by the
    // jump.
    LocalPosts posts({333});
    guideController()->GoToUibyUiId(10);
    auto* dragon = dynamic_cast<fightNS::DragonDesignUIMediator*>(town()->getMediator(37, false));
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->getTarget(), scene_);
    EXPECT_EQ(posts.of(333).size(), 1u);
}

// One way into the workshop, with the tool, the tool's own screen and the tab state it should end
// with.
struct WorkshopJump {
    const char* name;
    int interfaceId;
    int tool;           // the workshop's active tool
    unsigned toolScreen;
    bool starTab;       // the star-up tab button chosen
};
class WorkshopJumps : public CombatPowerTest, public ::testing::WithParamInterface<WorkshopJump> {};

TEST_P(WorkshopJumps, OpenTheWorkshopOnItsToolWithTheWornPiecesSelected) {
    const WorkshopJump& c = GetParam();
    openGuide();
    guideController()->GoToUibyUiId(c.interfaceId);
    auto* workshop = dynamic_cast<fightNS::EquipStrengthenUIMediator*>(town()->getMediator(18, false));
    ASSERT_NE(workshop, nullptr);
    EXPECT_EQ(workshop->getTarget(), scene_);
    EXPECT_TRUE(workshop->isVisiable());
    EXPECT_EQ(workshop->getStrengthenType(), c.tool);
    EXPECT_EQ(workshop->getCurSelectBagOrSelf(), 0);
    CMediator* tool = town()->getMediator(c.toolScreen, false);
    ASSERT_NE(tool, nullptr);
    // The tool screens share no base class that offers getView(), so each known type is tried in
    // turn. A new kind of tool screen needs its own line here, or the view stays null and the test
    // stops.
    cocos2d::Node* view = nullptr;
    if (auto* plain = dynamic_cast<fightNS::PlainLayerMediator*>(tool)) view = plain->getView();
    if (auto* strengthening = dynamic_cast<fightNS::StrengthenEquipUIMediator*>(tool)) view = strengthening->getView();
    if (auto* levelUp = dynamic_cast<fightNS::EquipUpLevelMediator*>(tool)) view = levelUp->getView();
    if (auto* starUp = dynamic_cast<fightNS::UpStarEquipUIMediator*>(tool)) view = starUp->getView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), workshop->node("m_nodeRight"));
    // Exactly one child shows that the chosen tool stands alone on the right, with no other tool's
    // view beside it.
    EXPECT_EQ(workshop->node("m_nodeRight")->getChildrenCount(), 1u);
    auto* star = dynamic_cast<cocos2d::MenuItem*>(workshop->node("m_star"));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->isSelected(), c.starTab);
    EXPECT_EQ(workshop->node("m_HighUpstars")->isVisible(), c.starTab);
    EXPECT_EQ(town()->getMediator(54, false), nullptr);
}

// Interface 33 leads to tool 2 on screen 21 with the star tab chosen; 34 leads to tool 4 on screen
// 149, and 7 to tool 1 on screen 19, both with the tab off.
INSTANTIATE_TEST_SUITE_P(Tools, WorkshopJumps, ::testing::Values(
    WorkshopJump{"starUp", 33, 2, 21, true},
    WorkshopJump{"levelUp", 34, 4, 149, false},
    WorkshopJump{"plainStrengthening", 7, 1, 19, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CombatPowerTest, TheWorkshopKeepsAParentItHasAlready) {
    cocos2d::Node* elsewhere = cocos2d::Node::create();
    scene_->addChild(elsewhere);
    // Gives the workshop a parent before the jump. In the test above it had none and ended under
    // the scene; here the jump must not move it.
    town()->getMediator(18, true)->registerTarget(elsewhere);
    openGuide();
    guideController()->GoToUibyUiId(33);
    EXPECT_EQ(town()->getMediator(18, false)->getTarget(), elsewhere);
}

// Two interfaces end on the stones screen; the flag tells whether the exchange opens on top of it.
struct StoneJump {
    const char* name;
    int interfaceId;
    bool exchange;
};
class StoneJumps : public CombatPowerTest, public ::testing::WithParamInterface<StoneJump> {};

TEST_P(StoneJumps, HideTheGridShowTheStonesAndTheExchangeOnlyWhenAsked) {
    // Listens from before the guide opens, so the count of 354 covers the opening as well as the
    // jump.
    LocalPosts posts({354});
    openGuide();
    guideController()->GoToUibyUiId(GetParam().interfaceId);
    auto* grid = dynamic_cast<fightNS::LifeGridUIMediator*>(town()->getMediator(24, false));
    auto* stones = dynamic_cast<fightNS::GetLifeGridUIMediator*>(town()->getMediator(25, false));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(stones, nullptr);
    // The grid's mediator has to exist although its view is hidden; a jump that skipped the grid
    // would fail earlier, on the null check.
    EXPECT_FALSE(grid->getView()->isVisible());
    EXPECT_TRUE(stones->isVisiable());
    CMediator* exchange = town()->getMediator(99, false);
    // Checked in both directions: 45 must create the exchange and 11 must not.
    EXPECT_EQ(exchange != nullptr, GetParam().exchange);
    if (exchange) { EXPECT_EQ(exchange->getTarget(), scene_); }
    EXPECT_EQ(posts.of(354).size(), GetParam().exchange ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, StoneJumps, ::testing::Values(
    StoneJump{"stonesOnly", 11, false}, StoneJump{"stonesThenTheDiamondExchange", 45, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// ---------------------------------------------------------------- the evaluation (debt-collection screen 2)

#include "modules/tower/ui/upFightNum/UpFightNumUIMVC.h"
#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"

namespace {

using fightNS::UpFightNumUIMediator;

// Puts the evaluation screen over the same tables and reuses rate() from the base. Slots are
// counted from 0 in the order equipment, stones, skills, dragon, henchmen, wings.
class EvaluationTest : public CombatPowerTest {
protected:
    void SetUp() override {
        CombatPowerTest::SetUp();
        // The wing area needs level 50: it stays locked for the level-45 player.
        lockedWings_ = std::make_unique<TableRows<tagUISet>>(
            fightNS::GameConfigData::getInstance()->m_UISet,
            std::vector<tagUISet>{ui(7, 1), ui(11, 1), ui(8, 1), ui(10, 1), ui(6, 1), ui(21, 50)});
        // This screen belongs to a different manager from the town's, so the base TearDown doesn't
        // release it and this class has to.
        screen_ = dynamic_cast<UpFightNumUIMediator*>(fightNS::ZhuizhaiMediatorManager::getInstance()->getMediator(2, true));
        ASSERT_NE(screen_, nullptr);
        screen_->registerTarget(scene_);
        screen_->setVisible(true);
        frame();
    }
    void TearDown() override {
        fightNS::ZhuizhaiMediatorManager::getInstance()->releaseAll();
        // Lies over the interface rows the base installed in the same table, so it has to go
        // before the base drops its own: last in, first out.
        lockedWings_.reset();
        CombatPowerTest::TearDown();
    }
    float bar(int slot) const { return screen_->slotNode("green", slot)->getContentSize().width; }
    // Presses one slot and lifts on another, or on the same one when both numbers are equal. The
    // highlight is read between the two touches because it is gone after the release.
    void pressSlots(int from, int to) {
        const cocos2d::Vec2 a = centreOf(screen_->slotNode("dark_fra", from));
        const cocos2d::Vec2 b = centreOf(screen_->slotNode("dark_fra", to));
        began(a.x, a.y);
        pressedHighlight_ = screen_->slotNode("select", from)->isVisible();
        ended(b.x, b.y);
        frame();
    }
    // Looks through the whole row of slots, so a highlight left on the wrong one is found too.
    bool anyHighlight() const {
        for (int i = 0; i < UpFightNumUIMediator::kSlots; ++i)
            if (screen_->slotNode("select", i)->isVisible()) return true;
        return false;
    }

    std::unique_ptr<TableRows<tagUISet>> lockedWings_;
    UpFightNumUIMediator* screen_ = nullptr;
    bool pressedHighlight_ = false;
};

TEST_F(EvaluationTest, AScoreOf150FillsTheBarAndAboveEveryRangeTakesTheLastGrade) {
    rate(0, 150);
    // The full bar is 285 wide here. The stones' 40 gives 285 * 0.4 = 114 in the next check.
    EXPECT_FLOAT_EQ(bar(0), 300 - 15);
    EXPECT_FLOAT_EQ(bar(1), 285 * 0.4f);
    auto* grade = dynamic_cast<cocos2d::Sprite*>(screen_->slotNode("level", 0));
    EXPECT_TRUE(grade->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("GradeA.png")));
    // The wing score is kept even though the area is locked and its bar hidden; the guide, in
    // contrast, leaves its wing bar as it was.
    EXPECT_EQ(screen_->getScore(5), 20);
    EXPECT_TRUE(screen_->slotNode("black", 5)->isVisible());  // the wings are locked
    EXPECT_FALSE(screen_->slotNode("green", 5)->isVisible());
    if (!render()) return;
    savePicture("evaluation");
}

TEST_F(EvaluationTest, AFailureOrAnAnswerWhileHiddenChangesNothing) {
    rate(0, 70);
    // Nothing but the result marks this answer as refused; its 150 must not replace the 70.
    rate(9, 150);
    EXPECT_EQ(screen_->getScore(0), 70);
    screen_->setVisible(false);
    // This one succeeds, so the hidden screen is the sole reason for 70 to stay.
    rate(0, 10);
    EXPECT_EQ(screen_->getScore(0), 70);
}

TEST_F(EvaluationTest, PressingOneAreaAndReleasingOnAnotherOpensNothing) {
    pressSlots(2, 3);
    EXPECT_TRUE(pressedHighlight_);
    EXPECT_FALSE(anyHighlight());
    // Screens 22 and 37 belong to slots 2 and 3, so neither the pressed nor the released area has
    // acted.
    EXPECT_EQ(town()->getMediator(22, false), nullptr);
    EXPECT_EQ(town()->getMediator(37, false), nullptr);
    EXPECT_TRUE(screen_->isVisiable());
}

TEST_F(EvaluationTest, ALockedAreaTakesNoPress) {
    pressSlots(5, 5);
    // The missing highlight shows the press was refused on touch down, before any release.
    EXPECT_FALSE(pressedHighlight_);
    EXPECT_TRUE(screen_->isVisiable());
}

TEST_F(EvaluationTest, AnOpenAreaOpensItsScreenAndHidesTheEvaluation) {
    LocalPosts posts({306});
    pressSlots(2, 2);
    ASSERT_NE(town()->getMediator(22, false), nullptr);
    // Exactly one post, so a single press doesn't ask the server twice.
    EXPECT_EQ(posts.of(306).size(), 1u);
    EXPECT_FALSE(screen_->isVisiable());
}

TEST_F(EvaluationTest, TheDragonAreaShowsTheDragonPatternWhichAsksForItsPoints) {
    LocalPosts posts({333});
    pressSlots(3, 3);
    auto* dragon = dynamic_cast<fightNS::DragonDesignUIMediator*>(town()->getMediator(37, false));
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->getTarget(), scene_);
    EXPECT_EQ(posts.of(333).size(), 1u);
    EXPECT_FALSE(screen_->isVisiable());
}

TEST_F(EvaluationTest, TheHenchmanAreaOpensTheEntryAsFromTheCityWithTheHenchmanDataAsked) {
    // Same precaution as in the guide's test: the flag may still be set from earlier.
    fightNS::MercenaryManager::getInstance()->setForMercenaryUI(false);
    pressSlots(4, 4);
    auto* entry = dynamic_cast<fightNS::MercenaryEntryMediator*>(town()->getMediator(78, false));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getTarget(), scene_);
    EXPECT_TRUE(entry->isEnterByMainCity());
    EXPECT_TRUE(fightNS::MercenaryManager::getInstance()->isForMercenaryUI());
    EXPECT_FALSE(screen_->isVisiable());
}

TEST_F(EvaluationTest, TheWingAreaOpensNothingButTheScreenStillHides) {
    std::vector<tagUISet> rows{ui(7, 1), ui(11, 1), ui(8, 1), ui(10, 1), ui(6, 1), ui(21, 1)};
    // Opens the wings for this test alone. As a local it is destroyed when the test body ends,
    // before TearDown takes away the locked rows beneath it.
    TableRows<tagUISet> openWings(fightNS::GameConfigData::getInstance()->m_UISet, rows);
    // The rows changed after the screen was set up, so it has to work out its locks again before
    // slot 5 can be pressed.
    screen_->upDateTheUI();
    const size_t before = town()->getMediator(0, false) ? 1 : 0;
    pressSlots(5, 5);
    EXPECT_TRUE(pressedHighlight_);
    EXPECT_FALSE(screen_->isVisiable());
    // Mediator 0 is looked up without creating it, before and after the press; equal results show
    // that the press didn't bring one up under that number.
    EXPECT_EQ(town()->getMediator(0, false) ? 1u : 0u, before);
}

TEST_F(EvaluationTest, CloseReleasesTheGuideAndTheEvaluation) {
    openGuide();
    // Sends the click event straight to the view, so the guide on top can't take the touch.
    screen_->getView()->getDispatcher()->dispatchEventWith("onCloseClick", nullptr);  // its box lies under the guide
    EXPECT_EQ(town()->getMediator(54, false), nullptr);
    // Unlike the prompt's close, which hides its screen, this one releases it: the manager no
    // longer finds number 2.
    EXPECT_EQ(fightNS::ZhuizhaiMediatorManager::getInstance()->getMediator(2, false), nullptr);
}

}  // namespace

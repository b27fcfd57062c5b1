// The diamond-shortage prompt (town 94, battle 22), the gold-shortage prompt (town 95, battle 23)
// and the unlock prompt (town 161) over their
// sample layouts: texts, the held node, where confirming leads in each scene, the function
// table's rows and the unlock prompt's closing touches through TouchInjector.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "LocalPosts.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/UnlockFunctionTipsMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/VipScreenView.h"

namespace {

using fightNS::DiamondRechargeMediator;
using fightNS::UnlockFunctionTipsMediator;
using Calls = std::vector<std::string>;

// Both managers are singletons, so screens opened through them outlive a test unless released.
// Across these tests, getMediator(id, false) only looks a screen up and a null answer means it is
// not open, while true creates it. Numbers belong to one manager: 22 is the skill screen in town()
// but the diamond prompt in battle().
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::BattleMediatorManager* battle() { return fightNS::BattleMediatorManager::getInstance(); }

std::string str(cocos2d::Label* label) { return label ? label->getString() : "<none>"; }

class PromptScreens : public ScreenTest {
protected:
    // The base must run first because scene_ comes from it. Tests start in the city and switch
    // inTown themselves before opening a prompt, since the flag decides which manager receives it.
    void SetUp() override {
        ScreenTest::SetUp();
        fightNS::GameServerData::getInstance()->inTown = true;
        parent_ = cocos2d::Node::create();
        scene_->addChild(parent_);
    }
    void TearDown() override {
        // Screens go before the base tears the scene down, as their views hang under parent_. Both
        // managers are emptied because a test may have used either, and inTown is put back because
        // it lives in a singleton that the next test reads.
        town()->releaseAll();
        battle()->releaseAll();
        fightNS::GameServerData::getInstance()->inTown = true;
        ScreenTest::TearDown();
    }
    // Presses a button as a player would, with a touch at the node's centre, so visibility and
    // touch routing are exercised too. The ASSERT leaves this helper but not the calling test,
    // which continues with its own checks.
    void tapNode(GUILayer* view, const char* name) {
        cocos2d::Node* node = view ? view->getRegisterNodeByName(name) : nullptr;
        ASSERT_NE(node, nullptr) << name;
        const cocos2d::Vec2 at = centreOf(node);
        tap(at.x, at.y);
    }

    cocos2d::Node* parent_ = nullptr;
};

TEST_F(PromptScreens, ShortageShowsTheCallersTextAndHoldsItsNodeUntilReleased) {
    cocos2d::Node* held = cocos2d::Node::create();
    // The extra reference keeps the node alive whatever the prompt does with it, so its count can
    // still be read after the release. Counts are compared with this starting value and not with
    // fixed numbers.
    held->retain();
    const unsigned int before = held->getReferenceCount();
    DiamondRechargeMediator* prompt = DiamondRechargeMediator::showShortage("Not enough diamonds", parent_, held);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt, town()->getMediator(94, false));
    EXPECT_EQ(str(prompt->getDesc()), "Not enough diamonds");
    EXPECT_TRUE(prompt->isVisiable());
    EXPECT_EQ(prompt->getView()->getParent(), parent_);
    EXPECT_EQ(held->getReferenceCount(), before + 1);
    // A second shortage on the open prompt keeps its parent and replaces the text.
    EXPECT_EQ(DiamondRechargeMediator::showShortage("Still short", scene_, held), prompt);
    EXPECT_EQ(prompt->getView()->getParent(), parent_);
    EXPECT_EQ(str(prompt->getDesc()), "Still short");
    // The second call passes the same node, and the count is still one above the start. The prompt
    // must therefore balance its old reference against the new one; keeping both would give before
    // + 2.
    EXPECT_EQ(held->getReferenceCount(), before + 1);
    // Releasing the prompt has to give the held node back and take the view off parent_, which
    // leaves the test's own reference as the last one to drop.
    town()->releaseMediator(94);
    EXPECT_EQ(held->getReferenceCount(), before);
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
    held->release();
}

TEST_F(PromptScreens, ConfirmInTheCityClosesTheSkillScreenAndOpensRecharging) {
    // The skill screen is opened first so that confirming has something to close. Without it the
    // null check on 22 below would pass whatever the button did.
    town()->getMediator(22, true)->registerTarget(parent_);
    DiamondRechargeMediator* prompt = DiamondRechargeMediator::showShortage("Short", parent_);
    ASSERT_NE(prompt, nullptr);
    tapNode(prompt->getView(), "sureBtn");
    EXPECT_EQ(town()->getMediator(22, false), nullptr);
    EXPECT_EQ(town()->getMediator(94, false), nullptr);
    EXPECT_EQ(vipScreenShows(town(), 43, 44), "recharge");
    // The recharge screen takes over the parent the prompt was shown on, so it appears in the same
    // place in the node tree.
    EXPECT_EQ(town()->getMediator(43, false)->getTarget(), parent_);
    EXPECT_EQ(battle()->getMediator(20, false), nullptr);
}

TEST_F(PromptScreens, ConfirmInBattleOpensTheBattlesRechargeScreen) {
    // The flag has to change before showShortage, which picks the manager from it: the same call
    // now yields battle prompt 22 and leaves town prompt 94 uncreated.
    fightNS::GameServerData::getInstance()->inTown = false;
    DiamondRechargeMediator* prompt = DiamondRechargeMediator::showShortage("Short", parent_);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt, battle()->getMediator(22, false));
    EXPECT_EQ(town()->getMediator(94, false), nullptr);
    tapNode(prompt->getView(), "sureBtn");
    EXPECT_EQ(battle()->getMediator(22, false), nullptr);
    EXPECT_EQ(vipScreenShows(battle(), 20, 21), "recharge");
    EXPECT_EQ(town()->getMediator(43, false), nullptr);
}

TEST_F(PromptScreens, CancelReleasesTheScenesPromptOnly) {
    struct Case {
        bool inTown;
        unsigned int number;
    };
    // Both scenes run in one test. Each pass begins without a prompt because the cancel in the
    // previous pass released it, and the recharge screens of both managers are checked so that a
    // cancel leading to the wrong scene would show.
    for (const Case& c : {Case{true, 94}, Case{false, 22}}) {
        SCOPED_TRACE(c.number);
        fightNS::GameServerData::getInstance()->inTown = c.inTown;
        DiamondRechargeMediator* prompt = DiamondRechargeMediator::showShortage("Short", parent_);
        ASSERT_NE(prompt, nullptr);
        tapNode(prompt->getView(), "cancelBtn");
        EXPECT_EQ(town()->getMediator(94, false), nullptr);
        EXPECT_EQ(battle()->getMediator(22, false), nullptr);
        EXPECT_EQ(town()->getMediator(43, false), nullptr);
        EXPECT_EQ(battle()->getMediator(20, false), nullptr);
    }
}

// As a gold shortage opens it: fetched, registered, given its text and the node to come back to.
fightNS::GoldRechargeMediator* goldPrompt(cocos2d::Node* parent, cocos2d::Node* back, const char* text) {
    // The cast gives null when the manager has no such screen or returns another type, and callers
    // assert on that. Registration comes before the text, the order in which the tests expect the
    // prompt to be shown and filled.
    auto* prompt = dynamic_cast<fightNS::GoldRechargeMediator*>(
        fightNS::GameServerData::getInstance()->inTown ? town()->getMediator(95, true) : battle()->getMediator(23, true));
    if (prompt == nullptr) return nullptr;
    prompt->registerTarget(parent);
    // setContent takes a non-const pointer, hence the cast. Callers pass string literals, which
    // must not be written through.
    prompt->setContent(const_cast<char*>(text), back);
    return prompt;
}

TEST_F(PromptScreens, GoldShortageConfirmOpensTheExchangeOnTheCallersNodeAndPostsItsShow) {
    struct Case {
        bool inTown;
        unsigned int prompt, exchange;
    };
    for (const Case& c : {Case{true, 95, 77}, Case{false, 23, 24}}) {
        SCOPED_TRACE(c.prompt);
        fightNS::GameServerData::getInstance()->inTown = c.inTown;
        // The two arms have different pointer types, so one is converted to the shared base
        // explicitly and the other then follows. Without the cast the conditional would not
        // compile.
        MediatorManager* screens = c.inTown ? static_cast<MediatorManager*>(town()) : battle();
        cocos2d::Node* back = cocos2d::Node::create();
        scene_->addChild(back);
        // Set up before the tap so that the 353 sent while confirming is recorded. It is rebuilt
        // in each pass, which lets the count of one below apply to a single scene.
        LocalPosts posts({353});
        fightNS::GoldRechargeMediator* prompt = goldPrompt(parent_, back, "Not enough gold");
        ASSERT_NE(prompt, nullptr);
        EXPECT_TRUE(prompt->isVisiable()) << "shown from its registration";
        EXPECT_EQ(str(prompt->getDesc()), "Not enough gold");
        tapNode(prompt->getView(), "sureBtn");
        EXPECT_EQ(screens->getMediator(c.prompt, false), nullptr);
        CMediator* exchange = screens->getMediator(c.exchange, false);
        ASSERT_NE(exchange, nullptr);
        // back and parent_ are different nodes on purpose: the prompt sits on parent_, while the
        // exchange must open on the node handed to setContent.
        EXPECT_EQ(exchange->getTarget(), back);
        EXPECT_EQ(posts.of(353).size(), 1u);
        EXPECT_EQ(screens->getMediator(c.inTown ? 43 : 20, false), nullptr) << "not the diamond prompt's way";
        // The exchange opened by confirming is still there, so both managers are emptied before
        // the next pass changes scene.
        town()->releaseAll();
        battle()->releaseAll();
    }
}

// The screens' diamonds-to-gold opener: the current scene's exchange, its place kept once it
// has one, 353 posted.
struct ExchangeCase {
    const char* name;
    // placedBefore means the exchange already has a parent when the opener runs; withPlace means
    // the opener is given a node and not null.
    bool inTown, placedBefore, withPlace;
};

class GoldExchangeOpener : public PromptScreens, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(GoldExchangeOpener, OpensTheScenesExchangeOnThePlaceWhenItHasNoneAndPostsItsShow) {
    const ExchangeCase& c = GetParam();
    fightNS::GameServerData::getInstance()->inTown = c.inTown;
    MediatorManager* screens = c.inTown ? static_cast<MediatorManager*>(town()) : battle();
    MediatorManager* others = c.inTown ? static_cast<MediatorManager*>(battle()) : town();
    // The exchange is 77 in the city and 24 in battle. The other scene's number is kept as well,
    // to prove that nothing was opened there.
    const unsigned int id = c.inTown ? 77 : 24, otherId = c.inTown ? 24 : 77;
    cocos2d::Node* before = cocos2d::Node::create();
    scene_->addChild(before);
    if (c.placedBefore) screens->getMediator(id, true)->registerTarget(before);
    LocalPosts posts({353});
    fightNS::openGoldExchange(c.withPlace ? parent_ : nullptr);
    CMediator* exchange = screens->getMediator(id, false);
    ASSERT_NE(exchange, nullptr);
    // An existing place wins over the one passed in: TownPlacedBefore passes parent_ but still
    // expects before. With neither, as in BattleWithoutPlace, the exchange exists with a null
    // target and 353 is still posted.
    EXPECT_EQ(exchange->getTarget(), c.placedBefore ? before : c.withPlace ? parent_ : nullptr);
    EXPECT_EQ(others->getMediator(otherId, false), nullptr) << "not the other scene's exchange";
    EXPECT_EQ(posts.of(353).size(), 1u);
}

// The name field becomes the suffix of each test's name, so it must be unique within the list and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Scenes, GoldExchangeOpener,
                         ::testing::Values(ExchangeCase{"Town", true, false, true},
                                           ExchangeCase{"Battle", false, false, true},
                                           ExchangeCase{"TownPlacedBefore", true, true, true},
                                           ExchangeCase{"BattlePlacedBefore", false, true, true},
                                           ExchangeCase{"BattleWithoutPlace", false, false, false}),
                         [](const ::testing::TestParamInfo<ExchangeCase>& info) { return std::string(info.param.name); });

TEST_F(PromptScreens, GoldShortageCancelReleasesItAndOpensNothing) {
    LocalPosts posts({353});
    // parent_ serves as both the prompt's parent and the node to come back to, so an exchange
    // opened by mistake would also show in its child count at the end.
    fightNS::GoldRechargeMediator* prompt = goldPrompt(parent_, parent_, "Not enough gold");
    ASSERT_NE(prompt, nullptr);
    tapNode(prompt->getView(), "cancelBtn");
    EXPECT_EQ(town()->getMediator(95, false), nullptr);
    EXPECT_EQ(town()->getMediator(77, false), nullptr);
    EXPECT_TRUE(posts.all().empty());
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
}

// The sample panel is (40, 40, 60), 500 x 300 in the middle of the black window.
TEST_F(PromptScreens, PromptIsDrawnAsAPanelInTheMiddleOfTheWindow) {
    // Pixels can be read only after a real draw, so without drawing the test is skipped and not
    // failed.
    if (!drawing()) GTEST_SKIP() << "drawing switched off";
    ASSERT_NE(DiamondRechargeMediator::showShortage("Not enough diamonds", parent_), nullptr);
    ASSERT_TRUE(render());
    savePicture("diamond_shortage_prompt");
    // In a 960 x 640 window the centred panel spans x 230..730 and y 170..470. The first two
    // points lie 10 inside its edges, such as 240 against 230. The last two lie 10 outside, at x
    // 220 and y 480, where the black window must show.
    EXPECT_TRUE(near(pixel(240, 320), 40, 40, 60));
    EXPECT_TRUE(near(pixel(720, 180), 40, 40, 60));
    EXPECT_TRUE(near(pixel(220, 320), 0, 0, 0));
    EXPECT_TRUE(near(pixel(480, 480), 0, 0, 0));
}

TEST_F(PromptScreens, HiddenPromptTakesNoTouches) {
    DiamondRechargeMediator* prompt = DiamondRechargeMediator::showShortage("Short", parent_);
    ASSERT_NE(prompt, nullptr);
    prompt->setVisible(false);
    EXPECT_FALSE(prompt->isVisiable());
    // The button keeps its position while hidden, so the touch lands where it would normally
    // confirm. The prompt must stay registered and no recharge screen may open.
    tapNode(prompt->getView(), "sureBtn");
    EXPECT_EQ(town()->getMediator(94, false), prompt);
    EXPECT_EQ(town()->getMediator(43, false), nullptr);
}

tagChinese text(int id, const char* value) {
    tagChinese r = tableRow<tagChinese>(id);
    // Copies at most one byte less than the field holds, so a longer text is cut and the last byte
    // stays as tableRow left it.
    std::strncpy(r.text, value, sizeof(r.text) - 1);
    return r;
}
// A zero level or quest stands for no such requirement: function 2 has level 0 and hides its level
// line, function 3 has quest 0 and empties its quest line.
tagUISet function(int id, int level, int quest) {
    tagUISet r = tableRow<tagUISet>(id);
    r.openLevel = level;
    r.openQuest = quest;
    return r;
}
tagQuestSet quest(int id, const char* name) {
    tagQuestSet r = tableRow<tagQuestSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    return r;
}

// Functions 1 (level 12, quest 300 "Dragon Den"), 2 (quest only), 3 (level only), 4 (a quest
// without its row); texts 497 "Reach level %d", 496 "Complete %s". The layout loads the level
// line "等级" at y 140 and the quest line "任务" at y 110.
class UnlockPrompt : public PromptScreens {
protected:
    void SetUp() override {
        PromptScreens::SetUp();
        // The rows go in before the prompt is created and stay for the whole test, because
        // setUiFunction looks up the function, its quest and both text patterns when it is called.
        auto& t = *fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<TableRows<tagChinese>>(
            t.m_Chinese, std::vector<tagChinese>{text(497, "Reach level %d"), text(496, "Complete %s")});
        functions_ = std::make_unique<TableRows<tagUISet>>(
            t.m_UISet, std::vector<tagUISet>{function(1, 12, 300), function(2, 0, 300), function(3, 25, 0),
                                             function(4, 30, 999)});
        quests_ = std::make_unique<TableRows<tagQuestSet>>(t.m_QuestSet, std::vector<tagQuestSet>{quest(300, "Dragon Den")});
        prompt_ = dynamic_cast<UnlockFunctionTipsMediator*>(town()->getMediator(161, true));
        ASSERT_NE(prompt_, nullptr);
        prompt_->registerTarget(parent_);
    }
    void TearDown() override {
        // The base releases the prompt first, while the rows it was filled from are still in
        // place. The unique_ptrs make that order explicit; the rows are then removed in reverse
        // order of their setup.
        PromptScreens::TearDown();
        quests_.reset();
        functions_.reset();
        texts_.reset();
    }
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagUISet>> functions_;
    std::unique_ptr<TableRows<tagQuestSet>> quests_;
    UnlockFunctionTipsMediator* prompt_ = nullptr;
};

TEST_F(UnlockPrompt, LinesFollowTheFunctionsLevelAndQuest) {
    struct Case {
        int function;
        bool levelShown;
        const char* level;
        const char* quest;
        float questY;
    };
    // For function 2 the level line is hidden and the quest line moves up from 110 to 140 to take
    // its place. Function 4 names quest 999, which has no row, so the level is filled in but the
    // quest line keeps its loaded text. Function 5 has no row at all and changes nothing.
    const Case cases[] = {
        {1, true, "Reach level 12", "Complete Dragon Den", 110},
        {2, false, "等级", "Complete Dragon Den", 140},
        {3, true, "Reach level 25", "", 110},
        {4, true, "Reach level 30", "任务", 110},
        {5, true, "等级", "任务", 110},  // no row: as loaded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // Each case needs a freshly loaded layout. Function 3 empties the quest line, so reusing
        // its prompt for function 4 would show "" where the loaded text is expected.
        town()->releaseMediator(161);
        prompt_ = dynamic_cast<UnlockFunctionTipsMediator*>(town()->getMediator(161, true));
        ASSERT_NE(prompt_, nullptr);
        prompt_->registerTarget(parent_);
        EXPECT_TRUE(prompt_->isVisiable());
        prompt_->setUiFunction(c.function, kBlank);
        EXPECT_EQ(prompt_->getLevelLabel()->isVisible(), c.levelShown);
        EXPECT_EQ(str(prompt_->getLevelLabel()), c.level);
        EXPECT_EQ(str(prompt_->getQuestLabel()), c.quest);
        EXPECT_FLOAT_EQ(prompt_->getQuestLabel()->getPositionY(), c.questY);
        EXPECT_FLOAT_EQ(prompt_->getLevelLabel()->getPositionY(), 140);
    }
}

TEST_F(UnlockPrompt, IconTakesTheNamedFrameOnlyForAKnownFunction) {
    cocos2d::Texture2D* loaded = prompt_->getIcon()->getTexture();
    cocos2d::Texture2D* blank = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(kBlank)->getTexture();
    // Guards the test itself: if the layout already used the blank texture, neither check below
    // could tell a changed icon from an unchanged one.
    ASSERT_NE(loaded, blank);
    // Function 77 has no row, so the frame name passed with it must be ignored.
    prompt_->setUiFunction(77, kBlank);
    EXPECT_EQ(prompt_->getIcon()->getTexture(), loaded);
    prompt_->setUiFunction(1, kBlank);
    EXPECT_EQ(prompt_->getIcon()->getTexture(), blank);
}

TEST_F(UnlockPrompt, TouchEndingOutsideTheBoxAroundThirtyAboveTheCentreCloses) {
    // The window is 960 x 640: the box spans x 190..770 and y 210..490.
    struct Case {
        float x, y;
        bool closes;
    };
    // The centre (480, 320) raised by 30 gives (480, 350), with half sizes 290 and 140: 480 + 290
    // = 770 and 350 - 140 = 210. Edges count as inside, so each pair tests the last point that
    // keeps the prompt and the first one that closes it.
    const Case cases[] = {
        {770, 350, false}, {771, 350, true}, {190, 350, false}, {189, 350, true},
        {300, 490, false}, {300, 491, true}, {300, 210, false}, {300, 209, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // A closing touch releases the prompt, so it is reopened just when the previous case
        // closed it; otherwise the open one is used again.
        if (!town()->getMediator(161, false)) {
            prompt_ = dynamic_cast<UnlockFunctionTipsMediator*>(town()->getMediator(161, true));
            ASSERT_NE(prompt_, nullptr);
            prompt_->registerTarget(parent_);
        }
        tap(c.x, c.y);
        EXPECT_EQ(town()->getMediator(161, false) == nullptr, c.closes);
    }
}

TEST_F(UnlockPrompt, ConfirmCloses) {
    tapNode(prompt_->getView(), "sureBtn");
    EXPECT_EQ(town()->getMediator(161, false), nullptr);
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
}

}  // namespace

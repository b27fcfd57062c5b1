// Battle screens 51 and 52, the tower result and its reward popup, against the local game
// server: the fight's figures as the interface reports them, the stars, the score, the reward
// request 82 and its answer, the ways on, and the popup's cards and touch lock.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Classes/modules/battle/ui/SettlementFixture.h"
#include "CommonRequest.pb.h"
#include "CommonAnswer.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidGetRewardAnswer.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "AttrIdDefine.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/battle/ui/LimitTimerMediator.h"
#include "modules/battle/ui/SHVRewardMediator.h"
#include "modules/battle/ui/SHVRewardNode.h"
#include "modules/battle/ui/SHVSettlementMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"

namespace {

using fightNS::SHVRewardMediator;
using fightNS::SHVSettlementController;
using fightNS::SHVSettlementMediator;

constexpr int kNextLayerMap = 3005;
constexpr int kSerial = 40;  // the tower serial the player is on

std::string text(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}
// At most size - 1 bytes are copied, so the last byte of the field stays as tableRow left it; the
// same holds for item() below.
tagChinese chinese(int id, const char* t) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, t, sizeof(r.text) - 1);
    return r;
}
tagItemAttrSet item(int id, const char* name) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    return r;
}

// What the interface answers to 622: the fight's figures.
struct Figures {
    int hp = 1000;  // of 1000
    unsigned seconds = 30;
    int damage = 4321;
    int combo = 0;
};

// Sets up a tower fight that has just ended. SetUp installs the table rows and listens for 622;
// open() shows screen 51, which gets its figures from onFightOver and sends request 82. The server
// withholds the answer, so a test sees the state before it and then calls answerReward() when it
// wants the state after. Change figures_ or call setLayer() before open(), since badges, score and
// layer digits are already settled when open() returns.
class TowerResult : public SettlementTest {
protected:
    void SetUp() override {
        SettlementTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before its server and player are used.
        if (HasFatalFailure()) return;
        auto& store = *fightNS::GameConfigData::getInstance();
        // The maximum against which Figures::hp is measured: 999 makes 99 percent.
        player()->setAttr(fightNS::ATTR_MAX_HP, 1000);
        // The tests answer the reward request themselves.
        server_.results().setMode(82, AnswerMode::Withhold);
        setLayer(45);
        tagThousandTowerSet tower = tableRow<tagThousandTowerSet>(kSerial);
        tower.sceneId = kSceneId;  // the serial is the row of the current scene
        tower.baseScore = 100;
        tower.bonusScore2 = 20;  // ten seconds
        tower.bonusScore3 = 10;  // unbroken combo
        tower.bonusScore1 = 30;  // unharmed
        // Three different amounts, so that the number on a star's card tells which reward was
        // taken: 5 belongs to the ten-second star.
        tower.reward1 = 5;
        tower.reward2 = 6;
        tower.reward3 = 7;
        // A copy whose id equals the layer number 45 but whose scene does not match. Only the row
        // kSerial names the current scene, so the two ways of looking up a row cannot be confused.
        tagThousandTowerSet layer45 = tower;
        layer45.id = 45;
        layer45.sceneId = 0;
        towers_ = std::make_unique<TableRows<tagThousandTowerSet>>(store.m_ThousandTowerSet,
                                                                   std::vector<tagThousandTowerSet>{tower, layer45});
        // The id is the fight's length in seconds. Only 10 and 30 have a row, so a fight of 12
        // seconds finds no rate.
        tagThousandTowerTimeSet t10 = tableRow<tagThousandTowerTimeSet>(10);
        t10.scoreRate = 0.5f;
        tagThousandTowerTimeSet t30 = tableRow<tagThousandTowerTimeSet>(30);
        t30.scoreRate = 0.25f;
        times_ = std::make_unique<TableRows<tagThousandTowerTimeSet>>(store.m_ThousandTowerTimeSet,
                                                                      std::vector<tagThousandTowerTimeSet>{t10, t30});
        texts_ = std::make_unique<TableRows<tagChinese>>(
            store.m_Chinese, std::vector<tagChinese>{chinese(567, "No next layer"), chinese(568, "Ten seconds"),
                                                     chinese(569, "Unbroken"), chinese(570, "Unharmed")});
        // Only these two items have names; 10001, used in the reward test, deliberately stays
        // without a row.
        items_ = std::make_unique<TableRows<tagItemAttrSet>>(
            store.m_ItemAttrSet, std::vector<tagItemAttrSet>{item(87300, "Diamond"), item(70010, "Potion")});
        timerNode_ = cocos2d::Node::create();
        root_->addChild(timerNode_);
        // Takes the fight's seconds in onFightOver, so it must be registered before any test opens
        // the screen.
        timer_ = std::make_unique<fightNS::LimitTimerMediator>();
        timer_->registerTarget(timerNode_);
        TMessage::getInstance()->listenMsg(622, figuresHandle_);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    void TearDown() override {
        // Unhooked first, because onFightOver uses timer_, which is destroyed a few lines further
        // down.
        TMessage::getInstance()->removeMsg(622, figuresHandle_);
        // The screens are released while the tables they were opened on are still in place.
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        timer_.reset();
        maps_.reset();
        items_.reset();
        texts_.reset();
        times_.reset();
        towers_.reset();
        SettlementTest::TearDown();
    }
    // The scene's map as tower layer `layer`, and a next tower map opened by clearing it.
    void setLayer(int layer, bool withNext = true) {
        // Copied by value before maps_ is reset below, because the reset gives the current rows
        // back and the pointer may not outlive that. On a second call this is the row of the first
        // call, with type and chapter set anew.
        const tagMapSet* scene = fightNS::GameConfigData::getInstance()->m_MapSet.getDataById(kSceneId);
        tagMapSet own = scene ? *scene : tableRow<tagMapSet>(kSceneId);
        own.type = 10;
        own.chapter = layer;
        tagMapSet stage = tableRow<tagMapSet>(3004);  // opened by the same stage, but no tower map
        stage.type = 1;
        stage.unlockCount = 1;
        stage.unlock[0] = {3, kSceneId};
        tagMapSet next = tableRow<tagMapSet>(kNextLayerMap);
        next.type = 10;
        next.chapter = layer + 1;
        next.unlockCount = 2;
        // The condition naming this scene stands second, so the next layer is found only if the
        // search looks past the first condition.
        next.unlock[0] = {1, 10};
        next.unlock[1] = {3, kSceneId};
        std::vector<tagMapSet> rows{own, stage};
        if (withNext) rows.push_back(next);
        // The old rows must be given back before new ones go in. With the assignment alone, the
        // new object would be built first and the old one's destructor would then put its saved
        // rows over the new ones.
        maps_.reset();
        maps_ = std::make_unique<TableRows<tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet, rows);
    }
    void onFightOver(TEvent*) {
        // The seconds travel through the timer, not through a message posted here; the other
        // figures are posted directly.
        timer_->setTotalTime(figures_.seconds);
        post(624, figures_.hp);
        post(625, 0);
        post(628, figures_.combo);
        post(626, figures_.damage);
    }
    // The payload is the address of the parameter, valid only during this call, so listeners have
    // to read it before sendMsg returns.
    static void post(int id, int value) { TMessage::getInstance()->sendMsg(id, &value); }
    // Opens screen 51 over the root layer as the battle scene does, with the history given.
    SHVSettlementMediator* open(int best = 0, bool unharmed = false, bool tenSecond = false, bool combo = false) {
        auto* screen = dynamic_cast<SHVSettlementMediator*>(screens()->getMediator(SHVSettlementMediator::kScreenId, true));
        EXPECT_NE(screen, nullptr);
        // ASSERT_NE needs a function returning void, so the failure is recorded with EXPECT_NE and
        // a null pointer handed back; callers assert on it themselves.
        if (screen == nullptr) return nullptr;
        screen->registerTarget(root_);
        // The history goes in before 604, so that it is there when new stars and a new record are
        // worked out.
        screen->setHistScore(best, unharmed, tenSecond, combo);
        unsigned char one = 1;
        TMessage::getInstance()->sendMsg(604, &one);
        return screen;
    }
    static fightNS::BattleMediatorManager* screens() { return fightNS::BattleMediatorManager::getInstance(); }
    static SHVSettlementController* controller(SHVSettlementMediator* s) {
        return static_cast<SHVSettlementController*>(s->getControler());
    }
    static SHVRewardMediator* popup() {
        // With false the screen is only looked up, not created, so a null result means that no
        // popup is open.
        return dynamic_cast<SHVRewardMediator*>(screens()->getMediator(SHVRewardMediator::kScreenId, false));
    }
    // The reward answer as the server sends it once the request is in.
    void answerReward(uint32_t result, std::vector<std::pair<uint32_t, uint32_t>> items) {
        // Waiting for the request first keeps the answer from arriving ahead of it. Like any
        // ASSERT in a helper, a failure here leaves only the helper, and the test goes on.
        ASSERT_TRUE(waitSent(82, 1));
        RaidGetRewardAnswer a;
        a.set_result(result);
        RewardData* r = a.mutable_reward();
        r->set_gold(0);
        r->set_exp(0);
        r->set_dragonsoul(0);
        r->set_lieminggold(0);
        for (auto [id, count] : items) {
            ItemData* d = r->add_item();
            d->set_itemid(id);
            d->set_itemnum(count);
        }
        a.set_crit(0);
        a.set_exp_double(0);
        a.set_playerid(0);
        a.set_name("");
        a.set_hurt(0);
        a.set_playerviplv(0);
        // Counted before sending, so the wait below is for this very answer, even if others with
        // the same id came earlier.
        const size_t before = answers_.withId(83).size();
        ASSERT_TRUE(server_.sendMessage(83, a));
        ASSERT_TRUE(waitAnswer(83, before + 1));
    }
    // An unearned badge is covered by a child node, so a badge without children is lit. A missing
    // badge counts as unlit.
    static bool lit(cocos2d::Sprite* badge) { return badge != nullptr && badge->getChildren().empty(); }
    static cocos2d::SpriteFrame* digitFrame(int d) {
        return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Fight" + std::to_string(d) + ".png");
    }
    // The digits of a node as (digit, x), in the order they were added.
    static std::vector<std::pair<int, float>> digits(cocos2d::Node* holder) {
        std::vector<std::pair<int, float>> out;
        for (cocos2d::Node* n : holder->getChildren()) {
            auto* s = dynamic_cast<cocos2d::Sprite*>(n);
            // Stays -1 for a child that is none of the ten digit pictures, so a stray node shows
            // up in the comparison instead of being skipped.
            int d = -1;
            for (int k = 0; k < 10 && s; ++k) {
                cocos2d::SpriteFrame* f = digitFrame(k);
                // Frames may share one texture, so the rectangle has to match as well as the
                // texture.
                if (f && s->getTexture() == f->getTexture() && s->getTextureRect() == f->getRect()) d = k;
            }
            out.emplace_back(d, n->getPositionX());
        }
        return out;
    }
    static std::vector<cocos2d::Node*> cards(SHVRewardMediator* p) {
        std::vector<cocos2d::Node*> out;
        // Children of the container that are not reward cards are passed over, so sizes and
        // indices count cards alone.
        for (cocos2d::Node* n : p->getList()->getContainer()->getChildren())
            if (dynamic_cast<fightNS::SHVRewardNode*>(n)) out.push_back(n);
        return out;
    }

    Figures figures_;
    // Kept alive by root_, to which it is added; the fixture never releases it.
    cocos2d::Node* timerNode_ = nullptr;
    std::unique_ptr<fightNS::LimitTimerMediator> timer_;
    std::unique_ptr<TableRows<tagMapSet>> maps_;
    std::unique_ptr<TableRows<tagThousandTowerSet>> towers_;
    std::unique_ptr<TableRows<tagThousandTowerTimeSet>> times_;
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagItemAttrSet>> items_;
    TEventHandle<TowerResult> figuresHandle_{this, &TowerResult::onFightOver};
};

struct LayerCase {
    const char* name;
    int layer;
    std::vector<std::pair<int, float>> digits;
};

class TowerLayerDigits : public TowerResult, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(TowerLayerDigits, DrawTheLayerNumberAtItsPlaces) {
    // Replaces the layer 45 that SetUp installed, and must come before open(), which draws the
    // number.
    setLayer(GetParam().layer);
    SHVSettlementMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(digits(screen->levelNode), GetParam().digits);
    for (cocos2d::Node* n : screen->levelNode->getChildren()) EXPECT_FLOAT_EQ(n->getScale(), 0.6f);
}

// Digits are added from the lowest to the highest, right to left and centred on zero: 45 gives 5
// at 17 and then 4 at -17, while 123 gives 3 at 27, 2 at 0 and 1 at -27. Layer 0 draws nothing.
INSTANTIATE_TEST_SUITE_P(Layers, TowerLayerDigits,
                         ::testing::Values(LayerCase{"seven", 7, {{7, 0}}}, LayerCase{"fortyFive", 45, {{5, 17}, {4, -17}}},
                                           LayerCase{"oneTwoThree", 123, {{3, 27}, {2, 0}, {1, -27}}},
                                           LayerCase{"zero", 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Figures are listed as hp, seconds, damage, combo; the three flags tell which badges those
// figures should light.
struct StarCase {
    const char* name;
    Figures figures;
    bool tenSecond, unharmed, combo;
};

class TowerStars : public TowerResult, public ::testing::WithParamInterface<StarCase> {};

TEST_P(TowerStars, LightTheBadgesEarnedAndReportThemWithTheFightsSeconds) {
    const StarCase& c = GetParam();
    figures_ = c.figures;
    SHVSettlementMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isVisiable());  // until the reward answer
    EXPECT_EQ(lit(screen->Pic1), c.tenSecond);
    EXPECT_EQ(lit(screen->Pic2), c.unharmed);
    EXPECT_EQ(lit(screen->Pic3), c.combo);
    ASSERT_TRUE(waitSent(82, 1));
    const auto request = lastSent<RaidGetRewardRequest>(82);
    EXPECT_EQ(request.raid(), static_cast<uint32_t>(kSceneId));
    EXPECT_EQ(request.hurt(), 4321u);
    ASSERT_TRUE(request.has_ten_second());
    // The seconds are sent whether or not the star was won, while the other two fields below are
    // present only with their star.
    EXPECT_EQ(request.ten_second(), c.figures.seconds);
    EXPECT_EQ(request.has_continuous(), c.combo);
    EXPECT_EQ(request.has_unharmed(), c.unharmed);
    EXPECT_EQ(request.attr_size(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Stars, TowerStars,
    ::testing::Values(StarCase{"tenSecondsEarnsIt", {1000, 10, 4321, 0}, true, true, false},
                      StarCase{"elevenSecondsDoNot", {1000, 11, 4321, 0}, false, true, false},
                      StarCase{"ninetyNinePercentIsHarmed", {999, 30, 4321, 0}, false, false, false},
                      StarCase{"comboZeroStaysGrey", {990, 30, 4321, 0}, false, false, false},
                      StarCase{"comboOneLights", {990, 30, 4321, 1}, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The unharmed badge of a strong hero: his HP share is worked out over his whole health.
TEST_F(TowerResult, AStrongHeroKeepsHisWholeShareOfHealth) {
    // Chosen to break narrow arithmetic. 50,000,000 x 100 is 5,000,000,000, more than 32 unsigned
    // bits hold, and 49,999,999 stored as a float would round to 50,000,000 and pass as unhurt.
    // The share is cut, not rounded, so one lost point gives 99. A maximum beyond the unsigned
    // range gives 0 and no badge.
    const struct {
        const char* name;
        double maxHp;
        int hp;
        bool unharmed;
        int share;
    } cases[] = {
        {"fiftyMillionUnhurt", 50e6, 50000000, true, 100},
        {"aBillionUnhurt", 1e9, 1000000000, true, 100},
        {"fiftyMillionOneHurt", 50e6, 49999999, false, 99},
        {"maximumBeyondTheUnsignedRange", 5e9, 2147483647, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player()->setAttr(fightNS::ATTR_MAX_HP, c.maxHp);
        figures_ = {c.hp, 30, 4321, 0};
        // Requests pile up over the loop, so each round waits for one more than it found.
        const size_t before = sent(82);
        SHVSettlementMediator* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(controller(screen)->getHpPercent(), c.share);
        EXPECT_EQ(lit(screen->Pic2), c.unharmed);
        ASSERT_TRUE(waitSent(82, before + 1));
        EXPECT_EQ(lastSent<RaidGetRewardRequest>(82).has_unharmed(), c.unharmed);
        // Without the release the next round would not begin with a fresh screen.
        screens()->releaseMediator(SHVSettlementMediator::kScreenId);
    }
}

TEST_F(TowerResult, TheScoreIsTheBaseWithItsBonusesAndTheTimePart) {
    figures_ = {1000, 10, 4321, 1};  // every star: 100 + 30 + 20 + 10, and 0.5 x 100 for ten seconds
    SHVSettlementMediator* screen = open(209);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(controller(screen)->getCurrentScore(), 210);
    EXPECT_EQ(text(screen->times), "50");
    // The score 210 with its lowest digit first, each next digit 63 further left: 96, 33, -30.
    EXPECT_EQ(digits(screen->scoreNode), (std::vector<std::pair<int, float>>{{0, 96}, {1, 33}, {2, -30}}));
    ASSERT_TRUE(waitSent(82, 1));
    EXPECT_EQ(lastSent<RaidGetRewardRequest>(82).score(), 210u);
    EXPECT_TRUE(screen->xinjilu->isVisible());  // 210 beats 209
    EXPECT_EQ(text(screen->highest), "210");
}

TEST_F(TowerResult, WithoutATimeRowTheTimePartIsZeroAndAnEqualScoreIsNoRecord) {
    // Half health, more than ten seconds and no combo earn no star, so the score is the bare base
    // of 100. It equals the best score given to open(), and only a higher one counts as a record.
    figures_ = {500, 12, 4321, 0};  // no row for 12 s
    SHVSettlementMediator* screen = open(100);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->times), "0");
    EXPECT_EQ(controller(screen)->getCurrentScore(), 100);
    EXPECT_FALSE(screen->xinjilu->isVisible());
    EXPECT_EQ(text(screen->highest), "0");  // as laid out
}

TEST_F(TowerResult, WithoutATowerRowTheScoreIsZeroAndNoDigitsAreDrawn) {
    // The filled table is given back before the empty one goes in, for the same reason as in
    // setLayer().
    towers_.reset();
    towers_ = std::make_unique<TableRows<tagThousandTowerSet>>(
        fightNS::GameConfigData::getInstance()->m_ThousandTowerSet, std::vector<tagThousandTowerSet>{});
    SHVSettlementMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->scoreNode->getChildren().empty());
    ASSERT_TRUE(waitSent(82, 1));
    EXPECT_EQ(lastSent<RaidGetRewardRequest>(82).score(), 0u);
    EXPECT_EQ(popup(), nullptr);  // no row for the serial: no new-record check, no star cards
}

// With all three stars in the history none is new, so no popup opens; the request still reports
// them, because it tells what this fight earned and not what is new.
TEST_F(TowerResult, StarsWonBeforeAddNoCardsButAreStillReported) {
    figures_ = {1000, 10, 4321, 1};
    SHVSettlementMediator* screen = open(0, true, true, true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(popup(), nullptr);
    ASSERT_TRUE(waitSent(82, 1));
    const auto request = lastSent<RaidGetRewardRequest>(82);
    EXPECT_EQ(request.continuous(), 1u);
    EXPECT_EQ(request.unharmed(), 1u);
}

TEST_F(TowerResult, TheRewardShowsTheScreenAndThePopupListsNewStarsThenTheItems) {
    // Of the two stars earned, only the ten-second one is new, which is why a single card waits in
    // the popup before the answer.
    figures_ = {1000, 10, 4321, 0};  // ten seconds and unharmed, unharmed won before
    SHVSettlementMediator* screen = open(0, true, false, false);
    ASSERT_NE(screen, nullptr);
    SHVRewardMediator* p = popup();
    ASSERT_NE(p, nullptr);  // before the answer: the first-time star
    ASSERT_EQ(cards(p).size(), 1u);
    // The entry with id 0 leaves no text, 70010 becomes "Potionx2", and 10001, having no name row,
    // shows just its count. Both share one card.
    answerReward(0, {{0, 9}, {70010, 2}, {10001, 1}});
    EXPECT_TRUE(screen->isVisiable());
    // The answer adds its card to the popup already open instead of opening a second one.
    ASSERT_EQ(popup(), p);
    const auto list = cards(p);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->getPosition(), cocos2d::Vec2(190, 0));
    EXPECT_EQ(list[1]->getPosition(), cocos2d::Vec2(190, 120));  // 80 x 1 + 40
    auto* star = static_cast<fightNS::SHVRewardNode*>(list[0]);
    EXPECT_EQ(text(star->getTitle()), "Ten seconds");
    EXPECT_EQ(text(star->getContent()), "Diamondx5");
    EXPECT_EQ(text(static_cast<fightNS::SHVRewardNode*>(list[1])->getContent()), "Potionx2 1 ");
    EXPECT_EQ(p->getList()->getContentSize(), cocos2d::Size(380, 240));
    EXPECT_EQ(p->getList()->getViewSize(), cocos2d::Size(380, 240));
    frames(20);
    if (render()) {
        savePicture("tower_result");
        EXPECT_TRUE(near(pixel(200, 320), 60, 30, 90, 6));  // the result panel beside the popup
    }
}

TEST_F(TowerResult, AFailedRewardAnswerStillShowsTheScreenSoItsButtonsLeadOn) {
    figures_ = {500, 30, 4321, 0};  // no star
    SHVSettlementMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    // A result other than 0 is a refusal: its items are not listed, and with no new star either
    // there is no popup at all.
    answerReward(12, {{70010, 2}});
    EXPECT_TRUE(screen->isVisiable());
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(TowerResult, TheButtonsLeaveRepeatOrClimb) {
    SHVSettlementMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    TEventDispathcher* d = screen->getView()->getDispatcher();
    d->dispatchEventWith("onBackClick");
    ASSERT_TRUE(waitSent(78, 1));
    server_.battle().setMode(51, AnswerMode::Withhold);  // answered by hand: no start follows
    d->dispatchEventWith("onAgainClick");
    ASSERT_TRUE(waitSent(51, 1));
    EXPECT_EQ(lastSent<RaidCreateRequest>(51).raidid(), static_cast<uint32_t>(kSceneId));
    EXPECT_EQ(lastSent<RaidCreateRequest>(51).playerid(), 0u);
    CommonAnswer created;
    created.set_result(0);
    // The creation has to be answered before the next press, because a press while one is still
    // waiting sends nothing.
    ASSERT_TRUE(answerHeard(server_, 52, created, [this](auto done) { return pump(done); }));
    d->dispatchEventWith("onChallengClick");
    ASSERT_TRUE(waitSent(51, 2));
    EXPECT_EQ(lastSent<RaidCreateRequest>(51).raidid(), static_cast<uint32_t>(kNextLayerMap));
}

// A layer's fight costs an entry: a second repeat or climb before the creation's answer sends
// nothing; the creation's report after a drop leaves the buttons usable again.
TEST_F(TowerResult, ASecondRepeatOrClimbBeforeTheAnswerSendsNothing) {
    server_.battle().setMode(51, AnswerMode::Withhold);
    SHVSettlementMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    TEventDispathcher* d = screen->getView()->getDispatcher();
    for (const char* button : {"onAgainClick", "onChallengClick"}) {
        SCOPED_TRACE(button);
        // Both buttons go through the same cases, since a repeat and a climb use the same request
        // 51. Each case presses twice and counts how many requests came out, with or without a
        // drop reported in between.
        for (const SecondTapCase& c : kSecondTapCases) {
            if (c.after == SecondTapAfter::Refusal) continue;  // an answered creation starts the layer
            SCOPED_TRACE(c.name);
            const size_t before = sent(51);
            d->dispatchEventWith(button);
            ASSERT_TRUE(waitSent(51, before + 1));
            reportIfDropped(c.after, 51);
            d->dispatchEventWith(button);
            // Whatever the second press may have sent must reach the server before the count is
            // taken, or a surplus request could be missed.
            flushed();
            EXPECT_EQ(sent(51), before + c.sentAfterTwo);
            reportNoAnswer(51, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        }
    }
}

// The link drops before a repeat's or a climb's creation is answered and the re-login completes:
// nothing makes the layer anew, so the result screen says so and takes the next press.
class TowerResultCutByADrop : public TowerResult, public ::testing::WithParamInterface<const char*> {};

TEST_P(TowerResultCutByADrop, IsGivenBackWithTheLostLinksText) {
    const char* button = GetParam();
    server_.battle().setMode(51, AnswerMode::Withhold);
    SHVSettlementMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    TEventDispathcher* d = screen->getView()->getDispatcher();
    // The helper gets the button press and the request count as callables, so one course of events
    // serves both buttons. The button's name is captured by value.
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return pump(done); }, [d, button] { d->dispatchEventWith(button); },
        [this] { return sent(51); });
}

// The leading "on" is cut from the event's name, so the cases are called AgainClick and
// ChallengClick.
INSTANTIATE_TEST_SUITE_P(Buttons, TowerResultCutByADrop, ::testing::Values("onAgainClick", "onChallengClick"),
                         [](const auto& info) { return std::string(info.param).substr(2); });

TEST_F(TowerResult, WithoutANextLayerTheNoticeShowsAndNothingIsAsked) {
    // Map 3004 is still in the table and is opened by the same scene, but its type is not that of
    // a tower map, so it must not be taken for the next layer.
    setLayer(45, false);
    SHVSettlementMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->getView()->getDispatcher()->dispatchEventWith("onChallengClick");
    // Zero requests proves something only after anything in transit has arrived.
    flushed();
    EXPECT_EQ(sent(51), 0u);
    GUINode* notice = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(text(notice->getRegisterNodeByName("desc")), "No next layer");
}

TEST_F(TowerResult, AStartNoticeForAnotherRaidIsIgnored) {
    server_.battle().setMode(51, AnswerMode::Withhold);
    SHVSettlementMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->getView()->getDispatcher()->dispatchEventWith("onChallengClick");
    ASSERT_TRUE(waitSent(51, 1));
    RaidStartNotify other;
    other.set_hosttype(0);
    other.set_camp_type(1);
    other.set_raid_id(kSceneId);  // the old layer, not the one asked for
    ASSERT_TRUE(server_.sendMessage(77, other));
    // Waits until the notice has been received; checking earlier would pass without it having had
    // a chance to change anything.
    ASSERT_TRUE(waitAnswer(77, 1));
    EXPECT_EQ(player()->getSceneId(), static_cast<uint32_t>(kSceneId));
    EXPECT_EQ(screens()->getMediator(SHVSettlementMediator::kScreenId, false), screen);
}

TEST_F(TowerResult, TheStartNoticeOfTheLayerAskedForSetsTheSceneAndRestartsTheBattle) {
    server_.battle().setMode(51, AnswerMode::Withhold);
    SHVSettlementMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->getView()->getDispatcher()->dispatchEventWith("onChallengClick");
    ASSERT_TRUE(waitSent(51, 1));
    // The restart ends this battle, its stage script with it.
    script_ = nullptr;
    // Counted before the notice is sent, because the restart it sets off sends the next request
    // 86.
    const size_t asked = sent(86);
    RaidStartNotify start;
    start.set_hosttype(0);
    start.set_camp_type(1);
    start.set_raid_id(kNextLayerMap);
    ASSERT_TRUE(server_.sendMessage(77, start));
    ASSERT_TRUE(waitAnswer(77, 1));
    EXPECT_EQ(player()->getSceneId(), static_cast<uint32_t>(kNextLayerMap));
    EXPECT_EQ(screens()->getMediator(SHVSettlementMediator::kScreenId, false), nullptr);
    // The new battle asks for the next layer's data (a tower map: host and special type 0).
    ASSERT_TRUE(waitSent(86, asked + 1));
    // The notice started a real battle, which has to be ended here so that it does not run on into
    // the teardown.
    fightNS::BattleManager::getInstance()->exitBattle();
}

TEST_F(TowerResult, ThePopupLocksTouchesForTwoSecondsThenAnyTouchClosesIt) {
    // Unharmed and combo are both new stars, so the popup opens without a reward answer.
    figures_ = {1000, 30, 4321, 1};
    ASSERT_NE(open(), nullptr);
    SHVRewardMediator* p = popup();
    ASSERT_NE(p, nullptr);
    frames(114);  // 1.9 s
    // The event goes straight to the dispatcher, past the touch switch, so this shows that the
    // popup does not react to a touch at all while locked.
    p->getView()->getDispatcher()->dispatchEventWith(kGUITouchBegan);
    ASSERT_EQ(popup(), p);
    EXPECT_FALSE(p->getView()->isTouchEnabled());
    // 114 + 12 = 126 frames, or 2.1 seconds at 60 a second, just past the end of the lock.
    frames(12);
    EXPECT_TRUE(p->getView()->isTouchEnabled());
    p->getView()->getDispatcher()->dispatchEventWith(kGUITouchBegan);
    EXPECT_EQ(popup(), nullptr);
}

}  // namespace

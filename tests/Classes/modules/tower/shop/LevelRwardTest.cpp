// The level rewards over the popups' fixture: the package shown after the last claimed one, the
// featured reward (a fixed amount first, else the first fitting entry of its set by the player's
// job), the claim over the local server (299 -> 300, then 301) with its shrink and the city's
// next animation, the level check and the close area.
#include <cstring>
#include <string>
#include <vector>

#include "../../common/PopupServerFixture.h"
#include "AttrIdDefine.h"
#include "CommonAnswer.pb.h"
#include "LevelRewardGiveRequest.pb.h"
#include "LevelRewardNotify.pb.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "inc/GameConfigData.h"
#include "modules/common/KitScene.h"
#include "modules/common/Slot.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/mainCityUI/MainCityPanel.h"
#include "modules/tower/ui/shop/LevelRwardMediator.h"

namespace {

using fightNS::LevelRwardMediator;

tagLevelRewardSet package(int id, int level, const char* name, int rewardSet = 0) {
    tagLevelRewardSet r = tableRow<tagLevelRewardSet>(id);
    r.level = level;
    // Copies at most one byte less than the field holds, so the last byte stays as tableRow made
    // it.
    std::strncpy(r.name, name, sizeof r.name - 1);
    r.rewardId = rewardSet;
    return r;
}

// Its one attribute is of type 2, the type SetUp weighs by 1, so the capacity shown equals attack:
// a sword of 150 reads 150.
tagEquipAttrSet sword(int id, int job, const char* name, int quality, int attack) {
    tagEquipAttrSet r = tableRow<tagEquipAttrSet>(id);
    r.job = job;
    r.quality = quality;
    std::strncpy(r.name, name, sizeof r.name - 1);
    r.attrCount = 1;
    r.attrs[0] = {2, attack};
    return r;
}

// Each pair is an item id and its count. The number of pairs becomes both counts of the row and
// must not exceed the places in r.entries.
tagCommonRewardSet bundle(int id, int kind, std::vector<std::pair<int, int>> items) {
    tagCommonRewardSet r = tableRow<tagCommonRewardSet>(id);
    r.jobFiltered = kind;
    r.count = r.showCount = static_cast<int32_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i) r.entries[i] = {items[i].first, items[i].second, {}};
    return r;
}

// A global, since the animation callback is a plain function with no fixture to write to; SetUp
// sets it back to 0.
int g_cityAnimationsEnded = 0;
void cityAnimationEnded(unsigned long long, int) { ++g_cityAnimationsEnded; }
void nothing(unsigned long long, int) {}

class LevelRewards : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        tagItemAttrSet potion = tableRow<tagItemAttrSet>(70010);
        std::strncpy(potion.name, "Potion", sizeof potion.name - 1);
        potion.quality = 1;
        setRows(t.m_ItemAttrSet, {potion});
        setRows(t.m_EquipAttrSet, {sword(10101, 1, "Job-1 sword", 2, 100), sword(10102, 2, "Job-2 sword", 3, 150)});
        // Set 901 holds one sword for each job, so the job decides between them. Set 902 starts
        // with the potion, which fits every job, ahead of a job-2 sword.
        setRows(t.m_CommonRewardSet, {bundle(901, 1, {{10101, 1}, {10102, 2}}), bundle(902, 1, {{70010, 4}, {10102, 1}})});
        setRows(t.m_Chinese, {textRow(27, "level too low"), textRow(380, "claimed")});
        // The capacity weighs attack (type 2) alone, by 1.
        tagFormulaConstantSet weights = tableRow<tagFormulaConstantSet>(1);
        // value1 names the attribute type and value3 carries its weight. The weight is read as the
        // bits of a float, so it is copied in byte by byte; assigning 1.0f to an integer field
        // would store a converted number instead.
        weights.value1 = 2;
        const float one = 1.0f;
        std::memcpy(&weights.value3, &one, sizeof one);
        setRows(t.m_FormulaConstant, {weights});
        // Job 2 and level 10 are what the tests start from; a test that needs another job sets it
        // itself.
        setAttr(fightNS::ATTR_JOB, 2);
        setAttr(fightNS::ATTR_LEVEL, 10);
        g_cityAnimationsEnded = 0;
    }
    void TearDown() override {
        // The reward state and the queue of city animations live in singletons. Both are cleared
        // so that the next test starts with nothing ready and nothing queued.
        state(0, 0);
        fightNS::MainCityAniManager::getInstance()->clearAllMainCityAni();
        PopupServer::TearDown();
    }
    void packages(std::vector<tagLevelRewardSet> rows) {
        setRows(fightNS::GameConfigData::getInstance()->m_LevelRewardSet, std::move(rows));
    }
    // The bag's level-reward state as the server tells it.
    static void state(int ready, int last) {
        // Hands a 301 straight to the client's listeners, without touching the local server's own
        // state. ready is the package that can be claimed, 0 for none, and last is the one claimed
        // last.
        LevelRewardNotify n;
        n.set_result(0);
        n.set_id(static_cast<uint32_t>(ready));
        n.set_lastid(static_cast<uint32_t>(last));
        ServerTool::getInstance()->sendMsg(301, &n);
    }
    LevelRwardMediator* open() {
        auto* s = dynamic_cast<LevelRwardMediator*>(townScreens()->getMediator(LevelRwardMediator::kScreen, true));
        EXPECT_NE(s, nullptr);
        if (s != nullptr) s->registerTarget(parent_);
        frames(15);
        return s;
    }
    static LevelRwardMediator* screen() {
        return dynamic_cast<LevelRwardMediator*>(townScreens()->getMediator(LevelRwardMediator::kScreen, false));
    }
    static std::string text(LevelRwardMediator* s, const char* name) { return labelText(s->node(name)); }
    static bool shown(cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
    // The featured cell shows an icon.
    static bool cellFilled(LevelRwardMediator* s) {
        // A sprite can exist without being attached to anything, so only one with a parent counts
        // as filling the cell.
        cocos2d::Sprite* icon = s->cell()->m_mediator->m_iconSprite;
        return icon != nullptr && icon->getParent() != nullptr;
    }
};

TEST_F(LevelRewards, TheShownPackageIsTheOneAfterTheLastClaimed) {
    // Ids 1 and 5 leave a gap, so 4 as the last claimed must lead to id 5 and not to a row by its
    // position. Level 30 is above the player's 10 and does not keep the package from being shown.
    packages({package(1, 1, "First"), package(5, 30, "Fifth")});
    const struct {
        int last;
        const char* label;
        int shownId;
    } cases[] = {{0, "First", 1}, {4, "Fifth", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        state(0, c.last);
        LevelRwardMediator* s = open();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getShownId(), c.shownId);
        EXPECT_EQ(text(s, "label"), c.label);
        EXPECT_TRUE(shown(s->node("close"))) << "nothing ready";
        // Released so that open() makes a new screen from the next case's state.
        townScreens()->releaseMediator(LevelRwardMediator::kScreen);
    }
}

TEST_F(LevelRewards, AFixedAmountIsFeaturedBeforeTheRewardSet) {
    tagLevelRewardSet diamonds = package(1, 1, "Diamonds", 902);
    // The package names a reward set as well. Set 902 alone would feature the potion as x4, so
    // x200 shows that the amount wins.
    diamonds.amount87300 = 200;
    diamonds.amount83300 = 7;  // E comes after B
    packages({diamonds});
    state(0, 0);
    LevelRwardMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(cellFilled(s));
    EXPECT_EQ(text(s, "num1"), "x200");
    // An amount has no equipment to weigh, so the capacity is 0 and the name stays empty.
    EXPECT_EQ(text(s, "fightCap"), "0");
    EXPECT_EQ(text(s, "name"), "");
    EXPECT_EQ(s->getFeaturedItem(), 0) << "no tips for an amount";
}

TEST_F(LevelRewards, AJobSetFeaturesThePlayersSwordAndAnItemForEveryJob) {
    // In set 901, job 2 passes over 10101 and takes 10102, with count 2 and 150 attack; job 1
    // stops at 10101. In set 902 the potion comes first and fits job 1, so the sword is not
    // reached. The name's colour follows quality: the cases run through 3, 2 and 1.
    const struct {
        const char* name;
        int set, job;
        int item;
        const char* label;
        const char* count;
        const char* capacity;
        cocos2d::Color3B colour;
    } cases[] = {{"job 2 skips the job-1 sword", 901, 2, 10102, "Job-2 sword", "x2", "150", cocos2d::Color3B(255, 144, 0)},
                 {"job 1", 901, 1, 10101, "Job-1 sword", "x1", "100", cocos2d::Color3B(246, 0, 255)},
                 {"an item first", 902, 1, 70010, "Potion", "x4", "0", cocos2d::Color3B(0, 246, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The job and the package go in before open(), so the screen is built from them.
        setAttr(fightNS::ATTR_JOB, c.job);
        packages({package(1, 1, "Package", c.set)});
        state(0, 0);
        LevelRwardMediator* s = open();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getFeaturedItem(), c.item);
        EXPECT_TRUE(cellFilled(s));
        EXPECT_EQ(text(s, "name"), c.label);
        EXPECT_EQ(text(s, "num1"), c.count);
        auto* name = dynamic_cast<cocos2d::Label*>(s->node("name"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getTextColor().r, c.colour.r);
        EXPECT_EQ(name->getTextColor().g, c.colour.g);
        EXPECT_EQ(name->getTextColor().b, c.colour.b);
        EXPECT_EQ(text(s, "fightCap"), c.capacity);
        townScreens()->releaseMediator(LevelRwardMediator::kScreen);
    }
}

TEST_F(LevelRewards, BelowTheLevelTheClaimIsRefusedWithTheNotice) {
    // The package asks for level 20 and the player has 10, although the state below calls package
    // 1 ready.
    packages({package(1, 20, "First")});
    state(1, 0);
    LevelRwardMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(shown(s->node("close"))) << "a ready package is left by claiming";
    press(s->getView(), "onRecClick");
    // The count of 299 means something only once whatever was sent has reached the server.
    flushed();
    EXPECT_EQ(sentCount(299), 0u);
    EXPECT_EQ(noticeText(), "level too low");
    EXPECT_FALSE(shown(s->node("getBtn")));
}

TEST_F(LevelRewards, AClaimShrinksTheScreenAwayAndMovesTheCityOn) {
    // A second package has to exist: with none to follow, the screen closes at once instead of
    // shrinking.
    packages({package(1, 1, "First"), package(2, 5, "Second")});
    HoldingsWorld w = server_.holdings().world();
    // The local server keeps its own reward state and answers the claim from it, so it is set up
    // apart from the client's, which state() tells.
    w.levelReward = {0, 1, 0};
    server_.holdings().setWorld(w);
    state(1, 0);
    // One animation is queued; its end callback is how the test sees the city move on.
    fightNS::MainCityAniManager::getInstance()->addMainCityAni(nothing, 0, 0, cityAnimationEnded, 0);
    heard_.listen(300);
    LevelRwardMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Counted before the press, so that only an answer to this claim ends the wait.
    const size_t answers = heard_.withId(300).size();
    press(s->getView(), "onRecClick");
    EXPECT_EQ(sentAt<LevelRewardGiveRequest>(299, 0).id(), 1u);
    ASSERT_TRUE(pump([&] { return heard_.withId(300).size() > answers; }));
    EXPECT_EQ(noticeText(), "claimed");
    ASSERT_EQ(screen(), s);
    EXPECT_TRUE(s->shrinking());
    // A frame is a sixtieth of a second, so the checks fall after 2, 18 and 48 frames in all,
    // about 0.03, 0.3 and 0.8 s. The order matters: the view first grows past its normal size,
    // then stands at scale 0 while the mediator still exists, and is released only later.
    frames(2);  // 0.03 s: growing
    EXPECT_GT(s->getView()->getScale(), 1.0f);
    frames(16);  // 0.3 s: shrunk, waiting
    EXPECT_FLOAT_EQ(s->getView()->getScale(), 0.0f);
    EXPECT_EQ(screen(), s);
    EXPECT_EQ(g_cityAnimationsEnded, 0);
    // The city has not moved while the shrunk screen waits; its animation has ended by the time
    // the screen is gone.
    frames(30);  // 0.8 s
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(g_cityAnimationsEnded, 1);
    // This id comes from the server and not from the test, whose last state() said 0.
    EXPECT_EQ(fightNS::GameServerData::getInstance()->getBagItems()->getLastLevelRewardId(), 1) << "the server's 301";
}

// A claim gives the package: a second press before the answer sends no second claim.
TEST_F(LevelRewards, ASecondPressBeforeTheAnswerSendsNoSecondClaim) {
    packages({package(1, 1, "First"), package(2, 5, "Second")});
    HoldingsWorld w = server_.holdings().world();
    w.levelReward = {0, 1, 0};
    server_.holdings().setWorld(w);
    state(1, 0);
    // With the answer held back, both presses surely come before it, however fast the server is.
    server_.holdings().setMode(299, AnswerMode::Withhold);
    LevelRwardMediator* s = open();
    ASSERT_NE(s, nullptr);
    press(s->getView(), "onRecClick");
    press(s->getView(), "onRecClick");
    // Flushing first makes sure that a second claim, had one been sent, would be in the count.
    flushed();
    EXPECT_EQ(sentCount(299), 1u);
}

// With the city's interface standing: claiming the first package (the next one is package 2)
// hides the interface's level-reward entry; a later package leaves it.
TEST_F(LevelRewards, ClaimingTheFirstPackageHidesTheCitysLevelRewardEntry) {
    // All three ask for level 1, below the player's 10. The third is needed so that a claim of
    // package 2 still has one to follow.
    packages({package(1, 1, "First"), package(2, 1, "Second"), package(3, 1, "Third")});
    auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(townScreens()->getMediator(0, true));
    ASSERT_NE(city, nullptr);
    city->registerTarget(scene_);
    ASSERT_NE(city->getPanel(), nullptr);
    // With last 1, package 2 is the one claimed and the next is 3, so the entry stays. With last
    // 0, package 1 is claimed and the next is 2, which hides it.
    const struct {
        int last;
        bool hidden;
    } cases[] = {{1, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        state(c.last + 1, c.last);
        frame();
        // Brings the entry in line with the state just told, so that both cases start from a
        // visible entry and a hidden one afterwards is due to the answer.
        city->getPanel()->checkIsShowTheLevelRewardBtn();
        ASSERT_TRUE(shown(city->node("levelRewardEnode"))) << "a package ready";
        ASSERT_TRUE(shown(city->getPanel()->levelRewardIcon()));
        LevelRwardMediator* s = open();
        ASSERT_NE(s, nullptr);
        // The answer is made here and given to the listeners directly; no claim is pressed and the
        // local server takes no part.
        CommonAnswer a;
        a.set_result(0);
        ServerTool::getInstance()->sendMsg(300, &a);
        EXPECT_EQ(!shown(city->node("levelRewardEnode")), c.hidden);
        EXPECT_EQ(!shown(city->getPanel()->levelRewardIcon()), c.hidden);
        townScreens()->releaseMediator(LevelRwardMediator::kScreen);
    }
}

TEST_F(LevelRewards, TheLastPackageClosesAtOnceAndARefusedClaimChangesNothing) {
    // No package 2 follows, so a successful claim has nothing to lead on to and the screen goes
    // without the shrink.
    packages({package(1, 1, "Only")});
    state(1, 0);
    LevelRwardMediator* s = open();
    ASSERT_NE(s, nullptr);
    CommonAnswer a;
    // A result other than 0, here 3, is a refusal: the screen stays and does not begin to shrink.
    // The same message is then sent again with 0 to show that the screen still accepts a later
    // success.
    a.set_result(3);
    ServerTool::getInstance()->sendMsg(300, &a);
    EXPECT_EQ(screen(), s);
    EXPECT_FALSE(s->shrinking());
    a.set_result(0);
    ServerTool::getInstance()->sendMsg(300, &a);
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(LevelRewards, TheCloseAreaClosesOnlyWhileShown) {
    packages({package(1, 1, "First")});
    state(0, 0);
    LevelRwardMediator* s = open();
    ASSERT_NE(s, nullptr);
    const cocos2d::Rect close = fightNS::worldBox(s->node("close"));
    // An empty box would put the tap in the wrong place, and the first tap below, which must do
    // nothing, would then prove nothing.
    ASSERT_GT(close.size.width, 0);
    const float x = close.getMinX() + close.size.width / 2, y = close.getMinY() + close.size.height / 2;
    // The hidden area is tapped first, since a tap on the shown one ends the screen.
    s->setCloseBtn(false);
    tap(x, y);
    EXPECT_EQ(screen(), s);
    s->setCloseBtn(true);
    tap(x, y);
    EXPECT_EQ(screen(), nullptr);
}

// The sample data set's first package features its diamonds (item 87300), drawn with the
// sample sheet's own diamond icon (a 40 x 40 square of (170, 240, 255)).
class SampleLevelRewards : public LevelRewards {
protected:
    void SetUp() override {
        // Calls PopupServer's SetUp and not that of LevelRewards, so the made-up rows stay out and
        // the sample tables are used. TearDown is still the one inherited from LevelRewards.
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_ItemAttrSet, sampleRows<tagItemAttrSet>("ItemAttrSet"));
        setRows(t.m_LevelRewardSet, sampleRows<tagLevelRewardSet>("LevelRewardSet"));
        setAttr(fightNS::ATTR_LEVEL, 10);
    }
};

TEST_F(SampleLevelRewards, TheDiamondCellShowsTheDiamondIcon) {
    state(0, 0);
    LevelRwardMediator* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(cellFilled(s));
    // The 50 comes from the sample row, as this test builds no package of its own.
    EXPECT_EQ(text(s, "num1"), "x50");
    cocos2d::Sprite* icon = s->cell()->m_mediator->m_iconSprite;
    cocos2d::SpriteFrame* diamond = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("item_diamond.png");
    ASSERT_NE(diamond, nullptr) << "the sample item sheet has no diamond frame";
    // Comparing frames needs no drawing, so it is checked on every run; the pixel check below
    // needs a rendered picture and is left out without one.
    EXPECT_TRUE(icon->isFrameDisplayed(diamond));
    if (!render()) return;
    savePicture("sample_level_reward_diamonds");
    const cocos2d::Vec2 centre = centreOf(icon);
    // The icon is one plain colour, so its centre shows that colour without the blending found at
    // the edges.
    EXPECT_TRUE(near(pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)), 170, 240, 255));
}

}  // namespace

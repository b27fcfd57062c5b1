// The older prepare screen (town 117) and the debtor tips it opens (town 128): the five
// pictures in table order, the mark, amounts, rewards, pray and refresh with their prices and
// answers, the touches, and the way on to the older henchman selection.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/modules/tower/gangUI/MachaiCollection/MCScreenFixture.h"
#include "CommonAnswer.pb.h"
#include "ZhuizhaiRefreshAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "game/MercenaryManager.h"
#include "modules/common/IconManager.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCClientTipsMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCPrepareMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCSetMercenaryMVC.h"

namespace {

using fightNS::MCClientTipsMediator;
using fightNS::MCPrepareMediator;

// Counts a local message and keeps the int it carried last.
struct Heard {
    int count = 0, value = 0;
    void on(TEvent* e) {
        ++count;
        // The int is copied during the call, because the pointer leads to a variable of the
        // sender, often a local one. A message without data leaves 0.
        value = e != nullptr && e->data != nullptr ? *static_cast<int*>(e->data) : 0;
    }
};

class OlderPrepare : public MCScreen {
protected:
    // The base is set up first, then the tables, texts and levels, all before any screen is
    // opened. Tests that need other values replace the rows or attributes themselves before they
    // open theirs.
    void SetUp() override {
        MCScreen::SetUp();
        fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
        setTexts();
        // Stored out of level order: the pictures follow the file.
        setRows(t.m_ZhuizhaiSet, {debtor(3, "Three", 2, 10000, 400, 70010, 4, 0, 7), debtor(1, "One", 0, 2000, 100, 70010, 2, 92001, 1),
                                  debtor(2, "Two", 1, 4000, 200, 70010, 3, 92001, 1), debtor(5, "Five", 4, 12000, 600, 70010, 6, 0, 0),
                                  debtor(4, "Four", 3, 9000, 450, 70010, 5, 0, 0), debtor(6, "Six", 4, 1, 1, 0, 0, 0, 0)});
        // Prices 20 and 30 diamonds, bonuses 2 % a player level and 5 % a guild level.
        setRows(t.m_FormulaConstant, {constants(20.0f, 30.0f, 2.0f, 5.0f)});
        // Levels count from the first, so player level 31 gives 30 steps of 2 % and guild level 3
        // gives 2 steps of 5 %: bonuses of 60 % and 10 %.
        setAttr(fightNS::ATTR_LEVEL, 31);
        setAttr(fightNS::ATTR_DIAMOND, 100);
        guildLevel(3);
        TMessage::getInstance()->listenMsg(1548, heardHandle_);
    }
    // The listener goes before the base is torn down, as its handle points into this fixture.
    void TearDown() override {
        TMessage::getInstance()->removeMsg(1548, heardHandle_);
        MCScreen::TearDown();
    }
    // Fills one debtor row. An item id of 0 means no such reward, whatever its count says. The
    // text copies stop one byte short of the arrays, so a long name cannot overwrite the last
    // byte.
    static tagZhuizhaiSet debtor(int level, const char* name, int quality, int gold, int exp, int item1, int count1, int item2,
                                 int count2) {
        tagZhuizhaiSet r = tableRow<tagZhuizhaiSet>(level);
        std::strncpy(r.name, name, sizeof r.name - 1);
        // The pictures run from 1 to 5, so the sixth row borrows the first one's.
        const std::string portrait = "ZhuiZhaiClient" + std::to_string(level <= 5 ? level : 1) + ".png";
        std::strncpy(r.portrait, portrait.c_str(), sizeof r.portrait - 1);
        r.quality = quality;
        r.baseReward1 = gold;
        r.baseReward2 = exp;
        r.item1 = item1;
        r.item1Count = count1;
        r.item2 = item2;
        r.item2Count = count2;
        return r;
    }
    // Starts from the row debtRow makes and overwrites four floats at byte offsets 16, 20, 36 and
    // 40. The offsets must keep in step with the layout of the constants row that the screens
    // read.
    static tagFormulaConstantSet constants(float pray, float refresh, float perPlayerLevel, float perGuildLevel) {
        tagFormulaConstantSet r = debtRow(3.0f, 5.0f);
        for (auto [byte, value] : {std::pair<size_t, float>{16, pray}, {20, refresh}, {36, perPlayerLevel}, {40, perGuildLevel}}) {
            // The field is written as an int32 holding the float's bits, not its rounded value:
            // 20.0f goes in as 0x41A00000, not as 20. A plain cast would make the screens read a
            // wrong price.
            int32_t bits;
            std::memcpy(&bits, &value, sizeof bits);
            putField(r, byte, bits);
        }
        return r;
    }
    // The texts the screens show.
    void setTexts() {
        setRows(fightNS::GameConfigData::getInstance()->m_Chinese,
                {textRow(19, "too few diamonds"), textRow(80, "free"), textRow(323, "top debtor"), textRow(322, "choose one"),
                 textRow(330, "prayed")});
    }
    // Writes straight into the gang the hub holds, so there has to be a current gang by then.
    static void guildLevel(uint32_t level) { hub()->getCurrentGang()->GangLevel = level; }

    // Opens the screen for a debtor's level. Registration comes before message 1541, so that the
    // view exists when the level arrives. The level goes by address and is read while the message
    // is being sent, so the parameter lives long enough. Like any helper with EXPECT, it can
    // return null without ending the test.
    MCPrepareMediator* openPrepare(int level) {
        auto* p = dynamic_cast<MCPrepareMediator*>(townScreens()->getMediator(117, true));
        EXPECT_NE(p, nullptr);
        if (p == nullptr) return nullptr;
        p->registerTarget(parent_);
        p->setVisible(true);
        TMessage::getInstance()->sendMsg(1541, &level);
        frames(20);
        return p;
    }
    // Both lookups pass false and so build nothing; null means the screen is not open.
    static MCPrepareMediator* livePrepare() { return dynamic_cast<MCPrepareMediator*>(townScreens()->getMediator(117, false)); }
    static MCClientTipsMediator* liveTips() { return dynamic_cast<MCClientTipsMediator*>(townScreens()->getMediator(128, false)); }
    static cocos2d::SpriteFrame* frameNamed(const char* name) {
        return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
    // Item tips sit inside the layer of screen 74, so null can mean either that the layer is
    // absent or that it holds no tips.
    static fightNS::TipsNode* openItemTips() {
        auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(townScreens()->getMediator(74, false));
        return layer ? layer->getTips() : nullptr;
    }
    // One whole touch without a move in between, followed by two frames. Different points test a
    // finger that slid off what it pressed.
    void touch(cocos2d::Vec2 from, cocos2d::Vec2 to) {
        began(from.x, from.y);
        ended(to.x, to.y);
        frames(2);
    }
    // Feeds in the answer to request 382 as if the server had sent it. Result 0 is success, and
    // the level is the debtor the refresh led to.
    static void answerRefresh(uint32_t result, uint32_t level) {
        ZhuizhaiRefreshAnswer a;
        a.set_result(result);
        a.set_level(level);
        ServerTool::getInstance()->sendMsg(383, &a);
    }
    // The answer to request 380, again with 0 for success. It carries no level.
    static void answerPray(uint32_t result) {
        CommonAnswer a;
        a.set_result(result);
        ServerTool::getInstance()->sendMsg(381, &a);
    }

    // Declared before the handle that points at it, so it is destroyed after the handle.
    Heard refreshed_;
    TEventHandle<Heard> heardHandle_{&refreshed_, &Heard::on};
};

// ---------------------------------------------------------------- the debtor tips (128)

struct TipsCase {
    // The expected amounts are texts because they are compared with what the labels show.
    const char* name;
    float perPlayerLevel, perGuildLevel;
    int playerLevel, guildLevel;
    int baseGold, baseExp;
    const char* gold;
    const char* exp;
};

// Joins the fixture's tables and helpers to the parameter, so a case need only give the values
// that enter the amounts.
class ClientTipsAmounts : public OlderPrepare, public ::testing::WithParamInterface<TipsCase> {};

// Each bonus is turned into thousandths and cut to a whole number, times the levels above the
// first, divided by 100, plus 1000. An amount is the base times both terms, divided by 1,000,000:
// 500 x 1,560,000 / 1,000,000 = 780. At level 1 both terms are 1000 and the base comes out
// unchanged. Worked in double precision, 0.7f would be cut to 699 and the third case would give
// 1006 instead of 1007.
TEST_P(ClientTipsAmounts, ScaleTheBaseByThePlayersAndTheGuildsLevel) {
    const TipsCase& c = GetParam();
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    // Both tables are replaced before the tips are given their level, because that call is what
    // reads them and writes the labels.
    setRows(t.m_FormulaConstant, {constants(20.0f, 30.0f, c.perPlayerLevel, c.perGuildLevel)});
    setRows(t.m_ZhuizhaiSet, {debtor(2, "Two", 1, c.baseGold, c.baseExp, 70010, 1, 0, 0)});
    setAttr(fightNS::ATTR_LEVEL, c.playerLevel);
    guildLevel(static_cast<uint32_t>(c.guildLevel));
    auto* tips = dynamic_cast<MCClientTipsMediator*>(townScreens()->getMediator(128, true));
    ASSERT_NE(tips, nullptr);
    tips->registerTarget(parent_);
    tips->setClientLevel(2);
    EXPECT_EQ(text(tips->getView()->getRegisterNodeByName("name")), "Two");
    EXPECT_EQ(text(tips->getView()->getRegisterNodeByName("coinNum")), c.gold);
    EXPECT_EQ(text(tips->getView()->getRegisterNodeByName("MazaiExp")), c.exp);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Debtors, ClientTipsAmounts,
    ::testing::Values(
        // P = 5000 x 10 / 100 + 1000 = 1500, G = 2000 x 2 / 100 + 1000 = 1040, F = 1,560,000.
        TipsCase{"fivePercentAndTwo", 5.0f, 2.0f, 11, 3, 1000, 500, "1560", "780"},
        TipsCase{"firstLevelsGiveTheBase", 5.0f, 2.0f, 1, 1, 1234, 56, "1234", "56"},
        // trunc(0.7f x 1000) is 700 in single precision: P = 700 x 1 / 100 + 1000 = 1007.
        TipsCase{"singlePrecisionPerMille", 0.7f, 0.0f, 2, 1, 1000, 1000, "1007", "1007"},
        // 2e9 x 1.5 would not fit 32 bits.
        TipsCase{"largeBaseIn64Bits", 5.0f, 0.0f, 11, 1, 2000000000, 0, "3000000000", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OlderPrepare, TheTipsShowTheRewardItemsAndHideAMissingOne) {
    auto* tips = dynamic_cast<MCClientTipsMediator*>(townScreens()->getMediator(128, true));
    ASSERT_NE(tips, nullptr);
    GUILayer* view = tips->getView();
    EXPECT_EQ(view, nullptr);  // built on registration
    tips->registerTarget(parent_);
    view = tips->getView();
    ASSERT_NE(view, nullptr);
    // Laid out around its origin, placed in the middle of the screen.
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    EXPECT_FLOAT_EQ(view->getPositionX(), visible.width / 2);
    EXPECT_FLOAT_EQ(view->getPositionY(), visible.height / 2);
    // This debtor has both rewards, which gives the next level something to hide. The icon's tag
    // carries the item id.
    tips->setClientLevel(2);  // 70010 and 92001
    fightNS::IconManager* icons = fightNS::IconManager::getInstance();
    EXPECT_TRUE(shown(view->getRegisterNodeByName("icon1")));
    EXPECT_TRUE(shown(view->getRegisterNodeByName("iconFrame1")));
    EXPECT_EQ(view->getRegisterNodeByName("icon1")->getTag(), 70010);
    EXPECT_TRUE(shows(view->getRegisterNodeByName("icon1"), icons->getSpriteFrameById(70010)));
    EXPECT_EQ(view->getRegisterNodeByName("icon2")->getTag(), 92001);
    // Row 3 has item id 0 but a count of 7, so it is the id that decides whether the second reward
    // shows.
    tips->setClientLevel(3);  // no second item
    EXPECT_TRUE(shown(view->getRegisterNodeByName("icon1")));
    EXPECT_FALSE(shown(view->getRegisterNodeByName("icon2")));
    EXPECT_FALSE(shown(view->getRegisterNodeByName("iconFrame2")));
    EXPECT_EQ(text(view->getRegisterNodeByName("name")), "Three");
    // No such debtor, then no constants: what shows stays.
    tips->setClientLevel(9);
    setRows(fightNS::GameConfigData::getInstance()->m_FormulaConstant, {});
    // Row 2 still exists and would bring back the name Two and the second icon. That neither
    // changes shows that the constants are looked for before anything is written.
    tips->setClientLevel(2);
    EXPECT_EQ(text(view->getRegisterNodeByName("name")), "Three");
    EXPECT_FALSE(shown(view->getRegisterNodeByName("icon2")));
}

TEST_F(OlderPrepare, TheTipsCloseOnATouchBeganAndEndedOnCloseOrOutside) {
    struct TouchCase {
        const char* what;
        const char* beganOn;  // "close", "frame" (inside, off the close) or "outside"
        const char* endedOn;
        bool closes;
    };
    // The rule is the plunder panel's: both ends of the touch must lie off the frame or on the
    // close button.
    const TouchCase cases[] = {{"on the close", "close", "close", true},
                               {"outside", "outside", "outside", true},
                               {"from outside into the frame", "outside", "frame", false},
                               {"from the close into the frame", "close", "frame", false},
                               {"inside the frame", "frame", "frame", false}};
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto* tips = dynamic_cast<MCClientTipsMediator*>(townScreens()->getMediator(128, true));
        ASSERT_NE(tips, nullptr);
        tips->registerTarget(parent_);
        tips->setVisible(true);
        frames(20);
        // Here 100 to the left of the frame's centre is enough to be inside it and off the close
        // button.
        auto at = [&](const std::string& where) {
            if (where == "close") return centreOf(tips->getClose());
            if (where == "frame") return centreOf(tips->getRootFrame()) + cocos2d::Vec2(-100, 0);
            return cocos2d::Vec2(30, 30);
        };
        cocos2d::Node* close = tips->getClose();
        began(at(c.beganOn).x, at(c.beganOn).y);
        // Beginning outside enlarges the button too; just a touch that begins in the frame leaves
        // it at 1.
        EXPECT_FLOAT_EQ(close->getScale(), std::string(c.beganOn) == "frame" ? 1.0f : 1.1f);
        // Both coordinates are worked out before ended() runs, so the tips are still there when
        // at() reads their nodes.
        ended(at(c.endedOn).x, at(c.endedOn).y);
        EXPECT_EQ(liveTips() == nullptr, c.closes);
        // After a close the button has gone with its screen, so its scale is checked in the other
        // cases alone.
        if (!c.closes) {
            EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
        }
        // Clears the tips that a case left open, so the next one begins with a new screen and an
        // unpressed button.
        townScreens()->releaseMediator(128);
    }
}

// ---------------------------------------------------------------- the prepare screen (117)

TEST_F(OlderPrepare, EachRewardsQualityFrameIsBuiltBetweenItsFrameAndItsIcon) {
    auto* p = dynamic_cast<MCPrepareMediator*>(townScreens()->getMediator(117, true));
    ASSERT_NE(p, nullptr);
    p->registerTarget(parent_);
    // The index counts from 0 while the node names count from 1.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        cocos2d::Node* frame = p->node(i == 0 ? "iconFrame1" : "iconFrame2");
        ASSERT_NE(p->qualityFrame(i), nullptr);
        EXPECT_EQ(p->qualityFrame(i)->getParent(), frame->getParent());
        EXPECT_EQ(p->qualityFrame(i)->getPosition(), frame->getPosition());
        // The quality frame takes the place right above the plain frame, and the icon has to stand
        // one higher still. With the icon at the same order or lower, the quality frame could
        // cover it.
        EXPECT_EQ(p->qualityFrame(i)->getLocalZOrder(), frame->getLocalZOrder() + 1);
        EXPECT_EQ(p->rewardIcon(i)->getLocalZOrder(), frame->getLocalZOrder() + 2);
    }
}

TEST_F(OlderPrepare, ThePicturesFollowTheTablesFirstFiveRowsAndTheMarkTheLevel) {
    MCPrepareMediator* p = openPrepare(2);
    ASSERT_NE(p, nullptr);
    // The order in which SetUp stores the rows. The sixth row gets no picture.
    const int fileOrder[] = {3, 1, 2, 5, 4};
    ASSERT_EQ(p->portraits().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const std::string picture = "ZhuiZhaiClient" + std::to_string(fileOrder[i]) + ".png";
        EXPECT_TRUE(shows(p->portraits()[static_cast<size_t>(i)], frameNamed(picture.c_str())));
        // The tag is the debtor's level and not the picture's place, so a touched picture can tell
        // whose tips to open.
        EXPECT_EQ(p->portraits()[static_cast<size_t>(i)]->getTag(), fileOrder[i]);
        // Mark i is level i's, whichever debtor sits there.
        EXPECT_EQ(shown(p->marks()[static_cast<size_t>(i)]), i + 1 == 2);
    }
    // Each picture's frame carries its quality's ring.
    fightNS::IconManager* icons = fightNS::IconManager::getInstance();
    // The first row is debtor 3, whose quality is 2, so the ring in the first frame is that of
    // type 2.
    cocos2d::Node* firstFrame = p->node("headFrame1");
    ASSERT_EQ(firstFrame->getChildrenCount(), 1u);
    EXPECT_TRUE(shows(firstFrame->getChildren().front(), icons->getEquipColorByType(2)));
    // The effect belongs to a refresh and stays hidden when the screen is merely opened.
    EXPECT_FALSE(shown(p->node("effectNode")));
}

TEST_F(OlderPrepare, ShowsTheDebtorsNameRewardsAmountsAndPrices) {
    MCPrepareMediator* p = openPrepare(3);
    ASSERT_NE(p, nullptr);
    // Player term 2000 x 30 / 100 = 600, guild term 5000 x 2 / 100 = 100:
    // 1600 x 1100 x 10000 / 1000000 and the same for 400 experience.
    EXPECT_EQ(text(p->node("coinNum")), "17600");
    // The factor is 1600 x 1100 / 1,000,000 = 1.76, and 400 x 1.76 = 704.
    EXPECT_EQ(text(p->node("MazaiExp")), "704");
    // This is the guild's share alone: two levels above the first at 5 % each.
    EXPECT_EQ(text(p->node("factor")), "10%");
    EXPECT_EQ(text(p->node("dia_num2")), "20");
    EXPECT_EQ(text(p->node("dia_num1")), "30");  // no free refreshes on this screen
    EXPECT_EQ(text(p->node("display_name")), "Three");
    auto* name = dynamic_cast<cocos2d::Label*>(p->node("display_name"));
    // Debtor 3 has quality 2, and the name is written in that quality's colour.
    EXPECT_EQ(name->getTextColor(), cocos2d::Color4B(fightNS::MercenaryManager::getColorByQuality(2), 255));
    // The first reward shows; the second, of id 0, hides with its count and frames.
    EXPECT_TRUE(shown(p->node("icon1")));
    EXPECT_EQ(p->node("icon1")->getTag(), 70010);
    EXPECT_EQ(text(p->node("num1")), "x4");
    EXPECT_TRUE(shown(p->qualityFrame(0)));
    for (const char* hidden : {"icon2", "iconFrame2", "num2"}) EXPECT_FALSE(shown(p->node(hidden))) << hidden;
    EXPECT_FALSE(shown(p->qualityFrame(1)));
    // Level 1 has both rewards again.
    int one = 1;
    // The open screen takes a second level without being built again, and the checks follow with
    // no frame in between, so everything is redrawn during the message. What level 3 hid has to be
    // shown again, not merely filled in.
    TMessage::getInstance()->sendMsg(1541, &one);
    EXPECT_TRUE(shown(p->node("icon2")));
    EXPECT_EQ(text(p->node("num2")), "x1");
    EXPECT_TRUE(shown(p->marks()[0]));
    EXPECT_FALSE(shown(p->marks()[2]));
    // A level without its row keeps name and amounts.
    int missing = 9;
    TMessage::getInstance()->sendMsg(1541, &missing);
    EXPECT_EQ(text(p->node("display_name")), "One");
    // Level 1's amount still stands: 2000 x 1.76 = 3520.
    EXPECT_EQ(text(p->node("coinNum")), "3520");
}

TEST_F(OlderPrepare, PrayAndRefreshAskTheServerWhenTheDiamondsReachThePrice) {
    struct PriceCase {
        const char* selector;
        uint16_t request;
        int diamonds;
        bool sent;
    };
    // Each price is tried at its exact value and one below. Having just enough diamonds is
    // sufficient: 20 sends the prayer, 19 does not.
    const PriceCase cases[] = {{"onGodClick", 380, 20, true}, {"onGodClick", 380, 19, false},
                               {"onRefreshClick", 382, 30, true}, {"onRefreshClick", 382, 29, false}};
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(std::string(c.selector) + " " + std::to_string(c.diamonds));
        setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
        MCPrepareMediator* p = openPrepare(2);
        ASSERT_NE(p, nullptr);
        // Requests are counted as a difference, because earlier cases in this loop may have sent
        // the same one.
        const size_t before = sentCount(c.request);
        press(p->getView(), c.selector);
        flushed();
        EXPECT_EQ(sentCount(c.request), before + (c.sent ? 1u : 0u));
        // Too few diamonds open screen 94 in place of sending the request.
        EXPECT_EQ(townScreens()->getMediator(94, false) != nullptr, !c.sent);
        // Screen 94 has to go as well, or the next case would find it open and take it for its own
        // refusal.
        townScreens()->releaseMediator(94);
        townScreens()->releaseMediator(117);
    }
}

// Level 5 counts as the top even though the table has a row for level 6. The 100 diamonds from
// SetUp cover the price of 30, so money is not the reason for the refusal.
TEST_F(OlderPrepare, TheTopDebtorIsNotRefreshed) {
    MCPrepareMediator* p = openPrepare(5);
    ASSERT_NE(p, nullptr);
    const size_t before = sentCount(382);
    press(p->getView(), "onRefreshClick");
    EXPECT_EQ(noticeText(), "top debtor");
    // Outgoing requests are let through before the count, so that one sent by mistake would be
    // seen.
    flushed();
    EXPECT_EQ(sentCount(382), before);
}

TEST_F(OlderPrepare, ARefreshAnswerMovesTheMarkPlaysTheEffectAndTellsTheLevel) {
    MCPrepareMediator* p = openPrepare(2);
    ASSERT_NE(p, nullptr);
    // The refresh is asked through the model, so that the test decides when a request is pending
    // without pressing the button.
    auto* model = dynamic_cast<fightNS::MCPrepareModel*>(p->getModle());
    ASSERT_NE(model, nullptr);
    // An answer counts only for a refresh asked: one that comes unasked changes nothing.
    answerRefresh(0, 3);
    EXPECT_EQ(refreshed_.count, 0);
    model->sendRefreashReq();
    answerRefresh(0, 5);
    EXPECT_EQ(refreshed_.count, 1);
    EXPECT_EQ(refreshed_.value, 5);
    // The marks count from 0, so level 5 lights index 4 and level 2's index 1 goes dark.
    EXPECT_TRUE(shown(p->marks()[4]));
    EXPECT_FALSE(shown(p->marks()[1]));
    EXPECT_EQ(text(p->node("display_name")), "Five");
    cocos2d::Node* effect = p->node("effectNode");
    EXPECT_TRUE(shown(effect));
    // The effect goes to the place numbered by the level, as the mark does. That is the fifth
    // picture, although debtor 5's own picture is the fourth.
    EXPECT_EQ(effect->getPosition(), p->portraits()[4]->getPosition());
    ASSERT_NE(p->getView()->getAnimationManager(), nullptr);
    EXPECT_STREQ(p->getView()->getAnimationManager()->getRunningSequenceName(), "Play Timeline");
    // The new level is the top one: the next refresh is refused. The refresh asked above is
    // counted by the server first, so it is not taken for one the press sent.
    flushed();
    // Counted after the flush, so the difference below belongs to the press alone.
    const size_t before = sentCount(382);
    press(p->getView(), "onRefreshClick");
    EXPECT_EQ(noticeText(), "top debtor");
    flushed();
    EXPECT_EQ(sentCount(382), before);
    // A refused answer changes nothing.
    model->sendRefreashReq();
    // A refresh is pending this time, so it is the result 7 that makes the screen ignore level 4
    // and keep the mark on 5.
    answerRefresh(7, 4);
    EXPECT_EQ(refreshed_.count, 1);
    EXPECT_TRUE(shown(p->marks()[4]));
    EXPECT_FALSE(shown(p->marks()[3]));
}

TEST_F(OlderPrepare, APrayerAnsweredShowsThePrayedGroupAndTellsNoOneElse) {
    Heard prayed;
    TEventHandle<Heard> handle(&prayed, &Heard::on);
    // Message 1551 is listened to just to show that it is not sent: the count has to be 0 at the
    // end.
    TMessage::getInstance()->listenMsg(1551, handle);
    MCPrepareMediator* p = openPrepare(2);
    ASSERT_NE(p, nullptr);
    // The layout's groups stand until the first prayer.
    EXPECT_TRUE(shown(p->node("prayNode")));
    EXPECT_FALSE(shown(p->node("godNode")));
    // A result other than 0 leaves the groups as they are and gives no notice.
    answerPray(3);
    EXPECT_TRUE(shown(p->node("prayNode")));
    EXPECT_EQ(noticeText(), "");
    setTexts();
    // No prayer was asked for here. Unlike a refresh answer, this one is taken without a pending
    // request.
    answerPray(0);
    EXPECT_EQ(noticeText(), "prayed");
    EXPECT_FALSE(shown(p->node("prayNode")));
    EXPECT_TRUE(shown(p->node("godNode")));
    EXPECT_EQ(prayed.count, 0);
    TMessage::getInstance()->removeMsg(1551, handle);
}

// The touch must begin and end on the same picture. Its tag then gives the level for the tips, so
// the fourth picture opens Five and not Four.
TEST_F(OlderPrepare, APictureTouchedAndLetGoOnItOpensItsDebtorsTips) {
    MCPrepareMediator* p = openPrepare(2);
    ASSERT_NE(p, nullptr);
    // Down on one picture, up on another: nothing.
    touch(centreOf(p->portraits()[0]), centreOf(p->portraits()[1]));
    EXPECT_EQ(liveTips(), nullptr);
    touch(centreOf(p->portraits()[3]), centreOf(p->portraits()[3]));  // level 5 sits fourth
    MCClientTipsMediator* tips = liveTips();
    ASSERT_NE(tips, nullptr);
    // The tips are registered on the same parent as the prepare screen, which stays open beneath
    // them.
    EXPECT_EQ(tips->getTarget(), p->getTarget());
    EXPECT_EQ(text(tips->getView()->getRegisterNodeByName("name")), "Five");
    EXPECT_NE(livePrepare(), nullptr);
}

TEST_F(OlderPrepare, ARewardTouchedOpensItsItemTipsAndCloseOnlyFromTheClose) {
    MCPrepareMediator* p = openPrepare(2);
    ASSERT_NE(p, nullptr);
    // Sliding from one reward to the other opens neither one's tips.
    touch(centreOf(p->node("icon1")), centreOf(p->node("icon2")));
    EXPECT_EQ(openItemTips(), nullptr);
    touch(centreOf(p->node("icon1")), centreOf(p->node("icon1")));
    EXPECT_NE(openItemTips(), nullptr);
    // The item tips are released here so that the closing touches below are tried with the prepare
    // screen alone.
    townScreens()->releaseMediator(74);
    // No close outside the window; from the close to elsewhere neither.
    touch(cocos2d::Vec2(20, 20), cocos2d::Vec2(20, 20));
    // This differs from the plunder panel and the debtor tips, which do close on a touch outside.
    EXPECT_NE(livePrepare(), nullptr);
    touch(centreOf(p->getClose()), cocos2d::Vec2(20, 20));
    EXPECT_NE(livePrepare(), nullptr);
    // Letting go elsewhere cancels the press and returns the button to its normal size.
    EXPECT_FLOAT_EQ(p->getClose()->getScale(), 1.0f);
    touch(centreOf(p->getClose()), centreOf(p->getClose()));
    EXPECT_EQ(livePrepare(), nullptr);
}

TEST_F(OlderPrepare, StartOpensTheOlderSelectionForACollectionOfTheLevel) {
    Heard opened;
    TEventHandle<Heard> handle(&opened, &Heard::on);
    // Listening starts before the press, because the selection is opened and the message sent
    // while the button is being handled.
    TMessage::getInstance()->listenMsg(1542, handle);
    MCPrepareMediator* p = openPrepare(3);
    ASSERT_NE(p, nullptr);
    press(p->getView(), "onGoClick");
    auto* selection = dynamic_cast<fightNS::MCSetMercenaryMediator*>(townScreens()->getMediator(119, false));
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->getTarget(), p->getTarget());
    // The selection must know that it serves a collection and for which debtor. The plunder panel
    // opens the same screen 119 but sends -1 in place of a level.
    EXPECT_FALSE(selection->model()->isHijack());
    EXPECT_EQ(selection->model()->clientLevel(), 3);
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(opened.value, 3);
    EXPECT_NE(livePrepare(), nullptr);  // it stays under the selection
    TMessage::getInstance()->removeMsg(1542, handle);
}

TEST_F(OlderPrepare, IsPicturedWithTheDebtorsAndTheTipsOverIt) {
    MCPrepareMediator* p = openPrepare(3);
    ASSERT_NE(p, nullptr);
    frames(30);
    // Where nothing can be rendered the test ends here and passes, leaving the colours unchecked.
    // Once the first picture has succeeded, the second one is required to.
    if (!render()) return;
    // The fourth picture is level 5's, its own colour; the frame's colour between the rows.
    const cocos2d::Vec2 fifth = centreOf(p->portraits()[3]);
    EXPECT_TRUE(near(pixel(static_cast<int>(fifth.x), static_cast<int>(fifth.y)), 240, 240, 150));
    EXPECT_TRUE(near(pixel(480, 370), 60, 50, 80));
    savePicture("debt_older_prepare");
    // The point used for the colour is touched as well, which opens the tips of debtor 5 over the
    // screen.
    touch(fifth, fifth);
    ASSERT_NE(liveTips(), nullptr);
    frames(30);
    ASSERT_TRUE(render());
    // Taken again after more frames, since the earlier picture was made before the tips existed.
    EXPECT_TRUE(near(pixel(380, 320), 70, 60, 40));  // the tips' frame over the screen
    savePicture("debt_client_tips");
}

// Two taps before the answer send one request.
TEST_F(OlderPrepare, ASecondTapBeforeTheAnswerSendsNothing) {
    struct TapCase {
        const char* selector;
        uint16_t request;
    };
    // Both requests are tried, as each has to hold back its own second tap.
    for (const TapCase& c : {TapCase{"onGodClick", 380}, TapCase{"onRefreshClick", 382}}) {
        SCOPED_TRACE(c.selector);
        // 1000 diamonds cover either price many times over, so the second tap cannot be stopped
        // for lack of money.
        setAttr(fightNS::ATTR_DIAMOND, 1000);
        MCPrepareMediator* p = openPrepare(2);
        ASSERT_NE(p, nullptr);
        const size_t before = sentCount(c.request);
        press(p->getView(), c.selector);
        // No answer is delivered between the two presses, so the first request is still pending at
        // the second.
        press(p->getView(), c.selector);
        flushed();
        EXPECT_EQ(sentCount(c.request), before + 1);
        // The next case starts from a newly opened screen, with no request pending from this one.
        townScreens()->releaseMediator(117);
    }
}

}  // namespace

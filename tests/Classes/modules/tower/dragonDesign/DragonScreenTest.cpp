// The dragon pattern (town screens 37 and 39) from its layouts and the sample tables against the
// local game server: opening on the first map, the point panel, lighting with its animation and
// 179/178 over loopback, the refusals, the totals and capacity, the progress over the maps, the
// map-complete animation on the fake clock, the arrows, touches on the point map, help, top-ups,
// closing and the guide hooks.
//
// Sample map 1000 holds, by index, 101 (main, HP +200 and attack +20, 100 soul, 500 gold, grade
// 150), 103 (main, after 101, level 5), 104 (main, after 103, HP +5 per cent, hit +4), 102 (side,
// after 101), 105 (side, after 104); the player starts at level 12 with 5000 gold and 3000 soul.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DragonListAnswer.pb.h"
#include "DragonOpenRequest.pb.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIMediator.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIModle.h"
#include "modules/tower/ui/dragonDesign/DragonPointMapMediator.h"
#include "modules/tower/ui/shop/DiamondToDragonSoulMediator.h"
#include "modules/tower/ui/shop/DragonSoulRechargeMediator.h"
#include "support/OverLocalServer.h"
#include "support/RequestReports.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"
#include "../../common/KitSounds.h"

namespace {

using fightNS::DragonDesignUIMediator;
using fightNS::DragonDesignUIModle;
using fightNS::DragonPointMapMediator;

// The limit passed to each pump() here that waits for loopback traffic or for what an answer
// changes on the screen.
constexpr int kWait = 30000;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// Copies at most one byte less than the field holds, so the last byte of event keeps what
// tableRow() put there.
tagMusicResSet music(int id, const char* event) {
    tagMusicResSet r = tableRow<tagMusicResSet>(id);
    std::strncpy(r.event, event, sizeof(r.event) - 1);
    return r;
}

// Counts deliveries of one message when bound through a TEventHandle. The event itself is ignored,
// so null is as good as a payload.
struct Count {
    int n = 0;
    void on(TEvent*) { ++n; }
};

// Compares the colour set on the node, not the pixel drawn, so it works without a picture. Opacity
// plays no part.
bool sameColour(cocos2d::Node* node, int r, int g, int b) {
    const cocos2d::Color3B c = node->getColor();
    return c.r == r && c.g == g && c.b == b;
}

// Opens the dragon screen over sample tables and a local server, and offers helpers that drive it
// by touch. Answers reach the screen in two ways: through the server, when a test taps the light
// button, or directly through answer(), when only the redraw matters. Player attributes exist on
// both sides and are kept equal by purse().
class DragonScreenTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        // Each table holder is a member, so the sample rows stay in use from here until TearDown
        // resets them, across whatever the test opens.
        points_ = std::make_unique<TableRows<tagDragonSet>>(t->m_DragonSet, sampleRows<tagDragonSet>("DragonSet"));
        maps_ = std::make_unique<TableRows<tagDragonDesignMapSet>>(
            t->m_DragonDesignMapSet, sampleRows<tagDragonDesignMapSet>("DragonDesignMapSet"));
        tips_ = std::make_unique<TableRows<tagTipAttribute>>(t->m_TipAttribute, sampleRows<tagTipAttribute>("TipAttribute"));
        texts_ = std::make_unique<TableRows<tagChinese>>(t->m_Chinese, sampleRows<tagChinese>("Chinese"));
        formulas_ = std::make_unique<TableRows<tagFormulaConstantSet>>(
            t->m_FormulaConstant, sampleRows<tagFormulaConstantSet>("FormulaConstant"));
        helps_ = std::make_unique<TableRows<tagHelpDescSet>>(t->m_HelpDescSet, sampleRows<tagHelpDescSet>("HelpDescSet"));
        sounds_ = std::make_unique<KitSounds>(build_);
        // The tests recognise a sound by its event name, such as "fx/click", so these rows give
        // the ids the screen plays names that KitSounds can be asked for.
        musics_ = std::make_unique<TableRows<tagMusicResSet>>(
            t->m_MusicResSet, std::vector<tagMusicResSet>{music(6, "fx/click"), music(7, "fx/close"), music(13, "fx/open"),
                                                          music(25, "fx/tap"), music(35, "fx/switch")});
        // The player object is shared beyond this test, so its id is kept and put back in
        // TearDown.
        savedId_ = me()->getId();
        me()->setId(0);  // the role the local server names in its attributes
        purse(12, 5000, 3000);
        // Message 918 is counted in guideDone_; the guide test reads the count to see when a
        // guided action was reported as done.
        TMessage::getInstance()->listenMsg(918, guideDoneHandle_);
        // The overlays go on this test's scene.
        GameSceneManage::getInstance()->forgetCurrentScene();
    }
    void TearDown() override {
        // The handle belongs to this fixture, so it has to be unregistered before the fixture is
        // destroyed.
        TMessage::getInstance()->removeMsg(918, guideDoneHandle_);
        // The screens go before the rows they read. The holders are then reset in the reverse of
        // the order in which they were made.
        town()->releaseAll();
        for (int attr : {37, 41, 49}) me()->setAttr(attr, 0);
        me()->setId(savedId_);
        musics_.reset();
        sounds_.reset();
        helps_.reset();
        formulas_.reset();
        texts_.reset();
        tips_.reset();
        maps_.reset();
        points_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // The player's level, gold and dragon soul on both sides.
    void purse(int level, int gold, int soul) {
        // The client keeps attributes as floats and the server as unsigned integers. 41 is the
        // level, 37 the gold and 49 the dragon soul. A test that needs an open screen to react to
        // the new values sends 900 or redraws a point itself.
        me()->setAttr(41, static_cast<float>(level));
        me()->setAttr(37, static_cast<float>(gold));
        me()->setAttr(49, static_cast<float>(soul));
        // The world is copied, changed and written back whole, so fields not touched here, such as
        // dragonLit, keep their values.
        PlayerWorld w = server_.playerWorld().world();
        w.attrs[41] = static_cast<uint32_t>(level);
        w.attrs[37] = static_cast<uint32_t>(gold);
        w.attrs[49] = static_cast<uint32_t>(soul);
        server_.playerWorld().setWorld(w);
    }
    // Has to be called before open(), because the screen asks for the list once, with 177, when it
    // opens. After that, answer() is the way to change what is lit.
    void litOnServer(std::vector<uint32_t> ids) {
        PlayerWorld w = server_.playerWorld().world();
        w.dragonLit = std::move(ids);
        server_.playerWorld().setWorld(w);
    }
    // Opens 37 as the city's dragon button does and waits for the list answer's redraw.
    DragonDesignUIMediator* open() {
        // Passing true creates the screen if it is missing; the lookups in screen() and map() pass
        // false and so can return null.
        auto* s = dynamic_cast<DragonDesignUIMediator*>(town()->getMediator(DragonDesignUIMediator::kScreen, true));
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // here and null handed back. Each caller asserts on it before going on.
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        if (s->getTarget() == nullptr) s->registerTarget(scene_);
        s->setVisible(true);
        // 177 must have gone out exactly once, and the point map, a screen of its own, must have
        // built its view. Until then map() may be null.
        EXPECT_TRUE(pump([&] { return sent(177) == 1 && map() != nullptr && map()->getView() != nullptr; }, kWait));
        frame(0);
        return s;
    }
    // Null once the screen is closed. model(), node() and text() go through it unchecked, so they
    // are for use only while the screen is open.
    DragonDesignUIMediator* screen() const {
        return dynamic_cast<DragonDesignUIMediator*>(town()->getMediator(DragonDesignUIMediator::kScreen, false));
    }
    DragonPointMapMediator* map() const {
        return dynamic_cast<DragonPointMapMediator*>(town()->getMediator(DragonPointMapMediator::kScreen, false));
    }
    DragonDesignUIModle* model() const { return screen()->getModel(); }
    cocos2d::Node* node(const char* name) const { return screen()->node(name); }
    std::string text(const char* name) const { return textOf(node(name)); }
    // Sends a touch to the middle of the node instead of calling its handler, so hit testing, a
    // disabled button or a popup lying above count as they do in play.
    void tapNode(cocos2d::Node* n) {
        const cocos2d::Vec2 c = centreOf(n);
        tap(c.x, c.y);
    }
    // A touch at the world position of point `index`'s node, moved by (dx, dy).
    void touchPoint(int index, float dx = 0, float dy = 0) {
        cocos2d::Node* p = map()->pointNode(index);
        // A node's position is relative to its parent, so the conversion goes through the parent;
        // dx and dy are then offsets in world units.
        const cocos2d::Vec2 at = p->getParent()->convertToWorldSpace(p->getPosition());
        tap(at.x + dx, at.y + dy);
    }
    // True only if both arrows are enabled controls, so a false result means at least one is
    // blocked. Visibility does not count: on the first map the left arrow is hidden, yet this
    // still returns true.
    bool arrowsEnabled() const {
        auto* left = dynamic_cast<cocos2d::extension::Control*>(screen()->m_leftButton);
        auto* right = dynamic_cast<cocos2d::extension::Control*>(screen()->m_rightButton);
        return left != nullptr && right != nullptr && left->isEnabled() && right->isEnabled();
    }
    // Lights through the button and waits for the answer to have been drawn.
    void lightAndWait(size_t litAfter) {
        // The assertion below leaves only this helper, so a test that calls it carries on after a
        // failure.
        tapNode(node("btnBg"));
        ASSERT_TRUE(pump([&] { return model()->m_litPoints.size() == litAfter; }, kWait));
    }
    // Hands a list answer straight to the client's message handling. Nothing passes through the
    // local server, so its own lit list and purse stay as they were, and the screen has been
    // redrawn when this returns.
    void answer(std::vector<uint32_t> lit, uint32_t result = 0) {
        DragonListAnswer a;
        a.set_result(result);
        for (uint32_t id : lit) a.add_dragon(id);
        ServerTool::getInstance()->sendMsg(178, &a);
    }

    std::unique_ptr<TableRows<tagDragonSet>> points_;
    std::unique_ptr<TableRows<tagDragonDesignMapSet>> maps_;
    std::unique_ptr<TableRows<tagTipAttribute>> tips_;
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagFormulaConstantSet>> formulas_;
    std::unique_ptr<TableRows<tagHelpDescSet>> helps_;
    std::unique_ptr<KitSounds> sounds_;
    std::unique_ptr<TableRows<tagMusicResSet>> musics_;
    Count guideDone_;
    // Bound to guideDone_, which is declared first and therefore outlives the handle.
    TEventHandle<Count> guideDoneHandle_{&guideDone_, &Count::on};
    uint64_t savedId_ = 0;
};

TEST_F(DragonScreenTest, NothingLitShowsZeroTotalsAndTheFirstMapWithItsFirstPointBlinkingAndSelected) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // The sixth total, 暴伤, is shown as a percentage, so its zero has two decimals and a sign while
    // the others are plain numbers.
    const char* zeros[8] = {"0", "0", "0", "0", "0", "0.00%", "0", "0"};
    const char* names[8] = {"生命:", "攻击:", "防御:", "命中:", "暴击:", "暴伤:", "韧性:", "闪避:"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(textOf(s->m_totalValueLabels[i]), zeros[i]) << i;
        EXPECT_EQ(textOf(s->m_totalNameLabels[i]), names[i]) << i;
    }
    EXPECT_EQ(text("txtScore"), "0");
    // An index into the maps, not a map id: 0 is map 1000.
    EXPECT_EQ(model()->m_currentMap, 0);
    EXPECT_EQ(text("m_infoSprite"), "青龙图");
    EXPECT_EQ(text("dragonNum"), "3,000");
    EXPECT_EQ(text("goldNum"), "5,000");
    // Point 101 blinks: its marker fades out over half a second and back.
    DragonPointMapMediator* m = map();
    cocos2d::Node* blink = m->availableMark(0);
    ASSERT_TRUE(blink->isVisible());
    for (int j = 1; j < 5; ++j) EXPECT_FALSE(m->availableMark(j)->isVisible()) << j;
    frames(15);  // 0.25 s
    // Half of 255 after half of the fade. One frame changes the opacity by about 8.5, so a
    // tolerance of 12 allows a slip of one frame.
    EXPECT_NEAR(blink->getOpacity(), 128, 12);
    frames(30);  // 0.75 s: halfway back
    EXPECT_NEAR(blink->getOpacity(), 128, 12);
    // Selected: the highlight on its node, the panel filled.
    EXPECT_EQ(s->m_selectedPoint, 101);
    EXPECT_EQ(m->getController()->m_selectedIndex, 0);
    cocos2d::Node* first = m->pointNode(0);
    EXPECT_TRUE(m->highlight()->isVisible());
    EXPECT_FLOAT_EQ(m->highlight()->getPositionX(), first->getPositionX() - 0.5f);
    EXPECT_FLOAT_EQ(m->highlight()->getPositionY(), first->getPositionY() + 0.5f);
    EXPECT_EQ(text("txtPointName"), "龙角");
    EXPECT_EQ(text("txt3ppt0"), "生命:");
    EXPECT_EQ(text("txt3value0"), "200");
    EXPECT_EQ(text("txt3ppt1"), "攻击:");
    EXPECT_EQ(text("txt3value1"), "20");
    // The grade label: 101 has grade 150, which falls in the lowest band, up to 200.
    EXPECT_EQ(text("txt3value2"), "凡品");
    // In spite of the names, txtGoldCoin shows the dragon soul cost and txtGoldCoin1 the gold
    // cost.
    EXPECT_EQ(text("txtGoldCoin"), "100");
    EXPECT_EQ(text("txtGoldCoin1"), "500");
    EXPECT_EQ(text("playerLevel"), "1");
    EXPECT_TRUE(node("btnBg")->isVisible());
    EXPECT_TRUE(node("btnLeft") != nullptr && !node("btnLeft")->isVisible());
    EXPECT_TRUE(node("btnRight")->isVisible());
    // label13 is the mark for a bonus that is not active yet, so it shows until the map is
    // completed.
    EXPECT_TRUE(node("label13")->isVisible());
    // What follows reads pixels, so it runs only when there is a picture; the checks above hold
    // without one.
    if (!drawing()) return;
    ASSERT_TRUE(render());
    savePicture("dragon_screen");
    const cocos2d::Vec2 lit = m->highlight()->getParent()->convertToWorldSpace(m->highlight()->getPosition());
    EXPECT_TRUE(near(pixel(static_cast<int>(lit.x) + 24, static_cast<int>(lit.y)), 255, 255, 255));  // DragonLight.png
    const cocos2d::Vec2 third = m->pointNode(2)->getParent()->convertToWorldSpace(m->pointNode(2)->getPosition());
    EXPECT_TRUE(near(pixel(static_cast<int>(third.x), static_cast<int>(third.y)), 90, 90, 100));  // point_g.png
}

struct GradeCase {
    uint32_t grade;
    const char* text;
};

// Tries both edges of each band: 801 to 1000, 601 to 800, 401 to 600, 201 to 400, and 200 or less.
// A grade above 1000 belongs to no upper band and gets the lowest text.
TEST_F(DragonScreenTest, TheGradeTextGoesByBand) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    const GradeCase cases[] = {{1000, "极品"}, {801, "极品"}, {800, "上品"}, {601, "上品"}, {600, "中品"}, {401, "中品"},
                               {400, "良品"}, {201, "良品"}, {200, "凡品"}, {0, "凡品"}, {1001, "凡品"}};
    for (const GradeCase& c : cases) {
        // A copy, so the sample row keeps its own grade. The one-row table below lives for a
        // single pass of the loop.
        tagDragonSet p = *fightNS::GameConfigData::getInstance()->m_DragonSet.getDataById(101);
        p.grade = c.grade;
        TableRows<tagDragonSet> one(fightNS::GameConfigData::getInstance()->m_DragonSet, {p});
        s->updatePoint(101, false, 0);
        EXPECT_EQ(text("txt3value2"), c.text) << c.grade;
    }
}

struct CostCase {
    const char* name;
    int level, gold, soul;
    bool levelShort, goldShort, soulShort;
};

class DragonCostColours : public DragonScreenTest, public ::testing::WithParamInterface<CostCase> {};

// The purse changes after the screen is open, so updatePoint() is called to colour the costs of
// 103 against the new values. Having exactly the price is enough: 1000 gold for a cost of 1000 is
// not red, 999 is.
TEST_P(DragonCostColours, ACostIsRedOnlyWhenThePlayerHasLess) {
    const CostCase& c = GetParam();
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    purse(c.level, c.gold, c.soul);
    s->updatePoint(103, false, 1);  // level 5, 200 soul, 1000 gold
    // Red marks a shortage; otherwise the label must have its normal colour, which is green for
    // the level and yellow for the two prices.
    auto check = [](cocos2d::Node* n, bool isShort, int r, int g, int b) {
        return isShort ? sameColour(n, 255, 0, 0) : sameColour(n, r, g, b);
    };
    EXPECT_TRUE(check(node("playerLevel"), c.levelShort, 0, 255, 24));
    EXPECT_TRUE(check(node("txtGoldCoin"), c.soulShort, 252, 202, 3));
    EXPECT_TRUE(check(node("txtGoldCoin1"), c.goldShort, 252, 202, 3));
}

// Each shortage is by a single unit and comes alone, so a comparison made against the wrong
// attribute would redden the wrong label.
INSTANTIATE_TEST_SUITE_P(Purses, DragonCostColours,
                         ::testing::Values(CostCase{"allEqual", 5, 1000, 200, false, false, false},
                                           CostCase{"levelBelow", 4, 1000, 200, true, false, false},
                                           CostCase{"goldBelow", 5, 999, 200, false, true, false},
                                           CostCase{"soulBelow", 5, 1000, 199, false, false, true},
                                           CostCase{"plenty", 30, 99999, 99999, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragonScreenTest, LightingPlaysTheLightThenSendsTheRequestAndTheAnswerRedrawsEverything) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Opening the screen may have played sounds, so the count starts from the tap.
    sounds_->clear();
    tapNode(node("btnBg"));
    EXPECT_EQ(sounds_->started("fx/open"), 1);
    // The arrows are blocked as soon as the light starts, which keeps the map from changing under
    // a point that is being lit.
    EXPECT_FALSE(arrowsEnabled());
    EXPECT_FALSE(s->m_animationFinished);
    ASSERT_EQ(map()->highlight()->getChildren().size(), 1u);
    // Nine frames at 0.05 s before the request.
    frames(24);  // 0.4 s
    // The request would cross a real loopback connection, so a zero read right after the frames
    // could merely mean that it had not arrived yet.
    flushed();
    EXPECT_EQ(sent(179), 0u);
    ASSERT_TRUE(pump([&] { return sent(179) == 1; }, kWait));
    DragonOpenRequest request;
    ASSERT_TRUE(request.ParseFromString(server_.receivedWithId(179).front().body));
    EXPECT_EQ(request.id(), 101u);
    // Waits for the lit list and the purse text together, since the first alone does not show that
    // the price has been taken: 5000 - 500 = 4500 gold.
    ASSERT_TRUE(pump([&] { return model()->m_litPoints.size() == 1 && text("goldNum") == "4,500"; }, kWait));
    frame(0);
    DragonPointMapMediator* m = map();
    EXPECT_TRUE(m->litMark(0)->isVisible());
    // The marker of a lit main point carries the point's id as its tag. The map-complete animation
    // relies on these tags to walk from marker to marker.
    EXPECT_EQ(m->litMark(0)->getTag(), 101);
    EXPECT_FALSE(m->availableMark(0)->isVisible());
    // 103 (main) and 102 (side) are offered now; the main one is selected.
    EXPECT_TRUE(m->availableMark(1)->isVisible());
    EXPECT_TRUE(m->availableMark(3)->isVisible());
    EXPECT_FALSE(m->availableMark(2)->isVisible());
    EXPECT_EQ(s->m_selectedPoint, 103);
    EXPECT_EQ(textOf(s->m_totalValueLabels[0]), "200");
    EXPECT_EQ(textOf(s->m_totalValueLabels[1]), "20");
    EXPECT_EQ(text("txtScore"), "20");  // the sample weighs attack alone
    EXPECT_EQ(text("dragonNum"), "2,900");
    EXPECT_TRUE(arrowsEnabled());
    // The price must have been paid on the server as well, not just shown: 3000 - 100 = 2900 soul.
    const PlayerWorld w = server_.playerWorld().world();
    EXPECT_EQ(w.attrs.at(37), 4500u);
    EXPECT_EQ(w.attrs.at(49), 2900u);
    if (!drawing()) return;
    ASSERT_TRUE(render());
    savePicture("dragon_screen_lit");
    const cocos2d::Vec2 at = m->litMark(0)->getParent()->convertToWorldSpace(m->litMark(0)->getPosition());
    EXPECT_TRUE(near(pixel(static_cast<int>(at.x) + 15, static_cast<int>(at.y) - 15), 250, 220, 30));  // point_y.png
}

TEST_F(DragonScreenTest, AValidClickWhileTheLightIsPendingDoesNothing) {
    // The server takes the request but gives no answer, which keeps the screen in its pending
    // state for the rest of the test.
    server_.playerWorld().setMode(179, AnswerMode::Withhold);
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    tapNode(node("btnBg"));
    ASSERT_TRUE(pump([&] { return sent(179) == 1; }, kWait));
    tapNode(node("btnBg"));
    // 40 frames are more than the 0.45 s a light plays before its request, so a second light, had
    // one begun, would have been sent by now.
    frames(40);
    flushed();
    EXPECT_EQ(sent(179), 1u);
    EXPECT_FALSE(arrowsEnabled());
    // The second click is dropped in silence, unlike the clicks that are refused with a text.
    EXPECT_EQ(towntest::notice(), "");
}

TEST_F(DragonScreenTest, WhileASidePointIsPendingAClickIsToldNothingIsSelected) {
    // With 101 lit, the side point 102 is on offer and can be lit.
    litOnServer({101});
    server_.playerWorld().setMode(179, AnswerMode::Withhold);
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    touchPoint(3);  // 102, a side point
    ASSERT_EQ(s->m_selectedPoint, 102);
    tapNode(node("btnBg"));
    ASSERT_TRUE(pump([&] { return sent(179) == 1; }, kWait));
    // Sending a side point clears the selection. The missing selection is then reported even
    // though a light is still pending, where a pending main point gives no notice.
    EXPECT_EQ(s->m_selectedPoint, -1);
    tapNode(node("btnBg"));
    EXPECT_EQ(towntest::notice(), "请先选择龙纹点");
}

// A light spends soul and gold and holds the button until its end: the light's report after a
// drop gives the button, the selection and the arrows back as a refusal does.
TEST_F(DragonScreenTest, ALightReportedAfterADropLeavesTheButtonUsable) {
    server_.playerWorld().setMode(179, AnswerMode::Withhold);
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Requests add up over the passes, so each wait looks for one more than the lights already
    // sent.
    size_t lights = 0;
    using Fate = fightNS::HeldRequests::Fate;
    for (Fate fate : {Fate::Failed, Fate::Superseded}) {
        SCOPED_TRACE(fate == Fate::Failed ? "failed" : "superseded");
        tapNode(node("btnBg"));
        ASSERT_TRUE(pump([&] { return sent(179) == lights + 1; }, kWait));
        ++lights;
        // Still held: the request is out and nothing has come back, so a click now would do
        // nothing.
        EXPECT_FALSE(s->m_animationFinished);
        reportNoAnswer(179, fate);
        EXPECT_TRUE(s->m_animationFinished);
        EXPECT_EQ(s->m_selectedPoint, 101);
        EXPECT_TRUE(arrowsEnabled());
    }
    // One more light after both reports shows that the button really works again, beyond the flags
    // having been reset.
    tapNode(node("btnBg"));
    ASSERT_TRUE(pump([&] { return sent(179) == lights + 1; }, kWait));
}

// A state of the selection and purse in which a click must be refused, with the notice or the
// prompt that tells the player why. An empty notice means that a prompt opens instead.
struct RefusalCase {
    const char* name;
    int selected;   // the point the light button would light
    bool lightable;
    int level, gold, soul;
    const char* notice;
    bool soulPrompt, goldPrompt;
};

class DragonRefusals : public DragonScreenTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DragonRefusals, AreToldInOrderAndNothingIsSent) {
    const RefusalCase& c = GetParam();
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    purse(c.level, c.gold, c.soul);
    // Set directly, because a case such as "lightable but nothing selected" has to be tried
    // without touching the map.
    s->m_selectedPoint = c.selected;
    s->m_lightable = c.lightable;
    tapNode(node("btnBg"));
    EXPECT_EQ(towntest::notice(), c.notice);
    // 172 is the prompt for soul and 95 the one for gold. Looking them up with false creates
    // neither, so null means it was not opened.
    auto* soul = dynamic_cast<fightNS::DragonSoulRechargeMediator*>(town()->getMediator(172, false));
    EXPECT_EQ(soul != nullptr, c.soulPrompt);
    if (soul != nullptr) {
        EXPECT_EQ(textOf(soul->getDesc()), "龙魂不足");
    }
    auto* gold = dynamic_cast<fightNS::GoldRechargeMediator*>(town()->getMediator(95, false));
    EXPECT_EQ(gold != nullptr, c.goldPrompt);
    if (gold != nullptr) {
        EXPECT_EQ(textOf(gold->getDesc()), "金币不足，是否兑换？");
    }
    // A refused click must not start the light, or the button would stay held with no answer to
    // free it.
    EXPECT_TRUE(s->m_animationFinished);
    // Longer than the 0.45 s light, so a request that had been started by mistake would be out
    // before the count.
    frames(40);
    flushed();
    EXPECT_EQ(sent(179), 0u);
}

// Each case passes the checks that come before its own. The soul case is also short of gold, 0 of
// 500, yet only the soul prompt opens, so soul is checked first. The gold case has exactly the 100
// soul needed and lacks one gold. The last one can pay for 103, but 101 is not lit.
INSTANTIATE_TEST_SUITE_P(
    Clicks, DragonRefusals,
    ::testing::Values(
        // Not offered comes first, even with nothing selected and an empty purse.
        RefusalCase{"notAvailable", -1, false, 0, 0, 0, "该龙纹点尚未开启", false, false},
        RefusalCase{"nothingSelected", -1, true, 0, 0, 0, "请先选择龙纹点", false, false},
        RefusalCase{"level", 101, true, 0, 0, 0, "等级不足", false, false},
        RefusalCase{"soul", 101, true, 1, 0, 99, "", true, false},
        RefusalCase{"gold", 101, true, 1, 499, 100, "", false, true},
        RefusalCase{"prerequisite", 103, true, 20, 9999, 9999, "该龙纹点尚未开启", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragonScreenTest, ARefusedLightRestoresTheSelectionAndOnlyResult35IsTold) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    for (uint32_t result : {7u, 35u}) {
        SCOPED_TRACE(result);
        PlayerWorld w = server_.playerWorld().world();
        w.dragonResult = result;
        server_.playerWorld().setWorld(w);
        // The count runs on over both rounds, so each one compares with its own start.
        const size_t before = sent(179);
        tapNode(node("btnBg"));
        // The request is counted before its answer is back; m_animationFinished turning true marks
        // that the refusal has been handled.
        ASSERT_TRUE(pump([&] { return sent(179) == before + 1 && s->m_animationFinished; }, kWait));
        EXPECT_EQ(towntest::notice(), result == 35 ? "龙魂或金币不足" : "");
        EXPECT_EQ(s->m_selectedPoint, 101);
        EXPECT_TRUE(arrowsEnabled());
        EXPECT_TRUE(model()->m_litPoints.empty());
        EXPECT_EQ(textOf(s->m_totalValueLabels[0]), "0");
        cocos2d::SpriteFrame* light = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("DragonLight.png");
        // The highlight served as the stage for the light, so it must be back on its resting
        // picture.
        EXPECT_TRUE(map()->highlight()->isFrameDisplayed(light));
        frames(200);  // the notice runs out before the next round
    }
}

// Points of a test's own: 1 (HP +1000) and 2 (HP per ten thousand) on map 1000, 3 (type 10 by
// 25 of row 7's 200: 12.50%) and 4 (attack 2,000,000) beside them.
class DragonTotals : public DragonScreenTest {
protected:
    // Runs after the base SetUp, so these rows lie over the sample ones; the level, purse and
    // other tables stay as the base made them.
    void SetUp() override {
        DragonScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The pairs are copied without a limit, so a list must fit attrs; the points below have
        // one pair or none.
        auto point = [](int id, int kind, std::vector<tagAttrEntry> pairs) {
            tagDragonSet p = tableRow<tagDragonSet>(id);
            p.mapId = 1000;
            p.kind = kind;
            p.attrCount = static_cast<int>(pairs.size());
            for (size_t i = 0; i < pairs.size(); ++i) p.attrs[i] = pairs[i];
            return p;
        };
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        // Point 9 is a main point that no case lights. It keeps map 1000 unfinished, so the map's
        // own bonus never mixes into the totals: with 1 as the only main point, lighting it would
        // add that bonus to the HP.
        own_ = std::make_unique<TableRows<tagDragonSet>>(
            t->m_DragonSet, std::vector<tagDragonSet>{point(1, 1, {{1, 1000}}), point(2, 2, {{21, 500}}), point(3, 2, {{10, 25}}),
                                                       point(4, 2, {{2, 2000000}}), point(5, 2, {{22, 5000}}),
                                                       point(6, 2, {{1, -3}}), point(7, 2, {{21, 5000}}), point(9, 1, {})});
        tagFormulaConstantSet weights = tableRow<tagFormulaConstantSet>(1), divisors = tableRow<tagFormulaConstantSet>(7);
        weights.value1 = 13;
        const float ten = 10.0f, twoHundred = 200.0f;
        // The rows are addressed as 4-byte words, since a slot is chosen by number: offset 32 is
        // the ninth word of the weights, offset 16 the fifth word of the divisors. memcpy stores
        // the float's bytes without reading the row through another type.
        std::memcpy(reinterpret_cast<char*>(&weights) + 4 * 8, &ten, 4);  // type 10's slot
        std::memcpy(reinterpret_cast<char*>(&divisors) + 4 * 4, &twoHundred, 4);
        ownFormulas_ = std::make_unique<TableRows<tagFormulaConstantSet>>(t->m_FormulaConstant,
                                                                         std::vector<tagFormulaConstantSet>{weights, divisors});
    }
    void TearDown() override {
        // Undone in reverse: these holders go before the base resets the sample rows that lie
        // beneath them.
        ownFormulas_.reset();
        own_.reset();
        DragonScreenTest::TearDown();
    }
    std::unique_ptr<TableRows<tagDragonSet>> own_;
    std::unique_ptr<TableRows<tagFormulaConstantSet>> ownFormulas_;
};

struct TotalsCase {
    const char* name;
    std::vector<uint32_t> lit;
    const char* hp;
    const char* attack;
    const char* crit;  // type 10
    const char* capacity;
};

class DragonTotalsOverAnswers : public DragonTotals, public ::testing::WithParamInterface<TotalsCase> {};

// Labels 0, 1 and 5 are HP, attack and type 10. The capacity stays 0 for HP and attack here, so
// the 120 of the percentage case comes from type 10 alone.
TEST_P(DragonTotalsOverAnswers, TheTotalsFollowTheAnswersOrderAndTheCapacityCountsWhatIsShown) {
    const TotalsCase& c = GetParam();
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    answer(c.lit);
    EXPECT_EQ(textOf(s->m_totalValueLabels[0]), c.hp);
    EXPECT_EQ(textOf(s->m_totalValueLabels[1]), c.attack);
    EXPECT_EQ(textOf(s->m_totalValueLabels[5]), c.crit);
    EXPECT_EQ(text("txtScore"), c.capacity);
}

// A rise works on the total reached when its id comes up. For {1, 2} that is 1000 x 500 / 10000 =
// 50, so 1050; for {2, 1} it is 5% of 0, and the later 1000 stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Answers, DragonTotalsOverAnswers,
    ::testing::Values(TotalsCase{"riseAfterItsBase", {1, 2}, "1050", "0", "0.00%", "0"},
                      TotalsCase{"riseBeforeItsBase", {2, 1}, "1000", "0", "0.00%", "0"},
                      // 12.50% counts 12: ten times 12, not 125.
                      TotalsCase{"percentShownAndCountedWhole", {3}, "0", "0", "12.50%", "120"},
                      // 2,000,000 x 5000 / 10000 does not fit 32 bits.
                      TotalsCase{"riseInSixtyFourBits", {4, 5}, "0", "3000000", "0.00%", "0"},
                      // -3 x 5000 / 10000 = -1.5, truncated toward zero.
                      TotalsCase{"negativeRiseTruncatesTowardZero", {6, 7}, "-4", "0", "0.00%", "0"},
                      TotalsCase{"unknownAndRepeatedIdsAreSkipped", {1, 999, 1, 1}, "1000", "0", "0.00%", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragonTotals, APercentagePointShowsItsValueOverItsDivisorAndAZeroDivisorShowsTheNumber) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // 25 over the divisor 200 is 0.125, shown as 12.50%.
    s->updatePoint(3, false, 0);
    EXPECT_EQ(text("txt3value0"), "12.50%");
    // With a divisor of 0 there is nothing to divide by, so the raw 5000 is shown without a
    // percent sign.
    s->updatePoint(7, false, 0);  // type 21: row 7's sixth value is 0
    EXPECT_EQ(text("txt3value0"), "5000");
}

TEST_F(DragonTotals, AHundredsLongListWithRepeatsAndStrangersStaysFinite) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    std::vector<uint32_t> lit;
    // Of the 600 ids, 200 are point 1 again and 400 name no row. Only the first 1 may count, so
    // the HP is 1000 and one point is lit.
    for (uint32_t i = 0; i < 600; ++i) lit.push_back(i % 3 == 0 ? 1 : 100000 + i);
    answer(lit);
    EXPECT_EQ(textOf(s->m_totalValueLabels[0]), "1000");
    EXPECT_EQ(model()->m_litPoints.size(), 1u);
}

struct ProgressCase {
    const char* name;
    std::vector<uint32_t> lit;
    int shownMap;
    const char* title;
    bool bonusInactive;
};

class DragonProgressOverAnswers : public DragonScreenTest, public ::testing::WithParamInterface<ProgressCase> {};

// Each answer goes to a freshly opened screen that still follows the progress, since no arrow has
// been used. The shown map is then the first one with a main point left, or the last map when none
// is.
TEST_P(DragonProgressOverAnswers, TheShownMapFollowsTheProgress) {
    const ProgressCase& c = GetParam();
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    answer(c.lit);
    EXPECT_EQ(model()->m_currentMap, c.shownMap);
    // m_infoSprite is read as a label here: it holds the map's title.
    EXPECT_EQ(text("m_infoSprite"), c.title);
    EXPECT_EQ(node("label13")->isVisible(), c.bonusInactive);
    // The map's own layout: as many point nodes as the map has points.
    const int counts[3] = {5, 3, 2};
    EXPECT_EQ(map()->getModel()->m_pointCount, counts[c.shownMap]);
    // The node of the last index must exist, so the layout was changed along with the map and not
    // just its title.
    EXPECT_NE(map()->pointNode(counts[c.shownMap] - 1), nullptr);
}

// Map 1000 has three main points, so two of them keep index 0 and the third moves on to 1. The
// side point 203 counts for nothing in that respect. With the main points of the three maps lit,
// index 2 stays and its bonus is active.
INSTANTIATE_TEST_SUITE_P(
    Answers, DragonProgressOverAnswers,
    ::testing::Values(ProgressCase{"mainPointsOfTheFirstMap", {101, 103}, 0, "青龙图", true},
                      ProgressCase{"firstMapCompleteMovesOn", {101, 103, 104}, 1, "白虎图", true},
                      ProgressCase{"aSidePointFirstOnTheNextMapCountsNoMain", {101, 103, 104, 203}, 1, "白虎图", true},
                      ProgressCase{"everythingKeepsTheLastMap", {101, 103, 104, 201, 202, 301, 302}, 2, "朱雀图", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragonScreenTest, CompletedMapsCountTheirBonusAndAfterTheLeftArrowTheDisplayStays) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    answer({101, 103, 104});
    // 200 + 5 per cent, then map 1000's bonus +1000; attack 20 + 50 (its third pair); defence +100.
    EXPECT_EQ(textOf(s->m_totalValueLabels[0]), "1210");
    EXPECT_EQ(textOf(s->m_totalValueLabels[1]), "70");
    EXPECT_EQ(textOf(s->m_totalValueLabels[2]), "100");
    EXPECT_EQ(model()->m_currentMap, 1);
    sounds_->clear();
    tapNode(node("btnLeft"));
    EXPECT_EQ(sounds_->started("fx/click"), 1);
    EXPECT_EQ(model()->m_currentMap, 0);
    // Going back shows a finished map, so the inactive mark is gone and the name has the colour of
    // an active bonus.
    EXPECT_FALSE(node("label13")->isVisible());  // map 0's bonus is active
    EXPECT_TRUE(sameColour(node("mapName"), 84, 55, 32));
    EXPECT_EQ(text("txt2ppt0"), "生命");
    EXPECT_EQ(text("txt2value0"), "1000");
    EXPECT_EQ(text("txt2ppt1"), "防御");  // two of its three pairs show
    // The same list again would have moved the display to index 1 before the arrow was used. After
    // it, an answer updates the data but leaves the map the player chose.
    answer({101, 103, 104});
    EXPECT_EQ(model()->m_currentMap, 0);
    EXPECT_EQ(text("m_infoSprite"), "青龙图");
}

TEST_F(DragonScreenTest, TheMapCompleteLightStepsOverTheLitMainPointsOnTheServerClock) {
    litOnServer({101, 103});
    purse(12, 5000, 3000);
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // 104 is the one main point of map 1000 still unlit, so lighting it completes the map and
    // starts the animation.
    ASSERT_EQ(s->m_selectedPoint, 104);
    sounds_->clear();
    tapNode(node("btnBg"));
    ASSERT_TRUE(pump([&] { return model()->m_litPoints.size() == 3; }, kWait));
    // First step on marker 0 (101) at once, then one each 131 ms or more: marker 1 (103), then
    // marker 2 (104, just lit, untagged) ends the chain.
    ASSERT_TRUE(model()->animating());
    EXPECT_EQ(sounds_->started("fx/switch"), 1);
    EXPECT_EQ(map()->litMark(0)->getChildren().size(), 1u);
    // Seven frames of 17 ms make 119 ms, short of the 131 needed; the eighth reaches 136 and
    // allows the next step.
    frames(7);  // 119 ms
    EXPECT_EQ(sounds_->started("fx/switch"), 1);
    frame();  // 136 ms
    EXPECT_EQ(sounds_->started("fx/switch"), 2);
    EXPECT_EQ(map()->litMark(1)->getChildren().size(), 1u);
    frames(8);
    // The last marker shows, its light plays and the map's light starts: two more sounds.
    EXPECT_EQ(sounds_->started("fx/switch"), 4);
    EXPECT_TRUE(map()->litMark(2)->isVisible());
    // The display must wait for the light on the finished map, although the answer has already
    // completed it.
    EXPECT_EQ(model()->m_currentMap, 0);
    frames(2);
    // The finished map's bonus shows active while the 7 frames play.
    EXPECT_FALSE(node("label13")->isVisible());
    EXPECT_EQ(text("mapName"), "青龙图");
    // The playing effect hangs under propNode and has to be gone again at the end, where the node
    // is empty.
    EXPECT_EQ(node("propNode")->getChildren().size(), 1u);
    frames(40);  // 0.63 s and more
    // Once the effect has ended, the move to the next map and the release of the arrows must both
    // have happened.
    EXPECT_FALSE(model()->animating());
    EXPECT_EQ(model()->m_currentMap, 1);
    EXPECT_EQ(text("m_infoSprite"), "白虎图");
    EXPECT_TRUE(arrowsEnabled());
    EXPECT_TRUE(node("propNode")->getChildren().empty());
}

TEST_F(DragonScreenTest, ACompletedMapWhoseFirstMarkerCarriesNoMainPointMovesOnAtOnce) {
    // Map 1000 of one main point: lighting it completes the map with no tagged marker yet.
    tagDragonSet only = *fightNS::GameConfigData::getInstance()->m_DragonSet.getDataById(101);
    std::vector<tagDragonSet> rows = {only};
    for (int id : {201, 202, 203, 301, 302}) rows.push_back(*fightNS::GameConfigData::getInstance()->m_DragonSet.getDataById(id));
    // 201 normally follows 104, which this table lacks, so it is tied to 101 instead.
    rows[1].prevId = 101;
    TableRows<tagDragonSet> single(fightNS::GameConfigData::getInstance()->m_DragonSet, rows);
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    lightAndWait(1);
    // The marker of 101 was lit just now and has no tag, so the chain finds no first step. The map
    // must still move on and free the arrows without an animation to end it.
    EXPECT_FALSE(model()->animating());
    EXPECT_EQ(model()->m_currentMap, 1);
    EXPECT_TRUE(arrowsEnabled());
}

TEST_F(DragonScreenTest, ArrowsPlayTheirSoundAndHideAtTheEnds) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    sounds_->clear();
    tapNode(node("btnRight"));
    EXPECT_EQ(sounds_->started("fx/click"), 1);
    EXPECT_EQ(model()->m_currentMap, 1);
    EXPECT_TRUE(node("btnLeft")->isVisible());
    EXPECT_TRUE(node("btnRight")->isVisible());
    EXPECT_EQ(text("mapName"), "白虎图");
    EXPECT_TRUE(node("label13")->isVisible());
    EXPECT_TRUE(sameColour(node("mapName"), 158, 48, 0));
    // Map 1001's bonus: attack 200, crit damage 50 / 100 with its suffix.
    EXPECT_EQ(text("txt2value0"), "200");
    // The division is in whole numbers: 50 / 100 is 0, and the percent sign is still added.
    EXPECT_EQ(text("txt2value1"), "0%");
    tapNode(node("btnRight"));
    EXPECT_EQ(model()->m_currentMap, 2);
    EXPECT_FALSE(node("btnRight")->isVisible());
    // The hidden arrow cannot be tapped, so its handler is called directly; the index must stop at
    // the last map.
    s->getController()->onRightClick(nullptr);
    EXPECT_EQ(model()->m_currentMap, 2);
}

TEST_F(DragonScreenTest, WithASingleMapTheLeftArrowHidesAndTheRightDoesNothing) {
    tagDragonDesignMapSet first = *fightNS::GameConfigData::getInstance()->m_DragonDesignMapSet.getDataById(1000);
    // In place before open(), because the model counts its maps when it is set up.
    TableRows<tagDragonDesignMapSet> one(fightNS::GameConfigData::getInstance()->m_DragonDesignMapSet, {first});
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(node("btnLeft")->isVisible());
    EXPECT_TRUE(node("btnRight")->isVisible());
    sounds_->clear();
    tapNode(node("btnRight"));
    EXPECT_EQ(sounds_->started("fx/click"), 1);
    EXPECT_EQ(model()->m_currentMap, 0);
    EXPECT_EQ(text("m_infoSprite"), "青龙图");
}

TEST_F(DragonScreenTest, ATouchPicksTheFirstVisiblePointWithinItsSquare) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    sounds_->clear();
    // 33 lies inside the half side of 34. The corner is about 47 from the centre, so a hit here
    // also shows that the area is a square and not a circle of that radius.
    touchPoint(1, 33, -33);  // 103, not offered: selected all the same
    EXPECT_EQ(sounds_->started("fx/tap"), 1);
    EXPECT_EQ(map()->getController()->m_selectedIndex, 1);
    EXPECT_EQ(text("txtPointName"), "龙目");
    // 103 needs 101, which is not lit. Such a point can be selected and read, but the light button
    // refuses it.
    EXPECT_FALSE(s->m_lightable);
    tapNode(node("btnBg"));
    EXPECT_EQ(towntest::notice(), "该龙纹点尚未开启");
    // Outside the 68 by 68 square, and on a hidden point node: nothing.
    touchPoint(0, 35, 0);
    touchPoint(0, 0, -35);
    EXPECT_EQ(map()->getController()->m_selectedIndex, 1);
    // Hides the node itself; a touch on its exact place must then leave the selection at 1.
    map()->pointNode(0)->setVisible(false);
    touchPoint(0);
    EXPECT_EQ(map()->getController()->m_selectedIndex, 1);
    map()->pointNode(0)->setVisible(true);
    touchPoint(0, -33, 33);
    EXPECT_EQ(map()->getController()->m_selectedIndex, 0);
    EXPECT_TRUE(s->m_lightable);
}

TEST_F(DragonScreenTest, ChangedAttributesRecolourTheCostsOfTheSelection) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(sameColour(node("txtGoldCoin1"), 252, 202, 3));
    // 100 gold is less than the 500 that point 101 costs. The labels follow when 900 is sent.
    purse(12, 100, 3000);
    TMessage::getInstance()->sendMsg(900);
    EXPECT_TRUE(sameColour(node("txtGoldCoin1"), 255, 0, 0));
    EXPECT_EQ(text("goldNum"), "100");
    // Without a selection 900 selects nothing.
    map()->getController()->m_selectedIndex = -1;
    s->m_pendingPoint = -1;
    TMessage::getInstance()->sendMsg(900);
    EXPECT_EQ(s->m_pendingPoint, -1);
}

TEST_F(DragonScreenTest, TheLaterMapsFirstPointIsOfferedOnceItsPrerequisiteIsTheHighestLitMainPoint) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    tapNode(node("btnRight"));
    // Nothing is lit, so 201 is not on offer even though the player may look at its map.
    EXPECT_FALSE(map()->availableMark(0)->isVisible());
    answer({101, 103, 104});  // 104 is the highest lit main point, 201's prerequisite
    ASSERT_EQ(model()->m_currentMap, 1);
    EXPECT_TRUE(map()->availableMark(0)->isVisible());
    EXPECT_EQ(s->m_selectedPoint, 201);
}

TEST_F(DragonScreenTest, HelpAndTheTopUpsOpenTheirScreens) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Help and the top-ups are reached through the controller's handlers, so what is tested here
    // is which screens they open, not the touch.
    s->getController()->onHelpClick(nullptr);
    auto* help = dynamic_cast<fightNS::CommonHelpMediator*>(town()->getMediator(134, false));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getTitle(), "规则1");
    town()->releaseMediator(134);  // the popup takes the screen's touches
    s->getController()->onPlus01Click(nullptr);
    auto* exchange = dynamic_cast<fightNS::DiamondToDragonSoulMediator*>(town()->getMediator(171, false));
    ASSERT_NE(exchange, nullptr);
    flushed();
    EXPECT_EQ(sent(585), 1u) << "372 asks for today's count";
    // The exchange has to share the dragon screen's target, so that it appears on the same scene.
    EXPECT_EQ(exchange->getTarget(), s->getTarget());
    Count gold;
    TEventHandle<Count> goldHandle(&gold, &Count::on);
    TMessage::getInstance()->listenMsg(353, goldHandle);
    s->getController()->onPlus02Click(nullptr);
    // The counter and its handle are locals, so the handle must be unregistered before they go out
    // of scope.
    TMessage::getInstance()->removeMsg(353, goldHandle);
    EXPECT_EQ(gold.n, 1);
    EXPECT_NE(town()->getMediator(77, false), nullptr);
}

TEST_F(DragonScreenTest, ClosingReleasesBothScreensTheirListenersAndTheMapSheet) {
    ASSERT_NE(open(), nullptr);
    sounds_->clear();
    tapNode(node("close"));
    EXPECT_EQ(sounds_->started("fx/close"), 1);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(map(), nullptr);
    // The map's sprite sheet is unloaded with the screens, so one of its frames can no longer be
    // found by name.
    EXPECT_EQ(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("YellowSpot.png"), nullptr);
    // Every listener went with them.
    TMessage::getInstance()->sendMsg(333);
    // Sent with no screen left, these messages and the list answer would reach any listener that
    // stayed behind. A second 177 would be a sign of one.
    TMessage::getInstance()->sendMsg(900);
    answer({101});
    frames(3);
    flushed();
    EXPECT_EQ(sent(177), 1u);
}

TEST_F(DragonScreenTest, GuideHooksFrameTheirNodeOnceAndTheActionTakesTheOverlayAway) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    fightNS::GuiPareStruct guide;
    // false asks for the rectangular overlay, kept in rectLayer, and true for the mask, kept in
    // layer.
    guide.circle = false;
    EXPECT_TRUE(s->lightPointGuide(guide));
    // A repeated hook also reports success, but there must be one overlay, not two; the single tap
    // below has to clear it.
    EXPECT_TRUE(s->lightPointGuide(guide));
    ASSERT_NE(s->guides().rectLayer, nullptr);
    EXPECT_EQ(s->guides().rectLayer->getLocalZOrder(), 20);
    EXPECT_EQ(s->guides().rectLayer->getParent(), cocos2d::Director::getInstance()->getRunningScene());
    tapNode(node("btnBg"));
    EXPECT_EQ(s->guides().rectLayer, nullptr);
    // The guided action removes the overlay and reports 918 once.
    EXPECT_EQ(guideDone_.n, 1);
    // The close button's hook, forgotten on 369: the layer stays where it is.
    guide.circle = true;
    EXPECT_TRUE(s->closeGuide(guide));
    fightNS::GuideLayer* mask = s->guides().layer;
    ASSERT_NE(mask, nullptr);
    // Held by the test so that it can be inspected after the screen forgets its pointer; the
    // release further down balances this.
    mask->retain();
    // 369 makes the screen drop its pointer without removing the layer, so the test takes it off
    // the scene itself.
    TMessage::getInstance()->sendMsg(369);
    EXPECT_EQ(s->guides().layer, nullptr);
    EXPECT_NE(mask->getParent(), nullptr);
    mask->removeFromParent();
    mask->release();
    // The point map's hook frames the lit marker of point 0; a selection takes it away.
    guide.circle = false;
    EXPECT_TRUE(map()->clickPointGuide(guide));
    ASSERT_NE(map()->guides().rectLayer, nullptr);
    touchPoint(0);
    EXPECT_EQ(map()->guides().rectLayer, nullptr);
    // One 918 came from the light button and one from this selection. Forgetting the mask on 369
    // sent none.
    EXPECT_EQ(guideDone_.n, 2);
}

TEST_F(DragonScreenTest, AHookWithoutItsNodeIsFalse) {
    DragonDesignUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // The fields are cleared by hand to stand for a layout without these nodes; the hooks must
    // then refuse and not frame anything.
    s->m_lightButtonBg = nullptr;
    s->m_closeButton = nullptr;
    fightNS::GuiPareStruct guide;
    EXPECT_FALSE(s->lightPointGuide(guide));
    EXPECT_FALSE(s->closeGuide(guide));
    // Created outside the tower manager, so releaseAll() does not know it and the test deletes it
    // itself.
    auto* lone = new DragonPointMapMediator();  // never built a map
    EXPECT_FALSE(lone->clickPointGuide(guide));
    delete lone;
}

}  // namespace

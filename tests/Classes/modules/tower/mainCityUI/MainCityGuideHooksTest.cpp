// The city interface's guide hooks over its sample layout: each guide position of town screen 0
// frames its button (the node's world rectangle moved by the step's offset) with the step's
// overlay, the button menu is toggled first when it stands wrong, a running unlock animation
// holds every hook but the head's and the secretary's, an unplaced function keeps its hook
// waiting, a second call adds no second overlay and 369 makes the interface forget them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/newbie/Guide8Mediator.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::GuiPareStruct;
using fightNS::MainCityUIController;
using fightNS::MainCityUIMediator;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::MainCityAniManager* queue() { return fightNS::MainCityAniManager::getInstance(); }

// A function open from level 1 on the given panel and row, placed by `order`.
tagUISet function(int id, int panel, int row, int order) {
    tagUISet u = tableRow<tagUISet>(id);
    u.kind = panel;
    u.announce = row;
    u.order = order;
    u.previewOrder = order;
    u.openLevel = 1;
    return u;
}

GuiPareStruct step(bool circle, float dx = 7, float dy = -3) {
    GuiPareStruct g;
    g.circle = circle;
    g.offset = cocos2d::Vec2(dx, dy);
    return g;
}

void noAnimation(unsigned long long, int) {}

class MainCityGuideHooksTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The overlays go on the scene the manager runs: this test's scene, not one an earlier
        // test left the manager on.
        GameSceneManage::getInstance()->forgetCurrentScene();
        me()->setAttr(fightNS::ATTR_LEVEL, 20);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, 0);
        me()->m_createTime = 0;
        me()->m_mainQuestId = 0;
        me()->m_mainQuestState = 0;
        me()->m_serverRecords.clear();
        fightNS::GameServerData::getInstance()->inTown = true;
        // Menu panels 1 and 2 hold the menu's functions, panel 0 row 2 the main layer's.
        functions_ = std::make_unique<TableRows<tagUISet>>(
            fightNS::GameConfigData::getInstance()->m_UISet,
            std::vector<tagUISet>{function(1, 1, 1, 1), function(8, 1, 1, 2), function(7, 2, 1, 3),
                                  function(36, 2, 1, 4), function(9, 2, 1, 5), function(14, 1, 2, 6),
                                  function(16, 0, 2, 7), function(17, 0, 2, 8)});
        city_ = dynamic_cast<MainCityUIMediator*>(town()->getMediator(0, true));
        ASSERT_NE(city_, nullptr);
        city_->registerTarget(scene_);
        // Entered as a town is: the functions above are known, so the empty queue announces none.
        fightNS::NewBieManager::getInstance()->initAllOpenedFunc();
        ASSERT_NE(control(), nullptr);
        ASSERT_TRUE(control()->isButtonPanelOpen());
    }
    void TearDown() override {
        dropOverlays();
        town()->releaseAll();
        queue()->clearAllMainCityAni();
        functions_.reset();
        ScreenTest::TearDown();
    }
    MainCityUIController* control() const { return city_->getMainCityControl(); }
    void dropOverlays() {
        if (city_ == nullptr) return;
        fightNS::GuideOverlays& o = city_->guides();
        if (o.layer != nullptr) o.layer->removeFromParentAndCleanup(true);
        if (o.rectLayer != nullptr) o.rectLayer->removeFromParentAndCleanup(true);
        o.forget();
    }
    // Children of the running scene at the overlays' z order.
    int overlaysInScene() const {
        int n = 0;
        for (cocos2d::Node* child : scene_->getChildren())
            if (child->getLocalZOrder() == 20) ++n;
        return n;
    }
    // Where the node's lower-left corner lies on the window: its position in the parent less
    // the anchor's share of its size, carried into world space by the parent.
    static cocos2d::Rect worldRect(cocos2d::Node* node) {
        const cocos2d::Size size = node->getContentSize();
        const cocos2d::Vec2 anchor = node->getAnchorPoint();
        const cocos2d::Vec2 corner(node->getPosition().x - anchor.x * size.width,
                                   node->getPosition().y - anchor.y * size.height);
        return cocos2d::Rect(node->getParent()->convertToWorldSpace(corner), size);
    }
    cocos2d::Node* menuNode(const char* name) const { return city_->getButtonMenu()->getRegisterNodeByName(name); }

    MainCityUIMediator* city_ = nullptr;
    std::unique_ptr<TableRows<tagUISet>> functions_;
};

// Each guide position of the town's interface reaches its hook; the hook frames its node.
TEST_F(MainCityGuideHooksTest, EachPositionFramesItsButtonMovedByTheStepsOffset) {
    const struct {
        int posId;
        const char* node;  // the node framed
        bool inMenu;       // the node lies in "m_BtnCCB"
        bool menuOpen;     // the menu state the hook wants
        bool circle;
        bool waitsForAnimation;
    } cases[] = {
        {3, "secretary", false, true, true, false},
        {50, "headIcon", false, false, true, false},
        {8, "button111", true, false, true, true},   // bag, first of panel 1 row 1
        {20, "button112", true, true, true, true},   // skill
        {22, "button211", true, true, true, true},   // strength
        {99, "button212", true, true, true, true},   // arena
        {37, "button213", true, false, true, true},  // guild
        {87, "button121", true, true, false, true},  // ranking, with the rectangle
        {56, "button021", false, false, true, true}, // shop on the main layer
        {73, "button022", false, true, true, true},  // package on the main layer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.posId);
        const fightNS::GuidePosition* row = fightNS::findGuidePosition(c.posId);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->call, nullptr);
        ASSERT_EQ(fightNS::guideScreenOf(*row), city_);
        cocos2d::Node* node = c.inMenu ? menuNode(c.node) : city_->node(c.node);
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(node->getScale(), 1.0f);
        control()->setButtonPanelOpen(c.menuOpen);
        const GuiPareStruct g = step(c.circle);

        // An unlock animation playing.
        queue()->addMainCityAni(&noAnimation, 0, 7, nullptr, 0, 100, true);
        EXPECT_EQ(row->call(city_, g, c.posId), !c.waitsForAnimation);
        dropOverlays();
        queue()->clearAllMainCityAni();

        ASSERT_TRUE(row->call(city_, g, c.posId));
        EXPECT_EQ(queue()->getCurrentAniState(), 0);  // no menu toggle asked
        cocos2d::Rect want = worldRect(node);
        want.origin.x += 7;
        want.origin.y -= 3;
        const cocos2d::Rect got = c.circle ? city_->guides().layer->getObRect() : city_->guides().rectLayer->getObRect();
        EXPECT_FLOAT_EQ(got.origin.x, want.origin.x);
        EXPECT_FLOAT_EQ(got.origin.y, want.origin.y);
        EXPECT_FLOAT_EQ(got.size.width, want.size.width);
        EXPECT_FLOAT_EQ(got.size.height, want.size.height);
        EXPECT_EQ(c.circle ? static_cast<void*>(city_->guides().rectLayer) : static_cast<void*>(city_->guides().layer),
                  nullptr);
        cocos2d::Node* overlay = c.circle ? static_cast<cocos2d::Node*>(city_->guides().layer)
                                          : static_cast<cocos2d::Node*>(city_->guides().rectLayer);
        EXPECT_EQ(overlay->getParent(), scene_);
        EXPECT_EQ(overlay->getLocalZOrder(), 20);
        dropOverlays();
    }
}

// The bag's button wants the menu closed: the first call asks for the closing and waits; while
// "Close" plays the hook waits; once it played the mask comes; a further call adds none.
TEST_F(MainCityGuideHooksTest, TheBagWithTheMenuOpenClosesItFirstThenFramesOnce) {
    const GuiPareStruct g = step(true);
    EXPECT_FALSE(city_->ClickBagGuide(g));
    EXPECT_FALSE(control()->isButtonPanelOpen());  // the closing started through the queue
    EXPECT_NE(queue()->getCurrentAniState(), 0);
    EXPECT_EQ(city_->guides().layer, nullptr);
    EXPECT_FALSE(city_->ClickBagGuide(g));  // "Close" still plays
    EXPECT_EQ(city_->guides().layer, nullptr);
    city_->getButtonMenu()->getDispatcher()->dispatchEventWith(2000001);  // its timeline ended
    ASSERT_EQ(queue()->getCurrentAniState(), 0);

    ASSERT_TRUE(city_->ClickBagGuide(g));
    fightNS::GuideLayer* mask = city_->guides().layer;
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(overlaysInScene(), 1);
    EXPECT_TRUE(city_->ClickBagGuide(g));
    EXPECT_EQ(city_->guides().layer, mask);
    EXPECT_EQ(overlaysInScene(), 1);
    // The other kind is a layer of its own.
    EXPECT_TRUE(city_->ClickBagGuide(step(false)));
    EXPECT_NE(city_->guides().rectLayer, nullptr);
    EXPECT_EQ(overlaysInScene(), 2);
}

// The skill's button wants the menu open: a closed menu is opened first.
TEST_F(MainCityGuideHooksTest, TheSkillWithTheMenuClosedOpensItFirst) {
    control()->setButtonPanelOpen(false);
    EXPECT_FALSE(city_->ClickSkillGuide(step(true)));
    EXPECT_TRUE(control()->isButtonPanelOpen());
    city_->getButtonMenu()->getDispatcher()->dispatchEventWith(2000001);
    EXPECT_TRUE(city_->ClickSkillGuide(step(true)));
    EXPECT_NE(city_->guides().layer, nullptr);
}

// Functions 10 (dragon), 11, 12 and 19 are not placed here: their hooks wait as long as that lasts.
TEST_F(MainCityGuideHooksTest, AnUnplacedFunctionKeepsItsHookWaiting) {
    // Plain functions, not member pointers: see ThePresetsShowTheirUnlockNodes.
    using Hook = bool (*)(MainCityUIMediator*, const GuiPareStruct&);
    const struct {
        const char* what;
        Hook hook;
        bool menuOpen;
    } cases[] = {
        {"dragon", [](MainCityUIMediator* m, const GuiPareStruct& g) { return m->ClickDragonGuide(g); }, true},
        {"hunting", [](MainCityUIMediator* m, const GuiPareStruct& g) { return m->ClickLieMingGuide(g); }, true},
        {"friends", [](MainCityUIMediator* m, const GuiPareStruct& g) { return m->ClickFriendGuide(g); }, false},
        {"draw", [](MainCityUIMediator* m, const GuiPareStruct& g) { return m->ClickShilianchouGuide(g); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        control()->setButtonPanelOpen(c.menuOpen);
        for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(c.hook(city_, step(true)));
        EXPECT_EQ(city_->guides().layer, nullptr);
        EXPECT_EQ(overlaysInScene(), 0);
        EXPECT_EQ(queue()->getCurrentAniState(), 0);
    }
}

// 369: the driver removes the overlays itself; the interface only forgets them, so the next
// step's hook builds a new one.
TEST_F(MainCityGuideHooksTest, TheGuideLeftMakesTheInterfaceForgetItsOverlays) {
    ASSERT_TRUE(city_->ClickHeadIconGuide(step(true)));
    ASSERT_TRUE(city_->ClickSecrectaryGuide(step(false)));
    fightNS::GuideLayer* mask = city_->guides().layer;
    TMessage::getInstance()->sendMsg(369);
    EXPECT_EQ(city_->guides().layer, nullptr);
    EXPECT_EQ(city_->guides().rectLayer, nullptr);
    EXPECT_EQ(mask->getParent(), scene_);  // not removed by the interface
    EXPECT_EQ(overlaysInScene(), 2);
    scene_->removeChild(mask);
    ASSERT_TRUE(city_->ClickHeadIconGuide(step(true)));
    EXPECT_NE(city_->guides().layer, nullptr);
    EXPECT_NE(city_->guides().layer, mask);
}

// The talk of the step stands at the hole's centre plus its offset, in whole points.
TEST_F(MainCityGuideHooksTest, TheStepsTalkStandsBesideTheHole) {
    tagTalkList talk = tableRow<tagTalkList>(501);
    std::strncpy(talk.text1, "Open your bag", sizeof(talk.text1) - 1);
    talk.weight1 = 10000;
    TableRows<tagTalkList> talks(fightNS::GameConfigData::getInstance()->m_TalkList, {talk});
    GuiPareStruct g = step(true, 0, 0);
    g.textId = 501;
    g.textPos = cocos2d::Vec2(40.9f, -20.9f);
    ASSERT_TRUE(city_->ClickHeadIconGuide(g));
    const cocos2d::Rect hole = worldRect(city_->node("headIcon"));
    auto* box = dynamic_cast<fightNS::Guide8Mediator*>(town()->getMediator(63, false));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getView(), nullptr);
    EXPECT_EQ(box->getText(), "Open your bag");
    EXPECT_FLOAT_EQ(box->getView()->getPosition().x,
                    static_cast<float>(static_cast<int>(hole.origin.x + hole.size.width / 2 + 40)));
    EXPECT_FLOAT_EQ(box->getView()->getPosition().y,
                    static_cast<float>(static_cast<int>(hole.origin.y + hole.size.height / 2 - 20)));
}

}  // namespace

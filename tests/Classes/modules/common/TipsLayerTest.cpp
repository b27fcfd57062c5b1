/*
 * Drives the tips layer, mediator 74, and the equipment tips window, mediator 15, through the
 * manager and checks what is left in the scene. The guide tests make a held panel, ask the layer
 * for overlays and count both the overlays and the end messages. The others follow ownership:
 * which panel the layer keeps, and what closing or releasing a screen takes along. Asking the
 * manager with false only looks a screen up, while true makes it.
 */
#include <gtest/gtest.h>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/ItemTips.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsEquipMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/newbie/GuideLayer.h"
#include "TipsFixture.h"

using fightNS::TipNullLayerMediator;

namespace {

// Receives message 918 and counts it, so a test can tell one post from none or two.
struct GuideEnds {
    int count = 0;
    void onEnd(TEvent*) { ++count; }
};

class TipsLayerGuides : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        // The handle points into this fixture, so TearDown has to take the same handle off again
        // before the fixture goes.
        TMessage::getInstance()->listenMsg(918, ends_);
        // Making the panel with true also makes the tips layer, which is why the lookup of 74
        // below finds one.
        panel_ = new fightNS::TipsNode(parent_, true);
        panel_->textRight = 200;
        panel_->createBtn(2, false);  // wear alone
        panel_->setUiNodePA(cocos2d::Vec2(100, 100));
        layer_ = dynamic_cast<TipNullLayerMediator*>(screens()->getMediator(74, false));
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(918, ends_);
        TipsTest::TearDown();
    }
    // Looks at direct children of the scene only, so an overlay added deeper in the tree would not
    // be counted.
    int overlaysInScene() const {
        int n = 0;
        for (cocos2d::Node* c : scene_->getChildren())
            if (dynamic_cast<fightNS::GuideLayer*>(c) || dynamic_cast<fightNS::GuideRectLayer*>(c)) ++n;
        return n;
    }
    GuideEnds ended_;
    TEventHandle<GuideEnds> ends_{&ended_, &GuideEnds::onEnd};
    fightNS::TipsNode* panel_ = nullptr;
    TipNullLayerMediator* layer_ = nullptr;
};

TEST_F(TipsLayerGuides, TheWearHookFramesTheWearButtonOnceAndClearingPostsOnce) {
    ASSERT_NE(layer_, nullptr);
    // With no overlay up, clearing posts nothing.
    layer_->clearGuideLayerrAndSendMsg();
    EXPECT_EQ(ended_.count, 0);
    // A null step is accepted and puts up no overlay.
    layer_->guideWearEquipBtn(nullptr);
    EXPECT_EQ(overlaysInScene(), 0);

    fightNS::GuiPareStruct step;
    step.offset = cocos2d::Vec2(5, -5);
    layer_->guideWearEquipBtn(&step);
    layer_->guideFenJieBtn(&step);  // one rectangle overlay at most
    EXPECT_EQ(overlaysInScene(), 1);
    // The frame is the button's rectangle moved by the step's offset, here 5 right and 5 down.
    // Matching the wear button also shows that the second call above did not replace the first
    // frame.
    const cocos2d::Rect wear = panel_->getTipBtnPositonByType(fightNS::TipBtnWear);
    EXPECT_FLOAT_EQ(wear.size.width, 90);
    ASSERT_NE(layer_->getGuideRectLayer(), nullptr);
    EXPECT_FLOAT_EQ(layer_->getGuideRectLayer()->getObRect().origin.x, wear.origin.x + 5);
    EXPECT_FLOAT_EQ(layer_->getGuideRectLayer()->getObRect().origin.y, wear.origin.y - 5);
    EXPECT_EQ(layer_->getGuideRectLayer()->getLocalZOrder(), 20);

    // A circle step is not held back by the rectangle already up, so both kinds stand together and
    // the count is 2.
    step.circle = true;
    layer_->guideMingGeWearBtn(&step);
    EXPECT_EQ(overlaysInScene(), 2);
    // One clear takes both overlays away but posts a single message; the next clear finds nothing
    // and the count stays 1.
    layer_->clearGuideLayerrAndSendMsg();
    EXPECT_EQ(ended_.count, 1);
    EXPECT_EQ(overlaysInScene(), 0);
    layer_->clearGuideLayerrAndSendMsg();
    EXPECT_EQ(ended_.count, 1);
}

TEST_F(TipsLayerGuides, AfterStopTheOverlaysAreForgottenNotRemoved) {
    fightNS::GuiPareStruct step;
    layer_->guideWearEquipBtn(&step);
    // This message makes the layer drop its pointers without touching the nodes. The clear that
    // follows has nothing to remove or post, so the rectangle is still in the scene.
    TMessage::getInstance()->sendMsg(369, nullptr);
    EXPECT_EQ(layer_->getGuideRectLayer(), nullptr);
    layer_->clearGuideLayerrAndSendMsg();
    EXPECT_EQ(ended_.count, 0);
    EXPECT_EQ(overlaysInScene(), 1);
}

TEST_F(TipsTest, TheEquipmentTipsWindowsButtonsDoNothingButClose) {
    CMediator* window = screens()->getMediator(15, true);
    window->registerTarget(parent_);
    auto* view = static_cast<fightNS::TipsEquipMediator*>(window)->getView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), parent_);
    for (const char* noop : {"onWearClick", "onSellClick", "onStrengthenClick", "onDecompositionClick"})
        view->getDispatcher()->dispatchEventWith(noop);
    EXPECT_EQ(screens()->getMediator(15, false), window);
    EXPECT_EQ(view->getParent(), parent_);
    // Closing releases the mediator and takes its view off the parent, so neither window nor view
    // may be used after this.
    view->getDispatcher()->dispatchEventWith("onCloseClick");
    EXPECT_EQ(screens()->getMediator(15, false), nullptr);
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
}

// The tips layer hangs on the view of a lower-numbered screen (the equipment tips window, 15),
// as it does on the bag's or the character screen's when the town is left: releasing every
// town screen takes the host first, and the layer, released after it, purges a live view.
TEST_F(TipsTest, ReleasingTheHostScreenBeforeTheTipsLayerLeavesNothingBehind) {
    CMediator* host = screens()->getMediator(15, true);
    host->registerTarget(parent_);
    GUINode* hostView = static_cast<fightNS::TipsEquipMediator*>(host)->getView();
    ASSERT_NE(hostView, nullptr);
    new fightNS::TipsNode(hostView, true);  // the layer takes the panel and deletes it
    auto* layer = dynamic_cast<TipNullLayerMediator*>(screens()->getMediator(74, false));
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getView(), nullptr);
    EXPECT_EQ(layer->getView()->getParent(), hostView);

    screens()->releaseAll();
    EXPECT_EQ(screens()->count(), 0u);
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
    // Runs two frames after the release, so that anything still tied to the freed nodes gets a
    // chance to show.
    frames(2);
}

// The tips layer holds one panel; a second made while it is shown is freed with its node, and
// the first stays the layer's.
TEST_F(TipsTest, APanelMadeOverAShownOneIsFreedWithItsNode) {
    // keepShownTips hands back a panel the layer holds; one it does not hold is freed and null
    // comes back.
    fightNS::TipsNode* first = fightNS::keepShownTips(new fightNS::TipsNode(parent_, true));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->heldByTipsLayer);
    const size_t withOnePanel = parent_->getChildrenCount();  // the layer's own view beside it
    auto* second = new fightNS::TipsNode(parent_, true);
    EXPECT_FALSE(second->heldByTipsLayer);
    EXPECT_EQ(parent_->getChildrenCount(), withOnePanel + 1);
    // The count goes from 2 to 3 and back to 2 here. The pointer second is dangling from this call
    // on.
    EXPECT_EQ(fightNS::keepShownTips(second), nullptr);
    EXPECT_EQ(parent_->getChildrenCount(), withOnePanel);
    auto* layer = dynamic_cast<TipNullLayerMediator*>(screens()->getMediator(74, false));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTips(), first);
}

}  // namespace

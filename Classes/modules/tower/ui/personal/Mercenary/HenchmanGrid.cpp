/*
 * Builds the henchman tabs' scroll area from a layout, moves it to the top of its content and
 * tests touches against it. The caller keeps the returned grid and passes it to the other two
 * functions, which accept null because loading can fail to find one.
 */
#include "modules/tower/ui/personal/Mercenary/HenchmanGrid.h"

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "inc/GUILayer.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

namespace {
constexpr const char* kLayout = "ui/Mercenary/MercenaryLayer1.ccbi";
constexpr float kWidth = 860.0f, kHeight = 360.0f;
}  // namespace

cocos2d::extension::ScrollView* openHenchmanGrid(cocos2d::Node* owner, GUILayer*& view, cocos2d::Node* holder) {
    view = new GUILayer();
    view->loadCCBI(kLayout, "GUILayer", owner, cocos2d::Director::getInstance()->getVisibleSize());
    view->release();  // the owner holds it
    auto* grid = dynamic_cast<cocos2d::extension::ScrollView*>(view->getRegisterNodeByName("sv"));
    if (grid == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no sv, the henchman tab stays empty", kLayout);
        // Hung here, the holder still has a parent, though it does not scroll.
        owner->addChild(holder);
        return nullptr;
    }
    grid->setContainer(cocos2d::Layer::create());
    grid->setViewSize(cocos2d::Size(kWidth, kHeight));
    grid->setContentSize(cocos2d::Size(0, kHeight));
    grid->setContentOffset(cocos2d::Vec2(0, 0), false);
    grid->setClippingToBounds(true);
    grid->setBounceable(true);
    grid->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    grid->setTouchEnabled(true);
    grid->setSwallowsTouches(false);
    // Inside the container the holder moves with the scroll offset.
    grid->getContainer()->addChild(holder);
    return grid;
}

void showHenchmanGridTop(cocos2d::extension::ScrollView* grid) {
    if (grid == nullptr) return;
    const cocos2d::Size view = grid->getViewSize(), content = grid->getContentSize();
    // Offsets count from the bottom left, so content 1000 high in the 360 view needs y = -640 to
    // show its top.
    grid->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height), false);
}

bool touchInHenchmanGrid(const cocos2d::extension::ScrollView* grid, cocos2d::Touch* touch) {
    // The box lies in the parent's space, so a detached grid counts as missed.
    if (touch == nullptr || grid == nullptr || grid->getParent() == nullptr) return false;
    return touchInBox(grid, touch);
}

}  // namespace fightNS

/*
 * Builds the stage map's view: the layout, a horizontal paging view placed in it for the chapter
 * pages, and the opening effect. Showing, hiding and closing the map are each reported to the
 * tutorial. The tutorial's hooks share one path: look up a node, turn its place into a world
 * rectangle and hand that to the guide overlays, so they need the controller and its pages to
 * exist.
 */
#include "modules/tower/ui/raidUI/RaidMediator.h"

#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/PageScrollView.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {

RaidMediator::~RaidMediator() {
    // These are bare pointers to sprites of the controller's page layers, so the list is emptied
    // before the controller goes.
    m_icons.clear();
    delete m_controller;  // its listeners come off the view first
    m_controller = nullptr;
    // Gone before the tutorial's level-up checks, which ask the screens still shown.
    if (m_view) {
        m_view->setTouchEnabled(false);  // the shrinking view takes no more touches
        m_view->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
    }
    m_view = nullptr;
    NewBieManager::getInstance()->OnLevelUp();
}

void RaidMediator::initContorler() { m_controller = new RaidController(); }

void RaidMediator::inited() {
    m_guides.forget();
    loadLayout("ui/CopyInterface/CopyInterface.ccbi", "RaidMapUI");
    m_pageView = PageScrollView::create(cocos2d::Size(RaidController::kViewWidth, RaidController::kViewHeight), nullptr);
    if (m_pageView != nullptr) {
        m_pageView->setPosition(-480, -255);
        m_pageView->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        m_pageView->setBounceable(false);
        m_pageView->setDirection(cocos2d::extension::ScrollView::Direction::HORIZONTAL);
        m_pageView->setSwallowsTouches(false);  // the map's own touch code finds the icons under it
        m_pageView->setTag(0);
        if (cocos2d::Node* parent = node("pageView")) parent->addChild(m_pageView);
        else m_view->addChild(m_pageView);
        // The first child right after creation is taken as the container, so this has to run
        // before other children are added; it stays null when there is none.
        m_container = m_pageView->getChildren().empty() ? nullptr : m_pageView->getChildren().front();
    }
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

void RaidMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    if (visible)
        NewBieManager::getInstance()->OnShowCopyInterface();
    else
        NewBieManager::getInstance()->OnLevelUp();
}

bool RaidMediator::clickGuide(cocos2d::Node* target, const GuiPareStruct& guide) {
    if (target == nullptr) return false;
    // The node's own (0, 0) is its lower left corner: an 80 x 60 node with that corner at (200,
    // 100) is framed up to (280, 160).
    const cocos2d::Vec2 origin = target->convertToWorldSpace(cocos2d::Vec2(0, 0));
    m_guides.frame(&guide, cocos2d::Rect(origin, target->getContentSize()));
    return true;
}

bool RaidMediator::clickRaidGuide(const GuiPareStruct& guide) {
    // A missing controller, page or node all end as a null target, which clickGuide answers with
    // false.
    GUILayer* page = getRaidController() != nullptr ? getRaidController()->pageLayer(1) : nullptr;
    return clickGuide(page != nullptr ? page->getRegisterNodeByName("1002") : nullptr, guide);
}

bool RaidMediator::clickEliteRaidGuide(const GuiPareStruct& guide) {
    GUILayer* page = getRaidController() != nullptr ? getRaidController()->pageLayer(1) : nullptr;
    return clickGuide(page != nullptr ? page->getRegisterNodeByName("1201") : nullptr, guide);
}

bool RaidMediator::clickEliteGuide(const GuiPareStruct& guide) { return clickGuide(node("eliteBtn"), guide); }

}  // namespace fightNS

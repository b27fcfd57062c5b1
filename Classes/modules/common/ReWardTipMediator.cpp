/*
 * Builds a reward panel from its layout, centres it and puts an empty item cell in it. The
 * controller listens for touch ends on the view and asks the mediator whether the point lies on
 * the background; a point outside releases the screen.
 */
#include "modules/common/ReWardTipMediator.h"

#include "comm/TEvent.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kScreen = 93;
constexpr float kPanelWidth = 530;
constexpr float kPanelHeight = 380;

}  // namespace

void ReWardTipController::initModle() { m_modle = new ReWardTipModel(); }

void ReWardTipController::inited() {
    GUILayer* view = static_cast<ReWardTipMediator*>(m_mediator)->getView();
    view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    view->setTouchEnabled(true);
    m_events.on(view, kGUITouchEnded, this, &ReWardTipController::onTouchEnd);
}

void ReWardTipController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!touch) return;
    // Without a background isInRect is false for every point, so any touch end closes the tip.
    if (!static_cast<ReWardTipMediator*>(m_mediator)->isInRect(touch->getLocation()))
        TowerMediatorManager::getInstance()->releaseMediator(kScreen);
}

ReWardTipMediator::ReWardTipMediator()
    : LayoutMediator("cocos2d-x debug info", "~ReWardTipMediator 14", Leave::Purge) {}

ReWardTipMediator::~ReWardTipMediator() {
    if (m_slot) m_slot->release();
}

void ReWardTipMediator::initContorler() { m_controller = new ReWardTipController(); }

void ReWardTipMediator::inited() {
    loadLayout("ui/PromptInterface/GUILayer16.ccbi", "GUILayer");
    m_label1 = node("label1");
    m_desc = node("decs");
    m_coinNum = node("coin_num");
    m_label5 = node("label5");
    m_levelNum = node("levelNum");
    m_label9 = node("label9");
    m_slotBg = node("slotBg");
    m_bg = node("bg");
    // Climbs to the topmost ancestor, whose size is the area to centre in; the visible size stands
    // in when there is no view to climb from.
    cocos2d::Node* scene = m_view;
    while (scene && scene->getParent()) scene = scene->getParent();
    const cocos2d::Size area = scene ? scene->getContentSize() : cocos2d::Director::getInstance()->getVisibleSize();
    const cocos2d::Size bg = m_bg ? m_bg->getContentSize() : cocos2d::Size::ZERO;
    // In an area of 1136 x 640 with a background of 530 x 380 this gives x = 303 + 265 = 568 and y
    // = 130 + 190 = 320, the middle.
    m_view->setPosition(cocos2d::Vec2((area.width - kPanelWidth) / 2 + bg.width / 2,
                                      (area.height - kPanelHeight) / 2 + bg.height / 2));
    // The reference from new belongs to this mediator and is released in the destructor; addChild
    // takes its own, so the cell lives until both are gone.
    m_slot = new Slot();
    if (m_slotBg) m_slotBg->addChild(m_slot);
    m_goldSp2 = node("goldSp2");
    m_diamondSp2 = node("diamondSp2");
    m_goldSp = node("goldsp");
    m_diamond = node("diamond");
}

bool ReWardTipMediator::isInRect(cocos2d::Vec2 point) {
    if (!m_bg) return false;
    const cocos2d::Size& size = m_bg->getContentSize();
    const cocos2d::Vec2 at = worldPositionOf(m_bg);
    const cocos2d::Vec2& anchor = m_bg->getAnchorPoint();
    // The anchor's share of the size leads from the node's position to its lower left corner: at
    // (568, 320) with anchor 0.5, a 530 x 380 box spans x 303 to 833 and y 130 to 510.
    return cocos2d::Rect(at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height)
        .containsPoint(point);
}

}  // namespace fightNS

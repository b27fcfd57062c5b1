/*
 * Hangs the old man's view in the main city and turns the city's touch messages into a tap on him.
 * The mediator owns the view and keeps the touch state. The controller's down handler resets that
 * state, its move handler marks slides, and its end handler decides whether to open the store.
 * Both a tap and the close event finish by releasing the screen.
 */
#include "modules/tower/ui/shop/OldManMysteryTipMediator.h"

#include <cmath>
#include <cstdlib>

#include "CommonRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Touch.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "inc/GameMusicTool.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/shop/StoreUIMediator.h"

namespace fightNS {
namespace {

constexpr int kCityTouchDown = 301, kCityTouchMove = 302, kCityTouchEnd = 303, kCloseRequest = 181;
// The slide limit applies to each axis separately: 10 points across is still a tap, 11 is a slide.
constexpr int kTapSound = 25, kSlideLimit = 10;
constexpr float kPressScale = 1.1f;

void scaleTo(cocos2d::Node* node, float scale) {
    if (node != nullptr) node->setScale(scale);
}

}  // namespace

// The figure and area pointers are borrowed from the view, so they are cleared with it once it is
// purged.
OldManMysteryTipMediator::~OldManMysteryTipMediator() {
    GameDebugger::sendLog("OldManMysteryTip", 0, "%s %d", "~OldManMysteryTipMediator", 20);
    deleteTriad();
    if (m_view != nullptr) m_view->purge();
    m_view = nullptr;
    m_figure = nullptr;
    m_area = nullptr;
    if (!NewBieManager::getInstance()->isAIRun()) NewBieManager::getInstance()->OnShowMainCity();
}

void OldManMysteryTipMediator::initContorler() { m_controller = new OldManMysteryTipController(); }

// The view needs the main city's node as its parent. Without it only a log line results, and
// isVisiable stays false because there is no parent.
void OldManMysteryTipMediator::inited() {
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/PromptInterface/ShenMiLaoren.ccbi", "ShenMiS");
    auto* city = dynamic_cast<MainCityUIMediator*>(town()->getMediator(0, false));
    cocos2d::Node* place = city != nullptr ? city->node("MysteriouNode") : nullptr;
    if (place != nullptr)
        place->addChild(m_view);
    else
        GameDebugger::sendLog("OldManMysteryTip", 0xff0000, "the main city has no \"MysteriouNode\"");
    m_figure = m_view->getRegisterNodeByName("node1");
    m_area = m_view->getRegisterNodeByName("bg1");
    m_moved = false;
}

bool OldManMysteryTipMediator::isVisiable() { return m_view != nullptr && m_view->getParent() != nullptr && m_view->isVisible(); }

// With no "bg1" node nothing counts as a hit, so no touch can open the store.
bool OldManMysteryTipMediator::isInRect(cocos2d::Vec2 point) const {
    return m_area != nullptr && worldBox(m_area).containsPoint(point);
}

OldManMysteryTipController::~OldManMysteryTipController() {
    TMessage::getInstance()->removeMsg(kCityTouchDown, m_down);
    TMessage::getInstance()->removeMsg(kCityTouchMove, m_move);
    TMessage::getInstance()->removeMsg(kCityTouchEnd, m_end);
    if (m_view != nullptr && m_view->getDispatcher() != nullptr) m_view->getDispatcher()->removeEventListener("onCloseClick", m_close);
}

void OldManMysteryTipController::initModle() { m_modle = new OldManMysteryTipModel(); }

// The city touches are listened to even without a view; only the close event needs one. Holding
// the view here lets the destructor reach the same dispatcher to remove the listener.
void OldManMysteryTipController::inited() {
    TMessage::getInstance()->listenMsg(kCityTouchDown, m_down);
    TMessage::getInstance()->listenMsg(kCityTouchMove, m_move);
    TMessage::getInstance()->listenMsg(kCityTouchEnd, m_end);
    GUINode* view = screen()->getView();
    if (view == nullptr || view->getDispatcher() == nullptr) return;
    m_view.hold(view);
    view->getDispatcher()->addEventListener("onCloseClick", m_close);
}

// The start point is stored even for a touch outside the area, since the slide is measured from it
// in either case.
void OldManMysteryTipController::onTouchDown(TEvent* event) {
    cocos2d::Vec2 at;
    if (!firstTouchLocation(event, at)) return;
    OldManMysteryTipMediator* s = screen();
    s->m_moved = false;
    if (s->isInRect(at)) scaleTo(s->getFigure(), kPressScale);
    s->m_touchStart = at;
}

void OldManMysteryTipController::onTouchMove(TEvent* event) {
    cocos2d::Vec2 at;
    if (!firstTouchLocation(event, at)) return;
    OldManMysteryTipMediator* s = screen();
    if (s->isInRect(at)) scaleTo(s->getFigure(), kPressScale);
    // Once set, the flag lasts until the next touch down, so sliding away and coming back is not a
    // tap.
    if (std::fabs(at.x - s->m_touchStart.x) > kSlideLimit || std::fabs(at.y - s->m_touchStart.y) > kSlideLimit) s->m_moved = true;
}

void OldManMysteryTipController::onTouchEnd(TEvent* event) {
    cocos2d::Vec2 at;
    if (!firstTouchLocation(event, at)) return;
    OldManMysteryTipMediator* s = screen();
    // Restored before the tap is judged, so a slide or a release outside him also ends the pressed
    // look.
    scaleTo(s->getFigure(), 1.0f);
    if (s->m_moved || !s->isInRect(at)) return;
    GameMusicTool::playEventByEnum(kTapSound);
    auto* store = dynamic_cast<StoreUIMediator*>(town()->getMediator(StoreUIMediator::kScreen, true));
    if (store != nullptr) {
        // A store that already has a target keeps it; otherwise it takes this screen's, which must
        // be read before the release below.
        if (store->getTarget() == nullptr) store->registerTarget(s->getTarget());
        store->showMystery();
        store->setVisible(true);
    }
    town()->releaseMediator(OldManMysteryTipMediator::kScreen);  // `this` is gone
}

void OldManMysteryTipController::onCloseClick(TEvent*) {
    town()->releaseMediator(OldManMysteryTipMediator::kScreen);  // `this` is gone
    // From here on only locals and singletons are used, because the members went with the release.
    CommonRequest request;
    ServerTool::getInstance()->send(kCloseRequest, request);
}

}  // namespace fightNS

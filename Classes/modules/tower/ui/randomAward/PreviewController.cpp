/*
 * Turns clicks and touches on the prize preview into grid rebuilds, item tips or closing the
 * screen. A tab click changes either the pool or the kind, keeps the other, and has PreviewManager
 * build the grid for the pair. The manager then posts 347 with its icon list, which is copied here
 * for hit testing. A touch passes through press, move and release: the press stores its pick in
 * m_touched, a long drag cancels it, and the release acts only if it lands on the same pick.
 */
#include "modules/tower/ui/randomAward/PreviewController.h"

#include <cmath>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/ItemTips.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/randomAward/HandBoxes.h"
#include "modules/tower/ui/randomAward/PreviewManager.h"
#include "modules/tower/ui/randomAward/PreviewMediator.h"
#include "modules/tower/ui/randomAward/PreviewModel.h"
#include "modules/tower/ui/randomAward/PrizeTips.h"

namespace fightNS {
namespace {

constexpr int kMsgIcons = 347;
// The square of 40 points, compared with a squared distance so that no root is needed.
constexpr float kDragSquared = 1600;
// Used to switch every kind tab off before one is switched on. The positions are not the kind
// numbers: "mazai" is kind 2 and "item" is kind 1.
const char* const kKindTabs[] = {"equip", "mazai", "item", "treasure"};

}  // namespace

PreviewController::~PreviewController() { bind(false); }

void PreviewController::initModle() { m_modle = new PreviewModel(); }

PreviewMediator* PreviewController::screen() const { return static_cast<PreviewMediator*>(m_mediator); }

void PreviewController::bind(bool on) {
    if (on == m_bound) return;
    m_bound = on;
    GUILayer* view = screen() != nullptr ? screen()->getView() : nullptr;
    TEventDispathcher* d = view != nullptr ? view->getDispatcher() : nullptr;
    // Handled before the dispatcher check because it doesn't depend on the view. On the way out
    // the handle must be removed even if the view has gone, or 347 could still be sent to a
    // destroyed controller.
    if (on) TMessage::getInstance()->listenMsg(kMsgIcons, m_refresh);
    else TMessage::getInstance()->removeMsg(kMsgIcons, m_refresh);
    if (d == nullptr) return;
    struct Binding {
        const char* selector;
        TEventHandle<PreviewController>* handle;
    };
    // The names must match the selectors the layout's buttons send. One table serves both
    // directions, so whatever is added is also removed.
    const Binding selectors[] = {{"onGoldClick", &m_gold},         {"onDiamondClick", &m_diamond},
                                 {"onEquipClick", &m_equip},       {"onMazaiClick", &m_mazai},
                                 {"onMaterialClick", &m_material}, {"onTreasureClick", &m_treasure}};
    for (const Binding& b : selectors) {
        if (on) d->addEventListener(b.selector, *b.handle);
        else d->removeEventListener(b.selector, *b.handle);
    }
    if (on) {
        d->addEventListener(kGUITouchBegan, m_down);
        d->addEventListener(kGUITouchMoved, m_move);
        d->addEventListener(kGUITouchEnded, m_up);
    } else {
        view->setTouchEnabled(false);
        d->removeEventListener(kGUITouchBegan, m_down);
        d->removeEventListener(kGUITouchMoved, m_move);
        d->removeEventListener(kGUITouchEnded, m_up);
    }
}

void PreviewController::inited() {
    if (GUILayer* view = screen()->getView()) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
    }
    bind(true);
    // Picks up icons that were built before the listener was in place; later lists arrive through
    // 347.
    m_icons = PreviewManager::getInstance()->getIcons();
    // Sets only the starting pair and builds nothing. The first tab click replaces one half of it
    // and uses the other as it stands here.
    m_pool = PreviewManager::kDiamond;
    m_kind = 2;
}

void PreviewController::rebuild() {
    // The grid is built first, since the scroll position depends on the new content.
    PreviewManager::getInstance()->getDataByType(m_pool, m_kind);
    screen()->refreshScrollPosition();
}

void PreviewController::onGoldClick(TEvent*) {
    screen()->setTab("diamond", false);
    screen()->setTab("gold", true);
    m_pool = PreviewManager::kGold;
    rebuild();
}

void PreviewController::onDiamondClick(TEvent*) {
    screen()->setTab("gold", false);
    screen()->setTab("diamond", true);
    m_pool = PreviewManager::kDiamond;
    rebuild();
}

void PreviewController::kindClicked(const char* tab, int kind) {
    for (const char* t : kKindTabs) screen()->setTab(t, false);
    screen()->setTab(tab, true);
    m_kind = kind;
    rebuild();
}

// These numbers are the kinds that PreviewManager::getSecTypeById returns, so the two have to
// change together.
void PreviewController::onEquipClick(TEvent*) { kindClicked("equip", 0); }
void PreviewController::onMazaiClick(TEvent*) { kindClicked("mazai", 2); }
void PreviewController::onMaterialClick(TEvent*) { kindClicked("item", 1); }
void PreviewController::onTreasureClick(TEvent*) { kindClicked("treasure", 3); }

void PreviewController::onRefreshItemSprite(TEvent* event) {
    // The data pointer must be a vector of sprites, as PreviewManager sends it. Clearing the grid
    // removes the sprites from their container, so the copied pointers are good only until the
    // next rebuild and have to be replaced by its message.
    if (auto* icons = event != nullptr ? static_cast<std::vector<cocos2d::Sprite*>*>(event->data) : nullptr) m_icons = *icons;
}

void PreviewController::onTouchDown(TEvent* event) {
    m_accepted = false;
    if (cocos2d::Touch* touch = touchOfEvent(event); touch != nullptr && checkTouchDown(touch)) m_accepted = true;
}

bool PreviewController::checkTouchDown(cocos2d::Touch* touch) {
    const int picked = previewPressAt(screen()->node("close"), m_icons, touch->getLocation());
    // A miss leaves the old m_touched in place. That value is not used, because the release
    // handler stops when m_accepted is false.
    if (picked == 0) return false;
    m_touched = picked;
    return true;
}

void PreviewController::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr || !m_accepted) return;
    const cocos2d::Vec2 d = touch->getLocation() - touch->getStartLocation();
    // A move of 24 by 32 gives 576 + 1024 = 1600 and still counts as a tap; 30 by 30 gives 1800
    // and cancels it. Moving back afterwards does not restore the press.
    if (d.x * d.x + d.y * d.y > kDragSquared) m_accepted = false;
}

void PreviewController::onTouchEnd(TEvent* event) {
    if (!m_accepted) return;
    m_accepted = false;
    // Done before checkTouchUp, which may close the screen and take the button with it.
    if (cocos2d::Node* closeButton = screen()->node("close")) closeButton->setScale(1.0f);
    if (cocos2d::Touch* touch = touchOfEvent(event)) checkTouchUp(touch);
}

void PreviewController::checkTouchUp(cocos2d::Touch* touch) {
    // Besides matching the release to the press, this check proves that m_touched is either the
    // close code or between 1 and the number of icons, which the indexing below relies on.
    if (!previewReleaseOn(m_touched, screen()->node("close"), m_icons, touch->getLocation())) return;
    if (m_touched == kCloseTarget) {
        close();
        return;
    }
    cocos2d::Sprite* icon = m_icons[static_cast<size_t>(m_touched - 1)];
    // The icon's tag serves as the item id for the tip.
    showRewardTips(icon->getTag(), icon);
}

void PreviewController::showRewardTips(int id, cocos2d::Sprite* icon) {
    PreviewMediator* s = screen();
    const unsigned ranges = kTipsItems | kTipsEquipment | kTipsHenchmanEquipment;
    // When no tip is made, the previous pointer stays.
    if (TipsNode* tips = showPrizeTips(id, icon, s->node("tipsNode"), s->getTarget(), ranges)) m_tips = tips;
}

void PreviewController::close() { TowerMediatorManager::getInstance()->releaseMediator(PreviewMediator::kTownScreen); }

}  // namespace fightNS

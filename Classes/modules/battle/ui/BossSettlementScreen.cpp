/*
 * Ends a boss fight on the client and shows its result. The model or the controller posts the end
 * of the fight, as the profile says, and damage and remaining HP reach the controller as messages.
 * It passes the HP on through reportHp; the server's reward answer goes to the model, which checks
 * its result and calls the controller's initData. That reads values and drops through the subclass
 * hooks, shows a screen still hidden and starts the counting.
 */
#include "modules/battle/ui/BossSettlementScreen.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "CommonRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/AnimLabel.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

// The first four are TMessage numbers inside the client; kLeave is a server request and kTipsLayer
// a mediator id.
constexpr int kFightOver = 622;
constexpr int kHideControls = 606;
constexpr int kDamage = 626;
constexpr int kBossHp = 627;
constexpr int kLeave = 78;
constexpr unsigned kTipsLayer = 74;
static_assert(offsetof(tagMapSet, bossId) == 316, "the map's icon id");
// The order is the index shared by m_values, the mediator's values and its m_counts, so valuesOf
// must fill its array in the same order.
constexpr const char* kValueNodes[BossSettlementController::kValues] = {"exp", "gold", "fame", "otherNum"};

void postFightOver() {
    TMessage::getInstance()->sendMsg(kFightOver);
    TMessage::getInstance()->sendMsg(kHideControls);
}

// The payload must point to an int; an event without one reads as 0.
int intOf(TEvent* event) { return event && event->data ? *static_cast<const int*>(event->data) : 0; }

BossSettlementMediator* screenOf(CMediator* m) { return static_cast<BossSettlementMediator*>(m); }

}  // namespace

// ---------------------------------------------------------------- model

BossSettlementModel::~BossSettlementModel() { ServerTool::getInstance()->removeMsg(m_profile.rewardAnswer, m_rewardHandle); }

void BossSettlementModel::inited() {
    ServerTool::getInstance()->listenMsg(m_profile.rewardAnswer, m_rewardHandle);
    if (m_profile.modelPostsFightOver) postFightOver();
}

void BossSettlementModel::onMainCityCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kLeave, request);
}

// A missing event or payload is dropped and leaves the screen as it is. A non-zero result is
// logged and becomes a null answer, so initData still gets its call and can show the screen.
void BossSettlementModel::onRewardBack(TEvent* event) {
    auto* controller = static_cast<BossSettlementController*>(m_controller);
    if (event == nullptr || event->data == nullptr || controller == nullptr) return;
    const uint32_t result = controller->resultOf(event->data);
    if (result != 0) {
        UtilTool::logOutError(static_cast<int>(result));
        controller->initData(nullptr);
        return;
    }
    controller->initData(event->data);
}

// ---------------------------------------------------------------- controller

BossSettlementController::~BossSettlementController() {
    TMessage::getInstance()->removeMsg(kDamage, m_damageHandle);
    TMessage::getInstance()->removeMsg(kBossHp, m_hpHandle);
    // Gives back the one reference the list holds on each icon.
    for (cocos2d::Sprite* icon : m_icons) icon->release();
    m_icons.clear();
}

void BossSettlementController::inited() {
    GUILayer* view = screenOf(m_mediator)->getView();
    makeTouchView(view);
    m_events.on(view, "onJihuo2Click", this, &BossSettlementController::onTheMaincityClick);
    m_events.on(view, kGUITouchEnded, this, &BossSettlementController::onTouchUp);
    // Both listeners must be in place before postFightOver below: m_hasHp is read straight after
    // it, so only an HP message handled by then keeps the screen hidden until the reward answer.
    TMessage::getInstance()->listenMsg(kDamage, m_damageHandle);
    TMessage::getInstance()->listenMsg(kBossHp, m_hpHandle);
    m_tips = nullptr;
    if (m_profile.modelPostsFightOver) return;
    postFightOver();
    // Without the boss's HP there is no report and no answer: show what there is.
    if (!m_hasHp && !m_profile.visibleAtOnce) screenOf(m_mediator)->setVisible(true);
}

void BossSettlementController::getTotalDamage(TEvent* event) {
    m_totalDamage = intOf(event);
    if (cocos2d::Label* label = screenOf(m_mediator)->damage) {
        char text[32];
        std::snprintf(text, sizeof(text), "%d", m_totalDamage);
        label->setString(text);
    }
}

// Anything below 1 counts as killed: 0 and -3 show Bossjisha, 5 shows weijisha. The report carries
// the number as received, without clamping.
void BossSettlementController::getMonsterCurrentHp(TEvent* event) {
    m_remainingHp = intOf(event);
    m_hasHp = true;
    BossSettlementMediator* screen = screenOf(m_mediator);
    if (m_remainingHp < 1) {
        if (screen->Bossjisha) screen->Bossjisha->setVisible(true);
    } else if (screen->weijisha) {
        screen->weijisha->setVisible(true);
    }
    reportHp(m_remainingHp);
}

void BossSettlementController::onTheMaincityClick(TEvent*) {
    static_cast<BossSettlementModel*>(m_modle)->onMainCityCall();
    if (m_profile.backSound != 0) GameMusicTool::playEventByEnum(m_profile.backSound);
}

void BossSettlementController::initData(void* answer) {
    BossSettlementMediator* screen = screenOf(m_mediator);
    if (answer == nullptr) {
        // A failed answer counts nothing; the pet dealer's screen still shows, its button leads on.
        if (!m_profile.visibleAtOnce) screen->setVisible(true);
        return;
    }
    // Values and drops are read before the screen is shown, so it opens with its drops in place
    // and the counting starts on a visible view.
    valuesOf(answer, m_values);
    fillDrops(answer);
    if (!m_profile.visibleAtOnce) screen->setVisible(true);
    // A zero value starts no count and its label keeps its present text: 120, 0, 30, 0 animates
    // only "exp" and "fame".
    for (int i = 0; i < kValues; ++i)
        if (m_values[i] != 0 && screen->countLabel(i))
            screen->countLabel(i)->playNum(0, static_cast<unsigned int>(m_values[i]), 10, true);
}

void BossSettlementController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch) checkTouchUp(touch);
}

// Icons are tried in fill order and the first hit ends the search, so overlapping icons open one
// tip. The icon's tag serves as the item id for the tips.
void BossSettlementController::checkTouchUp(cocos2d::Touch* touch) {
    if (touch == nullptr) return;
    const cocos2d::Vec2 at = touch->getLocation();
    for (cocos2d::Sprite* icon : m_icons) {
        if (!touchButton(at, icon)) continue;
        showRewardTips(icon->getTag(), icon);
        return;
    }
}

// Tests a rectangle around the icon's world position, edges included: an 80 x 80 icon at (200,
// 100) takes x from 160 to 240 and y from 60 to 140. An icon without a parent is never hit.
bool BossSettlementController::touchButton(cocos2d::Vec2 point, cocos2d::Sprite* icon) {
    if (icon == nullptr || icon->getParent() == nullptr) return false;
    const cocos2d::Vec2 centre = worldPositionOf(icon);
    const cocos2d::Size size = icon->getContentSize();
    return std::abs(point.x - centre.x) <= size.width / 2 && std::abs(point.y - centre.y) <= size.height / 2;
}

void BossSettlementController::showRewardTips(int id, cocos2d::Sprite* icon) {
    cocos2d::Node* container = screenOf(m_mediator)->getTipsContainer();
    if (container == nullptr || icon == nullptr) return;
    container->setLocalZOrder(icon->getLocalZOrder() + 2);
    const cocos2d::Vec2 centre = worldPositionOf(icon);
    const cocos2d::Size size = icon->getContentSize();
    // The tips are placed at the icon's lower right corner: for an 80 x 80 icon at (200, 100) that
    // is (240, 60).
    TipsNode* tips = showItemTips(id, cocos2d::Vec2(centre.x + size.width / 2, centre.y - size.height / 2), container,
                                  kTipsItems | kTipsPetItems);
    // When no tips come back, m_tips keeps its earlier value.
    if (tips) m_tips = tips;
}

// ---------------------------------------------------------------- mediator

BossSettlementMediator::BossSettlementMediator(const BossSettlementProfile& profile)
    : LayoutMediator(Leave::Purge), m_profile(profile) {}

BossSettlementMediator::~BossSettlementMediator() {
    for (auto& count : m_counts) count.reset();
    // The tips layer hangs its view on our container: it goes before the container does.
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    CMediator* tipsLayer = town->getMediator(kTipsLayer, false);
    // The target test leaves alone a tips layer that hangs on some other node.
    if (tipsLayer && m_tipsContainer && tipsLayer->getTarget() == m_tipsContainer) town->releaseMediator(kTipsLayer);
}

// The layout is loaded first, since setVisible does nothing without a view. A node that is absent
// or of another type leaves its pointer null.
void BossSettlementMediator::inited() {
    loadLayout("ui/CopyActivites/BossJIesuan.ccbi", "PetSettlementUI");
    if (!m_profile.visibleAtOnce) setVisible(false);
    icon = dynamic_cast<cocos2d::Sprite*>(node("icon"));
    Bossjisha = node("Bossjisha");
    weijisha = node("weijisha");
    damage = dynamic_cast<cocos2d::Label*>(node("damage"));
    m_tipsContainer = cocos2d::Node::create();
    m_view->addChild(m_tipsContainer);
    for (int i = 0; i < BossSettlementController::kValues; ++i) {
        values[i] = dynamic_cast<cocos2d::Label*>(node(kValueNodes[i]));
        m_counts[i] = std::make_unique<AnimLabel>();
        m_counts[i]->setLabel(values[i]);
    }
    // iconMapId is virtual, so it is called here and not in the constructor, where the subclass's
    // version could not be reached. Without a map row or a frame the layout's own icon stays.
    const tagMapSet* map = GameConfigData::getInstance()->m_MapSet.getDataById(iconMapId());
    if (map && icon) {
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(map->bossId)))
            icon->setSpriteFrame(frame);
    }
}

// Touches follow visibility, so a hidden screen takes none. Each call with true runs the open
// effect again, even on a view already shown.
void BossSettlementMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    if (visible) m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

}  // namespace fightNS

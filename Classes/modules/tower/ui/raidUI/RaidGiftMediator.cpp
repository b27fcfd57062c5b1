/*
 * Shows one star reward in a popup and lets the player claim it. A packed reward code drives
 * everything: the mediator splits it to fill the icon, count, star target and button state, and
 * keeps it in m_code until the claim is sent. The controller turns button and touch events into a
 * claim, an item tip or a close. A claim goes out through the model under a request lock, the raid
 * map's own when that screen is found, and the popup then closes without waiting for the answer.
 */
#include "modules/tower/ui/raidUI/RaidGiftMediator.h"

#include <cmath>
#include <string>

#include "RaidRules.h"
#include "RaidSectionStarGiftGetRequest.pb.h"
#include "comm/TEvent.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"

namespace fightNS {
namespace {

// Item ids for the two plain amounts of a reward row, so they go through the same icon, frame and
// tip lookups as a real item.
constexpr int kGoldItem = 83300, kDiamondItem = 87300;
constexpr int kClaimCaption = 267, kClaimedCaption = 268;
const cocos2d::Color3B kOffCaption(107, 106, 103);

// The popup can stand under either screen id, so both managers are asked to let it go.
void releaseGift() {
    TowerMediatorManager::getInstance()->releaseMediator(RaidGiftMediator::kTownScreen);
    BattleMediatorManager::getInstance()->releaseMediator(RaidGiftMediator::kBattleScreen);
}

}  // namespace

// ---------------------------------------------------------------- mediator

RaidGiftMediator::RaidGiftMediator() : LayoutMediator(Leave::PurgeEffect) {}

RaidGiftMediator::~RaidGiftMediator() {
    delete m_controller;  // its listeners come off the view first
    m_controller = nullptr;
    if (m_view != nullptr) m_view->setTouchEnabled(false);  // the shrinking view takes no more touches
}

void RaidGiftMediator::initContorler() { m_controller = new RaidGiftController(); }

void RaidGiftMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    GUILayer* view = loadLayout("ui/PromptInterface/ReceiveTips.ccbi", "RaidGiftUI", parent);
    if (auto* num = dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName("num")))
        num->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    if (parent != nullptr) centreView(view, parent);
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

// The code packs its fields in decimal: 21021 gives chapter 2, kind 1, step 2 and state 1. When no
// reward row matches, the icon and count stay as the layout has them, but the star target, button
// and caption are still set.
void RaidGiftMediator::setItemData(int code) {
    m_code = code;
    const int chapter = code / 10000, kind = code % 10000 / 1000, state = code % 10;
    auto* icon = dynamic_cast<cocos2d::Sprite*>(node("icon"));
    auto* num = dynamic_cast<cocos2d::Label*>(node("num"));
    if (const tagRaidStarRewardSet* row = raidStarRewardFor(GameConfigData::getInstance()->m_RaidStarRewardSet, code)) {
        auto* frame = dynamic_cast<cocos2d::Sprite*>(node("frame"));
        if (num != nullptr) num->setLocalZOrder(102);
        if (icon != nullptr) icon->setLocalZOrder(100);
        int item = 0, count = 0;
        // Later rules win: one reward shows.
        if (row->itemId > 0) item = row->itemId, count = row->itemCount;
        // A row with itemId set, amount1 = 500 and amount2 = 20 ends as the diamond icon with
        // "x20".
        if (row->amount1 > 0) item = kGoldItem, count = row->amount1;
        if (row->amount2 >= 1) item = kDiamondItem, count = row->amount2;
        if (item != 0 && icon != nullptr) {
            if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(item)))
                icon->setSpriteFrame(f);
            // The tag carries the item id to checkTouchUp, which reads it back to choose the tip.
            icon->setTag(item);
            IconManager::getInstance()->setItemFrame(static_cast<unsigned>(item), frame, icon, -1);
            setLabelText(num, "x" + std::to_string(count));
        }
    }
    // The division comes first and drops any remainder: step 2 with a chapter total of 30 needs 2
    // * 10 = 20 stars, and a total of 31 gives 20 as well.
    const int needed = (code % 1000 / 10) * (RaidController::getTotalStarPerChapter(chapter, kind) / 3);
    auto* button = dynamic_cast<cocos2d::extension::Control*>(node("returnBtn"));
    auto* caption = dynamic_cast<cocos2d::Label*>(node("returnLabel"));
    auto show = [this](const char* name, bool visible) {
        setShown(node(name), visible);
    };
    // States 0 and 1 share the panel with the star target and differ only in the button, which
    // state 1 alone enables. Any other last digit shows as claimed.
    if (state == 0 || state == 1) {
        setLabelText(dynamic_cast<cocos2d::Label*>(node("label2")), std::to_string(needed));
        show("node1", true);
        show("node2", false);
        setLabelText(caption, tableText(kClaimCaption));
    } else {
        show("node1", false);
        show("node2", true);
        setLabelText(caption, tableText(kClaimedCaption));
    }
    if (button != nullptr) button->setEnabled(state == 1);
    if (state != 1 && caption != nullptr) caption->setColor(kOffCaption);
}

// ---------------------------------------------------------------- controller

RaidGiftMediator* RaidGiftController::screen() const { return static_cast<RaidGiftMediator*>(m_mediator); }
void RaidGiftController::initModle() { m_modle = new RaidGiftModle(); }

void RaidGiftController::inited() {
    GUILayer* view = screen()->getView();
    m_events.on(view, "onCertainClick", this, &RaidGiftController::onReturnClick);
    m_events.on(view, kGUITouchBegan, this, &RaidGiftController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &RaidGiftController::onTouchEnd);
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_tips = nullptr;
}

// The chests are switched off before the send and back on here only if nothing went out. The
// release comes last because the mediator's destructor deletes this controller, so no member may
// be used after it.
void RaidGiftController::onReturnClick(TEvent*) {
    auto* map = dynamic_cast<RaidMediator*>(
        getSceneMediator(RaidMediator::kTownScreen, RaidMediator::kBattleScreen, false));
    RaidController* chests = map != nullptr ? map->getRaidController() : nullptr;
    if (chests != nullptr) chests->setChestEnabled(false);
    auto* model = static_cast<RaidGiftModle*>(m_modle);
    RequestLock* lock = chests != nullptr ? &chests->giftOut() : nullptr;
    const bool sent = model->onRaidGiftCall(screen()->getCode(), lock);
    if (!sent && chests != nullptr) chests->setChestEnabled(true);
    releaseSceneMediator(RaidGiftMediator::kTownScreen, RaidGiftMediator::kBattleScreen);
}

bool RaidGiftController::checkTouchDown(cocos2d::Touch*) {
    m_pressed = true;
    return true;
}

// The icon's hit area is a square of 85 units, edges included, and a hit there never reaches the
// close test. Otherwise a release closes the popup on or beyond the edge of a 300 by 400 box
// centred 50 above the middle. With a visible size of 960 by 640 the box spans x 330 to 630 and y
// 170 to 570, so x = 640 closes and x = 600, y = 300 does nothing.
void RaidGiftController::checkTouchUp(cocos2d::Touch* touch) {
    const cocos2d::Vec2 at = touch->getLocation();
    auto* icon = dynamic_cast<cocos2d::Sprite*>(screen()->node("icon"));
    if (icon != nullptr) {
        const cocos2d::Vec2 w = worldPositionOf(icon);
        if (std::fabs(at.x - w.x) <= 42.5f && std::fabs(at.y - w.y) <= 42.5f) {
            showRewardTips(icon->getTag(), icon);
            return;
        }
    }
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    if (std::fabs(at.x - visible.width / 2) >= 150 || std::fabs(at.y - (visible.height / 2 + 50)) >= 200) releaseGift();
}

void RaidGiftController::onTouchDown(TEvent* event) {
    if (cocos2d::Touch* touch = touchOfEvent(event)) checkTouchDown(touch);
}

void RaidGiftController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_pressed || touch == nullptr) return;
    // Cleared before checkTouchUp, which may close the popup and with it this controller. A
    // further release without a new press is then ignored.
    m_pressed = false;
    checkTouchUp(touch);
}

void RaidGiftController::showRewardTips(int itemId, cocos2d::Sprite* icon) {
    cocos2d::Node* tips = screen()->node("tipsNode");
    if (tips == nullptr || icon == nullptr) return;
    // Drawn above the icon: setItemData puts the icon at 100, so the tips land at 102, level with
    // the count label.
    tips->setLocalZOrder(icon->getLocalZOrder() + 2);
    m_tips = showItemTipsBeside(itemId, icon, tips, kTipsItems | kTipsEquipment | kTipsHenchmanEquipment);
}

// ---------------------------------------------------------------- model

bool RaidGiftModle::onRaidGiftCall(int code, RequestLock* mapLock) {
    RaidSectionStarGiftGetRequest request = starGiftRequestForTag(static_cast<uint32_t>(code));
    // The map's lock is preferred because m_ownOut belongs to the model of a popup that closes
    // right after this call. The caller takes false to mean that no claim went out.
    return (mapLock != nullptr ? *mapLock : m_ownOut).send(kClaimRequest, request);
}

}  // namespace fightNS

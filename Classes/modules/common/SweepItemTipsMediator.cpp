/*
 * Asks about one item and either uses it from the bag or sends the player to another screen. The
 * item id travels as the tag of the icon sprite: the confirm reads it back and looks the item up
 * in the bag. If the bag holds it, the model sends 194 with the entry's server position and the
 * popup stays open until the matching 195 arrives. Otherwise screen 153 is registered on the
 * popup's parent and the popup closes. Closing releases the mediator, so it has to be the last use
 * of the object's own state.
 */
#include "modules/common/SweepItemTipsMediator.h"

#include "PropUseAnswer.pb.h"
#include "PropUseRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kPropUse = 194;
constexpr int kPropUseBack = 195;
constexpr int kUseText = 457;
constexpr int kGetText = 456;
constexpr int kUsedNotice = 467;
constexpr unsigned int kFirstTopUp = 153;
// Reach on both axes around the icon. Press and release test with the same value, so a finger that
// hasn't moved passes both.
constexpr float kIconReach = 42.5f;

void closePopup() { TowerMediatorManager::getInstance()->releaseMediator(SweepItemTipsMediator::kScreen); }

// The callers read id 0 in the returned record as "not in the bag".
ItemBase bagRecordOf(int itemId) {
    return GameServerData::getInstance()->getBagItems()->getItemById(static_cast<uint32_t>(itemId));
}

}  // namespace

SweepItemTipsMediator::SweepItemTipsMediator() : LayoutMediator(Leave::Purge) {}

void SweepItemTipsMediator::initContorler() { m_controller = new SweepItemTipsController(); }

void SweepItemTipsMediator::inited() {
    // A repeated inited drops the earlier layout before it loads and binds a new one.
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout("ui/PromptInterface/GUILayer8.ccbi", "GUILayer", parent);
    m_pic = node<cocos2d::Sprite>("pic");
    m_frame = node<cocos2d::Sprite>("frame");
    m_desc = node<cocos2d::Label>("desc");
    m_sure = node<cocos2d::Label>("sure");
    m_tipsNode = node("tipsNode");
    centreView(m_view, parent);
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

// Call it after inited, which finds the nodes. A node the layout lacks is skipped, and a null text
// leaves the description as it was.
void SweepItemTipsMediator::setData(int itemId, char* text) {
    showItemIcon(m_pic, itemId);
    if (m_pic) m_pic->setLocalZOrder(100);
    if (m_frame) m_frame->setLocalZOrder(99);
    if (m_frame && m_pic) IconManager::getInstance()->setItemFrame(static_cast<unsigned int>(itemId), m_frame, m_pic, -1);
    if (m_desc && text) m_desc->setString(text);
    // The label is settled once here, while the confirm looks in the bag again, so the action
    // follows the bag at the moment of the click.
    if (m_sure) m_sure->setString(tableText(bagRecordOf(itemId).id != 0 ? kUseText : kGetText));
}

// m_back is a member bound to this object, so it must be unregistered before the object goes.
SweepItemTipsModel::~SweepItemTipsModel() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kPropUseBack, m_back);
}

void SweepItemTipsModel::inited() {
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kPropUseBack, m_back);
}

void SweepItemTipsModel::useItem(int itemId, unsigned int pos) {
    PropUseRequest request;
    request.set_pos(pos);
    request.set_ext1(0);
    // The awaited item changes only when the send went through. A click refused while a use is out
    // must not replace the id that the coming answer is compared with.
    if (m_use.send(kPropUse, request)) m_pending = itemId;
}

// Only the answer to this popup's own use counts: another screen's use must not close it.
void SweepItemTipsModel::onUseBack(TEvent* event) {
    const auto* answer = event ? static_cast<const PropUseAnswer*>(event->data) : nullptr;
    if (!answer || !m_use.locked() || answer->id() != static_cast<uint32_t>(m_pending)) return;
    // Released before the result is read, so after an error the popup stays open and the confirm
    // can send again.
    m_use.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    closePopup();  // `this` goes with the popup
    // Reads no member, since the close above has already happened.
    CommonTipsManage::getInstance()->playAnimTipsText(kUsedNotice);
}

void SweepItemTipsController::initModle() { m_modle = new SweepItemTipsModel(); }

// Needs the mediator's layout loaded first; without a view no listener is bound.
void SweepItemTipsController::inited() {
    GUILayer* view = static_cast<SweepItemTipsMediator*>(m_mediator)->getView();
    if (!view) return;
    view->setTouchMode(1);
    view->setTouchEnabled(true);
    TEventDispathcher* d = view->getDispatcher();
    d->addEventListener("onCertainClick", m_certain);
    d->addEventListener("onCancelClick", m_cancel);
    d->addEventListener(kGUITouchBegan, m_down);
    d->addEventListener(kGUITouchEnded, m_up);
}

void SweepItemTipsController::onCertainClick(TEvent*) {
    auto* popup = static_cast<SweepItemTipsMediator*>(m_mediator);
    const int itemId = popup->getPic() ? popup->getPic()->getTag() : 0;
    const ItemBase record = bagRecordOf(itemId);
    if (record.id != 0) {
        static_cast<SweepItemTipsModel*>(m_modle)->useItem(itemId, static_cast<unsigned int>(record.serverPos));
        return;
    }
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    // The target must be read while the popup still exists, hence before the close.
    if (CMediator* topUp = town->getMediator(kFirstTopUp, true)) topUp->registerTarget(popup->getTarget());
    closePopup();  // `this` goes with the popup
}

void SweepItemTipsController::onCancelClick(TEvent*) { closePopup(); }

void SweepItemTipsController::onTouchDown(TEvent* event) {
    cocos2d::Sprite* pic = static_cast<SweepItemTipsMediator*>(m_mediator)->getPic();
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!pic || !touch) return;
    if (!withinBox(touch->getLocation(), worldPositionOf(pic), kIconReach, kIconReach)) return;
    m_selected = pic->getTag();
    pic->setScale(1.1f);
    m_touchBegan = true;
}

void SweepItemTipsController::onTouchUp(TEvent* event) {
    if (!m_touchBegan) return;
    // Cleared before the other checks, so each press counts for one release at most.
    m_touchBegan = false;
    cocos2d::Sprite* pic = static_cast<SweepItemTipsMediator*>(m_mediator)->getPic();
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!pic) return;
    // The scale goes back even when the finger has left the icon. The panel opens only for a
    // release on the icon with the same tag as at the press.
    pic->setScale(1.0f);
    if (touch && withinBox(touch->getLocation(), worldPositionOf(pic), kIconReach, kIconReach) &&
        pic->getTag() == m_selected)
        showTips(m_selected);
}

void SweepItemTipsController::showTips(int itemId) {
    auto* popup = static_cast<SweepItemTipsMediator*>(m_mediator);
    cocos2d::Node* holder = popup->getTipsHolder();
    cocos2d::Sprite* pic = popup->getPic();
    if (!holder || !pic) return;
    // Puts the panel above the icon and its frame: with the icon at 100 and the frame at 99, the
    // holder gets 102.
    holder->setLocalZOrder(pic->getLocalZOrder() + 2);
    // Both ends are included: 70000 and 89999 open a panel, 90000 doesn't.
    if (itemId < 70000 || itemId > 89999) return;  // only plain items have a panel here
    const cocos2d::Size& size = pic->getContentSize();
    // Half the icon's width to the right and half its height down: an 80 by 80 icon at (200, 300)
    // gives (240, 260).
    const cocos2d::Vec2 at = worldPositionOf(pic) + cocos2d::Vec2(size.width / 2, -size.height / 2);
    if (TipsNode* tips = showItemTips(itemId, at, holder, kTipsItems)) m_tips = tips;
}

}  // namespace fightNS

/*
 * Fills a popup with one suggested piece or item and carries out its single button by bag and item
 * type. loadId stores the suggestion that sure() later acts on, so it has to run first. A plain
 * wear closes the popup as soon as the request is sent, while an item use keeps it open until the
 * model hands the matching answer to onUseAnswer. Closing goes through release(), and the
 * destructor then takes the suggestion off the queue and asks the city to show the next one.
 */
#include "modules/tower/ui/mainCityUI/EquipRecommendMediator.h"

#include <cstdint>
#include <string>
#include <vector>

#include "InstallEquipRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "PropUseRequest.pb.h"
#include "comm/EquipHelper.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/ItemSuggestManage.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/tables/FashionWingRecords.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/EquipInheritTipMediator.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/mainCityUI/MainCityPanel.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/PromptInterface/GUILayer7.ccbi";
constexpr int kEquipBag = 3, kItemBag = 1;
constexpr int kWear = 32, kUse = 194, kUseAnswer = 195;
constexpr int kTouchDown = 301, kTouchEnd = 303, kWingChanged = 341;
constexpr int kEquipText = 162, kTitleItemText = 161, kItemText = 477, kWingUsedText = 608, kUsedText = 467;
constexpr int kTitleItem = 12, kWingItem = 23;
constexpr unsigned kCity = 0, kTitles = 10;

GameConfigData* tables() { return GameConfigData::getInstance(); }
BagItems* bags() { return GameServerData::getInstance()->getBagItems(); }

// Looked up afresh for each answer instead of keeping a pointer, so an answer that comes after the
// popup is gone finds null.
EquipRecommendMediator* recommendation() {
    return dynamic_cast<EquipRecommendMediator*>(town()->getMediator(EquipRecommendMediator::kScreen, false));
}

// The item types the popup uses at once: keys, potions and wings among them.
bool usedAtOnce(int kind) { return (kind >= 17 && kind <= 20) || kind == kWingItem; }

// Ends the popup whose own method may be the caller, so callers touch no member after it.
void release() { town()->releaseMediator(EquipRecommendMediator::kScreen); }

}  // namespace

EquipRecommendMediator::~EquipRecommendMediator() {
    GameDebugger::sendLog(kTag, 0, "%s %d", "~EquipRecommendMediator", __LINE__);
    // The slot was created over a sprite of the view, so it is let go while that view still
    // exists.
    if (m_slot != nullptr) {
        m_slot->m_mediator->ClearItemIconIgnoreIndex();
        m_slot->release();
        m_slot = nullptr;
    }
    m_tipHolder = nullptr;
    if (m_view) {
        m_view->removeFromParent();
        m_view->purge();
    }
    m_view = nullptr;
    // The next suggestion follows at once; during the city's own tear-down there is no city to show it.
    GameServerData::getInstance()->getItemSuggestManage()->pop();
    // Asked only after the pop above; in the other order the suggestion just closed would still be
    // first in the queue.
    if (auto* city = dynamic_cast<MainCityUIMediator*>(town()->getMediator(kCity, false));
        city != nullptr && city->getPanel() != nullptr)
        city->getPanel()->prompts().checkIsNeedShowSuggestTip();
}

void EquipRecommendMediator::initContorler() { m_controller = new EquipRecommendController(); }

void EquipRecommendMediator::inited() {
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kLayout, "GUINode");
    // Without the sprite m_slot stays null: loadId then stores the suggestion but fills nothing,
    // and the touch handlers do nothing.
    if (auto* base = dynamic_cast<cocos2d::Sprite*>(node("slot"))) {
        m_slot = new Slot(base);
        m_slot->m_mediator->SetSlotType(kSlotType);
    } else {
        GameDebugger::sendLog(kTag, 0, "%s: no sprite \"slot\"", kLayout);
    }
    m_itemId = 0;
    m_tipHolder.hold(cocos2d::Node::create());
    m_view->addChild(m_tipHolder.get());
}

// The view exists from inited() on but has no parent until the city hangs it, so the parent is
// checked too; touches before that are ignored.
bool EquipRecommendMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

cocos2d::Node* EquipRecommendMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

cocos2d::Node* EquipRecommendMediator::cityView() const {
    auto* city = dynamic_cast<MainCityUIMediator*>(town()->getMediator(kCity, false));
    if (city != nullptr && city->getView() != nullptr) return city->getView();
    return static_cast<cocos2d::Node*>(getTarget());  // opened without the city: beside ourselves
}

// The suggestion is stored before any check, so sure() acts on it even when a label, the slot or
// the table row is missing.
void EquipRecommendMediator::loadId(unsigned long long itemId, int pos, int inherit, int bagType) {
    m_bagType = bagType;
    m_itemId = itemId;
    m_pos = pos;
    m_inherit = inherit;
    auto* dec = dynamic_cast<cocos2d::Label*>(node("dec"));
    auto* name = dynamic_cast<cocos2d::Label*>(node("name"));
    cocos2d::Node* wearCaption = node("cs");
    cocos2d::Node* useCaption = node("jh");
    if (dec == nullptr || m_slot == nullptr || name == nullptr || wearCaption == nullptr || useCaption == nullptr) return;
    m_slot->m_mediator->ClearItemIconIgnoreIndex();
    const int id = static_cast<int>(itemId);
    // The bag type picks the table, and with it the caption: "cs" shows for equipment, "jh" for
    // items. Another bag type leaves the texts and captions as they are.
    if (bagType == kEquipBag) {
        const tagEquipAttrSet* row = tables()->m_EquipAttrSet.getDataById(id);
        if (row == nullptr) return;
        m_slot->m_mediator->addIconOutLineOrInLine(id);
        name->setString(fieldText(row->name));
        name->setTextColor(cocos2d::Color4B(GetEquipColorByType(row->quality), 255));
        dec->setString(tableText(kEquipText));
        wearCaption->setVisible(true);
        useCaption->setVisible(false);
    } else if (bagType == kItemBag) {
        const tagItemAttrSet* row = tables()->m_ItemAttrSet.getDataById(id);
        if (row == nullptr) return;
        m_slot->m_mediator->addIconOutLineOrInLine(id);
        name->setString(fieldText(row->name));
        name->setTextColor(cocos2d::Color4B(GetEquipColorByType(row->quality), 255));
        // A title item (kind 12) gets text 161, and the other kinds get 477.
        dec->setString(tableText(row->kind == kTitleItem ? kTitleItemText : kItemText));
        wearCaption->setVisible(false);
        useCaption->setVisible(true);
    }
}

// Reached from the slot's cell at the end of a tap; the tips hang on m_tipHolder, a child of the
// popup's view.
void EquipRecommendMediator::creatTIp(cocos2d::Vec2 point) {
    showItemTips(static_cast<int>(m_itemId), point, m_tipHolder.get(), kTipsFirstFour);
}

void EquipRecommendMediator::sure() {
    if (m_bagType == kEquipBag)
        wear();
    else if (m_bagType == kItemBag)
        useItem();
}

void EquipRecommendMediator::wear() {
    const tagEquipAttrSet* row = tables()->m_EquipAttrSet.getDataById(static_cast<int>(m_itemId));
    // The row's pos is the index into the worn pieces, so it is checked against both ends of that
    // list before use.
    if (row == nullptr || row->pos < 0 || static_cast<size_t>(row->pos) >= bags()->getUsedEquips().size()) return;
    const EquipInfo worn = bags()->getUsedEquips()[static_cast<size_t>(row->pos)];
    // Only a worn piece with levels is worth inheriting from. An empty place, or a piece with both
    // levels at 0, goes straight to the plain wear below; strengthen 5 with upgrade 0 is enough to
    // ask the helper.
    if (worn.id != 0 && (worn.strengthenLevel != 0 || worn.upgradeLevel != 0)) {
        if (tables()->m_EquipAttrSet.getDataById(static_cast<int>(worn.id)) == nullptr) return;
        EquipInfo piece = bags()->getEquipByServerPos(m_pos);
        if (piece.id == 0) piece.id = static_cast<uint32_t>(m_itemId);  // the bag not in yet: a bare piece
        EquipHelper helper;
        helper.initFromStore();
        uint16_t oldS = static_cast<uint16_t>(worn.strengthenLevel), oldU = static_cast<uint16_t>(worn.upgradeLevel);
        uint16_t newS = static_cast<uint16_t>(piece.strengthenLevel), newU = static_cast<uint16_t>(piece.upgradeLevel);
        // A result of 0 leads to the inherit tip, and anything else falls through to the plain
        // wear.
        if (helper.check_equip_inherit(worn.id, oldS, oldU, piece.id, newS, newU, false, true) == 0) {
            auto* tip = dynamic_cast<EquipInheritTipMediator*>(town()->getMediator(EquipInheritTipMediator::kScreen, true));
            if (tip == nullptr) return;
            cocos2d::Node* place = cityView();
            if (place == nullptr) return;
            // The tip gets its node before setInfo, which needs the loaded layout. It is passed
            // the bag's own levels, not newS and newU, because setInfo runs the helper itself.
            if (tip->getTarget() == nullptr) tip->registerTarget(place);
            tip->setInfo(static_cast<int>(worn.id), m_pos, worn.strengthenLevel, worn.upgradeLevel,
                         static_cast<int>(piece.id), piece.strengthenLevel, piece.upgradeLevel);
            release();
            return;
        }
    }
    // Worn without inheritance. The popup does not wait for the answer to this request, unlike an
    // item use.
    InstallEquipRequest request;
    request.set_pos(static_cast<uint32_t>(m_pos));
    request.set_inherit(0);
    ServerTool::getInstance()->send(kWear, request);
    release();
}

void EquipRecommendMediator::useItem() {
    const int id = static_cast<int>(m_itemId);
    const tagItemAttrSet* row = tables()->m_ItemAttrSet.getDataById(id);
    if (row == nullptr) return;
    // A title item is not used here: the titles screen opens in its place, and no request is sent.
    // Without a place to put that screen the popup stays.
    if (row->kind == kTitleItem) {
        cocos2d::Node* place = cityView();
        auto* titles = place != nullptr ? dynamic_cast<PersonalTitleUIMediator*>(town()->getMediator(kTitles, true)) : nullptr;
        if (titles == nullptr) return;
        if (titles->getTarget() == nullptr) titles->registerTarget(place);
        // The item is preselected only when a title belongs to it; otherwise the screen opens with
        // the selection it had.
        if (titleOfItem(tables()->m_PlayerTitleSet, id) != nullptr) titles->m_shownItemId = id;
        titles->setVisible(true);
        release();
        return;
    }
    // Kinds 17 to 20 and 23 go on to the request; kind 21, for example, stops here and leaves the
    // popup open.
    if (!usedAtOnce(row->kind)) return;
    PropUseRequest request;
    request.set_pos(static_cast<uint32_t>(m_pos));
    request.set_ext1(0);
    // The id is noted only when the lock let the request out, so a tap while a use is pending
    // can't replace the id its answer is matched against.
    if (m_useOut.send(kUse, request)) m_useItemId = id;
}

void EquipRecommendMediator::onUseAnswer(int result, int itemId) {
    // Only the answer to this popup's own use: the bag and the titles use items too.
    if (!m_useOut.locked() || itemId != m_useItemId) return;
    // Unlocked before the result is looked at, so that after a refusal the button can send the use
    // again.
    m_useOut.release();
    if (result != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onItemUse", __LINE__, result);
        return;
    }
    // Only ids from 70001 to 89998 go on to the notice and the release; 70000 and 89999 both
    // return here with the popup still open.
    if (itemId == 1 || itemId < 70001 || itemId > 89998) return;
    const tagItemAttrSet* row = tables()->m_ItemAttrSet.getDataById(itemId);
    CommonTipsManage* notices = CommonTipsManage::getInstance();
    if (row != nullptr && row->kind == kWingItem) {
        notices->playAnimTipsTextByString(formatTableText(tableText(kWingUsedText).c_str(), fieldText(row->name)));
        // Sent through the local message hub, not to the server, so that listeners in the game
        // hear of the new wing.
        TMessage::getInstance()->sendMsg(kWingChanged);
    } else if (row != nullptr) {
        notices->playAnimTipsText(kUsedText);
    }
    // Used either way: without its row the item is gone all the same, so the popup goes too.
    release();
}

EquipRecommendModle::~EquipRecommendModle() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kUseAnswer, m_used);
}

void EquipRecommendModle::inited() {
    // Registers once however often inited() runs, which matches the single removal in the
    // destructor.
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kUseAnswer, m_used);
}

// The answer carries the used item's id, which the popup compares with its own pending use.
void EquipRecommendModle::onItemUse(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const PropUseAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    if (EquipRecommendMediator* popup = recommendation())
        popup->onUseAnswer(static_cast<int>(a->result()), static_cast<int>(a->id()));
}

EquipRecommendController::~EquipRecommendController() {
    // Must run while m_view is still held, or the button listeners could not be taken off its
    // dispatcher.
    bind(false);
    m_view = nullptr;
}

void EquipRecommendController::initModle() { m_modle = new EquipRecommendModle(); }

void EquipRecommendController::inited() {
    m_view.hold(static_cast<EquipRecommendMediator*>(m_mediator)->getView());
    bind(true);
}

// The button listeners depend on the view, the touch listeners don't: without a view the touches
// are still bound and unbound.
void EquipRecommendController::bind(bool on) {
    TEventDispathcher* view = m_view ? m_view->getDispatcher() : nullptr;
    if (view != nullptr) {
        if (on) {
            view->addEventListener("onSure", m_sure);
            view->addEventListener("onCloseClick", m_close);
        } else {
            view->removeEventListener("onSure", m_sure);
            view->removeEventListener("onCloseClick", m_close);
        }
    }
    // Covers the touch listeners only. If inited() never ran, bind(false) from the destructor
    // stops here with nothing to remove.
    if (on == m_listening) return;
    m_listening = on;
    if (on) {
        TMessage::getInstance()->listenMsg(kTouchDown, m_down);
        TMessage::getInstance()->listenMsg(kTouchEnd, m_end);
    } else {
        TMessage::getInstance()->removeMsg(kTouchDown, m_down);
        TMessage::getInstance()->removeMsg(kTouchEnd, m_end);
    }
}

void EquipRecommendController::onSure(TEvent*) { static_cast<EquipRecommendMediator*>(m_mediator)->sure(); }

void EquipRecommendController::onCloseClick(TEvent*) { release(); }

// Touches come from the shared message hub, wherever on the screen they fall, so the popup must be
// on show and the cell decides whether the point is its own.
void EquipRecommendController::onTouchDown(TEvent* event) {
    auto* popup = static_cast<EquipRecommendMediator*>(m_mediator);
    cocos2d::Vec2 at;
    if (popup->getSlot() == nullptr || !popup->isVisiable() || !firstTouchLocation(event, at)) return;
    popup->getSlot()->m_mediator->isinTheSlot(at, false, false);
}

void EquipRecommendController::onTouchEnd(TEvent* event) {
    auto* popup = static_cast<EquipRecommendMediator*>(m_mediator);
    cocos2d::Vec2 at;
    // The same conditions as on touch down are tested again, since the popup may have been hidden
    // or taken off its node between the two.
    if (popup->getSlot() == nullptr || !popup->isVisiable() || !firstTouchLocation(event, at)) return;
    // The cell sounds the tap and routes it back to creatTIp beside itself.
    popup->getSlot()->m_mediator->isinTheSlot(at, false, true);
}

}  // namespace fightNS

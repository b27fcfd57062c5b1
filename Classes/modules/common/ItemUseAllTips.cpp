/*
 * Runs the popup that uses several of one bag item at once. The mediator loads the layout and
 * keeps the chosen count, set by the plus and minus buttons or typed into the edit box. The
 * controller checks the item's rules on confirm, sends message 194, waits for 195, adds up the
 * gains, shows them in the reward window and closes the popup. For a box with too few keys a
 * dialog first offers to pay the rest in diamonds. setData must follow inited, because it writes
 * to the nodes inited finds, and closing ends the controller as well.
 */
#include "modules/common/ItemUseAllTips.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "PropUseAnswer.pb.h"
#include "PropUseRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "ItemUseAllTips";
constexpr int kPropUse = 194;
constexpr int kPropUseBack = 195;
constexpr unsigned int kMainCity = 0;
constexpr unsigned int kBag = 4;
constexpr unsigned int kTitles = 10;
constexpr unsigned int kDialog = 42;
constexpr unsigned int kReward = 75;
constexpr int kLevelRule = 1;
constexpr int kKeyRule = 6;
constexpr int kPotionKind = 9;
constexpr int kTitleKind = 12;
constexpr int kLevelText = 535;
constexpr int kNoUsesText = 335;
constexpr int kFullText = 382;
constexpr int kKeysText = 536;
constexpr int kKeyPriceText = 646;
constexpr int kTooFewDiamonds = 19;
constexpr int kFullStamina = 999;

// Null while there is no bag screen or the mediator is of another class, so callers test the
// result.
PersonalBagUIMediator* bagScreen() { return dynamic_cast<PersonalBagUIMediator*>(town()->getMediator(kBag, false)); }
const tagItemAttrSet* itemRow(int id) { return GameConfigData::getInstance()->m_ItemAttrSet.getDataById(id); }

// The node the dialogs of the popup hang on: the bag's parent, or the popup's own while the
// bag is gone.
void* dialogParent(CMediator* self) {
    PersonalBagUIMediator* bag = bagScreen();
    return bag && bag->getTarget() ? bag->getTarget() : self->getTarget();
}

// The bag list's entry at the popup's index; false when the list no longer has it.
bool bagEntry(int index, ItemBase& out) {
    // The popup keeps only an index, and the list may have shrunk since. The entry is copied out,
    // so the caller does not depend on the list staying unchanged.
    const std::vector<ItemBase>& items = GameServerData::getInstance()->getBagItems()->getItems();
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return false;
    out = items[static_cast<size_t>(index)];
    return true;
}

// A typed count: digits with an optional sign, nothing else.
bool readCount(const std::string& text, long long& value) {
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    // Empty text and a lone sign both end here as no number.
    if (at == text.size()) return false;
    // Once v is near the limit further digits are still checked but no longer added, so it cannot
    // overflow. "+12" gives 12, "-5" gives -5 and "12a" is refused.
    long long v = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        if (v <= LLONG_MAX / 10 - 10) v = v * 10 + (text[at] - '0');  // twelve digits never reach this
    }
    value = negative ? -v : v;
    return true;
}

}  // namespace

ItemUseAllTipsMediator::ItemUseAllTipsMediator() : LayoutMediator(Leave::Purge) {}

void ItemUseAllTipsMediator::initContorler() { m_controller = new ItemUseAllTipsController(); }

void ItemUseAllTipsMediator::inited() {
    // A view from an earlier inited is purged before the layout is loaded again.
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout("ui/PromptInterface/GUILayer42.ccbi", "GUILayer", parent);
    m_close = node("close");
    m_icon = node<cocos2d::Sprite>("icon");
    m_iconFrame = node<cocos2d::Sprite>("iconFrame");
    m_editBoxBg = node("editBoxBg");
    m_inputNum = node<cocos2d::Label>("inputNum");
    m_count = node<cocos2d::Label>("labe3");
    m_name = node<cocos2d::Label>("label1");
    if (m_editBoxBg && m_editBoxBg->getParent()) {
        cocos2d::Node* holder = m_editBoxBg->getParent();
        // Position and size are read while the background is still in the layout; the edit box
        // takes its place with them.
        const cocos2d::Vec2 at = m_editBoxBg->getPosition();
        const cocos2d::Size size = m_editBoxBg->getContentSize();
        // removeFromParent drops the parent's reference, which may be the last one. The extra
        // reference keeps the node alive until the edit box has taken it.
        m_editBoxBg->retain();
        m_editBoxBg->removeFromParent();
        m_editBox = cocos2d::ui::EditBox::create(size, m_editBoxBg);
        m_editBoxBg->release();
        m_editBoxBg = nullptr;  // the box holds it now
        if (m_editBox) {
            m_editBox->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
            m_editBox->setFont("DroidSansFallback.ttf", 25);
            m_editBox->setReturnType(cocos2d::ui::EditBox::KeyboardReturnType::DONE);
            m_editBox->setInputMode(cocos2d::ui::EditBox::InputMode::NUMERIC);
            m_editBox->setPosition(at);
            // Twelve characters can still spell 999999999999, which is past 32 bits, so readCount
            // works in long long.
            m_editBox->setMaxLength(12);
            m_editBox->setDelegate(this);
            holder->addChild(m_editBox);
            // The label is raised one step above the box because it is what shows the count;
            // editBoxReturn empties the box after each entry.
            if (m_inputNum) m_inputNum->setLocalZOrder(m_editBox->getLocalZOrder() + 1);
        }
    }
    centreView(m_view, parent);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
}

// Touch follows visibility, so a popup hidden while it waits for an answer takes no second
// confirm.
void ItemUseAllTipsMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    if (visible) m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

// The choice starts at the maximum: with 7 the cell shows "x7" and the input label "7".
void ItemUseAllTipsMediator::setData(int itemId, int, int maximum, int bagIndex) {
    m_itemId = itemId;
    m_maximum = maximum;
    m_chosen = maximum;
    m_bagIndex = bagIndex;
    IconManager* icons = IconManager::getInstance();
    if (m_name) {
        m_name->setString(icons->getItemNameById(static_cast<uint64_t>(itemId)));
        m_name->setColor(icons->getItemColorById(static_cast<uint64_t>(itemId)));
    }
    showItemIcon(m_icon, itemId);
    addItemFrame(itemId, m_iconFrame, m_icon);
    if (m_count) {
        m_count->setString(countText("x%d", maximum));
        m_count->enableOutline(cocos2d::Color4B::BLACK, 1);
    }
    if (m_inputNum) m_inputNum->setString(countText("%d", maximum));
}

// Sets the count as given. The callers do the limiting: the buttons stop at 1 and at the maximum,
// and editBoxReturn cuts typed numbers down.
void ItemUseAllTipsMediator::setChosen(int chosen) {
    m_chosen = chosen;
    if (m_inputNum) m_inputNum->setString(countText("%d", chosen));
}

// A count below 1 or text that is no number leaves the count; one beyond 32 bits is the
// maximum.
void ItemUseAllTipsMediator::editBoxReturn(cocos2d::ui::EditBox* editBox) {
    if (!editBox) return;
    // With a maximum of 20 and 5 chosen, "7" gives 7, "35" gives 20, "3000000000" gives 20, and
    // "0", "-3" or empty text keep 5.
    long long typed = 0;
    if (readCount(editBox->getText(), typed) && typed > 0)
        setChosen(typed > INT_MAX ? m_maximum : std::min<long long>(m_maximum, typed));
    else
        setChosen(m_chosen);
    editBox->setText("");
}

// The server tool was given m_use, a member of this object, so it is taken off the list before it
// goes.
ItemUseAllTipsController::~ItemUseAllTipsController() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kPropUseBack, m_use);
}

void ItemUseAllTipsController::initModle() { m_modle = new ItemUseAllTipsModel(); }

void ItemUseAllTipsController::inited() {
    m_useCount = 0;
    GUILayer* view = static_cast<ItemUseAllTipsMediator*>(m_mediator)->getView();
    if (view) {
        TEventDispathcher* d = view->getDispatcher();
        d->addEventListener("onCertainClick", m_certain);
        d->addEventListener("OnPlusClick", m_add);
        d->addEventListener("OnJianhaoClick", m_reduce);
        d->addEventListener(kGUITouchEnded, m_up);
    }
    // The flag keeps a repeated inited from registering the answer listener twice, which matches
    // the single removal in the destructor.
    if (!m_listening) {
        m_listening = true;
        ServerTool::getInstance()->listenMsg(kPropUseBack, m_use);
    }
}

// Releasing the popup destroys this controller too, so the bag's flag is cleared first and callers
// must return without touching a member afterwards.
void ItemUseAllTipsController::close() {
    if (PersonalBagUIMediator* bag = bagScreen()) bag->m_useAll = false;
    town()->releaseMediator(ItemUseAllTipsMediator::kScreen);
}

void ItemUseAllTipsController::onAddClick(TEvent*) {
    auto* p = static_cast<ItemUseAllTipsMediator*>(m_mediator);
    if (p->getChosen() < p->getMaximum()) p->setChosen(p->getChosen() + 1);
}

void ItemUseAllTipsController::onReduceClick(TEvent*) {
    auto* p = static_cast<ItemUseAllTipsMediator*>(m_mediator);
    if (p->getChosen() > 1) p->setChosen(p->getChosen() - 1);
}

// True only when the request went out. The bag entry is looked up at the moment of sending, so an
// index the list no longer has is refused with a log line.
bool ItemUseAllTipsController::sendUse(int count) {
    auto* p = static_cast<ItemUseAllTipsMediator*>(m_mediator);
    ItemBase entry;
    if (!bagEntry(p->getBagIndex(), entry)) {
        GameDebugger::sendLog(kTag, 0, "use refused: no bag entry %d", p->getBagIndex());
        return false;
    }
    PropUseRequest request;
    // The server is told its own position of the entry, which is not the index in the client's
    // list.
    request.set_pos(static_cast<uint32_t>(entry.serverPos));
    request.set_ext1(1);
    request.set_num(static_cast<uint32_t>(count));
    return m_useOut.send(kPropUse, request);
}

// The checks run in order: level, potion limits, title, keys. Each one that stops the use returns
// before sendUse, and the popup stays open with its count.
void ItemUseAllTipsController::onCertainClick(TEvent*) {
    auto* p = static_cast<ItemUseAllTipsMediator*>(m_mediator);
    const tagItemAttrSet* row = itemRow(p->getItemId());
    if (!row) return;
    st_OtherPlayerInfo* me = GameServerData::getInstance()->getPlayerMyself();
    CommonTipsManage* notices = CommonTipsManage::getInstance();
    // What param means depends on the rule: here it is the lowest level allowed, under kKeyRule
    // the id of the key item. With param 30, level 29 is refused and level 30 passes.
    if (row->useRule == kLevelRule && static_cast<int64_t>(me->getLevel()) < row->param) {
        notices->playAnimTipsTextByString(formatTableText(tableText(kLevelText).c_str(), std::to_string(row->param)));
        return;
    }
    if (row->kind == kPotionKind) {
        const tagVIPSet* vip = GameConfigData::getInstance()->m_VIPSet.getDataById(static_cast<int>(me->getVipLevel()));
        // Without a row for the player's VIP level the limit is 0, which a count of 0 uses already
        // reaches, so the potion is refused.
        if (GameServerData::getInstance()->getBagItems()->getUsePotionTimes() >= (vip ? vip->potionUseTimes : 0)) {
            notices->playAnimTipsText(kNoUsesText);
            return;
        }
        // The stamina held is tested, not what it would be after the use: 998 passes and 999 is
        // refused.
        if (me->getPower() >= kFullStamina) {
            notices->playAnimTipsText(kFullText);
            return;
        }
    }
    // A title is not used from here. The title screen opens on this item instead, and the item id
    // is set before the screen is made visible.
    if (row->kind == kTitleKind) {
        auto* titles = dynamic_cast<PersonalTitleUIMediator*>(town()->getMediator(kTitles, true));
        if (!titles) return;
        if (!titles->getTarget()) titles->registerTarget(p->getTarget());
        titles->m_shownItemId = p->getItemId();
        titles->setVisible(true);
        return;
    }
    m_useCount = p->getChosen();
    const int keys = GameServerData::getInstance()->getBagItems()->getNumByTypeAndID(row->param, 1);
    if (row->useRule == kKeyRule && keys < p->getChosen()) {
        // Keeps the part of the choice that the keys cover, for onDiamondToKey to work out the
        // rest. With 10 chosen and 4 keys held it is 4, and 6 keys are missing.
        m_useCount = keys;
        ItemBase entry;
        const tagItemAttrSet* box = bagEntry(p->getBagIndex(), entry) ? itemRow(static_cast<int>(entry.id)) : nullptr;
        // The box row's param names its key. Both rows are needed, the key's for its name and
        // price and the box's for its name.
        const tagItemAttrSet* key = box ? itemRow(box->param) : nullptr;
        if (!box || !key) {
            GameDebugger::sendLog(kTag, 0, "%s row missing", box ? "key" : "box");
            return;
        }
        const int missing = p->getChosen() - keys;
        const std::string keysText =
            formatTableText(tableText(kKeysText).c_str(), std::vector<std::string>{std::to_string(missing), fieldText(key->name)});
        // The product is taken in 64 bits, since count times price may pass 32 bits. 6 missing
        // keys at a price of 50 are shown as 300.
        const std::string priceText = formatTableText(
            tableText(kKeyPriceText).c_str(),
            std::vector<std::string>{std::to_string(static_cast<int64_t>(missing) * key->buyPrice), fieldText(box->name)});
        auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, true));
        if (!dialog) return;
        if (!dialog->getTarget()) dialog->registerTarget(dialogParent(p));
        dialog->bindData9(priceText.c_str(), keysText.c_str(), "", &m_toKey, &m_cancel);
        return;
    }
    // Nothing sent: the popup stays open rather than hidden with no answer to wait for.
    if (sendUse(m_useCount)) p->setVisible(false);
}

// Only the dialog goes. The popup keeps its choice, and the next confirm counts the keys again.
void ItemUseAllTipsController::onCancelClick(TEvent*) { town()->releaseMediator(kDialog); }

void ItemUseAllTipsController::onDiamondToKey(TEvent*) {
    town()->releaseMediator(kDialog);
    auto* p = static_cast<ItemUseAllTipsMediator*>(m_mediator);
    const tagItemAttrSet* box = itemRow(p->getItemId());
    const tagItemAttrSet* key = box ? itemRow(box->param) : nullptr;
    if (!box || !key) {
        GameDebugger::sendLog(kTag, 0, "%s row missing", box ? "key" : "box");
        return;
    }
    // m_useCount still holds the keys counted at the confirm, so the cost matches the price in the
    // dialog: (10 - 4) * 50 = 300.
    const int64_t cost = static_cast<int64_t>(p->getChosen() - m_useCount) * key->buyPrice;
    // A balance equal to the cost is enough.
    if (static_cast<int64_t>(GameServerData::getInstance()->getPlayerMyself()->getDiamond()) < cost) {
        CMediator* city = town()->getMediator(kMainCity, false);
        // The popup closes right after this, so the shortage notice hangs on the main city's node,
        // or on the popup's parent when the city has none.
        auto* holder = static_cast<cocos2d::Node*>(city && city->getTarget() ? city->getTarget() : p->getTarget());
        DiamondRechargeMediator::showShortage(tableText(kTooFewDiamonds).c_str(), holder, holder);
        close();  // `this` goes with the popup
        return;
    }
    // The whole chosen count is sent, 10 in the example, not just the 6 that had no key.
    sendUse(p->getChosen());
}

// Only answers to this popup's own uses count: another screen's use must not add to its gains.
void ItemUseAllTipsController::onItemUse(TEvent* event) {
    const auto* answer = event ? static_cast<const PropUseAnswer*>(event->data) : nullptr;
    auto* p = static_cast<ItemUseAllTipsMediator*>(m_mediator);
    if (!answer || !m_useOut.locked() || answer->id() != static_cast<uint32_t>(p->getItemId())) return;
    // Released before the result is read, so a refused use does not leave the lock held. Answers
    // dropped by the test above leave it as it was.
    m_useOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // Ids and amounts are two parallel lists; stopping at the shorter one keeps a lopsided answer
    // from being read past its end.
    const int n = std::min(answer->itemid_size(), answer->itemnum_size());
    for (int i = 0; i < n; ++i) {
        // A gain the shown count cannot hold (with what that item gained already) is left out.
        const int id = static_cast<int>(answer->itemid(i));
        const auto held = m_gained.find(id);
        // Summed in 64 bits so that the test below can see an overflow. An id listed twice, with 5
        // and then 3, ends at 8; 2147483000 held plus 1000 is past INT_MAX, and the held amount
        // stays.
        const int64_t total = (held != m_gained.end() ? held->second : 0) + static_cast<int64_t>(answer->itemnum(i));
        if (total > INT_MAX) {
            GameDebugger::sendLog(kTag, 0, "195 item %u itemnum %u is past the count shown", answer->itemid(i),
                                  answer->itemnum(i));
            continue;
        }
        m_gained[id] = static_cast<int>(total);
    }
    if (!m_gained.empty()) showReward();
}

void ItemUseAllTipsController::showReward() {
    PersonalBagUIMediator* bag = bagScreen();
    auto* reward = dynamic_cast<CommonRewardTipMediator*>(town()->getMediator(kReward, true));
    if (reward) {
        if (!reward->getTarget()) reward->registerTarget(dialogParent(m_mediator));
        // Gold and diamonds stay empty because the gains are all passed as item ids, each with its
        // count at the same index.
        std::vector<int> gold, diamonds, ids, counts;
        for (const auto& gain : m_gained) {
            ids.push_back(gain.first);
            counts.push_back(gain.second);
        }
        reward->loadId2(gold, diamonds, ids, counts, nullptr);
    }
    if (bag) bag->m_useAll = false;
    // Comes before close, the last step, since nothing of this object may be used after it.
    GameServerData::getInstance()->getBagItems()->RequestBagData(1);
    close();  // `this` goes with the popup
}

void ItemUseAllTipsController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!touch) return;
    // The close node is hit by position: a touch that ends inside its rectangle closes the popup,
    // wherever the touch began.
    if (UtilTool::isInTheSpriteRectGfunction(static_cast<ItemUseAllTipsMediator*>(m_mediator)->getClose(),
                                             touch->getLocation()))
        close();
}

}  // namespace fightNS

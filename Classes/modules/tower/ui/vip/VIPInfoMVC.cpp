/*
 * Shows the privileges and the two gifts of one VIP level, and lets the player page through
 * levels, claim the free gift or buy the other. Clicks and touches reach the controller, which
 * calls the view or the model. The model sends the requests, stores the flag bits from the answers
 * and has the view redraw through updateInfo. That method also refills the model's two item lists,
 * whose order has to match the cells because the item tips look items up by position.
 */
#include "modules/tower/ui/vip/VIPInfoMVC.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "CommonRequest.pb.h"
#include "VipGetFlagAnswer.pb.h"
#include "VipGetGiftAnswer.pb.h"
#include "VipGetGiftRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/vip/VIPUIMVC.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/VIP/VIPGUINode.ccbi";
constexpr int kAskFlags = 190, kFlags = 191, kClaim = 188, kClaimed = 189, kBuy = 350, kBought = 351;
constexpr int kMsgTouchBegan = 359, kMsgTouchEnded = 360;
constexpr int kTextFreeCaption = 227, kTextGiftCaption = 228, kTextBuyConfirm = 226, kTextShortOfDiamonds = 19;
constexpr unsigned int kDialogTown = 42, kDialogBattle = 10, kRewardTown = 75, kRewardBattle = 45, kRecommend = 139;
constexpr int kFreeSlotType = 31, kGiftSlotType = 32;
// kMaxLines caps the description lines read from a row, and kCellsShown caps the items listed in
// the reward popup.
constexpr int kMaxLines = 15, kCellsShown = 4;
constexpr float kLineWidth = 375.0f, kLineGap = 5.0f, kFontSize = 24.0f;
const cocos2d::Color3B kLineColour(18, 195, 1);

GameConfigData* tables() { return GameConfigData::getInstance(); }

// The format must take exactly one int. Text beyond 31 characters is cut instead of overrunning
// the buffer; "iconFrame%d" with 8 gives "iconFrame8".
std::string numbered(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The main-city interface's parent (battle screen 0's target in a battle), which the prompts
// and the reward popup of this view attach to; `fallback` when that screen is absent.
cocos2d::Node* promptParent(void* fallback) {
    CMediator* first = sceneFactory()->getMediator(0, false);
    void* target = first != nullptr ? first->getTarget() : nullptr;
    return static_cast<cocos2d::Node*>(target != nullptr ? target : fallback);
}

// Fashion outside the player's job is left out of gifts.
bool shownInGift(int id) {
    if (id == 0) return false;
    // Both ends are included: 58000 and 58999 go through the job check, while 57999 and 59000 are
    // shown to every job.
    if (id >= 58000 && id <= 58999 && !IconManager::getInstance()->isJobReward(static_cast<unsigned int>(id))) return false;
    return true;
}

}  // namespace

// The view.

VIPInfoMediator::~VIPInfoMediator() {
    // The cells go first because they may be built on sprites inside the view. Each node is
    // removed from its parent before its reference is dropped, since the removal is called through
    // that reference.
    for (HeldRef<Slot>& c : m_cells) c = nullptr;
    if (m_tipParent) m_tipParent->removeFromParentAndCleanup(true);
    m_tipParent = nullptr;
    if (m_view) m_view->removeFromParentAndCleanup(true);
    m_view = nullptr;
}

void VIPInfoMediator::initContorler() { m_controller = new VIPInfoControler(); }

bool VIPInfoMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

cocos2d::Node* VIPInfoMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void VIPInfoMediator::setVisible(bool shown) { setShown(m_view.get(), shown); }

void VIPInfoMediator::inited() {
    // A repeated inited takes the earlier nodes off the screen before building new ones, so two
    // copies never hang on the target.
    if (m_tipParent) m_tipParent->removeFromParentAndCleanup(true);
    if (m_view) m_view->removeFromParentAndCleanup(true);
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kLayout, "GUINode");
    if (auto* target = static_cast<cocos2d::Node*>(getTarget())) target->addChild(m_view.get());
    m_tipParent.adopt(new cocos2d::Node());
    IconManager::getInstance()->addPlist();
    for (int i = 0; i < 2 * kCells; ++i) {
        // Node names count from 1 and cells from 0, so cell 0 uses iconFrame1. A missing node, or
        // one that isn't a sprite, gives null and the cell is made without a frame, which keeps
        // every m_cells entry filled.
        auto* frame = dynamic_cast<cocos2d::Sprite*>(node(numbered("iconFrame%d", i + 1).c_str()));
        m_cells[i].adopt(frame ? new Slot(frame) : new Slot());
        m_cells[i]->m_mediator->SetSlotType(i < kCells ? kFreeSlotType : kGiftSlotType);
    }
    updateInfo(static_cast<int>(me()->getVipLevel()));
    m_level = 0;
    // Added after the layout is loaded, so among siblings of equal z order the tips draw on top.
    m_view->addChild(m_tipParent.get());
    TowerMediatorManager::getInstance()->releaseMediator(kRecommend);
}

// Redraws the whole page for one level and makes it the current one. If the level has no VIPSet
// row it stops early: the arrows and m_level have already moved, the captions and cells keep their
// earlier content, and the model's item lists stay empty, so a touched cell opens no tip.
void VIPInfoMediator::updateInfo(int level) {
    auto* model = dynamic_cast<VIPInfoModle*>(getModle());
    // While there is no model, both gifts count as not yet taken and their buttons are shown.
    const bool bought = model != nullptr && model->isTheVipLevelHaveGet(level);
    const bool claimed = model != nullptr && model->isTheVipSpeciaHaveGet(level);
    for (const char* n : {"buyBtn", "BuyPic", "dia_num", "diamondSp", "yuanJiaNode"}) setShown(node(n), !bought);
    setShown(node("icon2"), bought);
    setShown(node("icon1"), claimed);
    setShown(node("receiveBtn"), !claimed);
    setShown(node("receivePic"), !claimed);
    if (model != nullptr) {
        model->m_freeItems.clear();
        model->m_vipItems.clear();
    }

    const ResMapTempete<tagVIPSet>& levels = tables()->m_VIPSet;
    // Callers may pass a level outside the table, as the arrows do by adding or subtracting one.
    // Row ids are taken to start at 0, so the highest level is the row count minus one: with 13
    // rows, a request for 13 shows 12 and hides the right arrow, and a request for 0 shows 1 and
    // hides the left one.
    if (level < 1) level = 1;
    setShown(node("iconLeft"), level != 1);
    const int top = levels.getCount() - 1;
    if (level > top) level = top;
    setShown(node("iconRight"), level != top);
    m_level = level;

    const tagVIPSet* r = levels.getDataById(level);
    if (r == nullptr) {
        GameDebugger::sendLog(kTag, 0, "VIP privileges: no VIPSet row %d", level);
        return;
    }
    setText(node("cost_num1"), numbered("%d", r->giftValue));
    setText(node("textVip1"), formatTableText(tableText(kTextFreeCaption).c_str(), std::to_string(level)));
    setText(node("textVip2"), formatTableText(tableText(kTextGiftCaption).c_str(), std::to_string(level)));
    setText(node("dia_num"), numbered("x%d", r->giftPrice));
    setText(node("txtVipLv"), numbered("%d", level));

    if (auto* list = dynamic_cast<cocos2d::extension::ScrollView*>(node("scrollView"))) {
        auto* layer = cocos2d::Layer::create();
        float y = 0;
        if (const tagVIPDescSet* d = tables()->m_VIPDescSet.getDataById(level)) {
            int count = d->lineCount;
            if (count > kMaxLines) {
                GameDebugger::sendLog(kTag, 0, "VIP privileges: level %d names %d lines, %d read", level, count, kMaxLines);
                count = kMaxLines;
            }
            // Lines are stacked upwards from y 0, so the first one read ends at the bottom and the
            // numbers run backwards to read 1, 2, 3 from the top. With three lines, i 0 becomes
            // "3." at the bottom and i 2 becomes "1." at the top.
            for (int i = 0; i < count; ++i) {
                const std::string line = fieldText(d->lines[i]);
                auto* label = cocos2d::Label::createWithTTF(std::to_string(count - i) + "." + line,
                                                            "DroidSansFallback.ttf", kFontSize, cocos2d::Size::ZERO,
                                                            cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::BOTTOM);
                // A label that can't be created is skipped without moving y, so it leaves no gap
                // in the stack.
                if (label == nullptr) continue;
                label->setTag(i);
                label->setColor(kLineColour);
                // With the anchor at the bottom left corner, y is the label's lower edge, which
                // the stacking relies on.
                label->setAnchorPoint(cocos2d::Vec2(0, 0));
                label->setPosition(cocos2d::Vec2(0, y));
                // The width has to be set before the height is read, because wrapping at this
                // width decides how tall the label is.
                label->setWidth(kLineWidth);
                layer->addChild(label);
                // The height loses its fraction before the gap is added: a label 57.6 high moves
                // the next one up by 57 + 5 = 62.
                y += static_cast<float>(static_cast<int>(label->getContentSize().height)) + kLineGap;
            }
        } else {
            GameDebugger::sendLog(kTag, 0, "VIP privileges: no VIPDescSet row %d", level);
        }
        layer->setContentSize(cocos2d::Size(list->getViewSize().width, y));
        list->setContainer(layer);
        // Lines the top of the text up with the top of the window. A window 200 high and text 330
        // high give -130; text only 120 high gives 80, which still starts at the top.
        list->setContentOffset(cocos2d::Vec2(0, list->getViewSize().height - y), false);
    }

    // Collected in local lists first, so the cells are filled even when there is no model to keep
    // the items.
    std::vector<uint32_t> freeItems, vipItems;
    fillGift(r->dailyGiftReward, 0, freeItems);
    fillGift(r->buyGiftReward, kCells, vipItems);
    if (model != nullptr) {
        // The lists are replaced as a whole, so redrawing the same level doesn't add its items
        // twice.
        model->m_freeItems = freeItems;
        model->m_vipItems = vipItems;
    }
}

// Fills one gift's group of cells, starting at firstCell, and appends the items shown to items.
// All cells of the group are hidden and their counts blanked first, so a shorter gift, or a
// missing reward set, leaves nothing of the previous level behind.
void VIPInfoMediator::fillGift(int rewardId, int firstCell, std::vector<uint32_t>& items) {
    for (int n = 0; n < kCells; ++n) {
        if (Slot* c = m_cells[firstCell + n].get()) setShown(c->m_mediator->m_baseNode, false);
        setText(node(numbered("num%d", firstCell + n + 1).c_str()), "");
    }
    const tagCommonRewardSet* set = tables()->m_CommonRewardSet.getDataById(rewardId);
    if (set == nullptr) {
        GameDebugger::sendLog(kTag, 0, "VIP privileges: no reward set %d", rewardId);
        return;
    }
    // No more than 40 entries are read, whatever count the row states.
    const int entries = set->count < 40 ? set->count : 40;
    int filled = 0;
    // filled counts only the items shown, while e walks the entries. A skipped entry therefore
    // leaves no empty cell: with showCount 3 and the second entry filtered out, entries 0, 2 and 3
    // take the three cells.
    for (int e = 0; e < entries && filled < kCells && filled < set->showCount; ++e) {
        const tagCommonRewardEntry& entry = set->entries[e];
        if (!shownInGift(entry.itemId)) continue;
        // With firstCell 4 and two items already placed, the next goes to cell 6 and label num7,
        // and sits at position 2 in items.
        const int n = firstCell + filled;
        // Stored even if the cell itself is null, so positions in items keep matching cell
        // positions.
        items.push_back(static_cast<uint32_t>(entry.itemId));
        if (Slot* c = m_cells[n].get()) {
            SlotUIMediator* cell = c->m_mediator;
            setShown(cell->m_baseNode, true);
            cell->ClearItemIconIgnoreIndex();
            // The index counts within the group, not over all cells, so it matches the item's
            // position in the list.
            cell->m_index = filled;
            cell->addIconOutLineOrInLine(entry.itemId);
        }
        if (auto* count = dynamic_cast<cocos2d::Label*>(node(numbered("num%d", n + 1).c_str()))) {
            count->setString(numbered("x%d", entry.amount));
            count->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
        }
        ++filled;
    }
}

void VIPInfoMediator::creatSpecialTip(int index, cocos2d::Vec2 point) {
    auto* model = dynamic_cast<VIPInfoModle*>(getModle());
    // The list can be shorter than the group of cells, or empty when the level has no gift data,
    // so the index is checked against the list and not against kCells.
    if (model == nullptr || index < 0 || index >= static_cast<int>(model->m_freeItems.size())) return;
    showItemTips(static_cast<int>(model->m_freeItems[index]), point, m_tipParent.get(), kTipsFirstFour);
}

void VIPInfoMediator::creatGiftTip(int index, cocos2d::Vec2 point) {
    auto* model = dynamic_cast<VIPInfoModle*>(getModle());
    // Same check against the bought gift's own list; an index from the free group would pick a
    // different item here.
    if (model == nullptr || index < 0 || index >= static_cast<int>(model->m_vipItems.size())) return;
    showItemTips(static_cast<int>(model->m_vipItems[index]), point, m_tipParent.get(), kTipsFirstFour | kTipsPetItems);
}

void VIPInfoMediator::touchCells(cocos2d::Vec2 point, bool released) {
    // Handling a touch may end up destroying this view. The token expires with it, and the loop
    // then returns before it reads m_cells again.
    const std::weak_ptr<const void> alive = lifetime();
    // The second group is tried before the first. Cells hidden by fillGift are passed over, so an
    // empty place doesn't react to touches.
    for (int i : {4, 5, 6, 7, 0, 1, 2, 3}) {
        Slot* c = m_cells[i].get();
        if (c == nullptr || c->m_mediator->m_baseNode == nullptr || !c->m_mediator->m_baseNode->isVisible()) continue;
        c->m_mediator->isinTheSlot(point, released, false);
        if (alive.expired()) return;
    }
}

// The controller.

VIPInfoControler::~VIPInfoControler() {
    if (m_listening) {
        TMessage::getInstance()->removeMsg(kMsgTouchBegan, m_began);
        TMessage::getInstance()->removeMsg(kMsgTouchEnded, m_ended);
    }
    // No bound view means inited found none and added no selectors. Otherwise the handles are
    // removed from the very view they were added to, not from whatever the screen holds now.
    if (m_boundView == nullptr) return;
    for (Binding& b : m_selectors) m_boundView->getDispatcher()->removeEventListener(b.selector, b.handle);
}

void VIPInfoControler::initModle() { m_modle = new VIPInfoModle(); }

void VIPInfoControler::inited() {
    TMessage::getInstance()->listenMsg(kMsgTouchBegan, m_began);
    TMessage::getInstance()->listenMsg(kMsgTouchEnded, m_ended);
    m_listening = true;
    GUINode* view = screen()->getView();
    // Without a view the touch messages stay registered, but there are no buttons to bind and
    // m_boundView remains null for the destructor.
    if (view == nullptr) return;
    for (Binding& b : m_selectors) view->getDispatcher()->addEventListener(b.selector, b.handle);
    m_boundView = view;
}

// Returns true when the level on screen is above the player's own, and the caller must then stop.
// With own level 3, level 4 prompts and level 3 passes. It is also true when the dialog can't be
// obtained, so a failed prompt doesn't let the claim or purchase go ahead.
bool VIPInfoControler::promptAboveOwnLevel() {
    if (screen()->getCurrentLevel() <= static_cast<int>(me()->getVipLevel())) return false;
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kDialogTown, kDialogBattle, true));
    if (dialog == nullptr) return true;
    // The dialog may already exist with a target; only one without a target is attached.
    if (dialog->getTarget() == nullptr) dialog->registerTarget(promptParent(getTarget()));
    dialog->bindVipDataTip(&m_recharge, &m_cancel, 0);
    return true;
}

void VIPInfoControler::onReceiveClick(TEvent*) {
    if (promptAboveOwnLevel()) return;
    if (auto* model = dynamic_cast<VIPInfoModle*>(getModle())) model->claimGift(screen()->getCurrentLevel());
}

// Checks the level first, then the row, then the price. Nothing is sent from here: the dialog is
// given m_buy for its confirm button, and the request leaves from onSureBuyGift.
void VIPInfoControler::onBuyClick(TEvent*) {
    if (promptAboveOwnLevel()) return;
    const int level = screen()->getCurrentLevel();
    const tagVIPSet* row = tables()->m_VIPSet.getDataById(level);
    if (row == nullptr) return;
    // Both sides are widened to signed 64 bits, so the result doesn't depend on the two types
    // being alike. A balance equal to the price is enough: 100 against 100 goes on to the dialog.
    if (static_cast<int64_t>(row->giftPrice) > static_cast<int64_t>(me()->getDiamond())) {
        const std::string text = tableText(kTextShortOfDiamonds);
        DiamondRechargeMediator::showShortage(text.c_str(), promptParent(getTarget()), static_cast<cocos2d::Node*>(getTarget()));
        return;
    }
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kDialogTown, kDialogBattle, true));
    if (dialog == nullptr) return;
    if (dialog->getTarget() == nullptr) dialog->registerTarget(promptParent(getTarget()));
    const std::string text = tableText(kTextBuyConfirm);
    dialog->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", text.c_str(), nullptr, nullptr, "onCancelClick",
                     &m_cancel, "onCertainClick", &m_buy);
    dialog->changeBtnLabel("node", "sure");
}

// The arrows step without checking the ends, because updateInfo brings the level back into range;
// from level 1 the left arrow asks for 0 and gets 1.
void VIPInfoControler::onLeftClick(TEvent*) { screen()->updateInfo(screen()->getCurrentLevel() - 1); }
void VIPInfoControler::onRightClick(TEvent*) { screen()->updateInfo(screen()->getCurrentLevel() + 1); }

// Hides this view instead of releasing it, so its level and cells are kept. The VIP window is
// switched to its diamond part only if it already exists.
void VIPInfoControler::onRechargeClick(TEvent*) {
    screen()->setVisible(false);
    if (auto* vip = dynamic_cast<VIPUIMediator*>(
            getSceneMediator(VIPUIMediator::kTownScreen, VIPUIMediator::kBattleScreen, false)))
        vip->updateDiamondView(true);
    releaseSceneMediator(kDialogTown, kDialogBattle);
}

void VIPInfoControler::onCancelClick(TEvent*) { releaseSceneMediator(kDialogTown, kDialogBattle); }

void VIPInfoControler::onSureBuyGift(TEvent*) {
    // The level is read at the moment of confirmation, so the gift bought is that of the level
    // then on screen.
    const int level = screen()->getCurrentLevel();
    releaseSceneMediator(kDialogTown, kDialogBattle);
    if (auto* model = dynamic_cast<VIPInfoModle*>(getModle())) model->buyGift(level);
}

void VIPInfoControler::onTouchBegan(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Press and release take the same path and differ only in the flag handed to the cells; an
    // event without a touch is ignored.
    if (touch != nullptr) screen()->touchCells(touch->getLocation(), false);
}

void VIPInfoControler::onTouchEnded(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr) screen()->touchCells(touch->getLocation(), true);
}

// The model.

VIPInfoModle::~VIPInfoModle() {
    // The flag is set only after all three listeners are added, so a model that never ran inited
    // has nothing to take back.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kClaimed, m_special);
    ServerTool::getInstance()->removeMsg(kBought, m_gift);
    ServerTool::getInstance()->removeMsg(kFlags, m_flags);
}

void VIPInfoModle::inited() {
    ServerTool::getInstance()->listenMsg(kClaimed, m_special);
    ServerTool::getInstance()->listenMsg(kBought, m_gift);
    ServerTool::getInstance()->listenMsg(kFlags, m_flags);
    m_listening = true;
    // Sent after the listeners are in place, so the answer finds its handler.
    requestVipFlag();
    m_vipGiftBits = 0;
    m_freeGiftBits = 0;
}

void VIPInfoModle::requestVipFlag() {
    CommonRequest ask;
    ServerTool::getInstance()->send(kAskFlags, ask);
}

void VIPInfoModle::claimGift(int level) {
    VipGetGiftRequest r;
    r.set_level(static_cast<uint32_t>(level));
    m_claim.send(kClaim, r);
}

void VIPInfoModle::buyGift(int level) {
    VipGetGiftRequest r;
    r.set_level(static_cast<uint32_t>(level));
    m_buy.send(kBuy, r);
}

// A refused answer leaves the stored bits as they were, but the page is redrawn in both cases.
void VIPInfoModle::onVipFlagCallBack(TEvent* event) {
    const auto* a = event ? static_cast<const VipGetFlagAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    if (a->result() == 0) {
        m_vipGiftBits = a->rewardflag();
        m_freeGiftBits = a->flag();
    }
    auto* view = static_cast<VIPInfoMediator*>(getMediator());
    view->updateInfo(view->getCurrentLevel());
}

void VIPInfoModle::onGetSpecialCallBack(TEvent* event) {
    const auto* a = event ? static_cast<const VipGetGiftAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    // Released before the result is looked at, so a refused claim frees m_claim as well.
    m_claim.release();
    if (a->result() != 0) return;
    // Claim and purchase share one answer type, and its buyflag means a different set of bits in
    // each: the free gift's here, the bought gift's in onBuyGiftCallBack. They are stored before
    // updateInfo so the redraw starts from the new state.
    m_freeGiftBits = a->buyflag();
    // The level comes from the answer, not from the screen. If the player has paged on meanwhile,
    // the view returns to the level the gift belongs to.
    const int level = static_cast<int>(a->level());
    static_cast<VIPInfoMediator*>(getMediator())->updateInfo(level);
    if (const tagVIPSet* row = tables()->m_VIPSet.getDataById(level)) showReward(row->dailyGiftReward);
}

void VIPInfoModle::onBuyGiftCallBack(TEvent* event) {
    const auto* a = event ? static_cast<const VipGetGiftAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    // As with the claim, a refusal must free m_buy too, so this comes before the result check.
    m_buy.release();
    if (a->result() != 0) return;
    m_vipGiftBits = a->buyflag();
    const int level = static_cast<int>(a->level());
    static_cast<VIPInfoMediator*>(getMediator())->updateInfo(level);
    if (const tagVIPSet* row = tables()->m_VIPSet.getDataById(level)) showReward(row->buyGiftReward);
    // Asks for the bag contents only after a successful purchase; the failure path has already
    // returned.
    GameServerData::getInstance()->getBagItems()->RequestBagData(1);
}

// Lists a gift's items in the reward popup, using the same filter as the cells so that items left
// out of the page are left out here too. A missing reward set is logged and opens nothing.
void VIPInfoModle::showReward(int rewardId) {
    const tagCommonRewardSet* set = tables()->m_CommonRewardSet.getDataById(rewardId);
    if (set == nullptr) {
        GameDebugger::sendLog(kTag, 0, "VIP privileges: no reward set %d", rewardId);
        return;
    }
    // The two lists run in parallel: counts[i] is the amount of ids[i], so both are pushed
    // together or not at all.
    std::vector<int> ids, counts;
    const int entries = set->count < 40 ? set->count : 40;
    for (int e = 0; e < entries && static_cast<int>(ids.size()) < kCellsShown; ++e) {
        if (!shownInGift(set->entries[e].itemId)) continue;
        ids.push_back(set->entries[e].itemId);
        counts.push_back(set->entries[e].amount);
    }
    // A popup that is already open is left alone, so a second reward arriving meanwhile doesn't
    // replace its content.
    if (getSceneMediator(kRewardTown, kRewardBattle, false) != nullptr) return;
    auto* popup = dynamic_cast<CommonRewardTipMediator*>(getSceneMediator(kRewardTown, kRewardBattle, true));
    if (popup == nullptr) return;
    // The popup gets its parent before loadId fills it.
    popup->registerTarget(promptParent(getMediator()->getTarget()));
    popup->loadId(ids, counts, 0, 0);
}

}  // namespace fightNS

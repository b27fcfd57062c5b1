/*
 * Presents the first-recharge gift as up to five item cells and one button, whose caption and
 * action both follow two values of the shared top-up manager: the total paid and the claimed flag.
 * The mediator builds two parallel reward lists from config tables and then fills the cells, so
 * cells, tips and popup share one index. The controller turns clicks, touches and state messages
 * into mediator calls. A claim leaves through the mediator's request lock; its answer reaches the
 * model, which frees the lock and, on success, opens the popup and asks for fresh bag and henchman
 * data. Two paths release the mediator from inside its own handlers, so those handlers must return
 * at once.
 */
#include "modules/tower/ui/mainCityUI/FirstTopUp.h"

#include <cstdio>
#include <memory>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/FirstTopUpManage.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/ItemTips.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTipsMediator.h"
#include "modules/tower/ui/vip/VIPUIMVC.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/FirstRecharge/FirstRechargeInterface.ccbi";
constexpr int kClaim = 406, kClaimAnswer = 407;
constexpr int kTouchBegan = 1000001, kTouchEnded = 1000003;
constexpr int kMsgStateChanged = 926, kMsgReveal = 1221, kMsgHenchmanTips = 1230;
constexpr unsigned kCity = 0, kVip = 43, kRewardPopup = 75, kReveal = 89, kHenchmanTips = 91;
constexpr int kRechargeView = 1;
constexpr int kJobRewards = 1;
constexpr int kBagKinds[] = {3, 1, 8};

GameConfigData* tables() { return GameConfigData::getInstance(); }
FirstTopUpManage* topUp() { return GameServerData::getInstance()->getFirstTopUpManage(); }

// Both ends belong to the range: 101000 and 101999 are henchmen, 102000 is not. It does not
// overlap the equipment range below.
bool isHenchman(int id) { return id >= 101000 && id <= 101999; }
bool isEquipment(int id) { return id >= 10000 && id <= 56999; }

// Looks the screen up without making it, so callers must be ready for null, which also covers a
// mediator of another type.
FirstTopUpMediator* screen() {
    return dynamic_cast<FirstTopUpMediator*>(town()->getMediator(FirstTopUpMediator::kScreen, false));
}

// A screen by number on this screen's place.
CMediator* onPlace(unsigned id, void* place) {
    CMediator* s = town()->getMediator(id, true);
    // A null place leaves the target of an already existing screen as it was.
    if (s != nullptr && place != nullptr) s->registerTarget(place);
    return s;
}

}  // namespace

FirstTopUpMediator::FirstTopUpMediator() : LayoutMediator(kTag, "~FirstTopUpMediator 298", Leave::Purge) {}

FirstTopUpMediator::~FirstTopUpMediator() {
    // Lets the cells go before the tip holder. Implicit member destruction runs in reverse order
    // of declaration and would drop the holder first.
    for (HeldRef<Slot>& c : m_cells) c = nullptr;
    m_tipHolder = nullptr;
}

void FirstTopUpMediator::inited() {
    loadLayout(kLayout, "FirstTipUp");
    IconManager::getInstance()->addPlist();
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    // Loaded before the cells are filled below, so that frames from these sheets are already in
    // the cache when icons are drawn.
    for (const char* sheet : {"ui/townUI/personalUI/PersonalEquipUI/icons/BackpackInterface.plist",
                              "ui/BackpackInterface/SynthesisEffect.plist", "ui/allplist/DesignationPic.plist"})
        frames->addSpriteFramesWithFile(sheet);
    char name[16];
    for (int k = 0; k < kCells; ++k) {
        std::snprintf(name, sizeof name, "icon%d", k + 1);
        auto* base = dynamic_cast<cocos2d::Sprite*>(node(name));
        // A missing sprite leaves m_cells[k] null instead of stopping the setup; the fill loop
        // below and touchCells both skip null cells.
        if (base == nullptr) {
            GameDebugger::sendLog(kTag, 0, "%s: no sprite \"%s\"", kLayout, name);
            continue;
        }
        m_cells[k].adopt(new Slot(base));
        // The index counts from 0, so the cell on "icon1" gets 0. It matches the reward's place in
        // m_ids, which is the index creatTip takes.
        m_cells[k]->m_mediator->m_index = k;
        m_cells[k]->m_mediator->SetSlotType(kSlotType);
    }
    buildRewards();
    m_tipHolder.hold(cocos2d::Node::create());
    m_view->addChild(m_tipHolder.get());
    // The lists are not cut to the cell count. With seven rewards five are drawn, yet
    // showTheRewardItem still passes on all seven.
    if (m_ids.size() > static_cast<size_t>(kCells))
        GameDebugger::sendLog(kTag, 0, "first recharge: %zu rewards, the first %d shown", m_ids.size(), kCells);
    for (int k = 0; k < kCells; ++k) {
        Slot* c = m_cells[k].get();
        if (c == nullptr) continue;
        // With three rewards, cells 3 and 4 are hidden, and touchCells passes over them for that
        // reason.
        const bool filled = k < static_cast<int>(m_ids.size());
        setShown(c->m_mediator->m_baseNode, filled);
        if (!filled) continue;
        c->m_mediator->addIconOutLineOrInLine(m_ids[k]);
        c->m_mediator->addCurItemNum(m_counts[k], true);
    }
    UpDateTheBtnType();
}

// Each pass pushes to both lists together, which keeps m_ids[k] and m_counts[k] a pair. Row ids
// are taken as running from 1 to the row count; a hole is logged and skipped.
void FirstTopUpMediator::buildRewards() {
    m_ids.clear();
    m_counts.clear();
    const int job = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getJob());
    const int rows = tables()->m_FirstTopUpSet.getCount();
    for (int id = 1; id <= rows; ++id) {
        const tagFirstTopUpSet* row = tables()->m_FirstTopUpSet.getDataById(id);
        if (row == nullptr) {
            GameDebugger::sendLog(kTag, 0, "first recharge: no row %d", id);
            continue;
        }
        // A row without a reward set names its item directly and applies to every job.
        if (row->rewardId == 0) {
            m_ids.push_back(row->itemId);
            m_counts.push_back(row->count);
            continue;
        }
        const tagCommonRewardSet* set = tables()->m_CommonRewardSet.getDataById(row->rewardId);
        if (set == nullptr) {
            GameDebugger::sendLog(kTag, 0, "first recharge: no reward set %d", row->rewardId);
            continue;
        }
        if (set->jobFiltered != kJobRewards) continue;
        // At most 40 entries are read: a count of 52 gives 40 passes, a count of 0 gives none.
        const int entries = set->count < 40 ? set->count : 40;
        for (int e = 0; e < entries; ++e) {
            const int item = set->entries[e].itemId;
            if (!isEquipment(item)) continue;
            const tagEquipAttrSet* equip = tables()->m_EquipAttrSet.getDataById(item);
            // Keeps only the equipment made for the player's job, so one set can serve several
            // jobs.
            if (equip == nullptr || equip->job != job) continue;
            m_ids.push_back(item);
            // The amount comes from the top-up row, not from the set's entry, so every item picked
            // from one set gets the same count.
            m_counts.push_back(row->count);
        }
    }
}

// All captions are hidden first so that exactly one state shows. The total is tested before the
// flag: total 0 gives the recharge caption whatever the flag says, total 30 with flag 0 gives the
// claim caption, and total 30 with flag 1 gives the grey button.
void FirstTopUpMediator::UpDateTheBtnType() {
    for (const char* caption : {"have_rec", "rec", "text_rechage"}) setShown(node(caption), false);
    auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node("btn"));
    if (topUp()->getTotalRmb() == 0) {
        setShown(node("text_rechage"), true);
        if (button != nullptr) button->setEnabled(true);
    } else if (topUp()->getFlag() == 0) {
        setShown(node("rec"), true);
        if (button != nullptr) button->setEnabled(true);
    } else {
        setShown(node("have_rec"), true);
        makeButtonGray(button);
    }
}

void FirstTopUpMediator::makeButtonGray(cocos2d::extension::ControlButton* button) {
    if (button == nullptr) return;
    // The qualified name reaches the free function of the namespace. Unqualified, the lookup would
    // stop at this member.
    fightNS::makeButtonGray(button);
    button->setEnabled(false);
}

// Tests the same two values in the same order as UpDateTheBtnType, so the action fits the caption
// on the button.
void FirstTopUpMediator::rechargeClick() {
    if (topUp()->getTotalRmb() == 0) {
        auto* vip = dynamic_cast<VIPUIMediator*>(town()->getMediator(kVip, true));
        if (vip != nullptr) {
            // A recharge view that already has a target keeps it; a fresh one borrows the city
            // screen's, if the city has one.
            if (vip->getTarget() == nullptr) {
                CMediator* city = town()->getMediator(kCity, false);
                if (city != nullptr && city->getTarget() != nullptr) vip->registerTarget(city->getTarget());
            }
            vip->setViewType(kRechargeView);
            vip->setVisible(true);
        }
        town()->releaseMediator(kScreen);  // `this` is gone
        return;
    }
    if (topUp()->getFlag() != 0) return;
    CommonRequest request;
    // Nothing on the button changes here. Its caption moves on when the state message (926) makes
    // the controller call UpDateTheBtnType.
    m_claim.send(kClaim, request);
}

void FirstTopUpMediator::creatTip(int index, cocos2d::Vec2 point) {
    // Checked against the reward list and not the cell count, as the list may be shorter or longer
    // than five.
    if (index < 0 || index >= static_cast<int>(m_ids.size())) return;
    int id = m_ids[static_cast<size_t>(index)];
    if (isHenchman(id)) {
        auto* tips = dynamic_cast<MercenaryTipsMediator*>(town()->getMediator(kHenchmanTips, true));
        if (tips == nullptr) return;
        tips->registerTarget(getTarget());
        tips->setVisible(true);
        // The address of a local is sent, so a listener must read the id during the call and not
        // keep the pointer.
        TMessage::getInstance()->sendMsg(kMsgHenchmanTips, &id);
        return;
    }
    showItemTips(id, point, m_tipHolder.get(), kTipsFirstFour | kTipsPetItems);
}

bool FirstTopUpMediator::isInCloseRect(cocos2d::Vec2 point) const {
    cocos2d::Node* close = node("close");
    if (close == nullptr || close->getParent() == nullptr) return false;
    const cocos2d::Vec2 at = worldPositionOf(close);
    const cocos2d::Size size = close->getContentSize();
    const cocos2d::Vec2 anchor = close->getAnchorPoint();
    // The anchor share of the size is taken off to reach the lower left corner. A node at (600,
    // 400) sized 80 by 40 with anchor (0.5, 0.5) gives a box from (560, 380) to (640, 420).
    const cocos2d::Rect box(at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height);
    return box.containsPoint(point);
}

bool FirstTopUpMediator::touchCells(cocos2d::Vec2 point, bool released) {
    for (HeldRef<Slot>& c : m_cells) {
        if (!c || c->m_mediator->m_baseNode == nullptr || !c->m_mediator->m_baseNode->isVisible()) continue;
        if (c->m_mediator->isinTheSlot(point, released, false)) return true;
    }
    return false;
}

// Splits the gift in two: ordinary rewards go to the popup, a henchman to the reveal screen. For
// ids {101005, 20001} the popup gets 20001 and the reveal gets 101005. The reveal takes a single
// id, the last henchman found.
void FirstTopUpMediator::showTheRewardItem() {
    std::vector<int> ids, counts;
    int henchman = 0;
    for (size_t k = 0; k < m_ids.size(); ++k) {
        if (isHenchman(m_ids[k])) {
            henchman = m_ids[k];
            continue;
        }
        ids.push_back(m_ids[k]);
        counts.push_back(m_counts[k]);
    }
    if (auto* popup = dynamic_cast<CommonRewardTipMediator*>(onPlace(kRewardPopup, getTarget())))
        popup->loadId(ids, counts, 0, 0);
    if (henchman == 0) return;
    // The reveal screen is made and placed first, so it exists when its message goes out below.
    onPlace(kReveal, getTarget());
    _ObtainEffectMsg msg;
    msg.id = henchman;
    // Without a table row the reveal is still sent, carrying the id but no avatar or name from the
    // table.
    if (const tagMaChaiSet* row = tables()->m_MaChaiSet.getDataById(henchman)) {
        msg.avatarId = row->avatarId;
        msg.name = fieldText(row->name);
    } else {
        GameDebugger::sendLog(kTag, 0, "first recharge: no henchman %d", henchman);
    }
    TMessage::getInstance()->sendMsg(kMsgReveal, &msg);
}

// ---------------------------------------------------------------- the model

FirstTopUpModle::~FirstTopUpModle() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kClaimAnswer, m_claimed);
}

void FirstTopUpModle::inited() {
    // A second call must not register the handler twice, since the destructor removes it once.
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kClaimAnswer, m_claimed);
}

void FirstTopUpModle::onAnswerGetTheTopUpAnswer(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    // The lock is freed before the result is looked at; otherwise a refused claim would block the
    // next one.
    if (FirstTopUpMediator* s = screen()) s->claimAnswered();
    if (a->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerGetTheTopUpAnswer", 482, static_cast<int>(a->result()));
        return;
    }
    // The screen is optional here. Bag and henchmen are refreshed even if it is no longer there.
    if (FirstTopUpMediator* s = screen()) s->showTheRewardItem();
    for (int kind : kBagKinds) GameServerData::getInstance()->getBagItems()->RequestBagData(kind);
    MercenaryManager::getInstance()->initDatas();
}

// ---------------------------------------------------------------- the controller

FirstTopUpController::~FirstTopUpController() {
    // Unbinding needs the view's dispatcher, so the view is let go only afterwards.
    bind(false);
    m_view = nullptr;
}

void FirstTopUpController::inited() {
    m_view.hold(static_cast<FirstTopUpMediator*>(m_mediator)->getView());
    if (m_view) {
        m_view->setTouchMode(1);
        m_view->setTouchEnabled(true);
    }
    bind(true);
}

// The view's events and the state message are handled apart: without a view the message is still
// bound. Calling bind(false) before inited does nothing, because there is no view and m_listening
// is already false.
void FirstTopUpController::bind(bool on) {
    if (TEventDispathcher* d = m_view ? m_view->getDispatcher() : nullptr) {
        if (on) {
            d->addEventListener("onRechargeClick", m_click);
            d->addEventListener(kTouchBegan, m_down);
            d->addEventListener(kTouchEnded, m_end);
        } else {
            m_view->setTouchEnabled(false);
            d->removeEventListener("onRechargeClick", m_click);
            d->removeEventListener(kTouchBegan, m_down);
            d->removeEventListener(kTouchEnded, m_end);
        }
    }
    if (on == m_listening) return;
    m_listening = on;
    if (on)
        TMessage::getInstance()->listenMsg(kMsgStateChanged, m_state);
    else
        TMessage::getInstance()->removeMsg(kMsgStateChanged, m_state);
}

void FirstTopUpController::onRechargeClick(TEvent*) { static_cast<FirstTopUpMediator*>(m_mediator)->rechargeClick(); }

// The event's content is ignored; the button is worked out again from the manager's current
// values.
void FirstTopUpController::onNeedUpDateTheBtn(TEvent*) { static_cast<FirstTopUpMediator*>(m_mediator)->UpDateTheBtnType(); }

void FirstTopUpController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    static_cast<FirstTopUpMediator*>(m_mediator)->touchCells(touch->getLocation(), false);
}

void FirstTopUpController::onTouchEnd(TEvent* event) {
    auto* s = static_cast<FirstTopUpMediator*>(m_mediator);
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr || !s->isVisiable()) return;
    const cocos2d::Vec2 at = touch->getLocation();
    // The close area is tested before the cells, so a touch inside it never counts as a release on
    // a cell.
    if (s->isInCloseRect(at)) {
        town()->releaseMediator(FirstTopUpMediator::kScreen);  // `this` is gone
        return;
    }
    s->touchCells(at, true);
}

}  // namespace fightNS

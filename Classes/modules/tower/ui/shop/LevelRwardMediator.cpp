/*
 * Shows one level package and lets the player claim it. On opening, the package after the last
 * claimed one is chosen and one of its rewards is put on display. A press on the claim button goes
 * from the controller to the mediator, which checks the player's level and has the model send the
 * request; the answer returns through the model to onClaimed. That either releases the screen at
 * once or starts a shrink whose frame callback releases it later. Both of these exits also start
 * the city's next queued animation.
 */
#include "modules/tower/ui/shop/LevelRwardMediator.h"

#include <cstdio>
#include <string>

#include "CommonAnswer.pb.h"
#include "LevelRewardGiveRequest.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/DelayTime.h"
#include "engine/Label.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/ItemTips.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/mainCityUI/MainCityPanel.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/MainInterface/PackageLayer.ccbi";
constexpr int kClaim = 299, kClaimAnswer = 300;
constexpr int kTouchBegan = 1000001, kTouchMoved = 1000002, kTouchEnded = 1000003;
constexpr int kTooLowText = 27, kClaimedText = 380;
constexpr int kJobRewards = 1;
constexpr unsigned kCity = 0;

GameConfigData* tables() { return GameConfigData::getInstance(); }
BagItems* bag() { return GameServerData::getInstance()->getBagItems(); }

// The result can be null, so the model tests it before passing an answer on.
LevelRwardMediator* screen() {
    return dynamic_cast<LevelRwardMediator*>(town()->getMediator(LevelRwardMediator::kScreen, false));
}

// With "x%d" the longest int, -2147483648, takes 12 characters and the terminator, so 24 bytes
// hold it; snprintf would cut anything longer.
std::string counted(const char* format, int value) {
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Both ends belong to the range: 10000 and 56999 are equipment, while 57000 is neither equipment
// nor item.
bool isEquipment(int id) { return id >= 10000 && id <= 56999; }
// There is a gap between the two ranges: 89999 and 91000 are items, 90500 is not, so a reward
// entry with that id is passed over.
bool isItem(int id) { return (id >= 70000 && id <= 89999) || (id >= 91000 && id <= 91999); }

// The city's next queued animation; the queue waits for this screen's end.
void nextCityAnimation() { MainCityAniManager::getInstance()->runNextMainCityAni(); }

}  // namespace

LevelRwardMediator::LevelRwardMediator() : LayoutMediator(Leave::PurgeEffect) {}

LevelRwardMediator::~LevelRwardMediator() {
    // The callback's lambda holds `this`, so a call left running would reach into a destroyed
    // mediator.
    if (m_call != nullptr) EnterFrameManager::releaseCall(m_call);
    m_call = nullptr;
    m_cell = nullptr;
    m_tipHolder = nullptr;
}

void LevelRwardMediator::inited() {
    loadLayout(kLayout, "levelRward");
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    IconManager::getInstance()->addPlist();
    // The slot is built on the layout's own sprite. Without it m_cell stays empty, which is why
    // later uses of m_cell test it first.
    if (auto* frame = dynamic_cast<cocos2d::Sprite*>(node("frame1"))) {
        m_cell.adopt(new Slot(frame));
        m_cell->m_mediator->SetSlotType(kSlotType);
        m_cell->m_mediator->m_index = 0;
    } else {
        GameDebugger::sendLog(kTag, 0, "%s: no sprite \"frame1\"", kLayout);
    }
    m_tipHolder.hold(cocos2d::Node::create());
    m_view->addChild(m_tipHolder.get());
    // With a last claimed id of 4 package 5 is shown; with 0 it is package 1.
    m_shownId = bag()->getLastLevelRewardId() + 1;
    // A non-zero id hides the close button, and that visibility is read again later: onTouchEnd
    // ignores a hidden button, and recClick takes it as the sign to hide the claim button too.
    if (bag()->getLevelRewardId() != 0) setCloseBtn(false);
    UpdataCurEquipIcon();
}

void LevelRwardMediator::setCloseBtn(bool shown) { setShown(node("close"), shown); }

// Each branch that finds something to show returns at once, so one reward at most is displayed.
// m_itemId is set only for an entry of a reward set; a fixed amount leaves it unchanged, at 0 if
// nothing has set it. The slot is emptied first, so a missing row leaves no old icon behind.
void LevelRwardMediator::UpdataCurEquipIcon() {
    if (m_cell) m_cell->m_mediator->ClearItemIconIgnoreIndex();
    const tagLevelRewardSet* row = tables()->m_LevelRewardSet.getDataById(m_shownId);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "level rewards: no package %d", m_shownId);
        return;
    }
    setText(node("label"), fieldText(row->name));
    // Stays null when the layout has no "war" node, even if "fightCap" exists.
    cocos2d::Node* capacity = node("war") != nullptr ? node("fightCap") : nullptr;
    const struct {
        int32_t amount;
        int icon;
    } fixed[] = {{row->amount83303, 83303}, {row->amount87300, 87300}, {row->amount83301, 83301},
                 {row->amount83302, 83302}, {row->amount83300, 83300}};
    // The order of the table decides: a row with amount83303 = 5 and amount83301 = 200 shows icon
    // 83303 with "x5" and nothing of the 200.
    for (const auto& f : fixed) {
        if (f.amount == 0) continue;
        if (m_cell) m_cell->m_mediator->addIconOutLineOrInLine(f.icon);
        setText(capacity, "0");
        setText(node("num1"), counted("x%d", f.amount));
        setText(node("name"), "");
        return;
    }
    if (row->rewardId == 0) return;
    const tagCommonRewardSet* set = tables()->m_CommonRewardSet.getDataById(row->rewardId);
    if (set == nullptr) {
        GameDebugger::sendLog(kTag, 0, "level rewards: no reward set %d", row->rewardId);
        return;
    }
    const int job = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getJob());
    // The cap keeps the index at 39 or below: a count of 55 reads entries 0 to 39. A count of 0
    // skips the loop and leaves the labels as they are.
    const int entries = set->count < 40 ? set->count : 40;
    for (int e = 0; e < entries; ++e) {
        const tagCommonRewardEntry& entry = set->entries[e];
        std::string name;
        int quality = 0;
        bool equipment = false;
        if (isEquipment(entry.itemId)) {
            const tagEquipAttrSet* equip = tables()->m_EquipAttrSet.getDataById(entry.itemId);
            // The job matters only in a set marked as filtered by job. For a player of job 2,
            // entries for jobs 1, 2 and 3 lead to the second one being shown; in an unmarked set
            // the first would be.
            if (equip == nullptr || (set->jobFiltered == kJobRewards && equip->job != job)) continue;
            name = fieldText(equip->name);
            quality = equip->quality;
            equipment = true;
        } else if (isItem(entry.itemId)) {
            const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(entry.itemId);
            if (item == nullptr) continue;
            name = fieldText(item->name);
            quality = item->quality;
        } else {
            // An id outside the known ranges does not end the search; the next entry is tried.
            continue;
        }
        if (auto* label = dynamic_cast<cocos2d::Label*>(node("name"))) {
            label->setString(name);
            label->setTextColor(cocos2d::Color4B(GetEquipColorByType(quality), 255));
        }
        if (m_cell) m_cell->m_mediator->addIconOutLineOrInLine(entry.itemId);
        m_itemId = entry.itemId;
        setText(node("num1"), counted("x%d", entry.amount));
        // Only equipment has a computed figure here; an item shows 0.
        setText(capacity, equipment ? counted("%d", TipsNode::getEquipZDLby(entry.itemId, 0, 0)) : "0");
        return;
    }
}

void LevelRwardMediator::creatTip(int, cocos2d::Vec2 point) {
    showItemTips(m_itemId, point, m_tipHolder.get(), kTipsFirstFour);
}

void LevelRwardMediator::recClick() {
    cocos2d::Node* close = node("close");
    if (close != nullptr && !close->isVisible()) {
        setShown(node("getBtn"), false);
        setShown(node("get"), false);
    }
    const tagLevelRewardSet* row = tables()->m_LevelRewardSet.getDataById(m_shownId);
    const int level = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getLevel());
    // A player of level 9 gets the text for a package of level 10, and no request is sent; a
    // player of level 10 passes. The level comes from the package on display.
    if (row != nullptr && level < row->level) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTooLowText);
        return;
    }
    if (auto* model = dynamic_cast<LevelRwardModel*>(getModle())) model->requestGetReward();
}

void LevelRwardMediator::onClaimed(int result) {
    // A non-zero result leaves the screen as it is. Once the shrink's frame call exists, a further
    // answer is dropped, so the shrink cannot start twice and m_call is not overwritten.
    if (result != 0 || m_call != nullptr) return;
    CommonTipsManage::getInstance()->playAnimTipsText(kClaimedText);
    const int next = m_shownId + 1;
    // No row after this one means the last package was taken, and the screen goes without a
    // shrink.
    if (tables()->m_LevelRewardSet.getDataById(next) == nullptr) {
        nextCityAnimation();
        town()->releaseMediator(kScreen);  // `this` is gone
        return;
    }
    // Reached with next = 2 after package 1 is claimed, which hides the city's reward icon and its
    // effect. After package 2, next is 3 and the city's nodes are left alone.
    if (next <= 2) {
        if (auto* city = dynamic_cast<MainCityUIMediator*>(town()->getMediator(kCity, false))) {
            if (city->getPanel() != nullptr) setShown(city->getPanel()->levelRewardIcon(), false);
            setShown(city->node("levelRewardEnode"), false);
        }
    }
    if (m_view) {
        // Gives the shrink a known starting size, whatever scale the view had at this moment.
        m_view->setScale(1.0f);
        m_view->runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(0.06f, 1.05f), cocos2d::ScaleTo::create(0.18f, 0.0f),
                                                    cocos2d::DelayTime::create(0.4f), nullptr));
    }
    // The release waits on a frame callback rather than the layer's own sequence, which the
    // release would tear down while it runs.
    m_shrunk = 0;
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { onEnterFrame(dt); };
    m_call->start();
}

// Adds up the frame times until 0.64 s have passed; at 0.016 s a frame that is about 40 calls.
void LevelRwardMediator::onEnterFrame(float dt) {
    m_shrunk += dt;
    if (m_shrunk < kShrinkTime) return;
    // Pausing stops further callbacks; the destructor, run by the release, hands the call back to
    // its manager.
    m_call->pause();
    town()->releaseMediator(kScreen);  // `this` is gone
    // Can run after the release because it is a free function that uses no member.
    nextCityAnimation();
}

// The box is the node's world position less anchor times size: at (100, 50), 40 by 20 with anchor
// (0.5, 0.5), it runs from (80, 40) to (120, 60). A missing button, or one without a parent,
// counts as not hit.
bool LevelRwardMediator::isInCloseRect(cocos2d::Vec2 point) const {
    cocos2d::Node* close = node("close");
    if (close == nullptr || close->getParent() == nullptr) return false;
    const cocos2d::Vec2 at = worldPositionOf(close);
    const cocos2d::Size size = close->getContentSize();
    const cocos2d::Vec2 anchor = close->getAnchorPoint();
    return cocos2d::Rect(at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height)
        .containsPoint(point);
}

// Gets false for `released` on touch down and true on touch end; the slot itself decides whether
// the point lies on it.
void LevelRwardMediator::touchCell(cocos2d::Vec2 point, bool released) {
    if (m_cell) m_cell->m_mediator->isinTheSlot(point, released, false);
}

// ---------------------------------------------------------------- the model

LevelRwardModel::~LevelRwardModel() {
    // The handler is a member, so it has to be taken off ServerTool before the model goes; the
    // flag limits that to a model which did register.
    if (m_listening) ServerTool::getInstance()->removeMsg(kClaimAnswer, m_claimed);
}

void LevelRwardModel::inited() {
    // Keeps a repeated call from registering the handler a second time.
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kClaimAnswer, m_claimed);
}

// The id sent is the bag's ready package, not the id on display. The request goes through the
// lock, which stays taken until onAnswerGetReward releases it.
void LevelRwardModel::requestGetReward() {
    LevelRewardGiveRequest request;
    request.set_id(static_cast<uint32_t>(bag()->getLevelRewardId()));
    m_claim.send(kClaim, request);
}

void LevelRwardModel::onAnswerGetReward(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    // Released before the result is looked at, so a refused claim can be sent again.
    m_claim.release();
    // Kept as the last step because onClaimed may release the screen.
    if (LevelRwardMediator* s = screen()) s->onClaimed(static_cast<int>(a->result()));
}

// ---------------------------------------------------------------- the controller

LevelRwardController::~LevelRwardController() {
    // Has to come before the view is dropped: bind finds the dispatcher through m_view, so the
    // reverse order would leave the four listeners registered.
    bind(false);
    m_view = nullptr;
}

void LevelRwardController::inited() {
    m_view.hold(static_cast<LevelRwardMediator*>(m_mediator)->getView());
    if (m_view) {
        m_view->setTouchMode(1);
        m_view->setTouchEnabled(true);
    }
    bind(true);
}

// The two lists must stay in step: a listener added in the first and forgotten in the second would
// outlive the controller. Without a view or dispatcher nothing is done.
void LevelRwardController::bind(bool on) {
    TEventDispathcher* d = m_view ? m_view->getDispatcher() : nullptr;
    if (d == nullptr) return;
    if (on) {
        d->addEventListener("onRecClick", m_claim);
        d->addEventListener(kTouchBegan, m_down);
        d->addEventListener(kTouchMoved, m_move);
        d->addEventListener(kTouchEnded, m_end);
    } else {
        d->removeEventListener("onRecClick", m_claim);
        d->removeEventListener(kTouchBegan, m_down);
        d->removeEventListener(kTouchMoved, m_move);
        d->removeEventListener(kTouchEnded, m_end);
    }
}

void LevelRwardController::onRecClick(TEvent*) { static_cast<LevelRwardMediator*>(m_mediator)->recClick(); }

void LevelRwardController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    static_cast<LevelRwardMediator*>(m_mediator)->touchCell(touch->getLocation(), false);
}

void LevelRwardController::onTouchEnd(TEvent* event) {
    auto* s = static_cast<LevelRwardMediator*>(m_mediator);
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    const cocos2d::Vec2 at = touch->getLocation();
    cocos2d::Node* close = s->node("close");
    // The close button is tested before the slot, and a release on it never reaches the slot.
    // While it is hidden, touches on its area go to the slot like others.
    if (close != nullptr && close->isVisible() && s->isInCloseRect(at)) {
        town()->releaseMediator(LevelRwardMediator::kScreen);  // `this` is gone
        return;
    }
    s->touchCell(at, true);
}

}  // namespace fightNS

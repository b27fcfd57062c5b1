/*
 * Runs the star-up tab of the featured henchman, whose rows pay counts of one chip item. Entering
 * the scene, the end of a draw and the countdown running out all lead to enterSteps, which finds
 * the henchman and his chip item and then either asks the server for the state or draws the
 * not-owned layout. The state answer and the claim answer have the same type and both end in
 * showState, which fills the rows. Which of the two layouts is showing is kept in the visibility
 * of m_huoqu and m_tips1, and the click and touch handlers read it from there. A press on an item
 * is remembered in `tmp` between touch-began and touch-ended.
 */
#include "modules/active/ui/MercenaryStarLayer.h"

#include <ctime>

#include "ActivityRules.h"
#include "CommonRequest.pb.h"
#include "MachaiShengxingriInfoAnswer.pb.h"
#include "MachaiShengxingriRewardRequest.pb.h"
#include "MachaiShengxingriSetAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ui/ActivityRewardTab.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {

// The row pressed at the last touch-began.
MercenaryStarLayer::ListNode* tmp = nullptr;

namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/login_system/Huode.ccbi";
constexpr unsigned kWindow = 100, kRewardPopup = 75, kHenchmanTips = 91;
constexpr int kMsgDrawEnd = 1222, kMsgHenchmanTips = 1230;
constexpr int kStarText = 489, kRequiredText = 490, kNeedsHenchmanText = 499;
// Compared with the hour localtime_r gives, so it counts in the device's time zone, while the
// seconds come from the server's clock.
constexpr int kResetHour = 5;
// Above the window's own list, which it keeps over its view.
constexpr int kOverWindowZ = 60;

// Both ends belong to the range: 101000 and 101999 are henchmen, 102000 is an item. onTouched
// picks the kind of tips by it.
bool isHenchman(int id) { return id >= 101000 && id <= 101999; }

// The activity window's view, which the other reward lists' popups sit on too.
cocos2d::Node* windowView(bool create) {
    // The result is null when there is no such mediator, when it is of another type or when it has
    // no view yet, so callers test it before use.
    auto* w = dynamic_cast<ActivityAnnouncementContainerMediator*>(TowerMediatorManager::getInstance()->getMediator(kWindow, create));
    return w != nullptr ? w->getView() : nullptr;
}

const MachaiShengxingriSetAnswer& config() { return ActivityHelper::getInstance()->getMazaiStarUpDat(); }

std::string starText(uint32_t level) { return formatTableText(tableText(kStarText).c_str(), std::to_string(level)); }

template <class T>
T* named(GUILayer* view, const std::string& name) {
    // A missing view, an unknown name and a node of another type all end as null. The members
    // filled from here may therefore be null, which is why they are tested before each use.
    return view != nullptr ? dynamic_cast<T*>(view->getRegisterNodeByName(name)) : nullptr;
}

}  // namespace

// An item without a settings row keeps the pictures it had, while its count and mark are still
// set.
void MercenaryStarLayer::ListNode::setItem(int item, uint32_t amount, bool marked) {
    itemId = item;
    if (const tagItemAttrSet* row = GameConfigData::getInstance()->m_ItemAttrSet.getDataById(item)) {
        const std::string iconName = fieldText(row->icon);
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(iconName.c_str()))
            if (icon != nullptr) icon->setSpriteFrame(f);
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getPieceFrameByColor(row->quality))
            if (quality != nullptr) quality->setSpriteFrame(f);
        if (quality != nullptr) quality->setScale(0.9f);
    }
    if (count != nullptr) {
        count->setString(countText("x%d", static_cast<int>(amount)));
        // Lifts the count one step over the icon, which would otherwise be able to cover it.
        if (icon != nullptr) count->setLocalZOrder(icon->getLocalZOrder() + 1);
    }
    if (mark != nullptr) mark->setVisible(marked);
}

// Call this before setRaffleTimes, which reads the text written here back from the label.
void MercenaryStarLayer::ListNode::setRequiredRaffleTime(int index) {
    if (required != nullptr) required->setString(formatTableText(tableText(kRequiredText).c_str(), std::to_string(index)));
}

// The needed amount is not passed in but taken from the `required` label as it stands. With 2
// reached the text is "(2/", then that label's text, then ")". A row without the label gets
// nothing after the slash.
void MercenaryStarLayer::ListNode::setRaffleTimes(int reached) {
    if (progress == nullptr) return;
    const std::string need = required != nullptr ? required->getString() : std::string();
    progress->setString("(" + std::to_string(reached) + "/" + need + ")");
}

void MercenaryStarLayer::ListNode::onTouched() {
    const int id = itemId;
    if (isHenchman(id)) {
        CMediator* tips = TowerMediatorManager::getInstance()->getMediator(kHenchmanTips, true);
        if (tips == nullptr) return;
        // The tips are given the activity window as their target before the message tells them
        // which henchman to show.
        if (cocos2d::Node* window = windowView(true)) tips->registerTarget(window);
        // The message carries the address of this local, which is valid only until the method
        // returns, so a receiver has to copy the id and not keep the pointer.
        int shown = id;
        TMessage::getInstance()->sendMsg(kMsgHenchmanTips, &shown);
        return;
    }
    // The item tips are placed beside the quality picture, so a row without one shows none.
    if (quality == nullptr) return;
    showItemTipsBeside(id, quality, currentSceneNode(), kTipsFirstFour);
}

MercenaryStarLayer::~MercenaryStarLayer() {
    // Comes first because it reaches the dispatcher through m_container, which belongs to the view
    // purged at the end.
    releaseListerners();
    // `tmp` is shared by all instances and points into some layer's m_rows. It is cleared only
    // when it lies within this layer's rows, so a press held by another layer survives, and it
    // must happen before the rows are freed.
    if (tmp != nullptr && !m_rows.empty() && tmp >= &m_rows.front() && tmp <= &m_rows.back()) tmp = nullptr;
    m_rows.clear();
    if (m_view) m_view->purge();
}

cocos2d::Node* MercenaryStarLayer::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool MercenaryStarLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "ly", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_view->setSwallowsTouches(false);
    m_scroll = named<cocos2d::extension::ScrollView>(m_view.get(), "scroll");
    if (m_scroll != nullptr) {
        m_container = dynamic_cast<GUILayer*>(m_scroll->getContainer());
        // Kept because resetScroll overwrites the scroll view's content size: after the one-row
        // layout this is the only record of the full height.
        m_contentSize = m_scroll->getContentSize();
    }
    m_namePicture = named<cocos2d::Sprite>(m_view.get(), "moskbelkor");
    m_figure = named<cocos2d::Sprite>(m_view.get(), "figure_belkor");
    m_label1 = named<cocos2d::Label>(m_view.get(), "label1");
    m_label2 = named<cocos2d::Label>(m_view.get(), "label2");
    m_time = named<cocos2d::Label>(m_view.get(), "time");
    m_huoqu = node("huoqu");
    m_tips1 = node("tips1");
    m_yizhaomu = node("yizhaomu");
    m_tips2 = node("tips2");
    // The rows are filled before the listeners are set, so a handler finds all kRows entries in
    // place.
    initRewardNodes();
    setListerners();
    return true;
}

// The rows are named in the view, the layout's one name space for its nested container.
void MercenaryStarLayer::initRewardNodes() {
    GUILayer* view = m_view.get();
    // The number of rows stays fixed from here until the destructor. `tmp` and the m_rows[0]
    // accesses rely on that: growing the vector later could move the rows and leave `tmp`
    // dangling.
    m_rows.assign(kRows, ListNode{});
    for (int n = 1; n <= kRows; ++n) {
        // Names in the layout count from 1, the vector from 0: "node3" is m_rows[2].
        ListNode& r = m_rows[static_cast<size_t>(n - 1)];
        r.node = node(countText("node%d", n));
        // The first row shows the henchman's name and star, the later ones a requirement and
        // progress. The same name pattern "label%d_2" is thus the name in row 1 and the
        // requirement in the others.
        if (n == 1) {
            r.name = named<cocos2d::Label>(view, countText("label%d_2", n));
            r.star = named<cocos2d::Label>(view, countText("label%d_5", n));
        }
        r.count = named<cocos2d::Label>(view, countText("num%d", n));
        if (n > 1) {
            r.required = named<cocos2d::Label>(view, countText("label%d_2", n));
            r.progress = named<cocos2d::Label>(view, countText("label%d_6", n));
        }
        r.icon = named<cocos2d::Sprite>(view, countText("icon%d", n));
        r.frame = named<cocos2d::Sprite>(view, countText("if%d", n));
        // The layout's frame serves as the place and the touch area. The quality picture is a new
        // sprite put at the frame's position under the same parent, one step above the icon.
        if (r.frame != nullptr && r.frame->getParent() != nullptr) {
            r.quality = cocos2d::Sprite::create();
            r.quality->setPosition(r.frame->getPosition());
            r.frame->getParent()->addChild(r.quality, (r.icon != nullptr ? r.icon->getLocalZOrder() : 0) + 1);
        }
        // The stack is built upwards from the quality picture: with the icon at 3, quality is at
        // 4, the mark at 5 and the received sign at 6. Without a quality picture the last two get
        // 1 and 2.
        const int qualityZ = r.quality != nullptr ? r.quality->getLocalZOrder() : 0;
        r.mark = node(countText("xianshi%d", n));
        if (r.mark != nullptr) r.mark->setLocalZOrder(qualityZ + 1);
        r.received = node(countText("rec%d", n));
        if (r.received != nullptr) r.received->setLocalZOrder(qualityZ + 2);
        r.button = named<cocos2d::extension::ControlButton>(view, countText("btn%d", n));
        if (r.button != nullptr) makeButtonGray(r.button);
        r.caption = node(countText("b%d", n));
        // Rows stay hidden until showState or showNotOwned fills them, so the layout's sample
        // texts do not appear while an answer is awaited.
        if (r.node != nullptr) r.node->setVisible(false);
    }
}

void MercenaryStarLayer::setListerners() {
    // Without a GUILayer as the scroll container only the presses on items are lost; the buttons
    // and the server answers are still wired below.
    if (m_container != nullptr) {
        m_container->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        // Not swallowing lets the same touch also reach other listeners, such as the scroll view's
        // dragging.
        m_container->setSwallowsTouches(false);
        m_container->setTouchEnabled(true);
        if (TEventDispathcher* d = m_container->getDispatcher()) {
            d->addEventListener(kGUITouchBegan, m_beginHandle);
            d->addEventListener(kGUITouchEnded, m_endHandle);
        }
    }
    m_events.on(m_view.get(), "onRecClick", this, &MercenaryStarLayer::onRewardClicked);
    m_events.on(m_view.get(), "onHuoquClick", this, &MercenaryStarLayer::onGetChipClicked);
    TMessage::getInstance()->listenMsg(kMsgDrawEnd, m_drawEndHandle);
    ServerTool::getInstance()->listenMsg(kStateAnswer, m_stateHandle);
    ServerTool::getInstance()->listenMsg(kClaimAnswer, m_rewardHandle);
}

// Mirrors the dispatcher, TMessage and ServerTool registrations in setListerners with the same ids
// and handles; a listener added there needs its removal here, as the handles are members and die
// with the layer.
void MercenaryStarLayer::releaseListerners() {
    if (m_container != nullptr)
        if (TEventDispathcher* d = m_container->getDispatcher()) {
            d->removeEventListener(kGUITouchBegan, m_beginHandle);
            d->removeEventListener(kGUITouchEnded, m_endHandle);
        }
    TMessage::getInstance()->removeMsg(kMsgDrawEnd, m_drawEndHandle);
    ServerTool::getInstance()->removeMsg(kStateAnswer, m_stateHandle);
    ServerTool::getInstance()->removeMsg(kClaimAnswer, m_rewardHandle);
}

void MercenaryStarLayer::setVisible(bool visible) {
    // The view is switched together with the node, and its touches too, so a hidden tab does not
    // take presses.
    if (m_view) {
        m_view->setVisible(visible);
        m_view->setTouchEnabled(visible);
    }
    cocos2d::Node::setVisible(visible);
}

// The player's lucky id is a key into the activity table and not a henchman id; the row's machaiId
// is what the rest of the class uses. 0 means none, and owned() then answers false.
int MercenaryStarLayer::getLuckyMercenaryID() {
    const int lucky = GameServerData::getInstance()->getPlayerMyself()->m_luckyMachaiId;
    const tagTenActivityMazaiSet* row = GameConfigData::getInstance()->m_TenActivityMazaiSet.getDataById(lucky);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Error: no featured henchman row %d", lucky);
        return 0;
    }
    return row->machaiId;
}

bool MercenaryStarLayer::owned() const {
    return m_mercenaryId != 0 && MercenaryManager::getInstance()->getMercenaryInfo(m_mercenaryId) != nullptr;
}

std::string MercenaryStarLayer::henchmanName() const {
    const tagMaChaiSet* row = GameConfigData::getInstance()->m_MaChaiSet.getDataById(m_mercenaryId);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Error: henchman %d has no row", m_mercenaryId);
        return std::string();
    }
    return fieldText(row->name);
}

// Runs at each entry into the scene, not just the first, so ownership and state are looked up anew
// when the tab is shown again.
void MercenaryStarLayer::onEnter() {
    enterSteps();
    cocos2d::Node::onEnter();
}

void MercenaryStarLayer::onShilianchouEnd(TEvent*) { enterSteps(); }

void MercenaryStarLayer::enterSteps() {
    m_mercenaryId = getLuckyMercenaryID();
    bool found = false;
    // The first settings entry for the henchman wins. It supplies the chip item that all rows and
    // the reward popup use, so this has to run before either is filled.
    for (const MachaiShengxingriSetEntry& e : config().entry()) {
        if (static_cast<int>(e.machaiid()) != m_mercenaryId) continue;
        m_chipItem = static_cast<int>(e.itemid());
        setLuckyMercenary(e.halfbodyicon(), e.machainame());
        found = true;
        break;
    }
    // Without its settings row the henchman's rows have nothing to pay: the not-owned layout.
    if (!found) GameDebugger::sendLog(kTag, 0, "Error: no star-up settings for henchman %d", m_mercenaryId);
    // Here the rows wait for the server: onGetCurrentState draws them and starts the countdown.
    // The not-owned way below needs no answer and does both at once.
    if (found && owned()) {
        CommonRequest ask;
        ServerTool::getInstance()->send(kStateAsk, ask);
        return;
    }
    showNotOwned();
}

void MercenaryStarLayer::setLuckyMercenary(const std::string& halfBody, const std::string& namePicture) {
    // The two pictures come from different places: the half body is loaded as a file through a
    // temporary sprite, only to take its frame, while the name is a frame known to IconManager. If
    // either is missing, the picture shown before stays.
    if (cocos2d::Sprite* picture = cocos2d::Sprite::create(halfBody))
        if (m_figure != nullptr && picture->getSpriteFrame() != nullptr) m_figure->setSpriteFrame(picture->getSpriteFrame());
    if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(namePicture.c_str()))
        if (m_namePicture != nullptr) m_namePicture->setSpriteFrame(f);
}

void MercenaryStarLayer::showNotOwned() {
    // Hiding this also makes onRewardClicked answer with a tip and send no claim.
    if (m_huoqu != nullptr) m_huoqu->setVisible(false);
    if (m_yizhaomu != nullptr) m_yizhaomu->setVisible(true);
    if (m_tips2 != nullptr) m_tips2->setVisible(true);
    // With this hidden both touch handlers return early, so the item in the preview row opens no
    // tips.
    if (m_tips1 != nullptr) m_tips1->setVisible(false);
    // The preview shows the first reward of star level 1, or 0 when the settings have no such
    // level or no counts for it.
    uint32_t first = 0;
    if (const MachaiShengxingriRewardSetEntry* level1 = starUpRewardsFor(config(), 1))
        if (level1->num_size() > 0) first = level1->num(0);
    ListNode& r = m_rows[0];
    if (r.name != nullptr) r.name->setString(henchmanName());
    if (r.node != nullptr) r.node->setVisible(true);
    if (r.star != nullptr) r.star->setVisible(false);
    r.setItem(m_chipItem, first, false);
    for (size_t i = 1; i < m_rows.size(); ++i)
        if (m_rows[i].node != nullptr) m_rows[i].node->setVisible(false);
    // Only one row is left, so the content shrinks to the view and there is nothing to scroll.
    resetScroll(false);
    startTimer();
}

// The list's top in view: over the layout's content, or over the view alone for one row.
void MercenaryStarLayer::resetScroll(bool layoutContent) {
    if (m_scroll == nullptr) return;
    const cocos2d::Size view = m_scroll->getViewSize();
    const cocos2d::Size content = layoutContent ? m_contentSize : view;
    m_scroll->setContentSize(content);
    // The rows' common parent is moved to the top edge of the content, as its height differs
    // between the two layouts.
    if (m_rows[0].node != nullptr && m_rows[0].node->getParent() != nullptr) m_rows[0].node->getParent()->setPositionY(content.height);
    // An offset of 0 would show the bottom of the content. With a view 400 high and content 900
    // high, y becomes -500, which brings the top into view; with equal sizes it is 0.
    m_scroll->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height), false);
}

void MercenaryStarLayer::startTimer() {
    // Taken from the server's clock at each call, so every state or claim answer also corrects
    // what the summed frame times have drifted.
    m_countdown = secondsToReset(static_cast<std::time_t>(ServerTimeManager::getInstance()->getNowTimeSec()));
    scheduleUpdate();
}

float MercenaryStarLayer::secondsToReset(std::time_t now) {
    std::tm reset{};
    localtime_r(&now, &reset);
    const bool past = reset.tm_hour >= kResetHour;
    reset.tm_hour = kResetHour;
    // The day may run past the end of the month: mktime turns the 32nd into the 1st of the next
    // one.
    if (past) reset.tm_mday += 1;
    // -1 lets mktime work out whether daylight saving applies at the target time, which can differ
    // from now.
    reset.tm_isdst = -1;
    return static_cast<float>(std::mktime(&reset) - now);
}

void MercenaryStarLayer::update(float dt) {
    m_countdown -= dt;
    // Held at 0 so that the last frame, which usually overshoots, shows no negative time. 3725
    // seconds are written as 01:02:05.
    const int s = m_countdown > 0.0f ? static_cast<int>(m_countdown) : 0;
    if (m_time != nullptr) m_time->setString(countText("%02d", s / 3600) + ":" + countText("%02d", (s % 3600) / 60) + ":" +
                                             countText("%02d", s % 60));
    if (m_countdown > 0.0f) return;
    // Must come before enterSteps: the not-owned way starts the timer again inside that call, and
    // unscheduling afterwards would stop the new countdown.
    unscheduleUpdate();
    // The reset moment: ownership may have changed, so the tab enters again.
    enterSteps();
}

void MercenaryStarLayer::onGetCurrentState(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const MachaiShengxingriInfoAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // A non-zero result is an error code; it is reported and the rows stay as they were.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    showState(*answer);
}

void MercenaryStarLayer::showState(const MachaiShengxingriInfoAnswer& answer) {
    startTimer();
    if (m_huoqu != nullptr) m_huoqu->setVisible(true);
    if (m_tips1 != nullptr) m_tips1->setVisible(true);
    if (m_yizhaomu != nullptr) m_yizhaomu->setVisible(false);
    if (m_tips2 != nullptr) m_tips2->setVisible(false);
    const std::string star = starText(answer.star_level());
    if (m_label1 != nullptr) m_label1->setString(star);
    if (m_label2 != nullptr) m_label2->setString(star);
    // Also reached after each claim, so the list jumps back to its top then.
    resetScroll(true);
    int reached = 0;
    for (const StarUpDayRow& s : starUpDayRows(config(), answer)) {
        // The index is used unchecked, so starUpDayRows has to stay below kRows.
        ListNode& r = m_rows[s.index];
        if (r.node != nullptr) r.node->setVisible(true);
        r.setItem(m_chipItem, s.count, true);
        // State 2 is claimed and 1 can be claimed; with any other value the button is disabled.
        const bool claimed = s.state == 2, claimable = s.state == 1;
        if (r.button != nullptr) {
            if (claimed) r.button->setVisible(false);
            else r.button->setEnabled(claimable);
        }
        if (claimed && r.caption != nullptr) r.caption->setVisible(false);
        if (claimed && r.received != nullptr) r.received->setVisible(true);
        // The first row is the henchman's own: it gets name and star, and `continue` keeps it out
        // of the progress count.
        if (s.index == 0) {
            if (r.name != nullptr) r.name->setString(henchmanName());
            if (r.star != nullptr) {
                r.star->setString("(" + star + ")");
                r.star->setVisible(true);
            }
            if (r.count != nullptr) r.count->setVisible(true);
            continue;
        }
        // Counts while walking, so a row shows how many were reached up to and including itself.
        // If rows 1 and 2 are claimed, 3 is claimable and 4 is not, they show 1, 2, 3 and 3. This
        // depends on the order of the rows.
        if (claimed || claimable) ++reached;
        r.setRequiredRaffleTime(static_cast<int>(s.index));
        r.setRaffleTimes(reached);
    }
}

void MercenaryStarLayer::onRewardClicked(TEvent* event) {
    // The event's data is an untyped pointer, so it is first cast to Ref, the type it is taken to
    // hold, and only then checked to be a node.
    auto* sender = event != nullptr ? dynamic_cast<cocos2d::Node*>(static_cast<cocos2d::Ref*>(event->data)) : nullptr;
    if (sender == nullptr) return;
    if (m_huoqu != nullptr && m_huoqu->isVisible()) {
        sendGetReward(sender->getTag());
        return;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(kNeedsHenchmanText);
}

// The button's tag is the claim id and also the index into the level's counts. It is kept in
// m_lastTag because onGetReward takes the row to show from there, not from the answer.
void MercenaryStarLayer::sendGetReward(int tag) {
    MachaiShengxingriRewardRequest claim;
    claim.set_id(static_cast<uint32_t>(tag));
    m_claimOut.send(kClaim, claim);
    m_lastTag = tag;
}

void MercenaryStarLayer::onGetReward(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const MachaiShengxingriInfoAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Released before the result is looked at, so a refused claim also frees the way for the next
    // one.
    m_claimOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // The counts are those of the star level in this answer. Tag 0 is the first of them.
    const MachaiShengxingriRewardSetEntry* rewards = starUpRewardsFor(config(), answer->star_level());
    // A tag the counts do not reach names no reward to show.
    if (rewards != nullptr && m_lastTag >= 0 && m_lastTag < rewards->num_size()) {
        auto* popup = dynamic_cast<CommonRewardTipMediator*>(TowerMediatorManager::getInstance()->getMediator(kRewardPopup, true));
        if (popup != nullptr) {
            if (cocos2d::Node* window = windowView(false)) popup->registerTarget(window);
            if (popup->getView() != nullptr) popup->getView()->setLocalZOrder(kOverWindowZ);
            popup->loadId({m_chipItem}, {static_cast<int>(rewards->num(m_lastTag))}, 0, 0);
        }
    } else if (rewards != nullptr) {
        GameDebugger::sendLog(kTag, 0, "Error: claimed row %d has no count", m_lastTag);
    }
    // Runs even when no popup could be shown, so the claimed row is redrawn either way.
    showState(*answer);
}

void MercenaryStarLayer::onGetChipClicked(TEvent*) { ActivityRewardTab::openTreasureHunt(); }

// Expects a touch that is not null, which both callers check. The pointer returned leads into
// m_rows; null means that no visible row's frame was hit.
MercenaryStarLayer::ListNode* MercenaryStarLayer::checkTouchItems(cocos2d::Touch* touch) {
    for (ListNode& r : m_rows) {
        if (r.node == nullptr || !r.node->isVisible() || r.frame == nullptr || r.frame->getParent() == nullptr) continue;
        // A bounding box is given in the parent's coordinates, so the touch is converted into the
        // space of the frame's parent and not of the frame itself.
        const cocos2d::Vec2 at = r.frame->getParent()->convertToNodeSpace(touch->getLocation());
        if (r.frame->getBoundingBox().containsPoint(at)) return &r;
    }
    return nullptr;
}

void MercenaryStarLayer::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr || !isVisible() || m_tips1 == nullptr || !m_tips1->isVisible()) return;
    // A touch beside all items stores null, which also drops an earlier press that never ended.
    tmp = checkTouchItems(touch);
}

void MercenaryStarLayer::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr || !isVisible() || m_tips1 == nullptr || !m_tips1->isVisible()) return;
    ListNode* pressed = tmp;
    // Cleared before the tips open, so one press is used once. It counts only if the finger lifts
    // over the row it came down on; a drag that ends elsewhere opens nothing.
    tmp = nullptr;
    if (pressed != nullptr && checkTouchItems(touch) == pressed) pressed->onTouched();
}

}  // namespace fightNS

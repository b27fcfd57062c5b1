/*
 * Lists players in rows, lets touches mark them and sends the chosen ids as one invitation. The
 * model asks for nearby players as soon as it starts; that answer passes through the friend data
 * and returns to buildNearby, while the friend and guild tabs are filled at once from data already
 * held. Rows live as children of the scroll view, and m_slots points at them, so a row taken out
 * must have its slot nulled as well. The mediator's minimum level affects only rows built after it
 * is set.
 */
#include "modules/tower/ui/activitiesUI/InvitationUIMediator.h"

#include <algorithm>
#include <cmath>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "RaidRoomInviteRequest.pb.h"
#include "comm/TEvent.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "game/FriendDataManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesUI/TeamCopyStage.h"
#include "modules/tower/ui/gangUI/GangInfo.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangMemberInfo.h"

namespace fightNS {
namespace {
constexpr int kTabSound = 25, kCloseSound = 7;
constexpr int kNoGuild = 349, kNobodyMarked = 628, kInvited = 629;
// Half extents around a row's centre: the touch area is 590 wide and 60 high.
constexpr float kReachX = 295, kReachY = 30;
// These three arrays run in parallel and follow the order of Tab: showTab uses one index for all
// of them and casts it to the tab.
const char* const kItems[] = {"item1", "item2", "item3"};
const char* const kGrey[] = {"grey_fujin", "grey_friends", "grey_chengyuan"};
const char* const kLit[] = {"light_fujin", "light_friends", "light_chengyuan"};

uint64_t ownId() {
    const PlayerMyself* self = GameServerData::getInstance()->getPlayerMyself();
    return self != nullptr ? self->getId() : 0;
}
FriendDataManage* friends() { return GameServerData::getInstance()->getFriendDataManage(); }
std::vector<InvitationData> fromFriends(const std::vector<FrendData>& list) {
    std::vector<InvitationData> out;
    for (const FrendData& f : list)
        out.push_back({f.playerId, f.name, static_cast<int32_t>(f.job), static_cast<int32_t>(f.fightingCapacity),
                       static_cast<int32_t>(f.level)});
    return out;
}
// Never below kMinHeight, so a short or empty list still fills the area and its offset comes out
// as 0.
float heightFor(int rows) {
    return std::max(InvitationUIController::kMinHeight, InvitationUIController::kPitch * static_cast<float>(rows));
}
}  // namespace

// ---------------------------------------------------------------- controller

InvitationUIController::~InvitationUIController() = default;

void InvitationUIController::initModle() { m_modle = new InvitationUIModel(); }

InvitationUIModel* InvitationUIController::getModel() const { return static_cast<InvitationUIModel*>(m_modle); }

InvitationUIMediator* InvitationUIController::screen() const { return static_cast<InvitationUIMediator*>(m_mediator); }

void InvitationUIController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    using C = InvitationUIController;
    m_events.on(view, kGUITouchBegan, this, &C::onTouchDown);
    m_events.on(view, "onFujinClick", this, &C::onFujinClick);
    m_events.on(view, "onFriendsClick", this, &C::onFriendsClick);
    m_events.on(view, "onChengyuanClick", this, &C::onChengyuanClick);
    m_events.on(view, "onInvClick", this, &C::onInviteClick);
    m_events.on(view, "onInv1Click", this, &C::onInviteAllClick);
    m_events.on(view, "onReturnClick", this, &C::onCloseClick);
    m_slots.fill(nullptr);
    // The starting tab has to be Nearby for the answer to the model's first request to pass the
    // check in buildNearby.
    m_tab = Tab::Nearby;
}

void InvitationUIController::clearRows() {
    // Taken by reference so that the null reaches the slot. The parent held the row, so the
    // pointer must not be used once the row is removed.
    for (InvitationNode*& row : m_slots) {
        if (row == nullptr) continue;
        row->removeFromParent();
        row = nullptr;
    }
}

// Expects empty slots: showTab or clearRows comes first, or old rows would stay in the scroll view
// with nothing pointing at them. Entries beyond the first kSlots are not looked at.
void InvitationUIController::buildList(const std::vector<InvitationData>& entries, bool skipOwn) {
    const int n = std::min<int>(static_cast<int>(entries.size()), kSlots);
    const float h = heightFor(n);
    cocos2d::extension::ScrollView* scroll = screen()->getScroll();
    if (scroll == nullptr) return;
    scroll->setContentSize(cocos2d::Size(kWidth, h));
    // Content is measured from its bottom, so a negative offset brings the top rows into view:
    // content 100 taller than kMinHeight gets -100.
    scroll->setContentOffset(cocos2d::Vec2(0, kMinHeight - h), false);
    const int minLevel = screen()->getMinLevel();
    int k = 0;
    for (int i = 0; i < n && k < kSlots; ++i) {
        const InvitationData& e = entries[static_cast<size_t>(i)];
        // The limit itself passes: with a minimum of 30, level 29 is left out and level 30 is
        // listed.
        if (e.level < minLevel) continue;
        if (skipOwn && e.playerId == ownId()) continue;
        InvitationNode* row = InvitationNode::create();
        if (row == nullptr) break;
        row->bindData(e);
        row->unselected();
        // The first row's centre lies half a pitch below the top, the next one and a half. Since k
        // counts only rows kept, skipped players leave no gap.
        row->setPosition(cocos2d::Vec2(kRowX, h - kPitch / 2 - kPitch * static_cast<float>(k)));
        m_slots[static_cast<size_t>(k)] = row;
        scroll->addChild(row);
        ++k;
    }
}

void InvitationUIController::buildNearby() {
    // An answer after the player turned to another tab leaves that tab's rows alone; a second
    // answer replaces the first one's rows.
    if (m_tab != Tab::Nearby) return;
    clearRows();
    buildList(fromFriends(friends()->getSuggestions()), false);
}

void InvitationUIController::resetTabs() {
    for (int i = 0; i < 3; ++i) {
        if (auto* item = dynamic_cast<cocos2d::MenuItem*>(screen()->node(kItems[i]))) item->unselected();
        setShown(screen()->node(kGrey[i]), true);
        setShown(screen()->node(kLit[i]), false);
    }
    clearRows();
}

// resetTabs also empties the slots, so the caller can build its list straight after. m_tab changes
// here, before any later answer is checked against it.
void InvitationUIController::showTab(int index) {
    resetTabs();
    setShown(screen()->node(kGrey[index]), false);
    setShown(screen()->node(kLit[index]), true);
    if (auto* item = dynamic_cast<cocos2d::MenuItem*>(screen()->node(kItems[index]))) item->selected();
    m_tab = static_cast<Tab>(index);
}

void InvitationUIController::onFujinClick(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    showTab(0);
    // The rows come with the answer; until then the list stays empty.
    getModel()->onNearbyPlayerCall();
}

void InvitationUIController::onFriendsClick(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    showTab(1);
    buildList(fromFriends(friends()->getFriends()), false);
}

void InvitationUIController::onChengyuanClick(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    const GangInfo* gang = GangManager::getInstance()->getCurrentGang();
    // Checked before showTab, so a player without a guild keeps the present tab and its rows.
    if (gang == nullptr) return CommonTipsManage::getInstance()->playAnimTipsText(kNoGuild);
    showTab(2);
    std::vector<InvitationData> members;
    for (const auto& m : gang->MembersList)
        if (m != nullptr)
            members.push_back({m->playerId, m->playerName, static_cast<int32_t>(m->job), static_cast<int32_t>(m->fightCap),
                               static_cast<int32_t>(m->level)});
    // The player's own entry is skipped on this tab only.
    buildList(members, true);
}

void InvitationUIController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    cocos2d::extension::ScrollView* scroll = screen()->getScroll();
    if (touch == nullptr || scroll == nullptr || scroll->getParent() == nullptr) return;
    const cocos2d::Vec2 p = touch->getLocation();
    const cocos2d::Vec2 d = p - worldPositionOf(scroll);
    const cocos2d::Size view = scroll->getViewSize();
    // Rows scrolled out of the visible window still have positions, so a touch outside the window
    // must not reach them.
    if (!(d.x > 0 && d.x <= view.width && d.y > 0 && d.y <= view.height)) return;
    for (InvitationNode* row : m_slots) {
        if (row == nullptr || row->getParent() == nullptr) continue;
        const cocos2d::Vec2 at = worldPositionOf(row);
        // A row centred at (400, 300) takes touches from x 105 to 695 and y 270 to 330, edges
        // included.
        if (std::abs(p.x - at.x) > kReachX || std::abs(p.y - at.y) > kReachY) continue;
        if (row->isSelected()) row->unselected();
        else row->selected();
        // Stops at the first row hit, so a touch on an edge shared by two rows toggles one.
        return;
    }
}

void InvitationUIController::onInviteClick(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    // Ids keep their slot's place and the unused places stay 0, which onInviteCall leaves out. The
    // marked rows remain until onInviteAnswer.
    unsigned long long ids[kSlots] = {};
    bool any = false;
    for (int i = 0; i < kSlots; ++i) {
        InvitationNode* row = m_slots[static_cast<size_t>(i)];
        if (row == nullptr || !row->isSelected()) continue;
        ids[i] = row->getPlayerId();
        any = true;
    }
    if (!any) return CommonTipsManage::getInstance()->playAnimTipsText(kNobodyMarked);
    getModel()->onInviteCall(ids, kSlots);
}

void InvitationUIController::onInviteAllClick(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    unsigned long long ids[kSlots] = {};
    bool any = false;
    for (int i = 0; i < kSlots; ++i) {
        InvitationNode* row = m_slots[static_cast<size_t>(i)];
        if (row == nullptr) continue;
        ids[i] = row->getPlayerId();
        any = true;
    }
    if (!any) return CommonTipsManage::getInstance()->playAnimTipsText(kNobodyMarked);
    getModel()->onInviteCall(ids, kSlots);
    // Marks play no part here and the rows go without waiting for the answer. The ids were copied
    // out beforehand, so the request does not depend on the rows.
    clearRows();
}

// Moves the remaining rows together without moving their slots: with slot 1 emptied, the rows in
// slots 0 and 2 take places 0 and 1. They are counted first because each position is measured from
// the new height.
void InvitationUIController::closeUp() {
    int left = 0;
    for (InvitationNode* row : m_slots) left += row != nullptr ? 1 : 0;
    const float h = heightFor(left);
    cocos2d::extension::ScrollView* scroll = screen()->getScroll();
    if (scroll == nullptr) return;
    scroll->setContentSize(cocos2d::Size(kWidth, h));
    scroll->setContentOffset(cocos2d::Vec2(0, kMinHeight - h), false);
    int j = 0;
    for (InvitationNode* row : m_slots) {
        if (row == nullptr) continue;
        row->setPosition(cocos2d::Vec2(kRowX, h - kPitch / 2 - kPitch * static_cast<float>(j++)));
    }
}

void InvitationUIController::onInviteAnswer(uint32_t result) {
    // A refusal leaves rows and marks untouched, so the same invitation can be sent again.
    if (result != 0) return UtilTool::logOutError(static_cast<int>(result));
    CommonTipsManage::getInstance()->playAnimTipsText(kInvited);
    for (InvitationNode*& row : m_slots) {
        if (row == nullptr || !row->isSelected()) continue;
        row->removeFromParent();
        row = nullptr;
    }
    closeUp();
}

void InvitationUIController::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    TowerMediatorManager::getInstance()->releaseMediator(InvitationUIMediator::kScreen);
}

// ---------------------------------------------------------------- mediator

InvitationUIMediator::InvitationUIMediator() : LayoutMediator(Leave::Purge) {}

void InvitationUIMediator::initContorler() { m_controller = new InvitationUIController(); }

// Null when the layout has no such node or it is of another type; callers check before use.
cocos2d::extension::ScrollView* InvitationUIMediator::getScroll() const {
    return dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
}

void InvitationUIMediator::inited() {
    loadLayout("ui/CopyActivites/InvitationInterface.ccbi", "InvitationUI");
    // Shows the first tab as pressed, matching the controller's starting tab.
    if (auto* first = dynamic_cast<cocos2d::MenuItem*>(node("item1"))) first->selected();
    // The controller toggles rows from the same touches that scroll the list.
    if (cocos2d::extension::ScrollView* scroll = getScroll()) scroll->setSwallowsTouches(false);
    m_minLevel = 0;
}

// Call after inited, which sets the level back to 0. An unknown copy or one without a level
// condition leaves the value as it is, and 0 shuts out no player of level 0 or more.
void InvitationUIMediator::setSerialNum(int teamCopyId) {
    const tagMapSet* stage = teamCopyStage(teamCopyId);
    if (stage == nullptr) return;
    if (const tagUnLockCond* level = stageLevelCondition(*stage)) m_minLevel = level->value;
}

// ---------------------------------------------------------------- model

InvitationUIModel::~InvitationUIModel() {
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kNearbyAnswer, m_nearby);
    ServerTool::getInstance()->removeMsg(kInviteAnswer, m_invited);
}

void InvitationUIModel::inited() {
    ServerTool::getInstance()->listenMsg(kNearbyAnswer, m_nearby);
    ServerTool::getInstance()->listenMsg(kInviteAnswer, m_invited);
    m_listening = true;
    // Asked only after the handlers are listening, so the answer finds one.
    onNearbyPlayerCall();
}

void InvitationUIModel::onNearbyPlayerCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kNearbyRequest, request);
}

void InvitationUIModel::onInviteCall(const unsigned long long* ids, int count) {
    RaidRoomInviteRequest request;
    for (int i = 0; i < count; ++i)
        if (ids[i] != 0) request.add_player_id(ids[i]);
    ServerTool::getInstance()->send(kInviteRequest, request);
}

void InvitationUIModel::answerSuggestFriend(TEvent* event) {
    if (m_controller == nullptr) return;
    // The friend data must take in the answer first, because buildNearby reads the suggestions
    // from there and not from the event.
    friends()->onSuggestFriendListBack(event);
    controller()->buildNearby();
}

void InvitationUIModel::onInvateBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (a != nullptr && m_controller != nullptr) controller()->onInviteAnswer(a->result());
}

}  // namespace fightNS

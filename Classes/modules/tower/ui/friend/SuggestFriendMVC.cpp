/*
 * Shows the players the server proposes as friends and sends applications to one of them or to all
 * those shown. The model asks for the list when it starts; the answer goes into the shared friend
 * store, and the screen then draws from that store through players(), so the model holds no list
 * itself. A row's number is also its index in that list, which is how a button press finds its
 * player. Applying marks the row on the spot, while the server's answer leads only to a notice, a
 * log line or a fresh request for the sent list.
 */
#include "modules/tower/ui/friend/SuggestFriendMVC.h"

#include <algorithm>
#include <string>
#include <vector>

#include "FriendOperatorAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "game/FriendDataManage.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {
namespace {

// 276 is answered by 277 and 297 by 298; for 291 no handler here listens.
constexpr int kApplyRequest = 276, kApplyAnswer = 277, kSentRequest = 291, kListRequest = 297, kListAnswer = 298;
constexpr int kFullText = 354, kNobodyLeftText = 448, kSentText = 203, kTheirListFullText = 256,
              kOwnListFullText = 257;

FriendDataManage* store() { return GameServerData::getInstance()->getFriendDataManage(); }
// Full means the cap is reached, not passed: with a cap of 50, the 50th friend already blocks new
// applications.
bool listFull() { return static_cast<int>(store()->getFriends().size()) >= currentFriendCap(); }

}  // namespace

// Both calls sit in this destructor, not a base one, so this class's overrides are still in force
// while they run.
SuggestFriendMediator::~SuggestFriendMediator() {
    releaseSlots();
    deleteTriad();
}

void SuggestFriendMediator::initContorler() { m_controller = new SuggestFriendController(); }

// The rows stay hidden until an answer brings players, so the layout's sample contents never show.
// A row whose node is missing is passed over.
void SuggestFriendMediator::inited() {
    buildView("ui/Friends/FriendsNearby.ccbi", "FriendNear", 0);
    for (const FriendItemUi& row : m_rows)
        if (row.root != nullptr) row.root->setVisible(false);
}

// A reference into the store, so it shows what the latest answer left there. Don't hold it, or an
// index into it, across messages.
const std::vector<FrendData>& SuggestFriendMediator::players() const { return store()->getSuggestions(); }

// The tab under it keeps its sent list in step.
void SuggestFriendMediator::closeByBox() {
    TowerMediatorManager::getInstance()->releaseMediator(kTownScreen);
    // The release may already have destroyed this object, so only a free function and a constant
    // are used here; no member may be read.
    sendFriendCommon(kSentRequest);
}

void SuggestFriendMediator::makeButtonGray(cocos2d::extension::ControlButton* button) {
    if (button == nullptr) return;
    // The namespace is needed: without it the call would find this member again and recurse
    // without end.
    fightNS::makeButtonGray(button);
    button->setEnabled(false);
}

void SuggestFriendMediator::upDateSuggestions() {
    if (!m_view) return;
    auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node("btn"));
    const bool none = players().empty();
    show("dec", none);
    if (none) {
        if (auto* caption = dynamic_cast<cocos2d::Label*>(node("btnLabel")))
            caption->setTextColor(cocos2d::Color4B(106, 104, 102, 255));
        makeButtonGray(button);
    } else if (button != nullptr) {
        button->setEnabled(true);
    }
    upDateFriendListUI();
}

// The visible mark is the only record that a row was applied to. Rows count from 0 and node names
// from 1, so row 0 reads "HadApplied1"; a missing node counts as not applied.
bool SuggestFriendMediator::isApplied(int row) const {
    cocos2d::Node* mark = node("HadApplied" + std::to_string(row + 1));
    return mark != nullptr && mark->isVisible();
}

// Hiding the button along with its picture keeps the row from being pressed twice. Nothing here
// takes a mark back, even when the answer reports a failure.
void SuggestFriendMediator::markApplied(int row) {
    const std::string n = std::to_string(row + 1);
    show("HadApplied" + n, true);
    show("add_fri" + n, false);
    show("btn" + n, false);
}

// ---------------------------------------------------------------- controller

SuggestFriendController::~SuggestFriendController() {
    SuggestFriendMediator* screen = getMediator();
    m_touches.stop(screen != nullptr ? screen->getView() : nullptr);
}

void SuggestFriendController::initModle() { m_modle = new SuggestFriendModel(); }

void SuggestFriendController::inited() {
    GUILayer* view = getMediator()->getView();
    if (view == nullptr) return;
    m_touches.listen(view);
    TEventDispathcher* d = view->getDispatcher();
    d->addEventListener("add_btn", m_one);
    d->addEventListener("onAddClick", m_all);
}

// The button's tag is the row. With three players, tag 2 applies to the third and marks
// "HadApplied3", while tag 3 is past the end and does nothing.
void SuggestFriendController::onApplyOne(TEvent* event) {
    if (listFull()) {
        friendNotice(kFullText);
        return;
    }
    const int t = friendButtonTag(event);
    const auto& list = getMediator()->players();
    if (t < 0 || static_cast<size_t>(t) >= list.size() || t >= FriendRowsMediator::kRows) return;
    sendFriendIds(kApplyRequest, {list[static_cast<size_t>(t)].playerId});
    getMediator()->markApplied(t);
}

void SuggestFriendController::onAddClick(TEvent*) {
    if (listFull()) {
        friendNotice(kFullText);
        return;
    }
    SuggestFriendMediator* screen = getMediator();
    const auto& list = screen->players();
    // Players beyond the last row are not on screen and are left out.
    const int shown = std::min(static_cast<int>(list.size()), FriendRowsMediator::kRows);
    bool open = false;
    // Stops at the first unmarked row. An empty list leaves open false too, and so ends in the
    // same notice as a fully marked one.
    for (int i = 0; i < shown && !open; ++i) open = !screen->isApplied(i);
    if (!open) {
        friendNotice(kNobodyLeftText);
        return;
    }
    // One open row is enough for the ids of all shown rows to be sent in a single request.
    std::vector<uint64_t> ids;
    for (int i = 0; i < shown; ++i) {
        ids.push_back(list[static_cast<size_t>(i)].playerId);
        screen->markApplied(i);
    }
    sendFriendIds(kApplyRequest, ids);
    friendNotice(kSentText);
}

void SuggestFriendController::onTouchDown(TEvent* event) { getMediator()->pressRows(event); }

void SuggestFriendController::onTouchMove(TEvent* event) { getMediator()->dragRows(event); }

void SuggestFriendController::onTouchEnd(TEvent* event) {
    SuggestFriendMediator* screen = getMediator();
    cocos2d::Vec2 at;
    // A touch that dragged the rows is not a click, so it neither closes the screen nor reaches a
    // slot.
    if (!touchLocation(event, at) || screen->touchMoved) return;
    if (cocos2d::Node* close = screen->node("close"); close != nullptr && worldBox(close).containsPoint(at)) {
        // The return after this is essential, since the loop below would use a screen that has
        // been released.
        onCloseClick();
        return;
    }
    for (int i = 0; i < FriendRowsMediator::kRows; ++i)
        if (Slot* slot = screen->slotAt(i)) slot->m_mediator->isinTheSlot(at, true, false);
}

// Releases the screen and this controller: nothing may follow.
void SuggestFriendController::onCloseClick() { getMediator()->closeByBox(); }

// ---------------------------------------------------------------- model

SuggestFriendModel::~SuggestFriendModel() {
    // Listening starts only in inited(), so a model that never got there has nothing to remove.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kListAnswer, m_list);
    ServerTool::getInstance()->removeMsg(kApplyAnswer, m_added);
}

void SuggestFriendModel::inited() {
    requestSuggestFriend();
    ServerTool::getInstance()->listenMsg(kListAnswer, m_list);
    ServerTool::getInstance()->listenMsg(kApplyAnswer, m_added);
    m_listening = true;
}

void SuggestFriendModel::requestSuggestFriend() { sendFriendCommon(kListRequest); }

void SuggestFriendModel::answerSuggestFriend(TEvent* event) {
    // The store must take the answer first, because the screen reads its players from there.
    store()->onSuggestFriendListBack(event);
    screen()->upDateSuggestions();
}

void SuggestFriendModel::onAddFriendCallBack(TEvent* event) {
    // The cast is unchecked and holds only because this handler is registered for message 277
    // alone.
    const auto* a = event != nullptr ? static_cast<const FriendOperatorAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    switch (a->result()) {
        case 0: sendFriendCommon(kSentRequest); return;
        case 30: friendNotice(kTheirListFullText); return;
        case 31: friendNotice(kOwnListFullText); return;
        default: logFriendResult("onAddFriendCallBack", __LINE__, a->result());
    }
}

}  // namespace fightNS

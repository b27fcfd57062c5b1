/*
 * Runs the two application tabs of the friend screens, one for applications received and one for
 * those sent. On opening, a tab's mediator loads a ten-row layout and a search box, its controller
 * hooks up touches and buttons, and its model asks the server for the list. Clicks become
 * requests; the models hear the answers, drop settled applications from the friend store and have
 * the mediator redraw. The store is the shared state: screen row i is entry i of the tab's list
 * there, so button tags and row numbers are used as indexes into it. The two tabs replace each
 * other, each opening the other before it releases itself.
 */
#include "modules/tower/ui/friend/FriendApplyMVC.h"

#include <algorithm>
#include <cstdio>

#include "FriendListAnswer.pb.h"
#include "FriendOperatorAnswer.pb.h"
#include "FriendSearchRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/FriendDataManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr const char* kSheet = "ui/allplist/Friends.plist";
// Where a request and its answer both appear here, the answer is the request plus one: 278 is
// answered by 279, 291 by 292, 295 by 296. 274 is only sent and 283 only listened for.
constexpr int kFriendListRequest = 274, kAgreeRequest = 278, kAgreeAnswer = 279, kRefuseRequest = 280,
              kRefuseAnswer = 281, kDelAnswer = 283, kSentRequest = 291, kSentAnswer = 292, kIncomingRequest = 293,
              kIncomingAnswer = 294, kSearchRequest = 295, kSearchAnswer = 296;
// Ids of texts in the game's text table. 365 is a format that takes the player's name, so it goes
// through formatTableText and not through friendNotice like the plain notices.
constexpr int kSelfText = 249, kEmptyNameText = 379, kNoSuchPlayerText = 262, kFullText = 353, kNoApplicationText = 378,
              kAgreedOneText = 365, kAgreedManyText = 366, kTheirListFullText = 256, kOwnListFullText = 257,
              kGoneText = 478, kOnlineText = 252, kOfflineText = 253;
constexpr unsigned kSuggestScreen = 132;
constexpr int kSentSlotType = 34;
constexpr int kButtonSound = 22;
// Height one row takes in the scroll content; upDateFriendListUI multiplies it by the number of
// rows shown.
constexpr float kRowHeight = 97;
constexpr int kNameLimit = 37, kFontSize = 20;

FriendDataManage* store() { return GameServerData::getInstance()->getFriendDataManage(); }
void sound() { GameMusicTool::playEventByEnum(kButtonSound); }

// The cast is unchecked, so Answer must be the type that belongs to the message id the handler
// listens to. A null event and an event without data both give null, which the handlers treat as
// nothing to do.
template <class Answer>
const Answer* answerOf(TEvent* event) {
    return event != nullptr ? static_cast<const Answer*>(event->data) : nullptr;
}

// Copies the ids in list order, so the request built from them no longer depends on the store's
// list.
std::vector<uint64_t> idsOf(const std::vector<FrendData>& list) {
    std::vector<uint64_t> ids;
    for (const FrendData& f : list) ids.push_back(f.playerId);
    return ids;
}

// Opens screen `id` on `target` unless it is open already.
void openOn(unsigned id, void* target) {
    // A target marks a screen as open: one that already has a target is left alone, so a second
    // press does not register it again.
    if (CMediator* screen = town()->getMediator(id, true); screen != nullptr && screen->getTarget() == nullptr)
        screen->registerTarget(target);
}

}  // namespace

// ---------------------------------------------------------------- rows

FriendRowsMediator::~FriendRowsMediator() { releaseSlots(); }

// Each pointer is cleared after its release, so the second call is harmless: the tabs' destructors
// call this first, and the base destructor calls it again.
void FriendRowsMediator::releaseSlots() {
    for (Slot*& slot : m_slots) {
        if (slot == nullptr) continue;
        slot->release();
        slot = nullptr;
    }
}

// Starts a new touch: remembers where it began and forgets any earlier drag. The slots get false
// as the second argument for a press; onTouchEnd passes true for the release. An event without a
// location leaves the previous touch's state as it was.
void FriendRowsMediator::pressRows(TEvent* event) {
    cocos2d::Vec2 at;
    if (!touchLocation(event, at)) return;
    touchBegin = at;
    touchMoved = false;
    for (int i = 0; i < kRows; ++i)
        if (Slot* slot = slotAt(i)) slot->m_mediator->isinTheSlot(at, false, false);
}

// The flag is only ever set here, so a finger that strays too far and comes back to its start
// still counts as a drag until the next press.
void FriendRowsMediator::dragRows(TEvent* event) {
    cocos2d::Vec2 at;
    if (touchLocation(event, at) && beyondTap(touchBegin, at)) touchMoved = true;
}

// Gives null when there is no such mediator or it is of another type, so callers test the result
// before using it.
FriendMediator* FriendRowsMediator::friendList() const {
    return dynamic_cast<FriendMediator*>(town()->getMediator(FriendMediator::kTownScreen, false));
}

// A layout without the named node is accepted silently.
void FriendRowsMediator::show(const std::string& name, bool visible) const {
    if (cocos2d::Node* n = node(name)) n->setVisible(visible);
}

void FriendRowsMediator::buildView(const char* layout, const char* owner, int slotType) {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(layout, owner, static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Director::getInstance()->getVisibleSize());
    if (auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scrollView"));
        scroll != nullptr && scroll->getContainer() != nullptr) {
        // Taps on the rows reach the screen's own touch handling through the list.
        scroll->setSwallowsTouches(false);
        // A scroll offset places the container's lower left corner, so this shows the top of the
        // list: with a view 400 high and a container 970 high, y becomes -570 and the two upper
        // edges meet.
        scroll->setContentOffset(
            cocos2d::Vec2(0, scroll->getViewSize().height - scroll->getContainer()->getContentSize().height), false);
    }
    // Finds a label by its numbered name. It gives null for a missing node or one that is no
    // label, and the drawing code skips null fields.
    auto label = [this](const char* format, int n) {
        char name[32];
        std::snprintf(name, sizeof name, format, n);
        return dynamic_cast<cocos2d::Label*>(node(name));
    };
    for (int i = 0; i < kRows; ++i) {
        // The layout counts its rows from one while the arrays count from zero: row 0 is "node1",
        // "status1", "name1", and row 9 is "node10".
        const int n = i + 1;
        FriendItemUi& row = m_rows[static_cast<size_t>(i)];
        row.root = node("node" + std::to_string(n));
        row.status = label("status%d", n);
        row.name = label("name%d", n);
        row.fightingCapacity = label("fight_num%d", n);
        row.level = label("lv%d", n);
        auto* badge = dynamic_cast<cocos2d::Sprite*>(node("vocation" + std::to_string(n)));
        // A row without a badge sprite still gets a slot, so all ten entries are filled once this
        // loop is done.
        Slot* slot = badge != nullptr ? new Slot(badge) : new Slot();
        // Only slots with a type learn their row, here the zero-based one, which matches the index
        // into players().
        if (slotType != 0) {
            slot->m_mediator->SetSlotType(slotType);
            slot->m_mediator->m_index = i;
        }
        m_slots[static_cast<size_t>(i)] = slot;
    }
}

// Redraws everything from the store's current list; the model's answer handlers call it after each
// change. It does nothing before the view exists.
void FriendRowsMediator::upDateFriendListUI() {
    if (!m_view) return;
    const std::vector<FrendData>& list = players();
    // All rows are hidden first, so rows left from a longer list disappear when the list shrinks.
    for (const FriendItemUi& row : m_rows)
        if (row.root != nullptr) row.root->setVisible(false);
    // The layout has ten rows, so players past the tenth are not drawn, though they stay in the
    // store.
    const int shown = std::min(static_cast<int>(list.size()), kRows);
    for (int i = 0; i < shown; ++i) {
        const FrendData& f = list[static_cast<size_t>(i)];
        const FriendItemUi& row = m_rows[static_cast<size_t>(i)];
        if (row.root != nullptr) row.root->setVisible(true);
        if (row.name != nullptr) row.name->setString(f.name);
        if (row.level != nullptr) row.level->setString("Lv " + std::to_string(f.level));
        if (row.fightingCapacity != nullptr) row.fightingCapacity->setString(std::to_string(f.fightingCapacity));
        if (Slot* slot = m_slots[static_cast<size_t>(i)])
            slot->m_mediator->setBgIcon(IconManager::getInstance()->getJobSf(static_cast<int>(f.job)));
        // Only state 1 counts as offline; every other value is shown as online.
        const bool offline = f.state == 1;
        drawFriendStatus(row.status, {offline ? kOfflineText : kOnlineText, -1, !offline});
    }
    // Without a scroll view the rows are already drawn by now, and only the resizing is skipped.
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scrollView"));
    if (scroll == nullptr || scroll->getContainer() == nullptr) return;
    const cocos2d::Size view = scroll->getViewSize();
    const float h = static_cast<float>(shown) * kRowHeight;
    cocos2d::Node* centre = node("centerNode");
    // The content is never smaller than the view. With a view 400 high, three rows need 291 and
    // the content stays 400; ten rows need 970 and the content grows to that.
    const cocos2d::Size content = h <= view.height ? view : cocos2d::Size(view.width, h);
    scroll->getContainer()->setContentSize(content);
    // The y axis points up, so centerNode has to move to the new content height to stay at the
    // content's upper edge.
    if (centre != nullptr) centre->setPositionY(content.height);
    // Every redraw returns the list to its top. The widths are equal, so x is 0; y is 0 for a
    // short list and, with a view 400 high, -570 for ten rows.
    scroll->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height), false);
}

// ---------------------------------------------------------------- search

void FriendSearchMediator::buildSearch(float narrowBy) {
    cocos2d::Node* place = node("editSp");
    // The parent is needed as well, because the edit box is added beside "editSp" and not inside
    // it.
    if (place == nullptr || place->getParent() == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "friend search: no \"editSp\" node");
        return;
    }
    const cocos2d::Size size = place->getContentSize();
    // The box takes the place's size, less narrowBy in width: the received tab gives up 20, the
    // sent tab 10.
    initEditBox(cocos2d::Size(size.width - narrowBy, size.height), place->getPosition());
}

void FriendSearchMediator::initEditBox(cocos2d::Size size, cocos2d::Vec2 position) {
    cocos2d::Node* place = node("editSp");
    m_box.hold(cocos2d::ui::EditBox::create(size, static_cast<cocos2d::Node*>(nullptr)));
    if (!m_box || place == nullptr || place->getParent() == nullptr) return;
    // The position is in the coordinates of the parent of "editSp", where the box is added below.
    // With the anchor at the lower left corner, the box begins 45 to the right of the given point.
    m_box->setPosition(position + cocos2d::Vec2(45, 0));
    m_box->setAnchorPoint(cocos2d::Vec2(0, 0));
    m_box->setPlaceholderFontColor(cocos2d::Color3B::WHITE);
    m_box->setReturnType(cocos2d::ui::EditBox::KeyboardReturnType::DONE);
    m_box->setInputFlag(cocos2d::ui::EditBox::InputFlag::SENSITIVE);
    m_box->setMaxLength(kNameLimit);
    m_box->setFontSize(kFontSize);
    // The box gets a plain pointer to this object, which is why both tabs' destructors set the
    // delegate back to null.
    m_box->setDelegate(this);
    place->getParent()->addChild(m_box.get());
}

// Hides the "name" node once something has been typed; an empty box leaves that node as it is.
void FriendSearchMediator::editBoxReturn(cocos2d::ui::EditBox* box) {
    if (box != nullptr && !box->getText().empty()) show("name", false);
}

// True means that a request really went out; the received tab's controller plays its click sound
// only then.
bool FriendSearchMediator::search() {
    // A box that could not be made reads as empty text, so the player gets the empty-name notice.
    const std::string text = m_box ? m_box->getText() : std::string();
    // The comparison is exact, so a name that differs only in case is sent to the server.
    if (text == GameServerData::getInstance()->getPlayerMyself()->getName()) {
        friendNotice(kSelfText);
        return false;
    }
    if (text.empty()) {
        friendNotice(kEmptyNameText);
        return false;
    }
    FriendSearchRequest request;
    request.set_name(text);
    ServerTool::getInstance()->send(kSearchRequest, request);
    return true;
}

void FriendSearchMediator::onAnswerSearch(TEvent* event) {
    const auto* a = answerOf<FriendListAnswer>(event);
    if (a == nullptr) return;
    if (a->result() != 0) {
        logFriendResult("onAnswerSearch", __LINE__, a->result());
        // Only 32, no such player, is told to the player; other failures are just logged.
        if (a->result() == 32) friendNotice(kNoSuchPlayerText);
        return;
    }
    // A success that names nobody opens nothing. Otherwise only the first id counts, even if
    // several came.
    if (a->playerid_size() == 0) return;
    const uint64_t id = a->playerid(0);
    // The last argument is true only for a player who is not yet a friend.
    openPlayerViewFrom(getTarget(), id, !store()->isHaveThisFriend(id));
}

// ---------------------------------------------------------------- add-friend tab (131)

AddFriendMediator::~AddFriendMediator() {
    // The parent node holds a reference to the box too, so the box can outlive this object and
    // must not keep calling it.
    if (m_box) m_box->setDelegate(nullptr);
    releaseSlots();
    deleteTriad();
    // The rows are taken out of the container only after the slots on their badges have been
    // released.
    if (auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scrollView"));
        scroll != nullptr && scroll->getContainer() != nullptr)
        scroll->getContainer()->removeAllChildren();
}

void AddFriendMediator::initContorler() { m_controller = new AddFriendController(); }

void AddFriendMediator::inited() {
    // Slot type 0: the badges of this tab get neither a type nor a row number, so unlike those of
    // the sent tab they have no tap action.
    buildView("ui/Friends/FriendsList1.ccbi", "Friends1Layer", 0);
    buildSearch(20);
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

const std::vector<FrendData>& AddFriendMediator::players() const { return store()->getApplications(); }

// The first release can destroy this object, so what follows uses only static names and free
// functions, no member.
void AddFriendMediator::closeByBox() {
    town()->releaseMediator(kTownScreen);
    town()->releaseMediator(ApplyFriendListMediator::kTownScreen);
    sound();
}

cocos2d::Rect AddFriendMediator::getNearFriendBtnPosition() const { return friendButtonRect(node("neadFriendBtn")); }

// The overlay is the friend list's, so the list's add button and 369 end it.
bool AddFriendMediator::guideNearFriendBtn(GuiPareStruct* pare) {
    // Without a friend list no overlay is opened, yet the result is still true.
    if (FriendMediator* list = friendList()) list->openShielDingLaryer(pare, getNearFriendBtnPosition());
    return true;
}

// ---------------------------------------------------------------- sent-applications tab (130)

ApplyFriendListMediator::~ApplyFriendListMediator() {
    // The order is the same as in the other tab's destructor: first the delegate is detached, then
    // the slots are released, then the rest is torn down.
    if (m_box) m_box->setDelegate(nullptr);
    releaseSlots();
    deleteTriad();
}

void ApplyFriendListMediator::initContorler() { m_controller = new ApplyFriendListController(); }

void ApplyFriendListMediator::inited() {
    buildView("ui/Friends/FriendsList2.ccbi", "Friends2Layer", kSentSlotType);
    buildSearch(10);
}

const std::vector<FrendData>& ApplyFriendListMediator::players() const { return store()->getSentApplications(); }

// As in the other tab, no member may be used once this screen has been released. No sound is
// played here.
void ApplyFriendListMediator::closeByBox() {
    town()->releaseMediator(kTownScreen);
    town()->releaseMediator(AddFriendMediator::kTownScreen);
}

void ApplyFriendListMediator::creatGiftTip(int row) {
    const auto& sent = players();
    // The row was fixed when the slots were built, but the list can be shorter than ten or have
    // changed since, so it is checked against the store's present size.
    if (row < 0 || static_cast<size_t>(row) >= sent.size()) return;
    openPlayerViewFrom(getTarget(), sent[static_cast<size_t>(row)].playerId, false);
}

// ---------------------------------------------------------------- tab input

FriendTabController::~FriendTabController() {
    FriendSearchMediator* screen = tab();
    // The view is passed as null when no mediator is attached.
    m_touches.stop(screen != nullptr ? screen->getView() : nullptr);
}

void FriendTabController::inited() {
    GUILayer* view = tab()->getView();
    if (view == nullptr) return;
    m_touches.listen(view);
    TEventDispathcher* d = view->getDispatcher();
    // These handles run private forwarders that call the virtual click methods, so this one
    // registration reaches the overrides of either tab.
    d->addEventListener("onCloseClick", m_close);
    d->addEventListener("onSearchClick", m_search);
    d->addEventListener("onNearClick", m_near);
    d->addEventListener("onApplyClick", m_apply);
}

void FriendTabController::onSearchClick(TEvent*) { tab()->search(); }

void FriendTabController::onTouchDown(TEvent* event) { tab()->pressRows(event); }

void FriendTabController::onTouchMove(TEvent* event) { tab()->dragRows(event); }

// The close box releases this tab (and this controller): nothing may follow.
void FriendTabController::onTouchEnd(TEvent* event) {
    FriendSearchMediator* screen = tab();
    cocos2d::Vec2 at;
    // A drag ends here without any action, on the rows as well as on the close box.
    if (!touchLocation(event, at) || screen->touchMoved) return;
    // The close box is tested before the rows, so a touch inside it never reaches a badge. Its box
    // is in world coordinates, like the touch.
    if (cocos2d::Node* close = screen->node("close"); close != nullptr && worldBox(close).containsPoint(at)) {
        screen->closeByBox();
        return;
    }
    for (int i = 0; i < FriendRowsMediator::kRows; ++i)
        if (Slot* slot = screen->slotAt(i)) slot->m_mediator->isinTheSlot(at, true, false);
}

void AddFriendController::initModle() { m_modle = new AddFriendModel(); }

void AddFriendController::inited() {
    // The base adds the touches and the shared buttons; this part adds only the agree and refuse
    // buttons.
    FriendTabController::inited();
    GUILayer* view = tab()->getView();
    if (view == nullptr) return;
    TEventDispathcher* d = view->getDispatcher();
    // The event names are easy to mix up: "onArgeeClick" and "onRefuseClick" act on all
    // applications, "onAgreeClick" and "onRerfuseClick" on one row. They must match the layout's
    // spelling exactly.
    d->addEventListener("onArgeeClick", m_agreeAll);
    d->addEventListener("onRefuseClick", m_refuseAll);
    d->addEventListener("onAgreeClick", m_agree);
    d->addEventListener("onRerfuseClick", m_refuse);
}

void AddFriendController::onCloseClick(TEvent*) { tab()->closeByBox(); }

void AddFriendController::onApplyClick(TEvent*) {
    // The target is read first, because releasing this tab below can destroy both the tab and this
    // controller. The sound needs neither.
    void* target = tab()->getTarget();
    openOn(ApplyFriendListMediator::kTownScreen, target);
    town()->releaseMediator(AddFriendMediator::kTownScreen);
    sound();
}

void AddFriendController::onNearClick(TEvent*) {
    openOn(kSuggestScreen, tab()->getTarget());
    if (FriendMediator* list = tab()->friendList()) list->clearGuideLayerrAndSendMsg();
    sound();
}

void AddFriendController::onSearchClick(TEvent*) {
    if (tab()->search()) sound();
}

void AddFriendController::onAgreeClick(TEvent* event) {
    const auto& incoming = store()->getApplications();
    const int t = friendButtonTag(event);
    // The tag is the row's index in the store's list. A negative tag or one past the end, say 3
    // with three applications, is ignored.
    if (t < 0 || static_cast<size_t>(t) >= incoming.size()) return;
    // A list exactly at its cap is full: with a cap of 50, 49 friends let the request through and
    // 50 bring the notice.
    if (static_cast<int>(store()->getFriends().size()) >= currentFriendCap()) {
        friendNotice(kFullText);
        return;
    }
    sendFriendIds(kAgreeRequest, {incoming[static_cast<size_t>(t)].playerId});
    sound();
}

void AddFriendController::onRerfuseClick(TEvent* event) {
    const auto& incoming = store()->getApplications();
    const int t = friendButtonTag(event);
    if (t < 0 || static_cast<size_t>(t) >= incoming.size()) return;
    // Refusing takes up no place in the friend list, so there is no cap check here.
    sendFriendIds(kRefuseRequest, {incoming[static_cast<size_t>(t)].playerId});
    sound();
}

void AddFriendController::onAllAgreeClick(TEvent*) {
    // The cap is tested before the empty list, so a player with a full list sees the full notice
    // even without applications.
    if (static_cast<int>(store()->getFriends().size()) >= currentFriendCap()) {
        friendNotice(kFullText);
        return;
    }
    if (store()->getApplications().empty()) {
        friendNotice(kNoApplicationText);
        return;
    }
    // Sends every application in the store, also those past the ten drawn, and even if fewer
    // places than that are left.
    sendFriendIds(kAgreeRequest, idsOf(store()->getApplications()));
    sound();
}

void AddFriendController::onAllRerFuerClick(TEvent*) {
    // An empty list is answered with a notice and no request goes out.
    if (store()->getApplications().empty()) {
        friendNotice(kNoApplicationText);
        return;
    }
    sendFriendIds(kRefuseRequest, idsOf(store()->getApplications()));
    sound();
}

void ApplyFriendListController::initModle() { m_modle = new ApplyFriendListModel(); }

void ApplyFriendListController::onCloseClick(TEvent*) { tab()->closeByBox(); }

void ApplyFriendListController::onApplyClick(TEvent*) {
    // Read before the release below, after which neither the tab nor this controller may be used.
    void* target = tab()->getTarget();
    openOn(AddFriendMediator::kTownScreen, target);
    town()->releaseMediator(ApplyFriendListMediator::kTownScreen);
}

void ApplyFriendListController::onNearClick(TEvent*) {
    openOn(kSuggestScreen, tab()->getTarget());
    town()->releaseMediator(AddFriendMediator::kTownScreen);
}

// ---------------------------------------------------------------- tab models

AddFriendModel::~AddFriendModel() {
    // Handlers are removed only if inited() added them. They point into this object, so each one
    // listened to there has to be removed here.
    if (!m_listening) return;
    ServerTool* tool = ServerTool::getInstance();
    tool->removeMsg(kSearchAnswer, m_search);
    tool->removeMsg(kIncomingAnswer, m_list);
    tool->removeMsg(kAgreeAnswer, m_agreed);
    tool->removeMsg(kRefuseAnswer, m_refused);
    tool->removeMsg(kDelAnswer, m_deleted);
}

void AddFriendModel::inited() {
    requestAddFriendList();
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(kSearchAnswer, m_search);
    tool->listenMsg(kIncomingAnswer, m_list);
    tool->listenMsg(kAgreeAnswer, m_agreed);
    tool->listenMsg(kRefuseAnswer, m_refused);
    tool->listenMsg(kDelAnswer, m_deleted);
    m_listening = true;
}

void AddFriendModel::requestAddFriendList() { sendFriendCommon(kIncomingRequest); }

void AddFriendModel::onAnswerSearch(TEvent* event) { tab()->onAnswerSearch(event); }

// The answer itself is not read; the rows are drawn from what the store holds at this moment.
void AddFriendModel::onAnswerAddFriendList(TEvent*) { tab()->upDateFriendListUI(); }

void AddFriendModel::onAgreeCallBack(TEvent* event) {
    const auto* a = answerOf<FriendOperatorAnswer>(event);
    if (a == nullptr) return;
    switch (a->result()) {
        case 0: {
            // One accepted player is named in the tip; several share a single general notice after
            // the loop, and an empty id list brings neither.
            const bool one = a->playerid_size() == 1;
            for (uint64_t id : a->playerid()) {
                // The name is looked up by id in the store, so this has to happen before the
                // application is deleted on the line after it.
                if (one)
                    CommonTipsManage::getInstance()->playAnimTipsTextByString(
                        formatTableText(tableText(kAgreedOneText).c_str(), store()->getApplyFriendNameBy(id)));
                store()->delApllyListById(id);
            }
            if (a->playerid_size() > 1) friendNotice(kAgreedManyText);
            tab()->upDateFriendListUI();
            // The agreed players are now friends, so the friend list is requested anew.
            sendFriendCommon(kFriendListRequest);
            return;
        }
        // Results 30 and 31, a full list on their side or on ours, leave the applications in
        // place.
        case 30: friendNotice(kTheirListFullText); return;
        case 31: friendNotice(kOwnListFullText); return;
        case 37:
            friendNotice(kGoneText);
            // With result 37 the applications are dropped as on success, but nobody became a
            // friend, so the friend list is not requested again.
            for (uint64_t id : a->playerid()) store()->delApllyListById(id);
            tab()->upDateFriendListUI();
            return;
        default: logFriendResult("onAgreeCallBack", __LINE__, a->result());
    }
}

void AddFriendModel::onRefusedCallBacck(TEvent* event) {
    const auto* a = answerOf<FriendOperatorAnswer>(event);
    if (a == nullptr) return;
    if (a->result() != 0) {
        logFriendResult("onRefusedCallBacck", __LINE__, a->result());
        return;
    }
    // The store is changed before the redraw and before the friend list checks its red mark, since
    // the rows are drawn from the store.
    for (uint64_t id : a->playerid()) store()->delApllyListById(id);
    tab()->upDateFriendListUI();
    // With the friend list closed there is nothing to redraw.
    if (FriendMediator* list = tab()->friendList()) list->checkIsShowRed();
}

void AddFriendModel::onDelFriendCallBack(TEvent* event) {
    const auto* a = answerOf<FriendOperatorAnswer>(event);
    if (a == nullptr) return;
    if (a->result() != 0) {
        logFriendResult("onDelFriendCallBack", __LINE__, a->result());
        return;
    }
    // The answer to a friend's deletion also removes any application from the same players, so the
    // rows are redrawn here too.
    for (uint64_t id : a->playerid()) store()->delApllyListById(id);
    tab()->upDateFriendListUI();
}

ApplyFriendListModel::~ApplyFriendListModel() {
    // The same rule as in the other model: only handlers that inited() registered are taken off
    // again.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kSentAnswer, m_list);
    ServerTool::getInstance()->removeMsg(kSearchAnswer, m_search);
}

void ApplyFriendListModel::inited() {
    requestHaveApplyFriendList();
    ServerTool::getInstance()->listenMsg(kSentAnswer, m_list);
    ServerTool::getInstance()->listenMsg(kSearchAnswer, m_search);
    m_listening = true;
}

void ApplyFriendListModel::requestHaveApplyFriendList() { sendFriendCommon(kSentRequest); }

// Redraws from the store; the event is not used.
void ApplyFriendListModel::onAnswerList(TEvent*) { tab()->upDateFriendListUI(); }

// Both models listen for 296 and hand it to the search code their tabs share.
void ApplyFriendListModel::onAnswerSearch(TEvent* event) { tab()->onAnswerSearch(event); }

}  // namespace fightNS

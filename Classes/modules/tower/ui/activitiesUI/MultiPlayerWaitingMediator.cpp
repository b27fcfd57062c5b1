/*
 * Runs the waiting room of a team copy: its seats, locks, rewards, start or ready button and a
 * small team chat. The controller turns clicks and touches into requests, while the model listens
 * for the server's messages and passes changes of the room to the controller, which redraws
 * through the mediator. The mediator keeps the shared state: the player id of each seat, with 0
 * for nobody, the owner flag, the figures and the reward icons. The chat lines live in the game's
 * chat data, and the table reads them from there. setRaid has to come before the seats are filled,
 * since the times left are counted from the copy's row. Hiding the room empties its seats, so it
 * must be filled again before it is next shown.
 */
#include "modules/tower/ui/activitiesUI/MultiPlayerWaitingMediator.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "ChatRequest.pb.h"
#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "PlayerInfoAttrs.h"
#include "RaidRoomLeaveNotify.pb.h"
#include "RaidRoomLockAnswer.pb.h"
#include "RaidRoomStatusNotify.pb.h"
#include "RaidRoomTirenNotify.pb.h"
#include "RaidRoomTirenRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "game/ChatData.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/common/Utf8Text.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesUI/InvitationUIMediator.h"
#include "modules/tower/ui/activitiesUI/TeamCopyStage.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

namespace fightNS {
namespace {

constexpr unsigned kInviteScreen = 187, kChatScreen = 1;
// The z-order given to the player view, the invitation and the chat window so that they lie over
// the room.
constexpr int kAboveRoom = 25;
constexpr int kMemberOnly = 632, kKicked = 633, kRoomFull = 634, kNotAllReady = 636, kInvalidText = 408, kChannelText = 630;
constexpr int kListRequest = 662, kRecordRequest = 676, kChatRequest = 23, kChatAnswer = 24, kChatNotice = 25;
// Seat and icon reaches are half-widths and half-heights around a node's position; the kick reach
// runs from the mark's position to the right and upward only.
constexpr float kSeatReachX = 50, kSeatReachY = 90, kKickReach = 50, kIconReach = 37.5f;
const char* const kSheets[] = {"ui/allplist/Boss.plist", "ui/allplist/DialogBox.plist", "ui/allplist/CopyActWord.plist"};
const cocos2d::Color3B kOtherName(255, 198, 0), kChatBlue(0, 246, 255), kVipYellow(255, 255, 0);
const cocos2d::Color3B kGreen(0, 255, 0), kRed(255, 0, 0);
constexpr const char* kFont = "DroidSansFallback.ttf";
constexpr float kTableWidth = 450, kTableHeight = 60;

GameConfigData* tables() { return GameConfigData::getInstance(); }
// Gives 0 without a player, the same value that marks an empty seat, so compare it with seats that
// are known to be taken.
uint64_t ownId() { return me() != nullptr ? me()->getId() : 0; }
// The cast is unchecked: T has to be the message type that belongs to the id the handler is
// registered under.
template <class T>
const T* answerOf(TEvent* event) {
    return event != nullptr ? static_cast<const T*>(event->data) : nullptr;
}
bool shown(const cocos2d::Node* node) { return node != nullptr && node->isVisible(); }
void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }
// Called before frames are set by name, because a frame can be found by name only once its sheet
// is in the cache.
void addSheets() {
    for (const char* sheet : kSheets) cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}
// With create false this just looks for an open chat window and gives null if there is none.
CharUIMediator* chatWindow(bool create) {
    return dynamic_cast<CharUIMediator*>(CommonMediatorManager::getInstance()->getMediator(kChatScreen, create));
}
// A reference to the stored list, not a copy: a line pushed here is in the game's chat data, and
// the table shows it after its next reloadData.
std::vector<std::unique_ptr<ChatDataBase>>& teamLines() {
    return GameServerData::getInstance()->getChatData()->getMsgList(MultiPlayerWaitingMediator::kTeamChannel);
}
// trimString gets a writable pointer, so it works on a local copy; the result is copied out before
// that buffer goes away.
std::string trimmed(const std::string& text) {
    std::string buffer = text;
    const char* t = trimString(buffer.data());
    return t != nullptr ? std::string(t) : std::string();
}
// subUtfString hands over a C buffer that the caller frees; the text is copied into a string
// first, and null becomes an empty string.
std::string utfPart(const std::string& text, int from, int to) {
    char* part = subUtfString(text.c_str(), from, to);
    if (part == nullptr) return std::string();
    std::string out(part);
    std::free(part);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- controller

MultiPlayerWaitingController::~MultiPlayerWaitingController() {
    // The handlers are registered in inited, so a controller that never got that far has nothing
    // to take back.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kChatNotice, m_chatNotify);
    ServerTool::getInstance()->removeMsg(kChatAnswer, m_chatAnswer);
}

void MultiPlayerWaitingController::initModle() { m_modle = new MultiPlayerWaitingModel(); }

MultiPlayerWaitingModel* MultiPlayerWaitingController::getModel() const {
    return static_cast<MultiPlayerWaitingModel*>(m_modle);
}

// The cast relies on this controller being created by MultiPlayerWaitingMediator alone, in
// initContorler.
MultiPlayerWaitingMediator* MultiPlayerWaitingController::screen() const {
    return static_cast<MultiPlayerWaitingMediator*>(m_mediator);
}

// Connects the layout's buttons, the raw touches and the two chat messages. The destructor must
// remove the same two chat handles, so a message added here needs its counterpart there.
void MultiPlayerWaitingController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        // One-by-one dispatch delivers single touches, which suits the press and release pair that
        // m_touched and m_armed follow.
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    using C = MultiPlayerWaitingController;
    m_events.on(view, "onReturnClick", this, &C::onCloseClick);
    m_events.on(view, "onStartClick", this, &C::onStartClick);
    m_events.on(view, "onInvitionClick", this, &C::onInvitionClick);
    m_events.on(view, "onSendClick", this, &C::onSendClick);
    m_events.on(view, "onSpeakClick", this, &C::onChatClick);
    m_events.on(view, kGUITouchBegan, this, &C::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &C::onTouchEnd);
    ServerTool::getInstance()->listenMsg(kChatNotice, m_chatNotify);
    ServerTool::getInstance()->listenMsg(kChatAnswer, m_chatAnswer);
    m_listening = true;
    addSheets();
}

// Fills the seats from the notice stored by setNotify, which must be called first. Seats the
// notice does not mention stay as they are, so a notice with just one new player adds that player
// to the room.
void MultiPlayerWaitingController::initData() {
    addSheets();
    const tagMultiRaidSet* copy = teamCopyRow(screen()->getTeamCopyId());
    for (const ScenePlayerInfo& entry : m_notify.playerinfo()) {
        const int seat = static_cast<int>(entry.pos());
        if (seat < 0 || seat >= kSeats) continue;  // a seat the room does not have
        // A locked seat shows its lock and gets no player, whatever else the entry holds.
        if (entry.lock() != 0) {
            setShown(screen()->seatNode("LockNode", seat), true);
            continue;
        }
        const PlayerBaseInfo& info = entry.playerinfo();
        if (info.playerid() == 0) continue;
        // The times left need the copy's daily count, so without its row the pass ends here.
        if (copy == nullptr) return;
        MultiPlayerWaitingMediator::SeatFill fill;
        fill.name = info.name();
        // The label keeps the colour it has; fillSeatLabels recolours a name only when this flag
        // is set.
        fill.nameColoured = false;
        fill.level = static_cast<int>(getAttrValueFromPlayerInfo(&info, ATTR_LEVEL));
        fill.fightingCapacity = static_cast<int>(getAttrValueFromPlayerInfo(&info, ATTR_FIGHTING_CAPACITY));
        fill.avatar = static_cast<int>(getAttrValueFromPlayerInfo(&info, ATTR_AVATAR_ID));
        // Bought runs add to the daily ones and used runs are taken off: 1 bought + 3 daily - 2
        // used leaves 2, shown in green, while 0 or less is shown in red.
        fill.timesLeft = static_cast<int>(entry.buycount()) + multiRaidDailyTimes(*copy) - static_cast<int>(entry.dekaroncount());
        fill.ready = entry.status() != 0;
        fill.captain = info.master() != 0;
        screen()->fillSeat(seat, info.playerid(), fill);
    }
}

// Empties a seat on screen without sending anything; the request is the model's kickPlayer. It
// serves kicks and departures alike, and a second call for the same player does nothing, because
// the first one has already cleared the id that seatOf looks for.
void MultiPlayerWaitingController::kickPlayer(uint64_t playerId) {
    // Empty seats hold 0, so seatOf(0) would find the first empty seat instead of a player.
    if (playerId == 0) return;
    const int seat = screen()->seatOf(playerId);
    if (seat < 0) return;
    setShown(screen()->seatNode("OpenNode", seat), false);
    setShown(screen()->seatNode("ready", seat), false);
    // The figure first: it is freed only while it still hangs in its holder.
    screen()->figure(seat).free();
    if (cocos2d::Node* holder = screen()->seatNode("figure_node", seat)) holder->removeAllChildren();
    // Last step, so that seatOf, the touch code and the leader marks no longer meet the player.
    screen()->setSeatPlayer(seat, 0);
}

// Takes a zero-based seat index. The range is checked on the full 64 bits, before the cast to int,
// so a large value cannot wrap round to a real seat.
void MultiPlayerWaitingController::lockPlayerPos(uint64_t seat, int status) {
    if (seat >= static_cast<uint64_t>(kSeats)) return;
    setShown(screen()->seatNode("LockNode", static_cast<int>(seat)), status > 0);
}

// A status of 1 or more shows the seat's ready mark, and 0 hides it. A player who has no seat here
// is ignored.
void MultiPlayerWaitingController::readyNotify(uint64_t playerId, int status) {
    addSheets();
    const int seat = playerId == 0 ? -1 : screen()->seatOf(playerId);
    if (seat < 0) return;
    setShown(screen()->seatNode("ready", seat), status >= 1);
    // The button's picture speaks for one's own state, so other players' notices leave it alone.
    if (playerId == ownId()) setFrameIfAny(screen()->node("enterPic"), status < 1 ? "GetReady.png" : "GetReadying.png");
}

// Goes over the open seats and redraws the corner mark: the leader gets the boss icon at full
// size, the others the small close icon. When one's own seat comes by, the start button's picture
// follows the new role.
void MultiPlayerWaitingController::setTeamLeader(uint64_t playerId) {
    addSheets();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!shown(screen()->seatNode("OpenNode", seat))) continue;
        cocos2d::Node* mark = screen()->seatNode("close", seat);
        const bool leader = screen()->seatPlayer(seat) == playerId;
        if (leader) {
            setFrameIfAny(mark, "LittleBossIcon.png");
            if (mark != nullptr) mark->setScale(1.0f);
            // The leader starts the raid rather than getting ready, so this seat carries no ready
            // mark.
            setShown(screen()->seatNode("ready", seat), false);
        } else {
            setFrameIfAny(mark, "Close1.png");
            if (mark != nullptr) mark->setScale(0.55f);
        }
        // What follows concerns the player at this device: the owner flag and the button.
        if (screen()->seatPlayer(seat) != ownId()) continue;
        if (leader) {
            screen()->setOwner(true);
            setFrameIfAny(screen()->node("enterPic"), "Kaishi.png");
        } else {
            // Ready or not is read back from the mark on the seat, because the room keeps no
            // separate flag for it.
            setFrameIfAny(screen()->node("enterPic"), shown(screen()->seatNode("ready", seat)) ? "GetReadying.png" : "GetReady.png");
        }
    }
}

// Opens the player view over the room with its buttons switched off, then sends it the id by
// message.
void MultiPlayerWaitingController::selectPlayer(uint64_t playerId) {
    auto* view = dynamic_cast<ViewPlayerMediator*>(TowerMediatorManager::getInstance()->getMediator(97, true));
    if (view != nullptr) {
        view->registerTarget(m_mediator->getTarget());
        if (view->getView() != nullptr) view->getView()->setLocalZOrder(kAboveRoom);
        view->setShowBtn(false);
    }
    // The pointer leads to this method's parameter, so it is valid only until the method returns.
    TMessage::getInstance()->sendMsg(ViewPlayerMediator::kShowPlayer, &playerId);
}

// Shows the item's tips at the lower right of the icon: an icon of 80 by 80 at (300, 200) puts
// them at (340, 160).
void MultiPlayerWaitingController::showRewardTips(int itemId, cocos2d::Sprite* icon) {
    cocos2d::Node* holder = screen()->node("tipsNode");
    if (holder == nullptr || icon == nullptr) return;
    // Reward icons lie at z-order 100 and their frames at 99, so the tips come to 102, above both.
    holder->setLocalZOrder(icon->getLocalZOrder() + 2);
    const cocos2d::Vec2 at = worldPositionOf(icon);
    const cocos2d::Size size = icon->getContentSize();
    showItemTips(itemId, cocos2d::Vec2(at.x + size.width / 2, at.y - size.height / 2), holder,
                 kTipsItems | kTipsEquipment | kTipsHenchmanEquipment | kTipsPetItems | kTipsFashion);
}

// Turns a touch into one number: the seat index for a seat, kKickBase plus the seat for its kick
// mark, the item id for a reward icon, or -1. checkTouchUp takes the number apart in the same
// order, so the two must change together.
int MultiPlayerWaitingController::itemAt(cocos2d::Touch* touch) const {
    const cocos2d::Vec2 p = touch->getLocation();
    for (int seat = 0; seat < kSeats; ++seat) {
        cocos2d::Node* open = screen()->seatNode("OpenNode", seat);
        if (open == nullptr) continue;
        const cocos2d::Vec2 at = worldPositionOf(open);
        // The seat's box is tested before its kick mark and wins where they overlap. Visibility is
        // not asked, so an empty or locked seat can be hit too. With the seat at (200, 300), a
        // touch at (240, 380) is 40 and 80 away and counts.
        if (std::abs(p.x - at.x) <= kSeatReachX && std::abs(p.y - at.y) <= kSeatReachY) return seat;
        cocos2d::Node* kick = screen()->seatNode("close", seat);
        if (!open->isVisible() || !shown(kick)) continue;
        // Measured from the mark's position, not around it: offsets of (20, 15) hit, (-5, 15) do
        // not.
        const cocos2d::Vec2 d = p - worldPositionOf(kick);
        if (d.x > 0 && d.x <= kKickReach && d.y > 0 && d.y <= kKickReach) return kKickBase + seat;
    }
    for (cocos2d::Sprite* icon : screen()->rewardIcons()) {
        const cocos2d::Vec2 at = worldPositionOf(icon);
        // The tag is the item id that initItemSprite stored on the icon.
        if (std::abs(p.x - at.x) <= kIconReach && std::abs(p.y - at.y) <= kIconReach) return icon->getTag();
    }
    return -1;
}

// Remembers what was pressed, so that checkTouchUp can tell whether the finger is still on the
// same thing.
bool MultiPlayerWaitingController::checkTouchDown(cocos2d::Touch* touch) {
    m_touched = itemAt(touch);
    return m_touched >= 0;
}

// Acts only if press and release hit the same item, so sliding off a seat or a kick mark cancels
// the action. Returns whether the touch was used up.
bool MultiPlayerWaitingController::checkTouchUp(cocos2d::Touch* touch) {
    const int item = itemAt(touch);
    if (item < 0 || item != m_touched) return false;
    if (item < kSeats) {
        const uint64_t member = screen()->seatPlayer(item);
        // Nobody sits here: a plain member is told that this is not for members, and for the owner
        // nothing happens.
        if (!shown(screen()->seatNode("OpenNode", item)) || member == 0) {
            if (!screen()->isOwner()) notice(kMemberOnly);
        } else {
            selectPlayer(member);
        }
        return true;
    }
    if (item >= kKickBase && item < kKickBase + kSeats) {
        // Only the request goes out here; the seat is emptied when the server's answer or notice
        // arrives.
        if (screen()->isOwner()) getModel()->kickPlayer(screen()->seatPlayer(item - kKickBase));
        else notice(kMemberOnly);
        return true;
    }
    for (cocos2d::Sprite* icon : screen()->rewardIcons())
        if (icon->getTag() == item) return showRewardTips(item, icon), true;
    return false;
}

// Each press starts disarmed, so a press on empty ground also cancels what an earlier press had
// armed.
void MultiPlayerWaitingController::onTouchDown(TEvent* event) {
    m_armed = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && checkTouchDown(touch)) m_armed = true;
}

// Stays armed when the release hits something else; the next press clears that.
void MultiPlayerWaitingController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_armed || touch == nullptr) return;
    if (checkTouchUp(touch)) m_armed = false;
}

// Leaves the room first, then asks for the list and the record with empty requests. The screen
// closes without waiting for an answer, and hiding it also empties the seats.
void MultiPlayerWaitingController::onCloseClick(TEvent*) {
    ServerTool* server = ServerTool::getInstance();
    for (int id : {MultiPlayerWaitingModel::kLeaveRequest, kListRequest, kRecordRequest}) {
        CommonRequest request;
        server->send(id, request);
    }
    screen()->setVisible(false);
}

// Owner and members share this button and send the same request; only the picture on it differs.
void MultiPlayerWaitingController::onStartClick(TEvent*) { getModel()->startRaid(); }

void MultiPlayerWaitingController::onInvitionClick(TEvent*) {
    int taken = 0;
    // A seat is taken if it is open with a player or locked, so 2 players and 1 lock fill a room
    // of three seats.
    for (int seat = 0; seat < kSeats; ++seat)
        if (shown(screen()->seatNode("OpenNode", seat)) || shown(screen()->seatNode("LockNode", seat))) ++taken;
    if (taken >= kSeats) return notice(kRoomFull);
    auto* invite = dynamic_cast<InvitationUIMediator*>(TowerMediatorManager::getInstance()->getMediator(kInviteScreen, true));
    if (invite == nullptr) return;
    invite->registerTarget(m_mediator->getTarget());
    if (invite->getView() != nullptr) invite->getView()->setLocalZOrder(kAboveRoom);
    // The invitation screen takes the lowest level it lists from the copy, so it needs the id as
    // soon as it is open.
    invite->setSerialNum(screen()->getTeamCopyId());
}

// Checks the line and sends it to the team channel. The line does not enter the chat list here but
// in onChatAnswer, once the server has accepted it.
void MultiPlayerWaitingController::onSendClick(TEvent*) {
    cocos2d::ui::EditBox* box = screen()->getEditBox();
    if (box == nullptr) return;
    const std::string text = trimmed(box->getText());
    const int width = getNameLength(text.c_str());
    // A line that is empty or holds a single space is dropped without a notice;
    // editBoxEditingDidEnd itself puts a space into an empty box.
    if (width == 0 || (width == 1 && text[0] == ' ')) return;
    if (!checkNameValid(text.c_str())) return notice(kInvalidText);
    ChatRequest request;
    request.set_chattype(MultiPlayerWaitingMediator::kTeamChannel);
    request.set_chattarget(0);
    request.set_chatcontent(text);
    // The answer carries no text, so lines that were really sent wait in m_sent and are matched to
    // the answers in order.
    if (ServerTool::getInstance()->send(kChatRequest, request) != 0) m_sent.push_back(text);
}

void MultiPlayerWaitingController::onChatAnswer(TEvent* event) {
    const auto* a = answerOf<CommonAnswer>(event);
    if (a == nullptr || m_sent.empty()) return;  // another screen's line
    // Taken from the queue before the result is looked at: a refused line must go too, or the next
    // answer would be matched with the wrong text.
    const std::string text = m_sent.front();
    m_sent.pop_front();
    CharUIMediator* window = chatWindow(false);
    // The chat window adds the line itself while it shows.
    if (a->result() == 0 && (window == nullptr || !window->isVisiable())) {
        auto line = std::make_unique<ChatDataBase>();
        line->senderId = ownId();
        line->senderName = me() != nullptr ? me()->getName() : std::string();
        line->chatType = MultiPlayerWaitingMediator::kTeamChannel;
        line->content = text;
        line->vipLevel = me() != nullptr ? static_cast<int32_t>(me()->getVipLevel()) : 0;
        // A first guess of two lines gives the row a height of 40; tableCellAtIndex sets the real
        // count when it lays the row out.
        line->displayKind = 2;
        teamLines().push_back(std::move(line));
    }
    // Reload first: the scroll position depends on the content height, which changes with the new
    // line.
    if (cocos2d::extension::TableView* table = screen()->getTable()) table->reloadData();
    screen()->UpdataTheScrollPos();
    if (cocos2d::ui::EditBox* box = screen()->getEditBox()) box->setText("");
}

void MultiPlayerWaitingController::onChatNotify(TEvent*) {
    if (cocos2d::extension::TableView* table = screen()->getTable()) table->reloadData();
    screen()->UpdataTheScrollPos();
}

// Throws away a chat window that already exists and makes a new one, so the window starts fresh in
// its team mode.
void MultiPlayerWaitingController::onChatClick(TEvent*) {
    CommonMediatorManager* common = CommonMediatorManager::getInstance();
    if (common->getMediator(kChatScreen, false) != nullptr) common->releaseMediator(kChatScreen);
    CharUIMediator* window = chatWindow(true);
    if (window == nullptr) return;
    window->registerTarget(m_mediator->getTarget());
    if (GUILayer* layer = window->getView()) layer->setLocalZOrder(kAboveRoom);
    window->setInTeam(true);
    window->setvisible(true);
}

// ---------------------------------------------------------------- mediator

MultiPlayerWaitingMediator::MultiPlayerWaitingMediator() : LayoutMediator(Leave::Purge) {}

// Table and edit box hang in the view and hold bare pointers to this mediator. They are detached
// here so that neither calls back into it after it is gone.
MultiPlayerWaitingMediator::~MultiPlayerWaitingMediator() {
    for (InterfaceFigure& f : m_figures) f.free();
    if (m_table != nullptr) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    if (m_editBox != nullptr) m_editBox->setDelegate(nullptr);
}

void MultiPlayerWaitingMediator::initContorler() { m_controller = new MultiPlayerWaitingController(); }

// Seats count from 0 in the code and from 1 in the layout: "OpenNode" with seat 0 names the node
// OpenNode1.
cocos2d::Node* MultiPlayerWaitingMediator::seatNode(const char* name, int seat) const {
    return node((std::string(name) + std::to_string(seat + 1)).c_str());
}

// Callers have to refuse id 0 beforehand, since it matches the first empty seat.
int MultiPlayerWaitingMediator::seatOf(uint64_t playerId) const {
    for (int seat = 0; seat < kSeats; ++seat)
        if (m_seats[static_cast<size_t>(seat)] == playerId) return seat;
    return -1;
}

// Loads the layout, puts an edit box in place of the node speakBg and adds the chat table, then
// starts with no players and no owner.
void MultiPlayerWaitingMediator::inited() {
    loadLayout("ui/CopyActivites/CreatRoom.ccbi", "IndexLayer");
    if (cocos2d::Node* place = node("speakBg"); place != nullptr && place->getParent() != nullptr) {
        cocos2d::Node* parent = place->getParent();
        // Position and size are read while the node is still in the layout; the edit box takes
        // over both, and the node becomes its background.
        const cocos2d::Vec2 at = place->getPosition();
        const cocos2d::Size size = place->getContentSize();
        // Removing the node from its parent drops the parent's reference, which could destroy it
        // before the edit box takes it. The extra reference keeps it alive until then.
        place->retain();
        place->removeFromParent();
        m_editBox = cocos2d::ui::EditBox::create(size, place);
        place->release();
        if (m_editBox != nullptr) {
            m_editBox->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
            m_editBox->setFont(kFont, 25);
            m_editBox->setReturnType(cocos2d::ui::EditBox::KeyboardReturnType::DONE);
            m_editBox->setInputMode(cocos2d::ui::EditBox::InputMode::SINGLE_LINE);
            m_editBox->setPosition(at);
            m_editBox->setMaxLength(kMaxText);
            m_editBox->setDelegate(this);
            parent->addChild(m_editBox);
        }
    }
    // This mediator is both data source and delegate, so the table asks it for the number, size
    // and content of the rows.
    m_table = cocos2d::extension::TableView::create(this, cocos2d::Size(kTableWidth, kTableHeight));
    if (m_table != nullptr) {
        m_table->setDelegate(this);
        m_table->reloadData();
        m_table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
        // If the layout has no holder, the table goes straight into the view.
        if (cocos2d::Node* holder = node("tableNode")) holder->addChild(m_table);
        else m_view->addChild(m_table);
    }
    m_owner = false;
    m_seats.fill(0);
    for (InterfaceFigure& f : m_figures) f.free();
}

// Hiding is also the reset of the room: figures, seats, locks and reward list are cleared. The
// copy and map ids stay, and onRaidStartNotify relies on that when it compares the map after
// hiding. Showing restores nothing.
void MultiPlayerWaitingMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    if (visible) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        // Freed before the holder loses its children, as a figure has to be let go while it still
        // hangs there.
        m_figures[static_cast<size_t>(seat)].free();
        if (cocos2d::Node* holder = seatNode("figure_node", seat)) holder->removeAllChildren();
        m_seats[static_cast<size_t>(seat)] = 0;
        setShown(seatNode("OpenNode", seat), false);
        setShown(seatNode("LockNode", seat), false);
    }
    // Only the list is emptied; the icons stay in the layout, but itemAt no longer finds them.
    m_rewardIcons.clear();
}

// Sets the copy that the room is for and shows its name, experience and reward items. An unknown
// copy or stage changes nothing. If the reward row is missing, the ids and the name are already
// set, but the old reward icons stay.
void MultiPlayerWaitingMediator::setRaid(int teamCopyId) {
    const tagMultiRaidSet* copy = teamCopyRow(teamCopyId);
    const tagMapSet* stage = teamCopyStage(teamCopyId);
    if (copy == nullptr || stage == nullptr) return;
    m_teamCopyId = teamCopyId;
    m_mapId = copy->mapId;
    setText(node("bossName"), stageName(*stage));
    const tagRaidRewardSet* reward = tables()->m_RaidRewardSet.getDataById(multiRaidRewardId(*copy));
    if (reward == nullptr) return;
    m_rewardIcons.clear();
    setText(node("exp_num"), std::to_string(reward->exp));
    const tagCommonRewardSet* items = tables()->m_CommonRewardSet.getDataById(reward->rewardId);
    if (items == nullptr) return;
    int slot = 0;
    // The row's own count is capped at the length of its array, so a count that is too large
    // cannot read past the end.
    const int count = std::min<int>(items->count, static_cast<int>(sizeof items->entries / sizeof items->entries[0]));
    // i walks the table and slot the icons on screen. Skipped entries leave no gap: ids 101, 0,
    // 205 fill icon1 and icon2.
    for (int i = 0; i < count && slot < kRewardSlots; ++i) {
        const int id = items->entries[i].itemId;
        if (id == 0) continue;
        // In a list filtered by job, items that IconManager does not count as a reward for the job
        // are left out.
        if (items->jobFiltered == 1 && !IconManager::getInstance()->isJobReward(static_cast<unsigned>(id))) continue;
        initItemSprite(id, slot++);
    }
}

// Fills one reward slot, counted from 0. The icon is listed for touches before its frame is looked
// up, so it can be tapped even if the layout has no frame for it.
void MultiPlayerWaitingMediator::initItemSprite(int itemId, int slot) {
    auto* icon = dynamic_cast<cocos2d::Sprite*>(node(("icon" + std::to_string(slot + 1)).c_str()));
    if (icon == nullptr) return;
    icon->removeAllChildren();
    icon->setVisible(true);
    icon->setLocalZOrder(100);
    if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(itemId)))
        icon->setSpriteFrame(frame);
    // The tag carries the item id to itemAt and checkTouchUp, which have no other link from icon
    // to item.
    icon->setTag(itemId);
    m_rewardIcons.push_back(icon);
    auto* frameNode = dynamic_cast<cocos2d::Sprite*>(node(("itemFrame" + std::to_string(slot + 1)).c_str()));
    if (frameNode == nullptr) return;
    frameNode->setVisible(true);
    frameNode->setLocalZOrder(99);
    // A second sprite with the same picture is centred on the frame, and setItemFrame works on
    // that one, so the layout's own sprite keeps its picture.
    cocos2d::Sprite* quality = cocos2d::Sprite::createWithSpriteFrame(frameNode->getSpriteFrame());
    if (quality == nullptr) return;
    quality->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    const cocos2d::Size size = frameNode->getContentSize();
    quality->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    frameNode->addChild(quality);
    IconManager::getInstance()->setItemFrame(static_cast<unsigned>(itemId), quality, icon, -1);
}

// Seats the player at this device in the first seat as owner, with values from the local player
// data instead of a server notice. The caller supplies the times left.
void MultiPlayerWaitingMediator::initPlayerLeader(int timesLeft) {
    addSheets();
    PlayerMyself* self = me();
    if (self == nullptr) return;
    setText(node("lv1"), "Lv" + std::to_string(self->getLevel()));
    if (cocos2d::Node* name = node("label1")) {
        setText(name, self->getName());
        name->setColor(kGreen);
    }
    setText(node("fightCap1"), std::to_string(self->getFightingCapacity()));
    if (cocos2d::Node* times = node("timeLabel1")) {
        times->setVisible(true);
        setText(times, std::to_string(timesLeft));
        times->setColor(timesLeft < 1 ? kRed : kGreen);
    }
    setFrameIfAny(node("enterPic"), "Kaishi.png");
    // Without the avatar's row the seat is filled without its figure.
    const auto* avatar = tables()->m_AvatarResSet.getDataById(static_cast<int>(self->getAvatarId()));
    if (cocos2d::Node* holder = node("figure_node1")) {
        m_figures[0].free();
        holder->removeAllChildren();
        InterfaceFigure::Look look;
        look.faceRight = false;
        if (avatar != nullptr) m_figures[0].show(holder, avatar->id, 0, look);
        else m_figures[0].free();
    }
    setShown(node("OpenNode1"), true);
    m_seats[0] = self->getId();
    m_owner = true;
}

// Fills one seat from single values, where initData reads a whole notice; both end in fillSeat. A
// locked seat shows its lock and keeps the id it had.
void MultiPlayerWaitingMediator::setMember(int pos, int lock, uint64_t playerId, const std::string& name, int level,
                                           int avatar, int used, int bought, int fightingCapacity, int captain, int state) {
    if (pos < 0 || pos >= kSeats) return;  // a seat the room does not have
    if (lock != 0) return setShown(seatNode("LockNode", pos), true);
    // Stored before the check for 0, so an entry without a player also marks the seat as empty.
    m_seats[static_cast<size_t>(pos)] = playerId;
    if (playerId == 0) return;
    const tagMultiRaidSet* copy = teamCopyRow(m_teamCopyId);
    SeatFill fill;
    fill.name = name;
    fill.level = level;
    fill.fightingCapacity = fightingCapacity;
    fill.avatar = avatar;
    fill.ready = state >= 1;
    fill.captain = captain >= 1;
    if (copy == nullptr) {
        // Without the copy's row the seat gets its labels only.
        fillSeatLabels(pos, playerId, fill);
        setShown(seatNode("timeLabel", pos), true);
        return;
    }
    // Counted as in initData: 2 bought + 3 daily - 4 used leaves 1. It needs the row of the copy
    // chosen in setRaid.
    fill.timesLeft = bought + multiRaidDailyTimes(*copy) - used;
    fillSeat(pos, playerId, fill);
}

// Writes the id and the three texts that need no game table, which lets setMember use it alone
// when the copy's row is missing. The seat must be in range, as it is not checked here.
void MultiPlayerWaitingMediator::fillSeatLabels(int seat, uint64_t playerId, const SeatFill& fill) {
    m_seats[static_cast<size_t>(seat)] = playerId;
    if (cocos2d::Node* name = seatNode("label", seat)) {
        name->setVisible(true);
        setText(name, fill.name);
        if (fill.nameColoured) name->setColor(playerId == ownId() ? kGreen : kOtherName);
    }
    if (cocos2d::Node* lv = seatNode("lv", seat)) {
        lv->setVisible(true);
        setText(lv, "Lv." + std::to_string(fill.level));
    }
    if (cocos2d::Node* fc = seatNode("fightCap", seat)) {
        fc->setVisible(true);
        setText(fc, std::to_string(fill.fightingCapacity));
    }
}

// The common way into a seat for initData and setMember. It replaces whatever the seat showed
// before, and the seat must already be checked against kSeats.
void MultiPlayerWaitingMediator::fillSeat(int seat, uint64_t playerId, const SeatFill& fill) {
    addSheets();
    fillSeatLabels(seat, playerId, fill);
    if (cocos2d::Node* times = seatNode("timeLabel", seat)) {
        times->setVisible(true);
        setText(times, std::to_string(fill.timesLeft));
        times->setColor(fill.timesLeft >= 1 ? kGreen : kRed);
    }
    setShown(seatNode("ready", seat), fill.ready);
    if (cocos2d::Node* holder = seatNode("figure_node", seat)) {
        // The old figure goes before its holder is emptied, and then the new one is shown; the
        // other way round the figure would outlive its place in the tree.
        m_figures[static_cast<size_t>(seat)].free();
        holder->removeAllChildren();
        if (tables()->m_AvatarResSet.getDataById(fill.avatar) != nullptr) {
            InterfaceFigure::Look look;
            look.faceRight = false;
            m_figures[static_cast<size_t>(seat)].show(holder, fill.avatar, 0, look);
        } else {
            m_figures[static_cast<size_t>(seat)].free();
        }
    }
    cocos2d::Node* mark = seatNode("close", seat);
    if (fill.captain) {
        setFrameIfAny(mark, "LittleBossIcon.png");
        if (mark != nullptr) mark->setScale(1.0f);
        // Comes after the ready mark was set from the fill, so a captain shows none even when
        // marked as ready.
        setShown(seatNode("ready", seat), false);
    } else {
        setFrameIfAny(mark, "Close1.png");
        if (mark != nullptr) mark->setScale(0.55f);
    }
    // Opened last, when labels, figure and marks belong to the new player. The touch code and
    // setTeamLeader treat a seat as taken by this node.
    setShown(seatNode("OpenNode", seat), true);
}

// Offset 0 shows the bottom of the content, where the newest line is. It is applied only when the
// content is higher than the view: 3 rows of 22 make 66 against 60 and scroll, 2 rows make 44 and
// stay at the top.
void MultiPlayerWaitingMediator::UpdataTheScrollPos() {
    if (m_table == nullptr) return;
    if (m_table->getContentSize().height > m_table->getViewSize().height)
        m_table->setContentOffset(cocos2d::Vec2(0, 0), false);
}

void MultiPlayerWaitingMediator::editBoxEditingDidEnd(cocos2d::ui::EditBox* box) {
    // The space put in front is taken off again by the trimming in onSendClick, so it is not sent.
    if (box != nullptr) box->setText(" " + box->getText());
}

void MultiPlayerWaitingMediator::editBoxReturn(cocos2d::ui::EditBox*) {}

ssize_t MultiPlayerWaitingMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    return static_cast<ssize_t>(teamLines().size());
}

// The height follows the line count kept in displayKind: 22 for one line, 40 for two. An index
// outside the list counts as one line. The count is corrected in tableCellAtIndex, so a correction
// shows in the height the next time it is asked for.
cocos2d::Size MultiPlayerWaitingMediator::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t idx) {
    const auto& lines = teamLines();
    const int count = idx >= 0 && static_cast<size_t>(idx) < lines.size() ? lines[static_cast<size_t>(idx)]->displayKind : 1;
    return count < 2 ? cocos2d::Size(885, 22) : cocos2d::Size(885, 20.0f * static_cast<float>(count));
}

// Lays a chat line out from left to right: channel, VIP badge and level, sender, then the text. x
// is the running right edge, cut to whole pixels after each piece.
cocos2d::extension::TableViewCell* MultiPlayerWaitingMediator::tableCellAtIndex(cocos2d::extension::TableView* table,
                                                                                ssize_t idx) {
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = cocos2d::extension::TableViewCell::create();
    // A reused cell still holds the labels of another line.
    cell->removeAllChildren();
    auto& lines = teamLines();
    if (idx < 0 || static_cast<size_t>(idx) >= lines.size()) return cell;
    ChatDataBase& line = *lines[static_cast<size_t>(idx)];
    // Returns the label so that its width can move x on. Without a colour the label keeps its
    // default one.
    auto label = [&](const std::string& text, float x, const cocos2d::Color3B* colour) {
        cocos2d::Label* l = cocos2d::Label::createWithTTF(text, kFont, 18);
        l->setAnchorPoint(cocos2d::Vec2(0, 0));
        l->setPosition(cocos2d::Vec2(x, 0));
        if (colour != nullptr) l->setColor(*colour);
        cell->addChild(l);
        return l;
    };
    float x = std::trunc(label(tableText(kChannelText), 0, &kChatBlue)->getContentSize().width);
    if (line.vipLevel >= 1) {
        if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ChatVip.png")) {
            cocos2d::Sprite* badge = cocos2d::Sprite::createWithSpriteFrame(frame);
            badge->setAnchorPoint(cocos2d::Vec2(0, 0));
            badge->setPosition(cocos2d::Vec2(x, 0));
            badge->setScale(0.72f);
            badge->setName("vip");
            cell->addChild(badge);
            // The content size ignores the scale, so the badge's width is scaled by the same 0.72
            // before it is added.
            x = std::trunc(x + 0.72f * badge->getContentSize().width);
        }
        x = std::trunc(x + label(std::to_string(line.vipLevel) + " ", x, &kVipYellow)->getContentSize().width);
    }
    x = std::trunc(x + label(line.senderName + ":", x, nullptr)->getContentSize().width);
    // The characters that still fit on the first line, at 18 pixels each up to 625: with x at 139
    // that is 486 / 18 = 27.
    const int fit = (625 - static_cast<int>(x)) / 18;
    const int n = getUtf8Length(line.content.c_str());
    if (n > fit) {
        line.displayKind = 2;
        label(utfPart(line.content, 0, fit), x, &kChatBlue);
        const std::string rest = utfPart(line.content, fit, n);
        if (!rest.empty()) {
            cocos2d::Label* second = label(rest, 0, &kChatBlue);
            // The rest starts at the left edge, just under the first line: a label 21 high gives
            // -19.95, cut to -19.
            second->setPosition(cocos2d::Vec2(0, std::trunc(-0.95f * second->getContentSize().height)));
        }
        // Raises all pieces together, so the second line comes from -19 to 0 and the first from 0
        // to 19, and both lie inside the row of 40.
        for (cocos2d::Node* child : cell->getChildren()) child->setPositionY(child->getPositionY() + 19);
    } else {
        line.displayKind = 1;
        label(line.content, x, &kChatBlue);
    }
    return cell;
}

// ---------------------------------------------------------------- model

MultiPlayerWaitingModel::~MultiPlayerWaitingModel() {
    // Takes back the nine handles registered in inited; the two lists must stay equal, or a
    // message could reach a model that is gone.
    if (!m_listening) return;
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kKickNotice, m_kickNotice);
    server->removeMsg(kKickAnswer, m_kicked);
    server->removeMsg(kJoinNotice, m_join);
    server->removeMsg(kLockAnswer, m_lock);
    server->removeMsg(kLockNotice, m_lockNotice);
    server->removeMsg(kReadyNotice, m_readyNotice);
    server->removeMsg(kStartAnswer, m_ready);
    server->removeMsg(kStartNotice, m_start);
    server->removeMsg(kLeaveNotice, m_leave);
}

void MultiPlayerWaitingModel::inited() {
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kKickNotice, m_kickNotice);
    server->listenMsg(kKickAnswer, m_kicked);
    server->listenMsg(kJoinNotice, m_join);
    server->listenMsg(kLockAnswer, m_lock);
    server->listenMsg(kLockNotice, m_lockNotice);
    server->listenMsg(kReadyNotice, m_readyNotice);
    server->listenMsg(kStartAnswer, m_ready);
    server->listenMsg(kStartNotice, m_start);
    server->listenMsg(kLeaveNotice, m_leave);
    m_listening = true;
    m_lastKicked = 0;
}

// Goes through the controller, so handlers check m_controller before they use it.
MultiPlayerWaitingMediator* MultiPlayerWaitingModel::screen() const {
    return static_cast<MultiPlayerWaitingMediator*>(m_controller->getMediator());
}

void MultiPlayerWaitingModel::kickPlayer(uint64_t playerId) {
    // The answer brings only a result, so the id is kept here for kickPlayerAnswer to know whose
    // seat to empty.
    m_lastKicked = playerId;
    RaidRoomTirenRequest request;
    request.set_player_id(playerId);
    ServerTool::getInstance()->send(kKickRequest, request);
}

void MultiPlayerWaitingModel::startRaid() {
    CommonRequest request;
    m_startOut.send(kStartRequest, request);
}

void MultiPlayerWaitingModel::readyAnswer(TEvent* event) {
    const auto* a = answerOf<CommonAnswer>(event);
    if (a == nullptr) return;
    // Released whatever the result, since the request has been answered either way.
    m_startOut.release();
    if (a->result() == 55) notice(kNotAllReady);
}

void MultiPlayerWaitingModel::kickPlayerAnswer(TEvent* event) {
    const auto* a = answerOf<CommonAnswer>(event);
    // A refused kick leaves the seat as it is.
    if (a == nullptr || m_controller == nullptr || a->result() != 0) return;
    // The kick notice may name the same player; whichever comes second finds no seat and changes
    // nothing.
    controller()->kickPlayer(m_lastKicked);
}

void MultiPlayerWaitingModel::kickPlayerNotify(TEvent* event) {
    const auto* n = answerOf<RaidRoomTirenNotify>(event);
    if (n == nullptr || m_controller == nullptr) return;
    if (n->result() != 0) return UtilTool::logOutError(static_cast<int>(n->result()));
    // One's own id means being thrown out: the notice appears and the whole room closes, instead
    // of one seat being emptied.
    if (n->player_id() == ownId()) {
        notice(kKicked);
        screen()->setVisible(false);
        return;
    }
    controller()->kickPlayer(n->player_id());
}

void MultiPlayerWaitingModel::lockAnswer(TEvent* event) {
    const auto* a = answerOf<RaidRoomLockAnswer>(event);
    if (a == nullptr || m_controller == nullptr) return;
    if (a->result() != 0) return UtilTool::logOutError(static_cast<int>(a->result()));
    controller()->lockPlayerPos(a->pos(), static_cast<int>(a->status()));
}

void MultiPlayerWaitingModel::lockNotify(TEvent* event) {
    const auto* n = answerOf<RaidRoomStatusNotify>(event);
    if (n == nullptr || m_controller == nullptr) return;
    if (n->result() != 0) return UtilTool::logOutError(static_cast<int>(n->result()));
    // The field player_id is used as a seat index here, while readyNotify takes the same field of
    // the same message type as a player's id.
    controller()->lockPlayerPos(n->player_id(), static_cast<int>(n->status()));
}

void MultiPlayerWaitingModel::readyNotify(TEvent* event) {
    const auto* n = answerOf<RaidRoomStatusNotify>(event);
    if (n == nullptr || m_controller == nullptr) return;
    if (n->result() != 0) return UtilTool::logOutError(static_cast<int>(n->result()));
    controller()->readyNotify(n->player_id(), static_cast<int>(n->status()));
}

void MultiPlayerWaitingModel::joinRoomNotify(TEvent* event) {
    const auto* n = answerOf<SceneAddPlayerNotify>(event);
    if (n == nullptr || m_controller == nullptr) return;
    // initData reads the stored notice, so it has to be stored first.
    controller()->setNotify(*n);
    controller()->initData();
}

void MultiPlayerWaitingModel::leaveRoomNotify(TEvent* event) {
    const auto* n = answerOf<RaidRoomLeaveNotify>(event);
    if (n == nullptr || m_controller == nullptr) return;
    // The seat is closed before the leader is set, because setTeamLeader goes over open seats and
    // would otherwise still mark the one who left.
    controller()->kickPlayer(n->playerid());
    controller()->setTeamLeader(n->arbiterplayerid());
}

// Closes the room and moves the player into the battle scene, provided the raid that starts is the
// one on this room's map.
void MultiPlayerWaitingModel::onRaidStartNotify(TEvent* event) {
    const auto* n = answerOf<RaidStartNotify>(event);
    if (n == nullptr || m_controller == nullptr) return;
    MultiPlayerWaitingMediator* room = screen();
    room->setVisible(false);
    // A room without a map has id 0, which must not match a notice whose raid id is 0 as well.
    if (static_cast<int>(n->raid_id()) != room->getMapId() || room->getMapId() == 0 || me() == nullptr) return;
    // The present scene is saved before the next line overwrites it; in the other order the town
    // would be lost.
    me()->setTownIdBeforeTeamRaid(static_cast<int>(me()->getSceneId()));
    me()->setSceneId(n->raid_id());
    TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
}

}  // namespace fightNS

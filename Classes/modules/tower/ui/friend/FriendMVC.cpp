/*
 * Runs a paged friend list in which stamina gifts are given and taken, with ways into the chat,
 * the player view and the add-friend screen. The controller turns button events and taps into
 * requests or page changes, the model handles the answers, and the mediator redraws the rows. All
 * three read the friends from one shared store, while the page number lives in the model. A button
 * press never marks a gift itself: the answer updates the store, a fresh list is requested, and
 * the screen is redrawn when that list arrives. The free functions near the top are helpers for
 * status texts, limits and requests.
 */
#include "modules/tower/ui/friend/FriendMVC.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "CommonRequest.pb.h"
#include "FriendListAnswer.pb.h"
#include "FriendOperatorAnswer.pb.h"
#include "FriendOperatorRequest.pb.h"
#include "GetRichangVipCardFlagAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include <cmath>
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/FriendDataManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/Slot.h"
#include "modules/common/TownAccess.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/Friends/FriendsInterface.ccbi";
constexpr const char* kSheets[] = {"ui/allplist/RankingList.plist", "ui/allplist/Friends.plist"};
// In the request and answer pairs the answer is the request's number plus one, as in 274 and 275.
// 283 is only listened for by this code.
constexpr int kListRequest = 274, kListAnswer = 275, kDelAnswer = 283, kGiveRequest = 287, kGiveAnswer = 288;
constexpr int kTakeRequest = 289, kTakeAnswer = 290, kApplyRequest = 293, kApplyAnswer = 294;
constexpr int kCardRequest = 513, kCardAnswer = 514;
// 369 is also the value of kDaysText, without a clash: this one is a TMessage id, the other a row
// of the text table.
constexpr int kStopNewbie = 369, kShowPlayer = 355;
constexpr int kOnlineText = 252, kMinutesText = 367, kLongAgoText = 368, kMonthsText = 389, kDaysText = 369,
              kHoursText = 370;
constexpr int kGiveLimitText = 314, kTakeLimitText = 315, kNobodyToGiveText = 313, kNothingToTakeText = 264,
              kFullStaminaText = 382, kGiveFailedText = 254, kTakeFailedText = 255, kDeletedText = 263;
constexpr int kBothCardsText = 650, kMonthCardText = 648, kLifetimeCardText = 649, kNoCardText = 647;
// kGiftWaiting is the powerRecv value that the take-all button collects. Rows holding 0 or 1 get
// no take button.
constexpr uint32_t kFullStamina = 999, kGiftWaiting = 2;
constexpr int kGiftRulesRow = 15;
constexpr int kSlotType = 33;
constexpr int kButtonSound = 22;
constexpr int kChatScreen = 1, kPlayerViewZ = 25;
// The row height sets how far the list scrolls: ten rows make 10 * 101 = 1010 points. It has to
// agree with the row spacing in the layout, or the last rows are cut off or followed by a gap.
constexpr float kRowHeight = 101, kTapSlop = 10;

const cocos2d::Color4B kOnline(0, 255, 42, 255), kOffline(106, 104, 102, 255);

FriendDataManage* store() { return GameServerData::getInstance()->getFriendDataManage(); }
void sound() { GameMusicTool::playEventByEnum(kButtonSound); }

std::string withNumber(int textId, int value) {
    return formatTableText(tableText(textId).c_str(), std::to_string(value));
}

// The cast is unchecked, so Answer must be the message type that belongs to the id the handler was
// registered for. A missing event and an event without data both come out as null, which the
// handlers test before reading the result.
template <class Answer>
const Answer* answerOf(TEvent* event) {
    return event != nullptr ? static_cast<const Answer*>(event->data) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- shared row helpers

void friendNotice(int textId) { CommonTipsManage::getInstance()->playAnimTipsText(textId); }

void logFriendResult(const char* handler, int line, uint32_t result) {
    GameDebugger::sendLog(kTag, 0, "%s %d: return %d", handler, line, static_cast<int>(result));
}

// Menu items hand the listeners their address.
int friendButtonTag(TEvent* event) {
    cocos2d::Node* node = menuSenderOf(event);
    return node != nullptr ? node->getTag() : -1;
}

// Each axis is tested separately and the limit itself still counts as a tap: from (100, 100), a
// finger at (110, 110) is a tap and one at (111, 100) is not.
bool beyondTap(cocos2d::Vec2 from, cocos2d::Vec2 to) {
    return std::abs(to.x - from.x) > kTapSlop || std::abs(to.y - from.y) > kTapSlop;
}

void sendFriendIds(int id, const std::vector<uint64_t>& ids) {
    FriendOperatorRequest request;
    for (uint64_t i : ids) request.add_playerid(i);
    ServerTool::getInstance()->send(id, request);
}

void sendFriendCommon(int id) {
    CommonRequest request;
    ServerTool::getInstance()->send(id, request);
}

// Picks the largest unit that fits and cuts the rest off: 200000 seconds ago is 200000 / 86400 = 2
// days. A month counts as 30 days and the long-ago text starts at 360 days, so the month number
// runs from 1 to 11.
FriendStatus friendStatusOf(uint32_t state, uint64_t now) {
    if (state == 0) return {kOnlineText, -1, true};
    // This must come before the subtraction. Both values are unsigned, so a time ahead of the
    // clock would wrap to a huge difference and read as long ago.
    if (state > now) return {kMinutesText, 0, false};
    const uint64_t d = now - state;
    if (d >= 31104000) return {kLongAgoText, -1, false};
    if (d >= 2592000) return {kMonthsText, static_cast<int>(d / 2592000), false};
    if (d >= 86400) return {kDaysText, static_cast<int>(d / 86400), false};
    if (d >= 3600) return {kHoursText, static_cast<int>(d / 3600), false};
    // Under a minute reads as "0 minutes", like a clock running behind.
    return {kMinutesText, static_cast<int>(d / 60), false};
}

void drawFriendStatus(cocos2d::Label* label, const FriendStatus& status) {
    if (label == nullptr) return;
    // Only a negative value means a text without a number. 0 is still formatted in, which is how
    // "0 minutes" comes out.
    label->setString(status.value < 0 ? tableText(status.textId) : withNumber(status.textId, status.value));
    label->setTextColor(status.online ? kOnline : kOffline);
}

// Without the row nobody can be added: the cap reads 0.
int vipFriendCap() {
    const tagVIPSet* vip = GameConfigData::getInstance()->m_VIPSet.getDataById(static_cast<int>(me()->getVipLevel()));
    if (vip == nullptr) GameDebugger::sendLog(kTag, 0, "Assert failed: %s", "vipSet is Null");
    return vip != nullptr ? vip->friendLimit : 0;
}

// While the list is open, its cap is the one stored by FriendMediator::inited, so other screens
// show the same number as the list does. The VIP table is read only when there is no list or it
// has no view.
int currentFriendCap() {
    auto* list = dynamic_cast<FriendMediator*>(
        TowerMediatorManager::getInstance()->getMediator(FriendMediator::kTownScreen, false));
    return list != nullptr && list->getView() != nullptr ? list->getFriendCap() : vipFriendCap();
}

void openPlayerViewFrom(void* target, uint64_t id, bool showAdd) {
    auto* view = dynamic_cast<ViewPlayerMediator*>(
        TowerMediatorManager::getInstance()->getMediator(ViewPlayerMediator::kTownScreen, true));
    if (view == nullptr) return;
    // A target that the player view already has is kept. The z order and the add or delete choice
    // are also set before the message that hands over the player.
    if (view->getTarget() == nullptr && target != nullptr) view->registerTarget(target);
    if (view->getView() != nullptr) view->getView()->setLocalZOrder(kPlayerViewZ);
    view->isShowAddFriend(showAdd);
    // The message carries the address of this function's own parameter. A listener has to copy the
    // id while it is being called, because the pointer is dead once this function returns.
    TMessage::getInstance()->sendMsg(kShowPlayer, &id);
}

FriendGiftRules friendGiftRules() {
    FriendGiftRules rules;
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kGiftRulesRow);
    // Without the row the defaults stand: both limits are 0 and both multipliers 1. A daily count
    // of 0 then already meets the limit, so the give and take buttons end in a limit notice
    // instead of a request.
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "friend gifts: no formula row %d", kGiftRulesRow);
        return rules;
    }
    rules.perGift = row->floatValue(2);
    rules.giveLimit = static_cast<int>(row->floatValue(3));
    rules.receiveLimit = static_cast<int>(row->floatValue(4));
    rules.monthMultiplier = row->floatValue(5);
    rules.lifetimeMultiplier = row->floatValue(6);
    return rules;
}

// ---------------------------------------------------------------- mediator

FriendMediator::FriendMediator() : LayoutMediator(Leave::PurgeEffect) {}

// The handle is a member of this object, so it has to leave the message hub before it is
// destroyed. The flag skips that when inited never got as far as registering. The slots were
// created with new in inited, and release gives up that reference.
FriendMediator::~FriendMediator() {
    if (m_listening) TMessage::getInstance()->removeMsg(kStopNewbie, m_stopNewbie);
    for (Slot*& slot : m_slots) {
        if (slot == nullptr) continue;
        slot->release();
        slot = nullptr;
    }
}

// This override and FriendController::initModle fix the concrete types, and the static_casts in
// model(), getModel(), getMediator() and screen() rely on them.
void FriendMediator::initContorler() { m_controller = new FriendController(); }

FriendModel* FriendMediator::model() const { return static_cast<FriendModel*>(getModle()); }

// A name the layout doesn't have is skipped silently, so a misspelt node name shows up only as a
// part that never changes.
void FriendMediator::show(const std::string& name, bool visible) const {
    if (cocos2d::Node* n = node(name)) n->setVisible(visible);
}

// The sprite sheets are loaded before the layout so that their frames are already in the cache
// when the nodes are built. The rows are then looked up once and kept, and the first drawing uses
// whatever the store holds at that moment; the model's list answer redraws it later.
void FriendMediator::inited() {
    for (const char* sheet : kSheets) cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    loadLayout(kLayout, "FriendMVC");
    if (auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scrollView"));
        scroll != nullptr && scroll->getContainer() != nullptr) {
        // Taps on the rows reach the screen's own touch handling through the list.
        scroll->setSwallowsTouches(false);
        scroll->setContentOffset(
            cocos2d::Vec2(0, scroll->getViewSize().height - scroll->getContainer()->getContentSize().height), false);
    }
    show("decNode", false);
    char name[32];
    // The lambda writes into the same buffer as the direct snprintf calls, so each name must be
    // used before the next one is formatted. Numbering differs too: "node" and "bg" count from 0,
    // the other row parts from 1, so row 0 is "node0" with "name1".
    auto label = [&](const char* format, int n) {
        std::snprintf(name, sizeof name, format, n);
        return dynamic_cast<cocos2d::Label*>(node(name));
    };
    for (int i = 0; i < kRows; ++i) {
        FriendItemUi& row = m_rows[static_cast<size_t>(i)];
        std::snprintf(name, sizeof name, "node%d", i);
        row.root = node(name);
        if (row.root != nullptr) row.root->setVisible(false);
        row.status = label("status%d", i + 1);
        row.name = label("name%d", i + 1);
        row.fightingCapacity = label("fn%d", i + 1);
        row.level = label("lv%d", i + 1);
        row.vipNumber = label("vip_num%d", i + 1);
        std::snprintf(name, sizeof name, "vipSp%d", i + 1);
        row.vipSign = node(name);
        std::snprintf(name, sizeof name, "slot%d", i + 1);
        auto* badge = dynamic_cast<cocos2d::Sprite*>(node(name));
        // A row whose badge sprite is missing still gets a slot, so m_slots has no null entries
        // once this loop is done.
        Slot* slot = badge != nullptr ? new Slot(badge) : new Slot();
        slot->m_mediator->SetSlotType(kSlotType);
        slot->m_mediator->m_index = i;
        m_slots[static_cast<size_t>(i)] = slot;
    }
    // The cap has to be set before the drawing below, which prints it after the slash in the
    // friend count.
    m_friendCap = vipFriendCap();
    upDateFriendListUI();
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    TMessage::getInstance()->listenMsg(kStopNewbie, m_stopNewbie);
    m_listening = true;
    updateThePhyLabel();
    checkIsShowRed();
    m_guide.forget();
}

// Turns a row of the page into an index in the whole list: row 3 on page 2 is 3 + 10 * 2 = 23. A
// negative row or one past the last friend gives null. The pointer leads into the store's list, so
// it must not be kept across anything that changes that list.
const FrendData* FriendMediator::friendAt(int row) const {
    const FriendModel* m = model();
    const int index = row + kRows * (m != nullptr ? m->getCurPage() : 0);
    const auto& friends = store()->getFriends();
    return row >= 0 && index >= 0 && static_cast<size_t>(index) < friends.size() ? &friends[static_cast<size_t>(index)]
                                                                                  : nullptr;
}

// Fills a row whose place in the list the caller has already checked. The receive limit is passed
// in so that the formula row is read once per redraw and not once per friend.
void FriendMediator::drawRow(int i, const FrendData& f, int receiveLimit) {
    const FriendItemUi& row = m_rows[static_cast<size_t>(i)];
    const int n = i + 1;
    if (row.root != nullptr) row.root->setVisible(true);
    if (row.name != nullptr) row.name->setString(f.name);
    if (row.level != nullptr) row.level->setString("Lv " + std::to_string(f.level));
    if (row.fightingCapacity != nullptr) row.fightingCapacity->setString(std::to_string(f.fightingCapacity));
    if (row.vipNumber != nullptr) {
        row.vipNumber->setString(std::to_string(f.vipLevel));
        row.vipNumber->setVisible(f.vipLevel >= 1);
    }
    if (row.vipSign != nullptr) row.vipSign->setVisible(f.vipLevel >= 1);
    drawFriendStatus(row.status, friendStatusOf(f.state, ServerTimeManager::getInstance()->getNowTimeSec()));
    if (Slot* slot = m_slots[static_cast<size_t>(i)])
        slot->m_mediator->setBgIcon(IconManager::getInstance()->getJobSf(static_cast<int>(f.job)));
    const std::string take = "recive" + std::to_string(n), red = "red" + std::to_string(n),
                      taken = "already_rec" + std::to_string(n);
    // 0 shows neither the take button nor the taken mark, 1 shows the mark, and other values show
    // the button. The red point also needs today's count to be below the limit, since a gift that
    // can't be taken calls for no attention.
    if (f.powerRecv == 0 || f.powerRecv == 1) {
        show(take, false);
        show(red, false);
        show(taken, f.powerRecv == 1);
    } else {
        show(take, true);
        show(taken, false);
        if (store()->getPowerRecvToday() < receiveLimit) show(red, true);
    }
    show("gift_phy" + std::to_string(n), f.powerSend == 0);
    show("already" + std::to_string(n), f.powerSend != 0);
}

// Redraws the current page from the store without sending a request. With 23 friends on page 2, r
// is 23 - 20 = 3, so three rows are drawn. Without a model it draws page 0.
void FriendMediator::upDateFriendListUI() {
    if (!m_view) return;
    const auto& friends = store()->getFriends();
    const int n = static_cast<int>(friends.size());
    const int page = model() != nullptr ? model()->getCurPage() : 0;
    const int r = n - kRows * page;
    // All rows are hidden first because drawRow only ever shows them. Otherwise a short last page
    // would keep rows from the page before.
    for (const FriendItemUi& row : m_rows)
        if (row.root != nullptr) row.root->setVisible(false);
    const int receiveLimit = friendGiftRules().receiveLimit;
    show("decNode", r == 0);
    for (int i = 0; i < r && i < kRows; ++i) drawRow(i, friends[static_cast<size_t>(kRows * page + i)], receiveLimit);
    if (auto* count = dynamic_cast<cocos2d::Label*>(node("FriendsNum")))
        count->setString(std::to_string(n) + "/" + std::to_string(m_friendCap));
    if (auto* pages = dynamic_cast<cocos2d::Label*>(node("pages")))
        pages->setString(std::to_string(page + 1) + "/" + std::to_string(std::max(1, (n + kRows - 1) / kRows)));
    // r is larger than ten on every page but the last ones and could be negative for a page past
    // the end, so it is clamped to the rows that can really be shown.
    sizeContent(std::clamp(r, 0, kRows));
}

// Makes the scrolled content as high as the rows in use, but never lower than the visible area,
// and moves "centerNode" to its top edge. Each call also puts the list back to its top.
void FriendMediator::sizeContent(int rows) {
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scrollView"));
    if (scroll == nullptr || scroll->getContainer() == nullptr) return;
    const cocos2d::Size view = scroll->getViewSize();
    const float h = static_cast<float>(rows) * kRowHeight;
    cocos2d::Node* centre = node("centerNode");
    if (h <= view.height) {
        scroll->getContainer()->setContentSize(view);
        if (centre != nullptr) centre->setPositionY(view.height);
    } else {
        scroll->getContainer()->setContentSize(cocos2d::Size(view.width, h));
        if (centre != nullptr) centre->setPositionY(h);
    }
    const cocos2d::Size content = scroll->getContainer()->getContentSize();
    // The y axis points up, so a negative offset lines the top of the content up with the top of
    // the view: a view 500 high with content of 1010 gets 500 - 1010 = -510. Content as large as
    // the view gets 0.
    scroll->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height), false);
}

// Sets the red points from the store alone, so it can run after any answer. onFriendListBack calls
// it after the redraw, because it may hide row points that drawRow has just shown.
void FriendMediator::checkIsShowRed() {
    if (!m_view) return;
    FriendDataManage* friends = store();
    const size_t applications = friends->getApplications().size();
    show("red1", applications != 0);
    show("rednum", applications != 0);
    if (auto* count = dynamic_cast<cocos2d::Label*>(node("rednum")); count != nullptr && applications != 0)
        count->setString(std::to_string(applications));
    if (!friends->checkIsNeedShowRed())
        for (int n = 1; n <= kRows; ++n) show("red" + std::to_string(n), false);
    show("redRec", friends->isHavePhyCanGet());
}

void FriendMediator::updateThePhyLabel() {
    const FriendGiftRules rules = friendGiftRules();
    if (auto* taken = dynamic_cast<cocos2d::Label*>(node("PhyNum1")))
        taken->setString(std::to_string(store()->getPowerRecvToday()) + "/" + std::to_string(rules.receiveLimit));
    if (auto* given = dynamic_cast<cocos2d::Label*>(node("PhyNum2")))
        given->setString(std::to_string(store()->getPowerSendToday()) + "/" + std::to_string(rules.giveLimit));
}

// onTouchEnd doesn't ask whether a row is in use, so a tap on the place of an empty row ends here
// with a null friend.
void FriendMediator::creatGiftTip(int row, cocos2d::Vec2) {
    const FrendData* f = friendAt(row);
    if (f == nullptr) return;
    openPlayerViewFrom(getTarget(), f->playerId, false);
}

// Rows scrolled out of sight keep their boxes in world space, so a tap above or below the list
// could hit one of them. This test keeps such taps out. The scroll view's world position is taken
// as its lower left corner, unlike a button's, which is taken as its centre.
bool FriendMediator::isInTheScrollRect(cocos2d::Vec2 point) const {
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scrollView"));
    if (scroll == nullptr || scroll->getParent() == nullptr) return false;
    const cocos2d::Vec2 origin = worldPositionOf(scroll);
    const cocos2d::Size size = scroll->getViewSize();
    return cocos2d::Rect(origin.x, origin.y, size.width, size.height).containsPoint(point);
}

// For example, a button of 80 by 40 at (200, 100) gives a box from (160, 80) to (240, 120).
cocos2d::Rect friendButtonRect(const cocos2d::Node* button) {
    if (button == nullptr || button->getParent() == nullptr) return cocos2d::Rect();
    const cocos2d::Size size = button->getContentSize();
    const cocos2d::Vec2 at = worldPositionOf(button);
    return cocos2d::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
}

cocos2d::Rect FriendMediator::getAddFriendBtnPosition() const { return friendButtonRect(node("addFriendBtn")); }

bool FriendMediator::guideAddFriendBtn(GuiPareStruct* pare) {
    openShielDingLaryer(pare, getAddFriendBtnPosition());
    return true;
}

// A size of 0 in the step keeps the control's own size, and for the frame width and height are
// decided separately. Only the size is changed here, never the origin.
void FriendMediator::openShielDingLaryer(GuiPareStruct* pare, cocos2d::Rect rect) {
    if (pare == nullptr) return;
    // The step's own size replaces the control's: one for the round mask, each side for the frame.
    if (pare->circle && pare->radius != 0) rect.size = cocos2d::Size(pare->radius, pare->radius);
    if (!pare->circle && pare->width != 0) rect.size.width = pare->width;
    if (!pare->circle && pare->height != 0) rect.size.height = pare->height;
    m_guide.frame(pare, rect);
}

void FriendMediator::clearGuideLayerrAndSendMsg() { m_guide.clearAndSendMsg(); }

void FriendMediator::onStopCurNewbie(TEvent*) { m_guide.forget(); }

// ---------------------------------------------------------------- controller

FriendController::~FriendController() {
    FriendMediator* screen = getMediator();
    m_touches.stop(screen != nullptr ? screen->getView() : nullptr);
}

void FriendController::initModle() { m_modle = new FriendModel(); }

FriendModel* FriendController::getModel() const { return static_cast<FriendModel*>(m_modle); }

// Without a view nothing is registered, neither touches nor buttons. Mind the similar event names:
// "onRecieveFriclick" takes all gifts at once, while "onReciveClick" takes the one of its row.
void FriendController::inited() {
    GUILayer* view = getMediator()->getView();
    if (view == nullptr) return;
    m_touches.listen(view);
    TEventDispathcher* d = view->getDispatcher();
    d->addEventListener("onAddFriclick", m_add);
    d->addEventListener("onLeftClick", m_left);
    d->addEventListener("onRightClick", m_right);
    d->addEventListener("onRecieveFriclick", m_takeAll);
    d->addEventListener("onGiftFriclick", m_giveAll);
    d->addEventListener("onChatClick", m_chat);
    d->addEventListener("onReciveClick", m_take);
    d->addEventListener("onGivePhy", m_give);
}

// Paging needs no request, because the store holds the whole list. At the first page nothing
// moves, but the sound still plays.
void FriendController::onLeftClick(TEvent*) {
    if (getModel()->getCurPage() > 0) {
        getModel()->setCurPage(getModel()->getCurPage() - 1);
        getMediator()->upDateFriendListUI();
    }
    sound();
}

void FriendController::onRightClick(TEvent*) {
    const int n = static_cast<int>(store()->getFriends().size());
    // The last page index comes from n - 1 so that a full page doesn't open an empty one: 20
    // friends give page 1, 21 give page 2. The empty list is handled apart and stays on page 0.
    const int last = n > 0 ? (n - 1) / FriendMediator::kRows : 0;
    if (getModel()->getCurPage() < last) {
        getModel()->setCurPage(getModel()->getCurPage() + 1);
        getMediator()->upDateFriendListUI();
    }
    sound();
}

// Sends the request and leaves the row as it is until onGivePhyBack. If the row has no friend,
// there is neither a request nor a sound.
void FriendController::onGivePhy(TEvent* event) {
    if (store()->getPowerSendToday() >= friendGiftRules().giveLimit) {
        friendNotice(kGiveLimitText);
        return;
    }
    if (const FrendData* f = getMediator()->friendAt(friendButtonTag(event))) {
        sendFriendIds(kGiveRequest, {f->playerId});
        sound();
    }
}

// Stamina is tested before the daily limit, so a player who meets both conditions sees the stamina
// notice.
void FriendController::onReciveClick(TEvent* event) {
    if (me()->getPower() == kFullStamina) {
        friendNotice(kFullStaminaText);
        return;
    }
    if (store()->getPowerRecvToday() >= friendGiftRules().receiveLimit) {
        friendNotice(kTakeLimitText);
        return;
    }
    if (const FrendData* f = getMediator()->friendAt(friendButtonTag(event))) sendFriendIds(kTakeRequest, {f->playerId});
}

// Collects from the whole list, not only the page shown, and sends one request for all of them.
// The ids aren't cut down to what is left of the daily limit; onGivePhyBack marks only the friends
// named in the answer.
void FriendController::onOnewTimeGivePhy(TEvent*) {
    if (store()->getPowerSendToday() >= friendGiftRules().giveLimit) {
        friendNotice(kGiveLimitText);
        return;
    }
    std::vector<uint64_t> ids;
    for (const FrendData& f : store()->getFriends())
        if (f.powerSend == 0) ids.push_back(f.playerId);
    if (ids.empty()) friendNotice(kNobodyToGiveText);
    else sendFriendIds(kGiveRequest, ids);
    sound();
}

void FriendController::onOneTimeGetPhy(TEvent*) {
    if (store()->getPowerRecvToday() >= friendGiftRules().receiveLimit) {
        friendNotice(kTakeLimitText);
        return;
    }
    std::vector<uint64_t> ids;
    for (const FrendData& f : store()->getFriends())
        if (f.powerRecv == kGiftWaiting) ids.push_back(f.playerId);
    if (ids.empty()) friendNotice(kNothingToTakeText);
    else sendFriendIds(kTakeRequest, ids);
    sound();
}

// Releasing the list deletes this controller: nothing may follow but the sound.
void FriendController::onChatClick(TEvent* event) {
    FriendMediator* screen = getMediator();
    const FrendData* f = screen->friendAt(friendButtonTag(event));
    if (f == nullptr) return;
    // The id and the name are copied because f points into the store's list, and other screens are
    // released and opened before they are used.
    const uint64_t id = f->playerId;
    const std::string name = f->name;
    CommonMediatorManager* common = CommonMediatorManager::getInstance();
    // A chat that is already open is released first, so the private chat starts on a newly
    // requested screen.
    if (common->getMediator(kChatScreen, false) != nullptr) common->releaseMediator(kChatScreen);
    if (auto* chat = dynamic_cast<CharUIMediator*>(common->getMediator(kChatScreen, true))) {
        chat->registerTarget(screen->getTarget());
        if (chat->getView() != nullptr) chat->getView()->setLocalZOrder(kPlayerViewZ);
        chat->setvisible(true);
        chat->setPrivateChar(id, name);
    }
    // This stays behind the chat setup, which still needs the target of this screen.
    TowerMediatorManager::getInstance()->releaseMediator(FriendMediator::kTownScreen);
    sound();
}

// The tutorial overlay on the add button is cleared before the next screen opens, since pressing
// the button is what that step waits for.
void FriendController::onAddFriend(TEvent*) {
    FriendMediator* screen = getMediator();
    screen->clearGuideLayerrAndSendMsg();
    if (CMediator* add = TowerMediatorManager::getInstance()->getMediator(131, true); add != nullptr &&
                                                                                        add->getTarget() == nullptr)
        add->registerTarget(screen->getTarget());
    sound();
}

void FriendController::onTouchDown(TEvent* event) {
    FriendMediator* screen = getMediator();
    cocos2d::Vec2 at;
    if (!touchLocation(event, at)) return;
    screen->touchBegin = at;
    screen->touchMoved = false;
}

// The distance is measured from where the touch began, and the flag is only reset by the next
// touch. A finger that drags the list and comes back to its start is therefore still not a tap.
void FriendController::onTouchMove(TEvent* event) {
    FriendMediator* screen = getMediator();
    cocos2d::Vec2 at;
    if (!touchLocation(event, at)) return;
    if (beyondTap(screen->touchBegin, at)) screen->touchMoved = true;
}

void FriendController::onTouchEnd(TEvent* event) {
    FriendMediator* screen = getMediator();
    cocos2d::Vec2 at;
    if (!touchLocation(event, at) || screen->touchMoved) return;
    // The close button is tested before the list area, as it needn't lie inside it. Closing
    // releases this screen, so the handler must return at once and not touch screen again.
    if (cocos2d::Node* close = screen->node("close"); close != nullptr && worldBox(close).containsPoint(at)) {
        onCloseClick();
        return;
    }
    if (!screen->isInTheScrollRect(at)) return;
    for (int row = 0; row < FriendMediator::kRows; ++row) {
        cocos2d::Node* bg = screen->node("bg" + std::to_string(row));
        if (bg != nullptr && worldBox(bg).containsPoint(at)) {
            screen->creatGiftTip(row, at);
            return;
        }
    }
}

void FriendController::onCloseClick() { TowerMediatorManager::getInstance()->releaseMediator(FriendMediator::kTownScreen); }

// ---------------------------------------------------------------- model

FriendModel::~FriendModel() {
    if (!m_listening) return;
    ServerTool* tool = ServerTool::getInstance();
    tool->removeMsg(kListAnswer, m_list);
    tool->removeMsg(kDelAnswer, m_deleted);
    tool->removeMsg(kTakeAnswer, m_taken);
    tool->removeMsg(kGiveAnswer, m_given);
    tool->removeMsg(kApplyAnswer, m_applications);
    tool->removeMsg(kCardAnswer, m_cards);
}

// The listeners for the list and the applications are in place before their requests go out. The
// flag is set last, once all six handles are registered, because the destructor removes all or
// none.
void FriendModel::inited() {
    m_curPage = 0;
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(kListAnswer, m_list);
    tool->listenMsg(kDelAnswer, m_deleted);
    tool->listenMsg(kTakeAnswer, m_taken);
    tool->listenMsg(kGiveAnswer, m_given);
    tool->listenMsg(kApplyAnswer, m_applications);
    requestCurrentVIP();
    requestFriendList();
    sendFriendCommon(kApplyRequest);
    tool->listenMsg(kCardAnswer, m_cards);
    m_listening = true;
}

void FriendModel::requestFriendList() { sendFriendCommon(kListRequest); }
void FriendModel::requestCurrentVIP() { sendFriendCommon(kCardRequest); }

// The event isn't read: the store has taken in the answer by then, and the three calls draw from
// it. The page is kept as it was.
void FriendModel::onFriendListBack(TEvent*) {
    screen()->upDateFriendListUI();
    screen()->updateThePhyLabel();
    screen()->checkIsShowRed();
}

void FriendModel::onApplyFriendBack(TEvent*) { screen()->checkIsShowRed(); }

// Result 28 has a notice for the player; other non-zero results are only logged. On success the
// named friends are marked as given to, and the new list request brings the redraw and the
// counters.
void FriendModel::onGivePhyBack(TEvent* event) {
    const auto* a = answerOf<FriendOperatorAnswer>(event);
    if (a == nullptr) return;
    if (a->result() == 28) {
        friendNotice(kGiveFailedText);
        return;
    }
    if (a->result() != 0) {
        logFriendResult("onGivePhyBack", __LINE__, a->result());
        return;
    }
    for (uint64_t id : a->playerid()) store()->setFriendPower_send(id, 1);
    requestFriendList();
}

void FriendModel::onRecivePhyBack(TEvent* event) {
    const auto* a = answerOf<FriendOperatorAnswer>(event);
    if (a == nullptr) return;
    if (a->result() == 29) {
        friendNotice(kTakeFailedText);
        return;
    }
    if (a->result() != 0) {
        logFriendResult("onRecivePhyBack", __LINE__, a->result());
        return;
    }
    for (uint64_t id : a->playerid()) store()->setFriendPower_recv(id, 0);
    const FriendGiftRules rules = friendGiftRules();
    // The reported amount counts the friends in the answer, not those asked for. With 3 friends, 5
    // per gift and multipliers 2 and 3, base is 15 and m is 6: both cards report 90, the month
    // card 30, the lifetime card 45 and no card 15.
    const int base = static_cast<int>(static_cast<float>(a->playerid_size()) * rules.perGift);
    const int m = static_cast<int>(rules.monthMultiplier * rules.lifetimeMultiplier);
    std::vector<std::string> values;
    int text = kNoCardText;
    if (m_monthCard && m_lifetimeCard) {
        text = kBothCardsText;
        // The text for both cards takes one value, since the amount already holds both
        // multipliers. The other three texts take a second one, the combined multiplier.
        values = {std::to_string(m * base)};
    } else if (m_monthCard) {
        text = kMonthCardText;
        values = {std::to_string(static_cast<int>(rules.monthMultiplier) * base), std::to_string(m)};
    } else if (m_lifetimeCard) {
        text = kLifetimeCardText;
        values = {std::to_string(static_cast<int>(rules.lifetimeMultiplier) * base), std::to_string(m)};
    } else {
        values = {std::to_string(base), std::to_string(m)};
    }
    CommonTipsManage::getInstance()->playAnimTipsTextByString(formatTableText(tableText(text).c_str(), values));
    requestFriendList();
}

void FriendModel::onDelFriend(TEvent* event) {
    const auto* a = answerOf<FriendOperatorAnswer>(event);
    if (a == nullptr) return;
    if (a->result() != 0) {
        logFriendResult("onDelFriend", __LINE__, a->result());
        return;
    }
    for (uint64_t id : a->playerid()) {
        // The name has to be read before the entry is deleted from the store two lines further on.
        const std::string name = "[" + store()->getFriendNameBy(id) + "]";
        CommonTipsManage::getInstance()->playAnimTipsTextByString(formatTableText(tableText(kDeletedText).c_str(), name));
        store()->delFriendListById(id);
    }
    const int n = static_cast<int>(store()->getFriends().size());
    // Steps back when the deletion has emptied the last page. With 21 friends on page 2, deleting
    // one leaves 20 = 10 * 2, so page 1 is shown instead of a page without rows.
    if (m_curPage > 0 && n == FriendMediator::kRows * m_curPage) --m_curPage;
    screen()->upDateFriendListUI();
}

void FriendModel::onCurrentVIPBack(TEvent* event) {
    const auto* a = answerOf<GetRichangVipCardFlagAnswer>(event);
    if (a == nullptr) return;
    if (a->result() != 0) {
        logFriendResult("onCurrentVIPBack", __LINE__, a->result());
        return;
    }
    // The month card is compared with the clock only when this answer arrives, and the flag then
    // stays until the next one. Both flags choose the text and the amount in onRecivePhyBack;
    // nothing is redrawn here.
    m_monthCard = ServerTimeManager::getInstance()->getNowTimeSec() < a->monthdeadline();
    m_lifetimeCard = a->lifetimeflag() != 0;
}

}  // namespace fightNS

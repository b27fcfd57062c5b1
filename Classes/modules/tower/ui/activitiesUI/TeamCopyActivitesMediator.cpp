/*
 * Runs the team copy screen: a paged row of copy cards, the open rooms of the selected copy, and
 * the creating, joining and buying of tries. The model sends the requests and passes the server's
 * answers to the controller, which keeps the catalogue and the room list and redraws the nodes of
 * the mediator's layout. A redraw runs from gotoPage through updateSelect to initRoomData; page
 * turns and fresh records start at its head, a card tap at updateSelect. Creating and joining go
 * through entryGate first.
 */
#include "modules/tower/ui/activitiesUI/TeamCopyActivitesMediator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "ParallelColumns.h"
#include "RaidCreateRequest.pb.h"
#include "RaidRoomCountBuyRequest.pb.h"
#include "RaidRoomListExAnswer.pb.h"
#include "RaidRoomQuickJoinAnswer.pb.h"
#include "RaidRoomQuickJoinRequest.pb.h"
#include "RaidRoomRecordAnswer.pb.h"
#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/ResetManager.h"
#include "modules/common/StrengthPotionMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesUI/RoomNode.h"
#include "modules/tower/ui/activitiesUI/TeamCopyNode.h"
#include "modules/tower/ui/activitiesUI/TeamCopyStage.h"
#include "modules/tower/ui/activitiesUI/TeamRoomOpening.h"
#include "modules/tower/ui/activitiesUI/TeamStaminaDialog.h"
#include "modules/tower/ui/activitiesUI/BenefitTimeNotify.h"
#include "modules/tower/ui/activitiesUI/MultiPlayerWaitingMediator.h"

namespace fightNS {
namespace {

constexpr unsigned kHubScreen = 28, kDialogScreen = 42, kBenefitScreen = 191;
constexpr int kHubSound = 25, kReturnSound = 7;
constexpr int kRedPoint = 32;
constexpr int kSweepNotice = 78, kTimesUnit = 88, kLevelNotice = 272, kRoomFull = 634, kRoomGone = 635;
constexpr int kStaminaText = 28, kBuyText = 642, kRechargeText = 19, kVipText = 26;
constexpr int kVipTipKind = 17;
constexpr int kJoinKind = 1, kCreateKind = 2;
constexpr float kCardX = 60, kCardStep = 160, kCardY = 90, kCardReach = 55;
// A room row is hit within a box of 300 by 50 units; a drag gives up the tap at 60 units, kept
// squared as 3600 so that no root is needed.
constexpr float kRowWidth = 300, kRowHeightHit = 50, kDragCancelSq = 3600;
const cocos2d::Color3B kNoneLeft(255, 0, 0);

GameConfigData* tables() { return GameConfigData::getInstance(); }
template <class T>
const T* answerOf(TEvent* event) {
    // The cast is unchecked: T has to be the message type that belongs to the id the handler
    // listens on. A null event yields null, which the handlers test before reading.
    return event != nullptr ? static_cast<const T*>(event->data) : nullptr;
}
void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }
CommonTipsWindowMediator* dialog(bool create) {
    // With create false this just looks for an existing box, so hiding does not build one. Null
    // also covers a screen of another type.
    return dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, create));
}
void hideDialog() {
    if (CommonTipsWindowMediator* box = dialog(false)) box->setVisible(false);
}

}  // namespace

// ---------------------------------------------------------------- controller

TeamCopyActivitesController::~TeamCopyActivitesController() = default;

void TeamCopyActivitesController::initModle() { m_modle = new TeamCopyActivitesModel(); }

TeamCopyActivitesModel* TeamCopyActivitesController::getModel() const { return static_cast<TeamCopyActivitesModel*>(m_modle); }

TeamCopyActivitesMediator* TeamCopyActivitesController::screen() const {
    return static_cast<TeamCopyActivitesMediator*>(m_mediator);
}

// Wires the view's touches and buttons, then builds the state in the order the first draw needs:
// cards, empty row slots, catalogue, page.
void TeamCopyActivitesController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    using C = TeamCopyActivitesController;
    m_events.on(view, kGUITouchBegan, this, &C::onTouchBegin);
    m_events.on(view, kGUITouchMoved, this, &C::onTouchMove);
    m_events.on(view, kGUITouchEnded, this, &C::onTouchEnd);
    m_events.on(view, "onSingleClick", this, &C::onSingleClick);
    m_events.on(view, "onReturnClick", this, &C::onReturnClick);
    m_events.on(view, "onCreatClick", this, &C::onCreatClick);
    m_events.on(view, "onAddClick", this, &C::onAddClick);
    m_events.on(view, "onSweepClick", this, &C::onSweepClick);
    m_events.on(view, "onLeftClick", this, &C::onLeftClick);
    m_events.on(view, "onRightClick", this, &C::onRightClick);
    m_events.on(view, "onPlus02Click", this, &C::onPlus02Click);
    m_selectedRoom = 0;
    m_armed = false;
    cocos2d::Node* holder = screen()->node("figure_node");
    for (int i = 0; i < kCards; ++i) {
        TeamCopyNode* card = TeamCopyNode::create();
        m_cards[static_cast<size_t>(i)] = card;
        if (card == nullptr) continue;
        card->clear();
        card->setPosition(cocos2d::Vec2(kCardX + kCardStep * static_cast<float>(i), kCardY));
        if (holder != nullptr) holder->addChild(card);
        else if (view != nullptr) view->addChild(card);
    }
    // The slots must be null before initBossData: its redraw reaches resetRoomData, which calls
    // into whatever non-null pointer it finds.
    m_rooms.fill(nullptr);
    m_catalogue.clear();
    m_page = m_selected = m_rowsShown = 0;
    initRaidData();
    initBossData();
}

// Copies at most kMaxCopies table rows into the catalogue with their daily free tries. Used and
// bought tries and the completed mark come from onRecords, so running this again drops them until
// the next records answer.
void TeamCopyActivitesController::initRaidData() {
    const ResMapTempete<tagMultiRaidSet>& table = tables()->m_MultiRaidSet;
    m_catalogue.clear();
    for (int k = 0; k < table.getCount() && k < kMaxCopies; ++k) {
        const tagMultiRaidSet& row = table.getData()[k];
        TeamScoreData r;
        r.mapId = row.mapId;
        r.serialNum = row.id;
        r.freeTimes = multiRaidDailyTimes(row);
        m_catalogue.push_back(r);
    }
    // Taking one off before dividing keeps a full last page from adding an empty one: exactly
    // kCards records give 0, one more gives 1. The empty catalogue is split off because size() is
    // unsigned and 0 - 1 would wrap.
    m_lastPage = m_catalogue.empty() ? 0 : static_cast<int>(m_catalogue.size() - 1) / kCards;
}

void TeamCopyActivitesController::initBossData() {
    setShown(screen()->node("mark2"), me() != nullptr && me()->checkRedPointType(kRedPoint));
    gotoPage(m_page);
}

// Cards are cleared first, so a place past the catalogue's end or with map id 0 is left unbound,
// though it still gets its running number.
void TeamCopyActivitesController::gotoPage(int page) {
    for (TeamCopyNode* card : m_cards)
        if (card != nullptr) card->clear();
    for (int i = 0; i < kCards; ++i) {
        TeamCopyNode* card = m_cards[static_cast<size_t>(i)];
        const int index = page * kCards + i;
        if (card == nullptr) continue;
        card->setSerialNum(index + 1);
        if (index < static_cast<int>(m_catalogue.size()) && m_catalogue[static_cast<size_t>(index)].mapId != 0)
            card->bindData(m_catalogue[static_cast<size_t>(index)]);
    }
    // 0 stands for no choice yet. The page buttons set it to have the first card of the new page
    // taken, while a redraw after new records keeps a nonzero choice.
    if (m_selected == 0) m_selected = page * kCards;
    updateSelect(m_selected);
}

// An index outside the catalogue or a copy without a map row is ignored and leaves the former
// choice standing, so a tap on a card past the end changes nothing.
void TeamCopyActivitesController::updateSelect(int index) {
    if (index < 0 || index >= static_cast<int>(m_catalogue.size())) return;
    const TeamScoreData& record = m_catalogue[static_cast<size_t>(index)];
    const tagMapSet* stage = tables()->m_MapSet.getDataById(record.mapId);
    if (stage == nullptr) return;
    // Set before initRoomData, which filters the rooms by the selected record.
    m_selected = index;
    initRoomData();
    cocos2d::Node* phy = screen()->node("phy");
    setText(phy, std::to_string(stage->stamina));
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(screen()->node("icon1")))
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameById(stageIconId(*stage)))
            icon->setSpriteFrame(frame);
    setText(screen()->node("bossName"), stageName(*stage));
    if (const tagUnLockCond* level = stageLevelCondition(*stage))
        setText(screen()->node("boss_lv"), std::to_string(level->value));
    if (cocos2d::Node* times = screen()->node("times")) {
        const int left = record.timesLeft();
        // The label may still be red from an earlier choice, so a copy with tries left takes its
        // colour from the stamina label. A count below zero is shown as 0.
        if (left < 1) times->setColor(kNoneLeft);
        else if (phy != nullptr) times->setColor(phy->getColor());
        setText(times, std::to_string(left < 1 ? 0 : left) + tableText(kTimesUnit));
    }
    for (int i = 0; i < kCards; ++i) {
        TeamCopyNode* card = m_cards[static_cast<size_t>(i)];
        if (card == nullptr) continue;
        if (i == index % kCards) card->selected();
        else card->unselected();
    }
}

// Row pointers are borrowed from the scroll view and dropped as the rows leave it; one kept after
// removeFromParent could name a freed node.
void TeamCopyActivitesController::resetRoomData() {
    for (RoomNode*& row : m_rooms) {
        if (row == nullptr) continue;
        row->clear();
        row->removeFromParent();
        row = nullptr;
    }
}

// Rebuilds the rows from the stored list without asking the server, so choosing another copy needs
// just a new filter.
void TeamCopyActivitesController::initRoomData() {
    resetRoomData();
    std::stable_sort(m_roomList.begin(), m_roomList.end());
    const float h = std::max(static_cast<float>(std::min<size_t>(m_roomList.size(), kRoomSlots)) * kRowHeight, kMinContent);
    cocos2d::extension::ScrollView* scroll = screen()->getScroll();
    if (scroll != nullptr) {
        scroll->setContentSize(cocos2d::Size(kScrollWidth, h));
        // The y axis points up, so the offset shifts taller content down to bring its top rows
        // into view. At the minimum height it is 0.
        scroll->setContentOffset(cocos2d::Vec2(0, kMinContent - h), false);
    }
    const TeamScoreData* selected = selectedRecord();
    int k = 0;
    for (const RoomData& r : m_roomList) {
        if (k >= kRoomSlots) break;
        if (selected == nullptr || r.teamCopyId != selected->serialNum) continue;
        RoomNode* row = RoomNode::create();
        if (row == nullptr) break;
        row->bindData(r);
        // Rows hang from the top: the first sits one kRowHeight below h, the second two. Skipped
        // rooms leave no gap, because k counts the rows made and not the rooms looked at.
        row->setPosition(cocos2d::Vec2(0, h - kRowHeight * static_cast<float>(k + 1)));
        if (scroll != nullptr) scroll->addChild(row);
        m_rooms[static_cast<size_t>(k)] = row;
        ++k;
    }
    // onAddClick reads this count to choose between joining and creating.
    m_rowsShown = k;
}

// The pointer leads into m_catalogue, so it holds only until the catalogue is refilled. Null if
// the index lies outside, as with an empty catalogue.
const TeamScoreData* TeamCopyActivitesController::selectedRecord() const {
    return m_selected >= 0 && m_selected < static_cast<int>(m_catalogue.size()) ? &m_catalogue[static_cast<size_t>(m_selected)]
                                                                               : nullptr;
}

// The bought tries are read from the card on show, so m_selected has to lie on the current page.
int TeamCopyActivitesController::selectedBuyTimes() const {
    const TeamCopyNode* c = card(m_selected % kCards);
    return c != nullptr ? c->getBuyTimes() : 0;
}

// Checks two conditions. Type 1 asks for a player level; other types do not block. The comparison
// is made in 64 bits to keep a negative table value from turning into a large unsigned one.
// Without a player the level counts as 0.
bool TeamCopyActivitesController::unLock(const tagUnLockCond* conditions) const {
    const uint32_t own = me() != nullptr ? me()->getLevel() : 0;
    for (int i = 0; i < 2; ++i)
        if (conditions[i].type == 1 && static_cast<int64_t>(conditions[i].value) > static_cast<int64_t>(own)) return false;
    return true;
}

// Tells whether the selected copy may be entered, testing table rows, stamina, tries left and
// unlock conditions in that order, so the player hears of the first obstacle alone. Stop and
// Locked both refuse; missing table rows give Stop without a message. After Pass selectedRecord is
// not null, which the callers rely on.
TeamCopyActivitesController::Gate TeamCopyActivitesController::entryGate(int kind, uint64_t roomId, int rowsShown) {
    const TeamScoreData* record = selectedRecord();
    if (record == nullptr || teamCopyRow(record->serialNum) == nullptr) return Gate::Stop;
    const tagMapSet* stage = tables()->m_MapSet.getDataById(record->mapId);
    if (stage == nullptr) return Gate::Stop;
    if (me()->getPower() < static_cast<uint32_t>(stage->stamina)) {
        showWarningDialog(kStaminaText);
        return Gate::Stop;
    }
    if (record->timesLeft() < 1) {
        if (auto* benefit = dynamic_cast<BenefitTimeNotifyMediator*>(town()->getMediator(kBenefitScreen, true))) {
            benefit->registerTarget(m_mediator->getTarget());
            // Hands over what was being tried, a join with its room id or a create with room id 0,
            // along with the copy and its bought tries.
            benefit->setData(kind, record->buyTimes, record->serialNum, roomId, rowsShown);
        }
        return Gate::Stop;
    }
    if (unLock(stage->unlock)) return Gate::Pass;
    // The notice appears if stageLevelCondition finds a level the player falls short of; Locked
    // comes back either way.
    if (const tagUnLockCond* level = stageLevelCondition(*stage))
        if (me()->getLevel() < static_cast<uint32_t>(level->value))
            CommonTipsManage::getInstance()->playAnimTipsTextByString(
                formatTableText(tableText(kLevelNotice).c_str(), std::to_string(level->value)));
    return Gate::Locked;
}

void TeamCopyActivitesController::createRoom() {
    if (entryGate(kCreateKind, 0, 0) == Gate::Pass) getModel()->onRoomCreateCall(selectedRecord()->serialNum);
}

// Highlights the row in the slot and joins its room if entryGate passes. Stop or a full room
// leaves at once, while Locked lets the loop run on over the remaining rows.
void TeamCopyActivitesController::selectRoom(int slot) {
    for (int k = 0; k < kRoomSlots; ++k) {
        RoomNode* row = m_rooms[static_cast<size_t>(k)];
        if (row == nullptr) continue;
        if (k != slot) {
            row->unselected();
            continue;
        }
        row->selected();
        m_selectedRoom = row->getRoom();
        const Gate gate = entryGate(kJoinKind, m_selectedRoom, m_rowsShown);
        if (gate == Gate::Stop) return;
        if (gate == Gate::Pass) {
            // The numbers are as old as the last room list, so a full room also asks for a new
            // one. Two members with one seat locked are already full, 2 against 2.
            if (row->getMemberNum() >= row->getMaxNum()) {
                notice(kRoomFull);
                getModel()->onRoomListCall();
                return;
            }
            getModel()->onRoomJoin(selectedRecord()->serialNum, m_selectedRoom);
        }
    }
}

// A hit lies within 55 units of the card's position on both axes. Cards stand 160 apart, so their
// 110 wide boxes do not overlap: unscaled, the first spans x 5 to 115 in its holder and the second
// 165 to 275.
int TeamCopyActivitesController::touchButton(cocos2d::Touch* touch, cocos2d::Node* node) const {
    if (touch == nullptr || node == nullptr) return 0;
    const cocos2d::Vec2 at = worldPositionOf(node);
    const cocos2d::Vec2 p = touch->getLocation();
    return std::abs(p.x - at.x) <= kCardReach && std::abs(p.y - at.y) <= kCardReach ? 1 : 0;
}

namespace {
// Unlike a card, which is hit around its position, a row is measured from its position to the
// right and upwards. The left and bottom edges themselves do not count.
bool onRow(cocos2d::Touch* touch, cocos2d::Node* row) {
    const cocos2d::Vec2 d = touch->getLocation() - worldPositionOf(row);
    return d.x > 0 && d.x <= kRowWidth && d.y > 0 && d.y <= kRowHeightHit;
}
}  // namespace

// Notes what the touch began on: a card as its place on the page, a row as 10 plus its slot, so
// the row in slot 2 is 12. The two ranges stay apart as long as kCards is at most 10.
bool TeamCopyActivitesController::checkTouchDown(cocos2d::Touch* touch) {
    for (int i = 0; i < kCards; ++i) {
        if (touchButton(touch, m_cards[static_cast<size_t>(i)]) == 0) continue;
        m_touched = i;
        return true;
    }
    for (int k = 0; k < kRoomSlots; ++k) {
        RoomNode* row = m_rooms[static_cast<size_t>(k)];
        if (row == nullptr || !onRow(touch, row)) continue;
        m_touched = 10 + k;
        row->selected();
        return true;
    }
    // m_touched keeps its former value on a miss. onTouchBegin then leaves m_armed false, so the
    // end of this touch does not look at it.
    return false;
}

// A tap counts when the touch ends on the card or row it began on. Cards are tested before rows,
// as in checkTouchDown, so both ends of a touch settle an overlap alike.
bool TeamCopyActivitesController::checkTouchUp(cocos2d::Touch* touch) {
    for (int i = 0; i < kCards; ++i) {
        if (touchButton(touch, m_cards[static_cast<size_t>(i)]) == 0) continue;
        if (m_touched != i) return false;
        // The card's place in the catalogue, whatever id its row carries.
        updateSelect(m_page * kCards + i);
        return true;
    }
    for (int k = 0; k < kRoomSlots; ++k) {
        RoomNode* row = m_rooms[static_cast<size_t>(k)];
        if (row == nullptr || !onRow(touch, row)) continue;
        if (m_touched != 10 + k) return false;
        selectRoom(k);
        return true;
    }
    return false;
}

void TeamCopyActivitesController::onTouchBegin(TEvent* event) {
    m_armed = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    m_touchStart = touch->getLocation();
    if (checkTouchDown(touch)) m_armed = true;
}

void TeamCopyActivitesController::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr || !m_armed) return;
    const cocos2d::Vec2 d = touch->getLocation() - m_touchStart;
    // A move of (36, 48) gives 1296 + 2304 = 3600 and cancels the tap; (35, 48) gives 3529 and
    // does not.
    if (d.x * d.x + d.y * d.y < kDragCancelSq) return;
    // Once cancelled, the touch stays so until the next begin, even if the finger comes back to
    // where it started.
    m_touched = -1;
    m_armed = false;
    for (RoomNode* row : m_rooms)
        if (row != nullptr) row->unselected();
}

void TeamCopyActivitesController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_armed || touch == nullptr) return;
    // Disarmed before acting, so a second end event cannot repeat the tap.
    m_armed = false;
    checkTouchUp(touch);
}

// The hub is opened while m_mediator can still give its target. Releasing this screen comes last,
// because the controller may go with it.
void TeamCopyActivitesController::onSingleClick(TEvent*) {
    GameMusicTool::playEventByEnum(kHubSound);
    if (CMediator* hub = town()->getMediator(kHubScreen, true)) hub->registerTarget(m_mediator->getTarget());
    town()->releaseMediator(TeamCopyActivitesMediator::kScreen);
}

void TeamCopyActivitesController::onReturnClick(TEvent*) {
    GameMusicTool::playEventByEnum(kReturnSound);
    town()->releaseMediator(TeamCopyActivitesMediator::kScreen);
}

void TeamCopyActivitesController::onCreatClick(TEvent*) { createRoom(); }

// With rows on show it joins with room id 0, which names none of them. With no rows it creates a
// room, and createRoom runs the gate again under the create kind.
void TeamCopyActivitesController::onAddClick(TEvent*) {
    if (entryGate(kJoinKind, 0, m_rowsShown) != Gate::Pass) return;
    if (m_rowsShown >= 1) getModel()->onRoomJoin(selectedRecord()->serialNum, 0);
    else createRoom();
}

void TeamCopyActivitesController::onSweepClick(TEvent*) { notice(kSweepNotice); }

void TeamCopyActivitesController::onLeftClick(TEvent*) {
    if (m_page <= 0) return;
    --m_page;
    // Clearing the choice makes gotoPage take the first card; the old index would go on pointing
    // into the page just left.
    m_selected = 0;
    gotoPage(m_page);
}

void TeamCopyActivitesController::onRightClick(TEvent*) {
    if (m_page >= m_lastPage) return;
    ++m_page;
    m_selected = 0;
    gotoPage(m_page);
}

void TeamCopyActivitesController::onPlus02Click(TEvent*) { showWarningDialog(kBuyText); }

// Opens the window that belongs to textId; an id without a case does nothing. The purchase follows
// from the tries already bought, and its two lines are used by the buy box alone.
void TeamCopyActivitesController::showWarningDialog(int textId) {
    const TeamCopyPurchase purchase = teamCopyPurchase(selectedBuyTimes());
    auto* target = static_cast<cocos2d::Node*>(m_mediator->getTarget());
    const std::string message = tableText(textId);
    switch (textId) {
        case kBuyText: {
            CommonTipsWindowMediator* box = dialog(true);
            if (box == nullptr) return;
            if (box->getTarget() == nullptr) box->registerTarget(target);
            box->bindData9(message.c_str(), purchase.leftLine.c_str(), purchase.priceLine.c_str(), &m_certain, &m_cancel);
            if (box->getView() != nullptr) box->getView()->setLocalZOrder(1002);
            box->setVisible(true);
            return;
        }
        case kStaminaText: return showTeamStaminaDialog(target, &m_cancel, &m_resetCertain);
        case kRechargeText: DiamondRechargeMediator::showShortage(message.c_str(), target, target); return;
        case kVipText: ResetManager::getInstance()->initVipTips(kVipTipKind, target); return;
        default: return;
    }
}

void TeamCopyActivitesController::onCancelClick(TEvent*) { hideDialog(); }

// Works the purchase step out afresh from the bought tries, then buys or opens the recharge or VIP
// window. The box is hidden first so that hideDialog cannot close what the step opens.
void TeamCopyActivitesController::onCertainClick(TEvent*) {
    hideDialog();
    const TeamScoreData* record = selectedRecord();
    if (record == nullptr) return;
    switch (teamCopyPurchase(selectedBuyTimes()).step) {
        case TeamCopyPurchase::Step::Buy: return getModel()->onBuyTimesCall(record->serialNum);
        case TeamCopyPurchase::Step::Recharge: return showWarningDialog(kRechargeText);
        case TeamCopyPurchase::Step::VipTip: return showWarningDialog(kVipText);
    }
}

void TeamCopyActivitesController::onResetCertainClick(TEvent*) {
    hideDialog();
    StrengthPotionMediator::openFromPlus(static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

// A failed answer leaves the old list on screen. Rooms of other copies are stored too, and
// initRoomData picks those of the selected one.
void TeamCopyActivitesController::onRoomList(const RaidRoomListExAnswer& a) {
    if (a.result() != 0) return UtilTool::logOutError(static_cast<int>(a.result()));
    m_roomList.clear();
    // The answer comes as parallel columns: entry i of each belongs to the same room, and the id
    // column sets how many rooms there are.
    for (int i = 0; i < a.id_size(); ++i) {
        RoomData r;
        r.teamCopyId = static_cast<int32_t>(a.id(i));
        r.playerId = cellAt(a.player_id(), i);
        r.name = cellAt(a.name(), i);
        r.level = static_cast<int32_t>(cellAt(a.lv(), i));
        r.members = static_cast<int32_t>(cellAt(a.member(), i));
        r.ts = cellAt(a.ts(), i);
        r.job = static_cast<int32_t>(cellAt(a.job(), i));
        r.lockedSeats = static_cast<int32_t>(cellAt(a.locker_num(), i));
        r.roomId = cellAt(a.uuid(), i);
        m_roomList.push_back(std::move(r));
    }
    initRoomData();
}

// Merges the server's counts into the catalogue by copy id. Ids outside the catalogue are skipped,
// and a copy the answer does not name keeps its former counts. The redraw at the end binds the new
// records to the cards, from which selectedBuyTimes reads.
void TeamCopyActivitesController::onRecords(const RaidRoomRecordAnswer& a) {
    if (a.result() != 0) return UtilTool::logOutError(static_cast<int>(a.result()));
    setShown(screen()->node("mark2"), false);
    auto byId = [this](uint32_t id) -> TeamScoreData* {
        for (TeamScoreData& r : m_catalogue)
            if (static_cast<uint32_t>(r.serialNum) == id) return &r;
        return nullptr;
    };
    for (int i = 0; i < a.team_id_size(); ++i) {
        if (TeamScoreData* r = byId(a.team_id(i))) {
            r->usedTimes = static_cast<int32_t>(cellAt(a.dekaron_count(), i));
            r->buyTimes = static_cast<int32_t>(cellAt(a.buy_count(), i));
        }
    }
    for (uint32_t id : a.history_raid())
        if (TeamScoreData* r = byId(id)) r->completed = 1;
    initBossData();
}

// No copy id is passed along with the create answer, so the room opens for the copy selected at
// this moment.
void TeamCopyActivitesController::onRoomCreated() {
    const TeamScoreData* record = selectedRecord();
    if (record == nullptr) return;
    if (MultiPlayerWaitingMediator* room = openTeamRoom(record->serialNum)) room->initPlayerLeader(record->timesLeft());
}

// Codes 54 and 53 show that the room list was out of date, so a new one is asked for after the
// notice. Success and other errors return inside the switch and ask for none.
void TeamCopyActivitesController::onRoomJoined(const RaidRoomQuickJoinAnswer& a) {
    switch (a.result()) {
        case 0: return openJoinedTeamRoom(a);
        case 54: notice(kRoomGone); break;
        case 53: notice(kRoomFull); break;
        default: return UtilTool::logOutError(static_cast<int>(a.result()));
    }
    getModel()->onRoomListCall();
}

// ---------------------------------------------------------------- mediator

TeamCopyActivitesMediator::TeamCopyActivitesMediator() : LayoutMediator(Leave::Purge) {}

void TeamCopyActivitesMediator::initContorler() { m_controller = new TeamCopyActivitesController(); }

// Touches are switched together with the visibility, so a hidden screen does not go on taking
// them.
void TeamCopyActivitesMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    m_view->setVisible(visible);
}

// Null if the layout has no scroll view under this name; the callers test for it.
cocos2d::extension::ScrollView* TeamCopyActivitesMediator::getScroll() const {
    return dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
}

// The controller's inited looks up nodes such as figure_node in this layout, so it has to be
// loaded by then.
void TeamCopyActivitesMediator::inited() {
    loadLayout("ui/CopyActivites/TheTeamCopyActivites.ccbi", "IndexLayer");
    setShown(node("mark2"), me() != nullptr && me()->checkRedPointType(kRedPoint));
    // The controller picks rows from the same touches that scroll the list.
    if (cocos2d::extension::ScrollView* scroll = getScroll()) scroll->setSwallowsTouches(false);
}

// ---------------------------------------------------------------- model

TeamCopyActivitesModel::~TeamCopyActivitesModel() {
    // The handlers are members of this object, so the server has to let go of them before they are
    // destroyed. Each id listened on in inited needs its removal here; if inited did not run,
    // there is nothing to remove.
    if (!m_listening) return;
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kCreateAnswer, m_created);
    server->removeMsg(kListAnswer, m_list);
    server->removeMsg(kJoinAnswer, m_joined);
    server->removeMsg(kRecordAnswer, m_records);
    server->removeMsg(kBuyAnswer, m_bought);
}

void TeamCopyActivitesModel::inited() {
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kCreateAnswer, m_created);
    server->listenMsg(kListAnswer, m_list);
    server->listenMsg(kJoinAnswer, m_joined);
    server->listenMsg(kRecordAnswer, m_records);
    server->listenMsg(kBuyAnswer, m_bought);
    m_listening = true;
    // Asked for after the handlers are registered, so that the answers find a listener.
    onRoomListCall();
    onRecordCall();
}

// Looks the screen up without creating it, so the result is null while the screen does not exist.
TeamCopyActivitesModel* TeamCopyActivitesModel::current() {
    CMediator* screen = TowerMediatorManager::getInstance()->getMediator(TeamCopyActivitesMediator::kScreen, false);
    return screen != nullptr ? dynamic_cast<TeamCopyActivitesModel*>(screen->getModle()) : nullptr;
}

void TeamCopyActivitesModel::onRoomCreateCall(int teamCopyId) {
    RaidCreateRequest request;
    request.set_raidid(static_cast<uint32_t>(teamCopyId));
    request.set_playerid(me() != nullptr ? me()->getId() : 0);
    // Sent through m_createOut, which onRoomCreateBack releases. Joining and buying have locks of
    // their own, while the list and record requests go straight to the server tool.
    m_createOut.send(kCreateRequest, request);
}

void TeamCopyActivitesModel::onRoomListCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kListRequest, request);
}

void TeamCopyActivitesModel::onRoomJoin(int teamCopyId, uint64_t roomId) {
    RaidRoomQuickJoinRequest request;
    request.set_id(static_cast<uint32_t>(teamCopyId));
    request.set_uuid(roomId);
    m_joinOut.send(kJoinRequest, request);
}

void TeamCopyActivitesModel::onRecordCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRecordRequest, request);
}

void TeamCopyActivitesModel::onBuyTimesCall(int teamCopyId) {
    RaidRoomCountBuyRequest request;
    request.set_id(static_cast<uint32_t>(teamCopyId));
    m_buyOut.send(kBuyRequest, request);
}

void TeamCopyActivitesModel::onRoomCreateBack(TEvent* event) {
    const auto* a = answerOf<CommonAnswer>(event);
    if (a == nullptr || m_controller == nullptr) return;
    // Released before the result is looked at, so a refused request also clears the way for the
    // next one.
    m_createOut.release();
    if (a->result() != 0) return UtilTool::logOutError(static_cast<int>(a->result()));
    controller()->onRoomCreated();
}

void TeamCopyActivitesModel::onRoomListBack(TEvent* event) {
    const auto* a = answerOf<RaidRoomListExAnswer>(event);
    if (a != nullptr && m_controller != nullptr) controller()->onRoomList(*a);
}

void TeamCopyActivitesModel::onRoomJoinBack(TEvent* event) {
    const auto* a = answerOf<RaidRoomQuickJoinAnswer>(event);
    // The invitation popup's joins are answered under the same id.
    if (a == nullptr || m_controller == nullptr || !m_joinOut.locked()) return;
    m_joinOut.release();
    controller()->onRoomJoined(*a);
}

void TeamCopyActivitesModel::onRecordBack(TEvent* event) {
    const auto* a = answerOf<RaidRoomRecordAnswer>(event);
    if (a != nullptr && m_controller != nullptr) controller()->onRecords(*a);
}

void TeamCopyActivitesModel::onBuyTimesBack(TEvent* event) {
    const auto* a = answerOf<CommonAnswer>(event);
    if (a == nullptr) return;
    m_buyOut.release();
    if (a->result() != 0) return UtilTool::logOutError(static_cast<int>(a->result()));
    // The bought tries are not counted up here: the server's new records bring them, and onRecords
    // puts them on screen.
    onRecordCall();
}

}  // namespace fightNS

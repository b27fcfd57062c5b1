/*
 * Runs the tower's main screen: a strip of floor nodes refilled page by page, a details panel for
 * the selected floor, and buttons to fight, replay, rapid pass, rank and claim. The mediator loads
 * the layout and builds the strip, the controller keeps progress and records, and the model
 * exchanges messages with the server. Info and history answers go from the model to the
 * controller, which stores them and redraws through initData, goToPage and selectRaid. That order
 * matters, because selectRaid reads the floor and raid that goToPage put into the nodes. A raid is
 * requested first and entered only on the server's start notice.
 */
#include "modules/tower/ui/thousandTowerUI/SHVMainUIMediator.h"

#include <cmath>
#include <string>

#include "CommonRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidRules.h"
#include "RaidStartNotify.pb.h"
#include "ThousandTowerGetInfoAnswer.pb.h"
#include "ThousandTowerHistoryRecordAnswer.pb.h"
#include "ThousandTowerHistoryRecordRequest.pb.h"
#include "ThousandTowerRaidRankAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/thousandTowerUI/SHVRapidPassUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVMonsterNode.h"
#include "modules/tower/ui/thousandTowerUI/SHVRankUIMediator.h"

namespace fightNS {
namespace {

constexpr unsigned kRankScreen = 178, kAwardScreen = 182, kRapidPassScreen = 183;
constexpr int kCloseSound = 7, kPageSound = 6, kStartSound = 11, kSelectSound = 22, kButtonSound = 24;
constexpr int kPurseChanged = 900;
constexpr int kFightText = 551, kFightCaption = 552, kReplayText = 553, kFloorCaption = 554;
constexpr int kTopReached = 567, kNoEntriesLeft = 113;
// Slot centres lie at x = 80, 240, 400 and so on, all at height 140 in the strip.
constexpr float kSlotStep = 160, kSlotX = 80, kSlotY = 140;
// Half the touch area of a slot. 80 is half of kSlotStep, so at normal scale neighbouring areas
// meet without a gap, and a touch on the shared edge goes to the lower slot because the loops
// start at 0.
constexpr float kReachX = 80, kReachY = 125;
constexpr const char* kBoxSheet = "ui/allplist/Hero.plist";
const cocos2d::Color3B kBelow(255, 0, 0), kEnough(0, 255, 0);
// resetInfo hides all of these, then selectRaid shows the one that fits the selected floor.
const char* const kDecorations[] = {"Node1", "Node2", "Node3", "Node4"};
const char* const kMarks[] = {"pic1", "pic2", "pic3"};

GameConfigData* tables() { return GameConfigData::getInstance(); }
template <class T>
const T* answerOf(TEvent* event) {
    // The cast is unchecked, so each handler must name the message type that belongs to the id it
    // listens to. A null event gives null, which the callers test.
    return event != nullptr ? static_cast<const T*>(event->data) : nullptr;
}
std::string captionWith(int text, int value) { return formatTableText(tableText(text).c_str(), std::to_string(value)); }
void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }

}  // namespace

// ---------------------------------------------------------------- controller

SHVMainUIController::~SHVMainUIController() { TMessage::getInstance()->removeMsg(kPurseChanged, m_purse); }

void SHVMainUIController::initModle() { m_modle = new SHVMainUIModel(); }

SHVMainUIModel* SHVMainUIController::getModel() const { return static_cast<SHVMainUIModel*>(m_modle); }

SHVMainUIMediator* SHVMainUIController::screen() const { return static_cast<SHVMainUIMediator*>(m_mediator); }

// Needs the mediator's view, and its strip if the nodes are to land there, so the layout has to be
// loaded before this runs. The progress numbers start at 0 and stand until the server's answers
// replace them.
void SHVMainUIController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_events.on(view, "onReturnClick", this, &SHVMainUIController::onCloseClick);
    m_events.on(view, "onLeftClick", this, &SHVMainUIController::onLeftClick);
    m_events.on(view, "onRightClick", this, &SHVMainUIController::onRightClick);
    m_events.on(view, "onKuaisuClick", this, &SHVMainUIController::onRapidPassClick);
    m_events.on(view, "onStartClick", this, &SHVMainUIController::onStartClick);
    m_events.on(view, "onRankClick", this, &SHVMainUIController::onRankClick);
    m_events.on(view, "onAwardClick", this, &SHVMainUIController::onAwardClick);
    m_events.on(view, "onPlus01Click", this, &SHVMainUIController::onPlus01Click);
    m_events.on(view, "onPlus02Click", this, &SHVMainUIController::onPlus02Click);
    m_events.on(view, kGUITouchBegan, this, &SHVMainUIController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &SHVMainUIController::onTouchUp);
    // This registration is with a global dispatcher rather than the view, so the destructor has to
    // take it back.
    TMessage::getInstance()->listenMsg(kPurseChanged, m_purse);
    m_page = m_passed = m_score = m_weekFloor = m_bestFloor = m_diceUsed = m_floorCount = 0;
    cocos2d::extension::ScrollView* strip = screen()->getStrip();
    for (int k = 0; k < kSlots; ++k) {
        SHVMonsterNode* node = SHVMonsterNode::create();
        m_nodes[static_cast<size_t>(k)] = node;
        // A slot whose node could not be created stays null, which is why the loops over m_nodes
        // test each entry.
        if (node == nullptr) continue;
        node->setPosition(cocos2d::Vec2(kSlotX + kSlotStep * static_cast<float>(k), kSlotY));
        node->clear();
        if (strip != nullptr) strip->addChild(node);
        else if (view != nullptr) view->addChild(node);
    }
    m_records = TowerFloorRecords();
    refreshPlayerInfo(nullptr);
    initRaidData();
}

void SHVMainUIController::refreshPlayerInfo(TEvent*) {
    GUILayer* view = screen()->getView();
    setPurseLabels(labelNamed(view, "goldNum"), labelNamed(view, "diamondNum"));
}

// Row k of the table supplies the raid of floor k + 1, so the rows must stand in floor order.
// m_floorCount takes the full row count, while m_raidIds is capped at kMaxFloors; unfilled entries
// stay 0.
void SHVMainUIController::initRaidData() {
    const ResMapTempete<tagThousandTowerSet>& table = tables()->m_ThousandTowerSet;
    m_floorCount = table.getCount();
    m_raidIds.fill(0);
    for (int k = 0; k < table.getCount() && k < kMaxFloors; ++k) m_raidIds[static_cast<size_t>(k)] = table.getData()[k].sceneId;
}

// Floors count from 1 and the record list from 0, so floor 8 is read from index 7. A floor outside
// the list gives a default SHVScoreData; goToPage takes a non-zero raid as the sign that a floor
// has a record.
SHVScoreData SHVMainUIController::record(int floor) const {
    SHVScoreData r;
    const auto& floors = m_records.floors();
    if (floor < 1 || floor > static_cast<int>(floors.size())) return r;
    const TowerFloorRecord& f = floors[static_cast<size_t>(floor - 1)];
    r.raid = static_cast<int32_t>(f.raidid);
    r.floor = static_cast<int32_t>(f.floor);
    r.score = static_cast<int32_t>(f.bestScore);
    r.tenSecond = static_cast<int32_t>(f.tenSeconds);
    r.combo = static_cast<int32_t>(f.continuous);
    r.unharmed = static_cast<int32_t>(f.unharmed);
    return r;
}

// A failed answer is logged and leaves the previous state untouched. On success everything is
// stored before initData, which draws from these fields.
void SHVMainUIController::onInfoAnswer(const ThousandTowerGetInfoAnswer& a) {
    if (a.result() != 0) {
        UtilTool::logOutError(static_cast<int>(a.result()));
        return;
    }
    m_score = static_cast<int>(a.score());
    m_passed = static_cast<int>(a.serial_num());
    m_weekFloor = static_cast<int>(a.serial_num_week());
    m_bestFloor = static_cast<int>(a.max_serial_num_history());
    m_dice = static_cast<int>(a.rand_val());
    m_diceUsed = static_cast<int>(a.rand_val_use());
    m_records.apply(a);
    initData();
}

// May arrive before the info answer. It then draws with the progress still at 0, and the info
// answer redraws with the real one.
void SHVMainUIController::onHistoryAnswer(const ThousandTowerHistoryRecordAnswer& a) {
    if (a.result() != 0) {
        UtilTool::logOutError(static_cast<int>(a.result()));
        return;
    }
    m_records.apply(a);
    initData();
}

// Takes just the player's own entry from the ranking, and keeps the old week floor if there is
// none. Nothing is redrawn, since m_weekFloor is used only when the rapid pass screen is opened.
// The info answer writes the same field, so the later of the two wins.
void SHVMainUIController::onRankAnswer(const ThousandTowerRaidRankAnswer& a) {
    if (a.result() != 0) {
        UtilTool::logOutError(static_cast<int>(a.result()));
        return;
    }
    if (const PlayerMyself* self = me())
        if (auto floor = ownTowerWeekFloors(a, self->getId())) m_weekFloor = static_cast<int>(*floor);
}

// Returns the first row in table order that lies above the progress and carries a reward, so the
// rows must ascend by id for it to be the nearest. With 12 floors passed and reward rows 10, 15
// and 20 the result is 15. 0 means no reward lies ahead.
int SHVMainUIController::getNextRaidReward(int passed) const {
    const ResMapTempete<tagThousandTowerSet>& table = tables()->m_ThousandTowerSet;
    for (int k = 0; k < table.getCount(); ++k) {
        const tagThousandTowerSet& row = table.getData()[k];
        if (row.id > passed && row.rewardFlag > 0) return row.id;
    }
    return 0;
}

void SHVMainUIController::initData() {
    resetInfo();
    // The server's number is held within 0 and the table's row count before any page or slot is
    // worked out from it.
    if (m_passed >= m_floorCount) m_passed = m_floorCount;
    if (m_passed < 0) m_passed = 0;
    m_page = m_passed;
    // Shown as a distance: with 12 passed and the next reward at 15, "times" reads 3.
    const int next = getNextRaidReward(m_passed);
    GUILayer* view = screen()->getView();
    // Without a reward row above the progress there is nothing to count down to.
    setLabelText(labelNamed(view, "times"),
                 m_passed == kTopFloor || next == 0 ? "0" : std::to_string(next - m_passed));
    setLabelText(labelNamed(view, "jifen"), std::to_string(m_score));
    m_current = m_passed % kSlots;
    jumpToProgress();
}

// Shows the page with the next floor to fight and selects it. Floors count from 1, so the
// remainder of the progress is the slot of floor m_passed + 1: if there were 5 slots, progress 7
// would show floors 6 to 10 and select slot 2, floor 8. At kTopFloor no next floor exists, so the
// last slot, the top floor itself, is selected.
void SHVMainUIController::jumpToProgress() {
    m_page = m_passed;
    goToPage(m_passed);
    selectRaid(m_passed == kTopFloor ? kSlots - 1 : m_passed % kSlots);
}

// Clears what the last selection left behind, so that an early return in selectRaid shows empty
// labels instead of another floor's numbers. "MyFight" is not cleared.
void SHVMainUIController::resetInfo() {
    GUILayer* view = screen()->getView();
    setLabelText(labelNamed(view, "defen"), "");
    setLabelText(labelNamed(view, "TuijianFight"), "");
    for (const char* name : kDecorations) setShown(screen()->node(name), false);
    for (const char* name : kMarks) {
        cocos2d::Node* mark = screen()->node(name);
        // A mark that already has children is left as it is here; selectRaid sets all three marks
        // once it has found the floor's tables.
        if (mark != nullptr && mark->getChildrenCount() == 0) SHVMonsterNode::setMarkLit(mark, false);
    }
    for (SHVMonsterNode* node : m_nodes)
        if (node != nullptr)
            if (cocos2d::Node* effect = node->node("effect")) effect->setOpacity(0);
}

// Refills the same nodes instead of creating new ones. `value` is a count of passed floors, not a
// page index, and any value within a page gives the same floors.
void SHVMainUIController::goToPage(int value) {
    // The sheet is loaded ahead of the loop, which picks the box frames by name.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kBoxSheet);
    for (SHVMonsterNode* node : m_nodes)
        if (node != nullptr) node->clear();
    // With 5 slots, for example, values 5 to 9 all give first = 6. kTopFloor is handled apart
    // because, as a multiple of kSlots, it would otherwise start a page above the top of the
    // tower.
    const int first = value == kTopFloor ? kTopFloor - kSlots + 1 : value - value % kSlots + 1;
    for (int c = 0; c < kSlots; ++c) {
        SHVMonsterNode* node = m_nodes[static_cast<size_t>(c)];
        if (node == nullptr) continue;
        const int floor = first + c;
        const SHVScoreData r = record(floor);
        node->setSerialNum(floor);
        node->bindData(r);
        cocos2d::Node* box = node->node("box");
        const bool boxShown = box != nullptr && box->isVisible();
        // A recorded floor gets the open box and skips the unlock and lock steps below, which are
        // for floors without a record.
        if (r.raid != 0) {
            if (boxShown) setFrameIfAny(box, "OpenBox2.png");
            continue;
        }
        // A floor beyond the array gets raid 0 instead of a read out of range.
        const int raid = floor >= 1 && floor <= kMaxFloors ? m_raidIds[static_cast<size_t>(floor - 1)] : 0;
        node->initUnlockData(raid);
        node->setRaid(raid);
        // Visibility is read again instead of reusing boxShown, because initUnlockData and setRaid
        // have run on the node since.
        if (box != nullptr && box->isVisible()) setFrameIfAny(box, "CloseBox2.png");
        // Among the floors without a record, only the next one to fight goes without a lock.
        setShown(node->node("Lock"), floor != m_passed + 1);
    }
}

// Fills the panel from the floor and raid held by the slot's node, so goToPage must have run
// first. The slot becomes m_current, which the start and rapid pass buttons act on.
void SHVMainUIController::selectRaid(int slot) {
    GameMusicTool::playEventByEnum(kSelectSound);
    resetInfo();
    SHVMonsterNode* node = this->slot(slot);
    if (node == nullptr) return;
    m_current = slot;
    if (cocos2d::Node* effect = node->node("effect")) effect->setOpacity(255);
    const int floor = node->getSerialNum();
    const SHVScoreData r = record(floor);
    const tagMapSet* map = tables()->m_MapSet.getDataById(node->getRaid());
    // Without both table rows the slot stays selected and highlighted, but the panel keeps the
    // blank state from resetInfo.
    if (map == nullptr || tables()->m_ThousandTowerSet.getDataById(floor) == nullptr) return;
    GUILayer* view = screen()->getView();
    setLabelText(labelNamed(view, "defen"), std::to_string(r.score));
    setLabelText(labelNamed(view, "TuijianFight"), std::to_string(map->recommendPower));
    // A missing player counts as power 0. Power equal to the recommended value already shows as
    // enough.
    const uint32_t own = me() != nullptr ? me()->getFightingCapacity() : 0;
    if (cocos2d::Label* mine = labelNamed(view, "MyFight")) {
        mine->setString(std::to_string(own));
        mine->setColor(own < static_cast<uint32_t>(map->recommendPower) ? kBelow : kEnough);
    }
    SHVMonsterNode::setMarkLit(screen()->node("pic1"), r.tenSecond != 0);
    SHVMonsterNode::setMarkLit(screen()->node("pic2"), r.unharmed != 0);
    SHVMonsterNode::setMarkLit(screen()->node("pic3"), r.combo != 0);

    struct Case {
        bool rapidShown;
        int rapidText;  // 0: hidden
        const char* decoration;
        int startText;
        int startValue;  // -1: the caption takes no value
    };
    const int n = m_passed;
    // The order of the tests matters: the finished tower comes first, then the next floor, then
    // locked floors, and the rest are replays. With 7 of 20 floors passed, floor 8 offers the
    // fight, floor 9 hides the rapid pass button and gets a caption with 8, and floor 3 offers a
    // replay, also with 8 in its start caption.
    Case c;
    if (n == kTopFloor && floor == kTopFloor) c = {true, kReplayText, "Node1", kFloorCaption, n};
    else if (floor == n + 1) c = {true, kFightText, "Node2", kFightCaption, -1};
    else if (floor > n + 1) c = {false, 0, "Node3", kFloorCaption, n + 1};
    else c = {true, kReplayText, "Node1", kFloorCaption, n < m_floorCount ? n + 1 : m_floorCount};
    setShown(screen()->node("rapicBtn"), c.rapidShown);
    cocos2d::Label* rapid = labelNamed(view, "rapidPassLabel");
    if (rapid != nullptr) {
        rapid->setVisible(c.rapidText != 0);
        if (c.rapidText != 0) rapid->setString(tableText(c.rapidText));
    }
    setShown(screen()->node(c.decoration), true);
    setLabelText(labelNamed(view, "startLabel"),
                 c.startValue < 0 ? tableText(c.startText) : captionWith(c.startText, c.startValue));
}

void SHVMainUIController::onLeftClick(TEvent*) {
    GameMusicTool::playEventByEnum(kPageSound);
    // A page value below kSlots is already the first page. Otherwise the step keeps the remainder:
    // with 5 slots, 7 goes to 2, which shows floors 1 to 5.
    if (m_page < kSlots) return;
    m_page -= kSlots;
    goToPage(m_page);
    selectRaid(0);
}

void SHVMainUIController::onRightClick(TEvent*) {
    GameMusicTool::playEventByEnum(kPageSound);
    // Stops paging once the page value lies above the start of the progress page. With 5 slots and
    // 7 floors passed that start is 5, so page value 7 stays put while 2 moves on to 7.
    if (m_passed == 0 || m_page > m_passed - m_passed % kSlots) return;
    if (m_page + kSlots >= m_floorCount) {
        notice(kTopReached);
        return;
    }
    m_page += kSlots;
    goToPage(m_page);
    selectRaid(0);
}

// Measures from the node's world position, the same space as the touch location. A node without a
// parent is not on screen and never matches.
bool SHVMainUIController::touchButton(cocos2d::Touch* touch, cocos2d::Node* node) const {
    if (touch == nullptr || node == nullptr || node->getParent() == nullptr) return false;
    const cocos2d::Vec2 at = worldPositionOf(node);
    const cocos2d::Vec2 p = touch->getLocation();
    return std::abs(p.x - at.x) <= kReachX && std::abs(p.y - at.y) <= kReachY;
}

// Only remembers the pressed slot; the selection itself waits for the release.
bool SHVMainUIController::checkTouchDown(cocos2d::Touch* touch) {
    for (int k = 0; k < kSlots; ++k) {
        if (!touchButton(touch, m_nodes[static_cast<size_t>(k)])) continue;
        m_current = k;
        return true;
    }
    return false;
}

void SHVMainUIController::checkTouchUp(cocos2d::Touch* touch) {
    for (int k = 0; k < kSlots; ++k) {
        if (!touchButton(touch, m_nodes[static_cast<size_t>(k)])) continue;
        // The release has to land on the slot that was pressed, so sliding from one floor to
        // another selects neither.
        if (k == m_current) selectRaid(k);
        return;
    }
}

void SHVMainUIController::onTouchDown(TEvent* event) {
    // Cleared first, so a press outside the slots cannot leave an earlier press pending.
    m_touchBegan = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && checkTouchDown(touch)) m_touchBegan = true;
}

void SHVMainUIController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_touchBegan || touch == nullptr) return;
    m_touchBegan = false;
    checkTouchUp(touch);
}

// A raid without a map row, or a call without a player, is refused. Only replays from the rapid
// pass button ask this; starting the next floor does not.
bool SHVMainUIController::replayAllowed(int raid) const {
    const tagMapSet* map = tables()->m_MapSet.getDataById(raid);
    if (map == nullptr || me() == nullptr) return false;
    // A raid the entries record does not list has none left.
    const auto& left = me()->m_raidEntriesLeft;
    const auto it = left.find(raid);
    return map->dailyLimit > (it != left.end() ? it->second : 0);
}

// Has two jobs. On the next floor to fight it requests the raid; on any other floor it brings the
// player back to the progress page, matching the floor number in the button's caption.
void SHVMainUIController::onStartClick(TEvent*) {
    SHVMonsterNode* node = slot(m_current);
    if (node == nullptr) return;
    if (node->getSerialNum() == m_passed + 1) {
        // Checked before setSceneId, so a second click during a running request changes neither
        // the scene id nor the raid asked for.
        if (getModel()->creating()) return;
        GameMusicTool::playEventByEnum(kStartSound);
        me()->setSceneId(static_cast<uint32_t>(node->getRaid()));
        getModel()->SendCreateRaid(static_cast<unsigned int>(node->getRaid()));
        return;
    }
    GameMusicTool::playEventByEnum(kButtonSound);
    jumpToProgress();
}

// On the next floor this opens the rapid pass screen; on other floors it replays the raid,
// provided replayAllowed agrees.
void SHVMainUIController::onRapidPassClick(TEvent*) {
    SHVMonsterNode* node = slot(m_current);
    if (node == nullptr) return;
    if (node->getSerialNum() == m_passed + 1) {
        if (m_passed >= m_floorCount) {
            notice(kTopReached);
            return;
        }
        GameMusicTool::playEventByEnum(kButtonSound);
        auto* rapid = dynamic_cast<SHVRapidPassUIMediator*>(town()->getMediator(kRapidPassScreen, true));
        if (rapid == nullptr) return;
        targetIfNone(rapid, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
        // The screen receives the controller's current numbers as arguments, so answers stored
        // here later are not passed on by this call.
        rapid->setData(m_passed, m_weekFloor, m_bestFloor, m_dice, m_diceUsed);
        return;
    }
    GameMusicTool::playEventByEnum(kStartSound);
    // This also covers a missing player, so me() can be used below.
    if (!replayAllowed(node->getRaid())) {
        notice(kNoEntriesLeft);
        return;
    }
    if (getModel()->creating()) return;
    me()->setSceneId(static_cast<uint32_t>(node->getRaid()));
    getModel()->SendCreateRaid(static_cast<unsigned int>(node->getRaid()));
}

void SHVMainUIController::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    town()->releaseMediator(SHVMainUIMediator::kScreen);
}

// The ranking is opened before this screen is released because it takes its target from this
// mediator. onCloseClick must stay last: nothing of this screen may be used after the release.
void SHVMainUIController::onRankClick(TEvent* event) {
    if (auto* ranking = dynamic_cast<SHVRankUIMediator*>(town()->getMediator(kRankScreen, true))) {
        targetIfNone(ranking, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
        ranking->setVisible(true);
    }
    onCloseClick(event);
}

// Unlike the ranking, the award screen opens without closing this one.
void SHVMainUIController::onAwardClick(TEvent*) {
    GameMusicTool::playEventByEnum(kButtonSound);
    if (CMediator* awards = town()->getMediator(kAwardScreen, true))
        targetIfNone(awards, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

void SHVMainUIController::onPlus01Click(TEvent*) {
    GameMusicTool::playEventByEnum(kButtonSound);
    openRecharge(static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

void SHVMainUIController::onPlus02Click(TEvent*) {
    GameMusicTool::playEventByEnum(kButtonSound);
    openGoldExchange(static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

// ---------------------------------------------------------------- mediator

SHVMainUIMediator::SHVMainUIMediator() : LayoutMediator(Leave::Purge) {}

void SHVMainUIMediator::initContorler() { m_controller = new SHVMainUIController(); }

// Touch follows visibility, so a hidden screen does not go on taking presses.
void SHVMainUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    m_view->setVisible(visible);
}

void SHVMainUIMediator::inited() {
    // Must come first: the named nodes and m_view used below come from this layout.
    loadLayout("ui/Mercenary/Storvaharnvelt1.ccbi", "SHVMainUI");
    if (cocos2d::Node* mark = node("mark1")) mark->setVisible(me() != nullptr && me()->canRecSHVAward());
    m_strip = cocos2d::extension::ScrollView::create(cocos2d::Size(kStripWidth, kStripHeight));
    m_strip->setPosition(cocos2d::Vec2(0, 0));
    m_strip->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // Scrolling by hand is off because the strip holds a single page of nodes, and the arrow
    // buttons change floors by refilling them.
    m_strip->setTouchEnabled(false);
    // A layout without "node1" still gets its strip, directly under the view.
    if (cocos2d::Node* holder = node("node1")) holder->addChild(m_strip);
    else m_view->addChild(m_strip);
}

// ---------------------------------------------------------------- model

SHVMainUIModel::~SHVMainUIModel() {
    // Handlers are removed only if inited registered them. They are members of this model, so the
    // server tool must not keep them past this point; a listener added in inited needs its removal
    // here.
    if (!m_listening) return;
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kInfoAnswer, m_info);
    server->removeMsg(kCreateAnswer, m_created);
    server->removeMsg(kStartNotice, m_started);
    server->removeMsg(kHistoryAnswer, m_history);
    server->removeMsg(kRankAnswer, m_rank);
}

void SHVMainUIModel::inited() {
    ServerTool* server = ServerTool::getInstance();
    // All handlers are registered before the first request goes out, so no answer can find its
    // listener missing.
    server->listenMsg(kInfoAnswer, m_info);
    server->listenMsg(kCreateAnswer, m_created);
    server->listenMsg(kStartNotice, m_started);
    server->listenMsg(kHistoryAnswer, m_history);
    server->listenMsg(kRankAnswer, m_rank);
    m_listening = true;
    ThousandTowerHistoryRecordRequest history;
    history.set_serial_num(0);
    server->send(kHistoryRequest, history);
    CommonRequest info;
    server->send(kInfoRequest, info);
    onSHVRankCall();
    m_raid = 0;
}

void SHVMainUIModel::onSHVRankCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRankRequest, request);
}

void SHVMainUIModel::SendCreateRaid(unsigned int raid) {
    // While a create request is out, m_raid must keep naming the raid that was asked for, so a
    // second call leaves before touching it.
    if (m_createOut.locked()) return;
    // Set before sending, because onRaidStartNotify compares the notice with it.
    m_raid = raid;
    RaidCreateRequest request = makeRaidCreateRequest(raid);
    m_createOut.send(kCreateRequest, request);
}

void SHVMainUIModel::onGetInfoData(TEvent* event) {
    const auto* a = answerOf<ThousandTowerGetInfoAnswer>(event);
    if (a != nullptr && m_controller != nullptr) controller()->onInfoAnswer(*a);
}

// Frees the lock whatever the answer holds, so another raid can be requested. The battle is not
// entered here but on the start notice.
void SHVMainUIModel::onRaidCreateBack(TEvent*) { m_createOut.release(); }

void SHVMainUIModel::onRaidStartNotify(TEvent* event) {
    const auto* n = answerOf<RaidStartNotify>(event);
    // Only the raid requested from this screen leads to the battle. m_raid of 0 means none was
    // requested, so start notices for other raids are ignored.
    if (n == nullptr || m_raid == 0 || n->raid_id() != m_raid) return;
    TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
}

void SHVMainUIModel::onGetHistoryRecord(TEvent* event) {
    const auto* a = answerOf<ThousandTowerHistoryRecordAnswer>(event);
    if (a != nullptr && m_controller != nullptr) controller()->onHistoryAnswer(*a);
}

void SHVMainUIModel::onGetRankData(TEvent* event) {
    const auto* a = answerOf<ThousandTowerRaidRankAnswer>(event);
    if (a != nullptr && m_controller != nullptr) controller()->onRankAnswer(*a);
}

}  // namespace fightNS

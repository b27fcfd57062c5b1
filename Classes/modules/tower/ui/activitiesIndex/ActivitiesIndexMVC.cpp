/*
 * Runs the activity hub: it lists the activities open to the player on a tab, shows the details of
 * the picked one, and leads on to its battle screen or to a paid reset. The controller fills the
 * layout's entries from the activity table. It writes each activity's id into the tag of the
 * entry's background, and selectActivity later reads the id back from there. Touches, tab buttons,
 * local messages and server notices end in selectItem or selectActivity, which redraw from the
 * player's counters. The mediator owns the layout and the controller, and the model sends the
 * reset and listens for the notice that relists the hub. Layout, sprite sheets and ticker must
 * exist before the first selection is made.
 */
#include "modules/tower/ui/activitiesIndex/ActivitiesIndexMVC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "CommonAnswer.pb.h"
#include "RaidActivitResetRequest.pb.h"
#include "RaidSurpluNotify.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/CountdownText.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/ResetConfirm.h"
#include "modules/common/ResetManager.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/heroChallengeUI/HeroChallengeMVC.h"
#include "modules/tower/ui/thousandTowerUI/SHVRankUIMediator.h"

namespace fightNS {
namespace {

constexpr unsigned kDialogScreen = 42, kHeroScreen = 76, kTowerRankScreen = 178, kBossScreen = 29, kGoldScreen = 98,
                   kMultiScreen = 177;
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr int kShowHub = 323, kRedPointChanged = 910, kStopGuide = 369, kHeroOpened = 351, kOpenGold = 325;
constexpr int kPickSound = 25, kEnterSound = 8, kReturnSound = 7;
constexpr int kMultiRedPoint = 32, kMultiLevelRow = 52;
constexpr int kRechargeText = 19, kResetText = 41, kClosedText = 112,
              kMultiLevelText = 272, kVipTipText = 26;
constexpr int kTowerActivity = 8, kBossActivity = 4, kHeroActivity = 9;
constexpr int kVipTipKind = 1;
// Vertical travel, measured from the point of touch down, beyond which a press counts as scrolling
// the list and no longer as picking an entry.
constexpr float kSlideCancel = 80;
const cocos2d::Color3B kNameColour(0, 162, 255), kPickedColour(255, 180, 0);
const char* const kSheets[] = {"ui/allplist/CommonWord.plist", "ui/allplist/CommonRes.plist", "ui/allplist/CopyActWord.plist",
                               "ui/allplist/CopyActivites.plist"};

GameConfigData* tables() { return GameConfigData::getInstance(); }
int64_t serverNow() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec()); }
// Builds a node name from a pattern and an entry number: "sel%d" with 6 gives "sel6". A name over
// 31 characters would be cut short, so keep new patterns brief.
std::string named(const char* pattern, int n) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}
// If the node is no sprite or the frame is not in the cache, the node keeps the picture it had.
void setFrame(cocos2d::Node* node, const char* frameName) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (sprite != nullptr && frame != nullptr) sprite->setSpriteFrame(frame);
}
// A missing id counts as 0. With add set, the zero is also stored in the map passed in, so a mere
// check can make the player's map grow.
int lookup(std::map<int32_t, int32_t>& values, int id, bool add) {
    auto it = values.find(id);
    if (it != values.end()) return it->second;
    if (add) values[id] = 0;
    return 0;
}
const tagVIPSet* vipRow() { return tables()->m_VIPSet.getDataById(static_cast<int>(me()->getMyselfVipLevel())); }
// At most 14 time windows are handed on: a row that claims 20 is checked for its first 14.
int windowCount(const tagActivitySet& row) { return row.timeGroupCount < 14 ? row.timeGroupCount : 14; }
bool isOpen(const tagActivitySet& row) { return ActivitiesIndexController::checkTimeAvailable(row.timeGroups, windowCount(row)); }
CommonTipsWindowMediator* dialog(bool create) {
    return dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, create));
}

}  // namespace

// ---------------------------------------------------------------- controller

ActivitiesIndexController::~ActivitiesIndexController() {
    // The ticker's callback captures this, so it has to be released before the controller is gone.
    // It is still null if inited never ran.
    if (m_ticker != nullptr) EnterFrameManager::releaseCall(m_ticker);
    // The bus handlers are members of this object and are taken off the bus before they are
    // destroyed. Without a completed inited there is nothing to remove.
    if (!m_listening) return;
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kShowHub, m_show);
    bus->removeMsg(kRedPointChanged, m_redPoint);
    bus->removeMsg(kStopGuide, m_stopGuide);
}

// onResetCertainClick casts m_modle to this type without a check, so whatever is created here must
// stay an ActivitiesIndexModel.
void ActivitiesIndexController::initModle() { m_modle = new ActivitiesIndexModel(); }

// An unchecked cast: the controller works only under an ActivitiesIndexMediator, and nearly every
// method here reaches the view through it.
ActivitiesIndexMediator* ActivitiesIndexController::screen() const { return static_cast<ActivitiesIndexMediator*>(m_mediator); }

cocos2d::Node* ActivitiesIndexController::node(const char* name) const { return screen()->node(name); }

cocos2d::Node* ActivitiesIndexController::entryNode(const char* pattern, int entry) const {
    return screen()->node(named(pattern, entry).c_str());
}

// The ticker is null until inited has run, which counts as not counting.
bool ActivitiesIndexController::isCounting() const { return m_ticker != nullptr && !m_ticker->m_isPause; }

void ActivitiesIndexController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    using C = ActivitiesIndexController;
    static const ViewEvents<C>::Selector kSelectors[] = {
        {"onSingleClick", &C::onSingleClick}, {"onMultiClick", &C::onMultiClick}, {"onTimeLimiteClick", &C::onTimeLimiteClick},
        {"onEnterClick", &C::onEnterClick},   {"onReturnClick", &C::onReturnClick}, {"onPlusClick", &C::onPlusClick}};
    // The names are the click selectors the layout's buttons refer to. A handler renamed here
    // keeps working, but a changed string must be changed in the layout too.
    for (const auto& s : kSelectors) m_events.on(view, s.name, this, s.handler);
    m_events.on(view, kGUITouchBegan, this, &C::onTouchDown);
    m_events.on(view, kGUITouchMoved, this, &C::onTouchMove);
    m_events.on(view, kGUITouchEnded, this, &C::onTouchUp);
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kShowHub, m_show);
    bus->listenMsg(kRedPointChanged, m_redPoint);
    bus->listenMsg(kStopGuide, m_stopGuide);
    m_listening = true;
    // The sheets are loaded before the first onShow below, because setFrame and selectActivity
    // look frames up in the cache and skip those they cannot find.
    for (const char* sheet : kSheets) cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    m_picked = 0;
    // Zero means that no entry has been chosen yet; selectItem then picks the first listed one and
    // scrolls to the top.
    m_toSelect = 0;
    m_tab = 1;
    m_coolDown = kCoolDown;
    m_resetsBought = 0;
    // The ticker is created once and then only paused and started. It must exist before onShow,
    // since the selection made there pauses it straight away.
    m_ticker = EnterFrameManager::createCall();
    m_ticker->pause();
    m_ticker->callBack = [this](float dt) { onEnterFrame(dt); };
    onShow(nullptr);
}

void ActivitiesIndexController::onShow(TEvent*) {
    screen()->setVisible(true);
    initData();
}

// Relists the first tab whatever tab was showing, while delayRedPoint relists the current one.
// m_toSelect is left alone, so an entry touched earlier is selected again.
void ActivitiesIndexController::initData() { selectItem(1); }

// Fills or hides one entry, numbered from 1. The data must point to a tagActivitySet row; a null
// row, as from an id the table lacks, hides the entry just as shown = false does.
void ActivitiesIndexController::resetActivityByType(int entry, bool shown, const void* data) {
    const auto* row = static_cast<const tagActivitySet*>(data);
    if (!shown || row == nullptr) {
        for (const char* pattern : {"activity%d", "actPic%d", "mark%d", "actName%d", "frame%d"})
            setShown(entryNode(pattern, entry), false);
        return;
    }
    setShown(entryNode("activity%d", entry), true);
    cocos2d::Node* picture = entryNode("actPic%d", entry);
    setFrame(picture, fieldText(row->icon, sizeof row->icon).c_str());
    setShown(picture, true);
    cocos2d::Node* name = entryNode("actName%d", entry);
    setText(name, fieldText(row->name, sizeof row->name));
    setShown(name, true);
    setShown(entryNode("frame%d", entry), true);
    cocos2d::Node* background = entryNode("sel%d", entry);
    // The tag is the only link from an entry back to its activity: selectActivity reads the id
    // from here, so the list must be filled before an entry is selected.
    if (background != nullptr) background->setTag(row->id);
    cocos2d::Node* mark = entryNode("mark%d", entry);
    if (row->id == kTowerActivity) {
        // The tower's mark depends on a waiting award alone, not on tries, cooldown or opening
        // times, and it is switched both on and off here.
        setShown(mark, me()->canRecSHVAward());
    } else if (redPointCheck(0, row->id) && serverNow() > int64_t{findTSTime(row->id)} + m_coolDown && isOpen(*row)) {
        setShown(mark, true);
    }
}

// Takes the highlight off all ten entries, listed or not, so that the caller can then highlight a
// single one.
void ActivitiesIndexController::resetAllActivity() {
    for (int n = 1; n <= kEntries; ++n) {
        setShown(entryNode("sel%d", n), false);
        setNameColour(n, false);
    }
}

void ActivitiesIndexController::setNameColour(int entry, bool picked) {
    if (cocos2d::Node* name = entryNode("actName%d", entry)) name->setColor(picked ? kPickedColour : kNameColour);
}

void ActivitiesIndexController::setActivityDetailVisible(bool visible) {
    for (const char* name : {"activityName", "timeLabel", "rewardLabel", "time", "time1", "reward", "enterBtn", "enterPic"})
        setShown(node(name), visible);
}

// Rebuilds the list for a tab and ends by selecting an entry. Everything is hidden first, because
// fewer activities may be listed than before and the leftover entries would otherwise stay on
// screen.
void ActivitiesIndexController::selectItem(int tab) {
    for (int n = 1; n <= kEntries; ++n) resetActivityByType(n, false, nullptr);
    resetAllActivity();
    setActivityDetailVisible(false);
    m_listLength = 0;
    m_tab = tab;
    switch (tab) {
        case 1: setShown(node("menuPic1"), true); setShown(node("selectMenuPic1"), false); break;
        case 2: setShown(node("menuPic2"), true); setShown(node("selectMenuPic2"), true); break;
        case 3: setShown(node("menuPic3"), false); setShown(node("selectMenuPic3"), true); break;
        default: break;
    }
    m_listed.clear();
    const ResMapTempete<tagActivitySet>& table = tables()->m_ActivitySet;
    for (int i = 0; i < table.getCount(); ++i) {
        const tagActivitySet& row = table.getData()[i];
        // The minimum level is read as unsigned, so a negative value turns into a huge one: -1
        // becomes 4294967295 and the row stays unlisted. The comparison in 64 bits keeps both
        // sides from wrapping.
        if (row.tab != tab || static_cast<int64_t>(me()->getLevel()) < static_cast<int64_t>(static_cast<uint32_t>(row.minLevel)))
            continue;
        // A quest id of 0 means that no quest is needed.
        if (row.questId != 0 && !NewBieManager::getInstance()->isMainQuestAcceped(row.questId)) continue;
        // The map sorts the rows by their order key. Keys must differ within a tab: if two listed
        // rows share one, the later row in the table replaces the earlier.
        m_listed[row.sortOrder] = row.id;
    }
    // The layout has ten entries: only the first ten by order key are listed.
    while (static_cast<int>(m_listed.size()) > kEntries) m_listed.erase(std::prev(m_listed.end()));
    m_listLength = static_cast<int>(m_listed.size());
    // A short list is treated as five entries long, so the scrolled area keeps a minimum height.
    // Sizes 0 to 5 give 5; from 6 on the true size is used.
    if (m_listLength < 6) m_listLength = 5;
    int k = 0;
    for (const auto& [key, id] : m_listed) {
        (void)key;
        // Places the k-th activity so that the list starts at entry 11 - m_listLength. Three
        // activities give a length of 5 and fill entries 6, 7 and 8, leaving 9 and 10 hidden;
        // seven activities fill entries 4 to 10.
        resetActivityByType(kEntries + 1 - m_listLength + k, true, table.getDataById(id));
        ++k;
    }
    cocos2d::extension::ScrollView* scroll = screen()->getScroll();
    // The height follows the padded length: seven entries give 7 * 85 + 10 = 605.
    if (scroll != nullptr) scroll->setContentSize(cocos2d::Size(260, m_listLength * kEntryStep + 10));
    if (m_toSelect == 0) {
        // Brings the top of the list into view: with seven entries the offset is 390 - 595 = -205.
        // This happens only when no entry was chosen, so a refresh does not move the list under
        // the player's finger.
        if (scroll != nullptr) scroll->setContentOffset(cocos2d::Vec2(0, 390 - m_listLength * kEntryStep), false);
        // The index counts from 0 while node names count from 1: with a length of 5 the index is
        // 5, which is entry "sel6", the first one filled.
        m_toSelect = kEntries - m_listLength;
    }
    selectActivity(m_toSelect);
}

// Puts the tab buttons into a neutral look before a click handler marks its own tab, so it has to
// be called ahead of those changes. It also empties m_listed, which selectItem then refills.
void ActivitiesIndexController::resetItems() {
    for (const char* name : {"item1", "item2", "item3"})
        if (auto* tabButton = dynamic_cast<cocos2d::MenuItem*>(node(name))) tabButton->unselected();
    setShown(node("menuPic1"), true);
    setShown(node("menuPic2"), true);
    for (const char* name : {"menuPic3", "selectMenuPic1", "selectMenuPic2", "selectMenuPic3"}) setShown(node(name), false);
    m_listed.clear();
}

bool ActivitiesIndexController::redPointCheck(int, int id) const {
    // Maps activity ids to red point types. An id without a pair here never gets a mark through
    // this check; activity 8 is handled apart in resetActivityByType.
    static const std::map<int, int> kTypes = {{1, 10}, {2, 11}, {4, 13}, {6, 15}, {7, 16}, {9, 17}};
    auto type = kTypes.find(id);
    if (type == kTypes.end()) return false;
    // Needs both the red point flag and at least one try left. Although the method is const, the
    // lookup may store a zero for the id in the player's map.
    return me()->checkRedPointType(type->second) && lookup(me()->m_activityEntriesLeft, id, true) > 0;
}

int ActivitiesIndexController::findActivityCount(int id) const { return lookup(me()->m_activityEntriesLeft, id, false); }

int ActivitiesIndexController::findTSTime(int id) const { return lookup(me()->m_activityTimes, id, false); }

bool ActivitiesIndexController::checkTimeAvailable(const tagUnlockTimeGroup* windows, int count) {
    return unlockTimeOpen(windows, count);
}

std::string ActivitiesIndexController::convertCoolDownTime(int seconds) { return minutesAndSeconds(seconds); }

// Shows the details of the entry at an index counted from 0. Each early return leaves m_picked on
// the previous activity, though m_selected has already moved and the old highlight is gone.
void ActivitiesIndexController::selectActivity(int index) {
    m_selected = index;
    // Stops the previous entry's countdown before anything else, so that it cannot write into the
    // details of the new one, even if this method returns early.
    m_ticker->pause();
    m_countdown = 0;
    GameMusicTool::playEventByEnum(kPickSound);
    resetAllActivity();
    screen()->guides().closeOneAndSendMsg();
    const tagVIPSet* vip = vipRow();
    if (vip == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "activity hub: no VIP row %u, no details", me()->getMyselfVipLevel());
        return;
    }
    const int entry = index + 1;
    cocos2d::Node* background = entryNode("sel%d", entry);
    if (background == nullptr) return;
    const tagActivitySet* row = tables()->m_ActivitySet.getDataById(background->getTag());
    if (row == nullptr) return;
    setShown(background, true);
    setNameColour(entry, true);
    m_picked = row->id;
    // Kept for the reset dialog, which works out the remaining resets and the next price from it.
    // It is read again at each selection, so it follows the player's data after a relisting.
    m_resetsBought = lookup(me()->m_activityResets, m_picked, true);
    setActivityDetailVisible(true);
    setText(node("activityName"), fieldText(row->name, sizeof row->name));
    setText(node("reward"), fieldText(row->rewardText, sizeof row->rewardText));
    setText(node("time"), fieldText(row->timeText, sizeof row->timeText));
    setText(node("time1"), fieldText(row->timeText2, sizeof row->timeText2));
    m_triesLeft = findActivityCount(m_picked);
    // The time of the last use plus the cooldown gives the moment the activity is ready. Used at
    // 1000 and viewed at 1100, it is ready at 1300 and the countdown starts at 200.
    const int64_t now = serverNow(), ready = int64_t{findTSTime(m_picked)} + m_coolDown;
    // A countdown makes sense only while a try is left to wait for, and a VIP row with
    // noRaidCooldown above 0 removes it.
    const bool counting = now < ready && m_triesLeft >= 1 && !(vip->noRaidCooldown > 0);
    setShown(node("cdLabel"), counting);
    setShown(node("time2"), counting);
    if (counting) {
        m_countdown = static_cast<float>(ready - now);
        setText(node("time2"), convertCoolDownTime(static_cast<int>(ready - now)));
        m_ticker->start();
    }
    const bool tower = m_picked == kTowerActivity;
    setShown(node("restLabel"), !tower);
    setShown(node("surplus"), !tower);
    if (!tower) setText(node("surplus"), std::to_string(m_triesLeft));
    const bool canBuy = m_picked == 1 || m_picked == 2 || m_picked == 6 || m_picked == 7;
    // Buying a reset is offered only when no try is left, and only for these four activities.
    setShown(node("plus"), !tower && m_triesLeft < 1 && canBuy);
    setText(node("phy"), std::to_string(row->staminaCost));
    // The result changes only the look of the button. It can still be pressed, and onEnterClick
    // checks the opening times again.
    const bool open = isOpen(*row);
    if (auto* enter = dynamic_cast<cocos2d::extension::ControlButton*>(node("enterBtn"))) {
        cocos2d::SpriteFrame* look =
            cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(open ? "YellowButton.png" : "MaxButton02Grey.png");
        if (look != nullptr) {
            enter->setBackgroundSpriteFrameForState(look, cocos2d::extension::Control::State::NORMAL);
            enter->setBackgroundSpriteFrameForState(look, cocos2d::extension::Control::State::HIGH_LIGHTED);
        }
    }
    setFrame(node("enterPic"), open ? "TextLogin.png" : "GreyLogin.png");
}

void ActivitiesIndexController::onEnterFrame(float dt) {
    // Counts down by frame time and not by the server clock, which is read only when an entry is
    // selected.
    m_countdown -= dt;
    if (m_countdown > 0) {
        setShown(node("cdLabel"), true);
        setText(node("time2"), convertCoolDownTime(static_cast<int>(m_countdown - dt)));
        return;
    }
    setShown(node("cdLabel"), false);
    setShown(node("time2"), false);
    // The pause ends the calls at zero; otherwise the labels and the mark would be set again every
    // frame until the next selection.
    m_ticker->pause();
    // selectActivity sets m_selected and m_picked for the same entry before it starts the ticker,
    // so the mark lands on the entry whose cooldown ran out. It stays hidden if no try is left.
    setShown(entryNode("mark%d", m_selected + 1), findActivityCount(m_picked) >= 1);
}

// Tests a point against the background's content size, measured from its world position, with the
// edges included. Visibility plays no part, which matters because the backgrounds of unselected
// entries are hidden and must still be hit.
bool ActivitiesIndexController::touchButton(cocos2d::Vec2 at, cocos2d::ui::Scale9Sprite* background) {
    if (background == nullptr || background->getParent() == nullptr) return false;
    const cocos2d::Vec2 origin = worldPositionOf(background);
    const cocos2d::Size size = background->getContentSize();
    const cocos2d::Vec2 d = at - origin;
    return d.x >= 0 && d.x <= size.width && d.y >= 0 && d.y <= size.height;
}

int ActivitiesIndexController::entryAt(cocos2d::Vec2 at) const {
    // A short list is padded to five entries; the hidden fillers under it take no touch.
    const int first = kEntries - m_listLength;
    // Three listed activities have a length of 5, so first is 5, end is 8 and indexes 5 to 7 are
    // tested. With ten listed, all of 0 to 9 are.
    const int end = std::min(kEntries, first + static_cast<int>(m_listed.size()));
    for (int i = first; i < end; ++i) {
        if (touchButton(at, dynamic_cast<cocos2d::ui::Scale9Sprite*>(entryNode("sel%d", i + 1)))) return i;
    }
    return -1;
}

void ActivitiesIndexController::checkTouchDown(cocos2d::Vec2 at) {
    // Overwritten by every touch down: a touch beside the entries stores -1, which onTouchMove and
    // checkTouchUp both look for.
    m_toSelect = entryAt(at);
    if (m_toSelect < 0) return;
    // The highlight is only a preview while the finger is down. The details change in
    // checkTouchUp, and onTouchMove takes the preview back if the press turns into a scroll.
    setShown(entryNode("sel%d", m_toSelect + 1), true);
    setNameColour(m_toSelect + 1, true);
    m_pressed = true;
}

void ActivitiesIndexController::checkTouchUp(cocos2d::Vec2 at) {
    // Selects only if the finger is lifted over the entry it went down on. The test for 0 or more
    // is needed because onTouchMove sets m_pressed even when nothing was hit, and then -1 would
    // match -1.
    if (m_pressed && entryAt(at) == m_toSelect && m_toSelect >= 0) selectActivity(m_toSelect);
}

void ActivitiesIndexController::onTouchDown(TEvent* event) {
    if (!touchLocation(event, m_downAt)) return;
    m_pressed = false;
    checkTouchDown(m_downAt);
}

void ActivitiesIndexController::onTouchMove(TEvent* event) {
    cocos2d::Vec2 at;
    if (!touchLocation(event, at)) return;
    if (m_toSelect == -1) {
        m_pressed = true;  // nothing to select later
        return;
    }
    if (!m_pressed) return;
    const bool off = !touchButton(at, dynamic_cast<cocos2d::ui::Scale9Sprite*>(entryNode("sel%d", m_toSelect + 1)));
    // Leaving the entry or moving more than 80 up or down cancels the press. Down at y 300, a move
    // to 380 still counts and 381 cancels.
    if (!off && std::fabs(at.y - m_downAt.y) <= kSlideCancel) return;
    // A cancelled press stays cancelled until the next touch down, even if the finger returns to
    // the entry.
    m_pressed = false;
    // The entry whose details are showing keeps its highlight; only a preview on another entry is
    // removed.
    if (m_toSelect == m_selected) return;
    setShown(entryNode("sel%d", m_toSelect + 1), false);
    setNameColour(m_toSelect + 1, false);
}

void ActivitiesIndexController::onTouchUp(TEvent* event) {
    cocos2d::Vec2 at;
    if (touchLocation(event, at)) checkTouchUp(at);
}

void ActivitiesIndexController::onSingleClick(TEvent*) {
    GameMusicTool::playEventByEnum(kPickSound);
    resetItems();
    setShown(node("menuPic1"), false);
    setShown(node("selectMenuPic1"), true);
    // Forgets the touched entry, since an index from the former list may point at something else
    // here; selectItem then starts from the first one.
    m_toSelect = 0;
    if (auto* tabButton = dynamic_cast<cocos2d::MenuItem*>(node("item1"))) tabButton->selected();
    selectItem(1);
}

void ActivitiesIndexController::onMultiClick(TEvent*) {
    GameMusicTool::playEventByEnum(kPickSound);
    const tagUISet* row = tables()->m_UISet.getDataById(kMultiLevelRow);
    // Without a table row the needed level is 0 and the way is open to everyone.
    const uint32_t needed = row != nullptr ? static_cast<uint32_t>(row->openLevel) : 0;
    if (me()->getLevel() < needed) {
        CommonTipsManage::getInstance()->playAnimTipsTextByString(
            formatTableText(tableText(kMultiLevelText).c_str(), std::to_string(needed)));
        return;
    }
    if (CMediator* multi = town()->getMediator(kMultiScreen, true)) multi->registerTarget(m_mediator->getTarget());
    // Kept last: the new screen takes its target from this hub's mediator, so that must be read
    // before the hub is released, and no member is used afterwards.
    town()->releaseMediator(ActivitiesIndexMediator::kScreen);
}

void ActivitiesIndexController::onTimeLimiteClick(TEvent*) {
    GameMusicTool::playEventByEnum(kPickSound);
    m_toSelect = 0;
    resetItems();
    if (auto* tabButton = dynamic_cast<cocos2d::MenuItem*>(node("item3"))) tabButton->selected();
    selectItem(3);
}

void ActivitiesIndexController::onEnterClick(TEvent*) {
    GameMusicTool::playEventByEnum(kEnterSound);
    screen()->guides().closeOneAndSendMsg();
    const tagActivitySet* row = tables()->m_ActivitySet.getDataById(m_picked);
    // Checked again at the click, because an opening window may have ended since the entry was
    // selected.
    if (row == nullptr || !isOpen(*row)) {
        CommonTipsManage::getInstance()->playAnimTipsText(kClosedText);
        return;
    }
    void* target = m_mediator->getTarget();
    switch (m_picked) {
        case kHeroActivity:
            if (auto* hero = dynamic_cast<HeroChallengeUIMediator*>(town()->getMediator(kHeroScreen, true))) {
                hero->registerTarget(target);
                hero->setVisible(true);
            }
            TMessage::getInstance()->sendMsg(kHeroOpened);
            return;
        case kTowerActivity:
            if (auto* rank = dynamic_cast<SHVRankUIMediator*>(town()->getMediator(kTowerRankScreen, true))) {
                rank->registerTarget(target);
                rank->setVisible(true);
            }
            return;
        case kBossActivity:
            if (CMediator* boss = town()->getMediator(kBossScreen, true)) boss->registerTarget(target);
            return;
        default: {
            if (CMediator* gold = town()->getMediator(kGoldScreen, true)) gold->registerTarget(target);
            // The message carries a pointer to this local variable, which is valid only until the
            // block ends. A listener that needs the id later has to copy it.
            int id = m_picked;
            TMessage::getInstance()->sendMsg(kOpenGold, &id);
            return;
        }
    }
}

void ActivitiesIndexController::onReturnClick(TEvent*) {
    // Stops the countdown first, so that no tick reaches for the view's nodes while the hub is
    // being released.
    m_ticker->pause();
    GameMusicTool::playEventByEnum(kReturnSound);
    town()->releaseMediator(ActivitiesIndexMediator::kScreen);
}

void ActivitiesIndexController::onPlusClick(TEvent*) { showWarningDialog(kResetText); }

void ActivitiesIndexController::showWarningDialog(int text) {
    auto* target = static_cast<cocos2d::Node*>(m_mediator->getTarget());
    switch (text) {
        case kResetText: {
            const tagVIPSet* vip = vipRow();
            // The VIP row's allowance less the resets already bought: 5 allowed and 2 bought leave
            // 3. A missing VIP row counts as no allowance.
            const int left = (vip != nullptr ? vip->activityResetTimes : 0) - m_resetsBought;
            // Price rows are numbered by which reset they pay for, so after 2 resets the next
            // price is in row 3. Without such a row the dialog shows a cost of 0, but
            // onResetCertainClick then sends nothing.
            const tagVIPResetSet* price = tables()->m_VIPResetSet.getDataById(m_resetsBought + 1);
            const int cost = price != nullptr ? price->activityResetPrice : 0;
            showResetConfirm(dialog(true), target, left, cost, &m_certain, &m_cancel);
            return;
        }
        case kVipTipText: ResetManager::getInstance()->initVipTips(kVipTipKind, target); return;
        case kRechargeText: DiamondRechargeMediator::showShortage(tableText(kRechargeText).c_str(), target, target); return;
        default: return;
    }
}

void ActivitiesIndexController::onCancelClick(TEvent*) {
    if (CommonTipsWindowMediator* box = dialog(false)) box->setVisible(false);
}

void ActivitiesIndexController::onResetCertainClick(TEvent*) {
    // The confirmation is closed first, whatever follows: a request, the VIP tip or the recharge
    // prompt.
    onCancelClick(nullptr);
    const tagVIPResetSet* price = tables()->m_VIPResetSet.getDataById(m_resetsBought + 1);
    if (price == nullptr) return;
    const tagVIPSet* vip = vipRow();
    if (vip == nullptr || m_resetsBought == vip->activityResetTimes) return showWarningDialog(kVipTipText);
    // Having exactly the price is enough: 50 diamonds buy a reset that costs 50. Nothing is
    // deducted or counted here; the list is drawn again when the surplus notice arrives.
    if (static_cast<uint32_t>(price->activityResetPrice) <= me()->getDiamond())
        static_cast<ActivitiesIndexModel*>(m_modle)->onActResetCall(m_picked);
    else
        showWarningDialog(kRechargeText);
}

void ActivitiesIndexController::delayRedPoint(TEvent* event) {
    // The message data is the red point type as an int. An event without data gives -1, which is
    // still passed on.
    const int type = event != nullptr && event->data != nullptr ? *static_cast<const int*>(event->data) : -1;
    me()->setRedPointType(type, true);
    // Relists the tab on show so that its marks are worked out anew with the flag just set.
    selectItem(m_tab);
}

void ActivitiesIndexController::onStopCurNewbie(TEvent*) { screen()->guides().forget(); }

// ---------------------------------------------------------------- mediator

ActivitiesIndexMediator::~ActivitiesIndexMediator() {
    delete m_controller;  // its listeners come off the view first
    m_controller = nullptr;
    // m_items and m_scroll point to nodes inside m_view, so they are dropped before the view is
    // purged.
    if (m_items != nullptr) m_items->removeFromParent();
    m_items = nullptr;
    m_scroll = nullptr;
    // Gone before the tutorial's level-up checks, which ask the screens still shown.
    if (m_view) m_view->purge();
    m_view = nullptr;
    NewBieManager::getInstance()->OnLevelUp();
}

// controller() and the model cast the base pointer to this type without a check, so no other class
// may be created here.
void ActivitiesIndexMediator::initContorler() { m_controller = new ActivitiesIndexController(); }

void ActivitiesIndexMediator::setVisible(bool shown) {
    if (m_view == nullptr) return;
    // Touches are switched along with visibility, so a hidden hub does not go on taking taps meant
    // for the screen in front.
    m_view->setTouchEnabled(shown);
    m_view->setVisible(shown);
}

void ActivitiesIndexMediator::inited() {
    // The layout must be loaded first, as every node lookup below depends on it.
    loadLayout("ui/CopyActivites/CopyActivites.ccbi", "IndexLayer");
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
    if (m_scroll != nullptr) {
        for (cocos2d::Node* child : m_scroll->getChildren()) {
            if (dynamic_cast<GUILayer*>(child) == nullptr) continue;
            // The first GUILayer among the scroll view's children is taken as the item layer;
            // m_items stays null if there is none.
            m_items = child;
            break;
        }
        // Entries are picked from the same touches that scroll the list.
        m_scroll->setSwallowsTouches(false);
    }
    if (auto* single = dynamic_cast<cocos2d::MenuItem*>(node("item1"))) single->selected();
    for (const char* name : {"item3", "menuPic3", "selectMenuPic2", "selectMenuPic3"}) setShown(node(name), false);
    // Read once when the layout is loaded. The relisting code does not touch this mark, so it does
    // not follow later changes.
    setShown(node("mark2"), GameServerData::getInstance()->getPlayerMyself()->checkRedPointType(kMultiRedPoint));
}

bool ActivitiesIndexMediator::clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect) {
    m_guides.frame(&guide, rect);
    return true;
}

bool ActivitiesIndexMediator::clickGoldActivityGuide(const GuiPareStruct& guide) {
    cocos2d::Node* target = node("sel1");
    if (target == nullptr) return false;
    // The rectangle starts 420 units below the origin of "sel1", measured in that node's own space
    // and then converted to world space. Its size is the node's content size, without any scaling.
    return clickGuide(guide, cocos2d::Rect(target->convertToWorldSpace(cocos2d::Vec2(0, -420)), target->getContentSize()));
}

bool ActivitiesIndexMediator::clickMazaiActivityGuide(const GuiPareStruct& guide) {
    cocos2d::Node* target = node("sel1");
    if (target == nullptr) return false;
    // The guide's own size is used only if its width is not 0, and then its height is taken as it
    // stands. Otherwise the entry's content size applies.
    const cocos2d::Size size = guide.width != 0 ? cocos2d::Size(guide.width, guide.height) : target->getContentSize();
    return clickGuide(guide, cocos2d::Rect(target->convertToWorldSpace(cocos2d::Vec2(0, -420)), size));
}

bool ActivitiesIndexMediator::clickEnterActivityGuide(const GuiPareStruct& guide) {
    cocos2d::Node* target = node("enterBtn");
    if (target == nullptr) return false;
    return clickGuide(guide, cocos2d::Rect(target->convertToWorldSpace(cocos2d::Vec2(0, 0)), target->getContentSize()));
}

// ---------------------------------------------------------------- model

ActivitiesIndexModel::~ActivitiesIndexModel() {
    // The handlers are members of the model, so they leave the server's list before it is
    // destroyed; if inited never ran, there are none to remove.
    if (!m_listening) return;
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kResetAnswer, m_reset);
    server->removeMsg(kSurplus, m_surplus);
}

void ActivitiesIndexModel::inited() {
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kResetAnswer, m_reset);
    server->listenMsg(kSurplus, m_surplus);
    m_listening = true;
}

void ActivitiesIndexModel::onActResetCall(int id) {
    RaidActivitResetRequest request;
    request.set_activittype(3);
    request.set_flagid(static_cast<uint32_t>(id));
    // Goes through the lock so that a second tap on confirm does not put another reset out while
    // one is waiting for its answer.
    m_resetLock.send(kResetRequest, request);
}

// 67 answers every reset: while ours is out the next one is its answer.
void ActivitiesIndexModel::onActResetBack(TEvent* event) {
    // Only the arrival of the answer matters; its content is not read. An event without data
    // leaves the lock held.
    if (event != nullptr && event->data != nullptr && m_resetLock.locked()) m_resetLock.release();
}

void ActivitiesIndexModel::onRaidSurpluNotify(TEvent* event) {
    const auto* n = event != nullptr ? static_cast<const RaidSurpluNotify*>(event->data) : nullptr;
    if (n == nullptr || m_controller == nullptr) return;
    // A failed result is only logged, and the list stays as it was.
    if (n->result() != 0) return UtilTool::logOutError(static_cast<int>(n->result()));
    // Nothing but the result is read from the notice. The new list comes from the player's own
    // counters, so these must be up to date by the time this handler runs.
    controller()->initData();
}

}  // namespace fightNS

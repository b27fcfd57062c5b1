/*
 * Drives the quest screen with its main and daily tabs. A tab press resets the look, rebuilds
 * m_rows and selects the first row; selectTask then copies that row's id, state and progress into
 * members, which the detail panels and the finish buttons read. Those buttons claim a reward
 * through the model or send the player to an NPC, a stage or another town screen. Touches are
 * resolved here from positions: a press remembers a row or a reward icon, and the release acts
 * only on that same one. Rows are retained by m_rows, apart from the list that displays them.
 */
#include "modules/tower/ui/task/TaskController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "IBattleInterface.h"
#include "EntityManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Animation.h"
#include "engine/Repeat.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/DailyTaskPowerManager.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/WingDataManage.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/FindWayAni.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/EntityMove.h"
#include "modules/common/FateStoneTurn.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/NpcManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"
#include "modules/tower/ui/BattleSideScreens.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/gangUI/GuildOpeners.h"
#include "modules/tower/ui/task/TaskMediator.h"
#include "modules/tower/ui/task/TaskModel.h"
#include "modules/tower/ui/task/TaskNode.h"
#include "modules/tower/ui/task/TaskTables.h"

namespace fightNS {
namespace {

constexpr int kSoundClose = 7, kSoundPress = 9;
constexpr int kMsgShow = 332, kMsgStaminaWindow = 909, kMsgStopGuide = 369, kMsgHenchmanTip = 1230;
constexpr int kMsgExchangeGold = 353, kMsgHeroChallenge = 351;
constexpr unsigned kRaidScreen = 12, kActivityHub = 28, kBossChallenge = 29, kHeroChallenge = 76;
constexpr int kNoticeLevel = 27, kNoticeStaminaFull = 382, kNoticeTeamLevel = 272, kNoticeNoWings = 519;
constexpr int kRedPointDaily = 5;
// A stamina claim is refused above this value: at 998 it still goes through, at 999 it doesn't.
constexpr int kStaminaCeiling = 998;
// kCountedGoal is the quest kind that shows a progress counter. kClaimedHere is the questType
// whose reward is taken from this screen; other finished quests are handed in at an NPC.
constexpr int kCountedGoal = 4, kClaimedHere = 2;
constexpr int kQualityOther = 10;
constexpr int kMaxRewardSlots = 4;
constexpr int kCoinSlots = 3;
constexpr float kValueScaleX = 0.32f, kValueScaleY = 0.4f;
constexpr const char* kDragonFont = "ui/TheBattleOfSettlement/dragon.fnt";
constexpr const char* kHuntingFont = "ui/TheBattleOfSettlement/hunting.fnt";
constexpr const char* kExpFont = "ui/TheBattleOfSettlement/Exp.fnt";
// Used for a quest whose NPC column is 0.
constexpr int kDefaultNpc = 10023;
constexpr unsigned kHenchmanTips = 91;

const char* const kSheets[] = {"ui/allplist/DialogBox.plist", "ui/allplist/CommonWord.plist",
                               "ui/allplist/Skill.plist",     "ui/allplist/MercenarySkill.plist",
                               "ui/allplist/CommonRes.plist", "ui/allplist/HuntingInterface.plist",
                               "ui/allplist/ItemAttr.plist",  "ui/allplist/ItemAttr1.plist",
                               "ui/allplist/CityPic.plist"};

using Handler = void (TaskController::*)(TEvent*);
// Ties a layout selector or a touch event to a handler. The key matters only when the selector is
// null, which is why the selector rows leave it at 0.
struct ViewBinding {
    const char* selector;
    int key;  // a touch event when selector is null
    Handler handler;
};
const ViewBinding kViewBindings[] = {
    {"onMainClick", 0, &TaskController::onMainClick},
    {"onDailyClick", 0, &TaskController::onDailyClick},
    {"onReturnClick", 0, &TaskController::onReturnClick},
    {"onFinishTaskClick", 0, &TaskController::onFinishTaskClick},
    {"onFinishDailyTaskClick", 0, &TaskController::onFinishDailyTaskClick},
    {nullptr, kGUITouchBegan, &TaskController::onTouchBegan},
    {nullptr, kGUITouchMoved, &TaskController::onTouchMoved},
    {nullptr, kGUITouchEnded, &TaskController::onTouchEnded},
};

// The own player's entity: the first of the battle service's entities, or null.
Entity* ownEntity() {
    EntityManager* manager = IBattleInterface::entityManager;
    return manager && !manager->getEntityList().empty() ? manager->getEntityList().front() : nullptr;
}

int hourOf(uint64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // An hour from 0 to 23, or -1 when the time can't be converted.
    return localtime_r(&t, &local) ? local.tm_hour : -1;
}

std::string plusAmount(int amount) {
    char text[24];
    std::snprintf(text, sizeof(text), "+%d", amount);
    return text;
}

// A currency slot of a detail panel: its background, icon and amount label.
struct CoinSlot {
    cocos2d::Node* bg;
    cocos2d::Sprite* icon;
    cocos2d::Label* value;
};
// What a slot shows: the icon's frame and scale, the font of the amount, and the amount itself.
// The callers skip amounts of 0 or less.
struct Coin {
    const char* frame;
    float scale;
    const char* font;
    int amount;
};

void fillCoin(const CoinSlot& slot, const Coin& coin) {
    if (slot.bg) slot.bg->setVisible(true);
    if (slot.icon) {
        setFrameOf(slot.icon, coin.frame);
        slot.icon->setScale(coin.scale);
        slot.icon->setVisible(true);
    }
    // The label's visibility isn't touched: coinSlots clears an unused label by emptying its text,
    // so setting the text is enough to bring it back.
    if (slot.value) {
        slot.value->setBMFontFilePath(coin.font);
        slot.value->setString(plusAmount(coin.amount));
        slot.value->setScaleX(kValueScaleX);
        slot.value->setScaleY(kValueScaleY);
    }
}

bool inRange(int id, int low, int high) { return id >= low && id <= high; }

// A text formatted with one integer, cut to what the shown buffer holds (127 bytes, whole
// characters).
std::string withAmount(const std::string& format, int amount) {
    std::string out = formatTableText(format.c_str(), std::to_string(amount));
    if (out.size() <= 127) return out;
    // out[cut] is the first byte to be dropped. While that byte continues a character, the cut
    // moves back to the character's start. If a three-byte character begins at 125, the cut goes
    // 127, 126, 125 and the result keeps 125 bytes.
    size_t cut = 127;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    return out.substr(0, cut);
}

}  // namespace

TaskController::~TaskController() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kMsgShow, m_show);
    bus->removeMsg(kMsgStaminaWindow, m_staminaWindow);
    bus->removeMsg(kMsgStopGuide, m_stopGuide);
    // Gives back the reference addRow took for each row.
    for (TaskNode* row : m_rows) row->release();
}

void TaskController::initModle() { m_modle = new TaskModel(); }

TaskMediator* TaskController::screen() const { return static_cast<TaskMediator*>(m_mediator); }

cocos2d::Node* TaskController::node(const char* name) const { return screen()->node(name); }

void TaskController::inited() {
    for (const char* sheet : kSheets) cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    if (GUILayer* view = screen()->getView()) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
        // Room for the whole table keeps the vector from reallocating while handles are being
        // registered, so their addresses hold.
        m_viewHandles.reserve(std::size(kViewBindings));
        for (const ViewBinding& b : kViewBindings) {
            m_viewHandles.emplace_back(this, b.handler);
            if (b.selector)
                view->getDispatcher()->addEventListener(b.selector, m_viewHandles.back());
            else
                view->getDispatcher()->addEventListener(b.key, m_viewHandles.back());
        }
    }
    // Without this node m_list stays null. Rows are then still created and can be selected in
    // code, but they have no container to be drawn in.
    if (cocos2d::Node* holder = node("scrollNode")) {
        m_list = cocos2d::extension::ScrollView::create(cocos2d::Size(kListWidth, kListHeight));
        m_list->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
        m_list->setBounceable(true);
        m_list->setTouchEnabled(true);
        // The rows are chosen by the view's own touches, through the list that scrolls them.
        m_list->setSwallowsTouches(false);
        holder->addChild(m_list);
    }
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kMsgShow, m_show);
    bus->listenMsg(kMsgStaminaWindow, m_staminaWindow);
    bus->listenMsg(kMsgStopGuide, m_stopGuide);
}

// ---------------------------------------------------------------- tabs and lists

void TaskController::resetTabs() {
    // Puts both tabs into their unselected look. The tab handlers call this first and then
    // highlight their own tab, so neither needs to know which one was open before.
    for (const char* name : {"menuMain", "menuDaily"})
        if (auto* item = dynamic_cast<cocos2d::MenuItem*>(node(name))) item->unselected();
    for (const char* name : {"mainPic", "dailyPic"})
        setShown(node(name), true);
    for (const char* name : {"selectMainPic", "selectDailyPic"})
        setShown(node(name), false);
    for (TaskNode* row : m_rows) row->unSelected();
    char name[24];
    for (int i = 1; i <= kMaxRewardSlots; ++i) {
        std::snprintf(name, sizeof(name), "iconFrame%d", i);
        if (auto* frame = dynamic_cast<cocos2d::Sprite*>(node(name))) {
            // The default frame is put back because the last quest may have left a quality colour
            // on it.
            if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getFrameColorByType(kQualityOther))
                frame->setSpriteFrame(f);
            frame->setVisible(false);
        }
        std::snprintf(name, sizeof(name), "icon%d", i);
        if (cocos2d::Node* icon = node(name)) {
            icon->setVisible(false);
            icon->setScale(1);
        }
    }
    // The touch test goes by position alone and doesn't ask whether an icon is visible, so hidden
    // icons have to leave this list or they would still open tips.
    m_rewardIcons.clear();
}

void TaskController::hideDetails() {
    for (const char* name : {"main", "daily"})
        setShown(node(name), false);
}

void TaskController::onMainClick(TEvent*) {
    resetTabs();
    if (auto* item = dynamic_cast<cocos2d::MenuItem*>(node("menuMain"))) item->selected();
    setShown(node("selectMainPic"), true);
    setShown(node("mainPic"), false);
    // Set before initData, which returns at once when another tab is current.
    m_tab = kMainTab;
    hideDetails();
    initData();
}

void TaskController::onDailyClick(TEvent*) {
    // The overlay goes before the list is rebuilt. This handler also runs from onStaminaWindow, so
    // the removal isn't tied to a real press.
    screen()->removeGuideOverlay();
    resetTabs();
    if (auto* item = dynamic_cast<cocos2d::MenuItem*>(node("menuDaily"))) item->selected();
    setShown(node("selectDailyPic"), true);
    setShown(node("dailyPic"), false);
    // selectTask reads the tab to choose the detail panel, so it has to be set before
    // initDailyData selects its first row.
    m_tab = kDailyTab;
    hideDetails();
    initDailyData();
}

void TaskController::clearRows() {
    for (TaskNode* row : m_rows) {
        // Two references are dropped: the container's by leaving the parent, then the one addRow
        // took. The pointer may be dead after the release, so nothing reads the row again before
        // the vector is cleared.
        row->removeFromParent();
        row->release();
    }
    m_rows.clear();
    m_selected = 0;
}

// Beyond kMaxRows quests the first ones are listed.
void TaskController::addRow(int id, bool daily, int state, int progress) {
    // Rows over the limit are dropped without notice. The lists add claimable quests first, so
    // those are the last to be lost.
    if (static_cast<int>(m_rows.size()) >= kMaxRows) return;
    TaskNode* row = TaskNode::create();
    // m_rows needs its own reference: the row is added to a container only when there is a list.
    row->retain();
    row->setProgress(progress);
    row->bindData(id, daily);
    row->setTaskState(state);
    row->unSelected();
    m_rows.push_back(row);
    if (m_list) m_list->getContainer()->addChild(row);
}

void TaskController::layoutRows() {
    const float count = static_cast<float>(m_rows.size());
    const float height = std::max(count * kRowHeight, kListHeight);
    // Positions count up from the bottom, so the first row gets the highest y. Supposing rows 50
    // high in a list 300 high, two rows stand at 250 and 200, against the top edge; eight rows
    // need 400 and run from 350 down to 0.
    float y = count * kRowHeight <= kListHeight ? kListHeight - kRowHeight : count * kRowHeight - kRowHeight;
    for (TaskNode* row : m_rows) {
        row->setPosition(0, y);
        y -= kRowHeight;
    }
    if (m_list) {
        m_list->setContentSize(cocos2d::Size(kListWidth, height));
        // Scrolls to the top. With the supposed heights of 300 and 400 the offset is -100, which
        // lines the content's upper edge up with the list's; when everything fits it is 0.
        m_list->setContentOffset(cocos2d::Vec2(0, kListHeight - height));
    }
}

void TaskController::initData() {
    if (m_tab != kMainTab) return;  // the daily tab keeps its rows; the main list is built when shown
    clearRows();
    // Hidden first and shown again below only if a row was added, so an empty list leaves no mark.
    if (cocos2d::Node* red = node("red1")) red->setVisible(false);
    const std::vector<quest_entry>& quests = me()->m_quests;
    constexpr int kPlaceholder = 9999;
    // Two passes over the same quests put the finished ones, state 2, on top and keep the stored
    // order inside each group. States 0, 2, 1, 2 come out as the second, fourth, first and third
    // quest.
    for (int finishedPass = 1; finishedPass >= 0; --finishedPass)
        for (const quest_entry& q : quests)
            if (q.id != kPlaceholder && (q.state == 2) == (finishedPass == 1)) addRow(q.id, false, q.state, q.progress);
    if (m_rows.empty()) return;
    if (cocos2d::Node* red = node("red1")) red->setVisible(true);
    layoutRows();
    selectTask(0);
}

// Hour by the server's time with its time zone applied. The stamina windows are checked against
// this one.
int TaskController::serverHour() { return hourOf(ServerTimeManager::getInstance()->getNowTimeSecWithTimezone()); }

// The hour from the plain server time, turned into the device's local hour. It can differ from
// serverHour and is used to choose the next stamina quest.
int TaskController::checkTimeSplit() { return hourOf(ServerTimeManager::getInstance()->getNowTimeSec()); }

int TaskController::nextStaminaQuest(int deviceHour) {
    // The limits belong to the later quest: hour 13 gives 5081, 14 and 19 give 5082, 20 gives
    // 5083. An hour of -1 also gives 5081.
    if (deviceHour < 14) return 5081;
    if (deviceHour < 20) return 5082;
    return 5083;
}

void TaskController::initDailyData() {
    clearRows();
    hideDetails();
    if (cocos2d::Node* red = node("red2")) red->setVisible(false);
    if (m_dailyList.quest_size() == 0) return;
    const uint32_t level = me()->getLevel();
    const int hour = serverHour();
    // The start hour belongs to the window and the end hour doesn't: from 12 to 14 covers 12 and
    // 13. This reading holds for stamina quests only; other kinds use the same two columns as a
    // sub-type and as the target count.
    auto inWindow = [hour](const tagDailyQuestSet& row) { return hour >= row.startHour && hour < row.endHour; };
    // First pass: what can be claimed now. A quest without a table row or above the player's level
    // is left out.
    for (const QuestData& q : m_dailyList.quest()) {
        const tagDailyQuestSet* row = taskTables().m_DailyQuestSet.getDataById(static_cast<int>(q.id()));
        if (row == nullptr || level < static_cast<uint32_t>(row->openLevel)) continue;
        int state = static_cast<int>(q.state());
        if (row->kind == kStaminaQuest) {
            // A stamina quest outside its hours is left to the second pass, whatever state the
            // server gave it.
            if (!inWindow(*row)) continue;
            state = 2;  // inside its window a stamina quest is there to take
        }
        if (state == 2) addRow(row->id, true, state, static_cast<int>(q.progress()));
    }
    const int next = nextStaminaQuest(checkTimeSplit());
    // Second pass: what is still to be done. Unlike the first, it also requires the row's opening
    // quest to have been accepted.
    for (const QuestData& q : m_dailyList.quest()) {
        const tagDailyQuestSet* row = taskTables().m_DailyQuestSet.getDataById(static_cast<int>(q.id()));
        if (row == nullptr || level < static_cast<uint32_t>(row->openLevel) || !me()->isMainQuestAcceped(row->openQuest))
            continue;
        if (row->kind == kStaminaQuest) {
            // Of the stamina quests outside their window only the next one is listed, and only
            // from 5 to 23 o'clock. One inside its window was added by the first pass already.
            if (inWindow(*row) || row->id != next || hour < 5 || hour > 23) continue;
        } else if (q.state() == 2) {
            // Added by the first pass; without this skip it would be listed twice.
            continue;
        }
        addRow(row->id, true, static_cast<int>(q.state()), static_cast<int>(q.progress()));
    }
    if (m_rows.empty()) return;
    if (cocos2d::Node* red = node("red2")) red->setVisible(true);
    layoutRows();
    selectTask(0);
    if (cocos2d::Node* daily = node("daily")) daily->setVisible(true);
}

void TaskController::selectTask(int index) {
    for (TaskNode* row : m_rows) row->unSelected();
    // An index out of range leaves no row highlighted and keeps the earlier id, state and details.
    if (index < 0 || index >= static_cast<int>(m_rows.size())) return;
    m_selected = index;
    TaskNode* row = m_rows[static_cast<size_t>(index)];
    row->selected();
    m_taskId = row->getTaskId();
    if (m_taskId <= 0) return;
    // State and progress are copied before the detail methods run, since those read the members to
    // choose the button and fill the counter.
    m_taskState = row->getTaskState();
    m_taskProgress = row->getProgress();
    hideDetails();
    if (m_tab == kMainTab)
        showTaskDetail(m_taskId);
    else
        showDailyTaskDetail(m_taskId);
}

// ---------------------------------------------------------------- details

void TaskController::showCount(cocos2d::Label* label, int count, int z) {
    if (label == nullptr) return;
    char text[24];
    std::snprintf(text, sizeof(text), "x%d", count);
    label->setLocalZOrder(z);
    label->setString(text);
    label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    // A single item needs no number: a count of 1 hides the label, 2 shows "x2".
    label->setVisible(count >= 2);
}

void TaskController::dressRewardIcon(cocos2d::Sprite* icon, int id) {
    icon->setLocalZOrder(100);
    icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(id)));
    // The tag carries the item id to onTouchEnded, which opens the tips from it.
    icon->setTag(id);
    icon->setVisible(true);
    // Puts the icon among those the touch test looks at. The detail methods empty the list first,
    // so it holds just the icons of the quest on show.
    m_rewardIcons.push_back(icon);
}

void TaskController::showTaskDetail(int id) {
    m_rewardIcons.clear();
    if (cocos2d::Node* main = node("main")) main->setVisible(true);
    char name[24];
    // Clears what the previous quest left on the slots: a quality frame goes back to the default
    // and the counts are hidden.
    for (int i = 1; i <= kMaxRewardSlots; ++i) {
        std::snprintf(name, sizeof(name), "iconFrame%d", i);
        if (auto* frame = dynamic_cast<cocos2d::Sprite*>(node(name)))
            if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getFrameColorByType(kQualityOther))
                frame->setSpriteFrame(f);
        std::snprintf(name, sizeof(name), "num%d", i);
        if (cocos2d::Node* num = node(name)) num->setVisible(false);
    }
    if (cocos2d::Node* fight = node("fightNode")) fight->setVisible(false);
    const tagQuestSet* quest = taskTables().m_QuestSet.getDataById(id);
    // Without the table row or the texts 12 and 13 the panel stays open, but none of the quest's
    // values are filled in.
    if (quest == nullptr || !chineseText(12) || !chineseText(13)) return;
    if (auto* l = dynamic_cast<cocos2d::Label*>(node("taskName")))
        l->setString(bracketedQuestName(tableText(quest->name, sizeof(quest->name)).c_str()));
    if (auto* l = dynamic_cast<cocos2d::Label*>(node("taskDesc"))) {
        l->setDimensions(486, 60);
        l->setString(tableText(quest->desc, sizeof(quest->desc)));
    }
    static const char* const kButtons[] = {"BigRecTask.png", "GoToTask.png", "BigFinishTask.png"};
    // The state is the index into the three button pictures, so it is checked first; a state
    // outside 0 to 2 keeps the picture shown before.
    if (m_taskState >= 0 && m_taskState <= 2) setFrameOf(dynamic_cast<cocos2d::Sprite*>(node("finishPic")), kButtons[m_taskState]);
    const bool counted = quest->kind == kCountedGoal;
    if (counted) showQuestProgress(dynamic_cast<cocos2d::Label*>(node("saodangcishu")), m_taskProgress, quest->targetCount);
    setShown(node("saodangNode"), counted);
    // The recommended power appears only when the quest names a target map and the map has a row;
    // otherwise the part hidden above stays hidden.
    if (quest->targetId > 0)
        if (const tagMapSet* map = taskTables().m_MapSet.getDataById(quest->targetId)) {
            if (auto* l = dynamic_cast<cocos2d::Label*>(node("fight_num1"))) l->setString(std::to_string(map->recommendPower));
            if (cocos2d::Node* fight = node("fightNode")) fight->setVisible(true);
        }
    auto npcName = [](int npcId) {
        // An id of 0 stands for the default NPC. An id without a row gives an empty name.
        const tagNPCSet* npc = taskTables().m_NPCSet.getDataById(npcId == 0 ? kDefaultNpc : npcId);
        return npc ? tableText(npc->name, sizeof(npc->name)) : std::string();
    };
    if (auto* l = dynamic_cast<cocos2d::Label*>(node("publisher"))) l->setString(npcName(quest->acceptNpc));
    if (auto* l = dynamic_cast<cocos2d::Label*>(node("FinishNpc"))) l->setString(npcName(quest->finishNpc));
    if (auto* l = dynamic_cast<cocos2d::Label*>(node("exp"))) l->setString(plusAmount(quest->param1860));
    initMainTaskCoin(*quest);
    initMainTaskReward(*quest);
}

namespace {

// Collects the three slots by numbered name, such as "bg1", "coin1" and "value1", and blanks them,
// so amounts of the quest shown before don't remain in slots that the new one leaves unused.
// Missing nodes stay null in the result, which always has three entries.
std::vector<CoinSlot> coinSlots(TaskMediator* screen, const char* bg, const char* icon, const char* value) {
    std::vector<CoinSlot> slots;
    char name[32];
    for (int i = 1; i <= kCoinSlots; ++i) {
        CoinSlot s{};
        std::snprintf(name, sizeof(name), "%s%d", bg, i);
        s.bg = screen->node(name);
        std::snprintf(name, sizeof(name), "%s%d", icon, i);
        s.icon = dynamic_cast<cocos2d::Sprite*>(screen->node(name));
        std::snprintf(name, sizeof(name), "%s%d", value, i);
        s.value = dynamic_cast<cocos2d::Label*>(screen->node(name));
        if (s.bg) s.bg->setVisible(false);
        if (s.icon) s.icon->setVisible(false);
        if (s.value) s.value->setString("");
        slots.push_back(s);
    }
    return slots;
}

}  // namespace

// A fourth amount has no slot: the first three positive ones are shown.
void TaskController::initMainTaskCoin(const tagQuestSet& quest) {
    std::vector<CoinSlot> slots = coinSlots(screen(), "bg", "coin", "value");
    // Slots are filled without gaps, in the order of the table below and not of the quest's
    // columns. Coins of 100, 0, 20, 5 put 100 in the first slot and the 5 in the second, and the
    // hunting coins of 20 are left out. With 100, 0, 20, 0 they take the second slot.
    size_t next = 0;
    const Coin coins[] = {{"GoldCoin.png", 0.6f, kDragonFont, quest.coins[0]},
                          {"BigDemond.png", 0.75f, kDragonFont, quest.coins[1]},
                          {"DragonIcon.png", 0.65f, kHuntingFont, quest.coins[3]}};
    for (const Coin& c : coins)
        if (c.amount > 0 && next < slots.size()) fillCoin(slots[next++], c);
    // Hunting coins only take the first or second slot.
    if (quest.coins[2] > 0 && next < 2) fillCoin(slots[next++], {"HuntingCoin.png", 0.65f, kHuntingFont, quest.coins[2]});
}

void TaskController::initMainTaskReward(const tagQuestSet& quest) {
    if (quest.rewardId <= 0) return;
    const tagCommonRewardSet* reward = taskTables().m_CommonRewardSet.getDataById(quest.rewardId);
    if (reward == nullptr || reward->count < 1) return;
    // The count comes from the table, so it is capped at the array's real size before it drives
    // the loop.
    const int entries = std::min<int>(reward->count, static_cast<int>(std::size(reward->entries)));
    int slot = 0;
    char name[24];
    for (int e = 0; e < entries && slot < kMaxRewardSlots; ++e) {
        const tagCommonRewardEntry& entry = reward->entries[e];
        // An empty entry takes no slot, so the rewards after it move up.
        if (entry.itemId == 0) continue;
        const bool jobRow = reward->jobFiltered == 1;
        // In a job-filtered reward, entries that isJobReward turns down are skipped, also without
        // taking a slot.
        if (jobRow && !IconManager::getInstance()->isJobReward(static_cast<unsigned>(entry.itemId))) continue;
        ++slot;
        std::snprintf(name, sizeof(name), "icon%d", slot);
        auto* icon = dynamic_cast<cocos2d::Sprite*>(node(name));
        std::snprintf(name, sizeof(name), "iconFrame%d", slot);
        auto* frame = dynamic_cast<cocos2d::Sprite*>(node(name));
        std::snprintf(name, sizeof(name), "num%d", slot);
        auto* num = dynamic_cast<cocos2d::Label*>(node(name));
        // The slot number has already gone up, so a slot whose icon or frame is missing is passed
        // over together with its reward.
        if (icon == nullptr || frame == nullptr) continue;
        dressRewardIcon(icon, entry.itemId);
        frame->setVisible(true);
        // The frame lies at 99, under the icon at 100 and the count at 102.
        frame->setLocalZOrder(99);
        if (jobRow) {
            // Equipment takes the colour of its quality; an id without an equipment row gets the
            // default frame.
            const tagEquipAttrSet* equip = taskTables().m_EquipAttrSet.getDataById(entry.itemId);
            if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getFrameColorByType(equip ? equip->quality : kQualityOther))
                frame->setSpriteFrame(f);
        } else {
            // Children from an earlier reward are taken off before setItemFrame dresses the frame
            // again, so nothing old shows through.
            frame->removeAllChildren();
            IconManager::getInstance()->setItemFrame(static_cast<unsigned>(entry.itemId), frame, icon, 0);
        }
        showCount(num, entry.amount, 102);
    }
}

void TaskController::showDailyTaskDetail(int id) {
    m_rewardIcons.clear();
    if (cocos2d::Node* daily = node("daily")) daily->setVisible(true);
    const tagDailyQuestSet* quest = taskTables().m_DailyQuestSet.getDataById(id);
    if (quest == nullptr || !chineseText(12) || !chineseText(13)) return;
    // Runs before the description is set, because for a quest that gives stamina it writes the
    // description itself, with the amount filled in. For stamina quests the code below leaves that
    // text alone; for other kinds it writes the plain description over it.
    initDailyTaskCoin(*quest);
    initDailyTaskReward(*quest);
    if (auto* l = dynamic_cast<cocos2d::Label*>(node("taskName1")))
        l->setString(bracketedQuestName(tableText(quest->name, sizeof(quest->name)).c_str()));
    auto* times = node("current_times");
    auto* desc = dynamic_cast<cocos2d::Label*>(node("taskDesc1"));
    const int type = quest->kind;
    // These kinds have no counter to show, so the "current_times" node is hidden.
    if (type == kStaminaQuest || type == 10 || type == 11) {
        if (times) times->setVisible(false);
        if (type != kStaminaQuest && desc) {
            desc->setDimensions(540, 76);
            desc->setString(tableText(quest->desc, sizeof(quest->desc)));
        }
    } else {
        if (times) times->setVisible(true);
        if (desc) desc->setString(tableText(quest->desc, sizeof(quest->desc)));
    }
    if (auto* l = dynamic_cast<cocos2d::Label*>(times)) {
        // Outside stamina quests this column holds the target count. Progress is capped at it: 7
        // of 5 reads "( 5 / 5 )". For the kinds without a counter the text is still set, on a
        // hidden label.
        const int target = quest->endHour;
        char text[48];
        std::snprintf(text, sizeof(text), "( %d / %d )", std::min(m_taskProgress, target), target);
        l->setString(text);
    }
    auto* pic = dynamic_cast<cocos2d::Sprite*>(node("finishPic1"));
    cocos2d::Node* button = node("finishBtn1");
    if (m_taskState == 2) {
        if (button) button->setVisible(true);
        setFrameOf(pic, "BigFinishTask.png");
    } else {
        setFrameOf(pic, "GoToTask.png");
        // A stamina quest that can't be claimed yet only has to be waited for, so it gets no
        // button to go somewhere.
        const bool shown = type != kStaminaQuest;
        if (pic) pic->setVisible(shown);
        if (button) button->setVisible(shown);
    }
}

void TaskController::initDailyTaskCoin(const tagDailyQuestSet& quest) {
    std::vector<CoinSlot> slots = coinSlots(screen(), "daily_bg", "dailyCoin", "dailyValue");
    // fillCoin squeezes the labels it uses to 0.32 by 0.4, so the scale is put back before the
    // slots are filled again.
    for (const CoinSlot& s : slots)
        if (s.value) s.value->setScale(1);
    const tagDailyQuestTimesSet* times = taskTables().m_DailyQuestTimesSet.getDataById(static_cast<int>(me()->getLevel()));
    // The factors depend on the player's level; a level without a row counts as 1. Products lose
    // their fraction: 15 times 1.25 is 18.75 and shows as 18.
    const float expFactor = times ? times->expFactor : 1.0f, goldFactor = times ? times->goldFactor : 1.0f;
    // The activity's rate is chosen by quest: type 3 for 5081, type 2 for 5082 and type 4 for the
    // rest, including 5083.
    const int rateType = quest.id == 5081 ? 3 : quest.id == 5082 ? 2 : 4;
    const int stamina = static_cast<int>(quest.otherRewards[1] * ActivityHelper::getRateDataByType(rateType));
    const Coin coins[] = {{"EXP.png", 0.7f, kExpFont, static_cast<int>(quest.exp * expFactor)},
                          {"GoldCoin.png", 0.65f, kDragonFont, static_cast<int>(quest.gold * goldFactor)},
                          {"BigDemond.png", 0.75f, kDragonFont, quest.otherRewards[0]},
                          {"89100.png", 0.65f, kDragonFont, stamina}};
    size_t next = 0;
    // Four possible amounts share three slots. When the first three are all positive, the stamina
    // has no slot and appears only in the description below.
    for (const Coin& c : coins)
        if (c.amount > 0 && next < slots.size()) fillCoin(slots[next++], c);
    // Decided by the table's own amount, while the text gets the amount after the rate.
    if (quest.otherRewards[1] > 0)
        if (auto* desc = dynamic_cast<cocos2d::Label*>(node("taskDesc1")))
            desc->setString(withAmount(tableText(quest.desc, sizeof(quest.desc)), stamina));
}

void TaskController::initDailyTaskReward(const tagDailyQuestSet& quest) {
    cocos2d::Node* holder = node("dailyRewardNode");
    const tagCommonRewardSet* reward = taskTables().m_CommonRewardSet.getDataById(quest.otherRewards[2]);
    if (holder == nullptr) return;
    if (reward == nullptr || reward->count < 1) {
        // A quest without an item reward hides the whole holder, so the icon of the quest shown
        // before doesn't remain.
        holder->setVisible(false);
        return;
    }
    holder->setVisible(true);
    auto* icon = dynamic_cast<cocos2d::Sprite*>(node("icon"));
    if (icon == nullptr) return;
    // The daily panel has one reward slot, so only the first entry is shown.
    const int id = reward->entries[0].itemId;
    // The icon is reused from quest to quest, so children left on it go before a new animation may
    // be added.
    icon->removeAllChildren();
    if (inRange(id, 8000, 9999)) playFateStoneTurn(icon, id);
    dressRewardIcon(icon, id);
    if (auto* frame = dynamic_cast<cocos2d::Sprite*>(node("frame")))
        IconManager::getInstance()->setItemFrame(static_cast<unsigned>(id), frame, icon, 0);
    showCount(dynamic_cast<cocos2d::Label*>(node("num")), reward->entries[0].amount, 101);
    // showCount hides a count of 1; here the number is always wanted, so "x1" is shown too.
    if (auto* num = node("num")) num->setVisible(true);
}

// ---------------------------------------------------------------- actions

void TaskController::closeScreen() {
    GameMusicTool::playEventByEnum(kSoundClose);
    // Releases the screen this controller belongs to. The methods here that call closeScreen do so
    // as their last step, and a new caller must not touch members afterwards.
    TowerMediatorManager::getInstance()->releaseMediator(TaskMediator::kTownScreen);
}

void TaskController::onReturnClick(TEvent*) { closeScreen(); }

void TaskController::onFinishTaskClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundPress);
    const tagQuestSet* quest = taskTables().m_QuestSet.getDataById(m_taskId);
    // Checked before anything else changes, so a player below the required level gets the notice
    // and keeps the screen open.
    if (quest && me()->getLevel() < static_cast<uint32_t>(quest->param32)) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNoticeLevel);
        return;
    }
    screen()->setVisible(false);
    if (m_taskState > 2) return;
    // The one case settled on the spot: a finished quest of the claimed-here type. A finished
    // quest of another type falls through to goToMainQuest, which leads to its finishing NPC.
    if (m_taskState == 2 && quest && quest->questType == kClaimedHere) {
        if (!static_cast<TaskModel*>(m_modle)->onTaskFinishCall(m_taskId)) return;
        screen()->playTaskFinishAnimation();
        // The mark follows whatever is still claimable according to the player's own data after
        // the call.
        if (cocos2d::Node* red = node("red2")) red->setVisible(me()->checkRedPointType(kRedPointDaily));
        return;
    }
    goToMainQuest(m_taskState, m_taskId);
}

void TaskController::onFinishDailyTaskClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundPress);
    screen()->removeGuideOverlay();
    const tagDailyQuestSet* quest = taskTables().m_DailyQuestSet.getDataById(m_taskId);
    if (m_taskState == 0 || m_taskState == 1) {
        // For these kinds startHour is the sub-type that picks the destination.
        if (quest) goToDailyTask(quest->kind, quest->startHour);
        return;
    }
    if (m_taskState != 2) return;
    // Stops a claim at 999 or more stamina before a request is made. Other daily quests aren't
    // held back by it.
    if (quest && quest->kind == kStaminaQuest && me()->getPower() > kStaminaCeiling) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNoticeStaminaFull);
        return;
    }
    auto* model = static_cast<TaskModel*>(m_modle);
    // While this reports true a further press ends here, so repeated presses don't send the claim
    // again.
    if (model->dailyFinishOut()) return;
    DailyTaskPowerManager::endTask();
    if (!model->onDailyTaskFinishCall(m_taskId)) return;
    screen()->playTaskFinishAnimation();
    if (cocos2d::Node* red = node("red2")) red->setVisible(me()->checkRedPointType(kRedPointDaily));
}

void TaskController::goToMainQuest(int state, int questId) {
    const tagQuestSet* quest = taskTables().m_QuestSet.getDataById(questId);
    if (quest == nullptr) return;
    // State 1 is a quest under way. The stage type, stage and quest are put on the player before
    // the walk starts, so they are already set when the player gets there.
    if (state == 1) {
        me()->setRaidChannel(quest->questType);
        me()->setRaidId(quest->targetId);
        me()->setCurrentTask(questId);
        EntityMove::create(ownEntity(), cocos2d::Vec2(6100, 200));
        return;
    }
    // State 0 leads to the NPC that gives the quest, the others to the one that takes it back.
    const int npcId = state == 0 ? quest->acceptNpc : quest->finishNpc;
    // NPCs present in the current town come first, since their position is known and the player
    // can walk straight there. Only when none matches is the table asked which map the NPC is on.
    for (const NpcUnit* unit : NpcManager::getInstance()->m_npcList)
        if (unit && unit->m_npcId == npcId) {
            EntityMove::create(ownEntity(), unit->m_pos);
            return;
        }
    const ResMapTempete<tagNPCSet>& npcs = taskTables().m_NPCSet;
    for (int i = 0; i < npcs.getCount(); ++i) {
        const tagNPCSet& npc = npcs.getData()[i];
        if (npc.id != npcId) continue;
        // The table places the NPC on the current map although no unit was found, so there is no
        // other town to walk to and nothing happens.
        if (static_cast<uint32_t>(npc.mapId) == me()->getSceneId()) return;
        FindWayAni::getInstance()->showFindWayAni(static_cast<cocos2d::Node*>(screen()->getTarget()));
        // The way leads to the map's second walk point, 150 further right in x. The NPC's id goes
        // along with the move.
        if (const tagMapSet* map = taskTables().m_MapSet.getDataById(npc.mapId))
            RoleMoveToTown::create(ownEntity(),
                                   cocos2d::Vec2(static_cast<float>(map->walkPoint2[0] + 150), static_cast<float>(map->walkPoint2[1])),
                                   npcId);
        return;
    }
}

namespace {

// Daily rows that go where one of the city's buttons goes: its handler runs as if pressed.
struct CityPress {
    // The pair a daily row is matched by: its kind and its startHour column.
    int type, subType;
    MainCityUIController::Handler press;
};
// A pair found here presses the city button first, and goToDailyTask then still goes through its
// own branches. So 2/34 and 9/2 open the activities by this table and a further screen by code.
constexpr CityPress kCityPresses[] = {
    {2, 34, &MainCityUIController::onActivitiesClick},     {2, 41, &MainCityUIController::onArenaClick},
    {2, 71, &MainCityUIController::onWujintiaozhanClick},  {7, 11, &MainCityUIController::onStrengthenIconClick},
    {7, 32, &MainCityUIController::onHuntingClick},        {7, 42, &MainCityUIController::onDragonClick},
    {7, 81, &MainCityUIController::onPlusClick},           {7, 84, &MainCityUIController::onShiClick},
    {7, 110, &MainCityUIController::onPetClick},           {7, 120, &MainCityUIController::onShopBtn},
    {7, 130, &MainCityUIController::onSkillBtn},           {7, 140, &MainCityUIController::onGangClick},
    {9, 1, &MainCityUIController::onActivitiesClick},      {9, 2, &MainCityUIController::onActivitiesClick},
};

}  // namespace

void TaskController::goToDailyTask(int type, int subType) {
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    auto* parent = static_cast<cocos2d::Node*>(screen()->getTarget());
    // This pair has no destination; the quest screen stays open.
    if (type == 7 && subType == 72) return;
    // Asked for without creating it. When the city's interface isn't there, the table presses and
    // the stage branch are skipped.
    auto* city = dynamic_cast<MainCityUIMediator*>(town->getMediator(0, false));
    if (MainCityUIController* control = city != nullptr ? city->getMainCityControl() : nullptr) {
        for (const CityPress& row : kCityPresses)
            if (row.type == type && row.subType == subType) {
                (control->*row.press)(nullptr);
                break;
            }
    }
    if (type == 2 && subType == 61) {
        const tagUISet* ui = taskTables().m_UISet.getDataById(52);
        const int need = ui ? ui->openLevel : 0;
        // Too low a level shows the notice and returns, so the quest screen stays open. If row 52
        // is missing the needed level is 0 and the check passes.
        if (me()->getLevel() < static_cast<uint32_t>(need)) {
            const std::optional<std::string> text = chineseText(kNoticeTeamLevel);
            std::string notice = text ? formatTableText(text->c_str(), std::to_string(need)) : std::string();
            if (notice.size() > 29) notice.resize(29);
            CommonTipsManage::getInstance()->playAnimTipsTextByString(notice);
            return;
        }
        if (CMediator* team = town->getMediator(177, true)) team->registerTarget(parent);
        town->releaseMediator(28);
    } else if (type == 7 && subType == 100) {
        // Without wings there is nothing to show, so the player gets a notice and the quest screen
        // stays open.
        if (GameServerData::getInstance()->getWingDataManage()->getWings().empty()) {
            CommonTipsManage::getInstance()->playAnimTipsText(kNoticeNoWings);
            return;
        }
        CMediator* show = town->getMediator(164, true);
        if (show && show->getTarget() == nullptr) show->registerTarget(parent);
        CMediator* strengthen = town->getMediator(165, false);
        // An existing screen keeps its target; only one made here is registered. The visibility
        // set below covers both.
        if (strengthen == nullptr && (strengthen = town->getMediator(165, true))) strengthen->registerTarget(parent);
        if (auto* layer = dynamic_cast<PlainLayerMediator*>(strengthen))
            if (layer->getView()) layer->getView()->setVisible(true);
    } else if (type == 7 && (subType == 52 || subType == 53)) {
        openDebtCollectionOrAskForGuild(parent);
    } else if (type == 7 && subType == 71) {
        if (CMediator* exchange = town->getMediator(77, true)) exchange->registerTarget(parent);
        // Sent after the exchange screen has its target, so the screen is in place when the
        // message arrives.
        TMessage::getInstance()->sendMsg(kMsgExchangeGold);
    } else if (type == 2 && (subType == 11 || subType == 22)) {
        // The stage map from the city's interface, then the list the row asks for.
        if (city != nullptr) {
            city->showRaidMapUI();
            // Looked up without creating it, so showRaidMapUI has to come first; if it brought up
            // no stage screen, the choice of list is skipped.
            auto* raid = dynamic_cast<RaidMediator*>(town->getMediator(kRaidScreen, false));
            if (RaidController* stages = raid != nullptr ? raid->getRaidController() : nullptr) {
                if (subType == 11)
                    stages->onNormalLevelClick(nullptr);
                else
                    stages->onEliteLevelClick(nullptr);
            }
        }
    } else if (type == 2 && subType == 34) {
        // The boss challenge opens over the activity hub, where the hub stands.
        if (CMediator* hub = town->getMediator(kActivityHub, false))
            if (hub->getTarget() != nullptr)
                if (CMediator* boss = town->getMediator(kBossChallenge, true)) boss->registerTarget(hub->getTarget());
    } else if (type == 9 && subType == 2) {
        if (auto* hero = dynamic_cast<HeroChallengeUIMediator*>(town->getMediator(kHeroChallenge, true))) {
            hero->registerTarget(parent);
            hero->setVisible(true);
        }
        TMessage::getInstance()->sendMsg(kMsgHeroChallenge);
    } else if (type == 10) {
        VIPUIMediator::openRecharge(town->getMediator(VIPUIMediator::kTownScreen, true), parent);
    }
    // Reached after every branch that didn't return early, and also when no branch matched.
    closeScreen();
}

void TaskController::showRewardTips(int id, cocos2d::Sprite* icon) {
    cocos2d::Node* tips = node("tipsNode");
    if (tips == nullptr || icon == nullptr) return;
    tips->setLocalZOrder(icon->getLocalZOrder() + 2);
    if (inRange(id, 101000, 101999)) {
        CMediator* henchman = TowerMediatorManager::getInstance()->getMediator(kHenchmanTips, true);
        if (henchman) henchman->registerTarget(screen()->getTarget());
        // The message carries a pointer to this local, which is valid only until the method
        // returns, so a receiver has to read the id during the call.
        int shown = id;
        TMessage::getInstance()->sendMsg(kMsgHenchmanTip, &shown);
        return;
    }
    const cocos2d::Vec2 world = worldPositionOf(icon);
    // The tips start half the icon's width to the right of its position and half its height below
    // it.
    const cocos2d::Size s = icon->getContentSize();
    showItemTips(id, world + cocos2d::Vec2(s.width / 2, -s.height / 2), tips, kTipsFirstFour);
}

// ---------------------------------------------------------------- touches and local messages

void TaskController::onTouchBegan(TEvent* event) {
    const cocos2d::Vec2 at = touchPointOf(event);
    m_pressX = at.x;
    m_pressY = at.y;
    // Both start at -1, which no index equals, so a press on empty ground matches nothing on
    // release.
    m_pressedRow = m_pressedReward = -1;
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i]->frameContains(at)) {
            // The row lights up at once, but m_selected still names the old one until the release
            // confirms the choice.
            m_rows[i]->selected();
            m_pressedRow = static_cast<int>(i);
            break;
        }
    // Rewards are tested only when no row was hit, so a press has one meaning at most.
    if (m_pressedRow < 0)
        for (size_t i = 0; i < m_rewardIcons.size(); ++i) {
            const cocos2d::Vec2 p = worldPositionOf(m_rewardIcons[i]);
            // A square around the icon's position, kRewardReach to each side with the edges
            // included, whatever the icon's real size.
            if (std::fabs(p.x - at.x) <= kRewardReach && std::fabs(p.y - at.y) <= kRewardReach) {
                m_pressedReward = static_cast<int>(i);
                break;
            }
        }
    m_pressed = m_pressedRow >= 0 || m_pressedReward >= 0;
}

void TaskController::onTouchMoved(TEvent* event) {
    // Moves that didn't start on a row aren't followed. The release stays open and checks the
    // position itself, so sliding off a reward and back still counts.
    if (m_pressedRow < 0 || m_pressedRow >= kMaxRows) {
        m_pressed = true;
        return;
    }
    if (!m_pressed || m_pressedRow >= static_cast<int>(m_rows.size())) return;
    const cocos2d::Vec2 at = touchPointOf(event);
    TaskNode* row = m_rows[static_cast<size_t>(m_pressedRow)];
    // It stays a press while the finger is on the row and has moved no more than kPressDrift up or
    // down. Past that it is taken for scrolling, and the release does nothing.
    if (row->frameContains(at) && std::fabs(at.y - m_pressY) <= kPressDrift) return;
    m_pressed = false;
    // Takes back the highlight onTouchBegan gave, but not from the row that was selected before
    // the press.
    if (m_pressedRow != m_selected) row->unSelected();
}

void TaskController::onTouchEnded(TEvent* event) {
    if (!m_pressed) return;
    m_pressed = false;
    const cocos2d::Vec2 at = touchPointOf(event);
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i]->frameContains(at) && static_cast<int>(i) == m_pressedRow) {
            selectTask(m_pressedRow);
            return;
        }
    for (size_t i = 0; i < m_rewardIcons.size(); ++i) {
        const cocos2d::Vec2 p = worldPositionOf(m_rewardIcons[i]);
        if (static_cast<int>(i) == m_pressedReward && std::fabs(p.x - at.x) <= kRewardReach &&
            std::fabs(p.y - at.y) <= kRewardReach) {
            // The tag is the item id set by dressRewardIcon.
            showRewardTips(m_rewardIcons[i]->getTag(), m_rewardIcons[i]);
            return;
        }
    }
}

void TaskController::onShow(TEvent*) {
    // The daily mark is only turned on here; turning it off is left to the methods that rebuild
    // the daily list or claim a reward. Lacking stamina raises it as well.
    if (cocos2d::Node* red = node("red2"))
        if (me()->checkRedPointType(kRedPointDaily) || me()->isNeedPower()) red->setVisible(true);
    onMainClick(nullptr);
}

void TaskController::onStaminaWindow(TEvent* event) {
    const int* kind = event ? static_cast<const int*>(event->data) : nullptr;
    // Only kind 23 matters, and only while the daily tab is open: running its handler rebuilds the
    // list for the new window and selects the first row again. The main tab needs nothing, since
    // the daily list is built whenever its tab is pressed.
    if (kind && *kind == 23 && m_tab == kDailyTab) onDailyClick(nullptr);
}

void TaskController::onStopGuide(TEvent*) { screen()->forgetGuideOverlays(); }

}  // namespace fightNS

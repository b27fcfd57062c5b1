/*
 * Fills a scrolling list of activity tabs and puts the chosen activity's layer into the area
 * beside it. inited loads the layout, builds the table and starts listening; reset then filters
 * the service's entries by date and downloaded resources, reloads the table and opens row 0
 * through tableCellTouched. m_selected links the data to the cells: the touch handler sets it, and
 * tableCellAtIndex reads it when a row is built again after scrolling. Local messages later
 * refresh the red dot, the list and the purse labels, with m_holdDiamond deciding whether the
 * diamond label follows.
 */
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"

#include <cassert>
#include <ctime>

#include "ActivityRules.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"
#include "game/GameServerData.h"
#include "game/GlobalScheduler.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/active/ActivityConfig.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ui/ActTextLayer.h"
#include "modules/active/ui/BuyFateCoinLayer.h"
#include "modules/active/ui/BuyGoldLayer.h"
#include "modules/active/ui/BuyMCChipLayer.h"
#include "modules/active/ui/BuyStrengthLayer.h"
#include "modules/active/ui/CumulativeRechargeLayer.h"
#include "modules/active/ui/EverydayRechargeLayer.h"
#include "modules/active/ui/RankActivityLayer.h"
#include "modules/active/ui/DailyRewardLayer.h"
#include "modules/active/ui/MazaiShengxingJiangliLayer.h"
#include "modules/active/ui/MercenaryStarLayer.h"
#include "modules/active/ui/SingleRewardLayer.h"
#include "modules/active/ui/VipRewardLayer.h"
#include "modules/active/ui/MammonLayer.h"
#include "modules/active/ui/YuekaLayer.h"
#include "modules/active/ui/ZhuanzhuanLayer.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/WaitUtil.h"
#include "modules/tower/ui/AnnouncementUI/ActiveNotifyTabNode.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerControllor.h"
#include "modules/tower/ui/mainCityUI/MainCityPanel.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/login_system/LoadingNotice2.ccbi";
// Used for the template tab, which is measured for the row height and is not a row of the list.
constexpr const char* kTemplatePicture = "ui/login_system/ActivitesPic1.png";
constexpr const char* kSelectedFrame = "LightIconFrame.png";
constexpr int kMsgAttributes = 900;
// Id of the table text that takes year, month and day, in that order.
constexpr int kDateText = 388;
constexpr int kListZ = 50;
// Added to the template picture's height for each row: a picture 90 high gives rows of 100.
constexpr float kRowGap = 10;

ActivityHelper* service() { return ActivityHelper::getInstance(); }

// Two blocks of 13 kinds, the second 28 above the first: 17 pairs with 45 and 29 with 57.
bool isRankType(int type) { return (type >= 17 && type <= 29) || (type >= 45 && type <= 57); }

// The days of the stored settings that list a kind; none for kinds listed by other rules.
bool storedDays(int type, DayWindow& days) {
    // The _DTD twin of a kind lies 29 higher up to kind 9 (1 and 30, 9 and 38) but 28 higher from
    // 11 on (11 and 39, 15 and 43), because 10 has no twin. The pairs are therefore written out
    // and can't be computed with one offset.
    ActivityHelper* s = service();
    switch (type) {
    case 1: days = activityDaysOf(s->getCumData()); return true;
    case 30: days = activityDaysOf(s->getCumData_DTD()); return true;
    case 4: days = activityDaysOf(s->getMammonData()); return true;
    case 33: days = activityDaysOf(s->getMammonData_DTD()); return true;
    case 5: days = activityDaysOf(s->getDialyData()); return true;
    case 34: days = activityDaysOf(s->getDialyData_DTD()); return true;
    case 7: days = activityDaysOf(s->getSingleRewardData()); return true;
    case 36: days = activityDaysOf(s->getSingleRewardData_DTD()); return true;
    case 8: days = activityDaysOf(s->getEveryRewardData()); return true;
    case 37: days = activityDaysOf(s->getEveryRewardData_DTD()); return true;
    case 9: days = activityDaysOf(s->getVipRewardData()); return true;
    case 38: days = activityDaysOf(s->getVipRewardData_DTD()); return true;
    case 11: days = activityDaysOf(s->getMCStarUpRewardData()); return true;
    case 39: days = activityDaysOf(s->getMCStarUpRewardData_DTD()); return true;
    case 12: days = activityDaysOf(s->getBuyStrengthData()); return true;
    case 40: days = activityDaysOf(s->getBuyStrengthData_DTD()); return true;
    case 13: days = activityDaysOf(s->getBuyMCChipData()); return true;
    case 41: days = activityDaysOf(s->getBuyMCChipData_DTD()); return true;
    case 14: days = activityDaysOf(s->getBuyFateCoinData()); return true;
    case 42: days = activityDaysOf(s->getBuyFateCoinData_DTD()); return true;
    case 15: days = activityDaysOf(s->getBuyGoldData()); return true;
    case 43: days = activityDaysOf(s->getBuyGoldData_DTD()); return true;
    default: break;
    }
    if (!isRankType(type)) return false;
    // Rank kinds share one getter keyed by the kind itself. The return above leaves `days`
    // untouched for a kind without stored settings.
    days = activityDaysOf(s->getActivityData(type));
    return true;
}

// The tab layer of a kind with a layer of its own (family flag by its number); null otherwise.
cocos2d::Node* familyTab(int type) {
    // The kinds of the second family start at 30, so 33 makes a MammonLayer with true and 4 makes
    // one with false. Kinds 10, 16 and 44 pass their flag as a literal instead.
    const bool dtd = type >= 30;
    switch (type) {
    case 1: case 30: return CumulativeRechargeLayer::create(dtd);
    case 4: case 33: return MammonLayer::create(dtd);
    case 5: case 34: return DialyRewardLayer::create(dtd);
    case 7: case 36: return SingleRewardLayer::create(dtd);
    case 8: case 37: return EverydayRechargeLayer::create(dtd);
    case 9: case 38: return VipRewardLayer::create(dtd);
    case 10: return YuekaLayer::create(false);
    case 11: case 39: return MazaiShengxingJiangliLayer::create(dtd);
    case 12: case 40: return BuyStrengthLayer::create(dtd);
    case 13: case 41: return BuyMCChipLayer::create(dtd);
    case 14: case 42: return BuyFateCoinLayer::create(dtd);
    case 15: case 43: return BuyGoldLayer::create(dtd);
    case 16: return ZhuanzhuanLayer::create(false);
    case 44: return ZhuanzhuanLayer::create(true);
    default: break;
    }
    if (!isRankType(type)) return nullptr;
    // Both rank blocks are created with the same argument; the layer learns which of the 26 kinds
    // it shows from setActivityType.
    RankActivityLayer* rank = RankActivityLayer::create(true);
    if (rank != nullptr) rank->setActivityType(type);
    return rank;
}

std::string todayText() {
    const std::time_t now = static_cast<std::time_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    // The moment comes from the server's clock, but localtime_r turns it into a day in the
    // device's time zone, so two devices can show different dates for the same second.
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 become 2024 and 3. Month and day
    // get no leading zero.
    return formatTableText(tableText(kDateText).c_str(), {std::to_string(local.tm_year + 1900),
                                                           std::to_string(local.tm_mon + 1), std::to_string(local.tm_mday)});
}

}  // namespace

ActivityAnnouncementContainerMediator::ActivityAnnouncementContainerMediator()
    : LayoutMediator(Leave::PurgeEffect) {
    // Held for the whole life of the mediator because rowHeight reads its size on each call.
    m_templateTab.hold(ActiveNotifyTabNode::create(kTemplatePicture));
}

ActivityAnnouncementContainerMediator::~ActivityAnnouncementContainerMediator() {
    // The handles are members that point back at this object, so they must leave the message
    // center before they are destroyed. The flag skips this when inited never ran.
    if (m_listening) {
        TMessage::getInstance()->removeMsg(ActivityHelper::kMsgActivityMarks, m_redPointHandle);
        TMessage::getInstance()->removeMsg(ActivityHelper::kMsgActivityResourcesDone, m_doneHandle);
        TMessage::getInstance()->removeMsg(kMsgAttributes, m_attrHandle);
    }
    // The view tree can keep the table alive after this object; clearing both pointers stops it
    // from calling a destroyed data source or delegate.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // The controller reaches this screen as its own class while it unbinds from the view.
    deleteTriad();
    _validNactiveConfigs.clear();
}

void ActivityAnnouncementContainerMediator::initContorler() { m_controller = new ActivityAnnouncementContainerControllor(); }

void ActivityAnnouncementContainerMediator::dispose() { CMediator::dispose(); }

void ActivityAnnouncementContainerMediator::inited() {
    // A repeated call starts over: the old table is cut off from this object and dropped before
    // its view is removed, and a new pair is built below.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
        m_table = nullptr;
    }
    if (m_view) m_view->removeFromParent();
    loadLayout(kLayout, "activity_annm");
    buildTable();
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    setText(node("today_time"), todayText());
    // The new table has no chosen row, and -1 also keeps tableCellTouched from taking row 0 for
    // one that is already open.
    m_selected = -1;
    m_holdDiamond = false;
    // The handles stay registered across repeated calls, so they are added once; a second
    // registration would not be matched by the single removal in the destructor.
    if (!m_listening) {
        TMessage::getInstance()->listenMsg(ActivityHelper::kMsgActivityMarks, m_redPointHandle);
        TMessage::getInstance()->listenMsg(ActivityHelper::kMsgActivityResourcesDone, m_doneHandle);
        TMessage::getInstance()->listenMsg(kMsgAttributes, m_attrHandle);
        m_listening = true;
    }
}

void ActivityAnnouncementContainerMediator::buildTable() {
    // The layout's scroll view serves as a placeholder: the table takes over its size, position
    // and parent. Without it m_table stays null, which the methods that use the table check for.
    auto* place = dynamic_cast<cocos2d::extension::ScrollView*>(node("_svLt"));
    if (place == nullptr || place->getParent() == nullptr) {
        GameDebugger::sendLog(kTag, 0, "%s: no \"_svLt\" list place", kLayout);
        return;
    }
    m_table.hold(cocos2d::extension::TableView::create(this, place->getViewSize()));
    if (!m_table) return;
    m_table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    // Row 0 belongs at the top, which the offset in reset and the scroll sum in jumpToYuekaLayer
    // both rely on.
    m_table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->ignoreAnchorPointForPosition(true);
    m_table->setDelegate(this);
    m_table->setPosition(place->getPosition());
    place->getParent()->addChild(m_table.get(), kListZ);
    m_table->setTouchEnabled(true);
    m_table->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    m_table->setBounceable(true);
}

bool ActivityAnnouncementContainerMediator::isVisiable() { return m_view && m_view->isVisible(); }

// Fills the three header values from current player data. Later attribute messages refresh gold
// and diamonds through onMyselfAttr, while stamina changes through this method or a direct
// setStrength call.
void ActivityAnnouncementContainerMediator::initPersonalInfo() {
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    setGold(static_cast<int>(me->getGold()));
    setDiamond(static_cast<int>(me->getDiamond()));
    setStrength(GlobalScheduler::getInstance()->getStrength());
}

void ActivityAnnouncementContainerMediator::setGold(int gold) {
    char text[32];
    setText(node("goldNum"), convert(text, gold));
}

void ActivityAnnouncementContainerMediator::setDiamond(int diamonds) {
    char text[32];
    setText(node("diamondNum"), convert(text, diamonds));
}

void ActivityAnnouncementContainerMediator::setStrength(int stamina) {
    char text[32];
    // Shows current over maximum, such as 57/120; the length limit keeps the text within the
    // buffer.
    std::snprintf(text, sizeof(text), "%d/%d", stamina, MainCityPanel::staminaMaximum());
    setText(node("phy"), text);
}

// Both the table's cell size and the scroll sum in jumpToYuekaLayer use this value, so the two
// must not drift apart. Without a template tab it is the bare gap of 10.
float ActivityAnnouncementContainerMediator::rowHeight() const {
    return (m_templateTab ? m_templateTab->getContentSize().height : 0) + kRowGap;
}

ActiveNotifyTabNode* ActivityAnnouncementContainerMediator::tabAt(ssize_t index) const {
    // The table keeps cells for the rows in view, so a valid index that is scrolled away also
    // gives null, and callers must allow for that.
    cocos2d::extension::TableViewCell* cell = m_table ? m_table->cellAtIndex(index) : nullptr;
    return cell != nullptr ? dynamic_cast<ActiveNotifyTabNode*>(cell->getChildByTag(kTabTag)) : nullptr;
}

void ActivityAnnouncementContainerMediator::reset() {
    // With downloads still running the present list and selection stay as they are;
    // onResDownloadedDone calls this method again later.
    if (!service()->isActivityResDownloadDone()) {
        WaitUtil::startWaiting(false, nullptr);
        return;
    }
    // The old highlight is cleared while m_selected still matches the built cells; after the
    // reload the same index may stand for another activity.
    if (ActiveNotifyTabNode* tab = tabAt(m_selected)) tab->setSelected(false);
    m_selected = -1;
    // The records must be rebuilt before reloadData, since the table asks for its row count and
    // cells during the reload.
    initValidConfig();
    if (!m_table) return;
    m_table->reloadData();
    const cocos2d::Size view = m_table->getViewSize(), content = m_table->getContainer()->getContentSize();
    // The content's origin is its bottom edge, so the top row shows at view height minus content
    // height: a view of 400 over content of 600 needs -200.
    m_table->setContentOffset(cocos2d::Vec2(0, view.height - content.height), false);
    // Opens the first activity as a tap would. With an empty list the cell is null and the handler
    // returns at once.
    tableCellTouched(m_table.get(), m_table->cellAtIndex(0));
}

void ActivityAnnouncementContainerMediator::initValidConfig() {
    const std::vector<ActivityConfig*> entries = service()->getActivityConfig();
    _validNactiveConfigs.clear();
    // The pointers go before the records they point into, so none is left pointing at a destroyed
    // copy.
    m_listed.clear();
    for (const ActivityConfig* entry : entries)
        if (checkValidDate(entry) && checkValidRes(entry)) m_listed.push_back(*entry);
    // The parser frees its records at the next download's parse; the rows read these copies.
    for (ActivityConfig& entry : m_listed) _validNactiveConfigs.push_back(&entry);
}

// Three kinds carry their own times in the entry, two are accepted at any time, and the rest
// depend on the day window of their stored settings. A kind that storedDays doesn't know is not
// listed.
bool ActivityAnnouncementContainerMediator::checkValidDate(const ActivityConfig* config) const {
    const int type = config->type;
    const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    // Both ends are excluded: with start 100 and end 200, the seconds 101 to 199 pass.
    if (type == TEXT || type == IMAGE || type == DTD_TEXT) return config->start < now && now < config->end;
    if (type == MCSTARUP || type == YUEKA) return true;
    DayWindow days;
    return storedDays(type, days) && days.contains(now);
}

// The tab picture is required for each kind, since a row is drawn from it. Text kinds also need
// their page, which showTabLayer opens from extraPath.
bool ActivityAnnouncementContainerMediator::checkValidRes(const ActivityConfig* config) const {
    const std::set<std::string> ready = service()->getDownloadedURL();
    if (ready.count(config->tabBgUrl) == 0) return false;
    const bool page = config->type == TEXT || config->type == DTD_TEXT;
    return !page || ready.count(config->extraUrl) != 0;
}

cocos2d::Size ActivityAnnouncementContainerMediator::tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t) {
    return cocos2d::Size(table != nullptr ? table->getViewSize().width : 0, rowHeight());
}

ssize_t ActivityAnnouncementContainerMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    return static_cast<ssize_t>(_validNactiveConfigs.size());
}

cocos2d::extension::TableViewCell* ActivityAnnouncementContainerMediator::tableCellAtIndex(
    cocos2d::extension::TableView* table, ssize_t idx) {
    // The table asks for indexes below numberOfCellsInTableView, so reloadData has to follow a
    // change of the list; at() throws for an index beyond it.
    const ActivityConfig* e = _validNactiveConfigs.at(static_cast<size_t>(idx));
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    ActiveNotifyTabNode* tab = cell != nullptr ? dynamic_cast<ActiveNotifyTabNode*>(cell->getChildByTag(kTabTag)) : nullptr;
    // A recycled cell still shows the row it last served, so its picture is replaced here, and
    // kind, highlight and dot are set below for new and recycled cells alike.
    if (tab != nullptr) {
        tab->setBackground(e->tabBgPath);
    } else {
        cell = cocos2d::extension::TableViewCell::create();
        tab = ActiveNotifyTabNode::create(e->tabBgPath);
        // The row is then an empty cell: tableCellTouched ignores it because it finds no tab in
        // it.
        if (tab == nullptr) return cell;
        tab->setTag(kTabTag);
        const cocos2d::Size row = tableCellSizeForIndex(table, idx);
        tab->setPosition(cocos2d::Vec2(row.width / 2, row.height / 2));
        tab->setSelectedFrame(kSelectedFrame);
        cell->addChild(tab);
    }
    tab->setType(e->type);
    // Restores the highlight of the chosen row when it scrolls back into view, as its earlier cell
    // may have gone to another row.
    tab->setSelected(idx == m_selected);
    tab->setRedDot(service()->isNeedRedPoint(e->type));
    return cell;
}

void ActivityAnnouncementContainerMediator::tableCellTouched(cocos2d::extension::TableView* table,
                                                             cocos2d::extension::TableViewCell* cell) {
    // A tap on the open tab does nothing, so its layer is not rebuilt and keeps its state.
    if (table == nullptr || cell == nullptr || cell->getIdx() == m_selected) return;
    auto* tab = dynamic_cast<ActiveNotifyTabNode*>(cell->getChildByTag(kTabTag));
    if (tab == nullptr) return;
    tab->setSelected(true);
    const ssize_t index = cell->getIdx();
    // If the old row is scrolled away there is no tab to clear; tableCellAtIndex draws it
    // unselected later because m_selected has moved on.
    if (ActiveNotifyTabNode* old = tabAt(m_selected)) old->setSelected(false);
    m_selected = static_cast<int>(index);
    showTabLayer(index, tab->getType());
}

void ActivityAnnouncementContainerMediator::showTabLayer(ssize_t index, int type) {
    cocos2d::Node* area = getTabArea();
    if (area == nullptr) return;
    // The area holds one tab layer at a time, so the old one is removed with cleanup, which also
    // stops its actions and schedules.
    area->removeAllChildrenWithCleanup(true);
    m_holdDiamond = false;
    cocos2d::Node* layer = nullptr;
    if (type == TEXT || type == DTD_TEXT) {
        // Text kinds need the entry itself for page path and date, while the others are made from
        // the kind alone. The index and the kind must come from the same list, as they do when
        // tableCellAtIndex stored the kind for that row.
        assert(static_cast<size_t>(index) < _validNactiveConfigs.size() && "idx < _validNactiveConfigs.size()");
        const ActivityConfig* nc = _validNactiveConfigs[static_cast<size_t>(index)];
        assert((nc->type == TEXT || nc->type == DTD_TEXT) &&
               "nc->type == ActivityType::TEXT || nc->type == ActivityType::DTD_TEXT");
        layer = ActTextLayer::create(nc->extraPath, nc->date);
    } else if (type == MCSTARUP) {
        MercenaryStarLayer* day = MercenaryStarLayer::create();
        // This layer is given the area's origin in world coordinates, as well as being added to
        // the area like the others.
        if (day != nullptr) day->setPos(area->convertToWorldSpace(cocos2d::Vec2::ZERO));
        layer = day;
    } else {
        layer = familyTab(type);
    }
    if (layer != nullptr) area->addChild(layer);
    // Set after the reset above, so the hold lasts while this tab is open or until setHoldDiamond
    // releases it.
    if (type == MAMMON || type == DTD_MAMMON) m_holdDiamond = true;
    area->setVisible(true);
}

// Opens the YUEKA tab from code, scrolling its row into view first. It works on the list as last
// built, so reset must have filled it.
void ActivityAnnouncementContainerMediator::jumpToYuekaLayer() {
    if (!m_table) return;
    int m = -1;
    for (size_t i = 0; i < _validNactiveConfigs.size(); ++i)
        if (_validNactiveConfigs[i]->type == YUEKA) m = static_cast<int>(i);
    const ssize_t rows = static_cast<ssize_t>(_validNactiveConfigs.size());
    if (m >= 0) {
        const float row = rowHeight();
        // Scrolls when the row's lower edge lies below the first view height, and puts that edge
        // at the view's bottom. With rows of 100, a view of 400, 8 rows and m = 5, 400 < 600 holds
        // and the offset is 100 * (6 - 8) = -200. The move is not animated, so the cell is built
        // by the time cellAtIndex asks for it.
        if (m_table->getViewSize().height < (m + 1) * row)
            m_table->setContentOffset(cocos2d::Vec2(0, row * static_cast<float>(m + 1 - rows)), false);
        tableCellTouched(m_table.get(), m_table->cellAtIndex(m));
    }
    // Brings the highlights of the built rows into line with their kinds; rows without a cell are
    // skipped and get theirs from tableCellAtIndex.
    for (ssize_t i = 0; i < rows; ++i) {
        ActiveNotifyTabNode* tab = tabAt(i);
        if (tab == nullptr) continue;
        tab->setSelected(false);
        if (tab->getType() == YUEKA) {
            tab->setSelected(true);
            m_selected = static_cast<int>(i);
        }
    }
}

void ActivityAnnouncementContainerMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setTouchEnabled(visible);
    // The tab layers are switched at once, apart from the opening or closing effect that runs on
    // the view.
    if (cocos2d::Node* area = getTabArea())
        for (cocos2d::Node* child : area->getChildren()) child->setVisible(visible);
    if (visible) {
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    } else {
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
        // Hiding can happen while reset is waiting for downloads, and the indicator must not
        // outlast the window.
        WaitUtil::stopWaiting();
    }
}

void ActivityAnnouncementContainerMediator::onRedPointNotify(TEvent*) {
    if (m_selected == -1) return;
    // Updates the dot of the chosen row, if its cell is built; other rows read theirs when their
    // cells are filled.
    if (ActiveNotifyTabNode* tab = tabAt(m_selected)) tab->setRedDot(service()->isNeedRedPoint(tab->getType()));
}

void ActivityAnnouncementContainerMediator::onResDownloadedDone(TEvent*) {
    // Must come before reset, which starts the indicator again if the service still reports
    // unfinished downloads.
    WaitUtil::stopWaiting();
    initValidConfig();
    reset();
}

void ActivityAnnouncementContainerMediator::setHoldDiamond(bool hold) {
    // The changes held back while the wheel turned show once it has stopped.
    if (m_holdDiamond && !hold) setDiamond(static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getDiamond()));
    m_holdDiamond = hold;
}

void ActivityAnnouncementContainerMediator::onMyselfAttr(TEvent*) {
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    setGold(static_cast<int>(me->getGold()));
    if (!m_holdDiamond) setDiamond(static_cast<int>(me->getDiamond()));
}

}  // namespace fightNS

/*
 * Runs a tab of claimable rewards, from loading its layout to answering a claim, and leaves to
 * derived tabs what the settings and answers contain. Init builds the view and table, then
 * registers for answers and asks for the record; the record fills the two id lists, and the table
 * reload turns those lists into row states. A tap on a row remembers it in m_pendingRow and sends
 * a claim under the lock; the answer frees the lock, plays the row's effects and leads to a new
 * record. That pending row is also what tells the record handler to keep the scroll position.
 */
#include "modules/active/ui/ActivityRewardTab.h"

#include <algorithm>
#include <cstring>

#include "CommonRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/TableViewCell.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/active/ui/ActiveRewardCell.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/login_system/ActivitesLayer1.ccbi";
// Ids for tableText: the date text is filled with three values (year, month, day), the locked text
// with two (level, quest name).
constexpr int kDateText = 388, kLockedText = 386;
// Jobs count from 1, so job 1 to kJobs maps to entry 0 to kJobs - 1 of a job-filtered bundle.
constexpr size_t kJobs = 4;

// Numbers go in without zero padding: year 2024, month 3, day 5 are passed as "2024", "3" and "5".
std::string dateText(uint32_t year, uint32_t month, uint32_t day) {
    return formatTableText(tableText(kDateText).c_str(),
                           {std::to_string(year), std::to_string(month), std::to_string(day)});
}

}  // namespace

GTableView* placeRewardTable(cocos2d::extension::TableViewDataSource* source, GTableViewDelegate* delegate,
                             cocos2d::Node* place, const char* layout) {
    // The parent is required as well, because the table becomes a sibling of the place and not its
    // child, which lets it reuse the place's position unchanged.
    if (place == nullptr || place->getParent() == nullptr) {
        GameDebugger::sendLog(kTag, 0, "%s: no list place", layout);
        return nullptr;
    }
    GTableView* table = GTableView::create(source, place->getContentSize());
    if (table == nullptr) return nullptr;
    table->setDelegate(delegate);
    table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
    table->setBounceable(true);
    // With the anchor point ignored, the copied position sets the table's lower left corner.
    table->ignoreAnchorPointForPosition(true);
    table->setPosition(place->getPosition());
    place->getParent()->addChild(table);
    return table;
}

ActivityRewardTab::~ActivityRewardTab() {
    releaseListeners();
    // The table holds this tab as plain data source and delegate pointers, so both are cleared in
    // case the table outlives the tab and still calls back.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    if (m_view) m_view->purge();
}

// The order matters: the ids come before the listeners and the record ask that use them, the row
// size before the table that asks for it, and the listeners before the ask, so that its answer
// finds a handler. Rows built before the first record show as NotEarned, as both id lists are
// still empty.
bool ActivityRewardTab::init(bool isDTD) {
    if (!cocos2d::Node::init()) return false;
    m_isDTD = isDTD;
    m_ids = idsFor(isDTD);
    // This row is made just to be measured and is never added to the tree; its content size then
    // serves for all cells.
    if (ActiveRewardCell* probe = ActiveRewardCell::create()) m_rowSize = probe->getContentSize();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "GUILayer", this, cocos2d::Director::getInstance()->getVisibleSize());
    for (const char* hidden : {"bottomTip", "today"})
        if (cocos2d::Node* n = node(hidden)) n->setVisible(false);
    arrangeNodes();
    m_table.hold(placeRewardTable(this, this, node("huodong_node1"), kLayout));
    if (m_table) m_savedOffset = m_table->getContentOffset();
    setListeners();
    sendGetRewardRecord();
    const Head h = head();
    setDesc(h.content);
    for (const char* shown : {"Neirong_title1", "Neirong1"})
        if (cocos2d::Node* n = node(shown)) n->setVisible(true);
    setDate(dateText(h.startYear, h.startMonth, h.startDay) + " - " + dateText(h.endYear, h.endMonth, h.endDay));
    m_pendingRow = nullptr;
    return true;
}

cocos2d::Node* ActivityRewardTab::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void ActivityRewardTab::setListeners() {
    // The flag pairs the two methods: a second setListeners registers nothing twice, and
    // releaseListeners may be called early and again from the destructor.
    if (m_listening) return;
    m_listening = true;
    if (m_view && m_view->getDispatcher() != nullptr) m_view->getDispatcher()->addEventListener("onCertainClick", m_enterHandle);
    ServerTool::getInstance()->listenMsg(m_ids.recordAnswer, m_recordHandle);
    ServerTool::getInstance()->listenMsg(m_ids.claimAnswer, m_rewardHandle);
    // The id is remembered so that releaseListeners removes exactly what was registered; 0 means
    // the tab has no refresh message.
    m_refreshListened = refreshMessage();
    if (m_refreshListened != 0) TMessage::getInstance()->listenMsg(m_refreshListened, m_refreshHandle);
}

void ActivityRewardTab::releaseListeners() {
    if (!m_listening) return;
    m_listening = false;
    if (m_view && m_view->getDispatcher() != nullptr)
        m_view->getDispatcher()->removeEventListener("onCertainClick", m_enterHandle);
    ServerTool::getInstance()->removeMsg(m_ids.recordAnswer, m_recordHandle);
    ServerTool::getInstance()->removeMsg(m_ids.claimAnswer, m_rewardHandle);
    if (m_refreshListened != 0) TMessage::getInstance()->removeMsg(m_refreshListened, m_refreshHandle);
    m_refreshListened = 0;
}

void ActivityRewardTab::sendGetRewardRecord() {
    // The request carries no fields; the variant's recordAsk id alone says which record is wanted.
    CommonRequest ask;
    ServerTool::getInstance()->send(m_ids.recordAsk, ask);
}

void ActivityRewardTab::sendReward(int id) { sendClaim(m_ids.claimRequest, id); }

void ActivityRewardTab::setDesc(const std::string& text) {
    // A missing node gives null, and so does a node that is not a label; either way the text is
    // dropped without an error.
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("Neirong1"))) label->setString(text);
}

void ActivityRewardTab::setDate(const std::string& text) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("label2"))) label->setString(text);
}

void ActivityRewardTab::setAmount(const std::string& text) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("bottomTip"))) {
        label->setString(text);
        label->setVisible(true);
    }
    if (cocos2d::Node* today = node("today")) today->setVisible(false);
}

void ActivityRewardTab::cellButtonCallback(ActiveRewardCell* row, int id) {
    // Checked before m_pendingRow is set: otherwise a tap during an open claim would replace the
    // row, and the effects would play on one that was not claimed.
    if (m_claim.locked()) return;
    m_pendingRow = row;
    sendReward(id);
}

cocos2d::Size ActivityRewardTab::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t) { return m_rowSize; }

ssize_t ActivityRewardTab::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    return static_cast<ssize_t>(entryCount());
}

// Looks up the bundle and returns its items, or an empty list for an unknown dropid. A
// job-filtered bundle gives a single item, the one for the player's job: job 3 takes entries[2],
// while job 0 or 5 yields nothing.
std::vector<ItemCount> ActivityRewardTab::bundleItems(uint32_t dropid) const {
    std::vector<ItemCount> items;
    const tagCommonRewardSet* bundle = GameConfigData::getInstance()->m_CommonRewardSet.getDataById(static_cast<int>(dropid));
    if (bundle == nullptr) return items;
    auto take = [&items](const tagCommonRewardEntry& e) {
        items.push_back({static_cast<uint32_t>(e.itemId), static_cast<uint32_t>(e.amount)});
    };
    if (bundle->jobFiltered == 1) {
        const uint32_t job = GameServerData::getInstance()->getPlayerMyself()->getJob();
        if (job >= 1 && job <= kJobs) take(bundle->entries[job - 1]);
        return items;
    }
    // The table's count is held between 0 and the array's length, so a wrong value cannot read
    // past the entries.
    const int count = std::clamp<int>(bundle->count, 0, static_cast<int>(std::size(bundle->entries)));
    for (int i = 0; i < count; ++i) take(bundle->entries[i]);
    return items;
}

// Builds or reuses a cell for entry idx. A reused cell still carries another entry's data, so
// items, title, tag and state are all set again on both paths. Bundle items come first and the
// entry's extra items after them, which decides what falls within the row's first kPlaces.
cocos2d::extension::TableViewCell* ActivityRewardTab::tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) {
    const Row r = rowAt(static_cast<size_t>(idx));
    std::vector<ActiveRewardCell::ItemInfo> items;
    for (const ItemCount& i : bundleItems(r.dropid)) items.push_back({static_cast<int>(i.itemid), static_cast<int>(i.itemnum)});
    for (const ItemCount& i : r.extra) items.push_back({static_cast<int>(i.itemid), static_cast<int>(i.itemnum)});

    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    ActiveRewardCell* row = nullptr;
    if (cell != nullptr) {
        row = static_cast<ActiveRewardCell*>(cell->getChildByTag(ActiveRewardCell::kRowTag));
    } else {
        cell = cocos2d::extension::TableViewCell::create();
        row = ActiveRewardCell::create();
        row->setPosition(cocos2d::Vec2(m_rowSize.width / 2, m_rowSize.height / 2));
        // Set once per row and kept through reuse, since it captures just the tab; the pressed row
        // and its id arrive as arguments.
        row->setButtonCallback([this](ActiveRewardCell* pressed, int id) { cellButtonCallback(pressed, id); });
        row->setTag(ActiveRewardCell::kRowTag);
        cell->addChild(row);
    }
    row->setItems(std::move(items));
    row->setTitle(r.title);
    row->setBtnTag(static_cast<int>(r.id));
    const int id = static_cast<int>(r.id);
    auto listed = [id](const std::vector<int>& ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // Claimable is tested first, so an id in both lists can still be claimed. With available {3}
    // and received {1}, id 3 is Claimable, id 1 Claimed and id 2 NotEarned.
    row->setRecvState(listed(m_availableIds)  ? ActiveRewardCell::Claimable
                      : listed(m_receivedIds) ? ActiveRewardCell::Claimed
                                              : ActiveRewardCell::NotEarned);
    return cell;
}

ActiveRewardCell* ActivityRewardTab::shownRow(ssize_t index) const {
    if (!m_table) return nullptr;
    cocos2d::extension::TableViewCell* cell = m_table->cellAtIndex(index);
    return cell != nullptr ? static_cast<ActiveRewardCell*>(cell->getChildByTag(ActiveRewardCell::kRowTag)) : nullptr;
}

void ActivityRewardTab::onCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell,
                                      cocos2d::Touch* touch) {
    if (cell == nullptr) return;
    if (auto* row = static_cast<ActiveRewardCell*>(cell->getChildByTag(ActiveRewardCell::kRowTag))) row->onTouched(touch);
}

cocos2d::Vec2 ActivityRewardTab::keptOffset() const { return m_table ? m_table->getContentOffset() : cocos2d::Vec2(); }

void ActivityRewardTab::onGetRewardRecord(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const google::protobuf::MessageLite*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (const uint32_t result = resultOf(*answer); result != 0) {
        UtilTool::logOutError(static_cast<int>(result));
        return;
    }
    // The lists must be taken before the reload below, because tableCellAtIndex reads them to
    // choose the row states.
    takeLists(*answer);
    afterRecord(*answer);
    if (!m_table) return;
    if (m_pendingRow != nullptr) {
        // After a claim the offset is read before the reload and put back without animation, so
        // the player stays at the claimed row. Clearing m_pendingRow ends this, and a later record
        // from a refresh reloads without restoring it.
        const cocos2d::Vec2 offset = keptOffset();
        m_table->reloadData();
        m_table->setContentOffset(offset, false);
        m_savedOffset = offset;
        m_pendingRow = nullptr;
    } else {
        m_table->reloadData();
    }
}

void ActivityRewardTab::onRewarded(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const google::protobuf::MessageLite*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Released before the result is looked at: a refused claim must free the lock too, or further
    // taps would send nothing.
    m_claim.release();
    if (const uint32_t result = resultOf(*answer); result != 0) {
        UtilTool::logOutError(static_cast<int>(result));
        return;
    }
    if (afterClaim() == AfterClaim::TakeAsRecord) {
        // The effects start before the answer is handled as a record, because that handling
        // reloads the table, which may give the row to another entry, and clears m_pendingRow.
        if (m_pendingRow != nullptr) m_pendingRow->onGetReward();
        onGetRewardRecord(event);
        return;
    }
    // m_pendingRow stays set here, so the record that answers this ask still keeps the scroll
    // offset and then clears it.
    sendGetRewardRecord();
    if (m_pendingRow != nullptr) m_pendingRow->onGetReward();
}

void ActivityRewardTab::onEnterClicked(TEvent*) { goTo(); }

void ActivityRewardTab::onRefresh(TEvent*) { sendGetRewardRecord(); }

void ActivityRewardTab::openRechargeView() {
    auto* window = dynamic_cast<ActivityAnnouncementContainerMediator*>(
        TowerMediatorManager::getInstance()->getMediator(ActivityAnnouncementContainerMediator::kTownScreen, false));
    openRecharge(window != nullptr ? window->getView() : nullptr);
}

void ActivityRewardTab::openTreasureHunt() {
    constexpr int kHuntFunction = 19, kMsgShowHunt = 343;
    constexpr unsigned kHuntScreen = 70;
    if (!functionOpen(kHuntFunction)) return;
    CMediator* hunt = TowerMediatorManager::getInstance()->getMediator(kHuntScreen, true);
    if (hunt == nullptr) return;
    // The target is registered before the message that shows the hunt goes out, so the screen has
    // its node by then.
    if (cocos2d::Node* city = cityTarget()) hunt->registerTarget(city);
    TMessage::getInstance()->sendMsg(kMsgShowHunt);
}

// More than a query: a locked function also plays the notice, which BuyFateCoinLayer::goTo relies
// on while ignoring the result. An id without a UI entry returns false with no notice.
bool ActivityRewardTab::functionOpen(int uiId) {
    const GameConfigData& tables = *GameConfigData::getInstance();
    const tagUISet* ui = tables.m_UISet.getDataById(uiId);
    if (ui == nullptr) return false;
    if (GameServerData::getInstance()->getPlayerMyself()->isUiShouldOpen(uiId)) return true;
    // Stays empty when the opening quest is not in the table; the notice then still gives the
    // level.
    std::string quest;
    if (const tagQuestSet* q = tables.m_QuestSet.getDataById(ui->openQuest)) quest = fieldText(q->name);
    CommonTipsManage::getInstance()->playAnimTipsTextByString(
        formatTableText(tableText(kLockedText).c_str(), {std::to_string(ui->openLevel), quest}));
    return false;
}

}  // namespace fightNS

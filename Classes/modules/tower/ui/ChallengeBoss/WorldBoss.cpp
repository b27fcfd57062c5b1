/*
 * Builds the world boss screen as a horizontal table and runs its exchange with the server.
 * Opening loads the layout, fills the table, starts listening and then asks for the boss info; the
 * answer colours the entries of open bosses and hands the entries their leave times. A table
 * cell's content is a WorldBossLayerMediator, owned through m_entries, which calls back into
 * sendCreate when the player enters. The lock behind sendCreate belongs to the screen, so a
 * request from one column holds back the others too.
 */
#include "modules/tower/ui/ChallengeBoss/WorldBoss.h"

#include <string>

#include "BossRaidCreateAnswer.pb.h"
#include "BossRaidCreateRequest.pb.h"
#include "BossRaidInfoAnswer.pb.h"
#include "BossRaidInfoRequest.pb.h"
#include "BossRaidRules.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/WaitUtil.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossLayer.h"
#include "modules/tower/ui/ChallengeBoss/CallBoss.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "WorldBoss";
constexpr const char* kLayout = "ui/ChallengeBoss/WorldBoss.ccbi";
constexpr int kNotOpenText = 561, kUnavailableText = 78;
constexpr int kHelpTopic = 14;
// Size of a column, and also of the whole table when the layout has no boss_node.
constexpr float kCellWidth = 280, kCellHeight = 420;
const cocos2d::Color4B kGreen(0, 255, 0, 255);

}  // namespace

WorldBossUIMediator::WorldBossUIMediator() : LayoutMediator(Leave::Purge) {}

WorldBossUIMediator::~WorldBossUIMediator() {
    listen(false);
    // The map holds plain owning pointers, so the entries are deleted by hand. They point back at
    // this screen and must not outlive it.
    for (auto& entry : m_entries) delete entry.second;
}

void WorldBossUIMediator::listen(bool on) {
    // A repeated call changes nothing. The destructor can therefore pass false even when the
    // layout failed to load and nothing was ever registered.
    if (on == m_listening) return;
    m_listening = on;
    listenBossScreen(on, m_info, m_create, m_purse);
}

void WorldBossUIMediator::inited() {
    // A second build is refused here and again in the overload, which a caller with its own parent
    // node uses directly.
    if (getTarget() != nullptr && !m_view) inited(getTarget());
}

void WorldBossUIMediator::inited(void* parent) {
    if (m_view) return;
    cocos2d::Label *gold = nullptr, *diamonds = nullptr;
    // On a failed load nothing is registered or sent, and m_table stays null, which entryAt allows
    // for.
    if (!loadBossLayout(m_view, m_parent, parent, kLayout, kTag, gold, diamonds)) return;
    cocos2d::Node* list = node("boss_node");
    setPurseLabels(gold, diamonds);
    const cocos2d::Size size = list != nullptr ? list->getContentSize() : cocos2d::Size(kCellWidth, kCellHeight);
    m_table = cocos2d::extension::TableView::create(this, size);
    m_table->setDelegate(this);
    m_table->setDirection(cocos2d::extension::ScrollView::Direction::HORIZONTAL);
    m_table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setBounceable(true);
    // Asks the data source for the visible cells at once. m_bosses is still empty then, so these
    // entries start with a leave time of 0.
    m_table->reloadData();
    if (list != nullptr) list->addChild(m_table);
    else m_view->addChild(m_table);
    m_events.bindModal(m_view, this, &WorldBossUIMediator::onTouchBegan, &WorldBossUIMediator::onTouchEnded,
                       {{"onWingStrengthen", &WorldBossUIMediator::onSummonedTab},
                        {"onWingEvolution", &WorldBossUIMediator::onThirdTab},
                        {"onQuesClick", &WorldBossUIMediator::onHelp},
                        {"onPlus01Click", &WorldBossUIMediator::onPlus01Click},
                        {"onPlus02Click", &WorldBossUIMediator::onPlus02Click}});
    // Registered before the request goes out, so that its answer finds a listener.
    listen(true);
    BossRaidInfoRequest request;
    // Type 1 is the world bosses; the summoned bosses use the same message pair with type 2.
    request.set_type(1);
    // A refused request gets no answer to end the wait.
    if (ServerTool::getInstance()->send(kInfoRequest, request) <= 0 && WaitUtil::waitingFor() == kInfoRequest)
        WaitUtil::stopWaiting();
}

// The release can destroy this object, so callers must not touch members afterwards.
void WorldBossUIMediator::onCloseHandler() { TowerMediatorManager::getInstance()->releaseMediator(kScreen); }

int WorldBossUIMediator::getLeaveTime(int bossId) const {
    for (const boss_info& b : m_bosses)
        if (b.id == bossId) return b.timestamp;
    // Also the result while no info answer has come, since m_bosses is then empty.
    return 0;
}

void WorldBossUIMediator::setLayerTimeTextColor(int bossId, const cocos2d::Color4B& color) {
    for (auto& entry : m_entries)
        if (entry.second->getBossId() == bossId) {
            entry.second->setTimeNodeColor(color);
            return;
        }
}

WorldBossLayerMediator* WorldBossUIMediator::entryAt(ssize_t index) const {
    if (m_table == nullptr) return nullptr;
    // cellAtIndex gives null for a column that is not on display. No entry has a null key, so the
    // result is null as well.
    auto found = m_entries.find(m_table->cellAtIndex(index));
    return found != m_entries.end() ? found->second : nullptr;
}

ssize_t WorldBossUIMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    return GameConfigData::getInstance()->m_WorldBossSet.getCount();
}

cocos2d::Size WorldBossUIMediator::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t) {
    return cocos2d::Size(kCellWidth, kCellHeight);
}

cocos2d::extension::TableViewCell* WorldBossUIMediator::tableCellAtIndex(cocos2d::extension::TableView* table,
                                                                         ssize_t idx) {
    // A reused cell still carries the column it showed before. If it held row 0 and is now wanted
    // for row 3, the entry of row 0 is deleted and a new one is built for row 3.
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = cocos2d::extension::TableViewCell::create();
    cell->removeAllChildren();
    auto old = m_entries.find(cell);
    if (old != m_entries.end()) {
        delete old->second;
        m_entries.erase(old);
    }
    auto* entry = new WorldBossLayerMediator(this);
    entry->inited(cell, static_cast<int>(idx));
    // Stored even when inited returned false, so that the entry is still deleted later.
    m_entries[cell] = entry;
    return cell;
}

void WorldBossUIMediator::onInfoAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const BossRaidInfoAnswer*>(event->data) : nullptr;
    // An answer of type 2 belongs to the summoned bosses and leaves this screen's data untouched.
    if (answer == nullptr || answer->type() != 1) return;
    m_bosses.clear();
    // Display clock, because the table gives the start as a time of day.
    const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSecWithTimezone());
    const ResMapTempete<tagWorldBossSet>& rows = GameConfigData::getInstance()->m_WorldBossSet;
    for (int i = 0; i < rows.getCount(); ++i) {
        const tagWorldBossSet& row = rows.getData()[i];
        const std::string hms = fieldText(row.startTime);
        const std::optional<int64_t> start = worldBossStartTime(hms, now);
        if (!start) {
            GameDebugger::sendLog(kTag, 0, "world boss %d: start time \"%s\" unreadable", row.id, hms.c_str());
            // One unreadable row is left out; the remaining bosses are still handled.
            continue;
        }
        if (worldBossOpen(now, *start, answer, static_cast<uint32_t>(row.id))) setLayerTimeTextColor(row.id, kGreen);
    }
    // Must come before the loop below: getLeaveTime reads m_bosses, and would return 0 for every
    // entry while the list is still cleared.
    m_bosses = bossInfosOf(*answer);
    // Entries built before this answer took no leave time: they wait from it now.
    for (auto& entry : m_entries) entry.second->setLeaveTime(getLeaveTime(entry.second->getBossId()));
    WaitUtil::stopWaiting();
}

void WorldBossUIMediator::sendCreate(int bossId) {
    // Checked before the wait is shown, so a second tap does not restart it.
    if (m_createOut.locked()) return;
    // Started before the send so that the failure branch has a wait to end. That branch compares
    // the request id and so leaves a wait for something else running.
    WaitUtil::startWaiting(true, nullptr, kCreateRequest);
    BossRaidCreateRequest request;
    request.set_type(1);
    request.set_id(static_cast<uint32_t>(bossId));
    // A refused request, or one superseded at once, gets no answer to end the wait.
    if (!m_createOut.send(kCreateRequest, request) && WaitUtil::waitingFor() == kCreateRequest) WaitUtil::stopWaiting();
}

void WorldBossUIMediator::onCreateAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const BossRaidCreateAnswer*>(event->data) : nullptr;
    // Ended before the null check, so the player is not left waiting by an event without data.
    WaitUtil::stopWaiting();
    if (answer == nullptr) return;
    // Freed for any result, so after a refusal the player can try again.
    m_createOut.release();
    if (answer->result() == 0) TowerManager::getInstance()->exitTower(static_cast<ScnenNameEnum>(1003), false);
    else if (answer->result() == 51) CommonTipsManage::getInstance()->playAnimTipsText(kNotOpenText);
}

void WorldBossUIMediator::onSummonedTab(TEvent*) {
    // Copied out because m_parent goes away with the screen. The extra reference keeps the node
    // alive from the release of this screen until the other one has been built on it, and is given
    // back at the end.
    cocos2d::Node* parent = m_parent;
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    // Released first: the parent outlives this screen, `this` does not.
    if (parent != nullptr) parent->retain();
    town->releaseMediator(kScreen);
    if (auto* summoned = dynamic_cast<CallBossUIMediator*>(town->getMediator(kSummonedScreen, true)))
        summoned->inited(parent);
    if (parent != nullptr) parent->release();
}

void WorldBossUIMediator::onThirdTab(TEvent*) { CommonTipsManage::getInstance()->playAnimTipsText(kUnavailableText); }

void WorldBossUIMediator::onHelp(TEvent*) {
    CommonHelpMediator::openHelp(static_cast<HelpTypeEnum>(kHelpTopic), m_parent);
}

void WorldBossUIMediator::onPlus01Click(TEvent*) { openRecharge(m_parent); }

void WorldBossUIMediator::onPlus02Click(TEvent*) { openGoldExchange(m_parent); }

void WorldBossUIMediator::onTouchBegan(TEvent* event) {
    // Both halves of a touch go to m_closing; the screen closes only when its verdict on the end
    // of the touch is true.
    m_closing.began(m_view, node("close"), event);
}

void WorldBossUIMediator::onTouchEnded(TEvent* event) {
    if (m_closing.ended(m_view, node("close"), event)) onCloseHandler();
}

void WorldBossUIMediator::onPurse(TEvent*) { showBossPurse(m_view); }

}  // namespace fightNS

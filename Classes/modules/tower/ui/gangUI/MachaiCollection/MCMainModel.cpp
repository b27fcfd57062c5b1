/*
 * Drives the debt-collection main screen between the server, the local message bus and the
 * mediator. Entering asks for the guild list and the own state. The guild list's arrival then asks
 * for the collectors of one guild or of the quick-plunder list. A claim runs as a chain: henchman
 * list, reward answer, record answer, then the finish panel, with m_waitingForMercenarys and
 * m_rewardPending marking how far it has come. Handlers look the screen up afresh, since it may be
 * absent when an answer arrives.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainModel.h"

#include <set>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "DebtCollectionRules.h"
#include "GuildZhuizhaiInfoAnswer.pb.h"
#include "GuildZhuizhaiListAnswer.pb.h"
#include "GuildZhuizhaiListRequest.pb.h"
#include "MyBeHijackListAnswer.pb.h"
#include "comm/SingletonHolder.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCFailureMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"
#include "modules/tower/ui/gangUI/MachaiCollection/PlunderRewards.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCFinishMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHijackSuccessMVC.h"

namespace fightNS {

namespace {
// Server request ids. The answer to each one arrives under the next number, so 366 is answered by
// 367 and 372 by 373; inited() lists those answer ids.
constexpr int kStateRequest = 366, kListRequest = 368, kRewardRequest = 372, kRecordRequest = 374,
              kBuyRequest = 386;
// Ids on the local message bus, not from the server. 1548 is sent by the prepare screen's model
// after a successful refresh.
constexpr int kMsgEnter = 1540, kMsgGangList = 1503, kMsgStarted = 1544, kMsgMercenarys = 1211, kMsgWon = 1545,
              kMsgLost = 1546, kMsgRefreshed = 1548, kMsgAttrs = 900, kMsgNewRecord = 1550, kMsgPrayed = 1551;
constexpr unsigned kLostPanel = 124, kFinishPanel = 125, kWonPanel = 126;
constexpr int kNoticeNoneToPlunder = 494;
constexpr int kGoldItem = 83300;
constexpr int kFinished = 3;
constexpr int kDebtFormula = 18;
// Row 18 holds floats; value k is the one at byte 4k.
constexpr int kPlunderShare = 24 / 4;

// The cast is unchecked, so M must be the type that belongs to the id the handler is registered
// for. A null event or an event without data gives null.
template <class M>
const M* bodyOf(TEvent* event) {
    return event == nullptr ? nullptr : static_cast<const M*>(event->data);
}

const tagFormulaConstantSet* debtConstants() {
    return GameConfigData::getInstance()->m_FormulaConstant.getDataById(kDebtFormula);
}

// Items of a client's first reward are never reduced by plunders.
std::set<uint32_t> protectedItems() {
    std::set<uint32_t> ids;
    // Returning true goes on to the next row, so the set holds item1 of every row; an item shared
    // by several clients is kept once.
    forEachRecord(GameConfigData::getInstance()->m_ZhuizhaiSet, [&](const tagZhuizhaiSet& row) {
        ids.insert(static_cast<uint32_t>(row.item1));
        return true;
    });
    return ids;
}

int ownDiamonds() { return static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getDiamond()); }

void sendCommon(int id) {
    CommonRequest r;
    ServerTool::getInstance()->send(id, r);
}
}  // namespace

MCMainModel::MCMainModel() : m_gangs(SingletonHolder<GangManager>::Instance()) {}

// Each handle is bound to this object, so a listener left registered would call into a destroyed
// model. The server flag picks the same registry that inited() used.
MCMainModel::~MCMainModel() {
    for (Listener& l : m_listeners) {
        if (l.server)
            ServerTool::getInstance()->removeMsg(l.id, l.handle);
        else
            TMessage::getInstance()->removeMsg(l.id, l.handle);
    }
}

// One table drives registration: rows marked true go to ServerTool, the others to TMessage. A new
// handler needs only a row here, because the destructor works from the stored list.
void MCMainModel::inited() {
    using H = void (MCMainModel::*)(TEvent*);
    const struct {
        int id;
        bool server;
        H handler;
    } table[] = {
        {kMsgEnter, false, &MCMainModel::onEnter},
        {kMsgGangList, false, &MCMainModel::onGetGangList},
        {369, true, &MCMainModel::onGetSituation},
        {367, true, &MCMainModel::onGetMCState},
        {kMsgStarted, false, &MCMainModel::onStartCollection},
        {kMsgMercenarys, false, &MCMainModel::onGetMercenarys},
        {373, true, &MCMainModel::onGetReward},
        {kMsgWon, false, &MCMainModel::onHijackEnd},
        {kMsgLost, false, &MCMainModel::onHijackEnd},
        {kMsgRefreshed, false, &MCMainModel::onRefreshLevel},
        {387, true, &MCMainModel::onBuyHijackTimeAns},
        {kMsgAttrs, false, &MCMainModel::onMyselfAttr},
        {kMsgNewRecord, false, &MCMainModel::onPersonalRecordChanged},
        {kMsgPrayed, false, &MCMainModel::onPraySuccessed},
        {375, true, &MCMainModel::onGetRecord},
    };
    // With room for all rows reserved, push_back never reallocates, so the handles keep their
    // addresses while they are being registered.
    m_listeners.reserve(sizeof(table) / sizeof(table[0]));
    for (const auto& t : table) {
        m_listeners.push_back({t.id, t.server, TEventHandle<MCMainModel>(this, t.handler)});
        Listener& l = m_listeners.back();
        if (l.server)
            ServerTool::getInstance()->listenMsg(l.id, l.handle);
        else
            TMessage::getInstance()->listenMsg(l.id, l.handle);
    }
}

// Null when there is no mediator or it is of another type, so callers have to test the result.
MCMainMediator* MCMainModel::screen() const { return dynamic_cast<MCMainMediator*>(getMediator()); }

void MCMainModel::sendGetMCState() { sendCommon(kStateRequest); }

void MCMainModel::sendGetSituation(unsigned guildId) {
    // onGetSituation appends to the pending ids, so they are emptied before asking; otherwise the
    // previous guild's collectors would be shown again with the new ones.
    if (MCMainMediator* s = screen()) {
        s->clearMercenarys();
        s->pendingIds().clear();
    }
    GuildZhuizhaiListRequest r;
    r.set_guildid(guildId);
    ServerTool::getInstance()->send(kListRequest, r);
}

// First step of a claim. The flag lets onGetMercenarys tell this request's 1211 from one caused by
// another user of the henchman list.
void MCMainModel::sendGetMercenarys() {
    if (m_claimOut.locked()) return;
    MercenaryManager::getInstance()->setForMercenaryUI(false);
    MercenaryManager::getInstance()->initDatas();
    m_waitingForMercenarys = true;
}

void MCMainModel::sendGetReward() {
    CommonRequest r;
    m_claimOut.send(kRewardRequest, r);
}
void MCMainModel::sendGetRecord() { sendCommon(kRecordRequest); }
void MCMainModel::sendBuyHijackTime() {
    CommonRequest r;
    m_buyOut.send(kBuyRequest, r);
}

void MCMainModel::onEnter(TEvent*) {
    if (MCMainMediator* s = screen()) {
        s->setCollectionScene("ZhuiZhai");
        s->setDiamond(ownDiamonds());
        s->hideNodes();
    }
    m_gangs->sendGetGangListRequest();
    sendGetMCState();
    // The handler ignores its event, so it doubles as a plain call that sets the new-record mark
    // on opening.
    onPersonalRecordChanged(nullptr);
}

void MCMainModel::onGetGangList(TEvent*) {
    MCMainMediator* s = screen();
    if (s == nullptr) return;
    const uint32_t own = m_gangs->getCurrentGangID();
    s->resetList(own);
    // A pending quick-plunder request replaces the own guild's list. The flag stays set until the
    // quick list's answer has been handled in onGetSituation.
    if (s->isQuickRequested()) {
        sendGetSituation(kQuickPlunderList);
        return;
    }
    s->showGangInfo(s->selectedGuildId());
    sendGetSituation(own);
}

void MCMainModel::onGetSituation(TEvent* event) {
    const GuildZhuizhaiListAnswer* a = bodyOf<GuildZhuizhaiListAnswer>(event);
    MCMainMediator* s = screen();
    if (a == nullptr || s == nullptr) return;
    m_players.clear();
    for (const ZhuizhaiPlayer& p : a->zhuizhaiplayers()) {
        // A repeated player keeps its first record and is still shown twice.
        s->pendingIds().push_back(p.playerid());
        m_players.emplace(p.playerid(), p);
    }
    // The full id list is copied before the step-by-step showing starts, so the shown list doesn't
    // depend on what that does to the pending one.
    s->shownIds() = s->pendingIds();
    s->showMercenarysEachFrame();
    if (a->guildid() == kQuickPlunderList) {
        s->showQuickInfo();
        if (a->zhuizhaiplayers_size() == 0 && !isInQuick)
            CommonTipsManage::getInstance()->playAnimTipsText(kNoticeNoneToPlunder);
        // Set after the test above, so an empty quick list gives the notice only on entering quick
        // mode. If a reload after a plunder comes back empty, isInQuick is already true and no
        // notice appears.
        isInQuick = true;
        s->setQuickRequested(false);
    } else {
        isInQuick = false;
    }
}

void MCMainModel::onGetMCState(TEvent* event) {
    const GuildZhuizhaiInfoAnswer* a = bodyOf<GuildZhuizhaiInfoAnswer>(event);
    if (a == nullptr) return;
    // A failed answer leaves the last known state, level and used henchmen untouched.
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    m_state.avaliablecount = static_cast<int32_t>(a->avaliablecount());
    m_state.avaliablehijackcount = static_cast<int32_t>(a->avaliablehijackcount());
    m_state.buycount = static_cast<int32_t>(a->buycount());
    m_state.starttime = static_cast<int32_t>(a->starttime());
    m_state.freerefreash = static_cast<int32_t>(a->freerefreash());
    m_state.caishen = a->caishen() != 0;
    m_state.collecting = a->zhuizhaimachaiid() != 0;
    m_clientLevel = static_cast<int>(a->level());
    if (MCMainMediator* s = screen()) s->showStateInfo(&m_state);
    // These two are static members of the mediator, so they are updated even when no screen is
    // open. Each successful answer replaces the whole list.
    MCMainMediator::UsedMercenary.assign(a->usedmachaiid().begin(), a->usedmachaiid().end());
    MCMainMediator::ZhuizhaiMercenaryID = static_cast<int>(a->zhuizhaimachaiid());
}

void MCMainModel::onStartCollection(TEvent*) { refreshAfterCollection(); }

// Shared by the start of a collection and the end of a claim. Both change the guild's data, the
// collector list and the own state, so all three are asked for again.
void MCMainModel::refreshAfterCollection() {
    m_gangs->toggleMCTimer(true);
    m_gangs->sendGetCurrentGangInfo();
    const uint32_t own = m_gangs->getCurrentGangID();
    if (MCMainMediator* s = screen()) {
        s->resetList(own);
        s->showGangInfo(own);
    }
    sendGetSituation(own);
    sendGetMCState();
}

void MCMainModel::onGetMercenarys(TEvent*) {
    MCMainMediator* s = screen();
    // The claim goes on only if the screen is still visible. The flag is cleared either way, so a
    // later 1211 can't set off a claim the player has left behind.
    if (m_waitingForMercenarys && s != nullptr && s->isVisiable()) sendGetReward();
    m_waitingForMercenarys = false;
}

void MCMainModel::onGetReward(TEvent* event) {
    const ZhuizhaiRewardAnswer* a = bodyOf<ZhuizhaiRewardAnswer>(event);
    if (a == nullptr) return;
    // The lock is released before the result is checked, so that a refused claim can be tried
    // again.
    m_claimOut.release();
    m_reward = *a;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    // The reward can't be shown yet, because the amounts lost to plunderers come with the records.
    // It waits in m_reward until onGetRecord.
    m_rewardPending = true;
    sendGetRecord();
}

void MCMainModel::onGetRecord(TEvent* event) {
    const MyBeHijackListAnswer* a = bodyOf<MyBeHijackListAnswer>(event);
    MCMainMediator* s = screen();
    // The records screen's own answers pass by here unnoticed.
    if (a == nullptr || s == nullptr || !m_rewardPending || s->collectionState() != kFinished) return;
    openFinishPanel(*a);
}

// Combines the stored reward with the plunder records into the finish panel. onGetRecord has
// already checked that the screen exists, which is why it is used here without a test.
void MCMainModel::openFinishPanel(const MyBeHijackListAnswer& records) {
    MCMainMediator* s = screen();
    auto* panel = dynamic_cast<MCFinishMediator*>(TowerMediatorManager::getInstance()->getMediator(kFinishPanel, true));
    if (panel != nullptr) {
        panel->registerTarget(s->getTarget());
        // Only the first henchman of the reward is shown; 0 stands for none.
        panel->setMercenary(m_reward.machai_size() > 0 ? static_cast<int>(m_reward.machai(0)) : 0);
        if (const tagFormulaConstantSet* c = debtConstants()) {
            const ShownDebtReward shown =
                shownDebtReward(m_reward, records, m_state.caishen, c->floatValue(kPlunderShare), protectedItems());
            // Gold leads the list as an ordinary item entry, followed by the items left after
            // plunders.
            std::vector<MCFinishMediator::ItemData> items{{kGoldItem, static_cast<int32_t>(shown.gold), 0}};
            for (const auto& [id, count] : shown.items)
                items.push_back({static_cast<int32_t>(id), static_cast<int32_t>(count), 0});
            panel->setItems(items);
            panel->setExpInc(static_cast<int>(shown.exp));
            std::vector<MCFinishMediator::RecordData> rows;
            for (const DebtPlunderRow& r : shown.plunderers)
                rows.push_back({static_cast<int32_t>(r.vip), r.name, static_cast<int32_t>(r.lostItems),
                                static_cast<int32_t>(r.lostGold)});
            panel->setRecs(rows, m_state.caishen);
        }
    }
    // From here on the steps run even if the panel couldn't be opened, so the claim is closed in
    // either case. Clearing m_rewardPending makes later record answers pass without opening the
    // panel again.
    m_gangs->setIsMCDone(false);
    refreshAfterCollection();
    m_rewardPending = false;
}

// Handles both the won and the lost message; the id read from the event tells them apart. The list
// and the state are reloaded in both cases, and only a win also reloads the guild info.
void MCMainModel::onHijackEnd(TEvent* event) {
    MCMainMediator* s = screen();
    if (event == nullptr || s == nullptr) return;
    int id = 0;
    event->getType(id);
    // Reloads the list the player was looking at, which in quick mode isn't a guild's.
    sendGetSituation(isInQuick ? kQuickPlunderList : s->selectedGuildId());
    sendGetMCState();
    TowerMediatorManager* screens = TowerMediatorManager::getInstance();
    if (id == kMsgLost) {
        if (auto* lost = dynamic_cast<MCFailureMediator*>(screens->getMediator(kLostPanel, true))) {
            lost->registerTarget(s->getTarget());
            lost->setVisible(true);
        }
        return;
    }
    auto* won = dynamic_cast<MCHijackSuccessMediator*>(screens->getMediator(kWonPanel, true));
    if (won != nullptr) {
        won->registerTarget(s->getTarget());
        fillPlunderWonPanel(*won, *GameServerData::getInstance()->getPlayerMyself());
    }
    m_gangs->sendGetCurrentGangInfo();
}

void MCMainModel::onRefreshLevel(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    m_clientLevel = *static_cast<const int*>(event->data);
    // Counted off locally without asking the server again. It stops at zero: with 1 left the first
    // refresh gives 0, and a paid one after it leaves 0.
    if (m_state.freerefreash > 0) --m_state.freerefreash;
}

void MCMainModel::onBuyHijackTimeAns(TEvent* event) {
    const CommonAnswer* a = bodyOf<CommonAnswer>(event);
    // Only an answer to an open purchase counts; without this test a repeated one would raise both
    // counters again.
    if (a == nullptr || !m_buyOut.locked()) return;
    m_buyOut.release();
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    // The purchase is booked locally instead of reloading the state: 2 bought and 0 attempts left
    // become 3 and 1.
    ++m_state.buycount;
    ++m_state.avaliablehijackcount;
    if (MCMainMediator* s = screen()) s->showStateInfo(&m_state);
}

void MCMainModel::onMyselfAttr(TEvent*) {
    if (MCMainMediator* s = screen()) s->setDiamond(ownDiamonds());
}

void MCMainModel::onPersonalRecordChanged(TEvent*) {
    if (MCMainMediator* s = screen()) s->setNewRecordShown(m_gangs->getHasNewRecord());
}

}  // namespace fightNS

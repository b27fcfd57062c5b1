/*
 * Answers stage-script conditions from game data the client already holds, ending the node inside
 * onEnter with success or failure. Three nodes have to wait instead: they register a listener, set
 * m_listening, ask for fresh data and end later from their handler. Handler, onExit and destructor
 * all go through stopListening, where the flag turns a repeated call into a no-op, so no listener
 * keeps pointing at a node that has gone.
 */
#include "modules/battle/mapAI/mapAction/PlayerConditionActions.h"

#include <cstdint>

#include "AchievementReceiveRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/AchievementData.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/MercenaryManagerEx.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {

namespace {
constexpr int kListBag = 26;
constexpr int kListBagAnswer = 27;
constexpr int kAchievementListAnswer = 217;
constexpr int kAchievementClaim = 411;
// Goes into the request and also filters the answers, so both sides must keep using the same
// value.
constexpr uint32_t kWornEquipBag = 4;
constexpr int kAppointedState = 2;
const char* const kLogTag = "cocos2d-x debug info";

// The battle interface, never created here.
BattleSceneMediator* battleInterface() {
    // The cast gives null both for no mediator and for one of another type, so callers need a
    // single test.
    return dynamic_cast<BattleSceneMediator*>(BattleMediatorManager::getInstance()->getMediator(0, false));
}

// At least `num`, both taken as unsigned 32-bit amounts.
bool atLeast(uint32_t amount, int num) { return amount >= static_cast<uint32_t>(num); }
}  // namespace

// Henchmen

void IsSetAppointMachai::onEnter() {
    const _MercenaryInfo* h = MercenaryManager::getInstance()->getMercenaryInfoInAll(needInt(*this, "IsSetAppointMachai", "machaiID"));
    // A henchman that is not found counts as not appointed; the null test must come first because
    // the state is read through the pointer.
    endWith(h != nullptr && h->state == kAppointedState ? BNodeState::Success : BNodeState::Failure);
}

void IsSetAppointMachai2::onEnter() {
    const bool owned = MercenaryManagerEx::getInstance()->hasMercenary(needInt(*this, "IsSetAppointMachai2", "machaiID"));
    endWith(owned ? BNodeState::Success : BNodeState::Failure);
}

void IsSetMachai::onEnter() {
    // Only entry 0 counts here; the other support entries are not looked at.
    endWith(MercenaryManager::getInstance()->m_support[0] >= 1 ? BNodeState::Success : BNodeState::Failure);
}

void IsCanCallMachai::onEnter() {
    BattleSceneMediator* hud = battleInterface();
    endWith(hud != nullptr && hud->checkCanCallMachaiHelp() ? BNodeState::Success : BNodeState::Failure);
}

void IsCanUseSkill::onEnter() {
    // Read before the interface is looked up, so a missing parameter is logged even when no battle
    // is open.
    const int slot = needInt(*this, "IsCanUseSkill", "id");
    BattleSceneMediator* hud = battleInterface();
    endWith(hud != nullptr && hud->checkCanUseSkill(slot) ? BNodeState::Success : BNodeState::Failure);
}

// Holdings

void IsHaveDiamond::onEnter() {
    // The unsigned comparison matters for odd parameters: num 0 holds for any amount, while num -1
    // becomes 4294967295 and practically never holds.
    endWith(atLeast(me()->getDiamond(), needInt(*this, "IsHaveDiamond", "num")) ? BNodeState::Success : BNodeState::Failure);
}

void IsHaveDragonSoul::onEnter() {
    endWith(atLeast(me()->getDragonSoul(), needInt(*this, "IsHaveDragonSoul", "num")) ? BNodeState::Success
                                                                                    : BNodeState::Failure);
}

void IsHaveGold::onEnter() {
    endWith(atLeast(me()->getGold(), needInt(*this, "IsHaveGold", "num")) ? BNodeState::Success : BNodeState::Failure);
}

void IsHaveItem::onEnter() {
    const int id = needInt(*this, "IsHaveItem", "id");
    const BagItems* bag = GameServerData::getInstance()->getBagItems();
    bool found = false;
    // One unsigned comparison tests both ends of the range. Id 10000 gives 0 and 56999 gives
    // 46999, both accepted; 9999 gives -1, which wraps to 4294967295 and falls through to the item
    // list.
    if (static_cast<uint32_t>(id - 10000) <= 46999u) {
        // A match keeps found true for the rest of the loop, and an empty list leaves it false.
        for (const EquipInfo& e : bag->getEquips()) found = found || e.id == static_cast<uint32_t>(id);
    } else {
        for (const ItemBase& i : bag->getItems()) found = found || i.id == static_cast<uint32_t>(id);
    }
    endWith(found ? BNodeState::Success : BNodeState::Failure);
}

void IsHaveEquip::onEnter() {
    TEventHandle<IsHaveEquip> h = handle();
    // Registered before the request goes out, so the answer cannot arrive without a listener. The
    // node has no result until onBagAnswer accepts one.
    ServerTool::getInstance()->listenMsg(kListBagAnswer, h);
    m_listening = true;
    ListBagRequest request;
    request.set_bagtype(kWornEquipBag);
    ServerTool::getInstance()->send(kListBag, request);
}

void IsHaveEquip::stopListening() {
    if (!m_listening) return;
    // No handle is stored; an equal one is rebuilt from the same object and member function that
    // were registered.
    TEventHandle<IsHaveEquip> h = handle();
    ServerTool::getInstance()->removeMsg(kListBagAnswer, h);
    m_listening = false;
}

// The answer serves only as a signal. The worn pieces are read from the client's bag data, which
// must already be updated when this handler runs.
void IsHaveEquip::onBagAnswer(TEvent* event) {
    // The cast is unchecked and relies on this handler being registered for kListBagAnswer alone.
    const auto* answer = event != nullptr ? static_cast<const ListBagAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        GameDebugger::sendLog(kLogTag, 0, "%s %d: return %d", "onBagAnswer", __LINE__, static_cast<int>(answer->result()));
        return;
    }
    if (answer->bagtype() != kWornEquipBag) return;
    // The result is settled from here on, so the listener goes first and a second bag answer
    // cannot end the node again.
    stopListening();
    const uint32_t id = static_cast<uint32_t>(needInt(*this, "IsHaveEquip", "id"));
    bool worn = false;
    for (const EquipInfo& e : GameServerData::getInstance()->getBagItems()->getUsedEquips()) worn = worn || e.id == id;
    endWith(worn ? BNodeState::Success : BNodeState::Failure);
}

// Quest, job and progress

void IsInQuest::onEnter() {
    const int questId = needInt(*this, "IsInQuest", "questId");
    const int state = needInt(*this, "IsInQuest", "state");
    PlayerMyself* player = me();
    GameDebugger::sendLog(kLogTag, 0, "%s %d: questid = %d, state = %d, check quest id = %d, state = %d", "IsInQuest",
                          __LINE__, player->m_mainQuestId, player->m_mainQuestState, questId, state);
    // State 0 is a wildcard, and a missing "state" reads as 0 too. With questId 1203 and state 0
    // any progress of quest 1203 passes; with state 2 only progress 2 does.
    const bool holds = player->m_mainQuestId == questId && (state == 0 || player->m_mainQuestState == state);
    endWith(holds ? BNodeState::Success : BNodeState::Failure);
}

void IsJobEqual::onEnter() {
    const bool holds = me()->getJob() == static_cast<uint32_t>(needInt(*this, "IsJobEqual", "jobId"));
    endWith(holds ? BNodeState::Success : BNodeState::Failure);
}

void IsFinishGuide::onEnter() {
    // Only a result of exactly 1 counts as finished.
    const bool done = NewBieManager::getInstance()->isGuideFinished(needInt(*this, "IsFinishGuide", "id")) == 1;
    endWith(done ? BNodeState::Success : BNodeState::Failure);
}

void CheckAchievementFinished::onEnter() {
    const int id = needInt(*this, "CheckAchievementFinished", "id");
    endWith(AchievementData::getInstance()->isFinishThisId(id) ? BNodeState::Success : BNodeState::Failure);
}

void FinishAchievement::onEnter() {
    AchievementReceiveRequest claim;
    claim.set_id(static_cast<uint32_t>(needInt(*this, "FinishAchievement", "id")));
    ServerTool::getInstance()->send(kAchievementClaim, claim);
    // Success means that the claim was handed over for sending; a refusal by the server does not
    // reach this node.
    endWith(BNodeState::Success);
}

void WaitGetAchievementList::onEnter() {
    TEventHandle<WaitGetAchievementList> h = handle();
    ServerTool::getInstance()->listenMsg(kAchievementListAnswer, h);
    m_listening = true;
    AchievementData::getInstance()->SendAchievementListRequest();
}

void WaitGetAchievementList::stopListening() {
    if (!m_listening) return;
    TEventHandle<WaitGetAchievementList> h = handle();
    ServerTool::getInstance()->removeMsg(kAchievementListAnswer, h);
    m_listening = false;
}

// The payload is ignored, so a list answer that other code asked for ends the wait as well.
void WaitGetAchievementList::onAnswerAchievenList(TEvent*) {
    stopListening();
    endWith(BNodeState::Success);
}

void WaitMachaiInfo::onEnter() {
    TEventHandle<WaitMachaiInfo> h = handle();
    TMessage::getInstance()->listenMsg(MercenaryManagerEx::kDataRebuilt, h);
    // Listener and flag must both be in place before updateDatas. If the notice is raised inside
    // that call, the handler runs at once, and with the flag still unset stopListening would leave
    // the listener registered.
    m_listening = true;
    MercenaryManagerEx::getInstance()->updateDatas();
}

void WaitMachaiInfo::stopListening() {
    if (!m_listening) return;
    TEventHandle<WaitMachaiInfo> h = handle();
    TMessage::getInstance()->removeMsg(MercenaryManagerEx::kDataRebuilt, h);
    m_listening = false;
}

void WaitMachaiInfo::onUpdateMachaiData(TEvent*) {
    // Leaves the bus before ending, so a later rebuild cannot end the node twice.
    stopListening();
    endWith(BNodeState::Success);
}

}  // namespace fightNS

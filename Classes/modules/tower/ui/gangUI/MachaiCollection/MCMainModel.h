#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "ZhuizhaiPlayer.pb.h"
#include "ZhuizhaiRewardAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "inc/CModle.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCInfo.h"

class MyBeHijackListAnswer;
class TEvent;

namespace fightNS {

class GangManager;
class MCMainMediator;

// The player's debt-collection state behind the main screen (town 116): it sends the activity's
// main requests, keeps the collectors of the list last shown and the own state, and opens the
// result panels. Its listeners live from inited() to its destruction, which comes with the
// screen's release, so every opening starts empty. Main thread only.
class MCMainModel : public CModle {
public:
    MCMainModel();
    ~MCMainModel() override;
    void inited() override;

    void sendGetMCState();
    // Removes the walking henchmen and the ones still to come, then asks for a guild's collectors
    // (kQuickPlunderList: the quick-plunder list).
    void sendGetSituation(unsigned guildId);
    // The reward claim: the henchman list first (its arrival, 1211, sends 372). Nothing while a
    // claim is out.
    void sendGetMercenarys();
    void sendGetReward();
    void sendGetRecord();
    void sendBuyHijackTime();

    const MCInfo& state() const { return m_state; }
    int clientLevel() const { return m_clientLevel; }
    const std::map<uint64_t, ZhuizhaiPlayer>& players() const { return m_players; }
    bool isWaitingForMercenarys() const { return m_waitingForMercenarys; }
    bool isRewardPending() const { return m_rewardPending; }

private:
    MCMainMediator* screen() const;

    void onEnter(TEvent*);
    void onGetGangList(TEvent*);
    void onGetSituation(TEvent* event);
    void onGetMCState(TEvent* event);
    void onStartCollection(TEvent*);
    void onGetMercenarys(TEvent*);
    void onGetReward(TEvent* event);
    void onHijackEnd(TEvent* event);
    void onRefreshLevel(TEvent* event);
    void onBuyHijackTimeAns(TEvent* event);
    void onMyselfAttr(TEvent*);
    void onPersonalRecordChanged(TEvent*);
    void onPraySuccessed(TEvent*) { m_state.caishen = true; }
    void onGetRecord(TEvent* event);

    void refreshAfterCollection();
    void openFinishPanel(const MyBeHijackListAnswer& records);

    std::map<uint64_t, ZhuizhaiPlayer> m_players;
    MCInfo m_state;
    int m_clientLevel = 0;
    bool m_waitingForMercenarys = false;
    GangManager* m_gangs = nullptr;
    ZhuizhaiRewardAnswer m_reward;
    bool m_rewardPending = false;
    RequestLock m_claimOut;  // one reward claim out until its answer
    RequestLock m_buyOut;  // one purchase out; a repeated or late answer adds no second attempt

    struct Listener {
        int id;
        bool server;
        TEventHandle<MCMainModel> handle;
    };
    std::vector<Listener> m_listeners;
};

}  // namespace fightNS

#pragma once
#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

class BrainGroup;

// Turns the server's battle notifications into brain-group work: created monsters (18),
// henchman calls (441), removed entities (22), other clients' actions (687), boss buffs
// (695, 697) and damages (439, 685). Relayed records name whatever entity they like, so each is
// applied only within range: a known entity, state 1 to 6, an act and a hit property the
// entities' roles have, damage of 0 or more; on a team map nothing relayed acts on the own
// hero, and a removal never frees it. Anything else is dropped with a log line. Owned by the
// brain group. Main thread only.
class BattleReceiver {
public:
    explicit BattleReceiver(BrainGroup& brains);
    ~BattleReceiver();
    BattleReceiver(const BattleReceiver&) = delete;
    BattleReceiver& operator=(const BattleReceiver&) = delete;

    void reset() { m_otherShowCount = 0; }
    int getOtherShowCount() const { return m_otherShowCount; }

    void onCreateMonsterNofity(TEvent* event);
    void onMazaiNotify(TEvent* event);
    void onRemoveEntity(TEvent* event);
    void onActInSceneNotify(TEvent* event);
    void onRaidBossEntityBuffNotify(TEvent* event);
    void onDamageNotify(TEvent* event);

private:
    struct Listened {
        int id;
        TEventHandle<BattleReceiver> handle;
    };

    BrainGroup& m_brains;
    int m_otherShowCount = 0;
    Listened m_listened[8];
};

}  // namespace fightNS

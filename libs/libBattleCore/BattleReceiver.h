#pragma once
#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

class BrainGroup;
class Entity;
struct st_OtherPlayerInfo;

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

    // The own hero and the players of the scene, once its resources are loaded (local 300).
    void onSceneLoaded(TEvent* event);
    // A player entered (602, data: its record) while at most 30 are shown; a player left (603).
    void onSceneAddPlayerNotify(TEvent* event);
    void onSceneRemovePlayerNotify(TEvent* event);
    // A player's title (629), effective VIP level (653), skills (659) or attributes (660) changed
    // (data: its record; none for the own player); the own hero's avatar (342) or wing (341).
    void onTitleChanged(TEvent* event);
    void onVipChanged(TEvent* event);
    void onSkillListChanged(TEvent* event);
    void onAttrDataChanged(TEvent* event);
    void onRoleProperChange(TEvent* event);
    // The entity of the player's id, made from its record when absent, with the player's pet.
    Entity* createRoleByPlayerInfo(st_OtherPlayerInfo* playerInfo);
    // A pet under a new id: the owner's job, camp and position; without an owner job 1, camp 1
    // at (0, 0).
    Entity* createPetByAvatarId(int avatarId, st_OtherPlayerInfo* playerInfo);
    Entity* createPetByAvatarId(int avatarId);

    void onCreateMonsterNofity(TEvent* event);
    void onMazaiNotify(TEvent* event);
    void onRemoveEntity(TEvent* event);
    void onActInSceneNotify(TEvent* event);
    void onRaidBossEntityBuffNotify(TEvent* event);
    void onDamageNotify(TEvent* event);

private:
    Entity* createPet(int avatarId, int job, int camp, int x, int y);

    struct Listened {
        int id;
        TEventHandle<BattleReceiver> handle;
    };

    BrainGroup& m_brains;
    int m_otherShowCount = 0;
    Listened m_listened[8];
    Listened m_local[9];
};

}  // namespace fightNS

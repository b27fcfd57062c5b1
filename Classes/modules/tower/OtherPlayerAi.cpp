/*
 * Runs once per frame in a loaded scene and gives life to other players and to pets. In town, each
 * other player has a countdown after which they are sent walking to a random character; elsewhere
 * only the own player's pet is driven. A pet switches between following its owner, walking in a
 * random direction and waiting, with the state and its timers kept in the player's info. Distance
 * overrides state: a pet too far away follows, whatever it was doing.
 */
#include "modules/tower/OtherPlayerAi.h"

#include <sys/time.h>

#include <iterator>

#include "Entity.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapManager.h"
#include "comm/EnterFrameManager.h"
#include "comm/WallClock.h"
#include "engine/Random.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "inc/GameConfigData.h"
#include "modules/common/EntityMove.h"
#include "modules/tower/NpcManager.h"

namespace fightNS {

// Both limits are read from the constants table on the first pet run; 0 in the distance means not
// read yet.
float TOO_FAR_FROM_OWER_DISTANCE = 0;
float PET_RAND_MOVE_FRAMES = 0;

namespace {
constexpr int kPetRow = 66;
constexpr int kPetFollow = 0;
constexpr int kPetRandomWalk = 1;
constexpr int kPetWait = 2;
constexpr unsigned kWaitSeconds = 6;

Entity* entityOf(uint64_t id) {
    EntityManager* entities = IBattleInterface::entityManager;
    return entities != nullptr ? entities->getEntityById(id) : nullptr;
}

Entity* ownerOf(st_OtherPlayerInfo* player) {
    // The own player's entity is taken from the entity manager directly; the lookup by id is the
    // fallback, and the rule for all others.
    if (player == GameServerData::getInstance()->getPlayerMyself()) {
        EntityManager* entities = IBattleInterface::entityManager;
        if (entities != nullptr && entities->getPlayer() != nullptr) return entities->getPlayer();
    }
    return entityOf(player->getId());
}

float newWanderTime() { return static_cast<float>(cocos2d::random(10, 30)); }

const NpcUnit* randomCharacter() {
    const std::list<NpcUnit*>& npcs = NpcManager::getInstance()->getNpcList();
    if (npcs.empty()) return nullptr;
    // Both ends of the range are inclusive, hence the minus one: three characters give 0 to 2. An
    // empty list must be ruled out first, as it would give the range 0 to -1.
    const int n = cocos2d::random(0, static_cast<int>(npcs.size()) - 1);
    return *std::next(npcs.begin(), n);
}

// The walking direction from `from`'s cell to `to` (cells), both truncated.
int directionBetween(const cocos2d::Vec2& from, const cocos2d::Vec2& to) {
    // Each coordinate is truncated before subtracting, so only whole cells count: from (2.7, 5.2)
    // to (4.1, 5.9) gives (2, 0), straight along x. Within one cell the result is (0, 0), whose
    // angle is 0 as well.
    const cocos2d::Vec2 d(static_cast<float>(static_cast<int>(to.x) - static_cast<int>(from.x)),
                          static_cast<float>(static_cast<int>(to.y) - static_cast<int>(from.y)));
    return EntityMove::moveByAngle(-d.getAngle());
}

void run(Entity* pet, int dir) {
    pet->moveByDir(dir);
    // The state is changed only when it differs, because a following pet comes through here on
    // every frame while it is too far away.
    if (pet->getStateName() != 2) pet->changeState(2);
}
}  // namespace

OtherPlayerAi* OtherPlayerAi::getInstance() {
    // The first call also starts the frame callback. The instance is never deleted, so the pointer
    // captured by that callback stays valid.
    static OtherPlayerAi* instance = new OtherPlayerAi();
    return instance;
}

OtherPlayerAi::OtherPlayerAi() {
    m_enterFrameCall = EnterFrameManager::createCall();
    m_enterFrameCall->callBack = [this](float dt) { onEnterFrame(dt); };
    m_enterFrameCall->start();
}

time_t OtherPlayerAi::now() {
    timeval tv;
    getClientNowTime(tv);
    return tv.tv_sec;
}

void OtherPlayerAi::onEnterFrame(float dt) {
    GameServerData* hub = GameServerData::getInstance();
    if (!hub->sceneLoaded) return;
    if (hub->inTown) {
        bool started = false;
        PlayerOthers* others = hub->getPlayerOthers();
        m_walkers.clear();
        // The ids are copied first so that no iterator into the player map is held while pets and
        // walks run; a player who has gone by then is skipped below.
        for (const auto& entry : others->getAllPlayers()) m_walkers.push_back(entry.first);
        for (uint64_t id : m_walkers) {
            st_OtherPlayerInfo* player = others->getPlayer(id);
            if (player == nullptr) continue;
            runPetAi(player);
            // A timer of 0 has not been set yet: the player gets a first countdown of 10 to 30 and
            // does not walk on this frame.
            if (player->m_aiTimer == 0) {
                player->m_aiTimer = newWanderTime();
                continue;
            }
            player->m_aiTimer -= dt;
            // At most one walk starts per frame. If three timers run out together, the other two
            // stay below 0 and get their turn on the following frames, which spreads the cost of
            // starting walks.
            if (started || !(player->m_aiTimer < 0)) continue;
            runAiAction(entityOf(player->getId()));
            player->m_aiTimer = newWanderTime();
            started = true;
        }
    }
    // Outside the town check, so the own pet is also driven on other maps.
    runPetAi(hub->getPlayerMyself());
}

void OtherPlayerAi::runAiAction(Entity* walker) {
    if (walker == nullptr) return;
    const NpcUnit* npc = randomCharacter();
    if (npc == nullptr) return;
    EntityMove::create(walker, npc->m_pos);
}

void OtherPlayerAi::initPosToRandNpc(st_OtherPlayerInfo* player) {
    Entity* entity = player != nullptr ? entityOf(player->getId()) : nullptr;
    if (entity == nullptr) return;
    const NpcUnit* npc = randomCharacter();
    if (npc == nullptr) return;
    const int a = cocos2d::random(0, 100);
    const int b = cocos2d::random(0, 50);
    // The player lands up to 50 to either side of the character in x and up to 50 below it in z,
    // so that arrivals do not all stand on one spot. With a = 80 and b = 20 the offset is -30 and
    // -20.
    entity->setPixPosXZ(npc->m_pos.x - static_cast<float>(a - 50), npc->m_pos.y - static_cast<float>(b));
}

float OtherPlayerAi::getOwnerDistanceSquare(st_OtherPlayerInfo* player) {
    Entity* owner = ownerOf(player);
    Entity* pet = entityOf(player->m_petEntityId);
    // A missing entity reads as distance 0, which looks like standing beside the owner; runPetAi
    // checks both entities before relying on the value.
    if (owner == nullptr || pet == nullptr) return 0;
    const float dx = owner->getPixPosX() - pet->getPixPosX();
    const float dz = owner->getPixPosZ() - pet->getPixPosZ();
    return dx * dx + dz * dz;
}

void OtherPlayerAi::runPetAi(st_OtherPlayerInfo* player) {
    if (player == nullptr || ownerOf(player) == nullptr) return;
    // If the row is missing, the distance stays 0 and the lookup is tried again on the next run.
    if (TOO_FAR_FROM_OWER_DISTANCE == 0) {
        if (const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kPetRow)) {
            TOO_FAR_FROM_OWER_DISTANCE = row->floatValue(2);
            PET_RAND_MOVE_FRAMES = row->floatValue(3);
        }
    }
    if (player->m_petEntityId == 0 || player->getPet() == 0) return;
    auto* pet = dynamic_cast<EntityMonster*>(entityOf(player->m_petEntityId));
    if (pet == nullptr) return;
    PlayerMyself* own = GameServerData::getInstance()->getPlayerMyself();
    if (player == own) {
        const time_t t = now();
        // Only the own pet talks. The value returned by the talk call is the number of seconds
        // until the next one: at second 1000 with an interval of 15, the next is due from 1015.
        if (static_cast<uint32_t>(t) >= own->m_ownPetTimer) {
            const tagPetSet* row = GameConfigData::getInstance()->m_PetSet.getDataById(static_cast<int>(player->getPet()));
            if (row == nullptr) return;
            const int interval = pet->implTalk2(row->talkId);
            own->m_ownPetTimer = static_cast<uint32_t>(t) + static_cast<uint32_t>(interval);
        }
    }
    const float d2 = getOwnerDistanceSquare(player);
    const float d = TOO_FAR_FROM_OWER_DISTANCE;
    // Squares are compared to save a root. Following begins beyond d but ends only within d / 2,
    // so a pet near the limit does not flip between states: with d = 200 it starts above 40000 and
    // stops below 10000.
    if (d2 > d * d) {
        petMoveToOwner(player);
        return;
    }
    switch (player->m_petAiState) {
        case kPetWait:
            // The cast makes a negative difference huge, so if the clock is set back the wait ends
            // at once instead of lasting until the clock catches up.
            if (static_cast<uint64_t>(now() - player->m_petStateTime) >= kWaitSeconds) petAiChangeToRandmoveState(player);
            break;
        case kPetRandomWalk:
            // This counts frames, not seconds, so the length of a walk depends on the frame rate.
            // With a limit of 60, the 61st frame ends it.
            if (static_cast<float>(++player->m_petRandomMoveFrames) > PET_RAND_MOVE_FRAMES) petAiChangeToWaitState(player);
            break;
        case kPetFollow:
            if (d2 < (d / 2) * (d / 2)) petAiChangeToWaitState(player);
            break;
        default:
            break;
    }
}

void OtherPlayerAi::petMoveToOwner(st_OtherPlayerInfo* player) {
    player->m_petAiState = kPetFollow;
    Entity* owner = ownerOf(player);
    Entity* pet = entityOf(player->m_petEntityId);
    if (owner == nullptr || pet == nullptr) return;
    // The direction is worked out anew on each frame beyond the limit. Once the pet is back inside
    // it, no new direction is given and it keeps its last one until it is within half the
    // distance.
    run(pet, directionBetween(pet->getPosXZ(), owner->getPosXZ()));
}

void OtherPlayerAi::petAiChangeToRandmoveState(st_OtherPlayerInfo* player) {
    player->m_petAiState = kPetRandomWalk;
    Entity* pet = entityOf(player->m_petEntityId);
    MapManager* map = IMapInterFace::mapManager;
    if (pet != nullptr && map != nullptr) {
        // The random cell only sets a direction; the pet is not stopped on reaching it, as the
        // frame count or the distance to the owner ends the walk.
        const NodePos target = map->getRandPos();
        run(pet, directionBetween(pet->getPosXZ(), target.toPoint()));
    }
    player->m_petRandomMoveFrames = 0;
}

void OtherPlayerAi::petAiChangeToWaitState(st_OtherPlayerInfo* player) {
    player->m_petAiState = kPetWait;
    Entity* pet = entityOf(player->m_petEntityId);
    if (pet != nullptr) {
        // The range holds 101 values and 80 of them are below 80, so about four waits in five use
        // state 1. The others play the recess action in state 3 with both speeds set to zero.
        if (cocos2d::random(0, 100) < 80) {
            pet->changeState(1);
        } else {
            pet->perfrom("recess", false);
            pet->changeState(3);
            pet->setSpeedX(0);
            pet->setSpeedZ(0);
        }
    }
    // The wait is timed from here, even if the pet's entity was not found, so the state can still
    // run out normally.
    player->m_petStateTime = now();
}

}  // namespace fightNS

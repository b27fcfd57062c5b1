/*
 * Lets stage scripts direct single fighters: walking, turning, speed, look, speech, acts and skill
 * commands. Most nodes find their fighter through actor, which refuses the node when there is none
 * and, where 0 means the player, switches the player's input off. Simple changes end in onEnter.
 * Walks, acts and commands keep running until the path ends, an act-end event arrives, the last
 * key frame shows or the computed time is up. The walk's onExit switches the input on again; the
 * simple nodes leave it off when they succeed.
 */
#include "modules/battle/mapAI/mapAction/TagMonsterActions.h"

#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "CommandManager.h"
#include "EntityController.h"
#include "EntityDoAction.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "FramePlayer.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"

namespace fightNS {

namespace {
constexpr int kCellPixels = 20;
constexpr int kEventActEnded = 10;
const char* const kLogTag = "cocos2d-x debug info";

// Zero means the player both as a tag and as the monsterId of MonsterSetAvatar; other values leave
// the input alone.
void playerInputOff(int tag) {
    if (tag == 0) CommandManager::getInstance()->setEnable(false);
}

// The fighter of "tag" for the actions where 0 is the player; its input is turned off then.
EntityMonster* actor(BehaviorAction& action, const char* name, const char* what, bool playerCase = true) {
    const int tag = needInt(action, name, "tag");
    EntityMonster* fighter = tagMonster(tag, playerCase);
    if (fighter == nullptr) {
        refuseBadData(action, name, what);
        return nullptr;
    }
    // Done only once the fighter is found, so a refused node does not leave the player without
    // input.
    if (playerCase) playerInputOff(tag);
    return fighter;
}

void runUnlessRunning(Entity* fighter) {
    if (fighter->getStateName() != STATE_RUN) fighter->changeState(STATE_RUN);
}
}  // namespace

// Walks

EntityMonster* TagMonsterMove::prepare() {
    // Shared start of both walks. On null the node has already been refused and the caller just
    // returns.
    EntityMonster* fighter = actor(*this, "TagMonsterMove", "monster");
    if (fighter == nullptr) return nullptr;
    m_entity = fighter;
    // Script positions are pixels, the path works in cells. The division is on whole numbers, so
    // posX 130 and 139 both give cell 6.
    m_target = cocos2d::Vec2(static_cast<float>(needInt(*this, "TagMonsterMove", "posX") / kCellPixels),
                             static_cast<float>(needInt(*this, "TagMonsterMove", "posY") / kCellPixels));
    return fighter;
}

void TagMonsterMove::onEnter() {
    EntityMonster* fighter = prepare();
    if (fighter == nullptr) return;
    cocos2d::Vec2 start = fighter->getPosXZ();
    // A fighter standing beyond the left edge would give the path search a negative column; it
    // starts from column 0 instead.
    if (start.x < 0) start.x = 0;
    m_path.clear();
    if (MapManager* map = IMapInterFace::mapManager) {
        // A separate copy of the requested cell, so that the call does not get m_target as both
        // its second and third argument.
        cocos2d::Vec2 wanted = m_target;
        map->getEnableEndPoint(start, wanted, m_target);
        map->searchPath(start, m_target, m_path, false);
    }
    // A path that only leads to the cell the fighter stands in is no walk either.
    const cocos2d::Vec2 startCell(static_cast<float>(static_cast<int>(start.x)), static_cast<float>(static_cast<int>(start.y)));
    // The size test comes first because back() needs a path that is not empty. An empty path, as
    // when there is no map manager, counts as arrived, so the node ends with success and not
    // failure. startCell drops the fractions: (4.7, 2.3) is cell (4, 2).
    if (m_path.size() <= 1 || m_path.back() == startCell) {
        m_path.clear();
        onReachPlace();
        return;
    }
    runUnlessRunning(fighter);
    // The first point is dropped so that the walk heads for the next one; the size test above
    // guarantees that one is left.
    m_path.pop_front();
    setNodeTarget(m_path.front());
}

void TagMonsterFreeMove::onEnter() {
    EntityMonster* fighter = prepare();
    if (fighter == nullptr) return;
    // Unlike TagMonsterMove, this walk asks the map for neither a reachable end point nor a path:
    // it goes straight from the current position to the target cell. The start point is pushed and
    // popped again, so only the target remains.
    fighter->m_checkWalk = 0;
    m_path.clear();
    m_path.push_back(fighter->getPosXZ());
    m_path.push_back(m_target);
    runUnlessRunning(fighter);
    m_path.pop_front();
    setNodeTarget(m_path.front());
}

void TagMonsterMove::onReachPlace() {
    MoveToPointBehavior::onReachPlace();
    endWith(BNodeState::Success);
}

// A walk broken off ends the node with failure; only onReachPlace reports success.
void TagMonsterMove::stopMove() {
    MoveToPointBehavior::stopMove();
    endWith(BNodeState::Failure);
}

void TagMonsterMove::onExit() {
    // Undoes the input lock that actor set for tag 0. It belongs in onExit so that arrived and
    // stopped walks both release it.
    if (optionalInt(*this, "tag") == 0) CommandManager::getInstance()->setEnable(true);
    if (m_entity != nullptr) m_entity->changeState(STATE_STAND);
    MoveToPointBehavior::onExit();
}

// Look and speech

void TagMonsterSetDir::onEnter() {
    EntityMonster* fighter = actor(*this, "TagMonsterSetDir", "monster");
    if (fighter == nullptr) return;
    // Only the value 1 faces right; 0 and any other number face left.
    fighter->turnFaceRight(needInt(*this, "TagMonsterSetDir", "isRight") == 1);
    endWith(BNodeState::Success);
}

void TagMonsterSetSpeed::onEnter() {
    const int tag = needInt(*this, "TagMonsterSetSpeed", "tag");
    EntityMonster* fighter = tagMonster(tag, true);
    if (fighter == nullptr || fighter->m_judge == nullptr) {
        refuseBadData(*this, "TagMonsterSetSpeed", "monster");
        return;
    }
    const AnimationGroup* role = fighter->getAnimationGroup();
    const int roleSpeed = role != nullptr ? static_cast<int>(role->m_config.movespeed) : 0;
    // The judge stores an addition to the role's own speed, so the difference is written: for a
    // role speed of 5, a script speed of 8 stores 3 and a speed of 3 stores -2. Without an
    // animation group the role speed counts as 0. This node skips actor, so the player's input
    // stays on.
    fighter->m_judge->m_moveSpeedAdd = static_cast<float>(needInt(*this, "TagMonsterSetSpeed", "speed") - roleSpeed);
    endWith(BNodeState::Success);
}

void TagMonsterSetAvatar::onEnter() {
    EntityMonster* fighter = actor(*this, "TagMonsterSetAvatar", "monster");
    if (fighter == nullptr) return;
    fighter->changeAvata(needInt(*this, "TagMonsterSetAvatar", "avatarId"), false);
    endWith(BNodeState::Success);
}

void MonsterSetAvatar::onEnter() {
    const int monsterId = needInt(*this, "MonsterSetAvatar", "monsterId");
    EntityMonster* fighter = nullptr;
    if (monsterId == 0) {
        fighter = playerMonster();
    } else if (EntityManager* manager = IBattleInterface::entityManager) {
        fighter = dynamic_cast<EntityMonster*>(manager->getEntityByMonsterId(monsterId));
    }
    if (fighter == nullptr) {
        refuseBadData(*this, "MonsterSetAvatar", "monster");
        return;
    }
    playerInputOff(monsterId);
    fighter->changeAvata(needInt(*this, "MonsterSetAvatar", "avatarId"), false);
    endWith(BNodeState::Success);
}

void TagMonsterTalk::onEnter() {
    // The last argument switches off the player case: tag 0 is not taken as the player and the
    // input is not touched.
    EntityMonster* fighter = actor(*this, "TagMonsterTalk", "monster", false);
    if (fighter == nullptr) return;
    fighter->implTalk(needInt(*this, "TagMonsterTalk", "talkID"));
    endWith(BNodeState::Success);
}

// Acts

TagMonsterPerfrom::~TagMonsterPerfrom() { stopListening(); }

// May be called repeatedly: onActEnd, onExit and the destructor all come here, and clearing
// m_listened makes the later calls do nothing.
void TagMonsterPerfrom::stopListening() {
    if (m_listened == nullptr) return;
    TEventHandle<TagMonsterPerfrom> handle = actEndHandle();
    m_listened->removeEventListener(kEventActEnded, handle);
    m_listened = nullptr;
}

void TagMonsterPerfrom::onEnter() {
    EntityMonster* fighter = actor(*this, "TagMonsterPerfrom", "m_monster");
    if (fighter == nullptr) return;
    const std::string act = optionalText(*this, "actName");
    // A looping act has no end to wait for, so the node starts it and succeeds at once without a
    // listener.
    if (optionalInt(*this, "isLoop") != 0) {
        fighter->perfrom(act, false);
        endWith(BNodeState::Success);
        return;
    }
    // The listener is added before the act starts, so an end reported during perfrom itself is not
    // missed.
    if (TEventDispathcher* dispatcher = fighter->getEventDispathcher()) {
        TEventHandle<TagMonsterPerfrom> handle = actEndHandle();
        dispatcher->addEventListener(kEventActEnded, handle);
        m_listened = dispatcher;
    }
    if (fighter->perfrom(act, false) == -1) {
        // No such act: its end would never come.
        stopListening();
        refuseBadData(*this, "TagMonsterPerfrom", "actName");
    }
}

void TagMonsterPerfrom::onActEnd(TEvent*) {
    stopListening();
    endWith(BNodeState::Success);
}

void TagMonsterPerfrom::onExit() { stopListening(); }

void TagMonsterPlayActAtLast::onEnter() {
    EntityMonster* fighter = actor(*this, "TagMonsterPlayActAtLast", "m_monster");
    if (fighter == nullptr) return;
    const std::string act = optionalText(*this, "actName");
    // Set before perfrom so that it already holds when the act begins; onEnterFrame clears it once
    // the last key frame is held.
    fighter->setPerfromAtLastFrame(true);
    GameDebugger::sendLog(kLogTag, 0, "%s %d: %s %d", "TagMonsterPlayActAtLast", __LINE__, act.c_str(),
                          optionalInt(*this, "tag"));
    const int played = fighter->perfrom(act, false);
    GameDebugger::sendLog(kLogTag, 0, "%s %d: %s", "TagMonsterPlayActAtLast", __LINE__, act.c_str());
    // An act that cannot be played ends this node with success, where TagMonsterPerfrom refuses
    // it. m_monster is set only for an act that did start.
    if (played == -1) {
        endWith(BNodeState::Success);
        return;
    }
    m_monster = fighter;
}

void TagMonsterPlayActAtLast::onEnterFrame(float) {
    // The frame player is consulted only in the perform state; otherwise the last key frame of
    // some other animation could end the node.
    if (m_monster == nullptr || m_monster->getStateName() != STATE_PERFROM) return;
    FramePlayer* player = m_monster->getFramePlayer();
    if (player == nullptr || !player->isLastKeyFrame()) return;
    // Paused before the flag is cleared, so the fighter stays frozen on that frame when the node
    // ends.
    player->pause();
    m_monster->setPerfromAtLastFrame(false);
    endWith(BNodeState::Success);
}

void TagMonsterDoCmd::onEnter() {
    EntityMonster* monster = actor(*this, "TagMonsterDoCmd", "monster", false);
    if (monster == nullptr) return;
    const int dir = needInt(*this, "TagMonsterDoCmd", "dir");
    const int cmd = needInt(*this, "TagMonsterDoCmd", "cmd");
    int key = 0;
    // Guards the lookup in the key table: commands 0 to 11 have a key. Any other is logged and
    // carries on with key 0.
    if (cmd >= 0 && cmd < 12)
        key = static_keyCheck_Profile_Defines[cmd];
    else
        GameDebugger::sendLog(kLogTag, 0, "TagMonsterDoCmd: cmd %d has no key", cmd);
    // Direction 0 is left, any other value right. Buildings keep their facing.
    if (monster->m_isBuilding == 0) monster->turnFaceByDir(dir == 0 ? DIR_LEFT : DIR_RIGHT);
    const AnimationGroup* group = monster->getAnimationGroup();
    if (group == nullptr) return;
    const auto entry = group->m_commands.find(key);
    if (entry == group->m_commands.end() || entry->second == nullptr) return;
    const AnimationAct* act = group->getAnimationDataByActId(entry->second->actidx);
    const FramePlayer* player = monster->getFramePlayer();
    const float rate = player != nullptr ? player->m_playRate : 1.0f;
    // Length of the act in milliseconds at 60 frames a second, stretched by the play rate: 30
    // frames at rate 1 give about 500, at rate 2 about 1000. An unknown act gives 0 and ends on
    // the next frame update.
    m_duration = act != nullptr ? static_cast<int>(static_cast<float>(act->m_totalFrames) * rate * (1.0f / 60) * 1000) : 0;
    m_elapsed = 0;
    monster->m_doAction->sendActSkill(entry->second->actidx, monster->m_dir);
}

void TagMonsterDoCmd::onEnterFrame(float dt) {
    // Each frame adds whole milliseconds only: a frame of 1/60 second counts as 16, so 500 ms are
    // reached after 32 frames.
    m_elapsed += static_cast<int>(dt * 1000);
    if (m_elapsed >= m_duration) endWith(BNodeState::Success);
}

}  // namespace fightNS

/*
 * Turns a tap on the quest tracker into either the quest screen or a walk towards the current main
 * quest. The walk's goal follows from the quest state: a character to accept from or hand in to,
 * otherwise the raid portal of the present town. m_walk is the lock between taps: it is set when a
 * walk is created and cleared by the walk-ended message for the player's own entity. The tracker
 * only compares and hands out that pointer; it does not delete the walk.
 */
#include "modules/tower/ui/mainCityUI/MainCityQuestTracker.h"

#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/EntityMove.h"
#include "modules/common/FindWayAni.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/NpcManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/task/TaskMediator.h"

namespace fightNS {
namespace {
constexpr const char* kTag = "cocos2d-x debug info";
// Any state other than these two sends the player to the raid portal.
constexpr int kToAccept = 0;
constexpr int kToHandIn = 2;

Entity* ownRole() {
    EntityManager* entities = IBattleInterface::entityManager;
    return entities != nullptr ? entities->getPlayer() : nullptr;
}

const tagMapSet* mapRow(int scene) { return GameConfigData::getInstance()->m_MapSet.getDataById(scene); }
}  // namespace

MainCityQuestTracker::MainCityQuestTracker(cocos2d::Node* target, std::function<void()> guideCleanUp)
    : m_target(target), m_guideCleanUp(std::move(guideCleanUp)) {
    TMessage::getInstance()->listenMsg(kWalkEnded, m_walkEnded);
}

// The handler is bound to this object, so it must leave the message bus before the object goes.
MainCityQuestTracker::~MainCityQuestTracker() { TMessage::getInstance()->removeMsg(kWalkEnded, m_walkEnded); }

void MainCityQuestTracker::onSecrectaryClick(TEvent* event) {
    if (m_guideCleanUp) m_guideCleanUp();
    GameMusicTool::playEventByEnum(kClickSound);
    // Level 14 still walks; level 15 opens the screen.
    if (static_cast<int>(me()->getLevel()) >= kWalkBelowLevel) {
        auto* quests = TowerMediatorManager::screen<TaskMediator>(kQuestScreen);
        if (quests != nullptr) {
            if (quests->getTarget() == nullptr) quests->registerTarget(m_target);
            quests->setVisible(true);
        }
        // Sent after the screen is shown, with the tap's own data passed on.
        TMessage::getInstance()->sendMsg(kQuestScreenOpened, event != nullptr ? event->data : nullptr);
        return;
    }
    walkToQuest();
}

void MainCityQuestTracker::walkToQuest() {
    PlayerMyself* player = me();
    const int questId = player->m_mainQuestId;
    // A running walk is left alone: a second tap neither restarts nor redirects it.
    if (questId == kNoQuest || m_walk != nullptr) return;
    const tagQuestSet* quest = GameConfigData::getInstance()->m_QuestSet.getDataById(questId);
    if (quest == nullptr) {
        GameDebugger::sendLog(kTag, 0, "quest tracker: no quest row %d", questId);
        return;
    }
    // The task becomes current before the role is looked up, so it is set even if no walk can
    // start.
    player->setCurrentTask(questId);
    Entity* role = ownRole();
    if (role == nullptr) return;
    switch (player->m_mainQuestState) {
        case kToAccept: walkToCharacter(role, quest->acceptNpc); return;
        case kToHandIn: walkToCharacter(role, quest->finishNpc); return;
        default: break;
    }
    const tagMapSet* town = mapRow(static_cast<int>(player->getSceneId()));
    if (town == nullptr) {
        GameDebugger::sendLog(kTag, 0, "quest tracker: no map row %u", player->getSceneId());
        return;
    }
    showFindWay();
    // A walkPoint of (400, 200) gives the goal (400, 330).
    const cocos2d::Vec2 portal(static_cast<float>(town->walkPoint[0]), static_cast<float>(town->walkPoint[1]) + kPortalRise);
    m_walk = RoleMoveToRaid::create(role, portal);
    // The raid and its channel are recorded on the player along with the walk, taken from the
    // quest row's target and type.
    player->setRaidId(quest->targetId);
    player->setRaidChannel(quest->questType);
}

// Characters in the manager's list come first, as their live position is known. Otherwise the
// character's table row names its town, and the walk heads for the portal leading there.
void MainCityQuestTracker::walkToCharacter(Entity* role, int npcId) {
    for (const NpcUnit* unit : NpcManager::getInstance()->getNpcList()) {
        if (unit->m_npcId != npcId) continue;
        showFindWay();
        m_walk = EntityMove::create(role, unit->m_pos);
        return;
    }
    const tagNPCSet* row = GameConfigData::getInstance()->m_NPCSet.getDataById(npcId);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "quest tracker: no character row %d", npcId);
        return;
    }
    // The character belongs to this town but is not in the list, so there is no position to walk
    // to.
    if (row->mapId == static_cast<int32_t>(me()->getSceneId())) return;
    showFindWay();
    const tagMapSet* town = mapRow(row->mapId);
    if (town == nullptr) {
        GameDebugger::sendLog(kTag, 0, "quest tracker: no map row %d for character %d", row->mapId, npcId);
        return;
    }
    // The point comes from the destination town's row, not the present one: walkPoint2 of (600,
    // 180) gives (750, 180).
    const cocos2d::Vec2 portal(static_cast<float>(town->walkPoint2[0]) + kTownPortalShift,
                               static_cast<float>(town->walkPoint2[1]));
    m_walk = RoleMoveToTown::create(role, portal, npcId);
}

void MainCityQuestTracker::showFindWay() {
    if (m_target != nullptr) FindWayAni::getInstance()->showFindWayAni(m_target);
}

void MainCityQuestTracker::onWalkEnded(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    // Other entities send this message too, so only the player's clears the lock. With no player
    // the comparison fails, since the data is not null here.
    if (static_cast<Entity*>(event->data) == ownRole()) m_walk = nullptr;
}

}  // namespace fightNS

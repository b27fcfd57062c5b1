/*
 * Runs named stage scripts as behaviour trees and counts monster deaths alongside them. The
 * constructor registers the installed actions and subscribes to two events; runMapAI then builds a
 * tree and starts it on the inherited node, whose finish event leads to onAIFinish. The action
 * rows and the guide callback are process-wide, so installActionTable has to run before a manager
 * is constructed for its rows to be known to that manager. The death counter works whether or not
 * a script is running.
 */
#include "MapBehaviorManager.h"

#include "EntityMonster.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapManager.h"
#include "ProtoBufDataCache.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"

namespace fightNS {

namespace {
// Borrowed from the caller of installActionTable, not copied, so the table has to outlive the
// construction of every manager.
const MapActionRow* g_actionRows = nullptr;
size_t g_actionRowCount = 0;

const toolData::behavior::BehaviorsSetD* mapScripts() {
    if (IMapInterFace::loadDataCache == nullptr) return nullptr;
    return IMapInterFace::loadDataCache->getProtoBufDataCache()->getMapAIData();
}
}  // namespace

void (*MapBehaviorManager::newBieAIFinish)() = nullptr;

void MapBehaviorManager::installActionTable(const MapActionRow* rows, size_t count) {
    g_actionRows = rows;
    g_actionRowCount = count;
}

MapBehaviorManager::MapBehaviorManager() {
    for (size_t i = 0; i < g_actionRowCount; ++i)
        if (g_actionRows[i].create != nullptr) registerAction(g_actionRows[i].id, g_actionRows[i].create);
    TEventHandle<MapBehaviorManager> finished = finishHandle();
    m_excuseNode.getDispatcher()->addEventListener(ExcuseNode::kTreeFinished, finished);
    TEventHandle<MapBehaviorManager> dead = deadHandle();
    TMessage::getInstance()->listenMsg(kMonsterDead, dead);
}

// Both listeners go before the tree is stopped, so nothing raised while stopping can call back
// into a manager that is being destroyed.
MapBehaviorManager::~MapBehaviorManager() {
    TEventHandle<MapBehaviorManager> finished = finishHandle();
    m_excuseNode.getDispatcher()->removeEventListener(ExcuseNode::kTreeFinished, finished);
    TEventHandle<MapBehaviorManager> dead = deadHandle();
    TMessage::getInstance()->removeMsg(kMonsterDead, dead);
    m_excuseNode.stop();
}

TEventHandle<MapBehaviorManager> MapBehaviorManager::finishHandle() {
    return TEventHandle<MapBehaviorManager>(this, &MapBehaviorManager::onAIFinish);
}

TEventHandle<MapBehaviorManager> MapBehaviorManager::deadHandle() {
    return TEventHandle<MapBehaviorManager>(this, &MapBehaviorManager::onMonsterDead);
}

void MapBehaviorManager::runMapAI(std::string& name) {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "run map ai %s", name.c_str());
    // The target is set before the tree starts because the actions work on it; without a map
    // manager it keeps its earlier value.
    if (IMapInterFace::mapManager != nullptr) m_target.setValue(IMapInterFace::mapManager->getMapBehaviorData());
    const toolData::behavior::BehaviorsSetD* scripts = mapScripts();
    if (scripts == nullptr) return;
    BaseBNode* root = buildTreeByName(*scripts, name);
    if (root != nullptr) m_excuseNode.start(&m_target, root);
}

void MapBehaviorManager::praseBehaviorNode(const toolData::behavior::BehaviorBNodeSetD& reference, BaseBNode* parent) {
    const toolData::behavior::BehaviorsSetD* scripts = mapScripts();
    if (scripts != nullptr) attachReference(*scripts, reference, parent);
}

void MapBehaviorManager::stopMapAI() {
    m_excuseNode.stop();
}

int MapBehaviorManager::getDeadMonsterNum() {
    return m_deadMonsterNum;
}

void MapBehaviorManager::onAIFinish(TEvent*) {
    m_excuseNode.stop();
    // May delete this manager: nothing of it is touched afterwards.
    if (newBieAIFinish != nullptr) newBieAIFinish();
}

void MapBehaviorManager::onMonsterDead(TEvent* event) {
    auto* monster = static_cast<EntityMonster*>(event->data);
    if (monster == nullptr) return;
    int type = monster->getMonsterType();
    // Only types 0 and 2 count. The total starts at 0 with the manager and carries on from one
    // script to the next.
    if (type == 0 || type == 2) ++m_deadMonsterNum;
}

}  // namespace fightNS

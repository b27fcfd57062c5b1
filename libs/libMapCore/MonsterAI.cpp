/*
 * Builds a fighter's behaviour tree by name and runs it in rounds. runAI starts the tree; the
 * root's finish event reaches onAiFinish, which starts the frame call, and onEnterFrame adds up
 * frame time until it pauses that call and restarts the root. m_treeName and m_active decide
 * whether another round may follow, and m_running keeps startAI from acting on a tree already in
 * play.
 */
#include "MonsterAI.h"

#include "Entity.h"
#include "EntityController.h"
#include "EntityJudge.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "ProtoBufDataCache.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEventDispathcher.h"

namespace fightNS {

namespace {
const toolData::behavior::BehaviorsSetD* monsterTrees() {
    if (IMapInterFace::loadDataCache == nullptr) return nullptr;
    return IMapInterFace::loadDataCache->getProtoBufDataCache()->getMonsterAIData();
}
}  // namespace

MonsterAI::MonsterAI() : m_frameCall(EnterFrameManager::createCall()) {
    for (size_t i = 0; i < kMonsterAiActionRowCount; ++i)
        if (kMonsterAiActionRows[i].create != nullptr)
            registerAction(kMonsterAiActionRows[i].id, kMonsterAiActionRows[i].create);
    TEventHandle<MonsterAI> finished = finishHandle();
    m_excuseNode.getDispatcher()->addEventListener(ExcuseNode::kTreeFinished, finished);
    m_frameCall->callBack = [this](float dt) { onEnterFrame(dt); };
}

MonsterAI::~MonsterAI() {
    // The tree is stopped while the listener and the frame call still exist; both refer to this
    // object, so they have to go before it does.
    resetAI();
    TEventHandle<MonsterAI> finished = finishHandle();
    m_excuseNode.getDispatcher()->removeEventListener(ExcuseNode::kTreeFinished, finished);
    EnterFrameManager::releaseCall(m_frameCall);
}

TEventHandle<MonsterAI> MonsterAI::finishHandle() {
    return TEventHandle<MonsterAI>(this, &MonsterAI::onAiFinish);
}

void MonsterAI::runAI(const std::string& name) {
    if (name == m_treeName) return;
    m_active = true;
    m_treeName = name;
    if (m_controller != nullptr) {
        // The nodes reach their fighter through this target, so it is set before the tree starts.
        m_target.setValue(*m_controller);
        if (m_controller->m_entity != nullptr && m_controller->m_entity->m_judge != nullptr)
            m_interval = m_controller->m_entity->m_judge->m_aiInterval;
    }
    const toolData::behavior::BehaviorsSetD* trees = monsterTrees();
    BaseBNode* root = trees != nullptr ? buildTreeByName(*trees, name) : nullptr;
    if (root == nullptr) return;
    // A restart counted for the previous tree must not enter the new one.
    m_frameCall->pause();
    m_excuseNode.start(&m_target, root);
    m_running = true;
}

void MonsterAI::startAI() {
    if (!m_active || m_running || m_treeName.empty()) return;
    // A full count makes the next frame, however short, reach the interval, so a stopped tree does
    // not wait a whole round.
    m_elapsed = m_interval;
    m_frameCall->start();
}

void MonsterAI::stopAI() {
    m_running = false;
    m_excuseNode.exit();
    // Paused after exit(), so a count begun by a finish event during the exit would be halted too.
    m_frameCall->pause();
}

void MonsterAI::resetAI() {
    // The empty name keeps startAI and onAiFinish from counting, and lets a later runAI with the
    // same name get past its early return.
    m_treeName.clear();
    m_running = false;
    m_excuseNode.stop();
    m_frameCall->pause();
    m_active = false;
}

void MonsterAI::praseBehaviorNode(const toolData::behavior::BehaviorBNodeSetD& reference, BaseBNode* parent) {
    const toolData::behavior::BehaviorsSetD* trees = monsterTrees();
    if (trees != nullptr) attachReference(*trees, reference, parent);
}

void MonsterAI::onAiFinish(TEvent*) {
    // m_running stays true during the wait, so startAI cannot cut it short.
    m_elapsed = 0;
    if (m_active && !m_treeName.empty()) m_frameCall->start();
}

void MonsterAI::onEnterFrame(float dt) {
    // A frame of 0.5 s counts as 33. The sum is cut to whole milliseconds each frame: at 0.0167 s
    // it goes 16, 32, 48, so an interval of 100 is reached on the seventh frame, at 112.
    const float step = dt > 0.033f ? static_cast<float>(kMaxFrameMs) : dt * 1000;
    m_elapsed = static_cast<int>(static_cast<float>(m_elapsed) + step);
    if (m_elapsed < m_interval) return;
    m_frameCall->pause();
    m_excuseNode.restart();
    m_running = true;
}

}  // namespace fightNS

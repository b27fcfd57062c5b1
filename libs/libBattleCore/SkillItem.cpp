/*
 * Tracks when one skill may be used again, by comparing the server clock with a stored end time. A
 * request either starts the cool-down at once or sets m_pending and starts a frame callback, which
 * waits out the hero's hit stop and then calls coolDown itself. init has to supply the table row
 * first, because the length comes from it.
 */
#include "SkillItem.h"

#include <cstdint>

#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"

namespace fightNS {

// Integer division drops the last three digits: 12345 gives 12000.
int getSkillBindId(int skillId) { return skillId / 1000 * 1000; }

SkillItem::SkillItem() {
    m_frameCall = EnterFrameManager::createCall();
    m_frameCall->callBack = [this](float dt) { onEnterFrame(dt); };
}

bool SkillItem::init(int skillId) {
    const tagSkillSet* row = GameConfigData::getInstance()->m_SkillSet.getDataById(skillId);
    if (row == nullptr) return false;
    m_bindId = getSkillBindId(skillId);
    m_skillSet = row;
    return true;
}

bool SkillItem::isCoolDown() const {
    return !m_pending && ServerTimeManager::getInstance()->getNowTimeDUsec() >= m_coolDownEnd;
}

void SkillItem::coolDown() {
    m_pending = false;
    // Without a row the length is 0, so the skill is ready at once.
    const int32_t length = m_skillSet != nullptr ? m_skillSet->coolDown : 0;
    // A damaged row's negative cool-down makes the skill ready at once.
    m_coolDownEnd = ServerTimeManager::getInstance()->getNowTimeDUsec() + static_cast<uint64_t>(length > 0 ? length : 0);
    if (m_ownerId == GameServerData::getInstance()->getPlayerMyself()->getId()) {
        int32_t payload[2] = {m_bindId, length};
        TMessage::getInstance()->sendMsg(611, payload);
    }
}

void SkillItem::makeCoolDown(bool delayed) {
    if (delayed) {
        // The end time is still the old one here, so this flag is what keeps isCoolDown false
        // during the wait.
        m_pending = true;
        m_frameCall->start();
    } else {
        coolDown();
        // Stops a delayed request that is still waiting, which would otherwise start the cool-down
        // a second time.
        m_frameCall->pause();
    }
}

void SkillItem::onEnterFrame(float) {
    const EntityManager* manager = IBattleInterface::entityManager;
    const Entity* hero = manager != nullptr ? manager->m_player : nullptr;
    // Without a manager or a hero there is no hit stop to wait for, and the cool-down starts on
    // this frame.
    if (hero != nullptr && hero->getWaitFrame() > 0) return;
    coolDown();
    m_frameCall->pause();
}

void SkillItem::clearCoolDown() {
    m_frameCall->pause();
    m_pending = false;
    m_coolDownEnd = 0;
}

void SkillItem::reset() {
    m_frameCall->pause();
    m_ownerId = 0;
    m_coolDownEnd = 0;
    m_pending = false;
    PoolItem::reset();
}

void SkillItem::dispose() {
    // The callback captures this, so it has to be released before the item is deleted.
    EnterFrameManager::releaseCall(m_frameCall);
    m_frameCall = nullptr;
    delete this;
}

ObjectPool<SkillItem>& SkillItem::pool() {
    // Never destroyed: items hold frame callbacks of the frame manager, which lives as long.
    static ObjectPool<SkillItem>* items = new ObjectPool<SkillItem>();
    return *items;
}

}  // namespace fightNS

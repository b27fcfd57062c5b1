/*
 * Keeps the need-power flag and its red point in step with the hours of the registered daily
 * quests. Task ids are added, start checks them at once and sets the frame callback running, and
 * playTime then repeats an end-and-check cycle. No open or closed state is stored per task; it is
 * worked out anew from the server time and the quest table.
 */
#include "game/DailyTaskPowerManager.h"

#include <ctime>

#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/SingletonHolder.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
// While the server shows its own daily-task red point, the mark is not turned off here.
constexpr int kServerDailyTaskRedPoint = 5;
}

DailyTaskPowerManager::DailyTaskPowerManager() {
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { playTime(dt); };
}

DailyTaskPowerManager::~DailyTaskPowerManager() { EnterFrameManager::releaseCall(m_call); }

DailyTaskPowerManager* DailyTaskPowerManager::getInstance() {
    return SingletonHolder<DailyTaskPowerManager>::Instance();
}

void DailyTaskPowerManager::addTask(int taskId) { m_taskIds.push_back(taskId); }

void DailyTaskPowerManager::start() {
    checkWindows();
    m_call->start();
}

void DailyTaskPowerManager::clear() {
    endTask();
    m_taskIds.clear();
    m_call->pause();
}

bool DailyTaskPowerManager::isRunning() const { return !m_call->m_isPause; }

void DailyTaskPowerManager::endTask() {
    PlayerMyself* player = GameServerData::getInstance()->getPlayerMyself();
    player->setNeedPower(false);
    // The flag above is cleared even when the server's own point keeps the mark on.
    if (player->checkRedPointType(kServerDailyTaskRedPoint)) return;
    int redPoint = kDailyTaskRedPoint;
    // The data points to a local, so a receiver must not keep the pointer.
    TMessage::getInstance()->sendMsg(kClearRedPoint, &redPoint);
}

void DailyTaskPowerManager::setTaskId(int) {
    GameServerData::getInstance()->getPlayerMyself()->setNeedPower(true);
    int redPoint = kDailyTaskRedPoint;
    TMessage::getInstance()->sendMsg(kMarkOn, &redPoint);
}

void DailyTaskPowerManager::checkWindows() {
    const std::time_t t = static_cast<std::time_t>(ServerTimeManager::getInstance()->getNowTimeSecWithTimezone());
    std::tm local{};
    localtime_r(&t, &local);
    const ResMapTempete<tagDailyQuestSet>& table = GameConfigData::getInstance()->m_DailyQuestSet;
    for (int id : m_taskIds) {
        const tagDailyQuestSet* row = table.getDataById(id);
        if (row == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no daily quest %d", "DailyTaskPowerManager", id);
            continue;
        }
        const int open = row->startHour, close = row->endHour;
        // Hours 12 to 14 match from 12:00 to 13:59, and a closing hour of 24 lasts to midnight.
        if (open <= local.tm_hour && local.tm_hour < close) setTaskId(id);
    }
}

void DailyTaskPowerManager::playTime(float dt) {
    m_elapsed += dt;
    // The count begins at 26, so the first recheck comes after about 4 s of frames and later ones
    // after 30 s.
    if (m_elapsed < kCheckPeriod) return;
    m_elapsed = 0.0f;
    // checkWindows only turns the mark on, so a window that has closed takes effect only through
    // this call.
    endTask();
    checkWindows();
}

}  // namespace fightNS

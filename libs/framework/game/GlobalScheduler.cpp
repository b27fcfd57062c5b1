/*
 * Runs a local stamina count from a per-frame callback: each frame shortens a countdown, and when
 * that runs out one point is added if the count is below the cap. The interval and the card
 * bonuses come from the formula table, the base of the cap from the row of the player's level.
 * start takes the count from the player record, while resetTimeInterval separately sets the
 * countdown from the player's refresh time.
 */
#include "game/GlobalScheduler.h"

#include <cstdlib>

#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/SingletonHolder.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr int kIntervalRow = 13;
constexpr int kTimedCardRow = 29;
constexpr int kLifetimeCardRow = 30;

// The formula row's float at `offset` (values start at +8), 0 without the row.
float formulaFloat(int row, int offset) {
    const tagFormulaConstantSet* r = GameConfigData::getInstance()->m_FormulaConstant.getDataById(row);
    // The byte offset becomes an index in steps of four: 8 gives 2 and 16 gives 4.
    return r == nullptr ? 0.0f : r->floatValue(offset / 4);
}
}  // namespace

GlobalScheduler::GlobalScheduler() {
    readInterval();
    m_call = EnterFrameManager::createCall();
    // The callback captures this, so the destructor has to release the call before the object is
    // gone.
    m_call->callBack = [this](float dt) { globalUpdate(dt); };
}

GlobalScheduler::~GlobalScheduler() { EnterFrameManager::releaseCall(m_call); }

GlobalScheduler* GlobalScheduler::getInstance() { return SingletonHolder<GlobalScheduler>::Instance(); }

bool GlobalScheduler::readInterval() {
    const float interval = formulaFloat(kIntervalRow, 8);
    // Below a whole second (a missing row, or tables not loaded yet) every frame would add a point.
    m_interval = interval >= 1.0f ? interval : 0.0f;
    return m_interval > 0.0f;
}

void GlobalScheduler::start() {
    readInterval();
    m_strength = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getPower());
    m_call->start();
}

void GlobalScheduler::pause() { m_call->pause(); }

bool GlobalScheduler::isRunning() const { return !m_call->m_isPause; }

void GlobalScheduler::clear() {
    m_call->pause();
    m_strength = 0;
}

void GlobalScheduler::resetTimeInterval() {
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    m_resetTime = now;
    readInterval();
    const int64_t refresh = GameServerData::getInstance()->getPlayerMyself()->getPowerRefreshTime();
    const int64_t whole = static_cast<int64_t>(m_interval);
    // A table without a whole interval would divide by zero; the period is then empty.
    if (whole <= 0) {
        m_timeLeft = 0.0f;
        return;
    }
    // The absolute difference accepts a refresh time on either side of now. With now 1000, refresh
    // 700 and an interval of 240, the difference is 300 and 60 seconds are left.
    const int64_t diff = std::llabs(static_cast<int64_t>(static_cast<uint32_t>(now)) - refresh);
    m_timeLeft = static_cast<float>(diff % whole);
}

int GlobalScheduler::getStrengthCap() {
    PlayerMyself* player = GameServerData::getInstance()->getPlayerMyself();
    const tagExpSet* row = GameConfigData::getInstance()->m_ExpSet.getDataById(static_cast<int>(player->getLevel()));
    if (row == nullptr) return -1;
    int cap = row->maxStamina;
    if (player->m_timedCardActive) cap += static_cast<int>(formulaFloat(kTimedCardRow, 16));
    if (player->m_lifetimeCardOwned) cap += static_cast<int>(formulaFloat(kLifetimeCardRow, 16));
    return cap;
}

void GlobalScheduler::globalUpdate(float dt) {
    PlayerMyself* player = GameServerData::getInstance()->getPlayerMyself();
    const tagExpSet* row = GameConfigData::getInstance()->m_ExpSet.getDataById(static_cast<int>(player->getLevel()));
    if (row == nullptr) return;
    if (!readInterval()) {
        // The flag keeps the log to one line for each spell without an interval, and also tells
        // the first good frame to set the countdown anew.
        if (!m_intervalRefused)
            GameDebugger::sendLog("cocos2d-x debug info", 0, "stamina: no interval of a second or more in formula row %d",
                                  kIntervalRow);
        m_intervalRefused = true;
        return;
    }
    // The countdown was set without an interval: it starts again from the refresh time.
    if (m_intervalRefused) resetTimeInterval();
    m_intervalRefused = false;
    const int cap = getStrengthCap();
    m_timeLeft -= dt;
    if (m_timeLeft > 0.0f) return;
    // Adding the interval instead of assigning it carries the overshoot: 0.1 left, a frame of 0.5
    // and an interval of 300 give 299.6. This happens at the cap too, so the countdown keeps its
    // rhythm while no points are added.
    m_timeLeft += m_interval;
    if (m_strength < cap) {
        ++m_strength;
        TMessage::getInstance()->sendMsg(kStaminaChanged, &m_strength);
    }
}

}  // namespace fightNS

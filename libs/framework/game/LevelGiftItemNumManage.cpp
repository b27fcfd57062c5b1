/*
 * Computes a displayed count that falls as time passes, starting from a number drawn out of a
 * table row. Start-up loads the stored draw, keeps or replaces it, computes the count and then
 * starts a frame callback that recomputes it. The draw time and the drawn count belong together:
 * they are replaced and stored as a pair, and the current count is derived from them afresh each
 * time. Time comes from the server clock but is split into hours by the device's local time zone.
 */
#include "game/LevelGiftItemNumManage.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"
#include "comm/RandomNumbers.h"
#include "comm/ServerTimeManager.h"
#include "comm/TMessage.h"
#include "engine/UserDefault.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr const char* kTimeKey = "LAST_TIME_LOGINTIME";
constexpr const char* kCountKey = "LAST_TIME_LONGINNUM";
constexpr int kLevelGiftCount = 368;
constexpr int kDrawSeed = 10000;
constexpr int kHours = 24;
// 29 hours in seconds: 24 to the next midnight (86400) and 5 more (18000).
constexpr uint64_t kMidnightToNextFive = 104400;
constexpr float kTickSeconds = 60.0f;

tm localOf(uint64_t t) {
    const time_t v = static_cast<time_t>(t);
    tm out{};
    localtime_r(&v, &out);
    return out;
}

// The local day of `t` at hh:00 with t's seconds kept.
uint64_t sameDayAt(uint64_t t, int hour) {
    tm local = localOf(t);
    local.tm_hour = hour;
    local.tm_min = 0;
    // A negative flag makes mktime work out daylight saving for the new hour instead of reusing
    // the flag of t.
    local.tm_isdst = -1;
    return static_cast<uint64_t>(mktime(&local));
}

const tagLevelGiftConfigSet* hourRow(int row, const char* assertion) {
    const tagLevelGiftConfigSet* r = GameConfigData::getInstance()->m_LevelGiftConfigSet.getDataById(row);
    if (r == nullptr) GameDebugger::sendLog(kLogTag, 0, "%s: no level-gift row %d", assertion, row);
    return r;
}

void showTime64Log(uint64_t t) {
    const tm local = localOf(t);
    GameDebugger::sendLog(kLogTag, 0, "year%d", local.tm_year + 1900);
    GameDebugger::sendLog(kLogTag, 0, "mon%d", local.tm_mon + 1);
    GameDebugger::sendLog(kLogTag, 0, "day%d", local.tm_mday);
    GameDebugger::sendLog(kLogTag, 0, "hour%d", local.tm_hour);
    GameDebugger::sendLog(kLogTag, 0, "min%d", local.tm_min);
}

uint64_t now() { return ServerTimeManager::getInstance()->getNowTimeSec(); }
}  // namespace

// The tick's callback captures this, so it has to be released before the object goes; the pointer
// is null if iniData never started a tick.
LevelGiftItemNumManage::~LevelGiftItemNumManage() {
    if (m_tickCall != nullptr) EnterFrameManager::releaseCall(m_tickCall);
}

void LevelGiftItemNumManage::iniData() {
    static bool done = false;
    if (done) return;
    done = true;
    // The order matters: the stored values feed the choice of draw, and the count needs the draw
    // time and drawn count which that choice sets.
    ReadXml();
    iniLoginItemNum();
    upDataCurTime();
    m_tickCall = EnterFrameManager::createCall();
    m_tickCall->callBack = [this](float dt) { onEnterFrame(dt); };
    m_tickCall->start();
}

void LevelGiftItemNumManage::ReadXml() {
    const std::string stored = cocos2d::UserDefault::getInstance()->getStringForKey(kTimeKey, "");
    // Nothing stored reads as time 0, which lies before any recent five o'clock and so leads to a
    // new draw.
    m_storedDrawTime = stored.empty() ? 0 : std::strtoull(stored.c_str(), nullptr, 10);
    m_storedDrawnCount = cocos2d::UserDefault::getInstance()->getIntegerForKey(kCountKey, 0);
}

void LevelGiftItemNumManage::iniLoginItemNum() {
    const uint64_t t = now();
    const int hour = localOf(t).tm_hour;
    // A stored count of 0 stands for no draw, and a stored time ahead of the clock is not
    // accepted.
    bool draw = m_storedDrawnCount == 0 || m_storedDrawTime > t;
    if (!draw) {
        const uint64_t five = sameDayAt(t, 5);
        showTime64Log(m_storedDrawTime);
        showTime64Log(five);
        // The stored draw holds only if made after today's five o'clock. At 10:00, one from 06:00
        // today is kept and one from 22:00 yesterday is replaced.
        draw = !(five < m_storedDrawTime);
    }
    if (draw) {
        m_drawnCount = getRandItemNumByHourAndMin(hour);
        m_drawTime = t;
        writeXml(m_drawTime, m_drawnCount);
    } else {
        m_drawTime = m_storedDrawTime;
        m_drawnCount = m_storedDrawnCount;
    }
}

int LevelGiftItemNumManage::getRandItemNumByHourAndMin(int hour) {
    const tagLevelGiftConfigSet* row = hourRow(hour == 0 ? kHours : hour, "levelGiftData");
    // A table without the hour's row (logged) draws nothing rather than stopping the client.
    if (row == nullptr) return 0;
    const float r = getRandom0_1(kDrawSeed);
    // With countMax 300, countMin 100 and r 0.25 this gives 300 - 50 = 250; r of 0 gives countMax
    // itself.
    return row->countMax - static_cast<int>(static_cast<float>(row->countMax - row->countMin) * r);
}

void LevelGiftItemNumManage::writeXml(uint64_t time, int count) {
    cocos2d::UserDefault::getInstance()->setIntegerForKey(kCountKey, count);
    // The time is stored as text because the integer setter takes only an int; 24 bytes hold the
    // 20 digits of the largest 64-bit value and the terminator.
    char text[24];
    std::snprintf(text, sizeof(text), "%llu", static_cast<unsigned long long>(time));
    cocos2d::UserDefault::getInstance()->setStringForKey(kTimeKey, text);
}

void LevelGiftItemNumManage::upDataCurTime() {
    const uint64_t t = now();
    const int drawHour = localOf(m_drawTime).tm_hour;
    // Should the clock read earlier than the draw, the last count stays; the unsigned subtraction
    // below would otherwise wrap to a huge number of hours.
    if (t < m_drawTime) return;
    // A draw made on Monday at 09:00 is replaced from Tuesday 05:00 on. The new draw time is t, so
    // no whole hours are subtracted below.
    if (t >= sameDayAt(m_drawTime, 0) + kMidnightToNextFive) {
        m_drawnCount = getRandItemNumByHourAndMin(drawHour + 1);
        m_drawTime = t;
        writeXml(m_drawTime, m_drawnCount);
    }
    const uint64_t hours = m_drawTime == 0 ? 0 : (t - m_drawTime) / 3600;
    int32_t hourly = 0;
    for (uint64_t i = 0; i < hours; ++i) {
        // Rows run from 1 to 24 and wrap at midnight: a draw at 22:10 seen at 01:30 has 3 whole
        // hours, which take rows 23, 24 and 1.
        const int row = static_cast<int>((static_cast<uint64_t>(drawHour) + i) % kHours) + 1;
        // Hours without their row (logged) lower nothing.
        if (const tagLevelGiftConfigSet* r = hourRow(row, "data")) hourly += r->perHour;
    }
    const tm local = localOf(t);
    const tagLevelGiftConfigSet* r = hourRow(local.tm_hour + 1, "data");
    const float perMinute = r != nullptr ? r->perMinute : 0.0f;
    // For example, 500 drawn, 120 lost by the hour and 30 minutes at 0.5 give 500 - 120 - 15 =
    // 365. A negative result becomes 1.
    const float count = static_cast<float>(m_drawnCount - hourly) - static_cast<float>(local.tm_min) * perMinute;
    m_count = count < 0.0f ? 1 : static_cast<int32_t>(count);
}

void LevelGiftItemNumManage::onEnterFrame(float dt) {
    m_elapsed += dt;
    if (m_elapsed < kTickSeconds) return;
    upDataCurTime();
    // Reset to zero, not lowered by 60, so the overshoot of the last frame is dropped. The message
    // follows the update, so listeners read the new count.
    m_elapsed = 0.0f;
    TMessage::getInstance()->sendMsg(kLevelGiftCount, nullptr);
}

}  // namespace fightNS

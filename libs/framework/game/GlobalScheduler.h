#pragma once
#include <cstdint>

class EnterFrameCallSystem;

namespace fightNS {

// Counts the own player's stamina up between server updates: one point per regeneration
// interval (formula row 13) up to the cap of the player's level (ExpSet), raised by rows 29
// and 30 for the timed and lifetime recharge cards. At most one point a frame; 331 is posted
// with a pointer to the value each time one is added. A level without an ExpSet row freezes
// it. The interval is read from the tables on each use, so a ticker made before they load
// takes theirs; without a row, or below one second, the ticker waits (logged once). Created on first use, driven by a per-frame callback.
// Main thread only.
class GlobalScheduler {
public:
    static constexpr int kStaminaChanged = 331;

    GlobalScheduler();
    ~GlobalScheduler();
    GlobalScheduler(const GlobalScheduler&) = delete;
    GlobalScheduler& operator=(const GlobalScheduler&) = delete;
    static GlobalScheduler* getInstance();

    // Stamina from the player record, then ticks.
    void start();
    void pause();
    // Pauses and sets stamina to 0 (the own player is cleared).
    void clear();
    // Time left = |now - refresh time| modulo the whole interval (now taken as 32 bits).
    void resetTimeInterval();
    int getLeftTimeInterval() const { return static_cast<int>(m_timeLeft); }
    int getStrength() const { return m_strength; }
    void setStrength(int strength) { m_strength = strength; }

    // The own player's stamina cap: the level's ExpSet row plus the recharge cards' rows;
    // -1 without the level's row.
    static int getStrengthCap();

    void globalUpdate(float dt);
    float getInterval() const { return m_interval; }
    bool isRunning() const;

private:
    // The interval of the tables now; false while there is no usable one.
    bool readInterval();

    EnterFrameCallSystem* m_call = nullptr;
    uint64_t m_resetTime = 0;
    float m_timeLeft = 0.0f;
    float m_interval = 0.0f;
    int m_strength = 0;
    bool m_intervalRefused = false;
};

}  // namespace fightNS

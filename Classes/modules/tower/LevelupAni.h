#pragma once
#include <cstdint>

#include "comm/SingletonHolder.h"
#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// The level-up effect on the player's figure in the city, and the values before and after the
// last level-up that the level-up window shows. Hears the level-up (609, the server's 353)
// for the whole process: the effect plays at once in a loaded town, otherwise 30 frames into
// the next one, as a blocking main-city animation; the end of its front effect posts 357.
// Main thread only.
class LevelupAni {
public:
    static constexpr int kLevelUp = 609;
    static constexpr int kEffectDone = 357;
    static constexpr int kEnterFrames = 30;
    static constexpr int kAniPriority = 100;

    static LevelupAni* getInstance() { return SingletonHolder<LevelupAni>::Instance(); }
    LevelupAni();
    ~LevelupAni();

    void onLevelUP(TEvent* event);
    void onEffectFinish(TEvent* event);

    uint64_t m_playerId = 0;
    int32_t m_prewLevel = 0;
    int32_t m_prewPower = 0;
    int32_t m_prewHp = 0;
    int32_t m_prewAttack = 0;
    int32_t m_prewDefence = 0;
    int32_t m_curLevel = 0;
    int32_t m_curPower = 0;
    int32_t m_curHp = 0;
    int32_t m_curAttack = 0;
    int32_t m_curDefence = 0;
    int32_t m_tag = 0;

private:
    TEventHandle<LevelupAni> m_levelUpHandle{this, &LevelupAni::onLevelUP};
};

// The enter-city callback: queues the effect (unless a guide script runs) and hands the
// enter-city queue on. `arg` is the record's address.
void showLevelupEffect(unsigned long long arg, int tag);
// The main-city animation's start: both effects on the player's figure. Without the player's
// entity nothing plays and the queue goes on at once, so touches are not left blocked.
void startLevelupAni(unsigned long long arg, int);

}  // namespace fightNS

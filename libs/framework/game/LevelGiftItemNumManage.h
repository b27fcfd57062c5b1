#pragma once
#include <cstdint>

class EnterFrameCallSystem;
struct tagLevelGiftConfigSet;

namespace fightNS {

// The number beside the main city's level-reward button: drawn once a day (renewed at 5
// o'clock local time) from the hour's row of the level-gift table and lowered hour by hour
// and minute by minute; the draw survives launches in the user defaults "LAST_TIME_LOGINTIME"
// and "LAST_TIME_LONGINNUM". Recomputed every 60 s of frame time, posting 368. The way back to
// login leaves it. Owned by the data hub. Main thread only.
class LevelGiftItemNumManage {
public:
    LevelGiftItemNumManage() = default;
    ~LevelGiftItemNumManage();
    LevelGiftItemNumManage(const LevelGiftItemNumManage&) = delete;
    LevelGiftItemNumManage& operator=(const LevelGiftItemNumManage&) = delete;

    void clear() {}
    // Once per process: reads the stored draw, draws anew when due, computes the count and
    // starts the minute tick. Later calls do nothing.
    void iniData();

    void ReadXml();
    void iniLoginItemNum();
    void upDataCurTime();
    // The hour's row (hour 0 takes row 24): max - trunc((max - min) x r), r drawn after
    // reseeding the shared generator with 10000.
    int getRandItemNumByHourAndMin(int hour);
    void writeXml(uint64_t time, int count);
    void onEnterFrame(float dt);

    int32_t getCurItemNum() const { return m_count; }
    uint64_t getDrawTime() const { return m_drawTime; }
    int32_t getDrawnCount() const { return m_drawnCount; }

private:
    int32_t m_count = 0;
    EnterFrameCallSystem* m_tickCall = nullptr;
    float m_elapsed = 0.0f;
    uint64_t m_drawTime = 0;
    uint64_t m_storedDrawTime = 0;
    int32_t m_drawnCount = 0;
    int32_t m_storedDrawnCount = 0;
};

}  // namespace fightNS

#pragma once

namespace fightNS {

// The battle's frame clock. Holds the play rate that scales battle time (1.0 = normal).
class GameFrameManager {
public:
    void playRateChange(float rate) { m_playRate = rate; }
    float getPlayRate() const { return m_playRate; }

private:
    float m_playRate = 1.0f;
};

}  // namespace fightNS

#pragma once

class EnterFrameCallSystem;

namespace fightNS {

// The battle's clock: while started, posts local 904 on the global bus once per frame with a
// pointer to the frame time times the play rate (valid during the post). Created paused with
// play rate 1; pause and start keep the rate. Main thread only.
class GameFrameManager {
public:
    static constexpr int kFrameMessage = 904;

    GameFrameManager();
    // The process keeps its clock; a clock that goes (in tests) gives its callback back.
    ~GameFrameManager();
    GameFrameManager(const GameFrameManager&) = delete;
    GameFrameManager& operator=(const GameFrameManager&) = delete;

    void onEnterFrame(float dt);
    void start();
    void pause();
    // Applies from the next frame on, paused or not.
    void playRateChange(float rate) { m_playRate = rate; }
    float getPlayRate() const { return m_playRate; }
    bool isRunning() const;

private:
    float m_playRate = 1.0f;
    EnterFrameCallSystem* m_call = nullptr;
};

}  // namespace fightNS

#pragma once
#include <string>

#include "engine/TouchInjector.h"

// The run's walk in the main city: once the game server's other players (three, sent as the
// city was built) stand in the town, the city is pictured with them (city_wanderers.png);
// then a finger holds the city's joystick dragged to the right until the hero reaches the
// right portal and the raid map opens, which is pictured (city_raid_map.png), and the finger
// lifts. Fails when the players, the joystick or the raid map do not come within their
// time. Main thread only; call eachFrame() after every frame once start() was called.
class CityWalkRun {
public:
    static constexpr size_t kWanderers = 3;

    explicit CityWalkRun(std::string pictureDir);
    ~CityWalkRun();
    CityWalkRun(const CityWalkRun&) = delete;
    CityWalkRun& operator=(const CityWalkRun&) = delete;

    void start();
    void eachFrame();
    bool finished() const { return m_step == Step::Done || m_step == Step::Failed; }
    bool succeeded() const { return m_step == Step::Done; }

private:
    enum class Step { Idle, Wanderers, Walk, RaidMap, Done, Failed };
    static constexpr int kWanderersWait = 900;  // 15 s at 60 frames a second
    static constexpr int kWalkWait = 2400;
    static constexpr int kSettleFrames = 30;
    static constexpr int kStickWait = 30;
    static constexpr float kStickReach = 60;

    void wanderers();
    void walk();
    void raidMap();
    bool holdStick();
    void lift();
    void moveTo(Step next);
    void fail(const char* what);

    std::string m_pictureDir;
    Step m_step = Step::Idle;
    int m_frames = 0;
    int m_settled = 0;
    bool m_fingerDown = false;
    cocos2d::TouchInjector m_touches;
};

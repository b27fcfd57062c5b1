#pragma once
#include <string>

#include "HeroInputScript.h"
#include "comm/TEventHandle.h"
#include "engine/TouchInjector.h"

class TEvent;

// The run's battle, once the client is in the main city: asks for the sample team stage (51),
// enters the battle scene on the 77 naming it (own scene id, then scene 1003), and once the
// server's monster and the host notice are there plays the hero by hand, a fixed script of
// touches injected on the battle interface's joystick and attack button (HeroTouchScript),
// until the monster has died and is freed. The interface is in the picture. The picture of the battle goes to `picture` in the
// first frame the hero has the monster in reach while damage numbers rise over them (map, hero,
// monster and the numbers on screen), else in the fight's last frame. Fails when
// the monster is not beaten within `limitFrames` frames of the request.
class BattleRun {
public:
    static constexpr unsigned kStage = 3001;

    explicit BattleRun(std::string picture, int limitFrames = 3600);
    ~BattleRun();
    BattleRun(const BattleRun&) = delete;
    BattleRun& operator=(const BattleRun&) = delete;

    // Sends 51 for the stage.
    void start();
    bool started() const { return m_started; }
    // After every engine frame.
    void eachFrame();
    bool finished() const { return m_won || m_failed; }
    bool succeeded() const { return m_won && m_pictured; }

private:
    static constexpr int kMarksInPicture = 2;
    static int marksRising();
    void picture();
    void onRaidStart(TEvent* event);
    void onMonsterDead(TEvent* event);

    std::string m_picture;
    int m_limitFrames;
    bool m_started = false;
    bool m_entered = false;
    bool m_fighting = false;
    bool m_pictured = false;
    bool m_dead = false;
    bool m_won = false;
    bool m_failed = false;
    int m_frames = 0;
    cocos2d::TouchInjector m_touches;
    HeroTouchScript m_script{m_touches};
    int m_fightFrames = 0;
    TEventHandle<BattleRun> m_startHandle{this, &BattleRun::onRaidStart};
    TEventHandle<BattleRun> m_deadHandle{this, &BattleRun::onMonsterDead};
};

#pragma once
#include <optional>
#include <string>

#include "HeroInputScript.h"
#include "PurseCheck.h"
#include "comm/TEventHandle.h"
#include "StepDeadline.h"
#include "engine/TouchInjector.h"

class TEvent;
namespace fightNS {
class RaidDetailMediator;
}

// The run's battle, once the client is in the main city: walks the hero into the city's right
// portal, which opens the stage map; on its elite tab taps the sample solo stage's elite twin,
// pictures its detail (`stage_detail.png` beside `picture`), sweeps the stage once and pictures
// the played-back result (`stage_sweep.png`), closes it by a touch outside its panel and
// presses the detail's start, which asks for the stage (51) and enters the battle scene on the
// 77 naming it; once the stage's own script has brought its wave (the two raiders) plays the
// hero by hand, a fixed script of touches injected on the battle interface's joystick and
// attack button (HeroTouchScript), raider after raider, until the script wins the stage (619).
// The result screen then opens, asks the server for the reward (82) and counts its answer (83)
// up. Its next-stage button then opens the next elite stage's detail over the battle's stage
// map (`stage_detail_next.png`); the detail's close and the map's close (which leaves the
// stage, 78) bring the city back. The purse the city shows before the portal must have moved,
// once the city is back, by the gold the sweep's rounds and the result screen show (the purse
// check: a mismatch is named and fails the run at its end).
// The picture of the battle goes to `picture` in the first frame the hero has a raider in
// reach while damage numbers rise over them (map, hero, raider and the numbers on screen),
// else in the fight's last frame; the result screen's, once its amounts are counted up, to
// `resultPicture`. Fails when the stage is not won, its reward shown and the city back within
// `limitFrames` frames of the request, run out on the game and the wall clock (StepDeadline).
class BattleRun {
public:
    static constexpr unsigned kStage = 3202;
    // The elite stage the won one opens.
    static constexpr unsigned kNextStage = 3203;

    BattleRun(std::string picture, std::string resultPicture, int limitFrames = 3600);
    ~BattleRun();
    BattleRun(const BattleRun&) = delete;
    BattleRun& operator=(const BattleRun&) = delete;

    // Starts the walk to the portal.
    void start();
    bool started() const { return m_started; }
    // After every engine frame.
    void eachFrame();
    bool finished() const { return m_done || m_failed; }
    bool succeeded() const { return m_done && m_pictured && m_resultPictured; }

private:
    enum class Phase { Portal, Map, EliteTab, Detail, Sweep, SweepClosed, Asked, NextDetail, NextClosed, Leaving };
    static constexpr int kMarksInPicture = 2;
    static constexpr int kSettleFrames = 30;
    static constexpr int kWaitFrames = 2400;
    void portal();
    void map();
    void detail();
    void sweep();
    void sweepClosed();
    void eliteTab();
    void nextDetail();
    void nextClosed();
    void leaving();
    void lift();
    // The phase set beforehand starts: its frames and its wait from now.
    void newPhase();
    void onSweepPlayed(TEvent* event);
    // Frames the result screen is given after its timeline for the amounts to count up.
    static constexpr int kCountUpFrames = 180;
    static int marksRising();
    bool picture(const std::string& path, const char* what);
    void fail(const char* why);
    void fight();
    void watchResult();
    void onRaidStart(TEvent* event);
    void onMonsterDead(TEvent* event);
    void onWon(TEvent* event);
    void onReward(TEvent* event);

    std::string m_picture;
    std::string m_pictureDir;
    std::string m_resultPicture;
    Phase m_phase = Phase::Portal;
    int m_phaseFrames = 0;
    bool m_fingerDown = false;
    bool m_sweepPlayed = false;
    int m_limitFrames;
    bool m_started = false;
    bool m_entered = false;
    bool m_fighting = false;
    bool m_pictured = false;
    bool m_won = false;
    bool m_rewarded = false;
    bool m_resultPictured = false;
    bool m_done = false;
    bool m_failed = false;
    StepDeadline m_stepWait;
    StepDeadline m_phaseWait;  // for what the current phase waits on
    int m_fightFrames = 0;
    int m_dead = 0;
    int m_countUp = 0;
    // The purse check: what the city showed before the portal, and what the screens said since.
    void notePurse();
    void sayStamina(fightNS::RaidDetailMediator* screen, const char* what);
    void checkPurse();
    std::optional<pursecheck::Purse> m_purseBefore;
    pursecheck::Purse m_purseSaid;
    bool m_purseChecked = false;
    cocos2d::TouchInjector m_touches;
    HeroTouchScript m_script{m_touches};
    TEventHandle<BattleRun> m_startHandle{this, &BattleRun::onRaidStart};
    TEventHandle<BattleRun> m_deadHandle{this, &BattleRun::onMonsterDead};
    TEventHandle<BattleRun> m_wonHandle{this, &BattleRun::onWon};
    TEventHandle<BattleRun> m_rewardHandle{this, &BattleRun::onReward};
    TEventHandle<BattleRun> m_sweepHandle{this, &BattleRun::onSweepPlayed};
};

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PurseCheck.h"
#include "engine/TouchInjector.h"

class TownScreensRun;
class BattleRun;

// What the run was asked to do once it is in the main city.
struct CityRunSettings {
    std::string pictureDir = ".";
    bool townTour = false;      // tour the city's screens (and log out at the end)
    bool cityWalk = false;      // picture the town's other players, walk to the raid map
    bool cityTour = false;      // the quest tracker's walk, the panel's left arrow
    bool cityGuide = false;     // the city guide the server's main quest starts, played through
    std::string battlePicture;  // play the sample stage; empty: no battle
    // The local game server's process: asked to push red points, a scrolling notice and a
    // level-up and to drop the link, each pictured; 0: not asked.
    int serverPid = 0;
};

// The run's work in the main city, one step after the other in a fixed order. A step starts
// once the one before it has finished well; a step that finishes badly ends the run there.
// The steps are the entries of one list in CityRun.cpp (citySteps()): to add a step, write a
// function that returns it (or nothing when the run was not asked for it) and put it in the
// list at its place. Main thread only; call eachFrame() after every frame once in the city.
class CityRun {
public:
    struct Step {
        std::string name;
        std::function<void()> start;
        // After every frame while the step runs (its first frame included).
        std::function<void()> eachFrame;
        std::function<bool()> finished;
        std::function<bool()> succeeded;
        // Said when the step finished badly or never finished.
        std::string failure;
        // The step plays the re-login's own screens; every other step waits a re-login out.
        bool throughRelogin = false;
    };

    // What the steps share: the settings, and drivers that more than one step uses.
    struct Shared {
        CityRunSettings settings;
        std::shared_ptr<TownScreensRun> tour;
        std::shared_ptr<BattleRun> battle;
    };

    // The steps of the list that the settings ask for, in the list's order.
    explicit CityRun(CityRunSettings settings);
    // A run of exactly these steps.
    explicit CityRun(std::vector<Step> steps);
    ~CityRun();
    CityRun(const CityRun&) = delete;
    CityRun& operator=(const CityRun&) = delete;

    // `mayStart` false holds back the start of the next step (a re-login under way). A step
    // that runs is not stepped while the link is logged into again (no answer comes, and the
    // reconnect screens take the touches), unless it plays the re-login itself or the re-login
    // is overdue (`reloginOverdue`: the run is to end and say so).
    void eachFrame(bool mayStart = true, bool reloginOverdue = false);
    // Every step finished well, or one finished badly.
    bool finished() const;
    // Every step finished well; otherwise says on stderr which one did not.
    bool succeeded() const;
    // The names of the steps, in order.
    std::vector<std::string> names() const;
    // The step that runs is made anew and starts again once eachFrame() may start one and the
    // town is built again (the game went back to the login screens under it, and what it did
    // there is gone; the new city lays its interface out only once its town is loaded).
    void restartCurrent();
    // The step that runs or starts next; the count of steps once all have run.
    size_t current() const { return m_current; }

private:
    // Before the steps, which read the stamina net of it.
    pursecheck::RegenerationLedger m_regeneration;
    std::shared_ptr<Shared> m_shared;
    std::vector<Step> m_steps;
    // How each step of the list was made, to make it anew; empty for a run of given steps.
    std::vector<std::optional<Step> (*)(Shared&)> m_makers;
    size_t m_current = 0;
    bool m_running = false;
    bool m_failed = false;
    // A reward's experience can raise the role a level during any step: its window, over the
    // city, holds the step until a tap closes it, as a player's would (the level-up step
    // pictures and closes its own). True while such a window is up.
    bool levelUpWindowHolds(const Step& step);
    cocos2d::TouchInjector m_touches;
    bool m_levelUpTapped = false;
    bool m_awaitCity = false;  // a restarted step waits for the town built anew
};

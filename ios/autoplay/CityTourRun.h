#pragma once
#include <ctime>
#include <cstdint>
#include <string>

#include "CityNoticesRun.h"
#include "StepDeadline.h"
#include "engine/TouchInjector.h"

struct tagWorldBossSet;

// The run's city steps that press the interface's own buttons and zones:
// - QuestWalk: a touch on the quest tracker ("secretary") sets the hero walking to the
//   character of its main quest (the accepting one, or the handing-in one once finished); once
//   the hero stands beside that character the city is pictured (city_quest_walk.png). Fails when
//   the quest leads to no character of this town or the walk does not end there in time.
// - LeftArrow: a touch on the player panel's arrow ("arrow1") opens the VIP screen on its
//   privileges view (type 0), pictured (city_vip.png), then the screen is released (it has no
//   close button of its own yet). Fails when the screen does not open.
// - WorldMap: the joystick held to the left until the city's left border opens the world map
//   (pictured, city_world_map.png); a touch on its second city sends the transfer, and once the
//   town is built for that city it is pictured (city_second_town.png); then the same way back
//   to the first city. Fails when the map or a town does not come in time.
// - WaitingCity: the city's boss button opens the world bosses (pictured, world_boss.png), their
//   summoned tab the summoned bosses (world_boss_summoned.png), its world tab them again; the
//   waited boss's enter button keeps the boss and the town to come back to and asks for the
//   waiting city, which the game server grants, pictured with its countdown once it moves (city_waiting_city.png);
//   shortly before the boss opens the waiting city asks for the boss raid and, granted, leaves
//   for the battle, pictured once the boss stands there (city_boss_battle.png); the leave button
//   of the battle takes the hero back to the city (city_after_boss.png). The run only moves the
//   boss's opening to half a minute ahead (see setUpBoss()); in the last half minute before the
//   game's midnight it waits for the new day first. The server makes no boss raid anew after a
//   re-login: once its enter game has put the player back in a town, the boss is entered again
//   from the city's boss button, as a player would, and the raid followed from there.
// Main thread only; call eachFrame() after every frame once start() was called.
class CityTourRun {
public:
    enum class Part { QuestWalk, LeftArrow, WorldMap, WaitingCity };

    CityTourRun(Part part, std::string pictureDir);
    ~CityTourRun();
    CityTourRun(const CityTourRun&) = delete;
    CityTourRun& operator=(const CityTourRun&) = delete;

    void start();
    void eachFrame();
    bool finished() const { return m_done || m_failed; }
    bool succeeded() const { return m_done; }

private:
    static constexpr int kWaitFrames = 1200;  // 20 s at 60 frames a second
    static constexpr int kSettleFrames = 30;
    static constexpr float kBeside = 120;  // how near the character the walk must end

    void questWalk();
    void leftArrow();
    void worldMap();
    void waitingCity();
    // One journey by the world map to the city of that number; true once there and settled.
    bool travel(int city, const char* mapPicture, const char* townPicture);
    // The world map opened from the city's left border, pictured and its city of that number
    // touched; true once touched (m_phase counts on from base + 3).
    bool mapTouched(int city, const char* mapPicture);
    // Moves the waited boss's opening half a minute ahead on the game's clock.
    void setUpBoss();
    void bossScreens();
    void lift();
    void fail(const char* what);

    // Back to the city's boss button after a re-login left the boss for a town.
    void enterAgain(uint32_t scene);

    Part m_part;
    std::string m_pictureDir;
    bool m_started = false, m_done = false, m_failed = false;
    int m_phase = 0;
    StepDeadline m_deadline;  // the part's; the wait for midnight is not counted
    int m_phaseFrames = 0;
    int m_bossStep = 0;
    float m_lastX = -1;
    bool m_fingerDown = false;
    std::string m_countdown;
    bool m_holding = false;  // waiting out the game's midnight or a boss's count-down
    float m_targetX = 0, m_targetY = 0;
    ReloginCount m_relogins;
    int m_reloginsAtEntry = 0;  // when the waited boss's enter button was touched
    bool m_again = false;       // entering the boss again: no set-up, no summoned tab
    cocos2d::TouchInjector m_touches;
};

// Where a frame finds the player between the world boss step's touch on the enter button and
// the raid's leave.
struct BossRaidSight {
    bool reloggedIn;   // a re-login ended since the touch
    bool townBuilt;    // a town stands built with the city's interface
    bool waitingCity;  // the town is the boss's waiting city
};
// Whether the boss must be entered again from the city: a re-login's enter game puts the
// player in a town, not in a boss raid, while the waiting city asks for the raid of its own.
// The town the enter button was touched in is not left yet while the waiting city loads.
bool bossEnteredAgain(const BossRaidSight& sight);

// Seconds to wait before a boss may open `lead` seconds after `displayNow` (seconds of the game's
// clock, as getNowTimeSecWithTimezone() gives them) on the same day of that clock, with a few
// seconds for the taps between; 0 when it may at once. An opening past the game's midnight
// reads on the boss screens as today's, long gone.
int secondsBeforeBossLead(time_t displayNow, int lead);

// Moves every world boss of `rows` that opens within the next hour of the game's clock an hour
// on, or to the day's start when that would pass the game's midnight. Five minutes and a minute
// before an opening the city pops up its boss notice over whatever screen a step has open, and
// the notice takes the step's touches: the run must not depend on the hour it is played at.
void holdWorldBossesPastTheRun(tagWorldBossSet* rows, int count, time_t displayNow);

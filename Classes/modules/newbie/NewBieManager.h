#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "comm/SingletonHolder.h"
#include "comm/TEventHandle.h"
#include "modules/common/RequestLock.h"

class TEvent;

namespace fightNS {

class MapBehaviorManager;

// Takes the announcements of newly opened functions; the main-city interface's controller
// queues their unlock animations.
class OpenedFuncAnnouncer {
public:
    virtual ~OpenedFuncAnnouncer() = default;
    virtual void addNewFunc(int uiId) = 0;
    virtual void addNewArena(int uiId) = 0;
    virtual void addNewSkill(int skillId) = 0;
    virtual void addNewGiftFunc(int uiId) = 0;
    virtual void addNewActivityFunc(int activityId) = 0;
};

// Screens during which the level-up checks wait, in the order they are asked.
extern const int ConflictUI[7];

// The newbie guide's driver: picks the guide (a tagNewBieSet row) that is due after a level-up,
// a quest list or a VIP change, or when a screen shows, runs it as a stage script, records
// finished guides on the server and lets held-back level gifts go as guides end. One per
// process; its listeners stay for the process. Main thread only.
class NewBieManager {
public:
    static constexpr int kGuideEnded = 921;
    static constexpr int kLevelGiftReleased = 922;
    static constexpr int kTopUpOffer = 153;

    NewBieManager();

    static constexpr int kGuideLeft = 369;
    static constexpr int kGuideSave = 192;

    static constexpr int kTutorialRaid = 1010;
    static constexpr int kRaidCreateRequest = 51, kRaidCreateAnswer = 52;
    static constexpr int kRaidStartNotify = 77;

    static NewBieManager* getInstance() { return SingletonHolder<NewBieManager>::Instance(); }

    // Starts the first tutorial raid: the player's scene becomes the raid, the raid is asked for,
    // and its start notice (77) leaves for the battle scene. One creation is out until its
    // answer (52) or its report after a drop; meanwhile this sends nothing. A refused or lost
    // creation stops waiting for the start.
    void GotoNewBieRaid();
    void onRaidStartNotify(TEvent* event);
    void onRaidCreateBack(TEvent* event);

    // Called by every map-script manager whose tree ended; deletes the guide's own runner, which
    // may be the caller, runs the checks again and, when no next guide started, posts 921 and
    // lets one held-back level gift go (922).
    void onAIFinish();

    // Announcement checks, then the guide pick; nothing while a screen of ConflictUI shows.
    void OnLevelUp();
    void OnQuestList() { OnLevelUp(); }
    // Starts the first due guide of kinds 2 to 6; on a map that is not a town map, or while a
    // guide runs, nothing; with none due, the city's animation queue goes on.
    void CheckNewbie();
    // The screen-shown guides: 21 the main city, 1 a dialogue box, 2 the stage map.
    void runOpenUIMapAI(int screenCode);
    void OnShowMainCity() {
        ++m_mainCityShows;
        runOpenUIMapAI(21);
    }
    void OnShowCopyInterface() { runOpenUIMapAI(2); }
    // Picks the guide and, when the guide switch is on and none runs, starts its script.
    void runNewBieMapAI(int guideId);

    void onAttrChanged(TEvent* event);
    void onTaskListBack(TEvent* event);
    void onTaskAcceptAnswer(TEvent* event);
    void onVipChanged(TEvent* event);
    void OnGetLevelReward(TEvent* event);
    // Leaves the current guide: every overlay of the running scene at z order 20 goes (kept
    // alive to the end of the frame, so a caller among them may return), touches come back and
    // local 369 is posted.
    void exitCurGuide();
    // Records the guide as finished; the first time only, the save (192) goes to the server.
    void setNewGuideID(int guideId);
    // 1 when the guide is recorded as finished, else 0.
    int isGuideFinished(int guideId) const;
    bool isMainQuestAcceped(int questId) const;
    // True for 0, with no main quest left, for the current main quest once done (state 2) and
    // for any quest before it along the chain (the walk is bounded by the table's size).
    bool isMainQuestFinished(int questId) const;
    // The dialogue box's guides; the shows are counted for the screens that call it.
    void OnShowNpcDialog() {
        ++m_npcDialogShows;
        runOpenUIMapAI(1);
    }
    // An ordinary town finished loading (counted for the city's tests): what is open now is
    // taken without announcement, then the checks.
    void OnEnterGame() {
        ++m_enterGames;
        initAllOpenedFunc();
        OnLevelUp();
    }

    // Rebuilds the lists of functions, activities and skills already open; announces nothing.
    void initAllOpenedFunc();
    // Each announces, once, every row of its kind that has opened since, and only while the
    // main-city interface exists.
    void CheckNewFuncOpen();
    void CheckNewArenaOpen();
    void CheckNewSkillOpen();
    void CheckNewNewGiftFuncOpen();
    void CheckNewNewActivityFuncOpen();
    std::vector<int> m_openedFuncs;
    std::vector<int> m_openedActivities;
    std::vector<int> m_openedSkills;
    // Where the checks announce; null: the city's unlock animations, while the interface has
    // registered its view for them.
    OpenedFuncAnnouncer* m_announcer = nullptr;

    // The functions that may be announced next: every function row but 32 with an order above 0.
    void initNextOpenFunc();
    // The one with the lowest order below 999 that the player's level or main quest still keeps
    // closed (the first of equal orders); 0 for none.
    int getNextOpenFunc() const;

    // Whether the guide's own stage script is running.
    bool isAIRun() const { return m_mapAI != nullptr; }
    int m_npcDialogShows = 0;
    int m_enterGames = 0;
    int m_mainCityShows = 0;

    MapBehaviorManager* m_mapAI = nullptr;
    std::vector<int> m_nextOpenFuncs;
    // Level gifts the city held back while a guide ran, first in first out.
    std::deque<uint64_t> m_levelGiftEvents;
    int m_lastLevel = 0;
    int m_curGuideId = 0;

private:
    bool conflictScreenShown() const;
    OpenedFuncAnnouncer* announcer() const;

    RequestLock m_raidCreateOut;
    TEventHandle<NewBieManager> m_raidStartHandle{this, &NewBieManager::onRaidStartNotify};
    std::vector<TEventHandle<NewBieManager>> m_handles;
    TEventHandle<NewBieManager> m_vipHandle{this, &NewBieManager::onVipChanged};
};

// Enter-city callback: the level-up checks, then the next callback of the tag.
void NewbieOnLevelup(unsigned long long data, int tag);

}  // namespace fightNS

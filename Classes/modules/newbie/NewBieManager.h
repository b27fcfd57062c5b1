#pragma once
#include <vector>

#include "comm/SingletonHolder.h"
#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

class MapBehaviorManager;

// The newbie guide's manager. Here the stage-script runner it may hold, which it deletes when
// its script ends and which the way back to login deletes, and the guide progress the stage
// scripts read and record; the guide itself comes with the main city.
class NewBieManager {
public:
    static constexpr int kGuideLeft = 369;
    static constexpr int kGuideSave = 192;

    static constexpr int kTutorialRaid = 1010;
    static constexpr int kRaidCreateRequest = 51;
    static constexpr int kRaidStartNotify = 77;

    static NewBieManager* getInstance() { return SingletonHolder<NewBieManager>::Instance(); }

    // Starts the first tutorial raid: the player's scene becomes the raid, the raid is asked for,
    // and its start notice (77) leaves for the battle scene.
    void GotoNewBieRaid();
    void onRaidStartNotify(TEvent* event);

    // Called by every map-script manager whose tree ended; deletes the guide's own runner, which
    // may be the caller.
    void onAIFinish();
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
    // The guide hooks of the quest dialog: when it shows, and when it or its conversation goes
    // (the level-up checks). Here they only count their calls; the checks come with the guide.
    void OnShowNpcDialog() { ++m_npcDialogShows; }
    void OnLevelUp() { ++m_levelUpChecks; }
    // A town was entered, and the main-city interface showed: counted the same way.
    void OnEnterGame() { ++m_enterGames; }
    void OnShowMainCity() { ++m_mainCityShows; }

    // The functions that may be announced next: every function row but 32 with an order above 0.
    void initNextOpenFunc();
    // The one with the lowest order below 999 that the player's level or main quest still keeps
    // closed (the first of equal orders); 0 for none.
    int getNextOpenFunc() const;

    // Whether the guide's own stage script is running.
    bool isAIRun() const { return m_mapAI != nullptr; }
    int m_npcDialogShows = 0;
    int m_levelUpChecks = 0;
    int m_enterGames = 0;
    int m_mainCityShows = 0;

    MapBehaviorManager* m_mapAI = nullptr;
    std::vector<int> m_nextOpenFuncs;

private:
    TEventHandle<NewBieManager> m_raidStartHandle{this, &NewBieManager::onRaidStartNotify};
};

}  // namespace fightNS

#pragma once
#include <functional>

#include "comm/TEventHandle.h"

class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

class Entity;
class EntityMove;

// The city's quest tracker: below level 15 a tap walks the player to the current main quest
// (its accepting or handing-in character, here or in another town, or the raid portal); from
// level 15 it opens the quest screen. One walk at a time: a walk it started blocks further
// taps until the player's own walk ends (919). Main thread only.
class MainCityQuestTracker {
public:
    static constexpr int kQuestScreen = 38;
    static constexpr int kQuestScreenOpened = 332;
    static constexpr int kWalkEnded = 919;
    static constexpr int kClickSound = 25;
    static constexpr int kWalkBelowLevel = 15;
    static constexpr int kNoQuest = 9999;
    static constexpr float kPortalRise = 130;
    static constexpr float kTownPortalShift = 150;

    // `target` holds the interface's screens; `guideCleanUp` runs first on every tap.
    MainCityQuestTracker(cocos2d::Node* target, std::function<void()> guideCleanUp);
    ~MainCityQuestTracker();
    MainCityQuestTracker(const MainCityQuestTracker&) = delete;
    MainCityQuestTracker& operator=(const MainCityQuestTracker&) = delete;

    void onSecrectaryClick(TEvent* event);
    void onWalkEnded(TEvent* event);
    bool isWalking() const { return m_walk != nullptr; }
    // The walk it started, until the player's own walk ends.
    const EntityMove* getWalk() const { return m_walk; }

private:
    void walkToQuest();
    void walkToCharacter(Entity* role, int npcId);
    void showFindWay();

    cocos2d::Node* m_target = nullptr;
    std::function<void()> m_guideCleanUp;
    EntityMove* m_walk = nullptr;
    TEventHandle<MainCityQuestTracker> m_walkEnded{this, &MainCityQuestTracker::onWalkEnded};
};

}  // namespace fightNS

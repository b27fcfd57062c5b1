#pragma once
#include "inc/BehaviorAction.h"

namespace cocos2d {
class Sprite;
}

namespace fightNS {

// The blinking boss warning over the battle's root layer, with its sound (sound entry 37) in
// place of the music. One banner at most, shared by every instance.
class ShowBossWarn : public BehaviorAction {
public:
    static constexpr int kWarningSound = 37;

    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}

    // Shows a banner without removing an earlier one.
    static void impl();
    // Removes the banner when there is one.
    static void stopBossWarn();
    static cocos2d::Sprite* banner();
};

// Gives the scene its music back and removes the warning.
class StopBossWarn : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    static void impl();
};

// Plays the slow-motion boss death and succeeds when it has ended.
class ShowBossDieEffect : public BehaviorAction {
public:
    static BehaviorAction* create();
    ~ShowBossDieEffect() override;
    void onEnter() override;
    void onExit() override;

private:
    bool m_waiting = false;
};

class StopBGMAction : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
};

// Stops the music and plays sound entry "BGMId" (music or effect, as the entry says).
class ShowBGMAction : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
};

}  // namespace fightNS

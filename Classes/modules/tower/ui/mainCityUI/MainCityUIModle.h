#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CModle.h"

class BossRaidInfoAnswer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

class MainCityRedPoint;
class RequestLock;

// The summoned boss the server last opened (698).
struct CallBossData {
    uint32_t bossId = 0;
    uint32_t bossType = 0;
    std::string name;
};

// The main-city interface's model: asks once for the friend list (274) and the tower's last
// ranking (637); hears the attribute answer (48), the quest list (95), the mail list (106),
// new mail (109), the level reward (301) and the boss raids (602); runs the guide's level
// check when the day changes (904). Removes all of it when it goes. Main thread only.
class MainCityUIModle : public CModle {
public:
    static constexpr int kFriendList = 274;
    static constexpr int kTowerPrevRank = 637;
    static constexpr int kBossNoticeLead = 300;
    static constexpr unsigned kCallBossScreen = 168;

    // What the interface does for the model; each may be empty.
    struct Display {
        std::function<void()> onStrengthReset;
        std::function<void()> playTaskFinishAnimation;
        std::function<void()> checkIsShowTheLevelRewardBtn;
        std::function<void(int seconds, int bossType, const std::string& name, unsigned bossId)> worldBossAdNotify;
        std::function<const CallBossData&()> calledBoss;
    };

    MainCityUIModle(MainCityRedPoint* redPoints, Display display);
    ~MainCityUIModle() override;
    void inited() override;

    void onAttrBack(TEvent* event);
    void onQuestListBack(TEvent* event);
    void onMailListBack(TEvent* event);
    void onNewMailBack(TEvent* event);
    void onLevelRewardBack(TEvent* event);
    void onBossInfoAnswer(TEvent* event);
    void onFrame(TEvent* event);
    void showBossRaidEffect();
    // Buys the stamina reset (196, 60 points of the prop) under `lock`.
    static void onPropBuyCall(RequestLock& lock, int propId);

    bool bossEffectShown = false;
    uint64_t lastDayCheck = 0;

private:
    void checkWorldBosses(const BossRaidInfoAnswer& answer);
    void checkCalledBoss(const BossRaidInfoAnswer& answer);

    MainCityRedPoint* m_redPoints;
    Display m_display;
    TEventHandle<MainCityUIModle> m_attr{this, &MainCityUIModle::onAttrBack};
    TEventHandle<MainCityUIModle> m_quests{this, &MainCityUIModle::onQuestListBack};
    TEventHandle<MainCityUIModle> m_mails{this, &MainCityUIModle::onMailListBack};
    TEventHandle<MainCityUIModle> m_newMail{this, &MainCityUIModle::onNewMailBack};
    TEventHandle<MainCityUIModle> m_levelReward{this, &MainCityUIModle::onLevelRewardBack};
    TEventHandle<MainCityUIModle> m_bosses{this, &MainCityUIModle::onBossInfoAnswer};
    TEventHandle<MainCityUIModle> m_frame{this, &MainCityUIModle::onFrame};
};

}  // namespace fightNS

#pragma once
#include <set>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "modules/battle/ui/BattleScrollAd.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

using AdAniDataEntry = BattleAdAniDataEntry;
using ScrollAdAniData = BattleScrollAdAniData;

// The city interface's strip: the battle strip's notices, queue and playback, with the city's
// own boss countdown (five minutes, 60 and 30 seconds, the start), the boss tip (town screen
// 181) popped up five minutes and one minute ahead, the "boss" marker lit when a scheduled
// notice starts the strip while the world boss is open, and the queue emptied on the return
// from the background (916). Timers live on the interface's main layer and die with it. The
// interface owns one. Main thread only.
class MainCityScrollAd : public BattleScrollAd {
public:
    static constexpr unsigned kBossTipScreen = 181;
    static constexpr int kWorldBossFunction = 50;
    static constexpr int kEnterForeground = 916;

    // `mainLayer` holds the strip ("ad_container", "ad_node", "ad") and "boss"; the boss
    // tip opens on `target`.
    MainCityScrollAd(GUILayer* mainLayer, cocos2d::Node* target);
    ~MainCityScrollAd() override;

    void worldBossAdNotify(int seconds, int bossType, std::string name, unsigned int bossId);
    void onEnterFrame(float dt) { onEnterFrame2(dt); }
    void onEnterForeGround(TEvent* = nullptr) { clearQueue(); }

protected:
    std::vector<int> bossSecondLeads() const override { return {60, 30}; }
    void onBossLeadScheduled(int bossId, const std::string& name, int lead, unsigned long long delay) override;
    void onTimedStripStarted() override;

private:
    cocos2d::Node* m_target;
    std::set<std::string> m_tipKeys;  // scheduled on the main layer
    TEventHandle<MainCityScrollAd> m_foreground{this, &MainCityScrollAd::onEnterForeGround};
};

}  // namespace fightNS

#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "modules/battle/ui/HudSubMediator.h"
#include "modules/battle/ui/WatchedFighter.h"

class EnterFrameCallSystem;
class TEvent;

namespace cocos2d {
class Action;
class Label;
class Sprite;
}

namespace fightNS {

// The combo counter on the layout node "hits": the digits of the current combo in its child
// "hits", beside "orangeHits". Hidden at first.
class HitUIMediator : public HudSubMediator {
public:
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible) override;
    // The longest combo of the battle.
    int getMaxCombo() const;

    cocos2d::Node* getHits() const { return m_hits; }
    // The battle screen's labels of the player's total damage ("my") and of the reward
    // multiplier ("coinNum"); both belong to the screen's layout, which outlives this display.
    void setTotalLabels(cocos2d::Label* damage, cocos2d::Label* multiplier) {
        m_damageLabel = damage;
        m_multiplierLabel = multiplier;
    }
    cocos2d::Label* getDamageLabel() const { return m_damageLabel; }
    cocos2d::Label* getMultiplierLabel() const { return m_multiplierLabel; }

private:
    cocos2d::Node* m_hits = nullptr;
    cocos2d::Node* m_orangeHits = nullptr;
    cocos2d::Label* m_damageLabel = nullptr;
    cocos2d::Label* m_multiplierLabel = nullptr;
};

// Counts the hits the player lands (613 records whose attacker is the player's own id);
// a combo lapses once 3 whole server seconds have passed since its last counted hit. Keeps the
// longest combo and whether every combo held until the boss died (657), answered to the
// settlement query 622 with 623 and 628.
class HitUIController : public CControler {
public:
    static constexpr int kHit = 613;
    static constexpr int kQuery = 622;
    static constexpr int kBossDied = 657;
    static constexpr int kMaxCombo = 623;
    static constexpr int kUnbroken = 628;
    static constexpr uint64_t kLapseSeconds = 3;

    ~HitUIController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* event);
    void sendMaxCombo(TEvent* event);
    void onBossDie(TEvent* event);
    void closeHit(float dt);
    void refreshHit(int count);
    void configAnimation();
    // Every counted hit: the player's total damage and, on the gold activity's maps, the
    // multiplier of its share of `damaged`'s maximum HP.
    void refreshTotals(const EntityJudge* damaged);
    // lo at no damage, rising on a cosine towards hi as damage reaches maxHp (3.14, truncated).
    static int rewardMultiplier(int lo, int hi, uint32_t damage, uint32_t maxHp);
    HitUIMediator* getMediator() const { return static_cast<HitUIMediator*>(m_mediator); }

    int m_maxCombo = 0;
    WatchedFighter m_lastJudge;  // the fighter damaged last
    int m_count = 0;
    uint64_t m_lastHitTime = 0;
    bool m_begun = false;
    bool m_bossDied = false;
    int32_t m_unbroken = 1;

private:
    // The counter's digit sprites and its pulse, kept (retained) and used again: a counted hit
    // made a sprite a digit and five objects of its pulse.
    std::vector<cocos2d::Sprite*> m_digits;
    cocos2d::Action* m_pulse = nullptr;
    EnterFrameCallSystem* m_call = nullptr;
    TEventHandle<HitUIController> m_hitHandle{this, &HitUIController::onShow};
    TEventHandle<HitUIController> m_queryHandle{this, &HitUIController::sendMaxCombo};
    TEventHandle<HitUIController> m_bossHandle{this, &HitUIController::onBossDie};
};

class HitUIModel : public CModle {};

}  // namespace fightNS

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "comm/TEventHandle.h"
#include "modules/common/ViewEvents.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class AnimLabel;
class TipsNode;

// What tells the guild-boss result from the pet dealer's: both share one layout and one flow.
struct BossSettlementProfile {
    int screenId;
    bool visibleAtOnce;      // else hidden until the reward answer, then opened with the effect
    bool modelPostsFightOver;
    int hpRequest;           // 790 or 738
    int rewardAnswer;        // 791 or 739
    int backSound;           // 0 for none
};

// The reward answer; the controller's initData fills the screen from it.
class BossSettlementModel : public CModle {
public:
    explicit BossSettlementModel(const BossSettlementProfile& profile) : m_profile(profile) {}
    ~BossSettlementModel() override;
    void inited() override;
    void onMainCityCall();
    void onRewardBack(TEvent* event);

protected:
    const BossSettlementProfile& m_profile;
    TEventHandle<BossSettlementModel> m_rewardHandle{this, &BossSettlementModel::onRewardBack};
};

// Keeps the fight's total damage (626) and the boss's remaining HP (627, which it reports to
// the server), counts the answer's values up and opens the tips of a touched drop.
class BossSettlementController : public CControler {
public:
    static constexpr int kValues = 4;

    explicit BossSettlementController(const BossSettlementProfile& profile) : m_profile(profile) {}
    ~BossSettlementController() override;
    void inited() override;

    void getTotalDamage(TEvent* event);
    void getMonsterCurrentHp(TEvent* event);
    void onTheMaincityClick(TEvent* event);
    void onTouchUp(TEvent* event);
    // `answer` is the screen's reward answer (791 or 739); null after an error.
    void initData(void* answer);
    void checkTouchUp(cocos2d::Touch* touch);
    bool touchButton(cocos2d::Vec2 point, cocos2d::Sprite* icon);
    void showRewardTips(int id, cocos2d::Sprite* icon);

    int getTotalDamageValue() const { return m_totalDamage; }
    int getRemainingHp() const { return m_remainingHp; }
    bool hasHp() const { return m_hasHp; }
    const std::vector<cocos2d::Sprite*>& getTouchList() const { return m_icons; }
    TipsNode* getTips() const { return m_tips; }
    // The answer's result.
    virtual uint32_t resultOf(void* answer) const = 0;

protected:
    // The four counted values in label order ("exp", "gold", "fame", "otherNum") and the
    // drops, from the answer.
    virtual void valuesOf(void* answer, int (&values)[kValues]) = 0;
    virtual void fillDrops(void*) {}
    // Sends the HP report.
    virtual void reportHp(int remaining) = 0;

    const BossSettlementProfile& m_profile;
    int m_totalDamage = 0;
    int m_remainingHp = 0;
    bool m_hasHp = false;
    int m_values[kValues] = {};
    std::vector<cocos2d::Sprite*> m_icons;  // in fill order, retained
    TipsNode* m_tips = nullptr;

private:
    TEventHandle<BossSettlementController> m_damageHandle{this, &BossSettlementController::getTotalDamage};
    TEventHandle<BossSettlementController> m_hpHandle{this, &BossSettlementController::getMonsterCurrentHp};
    ViewEvents<BossSettlementController> m_events;
};

// The boss result screen's view: the boss icon, killed or not, the damage, four counted
// values and, for the pet dealer, the drop slots "icon%d", "frame%d", "number%d".
class BossSettlementMediator : public LayoutMediator {
public:
    explicit BossSettlementMediator(const BossSettlementProfile& profile);
    ~BossSettlementMediator() override;
    void inited() override;

    // Visibility and touches; showing runs the open effect.
    void setVisible(bool visible);
    const BossSettlementProfile& profile() const { return m_profile; }
    cocos2d::Node* getTipsContainer() const { return m_tipsContainer; }
    AnimLabel* countLabel(int i) const { return m_counts[i].get(); }

    cocos2d::Sprite* icon = nullptr;
    cocos2d::Node* Bossjisha = nullptr;
    cocos2d::Node* weijisha = nullptr;
    cocos2d::Label* damage = nullptr;
    cocos2d::Label* values[BossSettlementController::kValues] = {};

protected:
    // The map whose icon the screen shows; 0 for none.
    virtual int iconMapId() = 0;

    const BossSettlementProfile& m_profile;
    cocos2d::Node* m_tipsContainer = nullptr;
    std::unique_ptr<AnimLabel> m_counts[BossSettlementController::kValues];
};

}  // namespace fightNS

#pragma once
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"

class EnterFrameCallSystem;
class GUILayer;
class RewardData;
class TEvent;
namespace cocos2d {
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class SHVRewardModel : public CModle {};

// Locks touches for 2 s; after that any touch that begins on the popup closes it.
class SHVRewardController : public CControler {
public:
    static constexpr float kTouchLock = 2.0f;

    ~SHVRewardController() override;
    void initModle() override;
    void inited() override;
    void onTouchDown(TEvent* event);
    void enableTouch(float dt);
    // Releases battle screen 52; this controller goes with it.
    void close();

private:
    EnterFrameCallSystem* m_enterFrame = nullptr;
    float m_lock = 0;
    ViewEvents<SHVRewardController> m_events;
};

// Battle screen 52, the tower reward popup: a vertical list of cards, the first-time stars
// first (80 apart from y 0), then one card of the reward's items.
class SHVRewardMediator : public LayoutMediator {
public:
    static constexpr int kScreenId = 52;
    static constexpr float kCardHeight = 80;
    static constexpr float kWidth = 380;

    SHVRewardMediator();
    void inited() override;
    void initContorler() override;

    void setSerialNum(int serial) { m_serial = serial; }
    void setData(bool tenSecond, bool alwaysCombo, bool unharmed);
    void setItemData(RewardData& reward);

    cocos2d::extension::ScrollView* getList() const { return m_list; }
    int getCardCount() const { return m_cards; }

private:
    void fitList();

    cocos2d::extension::ScrollView* m_list = nullptr;
    int m_serial = 0;
    int m_cards = 0;
};

}  // namespace fightNS

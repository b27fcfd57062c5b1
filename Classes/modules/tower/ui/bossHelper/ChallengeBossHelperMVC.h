#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/bossHelper/FriendHelperNode.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class ChallengeBossHelperMediator;

// Picking one helper (a friend, or the robot of the player's job) and starting the boss raid
// with it (51). A cooling helper costs diamonds and is confirmed first. The answer 52 re-arms the
// start button: 0 ends there, 44 too, any other code asks for the helper's price (539).
class ChallengeBossHelperController : public CControler {
public:
    ~ChallengeBossHelperController() override;
    void inited() override;
    void initModle() override;

    void onCloseClick(TEvent* event);
    void onStartClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);
    void showWarningDialog(int textId);
    void onCreateAnswer(uint32_t result);
    void onRaidStart(int raid);
    // The creation was lost at a drop: the start may be pressed again.
    void onCreateLost() { m_canStart = true; }

    int getSelectedCard() const { return m_card; }
    uint64_t getSelectedHelper() const { return m_helper; }
    int getPendingCost() const { return m_cost; }
    bool canStart() const { return m_canStart; }

private:
    ChallengeBossHelperMediator* screen() const;
    void startRaid(int cost);

    bool m_claimed = false;
    int m_card = -1;
    uint64_t m_helper = 0;
    int m_cost = 0;
    bool m_canStart = true;
    int m_helpNumber = 0;
    bool m_left = false;
    ViewEvents<ChallengeBossHelperController> m_events;
    TEventHandle<ChallengeBossHelperController> m_cancel{this, &ChallengeBossHelperController::onCancelClick};
    TEventHandle<ChallengeBossHelperController> m_certain{this, &ChallengeBossHelperController::onCertainClick};
};

// Town screen 30 from "ui/ChallengeBoss/FriendHelpGUILayer.ccbi": one card per helper in the
// scroll view, rebuilt on every friend list (275), which also asks for the cool-downs (388).
class ChallengeBossHelperMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 30;
    static constexpr int kCards = 100;

    ChallengeBossHelperMediator();
    ~ChallengeBossHelperMediator() override;
    void inited() override;
    void initContorler() override;
    void setVisible(bool show);
    void setRaidId(int raid) { m_raid = raid; }
    int getRaidId() const { return m_raid; }
    void initData();

    cocos2d::extension::ScrollView* getScroll() const { return m_scroll; }
    cocos2d::Node* getLight() const { return m_light; }
    FriendHelperNode* card(int k) const { return k >= 0 && k < kCards ? m_cards[static_cast<size_t>(k)].get() : nullptr; }
    const std::vector<cocos2d::Node*>& hitAreas() const { return m_hitAreas; }
    ChallengeBossHelperController* controller() const { return static_cast<ChallengeBossHelperController*>(m_controller); }

private:
    cocos2d::extension::ScrollView* m_scroll = nullptr;  // inside m_view
    cocos2d::Node* m_light = nullptr;                    // inside m_view
    cocos2d::Node* m_cardParent = nullptr;               // "pNode", inside m_view
    std::vector<cocos2d::Node*> m_hitAreas;              // each card's "bg"
    std::array<std::unique_ptr<FriendHelperNode>, kCards> m_cards;
    int m_raid = 0;
};

class ChallengeBossHelperModel : public CModle {
public:
    static constexpr int kFriendRequest = 274, kFriendAnswer = 275, kCoolDownRequest = 388, kCreateRequest = 51,
                         kCreateAnswer = 52, kStartNotify = 77;

    ~ChallengeBossHelperModel() override;
    void inited() override;
    void requestFriendList();
    void requestCoolDowns();
    void onRaidCreateCall(int raid, int cost, unsigned long long helperId);
    void onFriendList(TEvent* event);
    void onCreateBack(TEvent* event);
    void onStartNotify(TEvent* event);

private:
    ChallengeBossHelperController* controller() const { return static_cast<ChallengeBossHelperController*>(m_controller); }

    bool m_listening = false;
    RequestLock m_createOut;  // a creation spends a try: one out until its answer or its report
    TEventHandle<ChallengeBossHelperModel> m_friends{this, &ChallengeBossHelperModel::onFriendList};
    TEventHandle<ChallengeBossHelperModel> m_created{this, &ChallengeBossHelperModel::onCreateBack};
    TEventHandle<ChallengeBossHelperModel> m_started{this, &ChallengeBossHelperModel::onStartNotify};
};

}  // namespace fightNS

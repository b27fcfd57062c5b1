#pragma once
#include <array>
#include <cstdint>

#include "TowerWeek.h"
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/tower/ui/thousandTowerUI/SHVScoreData.h"

class GUILayer;
class TEvent;
class ThousandTowerGetInfoAnswer;
class ThousandTowerHistoryRecordAnswer;
class ThousandTowerRaidRankAnswer;
namespace cocos2d {
class Node;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class SHVMonsterNode;

// The tower's floors, five to a page: N floors passed, floor N + 1 the next to fight. The
// state comes from 630 (floors passed, with their raid ids), 640 (scores and marks of every
// floor reached, which never unlock one) and 632 (the week's floor). A selected floor shows its
// score, marks and recommended capacity; start fights the next floor or jumps back to it, the
// rapid pass button opens the rapid pass on the next floor or replays a passed one.
class SHVMainUIController : public CControler {
public:
    static constexpr int kSlots = 5;
    static constexpr int kMaxFloors = TowerFloorRecords::kMaxFloors;
    static constexpr int kTopFloor = 100;

    ~SHVMainUIController() override;
    void inited() override;
    void initModle() override;
    CMediator* getMediator() const { return m_mediator; }
    class SHVMainUIModel* getModel() const;

    void initRaidData();
    void initData();
    void resetInfo();
    // The first floor above `passed` whose row carries a reward, in table order; 0 when none.
    int getNextRaidReward(int passed) const;
    void goToPage(int value);
    void selectRaid(int slot);
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    // Whether the touch lies within 80 across and 125 up and down of the node.
    bool touchButton(cocos2d::Touch* touch, cocos2d::Node* node) const;
    void refreshPlayerInfo(TEvent* event);

    void onInfoAnswer(const ThousandTowerGetInfoAnswer& answer);
    void onHistoryAnswer(const ThousandTowerHistoryRecordAnswer& answer);
    void onRankAnswer(const ThousandTowerRaidRankAnswer& answer);

    void onCloseClick(TEvent* event);
    void onLeftClick(TEvent* event);
    void onRightClick(TEvent* event);
    void onRapidPassClick(TEvent* event);
    void onStartClick(TEvent* event);
    void onRankClick(TEvent* event);
    void onAwardClick(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);

    SHVMonsterNode* slot(int k) const { return k >= 0 && k < kSlots ? m_nodes[static_cast<size_t>(k)] : nullptr; }
    // Floor `floor`'s record; a zero record for a floor no answer named.
    SHVScoreData record(int floor) const;
    int getPage() const { return m_page; }
    int getPassed() const { return m_passed; }
    int getWeekFloor() const { return m_weekFloor; }
    int getBestFloor() const { return m_bestFloor; }
    int getFloorCount() const { return m_floorCount; }
    int getCurrent() const { return m_current; }

private:
    class SHVMainUIMediator* screen() const;
    void jumpToProgress();
    bool replayAllowed(int raid) const;

    std::array<SHVMonsterNode*, kSlots> m_nodes{};  // children of the strip, which the view holds
    TowerFloorRecords m_records;
    std::array<int, kMaxFloors> m_raidIds{};
    int m_page = 0;
    int m_passed = 0;
    int m_score = 0;
    int m_weekFloor = 0;
    int m_bestFloor = 0;
    int m_dice = 0;
    int m_diceUsed = 0;
    int m_floorCount = 0;
    bool m_touchBegan = false;
    int m_current = 0;
    ViewEvents<SHVMainUIController> m_events;
    TEventHandle<SHVMainUIController> m_purse{this, &SHVMainUIController::refreshPlayerInfo};
};

// Town screen 179: the view from "ui/Mercenary/Storvaharnvelt1.ccbi" with the floor strip in
// "node1". Opened by the tower ranking, which closes itself.
class SHVMainUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 179;
    static constexpr float kStripWidth = 800;
    static constexpr float kStripHeight = 280;

    SHVMainUIMediator();
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);

    cocos2d::extension::ScrollView* getStrip() const { return m_strip; }
    SHVMainUIController* controller() const { return static_cast<SHVMainUIController*>(m_controller); }

private:
    cocos2d::extension::ScrollView* m_strip = nullptr;  // a child of the view
};

// Asks for the history (639 for floor 0), the tower state (629) and the ranking (631) on
// opening and hands the answers to the controller. The battle start (77) leaves the city only
// for the raid this screen asked for.
class SHVMainUIModel : public CModle {
public:
    static constexpr int kInfoRequest = 629, kInfoAnswer = 630;
    static constexpr int kRankRequest = 631, kRankAnswer = 632;
    static constexpr int kHistoryRequest = 639, kHistoryAnswer = 640;
    static constexpr int kCreateRequest = 51, kCreateAnswer = 52, kStartNotice = 77;

    ~SHVMainUIModel() override;
    void inited() override;
    void onSHVRankCall();
    void SendCreateRaid(unsigned int raid);
    unsigned int getRaid() const { return m_raid; }
    // A floor's fight costs an entry: one creation out until its answer or its report.
    bool creating() const { return m_createOut.locked(); }

    void onGetInfoData(TEvent* event);
    void onRaidCreateBack(TEvent* event);
    void onRaidStartNotify(TEvent* event);
    void onGetHistoryRecord(TEvent* event);
    void onGetRankData(TEvent* event);

private:
    SHVMainUIController* controller() const { return static_cast<SHVMainUIController*>(m_controller); }

    bool m_listening = false;
    unsigned int m_raid = 0;
    RequestLock m_createOut;
    TEventHandle<SHVMainUIModel> m_info{this, &SHVMainUIModel::onGetInfoData};
    TEventHandle<SHVMainUIModel> m_created{this, &SHVMainUIModel::onRaidCreateBack};
    TEventHandle<SHVMainUIModel> m_started{this, &SHVMainUIModel::onRaidStartNotify};
    TEventHandle<SHVMainUIModel> m_history{this, &SHVMainUIModel::onGetHistoryRecord};
    TEventHandle<SHVMainUIModel> m_rank{this, &SHVMainUIModel::onGetRankData};
};

}  // namespace fightNS

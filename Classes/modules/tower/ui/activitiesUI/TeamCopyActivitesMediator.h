#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/activitiesUI/TeamScoreData.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
class RaidRoomListExAnswer;
class RaidRoomQuickJoinAnswer;
class RaidRoomRecordAnswer;
struct tagUnLockCond;
namespace cocos2d {
class Node;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class RoomNode;
class TeamCopyNode;
class TeamCopyActivitesModel;

// The team copies five to a page and the open rooms of the selected one. Create, quick join
// and a touched room pass one gate: stamina, then tries (the benefit-time notice opens
// instead), then the stage's level. A room created (661) or joined (665) opens the waiting
// room above the main city's interface; this screen stays open beneath it.
class TeamCopyActivitesController : public CControler {
public:
    static constexpr int kCards = 5;
    static constexpr int kRoomSlots = 10;
    static constexpr int kMaxCopies = 150;
    static constexpr float kRowHeight = 50, kMinContent = 230, kScrollWidth = 380;

    ~TeamCopyActivitesController() override;
    void inited() override;
    void initModle() override;
    TeamCopyActivitesModel* getModel() const;

    void initRaidData();
    void initBossData();
    void gotoPage(int page);
    void updateSelect(int index);
    void initRoomData();
    void resetRoomData();
    void selectRoom(int slot);
    // 1 when the touch lies within 55 of the node on both axes.
    int touchButton(cocos2d::Touch* touch, cocos2d::Node* node) const;
    bool checkTouchDown(cocos2d::Touch* touch);
    bool checkTouchUp(cocos2d::Touch* touch);
    // True when no level condition of the stage is above the player's level.
    bool unLock(const tagUnLockCond* conditions) const;
    void showWarningDialog(int textId);

    void onRoomList(const RaidRoomListExAnswer& answer);
    void onRecords(const RaidRoomRecordAnswer& answer);
    void onRoomCreated();
    void onRoomJoined(const RaidRoomQuickJoinAnswer& answer);

    void onSingleClick(TEvent* event);
    void onReturnClick(TEvent* event);
    void onCreatClick(TEvent* event);
    void onAddClick(TEvent* event);
    void onSweepClick(TEvent* event);
    void onLeftClick(TEvent* event);
    void onRightClick(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);
    void onResetCertainClick(TEvent* event);

    TeamCopyNode* card(int k) const { return k >= 0 && k < kCards ? m_cards[static_cast<size_t>(k)] : nullptr; }
    RoomNode* room(int k) const { return k >= 0 && k < kRoomSlots ? m_rooms[static_cast<size_t>(k)] : nullptr; }
    const std::vector<TeamScoreData>& catalogue() const { return m_catalogue; }
    int getPage() const { return m_page; }
    int getLastPage() const { return m_lastPage; }
    int getSelected() const { return m_selected; }
    int getRowsShown() const { return m_rowsShown; }
    uint64_t getSelectedRoom() const { return m_selectedRoom; }

private:
    enum class Gate { Pass, Stop, Locked };
    class TeamCopyActivitesMediator* screen() const;
    const TeamScoreData* selectedRecord() const;
    // Stamina, tries, then level; `Locked` after the level notice.
    Gate entryGate(int kind, uint64_t roomId, int rowsShown);
    void createRoom();
    int selectedBuyTimes() const;

    std::array<TeamCopyNode*, kCards> m_cards{};     // children of "figure_node"
    std::array<RoomNode*, kRoomSlots> m_rooms{};     // children of the scroll view
    std::vector<TeamScoreData> m_catalogue;
    std::vector<RoomData> m_roomList;
    int m_rowsShown = 0;
    int m_page = 0;
    int m_lastPage = 0;
    int m_selected = 0;
    uint64_t m_selectedRoom = 0;
    int m_touched = -1;
    bool m_armed = false;
    cocos2d::Vec2 m_touchStart;
    ViewEvents<TeamCopyActivitesController> m_events;
    TEventHandle<TeamCopyActivitesController> m_cancel{this, &TeamCopyActivitesController::onCancelClick};
    TEventHandle<TeamCopyActivitesController> m_certain{this, &TeamCopyActivitesController::onCertainClick};
    TEventHandle<TeamCopyActivitesController> m_resetCertain{this, &TeamCopyActivitesController::onResetCertainClick};
};

// Town screen 177 from "ui/CopyActivites/TheTeamCopyActivites.ccbi".
class TeamCopyActivitesMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 177;

    TeamCopyActivitesMediator();
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);

    cocos2d::extension::ScrollView* getScroll() const;
    TeamCopyActivitesController* controller() const { return static_cast<TeamCopyActivitesController*>(m_controller); }
};

// The copy screen's requests. A join answer (665) is this screen's only while its own join
// request is out; the benefit-time notice's requests count as this screen's.
class TeamCopyActivitesModel : public CModle {
public:
    static constexpr int kCreateRequest = 660, kCreateAnswer = 661;
    static constexpr int kListRequest = 662, kListAnswer = 663;
    static constexpr int kJoinRequest = 664, kJoinAnswer = 665;
    static constexpr int kRecordRequest = 676, kRecordAnswer = 677;
    static constexpr int kBuyRequest = 690, kBuyAnswer = 691;

    ~TeamCopyActivitesModel() override;
    void inited() override;
    // Each sends nothing while one of its own kind is out.
    void onRoomCreateCall(int teamCopyId);
    void onRoomListCall();
    void onRoomJoin(int teamCopyId, uint64_t roomId);
    void onRecordCall();
    void onBuyTimesCall(int teamCopyId);
    // The model of the open copy screen, or null.
    static TeamCopyActivitesModel* current();

    void onRoomCreateBack(TEvent* event);
    void onRoomListBack(TEvent* event);
    void onRoomJoinBack(TEvent* event);
    void onRecordBack(TEvent* event);
    void onBuyTimesBack(TEvent* event);

private:
    TeamCopyActivitesController* controller() const { return static_cast<TeamCopyActivitesController*>(m_controller); }

    bool m_listening = false;
    // Each spends a try: one creation, one join and one tries purchase out, each until its
    // answer or its report after a drop.
    RequestLock m_createOut, m_joinOut, m_buyOut;
    TEventHandle<TeamCopyActivitesModel> m_created{this, &TeamCopyActivitesModel::onRoomCreateBack};
    TEventHandle<TeamCopyActivitesModel> m_list{this, &TeamCopyActivitesModel::onRoomListBack};
    TEventHandle<TeamCopyActivitesModel> m_joined{this, &TeamCopyActivitesModel::onRoomJoinBack};
    TEventHandle<TeamCopyActivitesModel> m_records{this, &TeamCopyActivitesModel::onRecordBack};
    TEventHandle<TeamCopyActivitesModel> m_bought{this, &TeamCopyActivitesModel::onBuyTimesBack};
};

}  // namespace fightNS

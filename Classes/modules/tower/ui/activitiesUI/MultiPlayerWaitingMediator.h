#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "SceneAddPlayerNotify.pb.h"
#include "comm/TEventHandle.h"
#include "engine/EditBoxDelegate.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Sprite;
class Touch;
namespace ui {
class EditBox;
}
namespace extension {
class TableView;
}
}  // namespace cocos2d

namespace fightNS {

class MultiPlayerWaitingModel;

// The room's seats, its owner's marks and kick buttons, the reward icons and the team chat.
// Touches on a seat, a kick button or a reward icon act when the touch ends on what it began
// on. A member who is not the owner may neither kick nor touch an empty seat.
class MultiPlayerWaitingController : public CControler {
public:
    static constexpr int kSeats = 3;
    static constexpr int kKickBase = 10;

    ~MultiPlayerWaitingController() override;
    void inited() override;
    void initModle() override;
    MultiPlayerWaitingModel* getModel() const;

    void initData();
    void kickPlayer(uint64_t playerId);
    void lockPlayerPos(uint64_t seat, int status);
    void readyNotify(uint64_t playerId, int status);
    void setTeamLeader(uint64_t playerId);
    void selectPlayer(uint64_t playerId);
    void showRewardTips(int itemId, cocos2d::Sprite* icon);
    bool checkTouchDown(cocos2d::Touch* touch);
    bool checkTouchUp(cocos2d::Touch* touch);
    void setNotify(const SceneAddPlayerNotify& notify) { m_notify = notify; }

    void onCloseClick(TEvent* event);
    void onStartClick(TEvent* event);
    void onInvitionClick(TEvent* event);
    void onSendClick(TEvent* event);
    void onChatClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onChatNotify(TEvent* event);
    void onChatAnswer(TEvent* event);

private:
    class MultiPlayerWaitingMediator* screen() const;
    // The item a touch lies on, or -1: a seat (0 to 2), a kick button (10 to 12) or a reward
    // icon's item id.
    int itemAt(cocos2d::Touch* touch) const;

    bool m_armed = false;
    int m_touched = -1;
    SceneAddPlayerNotify m_notify;
    std::deque<std::string> m_sent;  // own lines sent and not yet answered
    bool m_listening = false;
    ViewEvents<MultiPlayerWaitingController> m_events;
    TEventHandle<MultiPlayerWaitingController> m_chatNotify{this, &MultiPlayerWaitingController::onChatNotify};
    TEventHandle<MultiPlayerWaitingController> m_chatAnswer{this, &MultiPlayerWaitingController::onChatAnswer};
};

// Common screen 0, the waiting room, from "ui/CopyActivites/CreatRoom.ccbi" above the main
// city's interface. Each seat owns its figure. Hiding empties the seats; the next opening
// makes the screen anew.
class MultiPlayerWaitingMediator : public LayoutMediator,
                                   public cocos2d::ui::EditBoxDelegate,
                                   public cocos2d::extension::TableViewDelegate,
                                   public cocos2d::extension::TableViewDataSource {
public:
    static constexpr unsigned kScreen = 0;
    static constexpr int kSeats = MultiPlayerWaitingController::kSeats;
    static constexpr int kRewardSlots = 4;
    static constexpr int kMaxText = 12;
    static constexpr int kTeamChannel = 4;

    MultiPlayerWaitingMediator();
    ~MultiPlayerWaitingMediator() override;
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);
    void setRaid(int teamCopyId);
    void initItemSprite(int itemId, int slot);
    void initPlayerLeader(int timesLeft);
    void setMember(int pos, int lock, uint64_t playerId, const std::string& name, int level, int avatar, int used,
                   int bought, int fightingCapacity, int captain, int state);
    void UpdataTheScrollPos();

    // Seat contents: the name label (green for the own player), level, capacity, tries left
    // (red below 1), the ready mark and the owner mark or kick button, and the figure.
    struct SeatFill {
        std::string name;
        bool nameColoured = true;
        int level = 0, fightingCapacity = 0, avatar = 0;
        int timesLeft = 0;
        bool ready = false, captain = false;
    };
    void fillSeat(int seat, uint64_t playerId, const SeatFill& fill);
    // The name, level and capacity only.
    void fillSeatLabels(int seat, uint64_t playerId, const SeatFill& fill);

    void editBoxEditingDidEnd(cocos2d::ui::EditBox* box) override;
    void editBoxReturn(cocos2d::ui::EditBox* box) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;
    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    void tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void tableCellHighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void tableCellUnhighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void tableCellWillRecycle(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void scrollViewDidScroll(cocos2d::extension::ScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::ScrollView*) override {}

    // "<name><seat + 1>" of the layout.
    cocos2d::Node* seatNode(const char* name, int seat) const;
    cocos2d::ui::EditBox* getEditBox() const { return m_editBox; }
    cocos2d::extension::TableView* getTable() const { return m_table; }
    MultiPlayerWaitingController* controller() const { return static_cast<MultiPlayerWaitingController*>(m_controller); }

    uint64_t seatPlayer(int seat) const { return seat >= 0 && seat < kSeats ? m_seats[static_cast<size_t>(seat)] : 0; }
    void setSeatPlayer(int seat, uint64_t id) {
        if (seat >= 0 && seat < kSeats) m_seats[static_cast<size_t>(seat)] = id;
    }
    // The seat holding the player, or -1.
    int seatOf(uint64_t playerId) const;
    InterfaceFigure& figure(int seat) { return m_figures[static_cast<size_t>(seat)]; }
    bool isOwner() const { return m_owner; }
    void setOwner(bool owner) { m_owner = owner; }
    int getMapId() const { return m_mapId; }
    int getTeamCopyId() const { return m_teamCopyId; }
    const std::vector<cocos2d::Sprite*>& rewardIcons() const { return m_rewardIcons; }

private:
    std::array<uint64_t, kSeats> m_seats{};
    std::array<InterfaceFigure, kSeats> m_figures;
    bool m_owner = false;
    int m_mapId = 0;
    int m_teamCopyId = 0;
    std::vector<cocos2d::Sprite*> m_rewardIcons;  // children of the view
    cocos2d::ui::EditBox* m_editBox = nullptr;      // a child of the view
    cocos2d::extension::TableView* m_table = nullptr;
};

// The room's wire: kicks, locks, ready marks, members coming and leaving, the start.
class MultiPlayerWaitingModel : public CModle {
public:
    static constexpr int kStartRequest = 669, kStartAnswer = 670;
    static constexpr int kKickRequest = 671, kKickAnswer = 672, kKickNotice = 673;
    static constexpr int kLockAnswer = 675, kLeaveRequest = 678;
    static constexpr int kReadyNotice = 680, kLockNotice = 681;
    static constexpr int kJoinNotice = 11, kLeaveNotice = 60, kStartNotice = 77;

    ~MultiPlayerWaitingModel() override;
    void inited() override;
    void kickPlayer(uint64_t playerId);
    uint64_t lastKicked() const { return m_lastKicked; }
    // The start spends the members' tries: one out until its answer or its report after a drop.
    void startRaid();

    void readyAnswer(TEvent* event);
    void kickPlayerAnswer(TEvent* event);
    void kickPlayerNotify(TEvent* event);
    void lockAnswer(TEvent* event);
    void readyNotify(TEvent* event);
    void lockNotify(TEvent* event);
    void joinRoomNotify(TEvent* event);
    void leaveRoomNotify(TEvent* event);
    void onRaidStartNotify(TEvent* event);

private:
    MultiPlayerWaitingController* controller() const { return static_cast<MultiPlayerWaitingController*>(m_controller); }
    MultiPlayerWaitingMediator* screen() const;

    bool m_listening = false;
    uint64_t m_lastKicked = 0;
    RequestLock m_startOut;
    TEventHandle<MultiPlayerWaitingModel> m_ready{this, &MultiPlayerWaitingModel::readyAnswer};
    TEventHandle<MultiPlayerWaitingModel> m_kicked{this, &MultiPlayerWaitingModel::kickPlayerAnswer};
    TEventHandle<MultiPlayerWaitingModel> m_kickNotice{this, &MultiPlayerWaitingModel::kickPlayerNotify};
    TEventHandle<MultiPlayerWaitingModel> m_lock{this, &MultiPlayerWaitingModel::lockAnswer};
    TEventHandle<MultiPlayerWaitingModel> m_readyNotice{this, &MultiPlayerWaitingModel::readyNotify};
    TEventHandle<MultiPlayerWaitingModel> m_lockNotice{this, &MultiPlayerWaitingModel::lockNotify};
    TEventHandle<MultiPlayerWaitingModel> m_join{this, &MultiPlayerWaitingModel::joinRoomNotify};
    TEventHandle<MultiPlayerWaitingModel> m_leave{this, &MultiPlayerWaitingModel::leaveRoomNotify};
    TEventHandle<MultiPlayerWaitingModel> m_start{this, &MultiPlayerWaitingModel::onRaidStartNotify};
};

}  // namespace fightNS

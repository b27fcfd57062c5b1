#pragma once
#include <cstdint>
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;

namespace fightNS {

// Accept joins the invitation's room (short of stamina, the stamina dialog instead); refuse
// drops it. A room-leave notice naming the invitation's room closes the popup, until it was
// accepted: from then on only the join answer closes it.
class TeamCopyMCInvitationController : public CControler {
public:
    static constexpr int kLeaveNotice = 60;

    ~TeamCopyMCInvitationController() override;
    void inited() override;
    void initModle() override;
    class TeamCopyMCInvitationModel* getModel() const;

    void accept(TEvent* event);
    void refuse(TEvent* event);
    void leaveRoomNotify(TEvent* event);
    void onStaminaCancel(TEvent* event);
    void onStaminaConfirm(TEvent* event);
    // Drops the shown invitation from the queue; the city's team button goes with the last one.
    void dropInvitation();
    // The join was lost at a drop: the popup shows again and may be accepted again.
    void onJoinLost();

private:
    class TeamCopyMCInvitationMediator* screen() const;

    bool m_listening = false;
    bool m_accepted = false;
    bool m_staminaAsked = false;  // the stamina dialog is up with this controller's buttons
    ViewEvents<TeamCopyMCInvitationController> m_events;
    TEventHandle<TeamCopyMCInvitationController> m_leave{this, &TeamCopyMCInvitationController::leaveRoomNotify};
    TEventHandle<TeamCopyMCInvitationController> m_cancel{this, &TeamCopyMCInvitationController::onStaminaCancel};
    TEventHandle<TeamCopyMCInvitationController> m_certain{this, &TeamCopyMCInvitationController::onStaminaConfirm};
};

// Town screen 190 from "ui/CopyActivites/TeamTips.ccbi": who invites and to which team copy.
class TeamCopyMCInvitationMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 190;

    TeamCopyMCInvitationMediator();
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);
    void setData(int teamCopyId, unsigned long long roomId, std::string inviterName);

    int getTeamCopyId() const { return m_teamCopyId; }
    uint64_t getRoomId() const { return m_roomId; }

private:
    int m_teamCopyId = 0;
    uint64_t m_roomId = 0;
};

// The join (664), one out until its answer or its report after a drop, and its answer (665),
// which is the popup's only while its own join is out.
class TeamCopyMCInvitationModel : public CModle {
public:
    static constexpr int kJoinRequest = 664, kJoinAnswer = 665;

    ~TeamCopyMCInvitationModel() override;
    void inited() override;
    // False when it did not go out.
    bool joinRoom(int teamCopyId, uint64_t roomId);
    bool joining() const { return m_joinOut.locked(); }
    void joinTheRoom(TEvent* event);

private:
    bool m_listening = false;
    RequestLock m_joinOut;
    TEventHandle<TeamCopyMCInvitationModel> m_joined{this, &TeamCopyMCInvitationModel::joinTheRoom};
};

}  // namespace fightNS

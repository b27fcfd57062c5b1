/*
 * Shows one team-copy invitation and carries out the player's answer to it. The mediator holds the
 * copy and room ids given to setData, and the controller reads them back whenever a button or a
 * leave notice needs them. Refusing drops the invitation from the player's queue and releases the
 * screen. Accepting hides the popup and has the model send the join; the screen is released when
 * the answer comes, or shown again if the join is lost.
 */
#include "modules/tower/ui/activitiesUI/TeamCopyMCInvitaion.h"

#include "RaidRoomLeaveNotify.pb.h"
#include "RaidRoomQuickJoinAnswer.pb.h"
#include "RaidRoomQuickJoinRequest.pb.h"
#include "comm/TEvent.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/StrengthPotionMediator.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesUI/BenefitTimeNotify.h"
#include "modules/tower/ui/activitiesUI/TeamCopyStage.h"
#include "modules/tower/ui/activitiesUI/TeamRoomOpening.h"
#include "modules/tower/ui/activitiesUI/TeamStaminaDialog.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"

namespace fightNS {
namespace {
constexpr unsigned kDialogScreen = 42, kCityScreen = 0;
// Text ids that go before and after the stage name in the invitation line.
constexpr int kInviteHead = 12, kInviteTail = 13;

// Null when screen 42 gives no mediator or one of another type, so the result is tested before
// use.
CommonTipsWindowMediator* dialog(bool create) {
    return dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, create));
}
void release() { town()->releaseMediator(TeamCopyMCInvitationMediator::kScreen); }
}  // namespace

// ---------------------------------------------------------------- controller

TeamCopyMCInvitationController::~TeamCopyMCInvitationController() {
    // The handle registered is a member, so the registration has to end with this object. The flag
    // skips this when inited never ran.
    if (m_listening) ServerTool::getInstance()->removeMsg(kLeaveNotice, m_leave);
    // Its buttons would call this controller once it is gone: the dialog goes with it.
    if (m_staminaAsked) town()->releaseMediator(kDialogScreen);
}

void TeamCopyMCInvitationController::initModle() { m_modle = new TeamCopyMCInvitationModel(); }

TeamCopyMCInvitationModel* TeamCopyMCInvitationController::getModel() const {
    return static_cast<TeamCopyMCInvitationModel*>(m_modle);
}

TeamCopyMCInvitationMediator* TeamCopyMCInvitationController::screen() const {
    return static_cast<TeamCopyMCInvitationMediator*>(m_mediator);
}

void TeamCopyMCInvitationController::inited() {
    GUILayer* view = screen()->getView();
    makeModalView(view);
    m_events.on(view, "onAddClick", this, &TeamCopyMCInvitationController::accept);
    m_events.on(view, "onCancelClick", this, &TeamCopyMCInvitationController::refuse);
    ServerTool::getInstance()->listenMsg(kLeaveNotice, m_leave);
    m_listening = true;
}

// Works on the queue held by the player, not on the popup, which stays as it is. If two
// invitations are queued, deleting one leaves the city button showing; deleting the second empties
// the queue and hides it. A queue already empty on entry returns early and leaves the button
// untouched.
void TeamCopyMCInvitationController::dropInvitation() {
    PlayerMyself* self = me();
    if (self == nullptr || self->m_invitations.empty()) return;
    self->deleteInvitation(screen()->getTeamCopyId(), screen()->getRoomId());
    if (!self->m_invitations.empty()) return;
    auto* city = dynamic_cast<MainCityUIMediator*>(town()->getMediator(kCityScreen, false));
    if (cocos2d::Node* button = city != nullptr ? city->node("zudui_node") : nullptr) button->setVisible(false);
}

void TeamCopyMCInvitationController::refuse(TEvent*) {
    dropInvitation();
    release();
}

void TeamCopyMCInvitationController::accept(TEvent*) {
    // A second press while a join is out does nothing.
    if (getModel()->joining()) return;
    const tagMapSet* stage = teamCopyStage(screen()->getTeamCopyId());
    if (stage == nullptr || me() == nullptr) return;
    // Stamina equal to the cost is enough: at a cost of 10, a player with 10 goes on and one with
    // 9 gets the dialog. On that path the popup stays up and the invitation stays queued, so
    // accept can be pressed again afterwards.
    if (me()->getPower() < static_cast<uint32_t>(stage->stamina)) {
        m_staminaAsked = true;
        return showTeamStaminaDialog(static_cast<cocos2d::Node*>(m_mediator->getTarget()), &m_cancel, &m_certain);
    }
    // Taken before the send: a refused join gives them back from within it.
    screen()->setVisible(false);
    m_accepted = true;
    // The invitation leaves the queue only once the join went out; after a failed send it is still
    // there.
    if (getModel()->joinRoom(screen()->getTeamCopyId(), screen()->getRoomId())) dropInvitation();
}

// Clearing the flag lets a leave notice close the popup again. An invitation already dropped at
// the send is not put back in the queue; a retry works from the ids the mediator still holds.
void TeamCopyMCInvitationController::onJoinLost() {
    m_accepted = false;
    screen()->setVisible(true);
}

// Also called by the confirm handler with a null event. The dialog is hidden rather than released,
// and with the flag cleared the destructor leaves it alone.
void TeamCopyMCInvitationController::onStaminaCancel(TEvent*) {
    m_staminaAsked = false;
    if (CommonTipsWindowMediator* box = dialog(false)) box->setVisible(false);
}

void TeamCopyMCInvitationController::onStaminaConfirm(TEvent*) {
    onStaminaCancel(nullptr);
    StrengthPotionMediator::openFromPlus(static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

void TeamCopyMCInvitationController::leaveRoomNotify(TEvent* event) {
    const auto* n = event != nullptr ? static_cast<const RaidRoomLeaveNotify*>(event->data) : nullptr;
    // Once accepted, the invitation is gone and the join answer closes the popup.
    if (n == nullptr || m_accepted || n->playerid() != screen()->getRoomId()) return;
    dropInvitation();
    release();
}

// ---------------------------------------------------------------- mediator

TeamCopyMCInvitationMediator::TeamCopyMCInvitationMediator() : LayoutMediator(Leave::Purge) {}

void TeamCopyMCInvitationMediator::initContorler() { m_controller = new TeamCopyMCInvitationController(); }

void TeamCopyMCInvitationMediator::inited() {
    loadLayout("ui/CopyActivites/TeamTips.ccbi", "GUILayer");
    centrePopupPanel(m_view);
}

// Touch is switched together with visibility, so a popup hidden by accept is not left taking
// touches.
void TeamCopyMCInvitationMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

// The ids are stored before any label is looked up, so refuse and the leave notice work even when
// the copy has no stage record. In that case the second label keeps its text and accept returns
// without sending.
void TeamCopyMCInvitationMediator::setData(int teamCopyId, unsigned long long roomId, std::string inviterName) {
    m_teamCopyId = teamCopyId;
    m_roomId = roomId;
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("name"))) name->setString(inviterName);
    const tagMapSet* stage = teamCopyStage(teamCopyId);
    if (stage == nullptr) return;
    if (auto* copy = dynamic_cast<cocos2d::Label*>(node("name1")))
        copy->setString(tableText(kInviteHead) + stageName(*stage) + tableText(kInviteTail));
}

// ---------------------------------------------------------------- model

TeamCopyMCInvitationModel::~TeamCopyMCInvitationModel() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kJoinAnswer, m_joined);
}

void TeamCopyMCInvitationModel::inited() {
    ServerTool::getInstance()->listenMsg(kJoinAnswer, m_joined);
    m_listening = true;
    // Hidden once accepted, the popup would otherwise stay hidden with nothing out.
    m_joinOut.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        // Only a failed request shows the no-answer text; the popup comes back whatever the
        // reported fate.
        if (report.fate == HeldRequests::Fate::Failed)
            CommonTipsManage::getInstance()->playAnimTipsText(RequestLock::kNoAnswerText);
        if (m_controller != nullptr) static_cast<TeamCopyMCInvitationController*>(m_controller)->onJoinLost();
    });
}

bool TeamCopyMCInvitationModel::joinRoom(int teamCopyId, uint64_t roomId) {
    RaidRoomQuickJoinRequest request;
    request.set_id(static_cast<uint32_t>(teamCopyId));
    request.set_uuid(roomId);
    // The result tells accept whether to drop the invitation.
    return m_joinOut.send(kJoinRequest, request);
}

void TeamCopyMCInvitationModel::joinTheRoom(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const RaidRoomQuickJoinAnswer*>(event->data) : nullptr;
    // The copy screen's joins are answered under the same id.
    if (a == nullptr || !m_joinOut.locked()) return;
    m_joinOut.release();
    showJoinAnswer(*a);
    // Reached for a refusal as well as a success, so either answer closes the popup. It comes last
    // because nothing of this model may be used once its screen is released.
    release();
}

}  // namespace fightNS

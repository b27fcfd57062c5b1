/*
 * Turns the three buttons of a no-tries-left notice into requests and decides when the notice may
 * go. The mediator keeps the values given to setData, and the controller reads them at each press,
 * so setData has to come before the first press. Entering goes through repeatRequest, which either
 * hands the request to the copy screen's model and closes at once, or sends it under the notice's
 * own lock and leaves the closing to the answer. Buying takes a longer way: the shared dialog, the
 * purchase answer, then the same repeatRequest.
 */
#include "modules/tower/ui/activitiesUI/BenefitTimeNotify.h"

#include "CommonAnswer.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidRoomCountBuyRequest.pb.h"
#include "RaidRoomQuickJoinAnswer.pb.h"
#include "RaidRoomQuickJoinRequest.pb.h"
#include "comm/TEvent.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/ResetManager.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesUI/TeamCopyActivitesMediator.h"
#include "modules/tower/ui/activitiesUI/TeamCopyStage.h"
#include "modules/tower/ui/activitiesUI/TeamRoomOpening.h"

namespace fightNS {
namespace {
constexpr unsigned kDialogScreen = 42;
constexpr int kBuyText = 642, kRechargeText = 19, kVipTipKind = 17;

// With create false this only looks the dialog up, so a caller that wants to hide it does not
// bring one into being. The cast gives null for a missing mediator as well as for one of another
// type, and callers test for both at once.
CommonTipsWindowMediator* dialog(bool create) {
    return dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, create));
}
}  // namespace

// A scene of 960 by 640 puts the panel at (480, 320). The position is in the view's own space, so
// it is the scene's centre while the view itself sits unscaled at the origin. An empty view or no
// running scene leaves everything as it was.
void centrePopupPanel(GUILayer* view) {
    cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene();
    if (view == nullptr || view->getChildren().empty() || scene == nullptr) return;
    const cocos2d::Size size = scene->getContentSize();
    view->getChildren().front()->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
}

// ---------------------------------------------------------------- controller

BenefitTimeNotifyController::~BenefitTimeNotifyController() = default;

void BenefitTimeNotifyController::initModle() { m_modle = new BenefitTimeNotifyModel(); }

BenefitTimeNotifyModel* BenefitTimeNotifyController::getModel() const { return static_cast<BenefitTimeNotifyModel*>(m_modle); }

BenefitTimeNotifyMediator* BenefitTimeNotifyController::screen() const {
    return static_cast<BenefitTimeNotifyMediator*>(m_mediator);
}

void BenefitTimeNotifyController::inited() {
    GUILayer* view = screen()->getView();
    makeModalView(view);
    using C = BenefitTimeNotifyController;
    m_events.on(view, "onEnterClick", this, &C::onEnterClick);
    m_events.on(view, "onCertainClick", this, &C::onCertainClick);
    m_events.on(view, "onCancelClick", this, &C::onCancelClick);
}

// Mode 1 with 3 rooms joins the stored room; mode 1 with 0 rooms creates, as does mode 2. The
// stored room id matters only in the first case.
bool BenefitTimeNotifyController::repeatRequest() {
    BenefitTimeNotifyMediator* s = screen();
    if (s->getMode() != BenefitTimeNotifyMediator::kJoin || s->getRooms() < 1)
        return getModel()->onRoomCreateCall(s->getTeamCopyId());
    return getModel()->onRoomJoin(s->getTeamCopyId(), s->getRoomId());
}

void BenefitTimeNotifyController::onEnterClick(TEvent*) {
    // Releasing is the last step here and in the other handlers: nothing of the notice is touched
    // after it.
    if (repeatRequest()) town()->releaseMediator(BenefitTimeNotifyMediator::kScreen);
}

void BenefitTimeNotifyController::onCancelClick(TEvent*) { town()->releaseMediator(BenefitTimeNotifyMediator::kScreen); }

void BenefitTimeNotifyController::onCertainClick(TEvent*) {
    CommonTipsWindowMediator* box = dialog(true);
    if (box == nullptr) return;
    // A target the dialog already has is kept; only a dialog without one gets the notice's.
    if (box->getTarget() == nullptr) box->registerTarget(m_mediator->getTarget());
    const TeamCopyPurchase purchase = teamCopyPurchase(screen()->getBought());
    // The two handles are members of this controller, so the dialog's buttons come back to
    // onBuyConfirm and onBuyCancel.
    box->bindData9(tableText(kBuyText).c_str(), purchase.leftLine.c_str(), purchase.priceLine.c_str(), &m_confirm, &m_cancel);
    if (box->getView() != nullptr) box->getView()->setLocalZOrder(1002);
    box->setVisible(true);
}

// The dialog is hidden, not released, and the next purchase attempt binds its texts and handlers
// anew.
void BenefitTimeNotifyController::onBuyCancel(TEvent*) {
    if (CommonTipsWindowMediator* box = dialog(false)) box->setVisible(false);
}

void BenefitTimeNotifyController::onBuyConfirm(TEvent*) {
    // The dialog goes first, so it does not cover what the chosen step may open. The null event is
    // fine because onBuyCancel never reads it.
    onBuyCancel(nullptr);
    auto* target = static_cast<cocos2d::Node*>(m_mediator->getTarget());
    // The step is worked out again from the bought count instead of being remembered from the
    // moment the dialog opened. Only Buy sends a request; the other two steps just tell the player
    // what is lacking, and the notice stays open in all three.
    switch (teamCopyPurchase(screen()->getBought()).step) {
        case TeamCopyPurchase::Step::Buy: return getModel()->onBuyTimesCall(screen()->getTeamCopyId());
        case TeamCopyPurchase::Step::Recharge:
            DiamondRechargeMediator::showShortage(tableText(kRechargeText).c_str(), target, target);
            return;
        case TeamCopyPurchase::Step::VipTip: ResetManager::getInstance()->initVipTips(kVipTipKind, target); return;
    }
}

// ---------------------------------------------------------------- mediator

BenefitTimeNotifyMediator::BenefitTimeNotifyMediator() : LayoutMediator(Leave::Purge) {}

void BenefitTimeNotifyMediator::initContorler() { m_controller = new BenefitTimeNotifyController(); }

void BenefitTimeNotifyMediator::inited() {
    loadLayout("ui/PromptInterface/GUILayer40.ccbi", "GUILayer");
    // Needs the layout loaded, since the panel is the view's first child.
    centrePopupPanel(m_view);
}

void BenefitTimeNotifyMediator::setData(int mode, int bought, int teamCopyId, unsigned long long roomId, int rooms) {
    m_mode = mode;
    m_bought = bought;
    m_teamCopyId = teamCopyId;
    m_roomId = roomId;
    m_rooms = rooms;
}

// ---------------------------------------------------------------- model

BenefitTimeNotifyModel::~BenefitTimeNotifyModel() {
    // The handles are members, so they must be off the server's list before they die; a model that
    // was never inited has nothing to take off.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kBuyAnswer, m_bought);
    ServerTool::getInstance()->removeMsg(TeamCopyActivitesModel::kCreateAnswer, m_created);
    ServerTool::getInstance()->removeMsg(TeamCopyActivitesModel::kJoinAnswer, m_joined);
}

void BenefitTimeNotifyModel::inited() {
    ServerTool::getInstance()->listenMsg(kBuyAnswer, m_bought);
    ServerTool::getInstance()->listenMsg(TeamCopyActivitesModel::kCreateAnswer, m_created);
    ServerTool::getInstance()->listenMsg(TeamCopyActivitesModel::kJoinAnswer, m_joined);
    m_listening = true;
}

// Ask once per answer: the first true releases the lock, and a second call would say false.
bool BenefitTimeNotifyModel::ownAnswer(RequestLock& lock) {
    if (!lock.locked()) return false;
    lock.release();
    return true;
}

bool BenefitTimeNotifyModel::onRoomCreateCall(int teamCopyId) {
    if (TeamCopyActivitesModel* copies = TeamCopyActivitesModel::current()) {
        copies->onRoomCreateCall(teamCopyId);
        return true;
    }
    RaidCreateRequest request;
    request.set_raidid(static_cast<uint32_t>(teamCopyId));
    // Without a player the request carries id 0.
    const PlayerMyself* self = GameServerData::getInstance()->getPlayerMyself();
    request.set_playerid(self != nullptr ? self->getId() : 0);
    // With no copy screen open the notice waits for its own answer.
    m_creating.send(TeamCopyActivitesModel::kCreateRequest, request);
    // False whether the request went out or was refused, so the caller leaves the notice open in
    // both cases.
    return false;
}

void BenefitTimeNotifyModel::onRoomCreateBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    // The order counts: an event without data is dropped before ownAnswer could release the lock.
    if (a == nullptr || !ownAnswer(m_creating)) return;  // else the copy screen's creation
    // Refused, like a refused purchase, the notice stays.
    if (a->result() != 0) return UtilTool::logOutError(static_cast<int>(a->result()));
    town()->releaseMediator(BenefitTimeNotifyMediator::kScreen);
}

bool BenefitTimeNotifyModel::onRoomJoin(int teamCopyId, uint64_t roomId) {
    if (TeamCopyActivitesModel* copies = TeamCopyActivitesModel::current()) {
        copies->onRoomJoin(teamCopyId, roomId);
        return true;
    }
    RaidRoomQuickJoinRequest request;
    request.set_id(static_cast<uint32_t>(teamCopyId));
    request.set_uuid(roomId);
    m_joining.send(TeamCopyActivitesModel::kJoinRequest, request);
    return false;
}

void BenefitTimeNotifyModel::onRoomJoinBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const RaidRoomQuickJoinAnswer*>(event->data) : nullptr;
    // Else the copy screen's or the invitation's join, answered under the same id.
    if (a == nullptr || !ownAnswer(m_joining)) return;
    // A false from showJoinAnswer leaves the notice up, and the lock is already released, so the
    // player may try again.
    if (showJoinAnswer(*a)) town()->releaseMediator(BenefitTimeNotifyMediator::kScreen);
}

void BenefitTimeNotifyModel::onBuyTimesCall(int teamCopyId) {
    RaidRoomCountBuyRequest request;
    request.set_id(static_cast<uint32_t>(teamCopyId));
    m_buying.send(kBuyRequest, request);
}

void BenefitTimeNotifyModel::onBuyTimesBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (a == nullptr || !m_buying.locked() || m_controller == nullptr) return;  // the copy screen's own purchase
    // Released before the result is read, so a refused purchase can be tried again.
    m_buying.release();
    if (a->result() != 0) return UtilTool::logOutError(static_cast<int>(a->result()));
    // The bought try is spent at once. True closes the notice here; false means its own create or
    // join is pending, and onRoomCreateBack or onRoomJoinBack closes it.
    if (static_cast<BenefitTimeNotifyController*>(m_controller)->repeatRequest())
        town()->releaseMediator(BenefitTimeNotifyMediator::kScreen);
}

}  // namespace fightNS

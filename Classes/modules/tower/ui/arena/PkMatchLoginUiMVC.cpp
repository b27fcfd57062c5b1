/*
 * Shows the player's avatar on a sign-up screen and turns a click on the sign-up button into a
 * raid creation request. The click goes from the controller to the model, which moves the player's
 * scene to the raid before it sends, so a later start notice can lead straight into battle. m_raid
 * ties the steps together: it is set at the send, cleared by giveBack on a refusal or a failed
 * request, and compared with the raid in each start notice.
 */
#include "modules/tower/ui/arena/PkMatchLoginUiMVC.h"

#include <string>

#include "CommonAnswer.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "core/GameSceneManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleManager.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kCreateRequest = 51, kCreateAnswer = 52, kStartNotice = 77;

}  // namespace

// ---------------------------------------------------------------- the screen

PkMatchLoginUiMediator::PkMatchLoginUiMediator() : LayoutMediator(Leave::Purge) {}

// This body runs before the base destructor, so the figures are freed ahead of anything
// LayoutMediator does with the layout that holds them.
PkMatchLoginUiMediator::~PkMatchLoginUiMediator() {
    for (InterfaceFigure& f : m_figures) f.free();
}

void PkMatchLoginUiMediator::initContorler() { m_controller = new PkMatchLoginUiController(); }

void PkMatchLoginUiMediator::inited() {
    loadLayout("ui/MainInterface/PKInterface.ccbi", "pkmatch");
    iniPlyaerEntity();
}

void PkMatchLoginUiMediator::iniPlyaerEntity() {
    const int avatar = static_cast<int>(me()->getAvatarId());
    if (GameConfigData::getInstance()->m_AvatarResSet.getDataById(avatar) == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "pk match: no avatar row %d, no figures", avatar);
        return;
    }
    // Holder names count from 1 and the array from 0, so "figure3" fills m_figures[2]. A holder
    // the layout lacks leaves its slot unshown and the others go on.
    for (int n = 1; n <= kFigures; ++n) {
        cocos2d::Node* holder = node(("figure" + std::to_string(n)).c_str());
        if (holder != nullptr) m_figures[static_cast<size_t>(n - 1)].show(holder, avatar, 0);
    }
}

// ---------------------------------------------------------------- the controller

void PkMatchLoginUiController::initModle() { m_modle = new PkMatchLoginUiModle(); }

void PkMatchLoginUiController::inited() {
    GUILayer* view = static_cast<PkMatchLoginUiMediator*>(m_mediator)->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_events.on(view, "onCloseClick", this, &PkMatchLoginUiController::onCloseClick);
    m_events.on(view, "onBaomingClick", this, &PkMatchLoginUiController::onBaomingClick);
    m_events.on(view, kGUITouchBegan, this, &PkMatchLoginUiController::onTouch);
    m_events.on(view, kGUITouchEnded, this, &PkMatchLoginUiController::onTouch);
}

void PkMatchLoginUiController::onBaomingClick(TEvent*) {
    if (auto* model = static_cast<PkMatchLoginUiModle*>(m_modle)) model->sendCreateRaid(PkMatchLoginUiModle::kMatchRaid);
}

void PkMatchLoginUiController::onCloseClick(TEvent*) { TowerMediatorManager::getInstance()->releaseMediator(PkMatchLoginUiMediator::kScreen); }

// ---------------------------------------------------------------- the model

PkMatchLoginUiModle::~PkMatchLoginUiModle() {
    ServerTool::getInstance()->removeMsg(kStartNotice, m_started);
    ServerTool::getInstance()->removeMsg(kCreateAnswer, m_created);
}

void PkMatchLoginUiModle::inited() {
    ServerTool::getInstance()->listenMsg(kStartNotice, m_started);
    ServerTool::getInstance()->listenMsg(kCreateAnswer, m_created);
    m_createOut.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        RequestLock::tellNoAnswer(report);
        // Just the Failed fate undoes the sign-up. After a different fate m_raid stays set, so a
        // start notice for that raid still counts.
        if (report.fate == HeldRequests::Fate::Failed) giveBack();
    });
}

void PkMatchLoginUiModle::giveBack() {
    // The player stays where they were, and no later start counts as this sign-up's.
    me()->setSceneId(m_sceneBefore);
    m_raid = 0;
}

void PkMatchLoginUiModle::sendCreateRaid(unsigned int raid) {
    if (m_createOut.locked()) return;
    // The scene is remembered only when no sign-up stands. On a repeat the player's scene is
    // already the raid, and saving it would lose the real one. From scene 10, a sign-up for 2601
    // saves 10 and sets 2601; a refusal puts 10 back.
    if (m_raid == 0) m_sceneBefore = me()->getSceneId();
    m_raid = raid;
    // The battle loads the map of the player's scene.
    me()->setSceneId(raid);
    RaidCreateRequest request;
    request.set_raidid(raid);
    request.set_playerid(0);
    m_createOut.send(kCreateRequest, request);
}

void PkMatchLoginUiModle::onAnswerCreateRaid(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (a != nullptr) m_createOut.release();
    // Result 0 means accepted, and m_raid is kept for the start notice to match. With no sign-up
    // standing there is nothing to undo, and giveBack would write an outdated m_sceneBefore, or
    // its initial 0, into the player's scene.
    if (a == nullptr || a->result() == 0 || m_raid == 0) return;
    giveBack();
}

void PkMatchLoginUiModle::onRaidStartNotify(TEvent* event) {
    const auto* n = event != nullptr ? static_cast<const RaidStartNotify*>(event->data) : nullptr;
    if (n == nullptr || m_raid == 0 || n->raid_id() != m_raid) return;  // another feature's raid
    // Outside the town there is no tower to exit, so the battle is restarted in place; it finds
    // the scene that sendCreateRaid set.
    if (!GameServerData::getInstance()->inTown) {
        BattleManager::getInstance()->restartBattle();
        return;
    }
    // Without a map row for the raid the player stays in town.
    if (GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(m_raid)) == nullptr) return;
    TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
}

}  // namespace fightNS

/*
 * Runs the exit screen of a stage: the mediator loads the layout and keeps the occupier's figures,
 * the controller reacts to clicks, touches and messages, and the model passes server answers on to
 * it. The restart, city, hero and next-stage clicks all end in the shared NextStageControls, which
 * is bound to the view before its other calls in inited. The occupier's figures have to be set
 * after the mediator's inited, which clears them, and before the occupied-stage answer, which
 * compares them to pick a dialog.
 */
#include "modules/battle/ui/ExitBattleMediator.h"

#include <cmath>

#include "RaidOccupyGetSelfAnswer.pb.h"
#include "comm/AniFasterTool.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

namespace fightNS {

namespace {

constexpr int kNormalStage = 1;
constexpr int kOccupationQuestion = 9999;
constexpr int kOccupiedNotice = 9998;
const char* const kButtons[3] = {"retunpoint_btn", "returncity_btn", "nextRaid_btn"};

int currentMap() { return static_cast<int>(me()->getSceneId()); }
bool onNormalStage() { return stage_rules::currentMapKind() == kNormalStage; }

}  // namespace

// ---- model ----

ExitBattleModel::~ExitBattleModel() {
    // The handles point into this object, so they have to be unregistered before it goes. The flag
    // skips this for a model that was never initialised.
    if (!m_listening) return;
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(NextStageControls::kRaidCreate + 1, m_create);
    server->removeMsg(NextStageControls::kRaidStart, m_start);
    server->removeMsg(kOccupiedStage, m_occupied);
}

void ExitBattleModel::inited() {
    if (m_listening) return;
    m_listening = true;
    ServerTool* server = ServerTool::getInstance();
    // The create answer is heard one above kRaidCreate, the start notice on kRaidStart itself. The
    // destructor must use the same three numbers.
    server->listenMsg(NextStageControls::kRaidCreate + 1, m_create);
    server->listenMsg(NextStageControls::kRaidStart, m_start);
    server->listenMsg(kOccupiedStage, m_occupied);
}

// Null until a controller is attached; the two raid handlers then drop the message.
NextStageControls* ExitBattleModel::controls() const {
    auto* controller = static_cast<ExitBattleController*>(m_controller);
    return controller ? &controller->nextStage() : nullptr;
}

void ExitBattleModel::onOccupyDataBack(TEvent* event) {
    auto* answer = event ? static_cast<RaidOccupyGetSelfAnswer*>(event->data) : nullptr;
    // A refused answer leaves the stored stage as it was and opens no dialog.
    if (!answer || answer->result() != 0) return;
    if (auto* controller = static_cast<ExitBattleController*>(m_controller)) controller->initOccupyData(answer);
}

void ExitBattleModel::onRaidCreateBack(TEvent* event) {
    if (NextStageControls* c = controls()) c->onRaidCreateBack(event);
}

void ExitBattleModel::onRaidStartNotify(TEvent* event) {
    if (NextStageControls* c = controls()) c->onRaidStartNotify(event);
}

// ---- controller ----

ExitBattleController::~ExitBattleController() {
    TMessage::getInstance()->removeMsg(kShow, m_showHandle);
    // The frame callback captures this controller, so a call still waiting has to be released with
    // it. After the first enabling the pointer is already null.
    if (m_enableCall) EnterFrameManager::releaseCall(m_enableCall);
    m_enableCall = nullptr;
}

void ExitBattleController::initModle() { m_modle = new ExitBattleModel(); }

ExitBattleMediator* ExitBattleController::view() const { return static_cast<ExitBattleMediator*>(m_mediator); }

// Needs the mediator's view to be loaded, since the layer is used here without a null check.
void ExitBattleController::inited() {
    ExitBattleMediator* screen = view();
    GUILayer* layer = screen->getView();
    layer->setTouchMode(1);
    layer->setTouchEnabled(true);
    TEventDispathcher* d = layer->getDispatcher();
    d->addEventListener("onBackPointClick", m_restartHandle);
    d->addEventListener("onBackCityClick", m_cityHandle);
    d->addEventListener("onBackToHero", m_heroHandle);
    d->addEventListener("onNextClick", m_nextHandle);
    d->addEventListener(kGUITouchEnded, m_upHandle);
    d->addEventListener(kGUIAnimationCompleted, m_aniHandle);
    TMessage::getInstance()->listenMsg(kShow, m_showHandle);
    m_nextStage.bind(layer, static_cast<cocos2d::Node*>(screen->getTarget()),
                     [screen](bool shown) { screen->setVisible(shown); },
                     [screen] { screen->setButtonsEnabled(true); });

    // A countdown of 0 is used up by the first frame: 0 - 0.016 is below zero, so enableButton
    // acts at once. A larger start value would keep the buttons disabled for that many seconds.
    m_enableCountdown = 0;
    m_enableCall = EnterFrameManager::createCall();
    m_enableCall->callBack = [this](float dt) { enableButton(dt); };
    m_enableCall->start();

    // Cleared before the animation starts, so a completion event raised from playAnimation onwards
    // is not overwritten.
    m_aniFinished = false;
    m_nextStage.onRaidRecordCall();
    layer->playAnimation("exitAnimation");
    m_occupiedStage = 0;
    m_nextStage.setOccupiedStage(0);
}

void ExitBattleController::enableButton(float dt) {
    m_enableCountdown -= dt;
    if (m_enableCountdown > 0) return;
    // One-shot: the call is released and the pointer cleared, so the destructor does not release
    // it a second time.
    EnterFrameManager::releaseCall(m_enableCall);
    m_enableCall = nullptr;
    view()->setButtonsEnabled(true);
}

void ExitBattleController::onShow(TEvent*) {
    ExitBattleMediator* screen = view();
    screen->setVisible(true);
    setShown(screen->cityNode(), true);
    m_nextStage.initRaidRecord();
    VAzoChannel::instance()->eventEnd("RAID");
}

void ExitBattleController::onAniFinished(TEvent*) { m_aniFinished = true; }

// A touch does one of two things. While the entrance animation runs it only speeds it up;
// afterwards it may open the occupier's player view, if redNode is visible, node3 is not, and the
// map is a normal stage.
void ExitBattleController::onTouchUp(TEvent* event) {
    if (!m_aniFinished) {
        AniFasterTool::fasterCurrentAni(10);
        return;
    }
    cocos2d::Touch* touch = touchOfEvent(event);
    ExitBattleMediator* screen = view();
    cocos2d::Node* plate = screen->occupyBg();
    cocos2d::Node* red = screen->node("redNode");
    cocos2d::Node* node3 = screen->node("node3");
    if (!touch || !plate || !plate->getParent()) return;
    if (!red || !red->isVisible() || (node3 && node3->isVisible()) || !onNormalStage()) return;
    const cocos2d::Vec2 p = worldPositionOf(plate);
    const cocos2d::Vec2 t = touch->getLocation();
    const float dy = t.y - p.y;
    // Measured from the plate's world position, the area reaches 380 to both sides and upwards
    // only. For a plate at (480, 100), a touch at (860, 188) still counts, while one at y = 100
    // does not, because dy must be above 0.
    if (std::fabs(t.x - p.x) > kPlateHalfWidth || dy <= 0 || dy > kPlateHeight) return;

    auto* player = dynamic_cast<ViewPlayerMediator*>(
        getSceneMediator(ViewPlayerMediator::kTownScreen, ViewPlayerMediator::kBattleScreen, true));
    if (!player) return;
    // A player view that already has a target keeps it; a fresh one is attached to this screen's
    // target before its layer is raised.
    if (!player->getTarget()) player->registerTarget(screen->getTarget());
    if (GUILayer* layer = player->getView()) layer->setLocalZOrder(kPlayerViewZ);
    uint64_t occupier = screen->occupierId();
    if (occupier == me()->getId()) player->setShowBtn(false);
    // The message carries the address of a local variable, valid only until this function returns,
    // so a receiver has to copy the id.
    TMessage::getInstance()->sendMsg(kShowPlayer, &occupier);
}

// With no occupier, a player holding stage 12 while on map 15 gets the question, and one holding
// nothing or this very map gets the notice. With another player as occupier, own damage must be
// strictly higher, so 500 against 500 gives no dialog, and holding no stage gives none either.
int ExitBattleController::occupationDialog(uint64_t occupierId, uint64_t ownId, uint32_t ownDamage,
                                           uint32_t occupierDamage, int occupiedStage, int map) {
    const bool elsewhere = occupiedStage != 0 && occupiedStage != map;
    if (occupierId == 0) return elsewhere ? kOccupationQuestion : kOccupiedNotice;
    if (occupierId == ownId || ownDamage <= occupierDamage) return kNoDialog;
    if (occupiedStage == 0) return kNoDialog;
    return elsewhere ? kOccupationQuestion : kOccupiedNotice;
}

void ExitBattleController::initOccupyData(void* answer) {
    const auto* occupied = static_cast<const RaidOccupyGetSelfAnswer*>(answer);
    if (!occupied) return;
    // The stage is stored on every kind of map, because the next-stage controls need it too; only
    // the dialog is limited to normal stages.
    m_occupiedStage = static_cast<int>(occupied->raidid());
    m_nextStage.setOccupiedStage(m_occupiedStage);
    if (!onNormalStage()) return;
    ExitBattleMediator* screen = view();
    const int dialog = occupationDialog(screen->occupierId(), me()->getId(), screen->ownDamage(),
                                        screen->occupierDamage(), m_occupiedStage, currentMap());
    if (dialog == kNoDialog) return;
    // The damage is handed over before the dialog opens, so the controls already have it when they
    // show the text.
    m_nextStage.setDamage(screen->ownDamage());
    m_nextStage.showWarningDialog(dialog);
}

void ExitBattleController::onRestartClick(TEvent*) { m_nextStage.onRestartClick(); }
void ExitBattleController::onTheMaincityClick(TEvent*) { m_nextStage.onTheMaincityClick(); }
void ExitBattleController::onBackToHeroClick(TEvent*) { m_nextStage.onBackToHeroClick(); }
void ExitBattleController::onNextRaidClick(TEvent*) { m_nextStage.onNextRaidClick(); }

// ---- mediator ----

ExitBattleMediator::ExitBattleMediator() : LayoutMediator(Leave::Purge) {}

void ExitBattleMediator::initContorler() { m_controller = new ExitBattleController(); }

void ExitBattleMediator::inited() {
    // The previous view is purged before the new one is adopted, so a repeated inited does not
    // leave two layouts behind.
    if (m_view) m_view->purge();
    m_view.adopt(stage_rules::loadStageEndView(static_cast<cocos2d::Node*>(getTarget())));
    m_cityNode = node("cityNode");
    for (const char* name : {"star1", "star2", "star3"}) setShown(node(name), false);
    m_occupierId = 0;
    m_occupierDamage = m_ownDamage = 0;
    m_occupyBg = node("occupyBg");
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = dynamic_cast<cocos2d::MenuItem*>(node(kButtons[i]));
        // A missing button is logged and stays null, which setButtonsEnabled skips.
        if (!m_buttons[i]) GameDebugger::sendLog("cocos2d-x debug info", 0, "exit screen without its button %s", kButtons[i]);
    }
    // Only normal stages start with disabled buttons; the controller's frame call enables them
    // again.
    if (onNormalStage()) setButtonsEnabled(false);
}

// Touch follows visibility, so the hidden layer does not go on taking touches.
void ExitBattleMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

void ExitBattleMediator::setButtonsEnabled(bool enabled) {
    for (cocos2d::MenuItem* button : m_buttons)
        if (button) button->setEnabled(enabled);
}

void ExitBattleMediator::setOccupier(uint64_t playerId, uint32_t occupierDamage, uint32_t ownDamage) {
    m_occupierId = playerId;
    m_occupierDamage = occupierDamage;
    m_ownDamage = ownDamage;
}

}  // namespace fightNS

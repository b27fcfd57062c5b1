/*
 * Runs the dice screen from the first roll to the confirmed pass or the abandoned roll. The model
 * sends the requests and hands good roll answers to the controller, which keeps the value and
 * plays the timeline; when that ends, the mediator works out and shows the floor reached.
 * Confirming sends no number, and its answer moves that floor on to the rapid pass and the result
 * to the sweep screen. Both exits end in close, which asks for the tower state and releases the
 * screen.
 */
#include "modules/tower/ui/thousandTowerUI/SHVRandomMediator.h"

#include <string>

#include "CommonRequest.pb.h"
#include "ThousandTowerRaidRandGetAnswer.pb.h"
#include "ThousandTowerRaidSweepAnswer.pb.h"
#include "TowerWeek.h"
#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/thousandTowerUI/SHVRapidPassUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVSweepMediator.h"

namespace fightNS {
namespace {

constexpr unsigned kRapidPassScreen = 183, kSweepScreen = 184, kDialogScreen = 42;
constexpr int kInfoRequest = 629;
constexpr int kButtonSound = 24;
constexpr int kDiamondsShort = 19, kGiveUp = 571;
constexpr const char* kFaces = "ui/allplist/StorvaharnvelEffect.plist";

void setOpacity(cocos2d::Node* node, uint8_t opacity) {
    if (node != nullptr) node->setOpacity(opacity);
}

}  // namespace

// ---------------------------------------------------------------- controller

void SHVRandomController::initModle() { m_modle = new SHVRandomModel(); }

SHVRandomMediator* SHVRandomController::screen() const { return static_cast<SHVRandomMediator*>(m_mediator); }
SHVRandomModel* SHVRandomController::model() const { return static_cast<SHVRandomModel*>(m_modle); }

void SHVRandomController::inited() {
    GUILayer* view = screen()->getView();
    m_events.on(view, "onBackClick", this, &SHVRandomController::onBackClick);
    m_events.on(view, "onChongxinClick", this, &SHVRandomController::onChongxinClick);
    m_events.on(view, "onQuerenClick", this, &SHVRandomController::onQuerenClick);
    m_events.on(view, kGUIAnimationCompleted, this, &SHVRandomController::onAniFinished);
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_value = 0;
}

void SHVRandomController::initData(void* answer) {
    const auto* a = static_cast<const ThousandTowerRaidRandGetAnswer*>(answer);
    if (a == nullptr) return;
    // The value waits here until the timeline ends, so the mediator shows neither the new floor
    // nor the new face while the dice is still turning.
    m_value = static_cast<int>(a->val());
    if (GUILayer* view = screen()->getView()) view->playAnimation(kTimeline);
}

void SHVRandomController::onAniFinished(TEvent*) {
    screen()->setDiceNum(m_value);
    // The turning dice gives way to the still face that setDiceNum has just put on Icon1.
    setOpacity(screen()->node("shaizi"), 0);
    setOpacity(screen()->node("Icon1"), 255);
}

void SHVRandomController::onChongxinClick(TEvent*) {
    GameMusicTool::playEventByEnum(kButtonSound);
    // Diamonds equal to the price are enough: at a price of 20, a player with 20 rolls again,
    // while 19 opens the shortage prompt and sends nothing.
    if (me()->getDiamond() < static_cast<uint32_t>(towerDicePrice())) {
        cocos2d::Node* target = static_cast<cocos2d::Node*>(m_mediator->getTarget());
        DiamondRechargeMediator::showShortage(tableText(kDiamondsShort).c_str(), target, target);
        return;
    }
    model()->onDiceCall();
    setOpacity(screen()->node("shaizi"), 255);
    // The dice starts turning before the answer is in; initData plays the timeline again once the
    // new value is known.
    if (GUILayer* view = screen()->getView()) view->playAnimation(kTimeline);
}

void SHVRandomController::onQuerenClick(TEvent*) {
    GameMusicTool::playEventByEnum(kButtonSound);
    model()->onConfirmCall();
}

void SHVRandomController::onConfirmAnswer(const ThousandTowerRaidSweepAnswer& answer) {
    // A refused confirmation leaves the screen open, so the player can confirm again or roll anew.
    if (answer.result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer.result()));
        return;
    }
    // The floor reached and the target node are both read from this screen, so the hand-over to
    // the other two comes before close releases it.
    if (auto* rapid = dynamic_cast<SHVRapidPassUIMediator*>(town()->getMediator(kRapidPassScreen, false)))
        rapid->setCurrent(screen()->getTargetFloor());
    if (auto* sweep = dynamic_cast<SHVSweepMediator*>(town()->getMediator(kSweepScreen, true))) {
        targetIfNone(sweep, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
        sweep->setData(answer);
    }
    close();
}

void SHVRandomController::onBackClick(TEvent*) {
    GameMusicTool::playEventByEnum(kButtonSound);
    // The dialog gets pointers to two member handles, not locals, because the choice comes long
    // after this call: m_certain leads to onCertainClick, m_cancel to onCancelClick.
    openGangConfirmText(tableText(kGiveUp), static_cast<cocos2d::Node*>(m_mediator->getTarget()), &m_certain, &m_cancel);
}

void SHVRandomController::hideDialog() {
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, false)))
        dialog->setVisible(false);
}

void SHVRandomController::onCancelClick(TEvent*) {
    GameMusicTool::playEventByEnum(kButtonSound);
    hideDialog();
}

void SHVRandomController::onCertainClick(TEvent*) {
    GameMusicTool::playEventByEnum(kButtonSound);
    hideDialog();
    // This releases the screen the controller belongs to, so it has to stay the last step.
    close();
}

void SHVRandomController::close() {
    // Confirming and giving up both end here. The floor screen's model listens for the answer to
    // this request and passes it to its controller, which brings the floors up to date.
    CommonRequest info;
    ServerTool::getInstance()->send(kInfoRequest, info);
    town()->releaseMediator(SHVRandomMediator::kScreen);
}

// ---------------------------------------------------------------- mediator

SHVRandomMediator::SHVRandomMediator() : LayoutMediator(Leave::Purge) {}

void SHVRandomMediator::initContorler() { m_controller = new SHVRandomController(); }

void SHVRandomMediator::inited() {
    loadLayout("ui/Mercenary/StorvaharnveltTips2.ccbi", "SHVRandomUI");
    setLabelText(labelNamed(m_view, "dia_num"), "x" + std::to_string(towerDicePrice()));
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFaces);
}

void SHVRandomMediator::setDiceNum(int value) {
    m_value = value;
    // The roll counts up from the floor given by setSerialNum, so that must be set before the
    // timeline ends: floor 12 and a roll of 4 give 16, the floor shown here and later handed to
    // the rapid pass.
    m_target = m_current + value;
    setLabelText(labelNamed(m_view, "number"), std::to_string(m_target));
    setPreDice(value);
}

void SHVRandomMediator::setPreDice(int value) {
    setFrameIfAny(node("Icon1"), diceFaceImage(static_cast<uint32_t>(value)));
}

// ---------------------------------------------------------------- model

SHVRandomModel::~SHVRandomModel() {
    // A model that never reached inited has registered no handles, so there is nothing to remove.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kRollAnswer, m_dice);
    ServerTool::getInstance()->removeMsg(kConfirmAnswer, m_confirm);
}

void SHVRandomModel::inited() {
    ServerTool::getInstance()->listenMsg(kRollAnswer, m_dice);
    ServerTool::getInstance()->listenMsg(kConfirmAnswer, m_confirm);
    m_listening = true;
    // The first roll goes out after both handles are listening, so its answer finds onDiceBack in
    // place.
    onDiceCall();
}

void SHVRandomModel::onDiceCall() {
    CommonRequest request;
    m_rollOut.send(kRollRequest, request);
}

void SHVRandomModel::onConfirmCall() {
    CommonRequest request;
    m_confirmOut.send(kConfirmRequest, request);
}

void SHVRandomModel::onDiceBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const ThousandTowerRaidRandGetAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    // The lock opens before the result is checked, so a refused roll can be tried again; an event
    // without data leaves it closed.
    m_rollOut.release();
    if (m_controller == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    static_cast<SHVRandomController*>(m_controller)->initData(const_cast<ThousandTowerRaidRandGetAnswer*>(a));
}

void SHVRandomModel::onConfirmBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const ThousandTowerRaidSweepAnswer*>(event->data) : nullptr;
    // Released before the controller runs, since onConfirmAnswer may close the screen.
    if (a != nullptr) m_confirmOut.release();
    if (a != nullptr && m_controller != nullptr) static_cast<SHVRandomController*>(m_controller)->onConfirmAnswer(*a);
}

}  // namespace fightNS

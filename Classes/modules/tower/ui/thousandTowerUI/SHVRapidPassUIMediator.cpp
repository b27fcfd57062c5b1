#include "modules/tower/ui/thousandTowerUI/SHVRapidPassUIMediator.h"

#include <string>

#include "CommonRequest.pb.h"
#include "ThousandTowerRaidRandGetAnswer.pb.h"
#include "ThousandTowerRaidSweepAnswer.pb.h"
#include "ThousandTowerRaidSweepRequest.pb.h"
#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/thousandTowerUI/SHVRandomMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVSweepMediator.h"

namespace fightNS {
namespace {

constexpr unsigned kSweepScreen = 184, kDiceScreen = 185;
constexpr int kInfoRequest = 629;
constexpr int kButtonSound = 24;
constexpr int kDiceFormulaRow = 37;
constexpr int kGoldShort = 18, kDiamondsShort = 19, kDiceUsed = 566, kNothingToPass = 567;

const tagThousandTowerSet* floorRow(int floor) { return GameConfigData::getInstance()->m_ThousandTowerSet.getDataById(floor); }
std::string times(int value) { return "x" + std::to_string(value); }

}  // namespace

int towerDicePrice() {
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kDiceFormulaRow);
    return row != nullptr ? static_cast<int>(row->floatValue(2)) : 0;  // the float at byte 8
}

// ---------------------------------------------------------------- controller

void SHVRapidPassUIController::initModle() { m_modle = new SHVRapidPassUIModel(); }

SHVRapidPassUIMediator* SHVRapidPassUIController::screen() const { return static_cast<SHVRapidPassUIMediator*>(m_mediator); }
SHVRapidPassUIModel* SHVRapidPassUIController::model() const { return static_cast<SHVRapidPassUIModel*>(m_modle); }

void SHVRapidPassUIController::inited() {
    GUILayer* view = screen()->getView();
    m_events.on(view, "onBuy1Click", this, &SHVRapidPassUIController::onBuy1Click);
    m_events.on(view, "onBuy2Click", this, &SHVRapidPassUIController::onBuy2Click);
    m_events.on(view, kGUITouchBegan, this, &SHVRapidPassUIController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &SHVRapidPassUIController::onTouchUp);
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_close.bind(screen()->node("close"));
}

void SHVRapidPassUIController::showWarningDialog(int textId) {
    cocos2d::Node* target = static_cast<cocos2d::Node*>(m_mediator->getTarget());
    switch (textId) {
        case kDiceUsed:
        case kNothingToPass: CommonTipsManage::getInstance()->playAnimTipsText(textId); return;
        case kDiamondsShort: DiamondRechargeMediator::showShortage(tableText(textId).c_str(), target, target); return;
        case kGoldShort: {
            auto* prompt = dynamic_cast<GoldRechargeMediator*>(town()->getMediator(GoldRechargeMediator::kTownScreen, true));
            if (prompt == nullptr) return;
            targetIfNone(prompt, target);
            std::string text = tableText(textId);
            prompt->setContent(text.data(), target);
            return;
        }
        default: return;
    }
}

void SHVRapidPassUIController::onBuy1Click(TEvent*) {
    GameMusicTool::playEventByEnum(kButtonSound);
    m_dicePrice = towerDicePrice();
    // The purse is checked first: a player short of diamonds is offered them even with the dice used.
    if (me()->getDiamond() < static_cast<uint32_t>(m_dicePrice)) {
        showWarningDialog(kDiamondsShort);
        return;
    }
    if (screen()->getDiceUsed() >= 1) {
        showWarningDialog(kDiceUsed);
        return;
    }
    model()->onRandomCall();
}

void SHVRapidPassUIController::onBuy2Click(TEvent*) {
    GameMusicTool::playEventByEnum(kButtonSound);
    const int best = screen()->getBestFloor(), current = screen()->getCurrent();
    const tagThousandTowerSet* row = floorRow(best);
    if (row == nullptr || best <= current) {
        showWarningDialog(kNothingToPass);
        return;
    }
    m_goldPrice = row->rapidPassGold;
    if (me()->getGold() < static_cast<uint32_t>(m_goldPrice)) {
        showWarningDialog(kGoldShort);
        return;
    }
    model()->onSweepCall(current + 1, best);
}

void SHVRapidPassUIController::onSweepAnswer(const ThousandTowerRaidSweepAnswer& answer) {
    if (answer.result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer.result()));
        return;
    }
    if (auto* sweep = dynamic_cast<SHVSweepMediator*>(town()->getMediator(kSweepScreen, true))) {
        targetIfNone(sweep, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
        sweep->setData(answer);
    }
    screen()->setCurrent(screen()->getBestFloor());
}

void SHVRapidPassUIController::onRandomAnswer(const ThousandTowerRaidRandGetAnswer& answer) {
    if (answer.result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer.result()));
        return;
    }
    if (auto* dice = dynamic_cast<SHVRandomMediator*>(town()->getMediator(kDiceScreen, true))) {
        targetIfNone(dice, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
        dice->setSerialNum(screen()->getCurrent());
    }
}

bool SHVRapidPassUIController::checkTouchDown(cocos2d::Touch* touch) { return m_close.press(touch); }

void SHVRapidPassUIController::checkTouchUp(cocos2d::Touch* touch) {
    if (m_close.release(touch)) close();
}

void SHVRapidPassUIController::onTouchDown(TEvent* event) {
    m_touchBegan = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && checkTouchDown(touch)) m_touchBegan = true;
}

void SHVRapidPassUIController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_touchBegan || touch == nullptr) return;
    m_touchBegan = false;
    checkTouchUp(touch);
}

void SHVRapidPassUIController::close() {
    CommonRequest info;
    ServerTool::getInstance()->send(kInfoRequest, info);
    town()->releaseMediator(SHVRapidPassUIMediator::kScreen);
}

// ---------------------------------------------------------------- mediator

SHVRapidPassUIMediator::SHVRapidPassUIMediator() : LayoutMediator(Leave::Purge) {}

void SHVRapidPassUIMediator::initContorler() { m_controller = new SHVRapidPassUIController(); }

void SHVRapidPassUIMediator::inited() {
    loadLayout("ui/Mercenary/StorvaharnveltTips1.ccbi", "SHVRapidPassUI");
    setLabelText(labelNamed(m_view, "dia_num"), times(towerDicePrice()));
}

void SHVRapidPassUIMediator::setData(int currentFloor, int weekFloor, int bestFloor, int diceValue, int diceUsed) {
    m_current = currentFloor;
    m_week = weekFloor;
    m_best = bestFloor;
    m_diceValue = diceValue;
    m_diceUsed = diceUsed;
    cocos2d::Label* best = labelNamed(m_view, "label1");
    if (best != nullptr) best->setPositionY(best->getPositionY() + 16);
    if (const tagThousandTowerSet* row = floorRow(bestFloor)) {
        if (bestFloor >= currentFloor)
            setLabelText(labelNamed(m_view, "Coin_num"), times((bestFloor - currentFloor) * row->rapidPassGold));
    } else {
        setLabelText(labelNamed(m_view, "Coin_num"), "0");
    }
    if (best != nullptr) {
        best->setString("(" + std::to_string(bestFloor) + ")");
        best->setColor(cocos2d::Color3B(0, 255, 0));
    }
}

// ---------------------------------------------------------------- model

SHVRapidPassUIModel::~SHVRapidPassUIModel() {
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kSweepAnswer, m_sweep);
    ServerTool::getInstance()->removeMsg(kDiceAnswer, m_random);
}

void SHVRapidPassUIModel::inited() {
    ServerTool::getInstance()->listenMsg(kSweepAnswer, m_sweep);
    ServerTool::getInstance()->listenMsg(kDiceAnswer, m_random);
    m_listening = true;
}

void SHVRapidPassUIModel::onRandomCall() {
    CommonRequest request;
    m_diceOut.send(kDiceRequest, request);
}

void SHVRapidPassUIModel::onSweepCall(int start, int end) {
    ThousandTowerRaidSweepRequest request;
    request.set_start_serial_num(static_cast<uint32_t>(start));
    request.set_end_serial_num(static_cast<uint32_t>(end));
    m_sweepOut.send(kSweepRequest, request);
}

void SHVRapidPassUIModel::onSweepBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const ThousandTowerRaidSweepAnswer*>(event->data) : nullptr;
    if (a != nullptr) m_sweepOut.release();
    if (a != nullptr && m_controller != nullptr) static_cast<SHVRapidPassUIController*>(m_controller)->onSweepAnswer(*a);
}

void SHVRapidPassUIModel::onRandomBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const ThousandTowerRaidRandGetAnswer*>(event->data) : nullptr;
    if (a != nullptr) m_diceOut.release();
    if (a != nullptr && m_controller != nullptr) static_cast<SHVRapidPassUIController*>(m_controller)->onRandomAnswer(*a);
}

}  // namespace fightNS

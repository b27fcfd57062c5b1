#include "modules/common/DiamondRechargeMediator.h"

#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/SceneScreens.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/SkillMediator.h"
#include "modules/tower/ui/TownScreens.h"

namespace fightNS {
namespace {

constexpr unsigned int kTownVip = 43;
constexpr unsigned int kBattleVip = 20;
constexpr unsigned int kSkillScreen = 22;
constexpr int kRechargeView = 2;

}  // namespace

DiamondRechargeMediator* DiamondRechargeMediator::showShortage(const char* text, cocos2d::Node* parent,
                                                              cocos2d::Ref* held) {
    auto* prompt = dynamic_cast<DiamondRechargeMediator*>(getSceneMediator(kTownScreen, kBattleScreen, true));
    if (!prompt) return nullptr;
    if (!prompt->getTarget()) prompt->registerTarget(parent);
    prompt->setContent(const_cast<char*>(text), held);
    prompt->setVisible(true);
    return prompt;
}

void DiamondRechargeMediator::close() { releaseSceneMediator(kTownScreen, kBattleScreen); }

DiamondRechargeMediator::~DiamondRechargeMediator() {
    if (m_view) m_view->purge();
    m_view = nullptr;
    if (m_held) m_held->release();
    m_held = nullptr;
}

void DiamondRechargeMediator::initContorler() { m_controller = new DiamondRechargeController(); }

void DiamondRechargeMediator::inited() {
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    m_view.adopt(new GUILayer());
    // The layout's root class is the kit's view class.
    m_view->loadCCBI("ui/PromptInterface/GUILayer1.ccbi", "KitView", parent,
                     cocos2d::Director::getInstance()->getVisibleSize());
    m_desc = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("desc"));
    centreView(m_view, parent);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
}

bool DiamondRechargeMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

void DiamondRechargeMediator::setContent(char* text, void* held) {
    if (m_desc && text) m_desc->setString(text);
    auto* node = static_cast<cocos2d::Ref*>(held);
    if (node == m_held) return;
    if (node) node->retain();
    if (m_held) m_held->release();
    m_held = node;
}

void DiamondRechargeMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

void DiamondRechargeController::initModle() { m_modle = new DiamondRechargeModel(); }

void DiamondRechargeController::inited() {
    GUILayer* view = static_cast<DiamondRechargeMediator*>(m_mediator)->getView();
    if (!view) return;
    view->getDispatcher()->addEventListener("onCancelClick", m_cancel);
    view->getDispatcher()->addEventListener("onCertainClick", m_certain);
}

void DiamondRechargeController::onCancelClick(TEvent*) { DiamondRechargeMediator::close(); }

void DiamondRechargeController::onCertainClick(TEvent*) {
    auto* prompt = static_cast<DiamondRechargeMediator*>(m_mediator);
    VIPUIMediator* vip = nullptr;
    if (GameServerData::getInstance()->inTown) {
        TowerMediatorManager* town = TowerMediatorManager::getInstance();
        vip = dynamic_cast<VIPUIMediator*>(town->getMediator(kTownVip, true));
        if (auto* skill = town->getMediator(kSkillScreen, false)) {
            if (auto* controller = dynamic_cast<SkillController*>(skill->getControler())) controller->onCloseClick(nullptr);
        }
    } else {
        vip = dynamic_cast<VIPUIMediator*>(BattleMediatorManager::getInstance()->getMediator(kBattleVip, true));
    }
    if (vip) {
        if (!vip->getTarget()) vip->registerTarget(prompt->getTarget());
        vip->setViewType(kRechargeView);
        vip->setVisible(true);
    }
    DiamondRechargeMediator::close();  // `this` goes with the prompt
}

}  // namespace fightNS

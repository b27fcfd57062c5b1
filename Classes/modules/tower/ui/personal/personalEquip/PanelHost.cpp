/*
 * Finds the character panel through the town's mediator manager at each call and keeps no pointer,
 * so callers should ask again rather than store the result across a release of the panel.
 */
#include "modules/tower/ui/personal/personalEquip/PanelHost.h"

#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"

namespace fightNS {

constexpr unsigned int kPanelScreen = 2;

GUILayer* panelView() {
    auto* panel = dynamic_cast<PersonalEuipUIMediator*>(TowerMediatorManager::getInstance()->getMediator(kPanelScreen, false));
    return panel != nullptr ? panel->getView() : nullptr;
}

cocos2d::Node* panelNode(const std::string& name) {
    GUILayer* view = panelView();
    if (view == nullptr) return nullptr;
    cocos2d::Node* named = view->getRegisterNodeByName(name);
    return named != nullptr ? named : view;
}

}  // namespace fightNS

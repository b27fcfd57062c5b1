#pragma once
#include "comm/TEventHandle.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

// The team screens' stamina dialog (text 28) on the common dialog, put on `target` when it has
// no target, above the screen; cancel and confirm go to the given handles.
template <class T>
void showTeamStaminaDialog(cocos2d::Node* target, TEventHandle<T>* cancel, TEventHandle<T>* certain) {
    auto* box = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(42, true));
    if (box == nullptr) return;
    if (box->getTarget() == nullptr) box->registerTarget(target);
    box->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", tableText(28).c_str(), nullptr, nullptr, "onCancelClick", cancel,
                  "onCertainClick", certain);
    box->changeBtnLabel("node", "sure");
    if (box->getView() != nullptr) box->getView()->setLocalZOrder(1002);
}

}  // namespace fightNS

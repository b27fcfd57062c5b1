#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"

namespace fightNS {

// The confirmation of an activity reset in the common dialog's nine-label form: text 41, the
// resets left after text 42 and the price after text 43. The dialog takes `target` when it has
// none and is shown above the screens (z-order 1002). Nothing without a dialog.
template <class T>
void showResetConfirm(CommonTipsWindowMediator* box, cocos2d::Node* target, int resetsLeft, int price,
                      TEventHandle<T>* certain, TEventHandle<T>* cancel) {
    constexpr int kResetText = 41, kResetsLeftText = 42, kResetPriceText = 43, kAboveScreens = 1002;
    if (box == nullptr) return;
    if (box->getTarget() == nullptr) box->registerTarget(target);
    const std::string left = tableText(kResetsLeftText) + " " + std::to_string(resetsLeft);
    const std::string cost = tableText(kResetPriceText) + " " + std::to_string(price);
    box->bindData9(tableText(kResetText).c_str(), left.c_str(), cost.c_str(), certain, cancel);
    if (box->getView() != nullptr) box->getView()->setLocalZOrder(kAboveScreens);
    box->setVisible(true);
}

}  // namespace fightNS

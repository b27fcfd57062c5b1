#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/LoginTexts.h"

namespace fightNS {

// The login screens' lost-connection dialog (login screen 15, text 65, the reconnect label on
// its button) on `target` unless it has one already; `cancel` and `certain` hear its buttons.
template <class T>
void showReconnectDialog(void* target, TEventHandle<T>* cancel, TEventHandle<T>* certain) {
    constexpr int kWarningScreen = 15;
    constexpr int kConnectFailedText = 65;
    auto* dialog = static_cast<CommonTipsWindowMediator*>(LoginMediatorManager::getInstance()->getMediator(kWarningScreen, true));
    if (dialog == nullptr) return;
    if (dialog->getTarget() == nullptr) dialog->registerTarget(target);
    const std::string text = loginText(kConnectFailedText);
    dialog->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", text.c_str(), nullptr, nullptr, "onCancelClick", cancel,
                     "onCertainClick", certain);
    dialog->setReconnectBtnLabel();
}

}  // namespace fightNS

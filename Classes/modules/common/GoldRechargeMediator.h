#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/ShortagePromptMediator.h"

namespace fightNS {

// The prompt a gold shortage shows (town screen 95, battle screen 23): the caller's text, cancel,
// and a confirm that opens the diamonds-to-gold exchange (77 in town, 24 in battle) on the node
// the caller handed over (when the exchange has no place yet), posts 353 and releases the prompt.
// Main thread only.
class GoldRechargeMediator : public ShortagePromptMediator {
public:
    static constexpr unsigned int kTownScreen = 95;
    static constexpr unsigned int kBattleScreen = 23;

    GoldRechargeMediator() : ShortagePromptMediator(kTownScreen, kBattleScreen) {}

    // The prompt of the current scene, registered on `parent` when it has no parent yet, with
    // `text` and the held node, shown. Null when the factory gives none.
    static GoldRechargeMediator* showShortage(const char* text, cocos2d::Node* parent, cocos2d::Ref* held = nullptr);

    void certain() override;
};

// The screens' way from diamonds to gold: the exchange of the current scene (77 in town, 24 in
// battle), placed on `place` when it has no place yet, then shown (353).
void openGoldExchange(cocos2d::Node* place);

// The common dialog (town screen 42) a gold shortage asks in before the exchange, registered on
// `target` when it has no place yet; null when the factory gives none.
CommonTipsWindowMediator* goldShortDialog(void* target);
// Text 139 of the tables: not enough gold, the exchange would help.
std::string goldShortText();

// The screens' gold-short question: the dialog above on the prompt layout with text 139, the
// caller's "onCancelClick" and "onCertainClick" handlers and its button captioned "sure". The
// handlers close it; null when the factory gives none.
template <class T>
CommonTipsWindowMediator* askGoldExchange(void* target, TEventHandle<T>* cancel, typename NoDeduce<T>::type* certain) {
    CommonTipsWindowMediator* dialog = goldShortDialog(target);
    if (dialog == nullptr) return nullptr;
    const std::string text = goldShortText();
    dialog->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", text.c_str(), nullptr, nullptr, "onCancelClick", cancel,
                     "onCertainClick", certain);
    dialog->changeBtnLabel("node", "sure");
    return dialog;
}

}  // namespace fightNS

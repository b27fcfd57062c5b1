#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/RequestLock.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

// The two paid allowances of the pet bosses: buying action value (740) and calling a fresh set
// of bosses (733). Both count against the VIP row of the effective VIP level (the higher of the
// VIP and the temporary VIP level) and cost the diamonds of the reset row of the next purchase,
// the tenth row for the tenth purchase and every one after it.
struct PetBossAllowance {
    enum Kind { kActionValue, kCall };

    int left = 0;   // purchases still allowed (0 or less: none)
    int price = 0;  // diamonds of the next one; 0 without its reset row

    static PetBossAllowance of(Kind kind);
};

// The common dialog (town 42), made when absent and parented to `target` when it has none.
CommonTipsWindowMediator* petBossDialog(cocos2d::Node* target);
void hidePetBossDialog();
// The dialog's texts, and raising it over everything once bound.
void petBossPurchaseTexts(int textId, PetBossAllowance::Kind kind, std::string& text, std::string& left, std::string& price);
void raisePetBossDialog(CommonTipsWindowMediator* box);

// Shows the purchase dialog of the kind under text `textId` (694 action value, 695 a call): the
// purchases left and the next price, over everything.
template <class T>
void showPetBossPurchaseDialog(int textId, PetBossAllowance::Kind kind, cocos2d::Node* target, TEventHandle<T>* confirm,
                               TEventHandle<T>* cancel) {
    CommonTipsWindowMediator* box = petBossDialog(target);
    if (box == nullptr) return;
    std::string text, left, price;
    petBossPurchaseTexts(textId, kind, text, left, price);
    box->bindData9(text.c_str(), left.c_str(), price.c_str(), confirm, cancel);
    raisePetBossDialog(box);
}

// What confirming a purchase does: without a purchase left the VIP tips of the kind (18 for
// action value, 19 for calls); short of diamonds the recharge prompt (text 19); else the request
// goes out through `lock`, which the screen hearing its answer holds. Returns the request id
// sent, or 0 (also while `lock` holds one out).
int confirmPetBossPurchase(PetBossAllowance::Kind kind, cocos2d::Node* target, RequestLock& lock);


}  // namespace fightNS

/*
 * Works out how many paid purchases are left and what the next one costs, puts that in the common
 * dialog, and sends the request once the player confirms. The counts used so far are only read
 * here, from PetManage. Confirming works the allowance out again instead of trusting the figures
 * on the dialog, so a count that changed while it was open is respected.
 */
#include "modules/tower/ui/pet/PetBossPurchase.h"

#include <algorithm>
#include <cstdio>

#include "CommonRequest.pb.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/ResetManager.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr unsigned kDialog = 42;
constexpr int kDialogZ = 1002;
constexpr int kLeftText = 42, kPriceText = 43, kRechargeText = 19;
constexpr int kLastPriceRow = 10;
constexpr int kBuyActionValue = 740, kCallBosses = 733;
constexpr int kActionTips = 18, kCallTips = 19;

// Joins the table text and the number with a space; a text too long for the buffer is cut, not
// overrun.
std::string line(int textId, int value) {
    char out[256];
    std::snprintf(out, sizeof out, "%s %d", tableText(textId).c_str(), value);
    return out;
}

}  // namespace

PetBossAllowance PetBossAllowance::of(Kind kind) {
    GameConfigData* t = GameConfigData::getInstance();
    const PetManage* pets = GameServerData::getInstance()->getPetManage();
    const int used = kind == kActionValue ? pets->m_actionBuyUsed : pets->m_manualRefreshCount;
    PetBossAllowance a;
    const int level = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getMyselfVipLevel());
    // Without a VIP row left stays 0, which refuses the purchase. It can also go negative: 3
    // allowed with 5 used gives -2, hence the test for 0 or less in confirmPetBossPurchase.
    if (const tagVIPSet* vip = t->m_VIPSet.getDataById(level))
        a.left = (kind == kActionValue ? vip->petActionBuyTimes : vip->petBossCallTimes) - used;
    // The row is that of the next purchase: 3 used reads row 4, and 12 used reads row 10.
    if (const tagVIPResetSet* reset = t->m_VIPResetSet.getDataById(std::min(used + 1, kLastPriceRow)))
        a.price = kind == kActionValue ? reset->petActionPrice : reset->petBossCallPrice;
    return a;
}

CommonTipsWindowMediator* petBossDialog(cocos2d::Node* target) {
    auto* box = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(kDialog, true));
    // A dialog that already has a parent keeps it, even when another target is given.
    if (box != nullptr && box->getTarget() == nullptr && target != nullptr) box->registerTarget(target);
    return box;
}

void hidePetBossDialog() {
    // The false flag differs from petBossDialog: hiding has no need to make a dialog.
    if (auto* box = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(kDialog, false)))
        box->setVisible(false);
}

void petBossPurchaseTexts(int textId, PetBossAllowance::Kind kind, std::string& text, std::string& left, std::string& price) {
    const PetBossAllowance a = PetBossAllowance::of(kind);
    text = tableText(textId);
    left = line(kLeftText, a.left);
    price = line(kPriceText, a.price);
}

// The box must not be null; callers check what petBossDialog returned.
void raisePetBossDialog(CommonTipsWindowMediator* box) {
    if (box->getView() != nullptr) box->getView()->setLocalZOrder(kDialogZ);
    box->setVisible(true);
}

int confirmPetBossPurchase(PetBossAllowance::Kind kind, cocos2d::Node* target, RequestLock& lock) {
    if (lock.locked()) return 0;
    const PetBossAllowance a = PetBossAllowance::of(kind);
    if (a.left <= 0) {
        ResetManager::getInstance()->initVipTips(kind == PetBossAllowance::kActionValue ? kActionTips : kCallTips, target);
        return 0;
    }
    // A negative price is raised to 0 before the cast, since it would otherwise turn into a huge
    // unsigned cost.
    if (GameServerData::getInstance()->getPlayerMyself()->getDiamond() < static_cast<uint32_t>(std::max(a.price, 0))) {
        DiamondRechargeMediator::showShortage(tableText(kRechargeText).c_str(), target, target);
        return 0;
    }
    const int request = kind == PetBossAllowance::kActionValue ? kBuyActionValue : kCallBosses;
    CommonRequest none;
    // The lock may refuse the send, and the caller then gets 0 as for the other refusals.
    return lock.send(request, none) ? request : 0;
}

}  // namespace fightNS

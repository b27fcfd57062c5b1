/*
 * Leads from a lack of gold to the exchange screen, through either a prompt or a shared dialog.
 * Screens that already have a target keep it; the caller's node is used only when there is none.
 */
#include "modules/common/GoldRechargeMediator.h"

#include "comm/TMessage.h"
#include "engine/Node.h"
#include "inc/CMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/SceneScreens.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr unsigned int kTownExchange = 77, kBattleExchange = 24, kDialog = 42;
constexpr int kShowExchange = 353, kGoldShortText = 139;

}  // namespace

GoldRechargeMediator* GoldRechargeMediator::showShortage(const char* text, cocos2d::Node* parent, cocos2d::Ref* held) {
    auto* prompt = dynamic_cast<GoldRechargeMediator*>(getSceneMediator(kTownScreen, kBattleScreen, true));
    if (prompt == nullptr) return nullptr;
    if (prompt->getTarget() == nullptr && parent != nullptr) prompt->registerTarget(parent);
    prompt->setContent(const_cast<char*>(text), held);
    prompt->setVisible(true);
    return prompt;
}

// The message goes out even when no exchange screen was obtained or `place` is null.
void openGoldExchange(cocos2d::Node* place) {
    CMediator* exchange = getSceneMediator(kTownExchange, kBattleExchange, true);
    if (exchange != nullptr && exchange->getTarget() == nullptr && place != nullptr) exchange->registerTarget(place);
    TMessage::getInstance()->sendMsg(kShowExchange);
}

CommonTipsWindowMediator* goldShortDialog(void* target) {
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(kDialog, true));
    if (dialog != nullptr && dialog->getTarget() == nullptr) dialog->registerTarget(target);
    return dialog;
}

std::string goldShortText() { return tableText(kGoldShortText); }

void GoldRechargeMediator::certain() {
    // The held node is read before closeSelf, since the prompt that keeps it is gone afterwards. A
    // held object that is null or not a node gives a null place.
    openGoldExchange(dynamic_cast<cocos2d::Node*>(getHeld()));
    closeSelf();  // `this` goes with the prompt
}

}  // namespace fightNS

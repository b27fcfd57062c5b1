/*
 * Shows, confirms and removes the shortage prompt for whichever scene is current. Showing fetches
 * the prompt through the scene lookup, while confirming picks the VIP screen of the town or battle
 * manager by the inTown flag, opens recharging and releases the prompt.
 */
#include "modules/common/DiamondRechargeMediator.h"

#include "game/GameServerData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/SceneScreens.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/skill/SkillMediator.h"
#include "modules/tower/ui/TownScreens.h"

namespace fightNS {
namespace {

constexpr unsigned int kTownVip = 43;
constexpr unsigned int kBattleVip = 20;
constexpr unsigned int kSkillScreen = 22;

}  // namespace

DiamondRechargeMediator* DiamondRechargeMediator::showShortage(const char* text, cocos2d::Node* parent,
                                                              cocos2d::Ref* held) {
    auto* prompt = dynamic_cast<DiamondRechargeMediator*>(getSceneMediator(kTownScreen, kBattleScreen, true));
    if (!prompt) return nullptr;
    // A prompt that already has a target keeps it, so a repeated shortage changes the text and
    // held node but ignores the new parent.
    if (!prompt->getTarget()) prompt->registerTarget(parent);
    prompt->setContent(const_cast<char*>(text), held);
    prompt->setVisible(true);
    return prompt;
}

void DiamondRechargeMediator::close() { releaseSceneMediator(kTownScreen, kBattleScreen); }

void DiamondRechargeMediator::certain() {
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
    // The recharge view is opened with the prompt's own target, so this must run while the prompt
    // still exists.
    VIPUIMediator::openRecharge(vip, getTarget());
    close();  // `this` goes with the prompt
}

}  // namespace fightNS

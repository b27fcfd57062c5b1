#include "modules/common/GoldRechargeMediator.h"

#include "comm/TMessage.h"
#include "engine/Node.h"
#include "inc/CMediator.h"
#include "modules/common/SceneScreens.h"

namespace fightNS {
namespace {

constexpr unsigned int kTownExchange = 77, kBattleExchange = 24;
constexpr int kShowExchange = 353;

}  // namespace

void GoldRechargeMediator::certain() {
    if (CMediator* exchange = getSceneMediator(kTownExchange, kBattleExchange, true)) {
        auto* place = dynamic_cast<cocos2d::Node*>(getHeld());
        if (exchange->getTarget() == nullptr && place != nullptr) exchange->registerTarget(place);
    }
    TMessage::getInstance()->sendMsg(kShowExchange);
    closeSelf();  // `this` goes with the prompt
}

}  // namespace fightNS

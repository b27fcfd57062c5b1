#pragma once
#include "modules/common/ShortagePromptMediator.h"

namespace cocos2d {
class Node;
class Ref;
}  // namespace cocos2d

namespace fightNS {

// The prompt every diamond shortage shows (town screen 94, battle screen 22): the caller's
// text, cancel and a confirm that opens the VIP and recharge screen on its recharge view
// (closing the skill screen first in the main city), then releases the prompt. Main thread only.
class DiamondRechargeMediator : public ShortagePromptMediator {
public:
    static constexpr unsigned int kTownScreen = 94;
    static constexpr unsigned int kBattleScreen = 22;

    DiamondRechargeMediator() : ShortagePromptMediator(kTownScreen, kBattleScreen) {}

    // What a shortage does: the prompt of the current scene, registered on `parent` when it
    // has no parent yet, with `text` and the held node, shown. Null when the factory gives none.
    static DiamondRechargeMediator* showShortage(const char* text, cocos2d::Node* parent, cocos2d::Ref* held = nullptr);
    // Releases the prompt of the current scene.
    static void close();

    void certain() override;
};

}  // namespace fightNS

#pragma once
#include <memory>
#include <vector>

#include "modules/common/TipsButton.h"

namespace fightNS {

// The tips buttons' actions. Each reaches its screen by number through the main city's screen
// registry (creating it when absent): the bag 4, the character panel 2, the workshop 18, the
// fate-stone grid 24. Actions hold no state. "The closing rule": when the bag's mode is 2 (shown
// beside the character panel) the action ends with the character panel's closeTip().
class BagEquipBtnDelegate : public TipBtnDelegate { public: void onDown() override; };
class BagItemUseBtnDelegate : public TipBtnDelegate { public: void onDown() override; };
class BagItemUseAllBtnDelegate : public TipBtnDelegate { public: void onDown() override; };
class EquipBtnFenJieDelegate : public TipBtnDelegate { public: void onDown() override; };
class EquipBtnFenJieAllDelegate : public TipBtnDelegate { public: void onDown() override; };
class JewerlyBtnFenJieDelegate : public TipBtnDelegate { public: void onDown() override; };
class JewerlyBtnFenJieAllDelegate : public TipBtnDelegate { public: void onDown() override; };
class JewerlyBagWearDelegate : public TipBtnDelegate { public: void onDown() override; };
class JewerlySelfUnLoadDelegate : public TipBtnDelegate { public: void onDown() override; };
// Sends 34 {pos, inherit 0} for the character panel's selected worn position; nothing at -1.
class SelfEquipBtnUnLoadDelegate : public TipBtnDelegate { public: void onDown() override; };
// Open the workshop on the worn piece or the bag piece.
class SelfEquipBtnStrengthen : public TipBtnDelegate { public: void onDown() override; };
class BagEquipBtnStrengthen : public TipBtnDelegate { public: void onDown() override; };
class MingGeBtnEquip : public TipBtnDelegate { public: void onDown() override; };
class MingGeBtnUnLoad : public TipBtnDelegate { public: void onDown() override; };
// Lock and unlock are one toggle on the grid.
class MingGeBtnLock : public TipBtnDelegate { public: void onDown() override; };
class MingGeBtnUnLock : public TipBtnDelegate { public: void onDown() override; };
class MingGeBtnTunShi : public TipBtnDelegate { public: void onDown() override; };
class MaZaiEquipBtnUnLoadDelegate : public TipBtnDelegate { public: void onDown() override {} };

// One object of each action class, in the order above.
enum TipAction {
    kBagEquipWear, kBagItemUse, kBagItemUseAll, kEquipFenJie, kEquipFenJieAll, kJewerlyFenJie, kJewerlyFenJieAll,
    kJewerlyBagWear, kJewerlySelfUnLoad, kSelfEquipUnLoad, kSelfEquipStrengthen, kBagEquipStrengthen, kMingGeEquip,
    kMingGeUnLoad, kMingGeLock, kMingGeUnLock, kMingGeTunShi, kMaZaiEquipUnLoad, kTipActionCount
};
std::vector<std::unique_ptr<TipBtnDelegate>> makeTipActions();

}  // namespace fightNS

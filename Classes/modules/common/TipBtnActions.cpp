/*
 * Turns presses on the tips buttons into calls on the screens that own the data. Each handler that
 * does something finds its screen at the moment of the press and skips the call when the lookup
 * gives null, so no screen pointer is kept between presses. Some handlers then close the tip,
 * either through closingRule or through the grid's own closeTip. makeTipActions builds the whole
 * set in the order of TipAction.
 */
#include "modules/common/TipBtnActions.h"

#include "InstallEquipRequest.pb.h"
#include "game/ServerTool.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"

namespace fightNS {
namespace {

constexpr int kUnloadEquip = 34;

// The four wrappers below pair each number with its screen class; handlers go through them and
// check for null.
template <class T>
T* screen(unsigned id) {
    return TowerMediatorManager::screen<T>(id);
}
PersonalBagUIMediator* bag() { return screen<PersonalBagUIMediator>(4); }
PersonalEuipUIMediator* panel() { return screen<PersonalEuipUIMediator>(2); }
EquipStrengthenUIMediator* workshop() { return screen<EquipStrengthenUIMediator>(18); }
LifeGridUIMediator* grid() { return screen<LifeGridUIMediator>(24); }

// Looks the bag up afresh after the action has run, so the mode tested is the one the action left
// behind.
void closingRule() {
    PersonalBagUIMediator* b = bag();
    if (b && b->m_mode == 2) {
        if (PersonalEuipUIMediator* p = panel()) p->closeTip();
    }
}

// Opens the workshop on the worn piece (bagPiece false) or the bag piece.
void openWorkshop(bool bagPiece) {
    PersonalEuipUIMediator* p = panel();
    EquipStrengthenUIMediator* w = workshop();
    if (!p || !w) return;
    // A workshop that already has a parent keeps it; otherwise it is placed on the character
    // panel's parent.
    if (!w->getTarget() && p->getTarget()) w->registerTarget(p->getTarget());
    if (bagPiece) {
        w->addBagNode();
    } else {
        w->addSelfEquipSlotNode();
    }
    w->addStrengthenNode();
    w->setStrengthenType(1);
    // Copied before closeTip and used again after it, so the index set and the one highlighted
    // agree whatever closing does to m_selected. With 3 selected and a bag piece, the workshop
    // gets index 3, side 1 and highlight (3, 1); a worn piece gives side 0.
    const int selected = p->m_selected;
    w->setIndex(selected);
    w->setCurSelectBagOrSelf(bagPiece ? 1 : 0);
    p->closeTip();
    w->setHighLightByIndexAndType(selected, bagPiece ? 1 : 0);
}

}  // namespace

// This action and the single item use don't apply the closing rule; the other bag actions do.
void BagEquipBtnDelegate::onDown() {
    if (auto* b = bag()) b->equipWear();
}
void BagItemUseBtnDelegate::onDown() {
    if (auto* b = bag()) b->itemUse();
}
void BagItemUseAllBtnDelegate::onDown() {
    if (auto* b = bag()) b->itemUseAll();
    closingRule();
}
void EquipBtnFenJieDelegate::onDown() {
    if (auto* b = bag()) b->equipFenjie();
    closingRule();
}
void EquipBtnFenJieAllDelegate::onDown() {
    if (auto* b = bag()) b->equipFenjieAll();
    closingRule();
}
void JewerlyBtnFenJieDelegate::onDown() {
    if (auto* b = bag()) b->jewerlyFenJie();
    closingRule();
}
void JewerlyBtnFenJieAllDelegate::onDown() {
    if (auto* b = bag()) b->jewerlyFenJieAll();
    closingRule();
}
void JewerlyBagWearDelegate::onDown() {
    if (auto* b = bag()) b->jewelyWear();
    closingRule();
}
// The character panel does the work, yet the bag's mode still decides whether the tip closes.
void JewerlySelfUnLoadDelegate::onDown() {
    if (auto* p = panel()) p->requestUnloadJewely();
    closingRule();
}
void SelfEquipBtnUnLoadDelegate::onDown() {
    PersonalEuipUIMediator* p = panel();
    // Without this check, -1 would be sent as position 4294967295 after the unsigned cast.
    if (!p || p->m_selected == -1) return;
    InstallEquipRequest request;
    request.set_pos(static_cast<uint32_t>(p->m_selected));
    request.set_inherit(0);
    ServerTool::getInstance()->send(kUnloadEquip, request);
}
void SelfEquipBtnStrengthen::onDown() { openWorkshop(false); }
void BagEquipBtnStrengthen::onDown() { openWorkshop(true); }
void MingGeBtnEquip::onDown() {
    if (auto* g = grid()) g->onEquipMingGeBtn();
    // Static, so the tip is closed even when the grid lookup gave null.
    LifeGridUIMediator::closeTip();
}
void MingGeBtnUnLoad::onDown() {
    if (auto* g = grid()) g->onUnLoadMingGeBtn();
    LifeGridUIMediator::closeTip();
}
// Unlike equip and unload, this handler and the two after it make no closeTip call.
void MingGeBtnLock::onDown() {
    if (auto* g = grid()) g->onLockBtn();
}
void MingGeBtnUnLock::onDown() {
    if (auto* g = grid()) g->onLockBtn();
}
void MingGeBtnTunShi::onDown() {
    if (auto* g = grid()) g->onTunShiBtn();
}

// The position in the vector is the TipAction value, so a new action goes in at the same place in
// both: index 9 is kSelfEquipUnLoad, and the 18 entries match kTipActionCount. Each call makes a
// new set, owned by the returned vector.
std::vector<std::unique_ptr<TipBtnDelegate>> makeTipActions() {
    std::vector<std::unique_ptr<TipBtnDelegate>> a;
    a.emplace_back(new BagEquipBtnDelegate());
    a.emplace_back(new BagItemUseBtnDelegate());
    a.emplace_back(new BagItemUseAllBtnDelegate());
    a.emplace_back(new EquipBtnFenJieDelegate());
    a.emplace_back(new EquipBtnFenJieAllDelegate());
    a.emplace_back(new JewerlyBtnFenJieDelegate());
    a.emplace_back(new JewerlyBtnFenJieAllDelegate());
    a.emplace_back(new JewerlyBagWearDelegate());
    a.emplace_back(new JewerlySelfUnLoadDelegate());
    a.emplace_back(new SelfEquipBtnUnLoadDelegate());
    a.emplace_back(new SelfEquipBtnStrengthen());
    a.emplace_back(new BagEquipBtnStrengthen());
    a.emplace_back(new MingGeBtnEquip());
    a.emplace_back(new MingGeBtnUnLoad());
    a.emplace_back(new MingGeBtnLock());
    a.emplace_back(new MingGeBtnUnLock());
    a.emplace_back(new MingGeBtnTunShi());
    a.emplace_back(new MaZaiEquipBtnUnLoadDelegate());
    return a;
}

}  // namespace fightNS

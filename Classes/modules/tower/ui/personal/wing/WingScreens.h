#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "inc/HeldRef.h"

namespace cocos2d {
class Label;
class Node;
}
class CMediator;
class GUILayer;
class LayoutMediator;
class WingUpgradeAnswer;

namespace fightNS {

class InterfaceFigure;
class RequestLock;
class Slot;
class WingShowUiMediator;
struct wingData;

// What the wing screens share: their role figure, how they reach one another and the side
// screens, and how a formula value becomes a whole number.

// The role's figure under `roleNode` wearing `wingId`, the node scaled to 0.7; without the
// avatar's row the figure is left out (logged) and the rest of the screen stands.
void showWingFigure(InterfaceFigure& figure, cocos2d::Node* roleNode, int wingId);
// A town screen got with create and registered on `target` when it has none.
CMediator* openWingSideScreen(unsigned int id, void* target);
// The wing screens: the wing list, the star-up and the evolution.
constexpr unsigned int kWingListScreen = 164, kWingStarUpScreen = 165, kWingEvolutionScreen = 166;
// Wing screen 164, 165 or 166 opened on `target` and shown.
void showWingScreen(unsigned int id, void* target);
// The client's owned wings as the wing answers change them between two lists (146): a wing
// granted is appended, a worn state set on every record of the id (false when none is owned).
void appendOwnedWing(const wingData& wing);
bool setOwnedWingState(int wingId, int state);
// The best owned wing (the wing manager's choice); all 0 without wings.
wingData wingsOwnedBest();
// "goldNum" and "diamondNum" of a wing screen's layout show the player's gold and diamonds.
void showWingPurse(GUILayer* layer);
// The three red points of the wing screens: the activation (no wing, its gold held), star-up or
// step-up, evolution.
void showWingRedPoints(cocos2d::Node* activation, cocos2d::Node* growth, cocos2d::Node* evolution);
// The side screens of the wing screens' buttons: VIP (43), diamonds to gold (77, local 353) and
// the wings' help (134).
void openWingVip(void* target);
void openWingExchange(void* target);
void openWingHelp(void* target);
// The attributes of the next level against the current one, in the labels of the rows: the
// next row's captions, the current sums ("0" where new) and the gains ("+%d"). All empty
// without the next row; types outside the 66 are left out (logged).
void showWingGains(const std::vector<cocos2d::Label*>& names, const std::vector<cocos2d::Label*>& values,
                   const std::vector<cocos2d::Label*>& gains, const wingData& current, const wingData& next);
// The labels of attribute rows 1 to `rows` of a wing screen's layout, in order: "attrDec%d",
// "attrNum%d" and, with `gains`, "attrNum%d_1"; a row the layout lacks gives nulls.
void findWingAttrRows(const LayoutMediator& screen, int rows, std::vector<cocos2d::Label*>& names,
                      std::vector<cocos2d::Label*>& values, std::vector<cocos2d::Label*>* gains);

// The material cell of the star-up and evolution screens: a slot of its type over the layout's
// "itemMaterial" sprite, and the holder of the item tips it opens. Both go with the part.
class WingMaterialPart {
public:
    WingMaterialPart() = default;
    ~WingMaterialPart();
    WingMaterialPart(const WingMaterialPart&) = delete;
    WingMaterialPart& operator=(const WingMaterialPart&) = delete;

    // Logs a layout without the sprite; the holder joins the layer either way.
    void build(GUILayer* layer, int slotType);
    void clearIcon();
    void showIcon(int itemId);
    // A press (`ended` false) or a release on the cell, as its touches reach the screen.
    void offer(cocos2d::Vec2 at, bool ended);
    // Empties the holder, then opens the item's tip at the point; nothing more for item 0.
    void openTip(int itemId, cocos2d::Vec2 point);
    cocos2d::Node* holder() const { return m_holder.get(); }

private:
    Slot* m_slot = nullptr;  // retained
    HeldRef<cocos2d::Node> m_holder;
};

// Asks for upgrade `id` (a star, a step or the evolution) of the wing, paying `costDiamond`
// diamonds for missing material, under `lock`; true when it went out (nothing while locked).
bool sendWingUpgrade(RequestLock& lock, int id, int wingId, int costDiamond);
// The wing an accepted upgrade answer reports: its id, star and step into `wing`.
void takeUpgradedWing(const WingUpgradeAnswer& answer, wingData& wing);

// A touch ending at `at` on a shown star-up or evolution screen: offered to its material cell,
// then closing the wing screens when it ends in the close button's box. True when they closed
// (the screen is gone).
bool endWingTouch(WingMaterialPart& material, cocos2d::Node* close, cocos2d::Vec2 at);

// The wing list (164) the star-up and evolution screens hold: got (made when missing) as the
// screen is built, and reached only while it lives.
class WingListLink {
public:
    void hold();
    WingShowUiMediator* get() const;

private:
    std::weak_ptr<const void> m_life;
    CMediator* m_list = nullptr;  // used while m_life holds
};

// A float table value cut toward zero; 0 for one no int holds.
int wholeOf(float value);

}  // namespace fightNS

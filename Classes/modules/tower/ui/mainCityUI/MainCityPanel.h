#pragma once
#include <cstdint>

#include "modules/tower/ui/mainCityUI/MainCityPrompts.h"

class GUILayer;
namespace cocos2d {
class Node;
struct Vec2;
}  // namespace cocos2d

namespace fightNS {

class Slot;
class SlotUIMediator;

// How many stamina resets the player has left today; written by the panel's refresh.
extern int strengthResetTime;

// The main city's player panel on the interface's main layer: level, VIP level, gold and
// diamonds, stamina, fighting capacity and the experience bar; the capacity change effect of
// each refresh; the touch zones of the money plus signs and the VIP arrow. The money caches
// start from the player's values, so building the panel plays no sound. Main thread only.
class MainCityPanel {
public:
    // `target` is the node the panel's popups and effects are registered on.
    MainCityPanel(GUILayer* mainLayer, cocos2d::Node* target);
    ~MainCityPanel();
    MainCityPanel(const MainCityPanel&) = delete;
    MainCityPanel& operator=(const MainCityPanel&) = delete;

    void resetMyselInfo();
    void UpDateTheExpWidth();
    // The main layer's "current_phy" as the stamina over its maximum.
    static void showStamina(GUILayer* mainLayer, int stamina);
    // The level's stamina limit with both card privileges.
    static int staminaMaximum();

    // The item standing for a level reward, 0 for none.
    static int getTheLeveRewardEquipId(int rewardId);
    // The level-reward corner: gone once every reward is claimed; otherwise the ready mark, the
    // level the next reward needs or the gift count, and the next reward's item in the slot.
    void checkIsShowTheLevelRewardBtn();
    // The reward's item in the level-reward slot; nothing without one (a common reward's item
    // also needs its icon).
    void setTheLeveRewardIcon(int rewardId);
    // The item cell over "levelRewardBg11" (a tap opens the level rewards), null without it.
    SlotUIMediator* levelRewardSlot() const;
    // The cell's icon, null without the cell.
    cocos2d::Node* levelRewardIcon() const;

    // The capacity effect (town 45 up, 46 down) and the stamina effect (town 141).
    void showCombatEffect(int delta);
    void showComPhyUpEffect(int delta);
    // The VIP experience gained since the record's baseline, shown as a stamina effect (queued
    // outside a loaded town); nothing within 3 s of entering or without a baseline.
    void checkIsNeedShowVipTips2();

    // The prompts the interface opens by itself, on the same layer and target.
    MainCityPrompts& prompts() { return m_prompts; }

    // The zones of "plus1" (gold exchange, 353), "plus2" (VIP screen, view 2) and "arrow1" (VIP
    // screen, view 0) at a touch's location; several may fire.
    // The level-reward cell takes the touch first while its icon shows.
    void onTouchDown(const cocos2d::Vec2& at);
    // A touch ending on the pressed level-reward cell taps it.
    void onTouchEnd(const cocos2d::Vec2& at);

    float fullExpWidth() const { return m_fullExpWidth; }

private:
    void setLabel(const char* name, const char* text);
    // The head button's look for the player's job, normal and pressed.
    void showHead(int job);
    void openVip(int viewType);
    void showNode(const char* name, bool visible);
    bool levelRewardIconShown() const;

    GUILayer* m_main;
    cocos2d::Node* m_target;
    MainCityPrompts m_prompts;
    uint64_t m_gold = 0, m_diamonds = 0, m_redPoints = 0;
    float m_fullExpWidth = 0.0f;
    Slot* m_levelRewardSlot = nullptr;
};

// Enter-city callbacks: the queued capacity or stamina change shown once the city is entered,
// by the panel standing then (none: the change is dropped).
void enterTowerMainCityCallBack(unsigned long long value, int tag);
void enterTowerMainCityCallBackPhysicalUp(unsigned long long value, int tag);

}  // namespace fightNS

#pragma once
#include <functional>

#include "engine/Types.h"

class GUILayer;
class GUINode;
namespace cocos2d {
class Node;
}

namespace fightNS {

class MainCityButtons;
class MainCityRedPoint;
class Slot;
struct CcbButtonInfo;

// The interface's visibility presets of the announcement nodes.
enum MainCityAniPreset {
    kAniPresetNormal,
    kAniPresetSkill,
    kAniPresetUp1,
    kAniPresetUp2,
    kAniPresetUp3,
    kAniPresetLevelReward1,
};

// What the unlock sequences play on: the interface's main layer, its button menu and buttons,
// its red points, the icon of its level-reward slot, the menu's open flag, which the interface
// keeps, and its node presets. The interface registers it while it stands; members it lacks
// stay null and are skipped (without the flag the menu counts as open; without the presets the
// nodes are set by their names). Whoever owns the layers moves the
// queue on when one of their timelines ends.
struct MainCityAniView {
    GUILayer* mainLayer = nullptr;
    GUINode* menu = nullptr;
    MainCityButtons* buttons = nullptr;
    MainCityRedPoint* redPoints = nullptr;
    cocos2d::Node* levelRewardIcon = nullptr;
    std::function<bool()> isMenuOpen;
    std::function<void(bool)> setMenuOpen;
    std::function<void(MainCityAniPreset)> preset;
};
void setMainCityAniView(MainCityAniView* view);
MainCityAniView* getMainCityAniView();

// One announced function; owned by its last queue entry, freed by its end step or when the
// queue is cleared first.
struct NewFuncAniInfo {
    int funcId;
    CcbButtonInfo* slot;
};

// The announcements queued on the main city's animation queue (priority 100, touches blocked).
void addNewFunc(int id);
void addBossFunc(int id);
void addNewArena(int id);
void addNewGiftFunc(int id);
void addNewSkill(int skillId);
void addNewActivityFunc(int activityId);
// The level gift's flight, its item and the level-reward screen, then the next gift's icon
// when `nextItem` is not 0; nothing when the same gift is queued already.
void addLevelGiftAni(int item, int nextItem);
// The level-gift icon built over the first child of "FrameNode", null when none stands.
Slot* getLevelGiftSlot();
// Drops the level-gift icon (the interface calls it when its layout goes).
void releaseLevelGiftSlot();

// Where a flying icon lands on a node: its origin in the world plus half its width to the right
// and half its height down.
cocos2d::Vec2 flightTargetOf(cocos2d::Node* node);

// Queue steps.
void startNewFuncAni(unsigned long long info, int param);
void checkNeedShowBtn(unsigned long long info, int param);
void startNewFuncEffect1(unsigned long long info, int param);
void endAllNewFuncAni(unsigned long long info, int param);
void StartBossNewFunc1(unsigned long long id, int param);
void StartBossNewFunc3(unsigned long long id, int param);
void StartBossNewFunc2(unsigned long long id, int param);
void EndBossNewFunc(unsigned long long id, int param);
void runArenaEffect1(unsigned long long id, int param);
void runArenaEffect2(unsigned long long id, int param);
void runArenaEffect3(unsigned long long id, int param);
void checkForceShowBtn(unsigned long long data, int param);
void runEffect3(unsigned long long buttonInfo, int param);
void runEffect4(unsigned long long buttonInfo, int param);
void runEffect5(unsigned long long buttonInfo, int param);
void endRunEffect(unsigned long long data, int param);
void StartUpNewFunc(unsigned long long info, int param);
void startNewFuncEffect1ForUp(unsigned long long info, int param);
void startNewSkillAni(unsigned long long skillId, int param);
void endAllNewSkillAni(unsigned long long skillId, int param);
void runActivityEffect1(unsigned long long activity, int param);
void runActivityEffect2(unsigned long long activity, int param);
void runActivityEffect3(unsigned long long activity, int param);
void startLevelGiftEffect1(unsigned long long item, int param);
void runLevelGiftEffect4Back(unsigned long long data, int param);
void startLevelGiftFuncAni(unsigned long long item, int param);
void endGetLeveGiftFuncAni(unsigned long long data, int param);
void endShowNextLeveGiftFuncAni(unsigned long long data, int param);

}  // namespace fightNS

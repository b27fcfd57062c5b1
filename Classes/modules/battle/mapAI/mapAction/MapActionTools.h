#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "inc/BehaviorAction.h"

class GUILayer;

namespace cocos2d {
class Node;
}

namespace fightNS {

class Entity;
class EntityMonster;

// What the stage-script actions share: making them, reading their parameters, finding the
// fighters and groups a script names, and refusing bad script data with a log line instead of
// a stop (scripts arrive by update, so a wrong tag or a missing row must not end the client).

template <class T>
BehaviorAction* createMapAction() {
    auto* action = new T();
    action->autorelease();
    return action;
}

// Whether the node carries a parameter of that name and type.
bool hasIntParam(const BehaviorAction& action, const std::string& name);
// A parameter the action needs: a node without it is logged (with the action's name) and 0 used.
int needInt(const BehaviorAction& action, const char* actionName, const std::string& name);
// A parameter that may be absent; `fallback` then.
int optionalInt(const BehaviorAction& action, const std::string& name, int fallback = 0);
float optionalFloat(const BehaviorAction& action, const std::string& name, float fallback = 0);
std::string optionalText(const BehaviorAction& action, const std::string& name);

// The entity id a tag names: 500000 + tag below 500000, the tag itself otherwise.
uint64_t tagEntityId(int tag);
// The fighter of a tag: 0 is the local player's own when `playerCase`, else the tag's entity.
// Null when there is none (no entity manager, no such entity, not a fighter).
EntityMonster* tagMonster(int tag, bool playerCase);
// The local player's fighter, or null.
EntityMonster* playerMonster();

// The members of the first group of the script's map with that id that are still on the map,
// in appearance order; empty without a map, a group or members.
std::vector<EntityMonster*> groupMembers(const BehaviorAction& action, int groupId);

// A script or table fault: one log line naming the action and what is missing, then failure.
void refuseBadData(BehaviorAction& action, const char* actionName, const char* what);

// A text of talk row `talkId` drawn by its weights (a draw of 0 to 9999); false when none is
// drawn. A row the table lacks is logged with the action's name and draws nothing.
bool drawTalkText(int talkId, const char* actionName, std::string& text);

// The running scene, where guide overlays go at z order 20; null without one.
cocos2d::Node* guideParent();
constexpr int kGuideZOrder = 20;

// A window-sized layer on the guide parent at kGuideZOrder that takes every touch, one by one;
// null without a parent. The caller holds its one reference and listens to its touch-ended.
GUILayer* putUpTouchCatcher();
// Takes the catcher off the scene and lets go of it; `catcher` becomes null. The touch that
// ends a step is dispatched by the catcher itself, and the step's end may free its owner
// inside that dispatch, so the layer is freed only at the end of the frame.
void takeDownTouchCatcher(GUILayer*& catcher);

}  // namespace fightNS

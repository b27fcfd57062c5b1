#pragma once
#include <cstdint>
#include <string>

#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "inc/BehaviorAction.h"

struct tagMapSet;
namespace cocos2d {
class Node;
}

namespace fightNS {

class BattleSceneMediator;
class Entity;
class EntityManager;
class MapManager;

// The battle pieces the stage-script actions of the fight reach, looked up without creating
// anything (parameters, tags and refusals are in MapActionTools.h).

// Battle screen 0 when it exists; null otherwise.
BattleSceneMediator* stageHud();
// A named node of the HUD's view, null without the HUD, its view or that node.
cocos2d::Node* stageHudNode(const char* name);
// Shows or hides a named HUD node when it exists.
void setStageHudNodeVisible(const char* name, bool visible);

EntityManager* stageEntities();
Entity* stagePlayer();
MapManager* stageMap();
// The battle's root layer, which carries the map holder; null without a built map.
cocos2d::Node* stageRootLayer();
// The map-table row of the player's current scene, null when the table lacks it.
const tagMapSet* stageMapRow();

// Listeners of one object's member function, on a dispatcher or on the global bus.
template <class T>
void stageListen(TEventDispathcher* events, int id, T* self, void (T::*handler)(TEvent*)) {
    TEventHandle<T> handle(self, handler);
    if (events != nullptr) events->addEventListener(id, handle);
}
template <class T>
void stageUnlisten(TEventDispathcher* events, int id, T* self, void (T::*handler)(TEvent*)) {
    TEventHandle<T> handle(self, handler);
    if (events != nullptr) events->removeEventListener(id, handle);
}
template <class T>
void stageListenMsg(int id, T* self, void (T::*handler)(TEvent*)) {
    stageListen(TMessage::getInstance()->getDispatcher(), id, self, handler);
}
template <class T>
void stageUnlistenMsg(int id, T* self, void (T::*handler)(TEvent*)) {
    stageUnlisten(TMessage::getInstance()->getDispatcher(), id, self, handler);
}

}  // namespace fightNS

#pragma once
#include "engine/Types.h"

class GUINode;
namespace cocos2d {
class Node;
}

namespace fightNS {

// One skill cell, from "ui/Skill/SkillNode1.ccbi" (root "GUINode"): icon "skill1", "lock",
// "desc1" under a locked icon, ring "selected", "lv", "have_equ", "red_skill1", "effect", "name"
// and the timeline "Play". The view is made autoreleased; whoever adds it holds it.
struct SkillNode {
    SkillNode();
    void setPostion(cocos2d::Vec2 position);

    GUINode* m_view = nullptr;
};

// The "selected" ring's turning copy of itself (anchor in the middle, 360 degrees each 10 s);
// nothing when the ring already has one or is not a sprite.
void addTurningRing(cocos2d::Node* ring);
// Hides the ring and takes its turning copy away.
void clearRing(cocos2d::Node* ring);
// The cell's node of that name; null for a null cell or a missing node.
cocos2d::Node* cellPart(GUINode* cell, const char* name);
// "Lv.%d" with a black outline of width 1, shown.
void showSkillLevel(cocos2d::Node* label, int level);

}  // namespace fightNS

#pragma once
#include <vector>

#include "engine/Node.h"
#include "inc/HeldRef.h"

class GUINode;
namespace cocos2d {
class Sprite;
}

namespace fightNS {

// Every reward icon of the rank award rows, in the order the rows were bound: the award
// screen's touch targets. The screen empties it when it goes, with the rows.
extern std::vector<cocos2d::Sprite*> rewardVec;

// One rank range of the tower's awards: its caption and the items of its reward, each in its
// quality frame with its count.
class SHVAwardNode : public cocos2d::Node {
public:
    static constexpr int kSlots = 4;  // "node1" to "node4" in the row layout

    static SHVAwardNode* create();
    ~SHVAwardNode() override;
    bool init() override;

    // The range whose first place is `firstPlace`; items beyond the slots are left out (logged).
    void bindData(int firstPlace);
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_view;
};

}  // namespace fightNS

#pragma once
#include "engine/Node.h"
#include "inc/HeldRef.h"

class GUINode;

namespace fightNS {

// One cell of the follow setting: a pet's icon in its quality frame, its name, a lock while
// not activated, the follow mark on the pet that follows and the selection light.
class PetConfiNode : public cocos2d::Node {
public:
    static PetConfiNode* create();
    ~PetConfiNode() override;
    bool init() override;

    // A pet without its PetSet row leaves the cell as it was.
    void setPet(int petId);
    // Shows nothing; the pet id stays.
    void setEmpty();
    void selected();
    void unselected();
    int getPetId() const { return m_petId; }
    bool isLock() const { return m_locked; }
    // The frame's width by the frame's and the name's heights.
    const cocos2d::Size& getContentSize() const override;
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_view;
    bool m_locked = false;
    int m_petId = 0;
    mutable cocos2d::Size m_size;
};

}  // namespace fightNS

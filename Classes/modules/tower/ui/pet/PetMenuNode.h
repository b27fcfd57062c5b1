#pragma once
#include "engine/Node.h"
#include "inc/HeldRef.h"

class GUINode;

namespace fightNS {

// One entry of the pet window's type menu: the type's icon, name, "owned / all" count and red
// point. The selection mark "sel1" is also the entry's touch area.
class PetMenuNode : public cocos2d::Node {
public:
    static PetMenuNode* create();
    ~PetMenuNode() override;
    bool init() override;

    // Shows the PetTypeSet row of `type`; a missing row leaves the entry as it was.
    void bindData(int type);
    void selected();
    void unselected();
    int getPetType() const { return m_type; }
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_view;
    int m_type = 0;
};

}  // namespace fightNS

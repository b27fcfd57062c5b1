#pragma once
#include <string>

#include "engine/Node.h"
#include "inc/HeldRef.h"

class GUINode;
namespace cocos2d {
class Label;
}

namespace fightNS {

struct PetInfo;

// One cell of the pet window's grid: the pet's icon in its quality frame, name in the quality's
// colour, degree, two attribute lines, a lock while not activated and a red point when it can be
// activated or raised. Keeps the pet id for a tap.
class PetNode : public cocos2d::Node {
public:
    static PetNode* create();
    ~PetNode() override;
    bool init() override;

    // Shows the pet; a pet without its PetSet row leaves the cell as it was.
    void bindData(const PetInfo& info);
    // One attribute line into `label`; nothing for an attribute without its TipAttribute row or
    // of an id the cell does not show.
    void setAttrValue(int attributeId, int value, cocos2d::Label* label);
    // The attribute line's text; empty when nothing is written.
    static std::string attrText(int attributeId, int value);
    // 1 when the pet (activated or not) holds every material of its next step.
    int checkRedPoint(int activated);
    int getPetId() const { return m_petId; }
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_view;
    int m_petId = 0;
    int m_degree = 0;
};

// How an attribute reads: a plain number, a share (in percent, over the divisors of formula
// row 7), or not at all.
enum class PetAttrKind { None, Plain, Percent };
PetAttrKind petAttrNumber(int attributeId, int value, float& shown);

// The count the player holds of a material: pet items in the pet bag, any other in bag 1.
int petMaterialHeld(int itemId);

}  // namespace fightNS

#pragma once
#include <string>

#include "inc/CMediator.h"
#include "inc/HeldRef.h"

class GUINode;
namespace cocos2d {
class Node;
}

namespace fightNS {

// Town screen 3, the attribute page: the role's ten combat attributes and its experience bar,
// shown in the character panel's right half ("m_RightNode" of town 2, or the panel's view when
// the layout has no such node). The page node is held here, so the panel may go first; it stays
// cached while the panel swaps its right half between this page and the bag.
class PersonalInfoUIMediator : public CMediator {
public:
    static constexpr unsigned int kTownScreen = 3;

    ~PersonalInfoUIMediator() override;
    void inited() override;
    void initContorler() override;
    bool isVisiable() override;

    // Shows or hides the panel with the page; showing asks for the attributes again and
    // redraws at once from the values at hand.
    void setVisible(bool visible);
    // Rewrites the labels and the experience bar from the player's record.
    void updatePlayerAttr();

    GUINode* getPage() const { return m_page.get(); }
    cocos2d::Node* node(const std::string& name) const;

private:
    void updateExpBar();

    HeldRef<GUINode> m_page;
};

}  // namespace fightNS

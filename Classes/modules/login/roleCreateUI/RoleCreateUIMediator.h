#pragma once
#include "engine/EditBoxDelegate.h"
#include "inc/LayoutMediator.h"

class GUILayer;
namespace cocos2d {
class Node;
namespace ui {
class EditBox;
}
}  // namespace cocos2d

namespace fightNS {

class CircleStage;

// Login screen 4, role creation: the four jobs on a turning carousel with the front job's
// panel, and a naming layer whose box is filled with a random name; confirming creates the
// role and enters the game with it. Opened by the role list, which stays alive and hidden.
class RoleCreateUIMediator : public LayoutMediator, public cocos2d::ui::EditBoxDelegate {
public:
    static constexpr int kNamingLayerTag = 101;
    static constexpr int kNameLimit = 12;
    static constexpr int kNameFontSize = 38;
    static constexpr int kPlaceholderText = 48;

    RoleCreateUIMediator();
    ~RoleCreateUIMediator() override;
    void inited() override;
    // Builds the naming layer under "roleNode" (null without that node).
    GUILayer* initRoleCreateLayer();
    // The create button and the view's touches together.
    void setTouchEnable(bool enabled);
    void editBoxEditingDidEnd(cocos2d::ui::EditBox* box) override;
    void editBoxReturn(cocos2d::ui::EditBox* box) override;
    void initContorler() override;

    GUILayer* getNamingLayer() const { return m_naming; }
    cocos2d::ui::EditBox* getNameBox() const { return m_nameBox; }
    CircleStage* getStage() const { return m_stage; }
    cocos2d::Node* getNode(const char* name) const;

private:
    GUILayer* m_naming = nullptr;
    cocos2d::ui::EditBox* m_nameBox = nullptr;
    CircleStage* m_stage = nullptr;
};

}  // namespace fightNS

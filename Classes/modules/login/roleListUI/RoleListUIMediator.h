#pragma once
#include "comm/TEventHandle.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// Login screen 3, the role list: up to five roles of the account on the chosen server, the
// selected role's figure, entering the game with it, role creation and the way back to the
// account login. Hidden until the first list arrives.
class RoleListUIMediator : public LayoutMediator {
public:
    static constexpr int kPlayerInfoAnswer = 4;
    static constexpr int kMsgNoRole = 18;

    RoleListUIMediator();
    ~RoleListUIMediator() override;
    void inited() override;
    void __inited();
    void __onRoleInfoBack(TEvent* event);
    // The view and its touches together.
    void setVisible(bool visible);
    void initContorler() override;

    cocos2d::Node* getNode(const char* name) const;
    // Row k's node of `format` ("rolePic%d" ...), k from 1 to 5.
    cocos2d::Node* getRowNode(const char* format, int row) const;
    cocos2d::extension::ScrollView* getList() const { return m_list; }

private:
    cocos2d::extension::ScrollView* m_list = nullptr;
    bool m_firstAnswerPending = false;
    TEventHandle<RoleListUIMediator> m_firstAnswerHandle{this, &RoleListUIMediator::__onRoleInfoBack};
};

}  // namespace fightNS

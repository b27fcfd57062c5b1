#pragma once
#include <string>

#include "inc/CMediator.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

// A display of the battle interface that lives on a node of the interface's layout: the node
// it is registered on is its view root, and its parts are found by name below it. Shown when
// the root is in a tree and visible.
class HudSubMediator : public CMediator {
public:
    bool isVisiable() override;
    virtual void setVisible(bool visible);

    // The root: the target, null once it has gone.
    cocos2d::Node* getView() const;
    // The first node of that name below the root (depth first), or null.
    cocos2d::Node* part(const std::string& name) const;
    static cocos2d::Node* findBelow(cocos2d::Node* root, const std::string& name);
};

}  // namespace fightNS

#pragma once
#include "inc/LayoutMediator.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

// A full screen: the target it is registered on is the parent of its view,
// show() puts the view back under it and close() takes it off with clean-up.
// The screen keeps the view's creating reference, so a closed view lives on for show().
class FirstLayerMediator : public LayoutMediator {
public:
    FirstLayerMediator();
    virtual void show();
    virtual void close();

    // The target: null once it has gone.
    cocos2d::Node* getParentNode() const;
};

}  // namespace fightNS

#pragma once
#include "inc/CMediator.h"
#include "inc/HeldRef.h"

class GUILayer;
namespace cocos2d {
class Node;
}

namespace fightNS {

// A full screen: the target it is registered on is the parent of its view,
// show() puts the view back under it and close() takes it off with clean-up.
class FirstLayerMediator : public CMediator {
public:
    ~FirstLayerMediator() override;
    bool isVisiable() override;
    virtual void show();
    virtual void close();

    GUILayer* getView() const { return m_view; }
    // The target: null once it has gone.
    cocos2d::Node* getParentNode() const;

protected:
    // The screen keeps the view's creating reference, so a closed view lives on for show().
    HeldRef<GUILayer> m_view;
};

}  // namespace fightNS

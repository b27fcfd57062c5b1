#pragma once
#include "inc/CMediator.h"

class GUILayer;
namespace cocos2d {
class Node;
}

namespace fightNS {

// A full screen: the target it is registered on is remembered as the parent of its view,
// show() puts the view back under it and close() takes it off with clean-up.
class FirstLayerMediator : public CMediator {
public:
    ~FirstLayerMediator() override;
    void registerTarget(void* target) override;
    bool isVisiable() override;
    virtual void show();
    virtual void close();

    GUILayer* getView() const { return m_view; }
    cocos2d::Node* getParentNode() const { return m_parent; }

protected:
    // The screen keeps the view's creating reference, so a closed view lives on for show().
    GUILayer* m_view = nullptr;
    cocos2d::Node* m_parent = nullptr;
};

}  // namespace fightNS

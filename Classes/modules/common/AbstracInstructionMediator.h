#pragma once
#include <functional>
#include <string>

#include "inc/LayoutMediator.h"

class GUILayer;
namespace cocos2d {
class Label;
class Layer;
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// A rules popup: the common framed window "ui/CommonRes/Explanation.ccbi" (root "Rules") with a
// title, a close button and one vertical scroll area that holds the content a subclass builds
// (laid out upwards from y = 0), shown from its top. It closes on the close button or on a
// touch that begins and ends outside the frame, and rebuilds its content when the local
// message the subclass names arrives. Closing calls the close action when one is set and
// hides the popup otherwise; deleting it runs the purge effect on the view.
class AbstracInstructionMediator : public LayoutMediator {
public:
    AbstracInstructionMediator();

    void inited() override;
    void dispose() override;
    // Shown while the view and every node above it are visible.
    bool isVisiable() override;
    void initContorler() override;
    virtual std::string getTitle() = 0;
    // The local message on which the content is rebuilt; -1 for none.
    virtual int msgTypeForUpdateContent() { return -1; }
    // A new layer holding the content, laid out upwards from y = 0.
    virtual cocos2d::Layer* genContentLayer() = 0;
    virtual float getContentLayerHeigth() = 0;
    virtual bool isBounceable() { return true; }

    // Nothing before the view exists; opens or closes it with the popup effects.
    void setVisible(bool visible);
    // Title and content, built again.
    void setContent();
    // The content alone, built again (the update message's answer).
    void updateContent();
    void listernUpdateMsg(int id);

    GUILayer* getLayer() const { return m_view; }
    cocos2d::Label* getTitleLabel() const { return m_title; }
    cocos2d::Node* getCloseButton() const { return m_close; }
    cocos2d::extension::ScrollView* getScrollView() const { return m_sv; }
    cocos2d::Node* getFrame() const { return m_frame; }

    std::function<void()> m_closeAction;

private:
    void fillScrollView(bool bounceAgain);

    cocos2d::Label* m_title = nullptr;
    cocos2d::Node* m_close = nullptr;
    cocos2d::extension::ScrollView* m_sv = nullptr;
    cocos2d::Node* m_frame = nullptr;
};

}  // namespace fightNS

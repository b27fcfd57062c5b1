#pragma once
#include <string>

#include "inc/LayoutMediator.h"

class GUILayer;
namespace cocos2d {
class Node;
}

namespace fightNS {

// What the three item detail popups over the character panel (towns 5, 6 and 7) share: a
// layout loaded into the registered node at the visible size, shown and hidden with its
// touches, and "onReturn", which hides it and shows the panel again. They fill nothing into
// their slots and labels themselves.
class ItemDetailPopup : public LayoutMediator {
public:
    void inited() override;
    void initContorler() override;

    virtual void setVisible(bool visible);
    void onReturn();

    cocos2d::Node* node(const std::string& name) const;

protected:
    // The layout and its root class; `touchAtStart` switches the layer's touches on (single
    // touch) when the screen starts.
    ItemDetailPopup(const char* layout, const char* className, bool touchAtStart)
        : m_layout(layout), m_className(className), m_touchAtStart(touchAtStart) {}
    // Looks up and builds what the popup keeps, once the layout is loaded.
    virtual void build() = 0;

private:
    const char* m_layout;
    const char* m_className;
    bool m_touchAtStart;
};

}  // namespace fightNS

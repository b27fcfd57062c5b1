#pragma once
#include <string>

#include "engine/Node.h"
#include "inc/HeldRef.h"

class GUILayer;
namespace cocos2d {
class Label;
}

namespace fightNS {

// A guild pop-up layer: a plain node holding one layout view centred on it. It opens with the
// common open effect when it enters the scene and, once asked to close, removes itself from its
// parent at the end of the close effect.
class GangPopupLayer : public cocos2d::Node {
public:
    ~GangPopupLayer() override;
    void onEnter() override;
    // Runs the close effect once; the layer is removed when it ends.
    void closeLayer();
    bool isClosing() const { return m_closing; }
    GUILayer* getView() const { return m_view; }
    cocos2d::Node* named(const char* name) const;
    cocos2d::Label* label(const char* name) const;

protected:
    // Reads `file` (root class `rootClass`) into a view at the visible size, a child of this
    // layer, placed at minus half its content size.
    void loadView(const char* file, const char* rootClass);
    void setText(const char* name, const std::string& text) const;
    // "upbtn" and "uplb" only for the president and office 2.
    void showBuildingButtonByOffice() const;

    HeldRef<GUILayer> m_view;

private:
    bool m_closing = false;
};

// Allocates and inits a layer, autoreleased; null when init fails.
template <class T, class... Args>
T* createGangPopup(Args... args) {
    auto* layer = new T();
    if (!layer->init(args...)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The player's contribution (as "1,234,567") and diamonds into the two labels.
void setContributionLabels(cocos2d::Label* contribution, cocos2d::Label* diamonds);

}  // namespace fightNS

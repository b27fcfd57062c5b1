#pragma once
#include "inc/LayoutMediator.h"

class GUILayer;

namespace cocos2d {
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// Town screen 72, the treasure hunt's prize preview: tabs for the gold and diamond pools and
// for four kinds of prize, the chosen grid in the scroll view "sc" (690 points wide, 380 shown),
// the prizes' tips and the close button. Opens on the diamond pool's henchmen. Main thread only.
class PreviewMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 72;
    static constexpr float kShownHeight = 380, kContentWidth = 690;

    PreviewMediator();
    ~PreviewMediator() override;
    void inited() override;
    void initContorler() override;

    void initData();
    void setVisible(bool visible);
    // A tab in its chosen or its plain look; "gold", "diamond", "equip", "mazai", "item" or
    // "treasure" with its two labels.
    void setTab(const char* tab, bool chosen);
    // Content 690 x max(380, the grid's height), its top shown.
    void refreshScrollPosition();

    cocos2d::extension::ScrollView* getScrollView() const;
    float getContentHeight() const { return m_contentHeight; }

private:
    float m_contentHeight = kShownHeight;
};

}  // namespace fightNS

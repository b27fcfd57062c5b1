#pragma once
#include "engine/Types.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"

class GUILayer;

namespace cocos2d {
class Node;
}

namespace fightNS {

struct GuiPareStruct;

// Town screen 70, the treasure hunt: gold draws paid in tokens, diamond draws paid in diamonds
// (one free single draw per interval, a free five-prize draw at a full lucky value), the purse,
// the free-draw countdown and the lucky bar. Local 343 shows it and asks for the state (243);
// an accepted answer of a draw sent while the pending flag is set opens the draw result (71).
// Main thread only.
class RandomAwardMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 70;
    static constexpr unsigned int kDetailScreen = 71, kPreviewScreen = 72, kLuckyScreen = 73;

    RandomAwardMediator();
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    void setVisible(bool visible);
    // Tokens, diamonds and gold; nothing unless all five of its labels are in the layout.
    void refreshInfo(int tokens);
    // Stores `value` as the lucky value (unclamped) and shows the bar, its text and which of
    // "ten_node" and "free_node" is up.
    void showLuckyValue(int value);
    // What the daily reset of the lucky value does.
    void clearLuckyNum();
    // Tutorial hooks of guide targets 90 and 97: false while the button is missing.
    bool buyDiamond1TimeGuide(const GuiPareStruct& guide);
    bool previewGuide(const GuiPareStruct& guide);
    bool clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect);
    // The rectangle from the node's origin in world space, sized by the node unless the step
    // gives its own width and height.
    static cocos2d::Rect guideRect(cocos2d::Node* target, const GuiPareStruct& guide);
    // A press that ends a tutorial step: removes one overlay and posts 918.
    void closeGuide();
    void forgetGuide() { m_guide.forget(); }

    // The lucky value as the server last sent it.
    int getLuckyValue() const { return m_luckyValue; }
    bool isPending() const { return m_pending; }
    // Set before a draw request goes out, and by the draw result when it closes.
    void setPending(bool pending) { m_pending = pending; }
    int luckyBarFullWidth() const { return m_barWidth; }

private:
    GuideOverlays m_guide;
    int m_barWidth = 0;
    int m_luckyValue = 0;
    bool m_pending = false;
    bool m_hidden = false;
};

}  // namespace fightNS

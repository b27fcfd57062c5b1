#pragma once
#include <map>
#include <string>

#include "engine/Control.h"
#include "engine/Scale9Sprite.h"

namespace cocos2d {

namespace extension {

// A push button. Each state may have its own background node, title, title colour and title
// font; a state without one shows the normal state's. Touches: a finger coming down inside
// highlights it (touch down), moving reports drag enter / inside / exit / outside, lifting
// inside reports touch up inside (once per press), lifting outside touch up outside.
// Size: with a preferred size set it is that size; otherwise it wraps the title with margins.
// The background is stretched over the whole button.
class ControlButton : public Control {
public:
    static ControlButton* create();
    static ControlButton* create(ui::Scale9Sprite* backgroundSprite);
    static ControlButton* create(Node* titleLabel, ui::Scale9Sprite* backgroundSprite);
    // A title label in that font over an empty nine-slice background.
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);

    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    void setTitleTTFForState(const std::string& fontName, State state);
    std::string getTitleTTFForState(State state) const;
    void setTitleTTFSizeForState(float size, State state);
    float getTitleTTFSizeForState(State state) const;
    // The title shown now (that of the current state).
    const std::string& getCurrentTitle() const { return currentTitle_; }
    const Color3B& getCurrentTitleColor() const { return currentTitleColor_; }
    // The node that draws the title, a child of the button. A Label (the default) shows the
    // current state's title, font and colour; another node is only placed and coloured.
    void setTitleLabel(Node* label);
    Node* getTitleLabel() const { return titleLabel_; }

    // The sprite becomes a child of the button, shown only in its state.
    void setBackgroundSpriteForState(ui::Scale9Sprite* sprite, State state);
    ui::Scale9Sprite* getBackgroundSpriteForState(State state) const;
    // A nine-slice sprite of the frame becomes the state's background.
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);
    // The background shown now.
    ui::Scale9Sprite* getBackgroundSprite() const { return backgroundSprite_; }

    // A zero size goes back to wrapping the title.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return adjustBackgroundImage_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    void setLabelAnchorPoint(const Vec2& anchor);
    const Vec2& getLabelAnchorPoint() const { return labelAnchorPoint_; }
    void setMargins(int horizontal, int vertical);
    int getHorizontalOrigin() const { return marginH_; }
    int getVerticalMargin() const { return marginV_; }
    bool isPushed() const { return pushed_; }

    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    ~ControlButton() override;

protected:
    ControlButton() = default;
    bool initWithLabelAndBackgroundSprite(Node* label, ui::Scale9Sprite* backgroundSprite);

private:
    static int key(State state) { return static_cast<int>(state); }

    std::map<int, std::string> titles_;
    std::map<int, Color3B> titleColors_;
    std::map<int, std::string> titleFonts_;
    std::map<int, float> titleFontSizes_;
    std::map<int, ui::Scale9Sprite*> backgrounds_;  // children
    std::string currentTitle_;
    Color3B currentTitleColor_ = Color3B::WHITE;
    Node* titleLabel_ = nullptr;
    ui::Scale9Sprite* backgroundSprite_ = nullptr;
    Size preferredSize_;
    Vec2 labelAnchorPoint_{0.5f, 0.5f};
    int marginH_ = 24;
    int marginV_ = 12;
    bool adjustBackgroundImage_ = true;
    bool zoomOnTouchDown_ = true;
    bool pushed_ = false;
    bool ready_ = false;
};

}  // namespace extension
}  // namespace cocos2d

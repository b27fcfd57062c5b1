/*
 * Stores titles, fonts, colours and backgrounds per state and rebuilds the visible button from
 * them in needsLayout, the one place that picks the current state's values, sizes the button and
 * places its children. Property setters only store a value and ask for that layout, which does
 * nothing until initialisation is finished. Touch methods drive the highlight, which changes the
 * state and so the look, and then report control events. pushed_ marks a press in progress, while
 * the highlight records whether the finger was last seen inside.
 */
#include "engine/ControlButton.h"

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleActions.h"

namespace cocos2d {
namespace extension {
namespace {
// The tag lets a new zoom stop the previous one without touching other actions on the button.
const int kZoomActionTag = 0x0CCB0001;
const int kBackgroundZ = -2;
const int kTitleZ = 1;
const float kZoomTime = 0.05f;
const float kZoomScale = 1.1f;
}  // namespace

ControlButton* ControlButton::create() {
    return create(nullptr, nullptr);
}

ControlButton* ControlButton::create(ui::Scale9Sprite* backgroundSprite) {
    return create(nullptr, backgroundSprite);
}

ControlButton* ControlButton::create(Node* titleLabel, ui::Scale9Sprite* backgroundSprite) {
    auto* button = new ControlButton();
    button->initWithLabelAndBackgroundSprite(titleLabel, backgroundSprite);
    button->autorelease();
    return button;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    Label* label = Label::createWithSystemFont(title, fontName, fontSize);
    // A label is needed even when the system font one could not be made, since the title is shown
    // through it.
    if (!label) label = Label::create();
    ControlButton* button = create(label, ui::Scale9Sprite::create());
    button->setTitleForState(title, State::NORMAL);
    button->setTitleTTFForState(fontName, State::NORMAL);
    button->setTitleTTFSizeForState(fontSize, State::NORMAL);
    return button;
}

ControlButton::~ControlButton() {
    // Gives back the references the table took, which are separate from those held for children.
    for (auto& entry : backgrounds_) entry.second->release();
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, ui::Scale9Sprite* backgroundSprite) {
    Control::init();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Size::ZERO);
    setTitleLabel(label ? label : Label::create());
    if (backgroundSprite) setBackgroundSpriteForState(backgroundSprite, State::NORMAL);
    // The calls above already ask for a layout; holding them back until here means the first one
    // sees both label and background.
    ready_ = true;
    needsLayout();
    return true;
}

// Looks up the state, then the normal state, then the fallback. With only key 1 filled, a lookup
// for SELECTED (8) yields the entry under 1. A stored empty title counts as an entry and does not
// fall through.
template <class T>
static T pick(const std::map<int, T>& table, int state, const T& fallback) {
    auto it = table.find(state);
    if (it != table.end()) return it->second;
    it = table.find(static_cast<int>(Control::State::NORMAL));
    return it != table.end() ? it->second : fallback;
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    titles_[key(state)] = title;
    // A normal title may be standing in for the current state's missing one, so changing it also
    // needs a layout.
    if (getState() == state || state == State::NORMAL) needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
    return pick(titles_, key(state), std::string());
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    titleColors_[key(state)] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    return pick(titleColors_, key(state), Color3B::WHITE);
}

void ControlButton::setTitleTTFForState(const std::string& fontName, State state) {
    titleFonts_[key(state)] = fontName;
    needsLayout();
}

std::string ControlButton::getTitleTTFForState(State state) const {
    return pick(titleFonts_, key(state), std::string());
}

void ControlButton::setTitleTTFSizeForState(float size, State state) {
    titleFontSizes_[key(state)] = size;
    needsLayout();
}

float ControlButton::getTitleTTFSizeForState(State state) const {
    return pick(titleFontSizes_, key(state), 0.0f);
}

void ControlButton::setTitleLabel(Node* label) {
    if (label == titleLabel_) return;
    if (titleLabel_) removeChild(titleLabel_, true);
    titleLabel_ = label;
    if (label && !label->getParent()) addChild(label, kTitleZ);
    needsLayout();
}

// A null sprite removes the state's own background, after which the normal state's is shown.
// Setting the same sprite again changes nothing.
void ControlButton::setBackgroundSpriteForState(ui::Scale9Sprite* sprite, State state) {
    auto it = backgrounds_.find(key(state));
    if (it != backgrounds_.end()) {
        if (it->second == sprite) return;
        // The shown pointer is cleared before the sprite is released, so it cannot be left
        // dangling until the next layout.
        if (it->second == backgroundSprite_) backgroundSprite_ = nullptr;
        removeChild(it->second, true);
        it->second->release();
        backgrounds_.erase(it);
    }
    if (sprite) {
        // The table's own reference keeps the sprite alive independently of the child list.
        sprite->retain();
        backgrounds_[key(state)] = sprite;
        // Stays hidden until a layout picks it for the current state.
        sprite->setVisible(false);
        if (!sprite->getParent()) addChild(sprite, kBackgroundZ);
    }
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
    // A null frame is ignored and leaves the existing background in place, unlike a null sprite
    // above.
    if (frame) setBackgroundSpriteForState(ui::Scale9Sprite::createWithSpriteFrame(frame), state);
}

ui::Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    return pick(backgrounds_, key(state), static_cast<ui::Scale9Sprite*>(nullptr));
}

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    // Any other size turns wrapping off. Calling setAdjustBackgroundImage(true) afterwards makes
    // wrapping win over the stored size.
    adjustBackgroundImage_ = size == Size::ZERO;
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    adjustBackgroundImage_ = adjust;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Vec2& anchor) {
    labelAnchorPoint_ = anchor;
    needsLayout();
}

void ControlButton::setMargins(int horizontal, int vertical) {
    marginH_ = horizontal;
    marginV_ = vertical;
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    if (!zoomOnTouchDown_) return;
    // A quick press and release would otherwise leave two scale actions running against each
    // other.
    stopActionByTag(kZoomActionTag);
    Action* zoom = ScaleTo::create(kZoomTime, highlighted ? kZoomScale : 1.0f);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

// Order matters here: the state's font and text go into the label first, because the size measured
// from it decides the button's size, and that in turn places the label and stretches the
// background.
void ControlButton::needsLayout() {
    if (!ready_) return;
    const State state = getState();
    currentTitle_ = getTitleForState(state);
    currentTitleColor_ = getTitleColorForState(state);

    // All are hidden first, as the state shown before may have used a different sprite.
    for (auto& entry : backgrounds_) entry.second->setVisible(false);
    backgroundSprite_ = getBackgroundSpriteForState(state);

    // Only a Label takes text and font; any other title node keeps its own content.
    if (auto* label = dynamic_cast<Label*>(titleLabel_)) {
        const std::string font = getTitleTTFForState(state);
        const float fontSize = getTitleTTFSizeForState(state);
        // An empty font name or a size of 0 means none was set and leaves the label's own;
        // unchanged values are not applied again.
        if (!font.empty() && font != label->getTTFConfig().fontFilePath) label->setSystemFontName(font);
        if (fontSize > 0 && fontSize != label->getTTFConfig().fontSize) label->setSystemFontSize(fontSize);
        label->setString(currentTitle_);
    }

    Size size = preferredSize_;
    // With the default margins of 24 and 12, a title of 100 by 20 gives a button of 148 by 44.
    // With wrapping off and no preferred size, the background's current size is used if there is
    // one.
    if (adjustBackgroundImage_ || size == Size::ZERO) {
        const Size title = titleLabel_ ? titleLabel_->getContentSize() : Size::ZERO;
        size = Size(title.width + 2.0f * marginH_, title.height + 2.0f * marginV_);
        if (!adjustBackgroundImage_ && backgroundSprite_) size = backgroundSprite_->getContentSize();
    }
    setContentSize(size);

    if (titleLabel_) {
        titleLabel_->setColor(currentTitleColor_);
        titleLabel_->setAnchorPoint(labelAnchorPoint_);
        // The same anchor is used on label and button, so the two points coincide: 0.5 centres the
        // label, while 0 puts its lower left corner on the button's.
        titleLabel_->setPosition(Vec2(size.width * labelAnchorPoint_.x, size.height * labelAnchorPoint_.y));
    }
    if (backgroundSprite_) {
        backgroundSprite_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        backgroundSprite_->setPosition(Vec2(size.width / 2, size.height / 2));
        backgroundSprite_->setContentSize(size);
        backgroundSprite_->setVisible(true);
    }
}

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
    // Returning false leaves pushed_ unset, so the later touch methods report nothing for this
    // finger.
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*) {
    // A button disabled or selected during the press loses its highlight and reports no drags, but
    // pushed_ stays set for the lift to clear.
    if (!isEnabled() || !pushed_ || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    // The highlight still holds the previous position, so it tells crossing from staying. Moving
    // out, further out, back in and on inside reports DRAG_EXIT, DRAG_OUTSIDE, DRAG_ENTER and
    // DRAG_INSIDE.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
    if (!pushed_) return;
    // The press is closed before handlers run, so they see a released button and a second end
    // reports nothing.
    pushed_ = false;
    setHighlighted(false);
    // Disabled while held (a handler of touch down, say): the press comes to nothing.
    if (!isEnabled()) return;
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE
                                                     : EventType::TOUCH_UP_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
    if (!pushed_) return;
    pushed_ = false;
    setHighlighted(false);
    // Unlike a lift, a cancel is reported even when the button has been disabled meanwhile.
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

}  // namespace extension
}  // namespace cocos2d

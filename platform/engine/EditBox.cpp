/*
 * A text field whose content lives in text_; the labels are refilled from it by refreshLabels, and
 * layoutChildren places them and the backgrounds. A touch that begins and ends inside the box
 * starts editing. insertText and deleteBackward work only between openKeyboard and closeKeyboard,
 * while setText works at any time. Edits refresh the labels first and then tell the delegate.
 * Lengths are counted in UTF-8 characters, not bytes.
 */
#include "engine/EditBox.h"

#include <cstring>

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Touch.h"

namespace cocos2d {
namespace ui {
namespace {
const float kTextPadding = 5.0f;
const int kBackgroundZ = -1;
const int kLabelZ = 1;
enum { kNormal = 0, kPressed = 1, kDisabled = 2 };

bool isContinuationByte(unsigned char c) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (c & 0xC0) == 0x80;
}

// The text split into UTF-8 characters.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t j = i + 1;
        while (j < text.size() && isContinuationByte(static_cast<unsigned char>(text[j]))) ++j;
        out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

size_t characterCount(const std::string& text) {
    size_t n = 0;
    // Counts the bytes that start a character, so "é", two bytes long, counts once.
    for (unsigned char c : text) n += !isContinuationByte(c);
    return n;
}

// The first `count` characters.
std::string firstCharacters(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isContinuationByte(static_cast<unsigned char>(text[i]))) continue;
        // The cut falls at the start of the next character, so none is split. For "héllo" and a
        // count of 2, the first "l" is at byte 3 and the result is the three bytes of "hé". Text
        // with no more than `count` characters comes back whole.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

bool visibleUpTheTree(const Node* node) {
    // A visible box under a hidden ancestor is not on screen, so the parents must be checked too.
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}
}  // namespace

EditBox* EditBox::create(const Size& size, Node* normal, Node* pressed, Node* disabled) {
    auto* box = new EditBox();
    box->initWithSizeAndBackground(size, normal, pressed, disabled);
    box->autorelease();
    return box;
}

EditBox* EditBox::create(const Size& size, const std::string& normalImage, TextureResType type) {
    Node* background = nullptr;
    if (!normalImage.empty())
        background = type == TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(normalImage)
                                                   : Scale9Sprite::create(normalImage);
    // An empty image name leaves the background null, which the box accepts.
    return create(size, background);
}

EditBox::~EditBox() {
    // The listener's callbacks capture this box, so it must leave the dispatcher before the box is
    // gone.
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_->release();
    }
}

bool EditBox::initWithSizeAndBackground(const Size& size, Node* normal, Node* pressed, Node* disabled) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    Node* given[3] = {normal, pressed, disabled};
    for (int i = 0; i < 3; ++i) {
        backgrounds_[i] = given[i];
        // The parent check lets one node serve several states: it is added once, and a second
        // addChild is avoided.
        if (given[i] && !given[i]->getParent()) addChild(given[i], kBackgroundZ);
    }
    textLabel_ = Label::create();
    placeholderLabel_ = Label::create();
    addChild(textLabel_, kLabelZ);
    addChild(placeholderLabel_, kLabelZ);
    // Comes after the labels are created, so the layout it triggers can place them.
    setContentSize(size);
    refreshLabels();

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        // Returning false leaves the touch to other listeners; a claimed touch is swallowed.
        if (!enabled_ || !visibleUpTheTree(this)) return false;
        const Size& s = getContentSize();
        return Rect(0, 0, s.width, s.height).containsPoint(convertToNodeSpace(touch->getLocation()));
    };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        const Size& s = getContentSize();
        // Checked again at the end, so sliding the finger off the box before lifting it cancels
        // the tap.
        if (Rect(0, 0, s.width, s.height).containsPoint(convertToNodeSpace(touch->getLocation())))
            openKeyboard();
    };
    // This reference keeps the pointer valid for the destructor, which removes and then releases
    // the listener.
    listener->retain();
    touchListener_ = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    layoutChildren();
}

void EditBox::layoutChildren() {
    const Size& size = getContentSize();
    for (Node* background : backgrounds_) {
        if (!background) continue;
        background->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        background->setPosition(Vec2(size.width / 2, size.height / 2));
        background->setContentSize(size);
    }
    for (Label* label : {textLabel_, placeholderLabel_}) {
        // The size can be set before the labels exist.
        if (!label) continue;
        label->setAnchorPoint(Vec2(0, 0.5f));
        // Anchored at the left middle, so longer text grows to the right. In a box 40 high the
        // labels sit at (5, 20).
        label->setPosition(Vec2(kTextPadding, size.height / 2));
    }
    // A disabled box without a disabled background keeps showing the normal one.
    const int shown = !enabled_ && backgrounds_[kDisabled] ? kDisabled : kNormal;
    for (int i = 0; i < 3; ++i)
        if (backgrounds_[i] && backgrounds_[i] != backgrounds_[shown]) backgrounds_[i]->setVisible(false);
    // Nodes are compared by pointer above, so one shared between states is not hidden.
    if (backgrounds_[shown]) backgrounds_[shown]->setVisible(true);
}

std::string EditBox::getDisplayedText() const {
    if (text_.empty()) return placeholder_;
    if (inputFlag_ == InputFlag::PASSWORD) {
        std::string dots;
        // One three-byte dot per character rather than per byte: "é" shows a single dot.
        for (size_t i = characterCount(text_); i > 0; --i) dots += "\xE2\x80\xA2";
        return dots;
    }
    return text_;
}

void EditBox::refreshLabels() {
    // Setters may run before the labels are made; their values are stored and applied by the first
    // refresh.
    if (!textLabel_) return;
    textLabel_->setSystemFontName(fontName_);
    textLabel_->setSystemFontSize(static_cast<float>(fontSize_));
    textLabel_->setTextColor(fontColor_);
    textLabel_->setString(text_.empty() ? std::string() : getDisplayedText());
    // Exactly one of the two labels is visible, depending on whether there is text.
    textLabel_->setVisible(!text_.empty());
    placeholderLabel_->setSystemFontName(placeholderFontName_);
    placeholderLabel_->setSystemFontSize(static_cast<float>(placeholderFontSize_));
    placeholderLabel_->setTextColor(placeholderColor_);
    placeholderLabel_->setString(placeholder_);
    placeholderLabel_->setVisible(text_.empty());
    layoutChildren();
}

// ---------------------------------------------------------------- settings

void EditBox::setText(const std::string& text) {
    // Cuts to the limit but applies no input mode check, and the delegate is not told. A limit of
    // 0 or below means none.
    text_ = maxLength_ > 0 ? firstCharacters(text, static_cast<size_t>(maxLength_)) : text;
    refreshLabels();
}

void EditBox::setPlaceHolder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refreshLabels();
}

void EditBox::setFont(const std::string& name, int size) {
    fontName_ = name;
    fontSize_ = size;
    refreshLabels();
}

void EditBox::setFontName(const std::string& name) {
    // Goes through setFont with the other value unchanged, so the refresh happens in one place.
    setFont(name, fontSize_);
}

void EditBox::setFontSize(int size) {
    setFont(fontName_, size);
}

void EditBox::setFontColor(const Color3B& color) {
    setFontColor(Color4B(color, 255));
}

void EditBox::setFontColor(const Color4B& color) {
    fontColor_ = color;
    refreshLabels();
}

void EditBox::setPlaceholderFont(const std::string& name, int size) {
    placeholderFontName_ = name;
    placeholderFontSize_ = size;
    refreshLabels();
}

void EditBox::setPlaceholderFontName(const std::string& name) {
    setPlaceholderFont(name, placeholderFontSize_);
}

void EditBox::setPlaceholderFontSize(int size) {
    setPlaceholderFont(placeholderFontName_, size);
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    setPlaceholderFontColor(Color4B(color, 255));
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    placeholderColor_ = color;
    refreshLabels();
}

void EditBox::setMaxLength(int maxLength) {
    // Text already in the box is not shortened; the limit takes effect at the next setText or
    // insertText.
    maxLength_ = maxLength;
}

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    refreshLabels();
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Only the choice of background depends on this flag, so the labels need no refresh.
    layoutChildren();
}

// ---------------------------------------------------------------- the keyboard

void EditBox::openKeyboard() {
    // Opening twice must not send the delegate a second begin.
    if (editing_ || !enabled_) return;
    editing_ = true;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

// Judges one whole UTF-8 character against the input mode and, for decimals, against the text so
// far.
bool EditBox::accepts(const std::string& c) const {
    const bool digit = c.size() == 1 && c[0] >= '0' && c[0] <= '9';
    const bool newline = c == "\n" || c == "\r";
    switch (inputMode_) {
        case InputMode::ANY:
            return true;
        case InputMode::NUMERIC:
            return digit;
        case InputMode::DECIMAL:
            // insertText appends as it goes, so a point accepted earlier in the same input counts:
            // "1.2.3" typed into an empty box becomes "1.23".
            return digit || (c == "." && text_.find('.') == std::string::npos);
        case InputMode::PHONE_NUMBER:
            // strchr looks at one byte only, hence the size check before it.
            return digit || (c.size() == 1 && std::strchr("+-*#() ", c[0]) != nullptr);
        case InputMode::EMAIL_ADDRESS:
        case InputMode::URL:
        case InputMode::SINGLE_LINE:
            return !newline;
    }
    return false;
}

bool EditBox::insertText(const std::string& typed) {
    if (!editing_) return false;
    const std::string before = text_;
    size_t count = characterCount(text_);
    for (const std::string& c : characters(typed)) {
        // Room is counted in characters: with a limit of 5 and "abc" present, typing "defg" adds
        // "de" and stops.
        if (maxLength_ > 0 && count >= static_cast<size_t>(maxLength_)) break;
        // A refused character is skipped and the rest still goes in, so "1a2" in numeric mode
        // gives "12".
        if (!accepts(c)) continue;
        text_ += c;
        ++count;
    }
    // When nothing was accepted the delegate hears nothing and the caller gets false.
    if (text_ == before) return false;
    refreshLabels();
    notifyChanged();
    return true;
}

bool EditBox::deleteBackward() {
    if (!editing_ || text_.empty()) return false;
    // Removes a whole character, so a multi-byte one does not leave stray bytes behind.
    text_ = firstCharacters(text_, characterCount(text_) - 1);
    refreshLabels();
    notifyChanged();
    return true;
}

void EditBox::notifyChanged() {
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::closeKeyboard() {
    if (!editing_) return;
    // Cleared before the callbacks, so a delegate that closes the keyboard again returns at once.
    editing_ = false;
    // The delegate may drop the box.
    retain();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    // Tested again because the first callback may have cleared the delegate.
    if (delegate_) delegate_->editBoxReturn(this);
    // May free the box, so nothing may touch its members after this.
    release();
}

}  // namespace ui
}  // namespace cocos2d

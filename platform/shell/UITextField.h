#pragma once
#include <string>

#include "shell/UIFont.h"
#include "shell/UIView.h"

class UITextField;

// What a text field asks its delegate. A change replaces `length` characters from `start`.
class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    virtual bool shouldChangeCharacters(UITextField*, int start, int length, const std::string& replacement) {
        (void)start; (void)length; (void)replacement;
        return true;
    }
    virtual void didBeginEditing(UITextField*) {}
    virtual void didEndEditing(UITextField*) {}
};

// A one-line text entry. Typing goes through type(), as the keyboard sends it: each character
// (a line break too) is one change offered to the delegate at the end of the text.
class UITextField : public UIView {
public:
    using UIView::UIView;
    void setDelegate(UITextFieldDelegate* d) { delegate_ = d; }
    void setText(const std::string& text) { text_ = text; }
    const std::string& text() const { return text_; }
    void setTextColor(const UIColor& c) { colour_ = c; }
    const UIColor& textColor() const { return colour_; }
    void setSecureTextEntry(bool on) { secure_ = on; }
    bool isSecureTextEntry() const { return secure_; }
    void setFont(const UIFont& f) { font_ = f; }
    const UIFont& font() const { return font_; }

    void becomeFirstResponder();
    void resignFirstResponder();
    bool isEditing() const { return editing_; }
    void resignEditing() override { resignFirstResponder(); }
    // Begins editing when needed, then offers each UTF-8 character as a change.
    void type(const std::string& utf8);
    // Characters, not bytes.
    int length() const;
    bool handleTouch(const cocos2d::Vec2&) override;

private:
    UITextFieldDelegate* delegate_ = nullptr;
    std::string text_;
    UIColor colour_ = UIColor::black();
    UIFont font_;
    bool secure_ = false;
    bool editing_ = false;
};

/*
 * Stores a label's text, colour and font; the setters do no measuring or layout.
 */
#pragma once
#include <string>

#include "shell/UIFont.h"
#include "shell/UIView.h"

// A line of text in a font and colour.
class UILabel : public UIView {
public:
    using UIView::UIView;
    void setText(const std::string& text) { text_ = text; }
    const std::string& text() const { return text_; }
    void setTextColor(const UIColor& c) { colour_ = c; }
    const UIColor& textColor() const { return colour_; }
    void setFont(const UIFont& f) { font_ = f; }
    const UIFont& font() const { return font_; }

private:
    std::string text_;
    // A default UIColor has alpha 0, which would leave the text transparent.
    UIColor colour_ = UIColor::black();
    UIFont font_;
};

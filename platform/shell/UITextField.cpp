/*
 * Tracks whether the field is being edited and feeds typed text to the delegate character by
 * character, appending what it accepts.
 */
#include "shell/UITextField.h"

void UITextField::becomeFirstResponder() {
    if (editing_) return;
    // Set before the delegate is told, so a nested call returns above and the start is reported
    // once.
    editing_ = true;
    if (delegate_) delegate_->didBeginEditing(this);
}

void UITextField::resignFirstResponder() {
    if (!editing_) return;
    editing_ = false;
    if (delegate_) delegate_->didEndEditing(this);
}

int UITextField::length() const {
    int n = 0;
    // Skips UTF-8 continuation bytes: "é" is two bytes but counts as 1.
    for (unsigned char c : text_) n += (c & 0xC0) != 0x80;
    return n;
}

void UITextField::type(const std::string& utf8) {
    becomeFirstResponder();
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const size_t size = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        const std::string one = utf8.substr(i, size);
        i += size;
        // The length is taken anew for each character, as the text grows. A refusal drops this
        // character alone.
        if (delegate_ && !delegate_->shouldChangeCharacters(this, length(), 0, one)) continue;
        // A line break is offered to the delegate but not stored.
        if (one != "\n") text_ += one;
    }
}

bool UITextField::handleTouch(const cocos2d::Vec2&) {
    becomeFirstResponder();
    return true;
}

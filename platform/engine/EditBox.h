#pragma once
#include <string>

#include "engine/EditBoxDelegate.h"
#include "engine/Node.h"

namespace cocos2d {

class EventListener;
class Label;

namespace ui {

// A one-field text box. A tap that begins and ends on it opens the keyboard; there is no
// system keyboard here, so the keyboard is this class's typing entry (insertText,
// deleteBackward, closeKeyboard), driven by the platform shell or by tests. What is typed is
// kept to the input mode's characters and cut at the maximum length (in characters, 0 or
// less for none); setText is cut at the maximum length too. The text shows in the font and
// colour set, as dots under the password flag; an empty box shows the placeholder.
class EditBox : public Node {
public:
    enum class InputMode {
        ANY = 0,
        EMAIL_ADDRESS = 1,
        NUMERIC = 2,
        PHONE_NUMBER = 3,
        URL = 4,
        DECIMAL = 5,
        SINGLE_LINE = 6
    };
    enum class InputFlag {
        PASSWORD = 0,
        SENSITIVE = 1,
        INITIAL_CAPS_WORD = 2,
        INITIAL_CAPS_SENTENCE = 3,
        INITIAL_CAPS_ALL_CHARACTERS = 4,
    };
    enum class KeyboardReturnType { DEFAULT = 0, DONE = 1, SEND = 2, SEARCH = 3, GO = 4 };
    enum class TextureResType { LOCAL = 0, PLIST = 1 };

    // The background node is stretched over the box; it may be null.
    static EditBox* create(const Size& size, Node* normalBackground, Node* pressedBackground = nullptr,
                           Node* disabledBackground = nullptr);
    // The background from an image file or a sheet frame; one that cannot be loaded leaves none.
    static EditBox* create(const Size& size, const std::string& normalImage,
                           TextureResType type = TextureResType::LOCAL);
    ~EditBox() override;

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFont(const std::string& name, int size);
    void setFontName(const std::string& name);
    void setFontSize(int size);
    void setFontColor(const Color3B& color);
    void setFontColor(const Color4B& color);
    const Color4B& getFontColor() const { return fontColor_; }
    void setPlaceholderFont(const std::string& name, int size);
    void setPlaceholderFontName(const std::string& name);
    void setPlaceholderFontSize(int size);
    void setPlaceholderFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color4B& color);
    const Color4B& getPlaceholderFontColor() const { return placeholderColor_; }
    void setMaxLength(int maxLength);
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    // A disabled box takes no tap and opens no keyboard.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // --- the keyboard ---
    // Starts editing (the delegate hears it began); nothing when already editing or disabled.
    void openKeyboard();
    bool isEditing() const { return editing_; }
    // Types at the end: characters the input mode refuses are dropped, and typing stops at the
    // maximum length. The delegate hears of a change. Returns whether the text changed.
    bool insertText(const std::string& typed);
    // Removes the last character.
    bool deleteBackward();
    // The return key: editing ends, then the delegate hears return.
    void closeKeyboard();

    // What is shown: the text (dots for a password) or the placeholder when the text is empty.
    std::string getDisplayedText() const;
    bool isShowingPlaceholder() const { return text_.empty(); }
    void setContentSize(const Size& size) override;

protected:
    EditBox() = default;
    bool initWithSizeAndBackground(const Size& size, Node* normal, Node* pressed, Node* disabled);

private:
    void refreshLabels();
    void layoutChildren();
    bool accepts(const std::string& character) const;
    void notifyChanged();

    std::string text_;
    std::string placeholder_;
    std::string fontName_;
    int fontSize_ = 20;
    std::string placeholderFontName_;
    int placeholderFontSize_ = 20;
    Color4B fontColor_{255, 255, 255, 255};
    Color4B placeholderColor_{128, 128, 128, 255};
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::ANY;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
    bool enabled_ = true;
    bool editing_ = false;
    Node* backgrounds_[3] = {nullptr, nullptr, nullptr};  // normal, pressed, disabled; children
    Label* textLabel_ = nullptr;
    Label* placeholderLabel_ = nullptr;
    EventListener* touchListener_ = nullptr;  // retained
};

}  // namespace ui
}  // namespace cocos2d

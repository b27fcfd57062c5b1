/*
 * Drives an edit box by taps and by direct typing calls, then checks its text, what it displays
 * and what its delegate hears. The fixture puts one box in the scene with a BoxLog as delegate, so
 * the order of callbacks can be compared as a list. The Typing table runs key sequences against an
 * input mode and a maximum length and looks at the final text alone.
 */
#include <gtest/gtest.h>

#include "TouchFixture.h"
#include "engine/EditBox.h"

using namespace cocos2d;
using namespace cocos2d::ui;
using Journal = std::vector<std::string>;
using Mode = EditBox::InputMode;

namespace {

struct BoxLog : EditBoxDelegate {
    Journal calls;
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("change " + text); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("end"); }
    void editBoxReturn(EditBox* box) override { calls.push_back("return " + box->getText()); }
};

// A 300 x 50 box centred at (480, 320): x 330..630, y 295..345.
class EditBoxTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        background_ = Node::create();
        box_ = EditBox::create(Size(300, 50), background_);
        box_->setPosition(480, 320);
        // The box gets the address of a fixture member, which stays valid until after TearDown.
        box_->setDelegate(&log_);
        scene_->addChild(box_);
    }
    BoxLog log_;
    Node* background_ = nullptr;
    EditBox* box_ = nullptr;
};

TEST_F(EditBoxTest, TapOpensTheKeyboardAndTheDelegateHearsBeginChangeEndReturnInOrder) {
    tap(400, 300);
    EXPECT_TRUE(box_->isEditing());
    // Two characters in one call make one change notice; closing the keyboard then gives "end"
    // before "return".
    box_->insertText("hi");
    box_->deleteBackward();
    box_->closeKeyboard();
    EXPECT_FALSE(box_->isEditing());
    EXPECT_EQ(log_.calls, (Journal{"begin", "change hi", "change h", "end", "return h"}));
}

TEST_F(EditBoxTest, NoTypingWithoutTheKeyboardAndNoTapWhileDisabledOrOutside) {
    EXPECT_FALSE(box_->insertText("x"));
    // Left of x 330 and below y 295, so outside the box; the later tap hits its centre, so only
    // the disabled state can stop it.
    tap(100, 100);
    box_->setEnabled(false);
    tap(480, 320);
    EXPECT_FALSE(box_->isEditing());
    EXPECT_TRUE(log_.calls.empty());
    EXPECT_EQ(box_->getText(), "");
}

struct TypingCase {
    const char* name;
    Mode mode;
    // Counted in characters; 0 means no limit.
    int maxLength;
    std::vector<std::string> keys;  // typed one insertText call each
    std::string expected;
};

class Typing : public EditBoxTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, KeepsToTheInputModeAndTheMaximumLength) {
    const TypingCase& c = GetParam();
    box_->setInputMode(c.mode);
    box_->setMaxLength(c.maxLength);
    box_->openKeyboard();
    // The result is ignored because a call may be refused in part or in full. For cutAtMaximum,
    // "abc" leaves room for "de" out of "def", and "g" finds none.
    for (const std::string& k : c.keys) box_->insertText(k);
    EXPECT_EQ(box_->getText(), c.expected);
}

// In the character-count case the bytes are two three-byte UTF-8 characters, so a maximum of 3
// leaves room for just the "a" of "ab". The expected literal is split before that "a" because a
// hex escape would otherwise swallow it as another digit. The decimal case shows that the
// one-point rule spans calls: "1.2" already holds a point, so ".3" adds only "3".
INSTANTIATE_TEST_SUITE_P(
    EditBox, Typing,
    ::testing::Values(
        TypingCase{"cutAtMaximum", Mode::SINGLE_LINE, 5, {"abc", "def", "g"}, "abcde"},
        TypingCase{"maximumCountsCharactersNotBytes",
                   Mode::ANY,
                   3,
                   {"\xE4\xBD\xA0\xE5\xA5\xBD", "ab"},
                   "\xE4\xBD\xA0\xE5\xA5\xBD"
                   "a"},
        TypingCase{"noMaximum", Mode::ANY, 0, {"0123456789", "0123456789"}, "01234567890123456789"},
        TypingCase{"numericDropsTheRest", Mode::NUMERIC, 0, {"a1b2", " 3."}, "123"},
        TypingCase{"decimalTakesOnePoint", Mode::DECIMAL, 0, {"1.2", ".3"}, "1.23"},
        TypingCase{"phoneSigns", Mode::PHONE_NUMBER, 0, {"+86 (10)x#"}, "+86 (10)#"},
        TypingCase{"singleLineDropsNewlines", Mode::SINGLE_LINE, 0, {"ab\ncd"}, "abcd"},
        TypingCase{"anyKeepsNewlines", Mode::ANY, 0, {"ab\ncd"}, "ab\ncd"},
        TypingCase{"refusedCharactersDoNotCountAgainstTheMaximum", Mode::NUMERIC, 2, {"x1y2z3"}, "12"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditBoxTest, RefusedKeysChangeNothingAndTellTheDelegateNothing) {
    box_->setInputMode(Mode::NUMERIC);
    box_->openKeyboard();
    // False because no character got through; a partly accepted string such as "a1b2" would still
    // change the text.
    EXPECT_FALSE(box_->insertText("abc"));
    EXPECT_EQ(log_.calls, (Journal{"begin"}));
}

TEST_F(EditBoxTest, SetTextIsCutAtTheMaximumAndPasswordsShowDots) {
    box_->setMaxLength(4);
    box_->setText("secret");
    EXPECT_EQ(box_->getText(), "secr");
    box_->setInputFlag(EditBox::InputFlag::PASSWORD);
    // One dot for each of the four characters left after the cut.
    EXPECT_EQ(box_->getDisplayedText(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    box_->setPlaceHolder("name");
    // The password flag is still on, yet the placeholder is shown in plain letters.
    box_->setText("");
    EXPECT_TRUE(box_->isShowingPlaceholder());
    EXPECT_EQ(box_->getDisplayedText(), "name");
    EXPECT_EQ(background_->getContentSize(), Size(300, 50));
}

TEST_F(EditBoxTest, ImageThatCannotBeLoadedLeavesABoxWithoutBackground) {
    EditBox* box = EditBox::create(Size(100, 30), "0");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(100, 30));
    box->setText("still works");
    EXPECT_EQ(box->getText(), "still works");
}

}  // namespace

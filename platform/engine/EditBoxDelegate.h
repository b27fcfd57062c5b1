#pragma once
#include <string>

namespace cocos2d {
namespace ui {

class EditBox;

// Told, in this order, that editing began, of each change the keyboard made, that editing
// ended, and that the return key finished it.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

}  // namespace ui
}  // namespace cocos2d

#pragma once
#include <vector>

#include "engine/Layer.h"

namespace cocos2d {

class MenuItem;

// A layer of menu items that takes one finger at a time and swallows the touches it takes:
// a touch that begins on an enabled, visible item is taken and selects it; moving selects the
// item under the finger (or none); lifting activates the selected item. A touch that begins
// on no item, or while the menu or an ancestor is hidden or the menu is disabled, is left
// to the nodes below. The menu fills the window with its origin at the window's centre.
class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    static Menu* create(MenuItem* item, ...);  // null-terminated
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;
    ~Menu() override;

protected:
    Menu() = default;
    bool initWithArray(const std::vector<MenuItem*>& items);
    // The topmost enabled, visible item under the touch, or null.
    MenuItem* getItemForTouch(Touch* touch);

private:
    void select(MenuItem* item);

    bool enabled_ = true;
    State state_ = State::WAITING;
    MenuItem* selectedItem_ = nullptr;  // retained while selected
};

}  // namespace cocos2d

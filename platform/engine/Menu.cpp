/*
 * Runs a menu as a two-state machine driven by the touch handlers. A touch that begins on an item
 * moves it from WAITING to TRACKING_TOUCH, moves change the selection through select, and an end
 * or a cancel returns it to WAITING. select is where the selected item changes hands, with its
 * reference and its selected and unselected calls.
 */
#include "engine/Menu.h"

#include <cstdarg>

#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"

namespace cocos2d {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::create(MenuItem* item, ...) {
    std::vector<MenuItem*> items;
    va_list args;
    va_start(args, item);
    // Stops at the first null, so a null first argument gives an empty menu.
    for (MenuItem* i = item; i; i = va_arg(args, MenuItem*)) items.push_back(i);
    va_end(args);
    return createWithArray(items);
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray(item ? std::vector<MenuItem*>{item} : std::vector<MenuItem*>{});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    menu->initWithArray(items);
    menu->autorelease();
    return menu;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    Layer::init();
    const Size win = Director::getInstance()->getWinSize();
    // Puts the origin at the centre: in a 480 x 320 window, an item at (0, 0) sits at (240, 160).
    setPosition(Vec2(win.width / 2, win.height / 2));
    int z = 0;
    for (MenuItem* item : items) addChild(item, z++);
    setTouchMode(Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(true);
    // Enabled last, so the listener is built once with the mode and swallowing already set.
    setTouchEnabled(true);
    return true;
}

namespace {
bool visibleUpTheTree(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}
}  // namespace

MenuItem* Menu::getItemForTouch(Touch* touch) {
    const Vec2 location = touch->getLocation();
    const std::vector<Node*>& children = getChildren();
    // Goes from the last child to the first, so the topmost item wins where items overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space lets a plain rectangle serve for moved, scaled or turned
        // items.
        const Vec2 local = item->convertToNodeSpace(location);
        const Size& size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selectedItem_) return;
    MenuItem* previous = selectedItem_;
    // The new item is stored and retained before any callback runs, so unselected() already sees
    // the new selection.
    selectedItem_ = item;
    if (item) item->retain();
    if (previous) {
        previous->unselected();
        previous->release();
    }
    if (item) item->selected();
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while the first is tracked.
    if (state_ != State::WAITING || !enabled_ || !visibleUpTheTree(this)) return false;
    MenuItem* item = getItemForTouch(touch);
    if (!item) return false;
    state_ = State::TRACKING_TOUCH;
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (state_ != State::TRACKING_TOUCH) return;
    select(getItemForTouch(touch));
}

void Menu::onTouchEnded(Touch*, Event*) {
    if (state_ != State::TRACKING_TOUCH) return;
    // Back to WAITING before the item's code runs, so an onExit caused by activate() does not
    // cancel a finished touch.
    state_ = State::WAITING;
    MenuItem* item = selectedItem_;
    if (!item) return;
    // select(nullptr) drops the menu's reference, and activate() may remove the item, so it is
    // held until the end.
    item->retain();
    select(nullptr);
    // An item taken out of the menu meanwhile is not activated.
    if (item->getParent() == this) item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (state_ != State::TRACKING_TOUCH) return;
    state_ = State::WAITING;
    select(nullptr);
}

void Menu::onExit() {
    // Passes null for touch and event; an override of onTouchCancelled must accept that.
    if (state_ == State::TRACKING_TOUCH) onTouchCancelled(nullptr, nullptr);
    Layer::onExit();
}

Menu::~Menu() {
    // Only gives the reference back, without calling unselected().
    if (selectedItem_) selectedItem_->release();
}

}  // namespace cocos2d

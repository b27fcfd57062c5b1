/*
 * Makes menu items and runs their callback: a target with a selector is wrapped into the same
 * stored function a plain callback uses, so activate() has one path for both.
 */
#include "engine/MenuItem.h"

namespace cocos2d {

MenuItem::MenuItem() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

MenuItem* MenuItem::create() {
    return create(nullptr);
}

MenuItem* MenuItem::create(const ccMenuCallback& callback) {
    auto* item = new MenuItem();
    item->initWithCallback(callback);
    item->autorelease();
    return item;
}

bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
    callback_ = callback;
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    if (!target || !selector) {
        callback_ = nullptr;
        return;
    }
    callback_ = [target, selector](Ref* sender) { (target->*selector)(sender); };
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may close the window that holds this item.
    retain();
    // A copy is called: the callback may set another one on this item, which would destroy the
    // function while it runs.
    ccMenuCallback callback = callback_;
    callback(this);
    release();
}

}  // namespace cocos2d

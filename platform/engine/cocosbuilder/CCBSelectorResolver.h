#pragma once
#include "engine/Control.h"
#include "engine/MenuItem.h"

namespace cocosbuilder {

// A member function called with a sender; resolved from a layout but never called by the reader.
using SEL_CallFuncO = void (cocos2d::Ref::*)(cocos2d::Ref*);

// Turns the selector names of a layout into member functions of the selector's target (the
// document root or the owner). A null result means "not mine": the reader then asks its own
// resolver, if it was given one, and otherwise leaves the item without a handler.
class CCBSelectorResolver {
public:
    virtual ~CCBSelectorResolver() = default;
    // `node` is the menu item that carries the selector.
    virtual cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::Ref* target, const char* selectorName,
                                                                    cocos2d::Node* node) = 0;
    virtual SEL_CallFuncO onResolveCCBCCCallFuncOSelector(cocos2d::Ref* target, const char* selectorName) {
        (void)target;
        (void)selectorName;
        return nullptr;
    }
    // `node` is the control that carries the selector.
    virtual cocos2d::extension::Control::Handler onResolveCCBCCControlSelector(cocos2d::Ref* target,
                                                                              const char* selectorName,
                                                                              cocos2d::Node* node) = 0;
};

}  // namespace cocosbuilder

#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "shell/UIView.h"

class UIButton;

// A controller's layout: "ZVUIKitResource.bundle/<class>.json" in the bundle, a tree of views
// (view, label, button, textField, image) with frames in points. Named nodes are outlets;
// a button's "action" names the selector it sends ("clickLogin:"). A missing or damaged file
// gives an empty view of the host's size, and a missing outlet or action a log line.
class ZVLayout {
public:
    using Action = std::function<void(UIButton*)>;

    // Builds the tree; buttons are wired to the actions of `actions` by selector.
    static std::shared_ptr<UIView> load(const std::string& className, const std::map<std::string, Action>& actions,
                                        std::map<std::string, UIView*>& outlets);
    static constexpr const char* kBundle = "ZVUIKitResource.bundle/";
};

// The outlet of that name and type, or null with a log line naming the layout.
template <class T>
T* outlet(const std::map<std::string, UIView*>& outlets, const std::string& layout, const std::string& name);
UIView* findOutlet(const std::map<std::string, UIView*>& outlets, const std::string& layout, const std::string& name);

template <class T>
T* outlet(const std::map<std::string, UIView*>& outlets, const std::string& layout, const std::string& name) {
    T* typed = dynamic_cast<T*>(findOutlet(outlets, layout, name));
    return typed;
}

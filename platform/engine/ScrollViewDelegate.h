#pragma once

namespace cocos2d {
namespace extension {

class ScrollView;

// Told about every change of a scroll view's offset and zoom.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

}  // namespace extension
}  // namespace cocos2d

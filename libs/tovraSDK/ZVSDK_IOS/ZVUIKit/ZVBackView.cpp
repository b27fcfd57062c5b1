#include "ZVUIKit/ZVBackView.h"

void ZVBackView::layoutSubviews() {
    if (superview() == nullptr) return;
    const cocos2d::Size size = superview()->frame().size;
    setFrame(cocos2d::Rect(frame().origin.x, frame().origin.y, size.width, size.height));
}

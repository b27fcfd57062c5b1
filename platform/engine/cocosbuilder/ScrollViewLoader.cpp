/*
 * Builds scroll views and gives some common property names a different meaning for them:
 * "contentSize" sets the visible window and "scale" the zoom. These branches must come before the
 * call to LayerLoader, whose chain would otherwise treat them as plain node properties.
 */
#include "engine/cocosbuilder/ScrollViewLoader.h"

#include "engine/ScrollView.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/CCBValueResolver.h"

namespace cocosbuilder {

ScrollViewLoader* ScrollViewLoader::loader() {
    auto* l = new ScrollViewLoader();
    l->autorelease();
    return l;
}

cocos2d::Node* ScrollViewLoader::createNode(cocos2d::Node*, CCBReader*) {
    return cocos2d::extension::ScrollView::create();
}

void ScrollViewLoader::onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& p,
                                        CCBReader* reader) {
    auto* view = dynamic_cast<cocos2d::extension::ScrollView*>(node);
    if (view == nullptr) {
        LayerLoader::onHandleProperty(node, parent, p, reader);
        return;
    }
    using Direction = cocos2d::extension::ScrollView::Direction;
    // Left to the base, this would call setContentSize on the view instead of setting its view
    // size.
    if (p.name == "contentSize" && p.type == PropertyType::Size) {
        view->setViewSize(resolveSize(p, reader->containerSizeOf(parent)));
    } else if (p.name == "direction" && p.type == PropertyType::IntegerLabeled) {
        const int d = p.i[0];
        // 0 is horizontal and 1 vertical; every other value, such as 2 or -1, scrolls both ways.
        view->setDirection(d == 0 ? Direction::HORIZONTAL : d == 1 ? Direction::VERTICAL : Direction::BOTH);
    } else if (p.name == "clipsToBounds" && p.type == PropertyType::Check) {
        view->setClippingToBounds(p.i[0] != 0);
    } else if (p.name == "childIsContainer" && p.type == PropertyType::Check) {
        // Acts on a child added later, so it must be handled before the children are attached; a
        // false value changes nothing.
        if (p.i[0] != 0) view->adoptNextChildAsContainer();
    } else if (p.name == "bounces" && p.type == PropertyType::Check) {
        view->setBounceable(p.i[0] != 0);
    } else if (p.name == "scale" && p.type == PropertyType::FloatScale) {
        // Matches only the single-number type; a "scale" of type ScaleLock goes on to NodeLoader
        // and scales the node itself on both axes.
        view->setZoomScale(resolveScale(p.f[0], p.kind));
    } else {
        LayerLoader::onHandleProperty(node, parent, p, reader);
    }
}

}  // namespace cocosbuilder

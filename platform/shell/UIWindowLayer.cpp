/*
 * Draws the key window's views as engine nodes and turns engine touches into window touches.
 * install() hands the engine two callbacks, frameNode() for drawing and takeTouch() for input.
 * frameNode() builds a new node tree from the views at each call and keeps none of it, so a
 * changed view shows at the next call. Drawing, touches and locationOf() take their scale from
 * pointsPerUnit(), which keeps what is seen and what is touched in step.
 */
#include "shell/UIWindowLayer.h"

#include <cmath>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/PlatformOverlay.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "shell/UIActivityIndicatorView.h"
#include "shell/UIButton.h"
#include "shell/UIImageView.h"
#include "shell/UILabel.h"
#include "shell/UITextField.h"
#include "shell/UIWindow.h"

namespace {

// A text field's inset from its left edge.
constexpr float kFieldInset = 6;

cocos2d::Color4B bytes(const UIColor& c) {
    auto b = [](float v) { return static_cast<unsigned char>(std::lround((v < 0 ? 0 : v > 1 ? 1 : v) * 255)); };
    return cocos2d::Color4B(b(c.r), b(c.g), b(c.b), b(c.a));
}

// Window points per design unit on each axis.
cocos2d::Vec2 pointsPerUnit(const UIWindow& window) {
    const cocos2d::Size& design = cocos2d::Director::getInstance()->getWinSize();
    const cocos2d::Rect b = window.bounds();
    // With no design size yet the division below would be by zero, so one point counts as one
    // unit. Otherwise a window 960 points wide over a design 480 wide gives 2.
    if (design.width <= 0 || design.height <= 0) return cocos2d::Vec2(1, 1);
    return cocos2d::Vec2(b.size.width / design.width, b.size.height / design.height);
}

// A line of text in `node`, at `x` and centred on its height (or across it when `centred`).
void addText(cocos2d::Node* node, const std::string& text, float size, const UIColor& colour, float x, bool centred) {
    if (text.empty()) return;
    cocos2d::Label* label = cocos2d::Label::createWithSystemFont(text, "", size);
    if (label == nullptr) return;
    label->setTextColor(bytes(colour));
    const cocos2d::Size& area = node->getContentSize();
    // Anchoring at half the label's height keeps the line centred whatever its font size. A
    // centred title in a node 200 wide sits at 100 and ignores `x`.
    label->setAnchorPoint(cocos2d::Vec2(centred ? 0.5f : 0.0f, 0.5f));
    label->setPosition(cocos2d::Vec2(centred ? area.width / 2 : x, area.height / 2));
    node->addChild(label);
}

// A count of zero gives an empty string, for which addText() adds no label.
std::string bullets(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\u25CF";
    return s;
}

// What the view itself shows, under its subviews: its colour, then its picture or text.
void addContent(UIView* view, cocos2d::Node* node) {
    const cocos2d::Size& area = node->getContentSize();
    // A fully transparent background gets no layer at all.
    if (view->backgroundColor().a > 0)
        node->addChild(cocos2d::LayerColor::create(bytes(view->backgroundColor()), area.width, area.height));
    if (auto* image = dynamic_cast<UIImageView*>(view)) {
        const std::string name = image->currentImage();
        // A picture that is not there was reported where it was named; it stays blank here.
        if (name.empty() || !cocos2d::FileUtils::getInstance()->isFileExist(name)) return;
        cocos2d::Sprite* sprite = cocos2d::Sprite::create(name);
        if (sprite == nullptr) return;
        const cocos2d::Size& own = sprite->getContentSize();
        // An empty picture would make the scale below divide by zero.
        if (own.width <= 0 || own.height <= 0) return;
        sprite->setAnchorPoint(cocos2d::Vec2(0, 0));
        // Each axis is stretched on its own to fill the view, so proportions are not kept: a 100 x
        // 50 picture in a 200 x 200 view is scaled by 2 and 4.
        sprite->setScale(area.width / own.width, area.height / own.height);
        node->addChild(sprite);
    } else if (auto* label = dynamic_cast<UILabel*>(view)) {
        addText(node, label->text(), label->font().size, label->textColor(), 0, false);
    } else if (auto* button = dynamic_cast<UIButton*>(view)) {
        const UIColor title = button->isEnabled() ? UIColor::white() : UIColor{0.6f, 0.6f, 0.6f, 1};
        addText(node, button->currentTitle(), UIFont().size, title, 0, true);
    } else if (auto* field = dynamic_cast<UITextField*>(view)) {
        // A secure field passes on only its length, so its text never reaches a label.
        const std::string shown = field->isSecureTextEntry() ? bullets(field->length()) : field->text();
        addText(node, shown, field->font().size, field->textColor(), kFieldInset, false);
    }
}

// The node of `view` in a parent node `parentHeight` tall: engine y runs up, the view's down.
cocos2d::Node* nodeFor(UIView* view, float parentHeight) {
    const cocos2d::Rect f = view->presentationFrame();
    cocos2d::Node* node = cocos2d::Node::create();
    node->setContentSize(f.size);
    node->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // The node is placed by its centre, so its scale works about the centre as locationOf()
    // assumes. In a parent 640 tall, a frame at y 100 and 40 high has its centre 120 down, which
    // is engine y 520.
    node->setPosition(cocos2d::Vec2(f.origin.x + f.size.width / 2, parentHeight - (f.origin.y + f.size.height / 2)));
    node->setScale(view->scaleX(), view->scaleY());
    // A view holding the engine's surface is the game's scene, drawn already.
    if (view->content() == nullptr) addContent(view, node);
    // Children measure from this view's top, so its own unscaled height is their parent height. A
    // hidden child is skipped together with everything under it.
    for (UIView* child : view->subviews())
        if (!child->isHidden()) node->addChild(nodeFor(child, f.size.height));
    return node;
}

}  // namespace

void UIWindowLayer::install() {
    // The callbacks carry no window: both look up the key window when called, so a change of key
    // window needs no other registration.
    cocos2d::setPlatformOverlay(&UIWindowLayer::frameNode);
    cocos2d::TouchInjector::setPlatformFilter(&UIWindowLayer::takeTouch);
}

cocos2d::Node* UIWindowLayer::frameNode() {
    UIWindow* window = UIWindow::keyWindow();
    if (window == nullptr || window->isHidden()) return nullptr;
    const cocos2d::Vec2 k = pointsPerUnit(*window);
    const cocos2d::Rect b = window->bounds();
    cocos2d::Node* root = cocos2d::Node::create();
    root->setContentSize(b.size);
    // The tree below is laid out in window points; this brings it to design units, so 2 points per
    // unit gives a scale of 0.5.
    root->setScale(1 / k.x, 1 / k.y);
    root->addChild(nodeFor(window, b.size.height));
    return root;
}

bool UIWindowLayer::takeTouch(const cocos2d::Vec2& location) {
    UIWindow* window = UIWindow::keyWindow();
    if (window == nullptr) return false;
    const cocos2d::Vec2 k = pointsPerUnit(*window);
    // Both systems start at the top left here, so scaling is enough and y is not flipped. At 2
    // points per unit, (100, 50) reaches the window as (200, 100).
    return window->touchBegan(cocos2d::Vec2(location.x * k.x, location.y * k.y));
}

void UIWindowLayer::drawAlone() { cocos2d::drawPlatformOverlayAlone(); }

cocos2d::Vec2 UIWindowLayer::locationOf(const UIView* view) {
    UIWindow* window = UIWindow::keyWindow();
    if (window == nullptr || view == nullptr) return cocos2d::Vec2();
    cocos2d::Rect f = view->presentationFrame();
    // The centre in the superview's coordinates; the view's own scale leaves it in place.
    cocos2d::Vec2 p(f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2);
    // Up the tree, each superview's scale about its own centre.
    for (const UIView* v = view->superview(); v != nullptr; v = v->superview()) {
        f = v->presentationFrame();
        // With a superview at x 100, 200 wide and scaled by 0.5, a centre at x 40 becomes 100 +
        // 100 + (40 - 100) * 0.5 = 170.
        p = cocos2d::Vec2(f.origin.x + f.size.width / 2 + (p.x - f.size.width / 2) * v->scaleX(),
                          f.origin.y + f.size.height / 2 + (p.y - f.size.height / 2) * v->scaleY());
    }
    const cocos2d::Vec2 k = pointsPerUnit(*window);
    // Points become design units before y is flipped, because the design height is in units.
    return cocos2d::Vec2(p.x / k.x, cocos2d::Director::getInstance()->getWinSize().height - p.y / k.y);
}

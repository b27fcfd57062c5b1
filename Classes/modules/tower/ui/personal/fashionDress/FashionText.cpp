/*
 * Builds the scrolling attribute text that a fashion panel shows. attachFashionText hangs the
 * holders, addFashionLine places labels at ever lower y values in the container, and
 * layOutFashionText comes last, since it needs the final cursor. The box test at the end serves
 * the panels' touches.
 */
#include "modules/tower/ui/personal/fashionDress/FashionText.h"

#include <cmath>
#include <cstdlib>

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

cocos2d::Label* addFashionLine(cocos2d::Node* parent, const std::string& text, float x, float y,
                               const cocos2d::Color3B& colour) {
    if (parent == nullptr) return nullptr;
    cocos2d::Label* l = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", 22.0f);
    if (l == nullptr) return nullptr;
    l->setAnchorPoint(cocos2d::Vec2(0, 1));
    l->setPosition(cocos2d::Vec2(x, y));
    l->setColor(colour);
    parent->addChild(l);
    return l;
}

float rightOfLabel(const cocos2d::Label* label) { return label ? label->getPositionX() + label->getContentSize().width : 0.0f; }

void layOutFashionText(cocos2d::extension::ScrollView* scroll, cocos2d::Node* container, int cursorY) {
    if (scroll == nullptr || container == nullptr) return;
    const cocos2d::Size view = scroll->getViewSize();
    // The cursor falls from 0, so its magnitude is the text height. At -460 the container sits at
    // y 460, and a line at -30 lands at 430.
    const float height = static_cast<float>(std::abs(cursorY));
    container->setPositionY(height);
    cocos2d::Size content(view.width, height);
    // Short text would otherwise sit at the bottom of the view.
    if (height < view.height) {
        content = view;
        container->setPositionY(view.height);
    }
    scroll->setContentSize(content);
    // Text of 460 in a view of 300 gives an offset of -160, which shows the first line.
    scroll->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height));
}

bool fashionTouchInBox(cocos2d::Vec2 point, cocos2d::Node* node, float width, float height) {
    if (node == nullptr || node->getParent() == nullptr) return false;
    return nearCentre(node, point, width / 2, height / 2);
}

cocos2d::extension::ScrollView* attachFashionText(cocos2d::Node* view, cocos2d::Node* scrollNode,
                                                  HeldRef<cocos2d::Node>& tipsHolder, HeldRef<cocos2d::Node>& container) {
    tipsHolder.adopt(new cocos2d::Node());
    view->addChild(tipsHolder.get());
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(scrollNode);
    container.adopt(new cocos2d::Node());
    if (scroll) scroll->getContainer()->addChild(container.get());
    return scroll;
}

}  // namespace fightNS

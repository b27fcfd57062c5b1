/*
 * Makes a one-line edit box over a marker node of a layout and returns it already added beside
 * that node.
 */
#include "modules/common/PlacedEditBox.h"

#include "engine/EditBox.h"
#include "engine/Node.h"

namespace fightNS {

cocos2d::ui::EditBox* placeEditBox(cocos2d::Node* place, cocos2d::Node* background, const cocos2d::Vec2& anchor,
                                   cocos2d::ui::EditBoxDelegate* delegate, int maxLength, int fontSize) {
    if (place == nullptr || place->getParent() == nullptr) return nullptr;
    const cocos2d::Size size = place->getContentSize();
    // With both anchors at the left edge, a place 200 wide at x 50 gives a box 190 wide at x 60,
    // and both end at 250.
    cocos2d::ui::EditBox* box = cocos2d::ui::EditBox::create(cocos2d::Size(size.width - 10, size.height), background);
    if (box == nullptr) return nullptr;
    box->setPosition(place->getPosition() + cocos2d::Vec2(10, 0));
    box->setAnchorPoint(anchor);
    box->setPlaceholderFontColor(cocos2d::Color3B::WHITE);
    box->setDelegate(delegate);
    box->setInputFlag(cocos2d::ui::EditBox::InputFlag::SENSITIVE);
    box->setReturnType(cocos2d::ui::EditBox::KeyboardReturnType::SEND);
    box->setInputMode(cocos2d::ui::EditBox::InputMode::SINGLE_LINE);
    box->setMaxLength(maxLength);
    box->setFontSize(fontSize);
    // The position was copied from a sibling, so it only holds under this same parent.
    place->getParent()->addChild(box);
    return box;
}

}  // namespace fightNS

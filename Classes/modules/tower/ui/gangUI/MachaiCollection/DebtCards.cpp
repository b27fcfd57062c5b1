/*
 * Places quality frames, recolours labels, builds titles and hides layout nodes; the functions
 * share no state.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/DebtCards.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"

namespace fightNS {

cocos2d::Sprite* frameOver(cocos2d::Node* mark, cocos2d::Node* above) {
    if (mark == nullptr || mark->getParent() == nullptr) return nullptr;
    cocos2d::Sprite* frame = cocos2d::Sprite::create();
    frame->setPosition(mark->getPosition());
    // The parent owns the returned sprite. A mark at order 3 puts the frame at 4 and above at 5,
    // which sorts over both only if it shares that parent.
    mark->getParent()->addChild(frame, mark->getLocalZOrder() + 1);
    if (above != nullptr) above->setLocalZOrder(mark->getLocalZOrder() + 2);
    return frame;
}

void keepColourWithOutline(cocos2d::Label* label) {
    if (label == nullptr) return;
    // The colour must be copied before the node turns white; the node colour multiplies what is
    // drawn, so white leaves text and rim as set.
    label->setTextColor(cocos2d::Color4B(label->getColor(), 255));
    label->setColor(cocos2d::Color3B::WHITE);
    label->enableOutline(cocos2d::Color4B::BLACK, 1);
}

std::string henchmanTitle(const std::string& name, int qualityLevel) {
    return qualityLevel >= 1 ? name + " +" + std::to_string(qualityLevel) : name;
}

void hideOtherScreensNodes(GUILayer* view, std::initializer_list<std::string> names) {
    if (view == nullptr) return;
    for (const std::string& name : names)
        if (cocos2d::Node* node = view->getRegisterNodeByName(name)) node->setVisible(false);
}

}  // namespace fightNS

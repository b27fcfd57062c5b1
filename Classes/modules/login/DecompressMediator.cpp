/*
 * Shows the unpacking progress as a label and a moving bar. inited() must run first, as it finds
 * the label and builds the bar; setProgress works with whichever of them exists. The running move
 * is kept in `to`, which decides whether a new value may move the bar.
 */
#include "modules/login/DecompressMediator.h"

#include <cstdio>

#include "engine/Label.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/login/DecompressControllor.h"

namespace fightNS {

DecompressMediator::DecompressMediator() : LayoutMediator(Leave::PurgeEffect) {}

// Gives back the reference that setProgress took with retain().
DecompressMediator::~DecompressMediator() {
    if (to != nullptr) to->release();
}

void DecompressMediator::initContorler() { m_controller = new DecompressControllor(); }

void DecompressMediator::inited() {
    loadLayout("Loading/ToPlayTheGame.png", "IndexUI");
    m_percentage = node<cocos2d::Label>("percentage");
    for (const char* name : {"ver_num", "ver_num1"})
        if (cocos2d::Node* n = node(name)) n->setVisible(false);
    auto* sprite = node<cocos2d::Sprite>("loading");
    if (sprite == nullptr || sprite->getParent() == nullptr) return;
    m_bar = cocos2d::ProgressTimer::create(cocos2d::Sprite::createWithSpriteFrame(sprite->getSpriteFrame()));
    m_bar->setType(cocos2d::ProgressTimer::Type::BAR);
    m_bar->setPosition(sprite->getPosition());
    m_bar->setAnchorPoint(cocos2d::Vec2(0, 0));
    // With the midpoint at the left and a change rate of 1 in x and 0 in y, the bar grows from
    // left to right at full height.
    m_bar->setMidpoint(cocos2d::Vec2(0, 0));
    m_bar->setBarChangeRate(cocos2d::Vec2(1, 0));
    m_bar->setPercentage(0);
    sprite->setVisible(false);
    sprite->getParent()->addChild(m_bar);
}

void DecompressMediator::setProgress(int percent) {
    if (m_percentage != nullptr) {
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", percent);
        m_percentage->setString(text);
    }
    if (m_bar == nullptr) return;
    // While a move runs, a new value changes only the label. If 33 starts a move and 66 comes 0.1
    // s later, the bar still goes to 33, and a call after the move's end takes it further.
    if (to != nullptr && !to->isDone()) return;
    if (to != nullptr) {
        m_bar->stopAction(to);
        to->release();
    }
    to = cocos2d::ProgressTo::create(kMoveSeconds, static_cast<float>(percent));
    // Without a reference of its own the action would be freed once it finished, and the next
    // isDone() would read freed memory.
    to->retain();
    m_bar->runAction(to);
}

void DecompressMediator::hide() {
    if (m_view != nullptr) m_view->setVisible(false);
}

}  // namespace fightNS

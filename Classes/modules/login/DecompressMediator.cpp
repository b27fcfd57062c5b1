#include "modules/login/DecompressMediator.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/login/DecompressControllor.h"

namespace fightNS {

DecompressMediator::~DecompressMediator() {
    if (to != nullptr) to->release();
    if (m_layer != nullptr) {
        m_layer->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
        m_layer->release();
    }
}

void DecompressMediator::initContorler() { m_controller = new DecompressControllor(); }

void DecompressMediator::inited() {
    auto* target = static_cast<cocos2d::Node*>(getTarget());
    m_layer = new GUILayer();
    m_layer->loadCCBI("Loading/ToPlayTheGame.png", "IndexUI", target, cocos2d::Director::getInstance()->getVisibleSize());
    m_percentage = dynamic_cast<cocos2d::Label*>(m_layer->getRegisterNodeByName("percentage"));
    for (const char* name : {"ver_num", "ver_num1"})
        if (cocos2d::Node* n = m_layer->getRegisterNodeByName(name)) n->setVisible(false);
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(m_layer->getRegisterNodeByName("loading"));
    if (sprite == nullptr || sprite->getParent() == nullptr) return;
    m_bar = cocos2d::ProgressTimer::create(cocos2d::Sprite::createWithSpriteFrame(sprite->getSpriteFrame()));
    m_bar->setType(cocos2d::ProgressTimer::Type::BAR);
    m_bar->setPosition(sprite->getPosition());
    m_bar->setAnchorPoint(cocos2d::Vec2(0, 0));
    m_bar->setMidpoint(cocos2d::Vec2(0, 0));
    m_bar->setBarChangeRate(cocos2d::Vec2(1, 0));
    m_bar->setPercentage(0);
    sprite->setVisible(false);
    sprite->getParent()->addChild(m_bar);
}

bool DecompressMediator::isVisiable() {
    return m_layer != nullptr && m_layer->getParent() != nullptr && m_layer->isVisible();
}

void DecompressMediator::setProgress(int percent) {
    if (m_percentage != nullptr) {
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", percent);
        m_percentage->setString(text);
    }
    if (m_bar == nullptr) return;
    if (to != nullptr && !to->isDone()) return;
    if (to != nullptr) {
        m_bar->stopAction(to);
        to->release();
    }
    to = cocos2d::ProgressTo::create(kMoveSeconds, static_cast<float>(percent));
    to->retain();
    m_bar->runAction(to);
}

void DecompressMediator::hide() {
    if (m_layer != nullptr) m_layer->setVisible(false);
}

}  // namespace fightNS

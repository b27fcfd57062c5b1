#include "modules/login/loginUI/SDKLoginMediator.h"

#include "engine/Layer.h"

namespace fightNS {

SDKLoginMediator::~SDKLoginMediator() {
    if (m_layer != nullptr) {
        m_layer->removeFromParent();
        m_layer->release();
    }
}

void SDKLoginMediator::inited() {
    auto* target = static_cast<cocos2d::Node*>(getTarget());
    if (target == nullptr) return;
    m_layer = cocos2d::Layer::create();
    m_layer->retain();
    target->addChild(m_layer);
}

bool SDKLoginMediator::isVisiable() { return m_layer != nullptr && m_layer->getParent() != nullptr && m_layer->isVisible(); }

}  // namespace fightNS

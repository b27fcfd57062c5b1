#include "modules/common/VirtualControlMediator.h"

#include <cmath>

#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/common/VirtualControlControler.h"

namespace fightNS {
namespace {

// Layout nodes carry their member names; the knob may sit deeper than the target's children.
cocos2d::Node* findNamed(cocos2d::Node* root, const char* name) {
    if (!root) return nullptr;
    for (cocos2d::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (cocos2d::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

VirtualControlMediator::~VirtualControlMediator() = default;

void VirtualControlMediator::initContorler() { m_controller = new VirtualControlControler(); }

void VirtualControlMediator::inited() {
    m_target_view = static_cast<cocos2d::Node*>(m_target);
    m_bg = findNamed(m_target_view, "visaul_bg");
    m_hub = findNamed(m_target_view, "visaul_hub");
    m_ring = cocos2d::Sprite::createWithSpriteFrameName("AroundBig.png");
    if (!m_ring) m_ring = cocos2d::Sprite::create();
    if (m_bg) {
        const cocos2d::Vec2 at = m_bg->getPosition();
        m_ring->setPosition(std::trunc(at.x), std::trunc(at.y));
        if (m_bg->getParent()) m_bg->getParent()->addChild(m_ring);
    }
    m_ring->setVisible(false);
}

bool VirtualControlMediator::isVisiable() {
    if (!m_target_view || !m_target_view->getParent()) return false;
    return m_target_view->isVisible();
}

void VirtualControlMediator::setVirtualControlBg(bool active) {
    if (m_ring) m_ring->setVisible(active);
    if (m_bg) m_bg->setVisible(!active);
}

void VirtualControlMediator::setVisible(bool visible) {
    if (!m_target_view) return;
    m_target_view->setVisible(visible);
    if (auto* layer = dynamic_cast<cocos2d::Layer*>(m_target_view)) layer->setTouchEnabled(visible);
}

VirtualControlControler* VirtualControlMediator::getControl() {
    return static_cast<VirtualControlControler*>(m_controller);
}

}  // namespace fightNS

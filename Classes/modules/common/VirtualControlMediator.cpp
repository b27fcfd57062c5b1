/*
 * Finds the joystick's background and knob by name in the owner's node tree, lays a ring over the
 * background, and shows one or the other as the joystick is grabbed and released. The target must
 * be registered before inited, which searches it once and keeps what it finds. The controller
 * reaches the knob through getHub and swaps the pictures through setVirtualControlBg.
 */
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
        // Depth first: a match deep under one child wins over a match in a later sibling.
        if (child->getName() == name) return child;
        if (cocos2d::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

VirtualControlMediator::~VirtualControlMediator() = default;

cocos2d::Node* VirtualControlMediator::getTargetView() const { return static_cast<cocos2d::Node*>(getTarget()); }

void VirtualControlMediator::initContorler() { m_controller = new VirtualControlControler(); }

void VirtualControlMediator::inited() {
    cocos2d::Node* view = getTargetView();
    m_bg.hold(findNamed(view, "visaul_bg"));
    m_hub.hold(findNamed(view, "visaul_hub"));
    cocos2d::Sprite* ring = cocos2d::Sprite::createWithSpriteFrameName("AroundBig.png");
    // An empty sprite stands in when the frame is not available, so the ring can be used below
    // without a null test.
    m_ring.hold(ring != nullptr ? ring : cocos2d::Sprite::create());
    if (m_bg) {
        const cocos2d::Vec2 at = m_bg->getPosition();
        m_ring->setPosition(std::trunc(at.x), std::trunc(at.y));
        // The ring joins the background's own parent, because the copied position is valid in that
        // node's space only.
        if (m_bg->getParent()) m_bg->getParent()->addChild(m_ring);
    }
    m_ring->setVisible(false);
}

bool VirtualControlMediator::isVisiable() {
    cocos2d::Node* view = getTargetView();
    // A node taken out of the tree counts as hidden, even if its own flag still says visible.
    return view != nullptr && view->getParent() != nullptr && view->isVisible();
}

void VirtualControlMediator::setVirtualControlBg(bool active) {
    if (m_ring) m_ring->setVisible(active);
    if (m_bg) m_bg->setVisible(!active);
}

void VirtualControlMediator::setVisible(bool visible) {
    cocos2d::Node* view = getTargetView();
    if (!view) return;
    view->setVisible(visible);
    // Only a layer has touches to switch; for another kind of node the visibility alone changes.
    if (auto* layer = dynamic_cast<cocos2d::Layer*>(view)) layer->setTouchEnabled(visible);
}

VirtualControlControler* VirtualControlMediator::getControl() {
    return static_cast<VirtualControlControler*>(m_controller);
}

}  // namespace fightNS

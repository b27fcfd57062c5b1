/*
 * Runs a pop-up panel loaded from a layout: init() builds the view, plays its opening effect and
 * subscribes the close handle, and the destructor unsubscribes the same handle and plays the
 * closing effect. A click event ends in onChoujiangClick(), which takes the panel off its parent.
 * Before init() has made the view, node() answers null.
 */
#include "modules/active/ui/ZhuanzhuanRecordLayer.h"


#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "inc/GUILayer.h"

namespace fightNS {
namespace {
constexpr const char* kLayout = "ui/login_system/ZhuanZhuan1.ccbi";
}  // namespace

ZhuanzhuanRecordLayer::~ZhuanzhuanRecordLayer() {
    if (!m_view) return;
    if (TEventDispathcher* d = m_view->getDispatcher()) d->removeEventListener("onChoujiangClick", m_closeHandle);
    m_view->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

cocos2d::Node* ZhuanzhuanRecordLayer::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool ZhuanzhuanRecordLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "rcd", this, cocos2d::Director::getInstance()->getVisibleSize());
    if (auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"))) {
        scroll->setBounceable(true);
        scroll->setTouchEnabled(true);
    }
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    m_view->setTouchMode(1);
    m_view->setSwallowsTouches(true);
    m_view->setTouchEnabled(true);
    if (TEventDispathcher* d = m_view->getDispatcher()) d->addEventListener("onChoujiangClick", m_closeHandle);
    return true;
}

void ZhuanzhuanRecordLayer::update(float) {}

// The panel outlives the call that removes it: the view is still delivering.
void ZhuanzhuanRecordLayer::onChoujiangClick(TEvent*) {
    // The extra reference is given back when the autorelease pool drains, so the object survives
    // even if its parent held the last one.
    retain();
    autorelease();
    removeFromParent();
}

}  // namespace fightNS

#include "modules/tower/ui/randomAward/LuckyNumMediator.h"

#include <string>

#include "engine/Director.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/randomAward/LuckyNumController.h"

namespace fightNS {
namespace {
constexpr const char* kLayout = "ui/PromptInterface/GUILayer31.ccbi";
}

LuckyNumMediator::~LuckyNumMediator() {
    deleteTriad();
    if (m_view) {
        m_view->removeFromParent();
        m_view->purge();
    }
}

void LuckyNumMediator::initContorler() { m_controller = new LuckyNumController(); }

cocos2d::Node* LuckyNumMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void LuckyNumMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    if (parent == nullptr || m_view) return;
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "GUILayer", parent, size);
    m_view->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    m_view->setVisible(false);
}

bool LuckyNumMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

void LuckyNumMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

void LuckyNumMediator::setLuckyNum(int value) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("xingyunzhi"))) label->setString(std::to_string(value));
}

}  // namespace fightNS

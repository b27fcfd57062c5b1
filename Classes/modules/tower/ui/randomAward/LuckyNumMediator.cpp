/*
 * Loads the lucky-value window centred on the visible screen, keeps it hidden until asked for and
 * writes the lucky value into its label.
 */
#include "modules/tower/ui/randomAward/LuckyNumMediator.h"

#include <string>

#include "engine/Director.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/randomAward/LuckyNumController.h"

namespace fightNS {
namespace {
constexpr const char* kLayout = "ui/PromptInterface/GUILayer31.ccbi";
}

LuckyNumMediator::LuckyNumMediator() : LayoutMediator(Leave::Purge) {}

void LuckyNumMediator::initContorler() { m_controller = new LuckyNumController(); }

void LuckyNumMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    // Without a target nothing is loaded, and a second call keeps the view already there.
    if (parent == nullptr || m_view) return;
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "GUILayer", parent, size);
    m_view->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    m_view->setVisible(false);
}

void LuckyNumMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    // Touch follows visibility, so the window takes no touches from its view while hidden.
    m_view->setTouchEnabled(visible);
}

void LuckyNumMediator::setLuckyNum(int value) {
    // Writes the same label that the controller sets to "0" at the daily reset.
    setText(node("xingyunzhi"), std::to_string(value));
}

}  // namespace fightNS

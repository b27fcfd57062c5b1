#include "modules/tower/ui/randomAward/RandomAwardDetailMediator.h"

#include "engine/Director.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailController.h"
#include "modules/tower/ui/randomAward/RandomAwardMediator.h"

namespace fightNS {

int buyType = 0;
int fullType = 0;

namespace {
constexpr const char* kLayout = "ui/SignIn/ShiLianChou1.ccbi";
}

RandomAwardDetailMediator::~RandomAwardDetailMediator() {
    // The controller unbinds from the view, so it goes first.
    deleteTriad();
    if (m_view) {
        m_view->removeFromParent();
        m_view->purge();
    }
}

void RandomAwardDetailMediator::initContorler() { m_controller = new RandomAwardDetailController(); }

RandomAwardDetailController* RandomAwardDetailMediator::getRandomAwardDetailController() const {
    return dynamic_cast<RandomAwardDetailController*>(m_controller);
}

cocos2d::Node* RandomAwardDetailMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void RandomAwardDetailMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    if (parent == nullptr || m_view) return;
    m_guide.forget();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "AwardDetailUI", parent, cocos2d::Director::getInstance()->getVisibleSize());
}

bool RandomAwardDetailMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

void RandomAwardDetailMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

bool RandomAwardDetailMediator::clickConfirmGuide(const GuiPareStruct& guide) {
    RandomAwardDetailController* c = getRandomAwardDetailController();
    cocos2d::Node* button = node("confirmBtn");
    if (c == nullptr || !c->isGuideReady() || button == nullptr) return false;
    return clickGuide(guide, RandomAwardMediator::guideRect(button, guide));
}

bool RandomAwardDetailMediator::clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect) {
    m_guide.frame(&guide, rect);
    return true;
}

}  // namespace fightNS

/*
 * Loads the draw result's layout, hands its logic to the controller and places the guide frame on
 * the confirm button, asking the controller first whether the prizes are ready.
 */
#include "modules/tower/ui/randomAward/RandomAwardDetailMediator.h"

#include "inc/GUILayer.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailController.h"
#include "modules/tower/ui/randomAward/RandomAwardMediator.h"

namespace fightNS {

int buyType = 0;
int fullType = 0;

namespace {
constexpr const char* kLayout = "ui/SignIn/ShiLianChou1.ccbi";
}

RandomAwardDetailMediator::RandomAwardDetailMediator() : LayoutMediator(Leave::Purge) {}

void RandomAwardDetailMediator::initContorler() { m_controller = new RandomAwardDetailController(); }

RandomAwardDetailController* RandomAwardDetailMediator::getRandomAwardDetailController() const {
    return dynamic_cast<RandomAwardDetailController*>(m_controller);
}

// Needs a target to hang the layout on, and a view that is already loaded is kept, so a second
// call changes nothing.
void RandomAwardDetailMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    if (parent == nullptr || m_view) return;
    m_guide.forget();
    loadLayout(kLayout, "AwardDetailUI", parent);
}

void RandomAwardDetailMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    // Touches follow visibility, so a hidden layer takes no presses.
    m_view->setTouchEnabled(visible);
}

// Returning false draws no frame, so the guide cannot point at the button while prizes are still
// appearing.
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

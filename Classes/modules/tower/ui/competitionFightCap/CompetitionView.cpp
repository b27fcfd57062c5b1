/*
 * Loads a competition window's layout, centres its first child on the running scene and raises the
 * whole view to kZOrder.
 */
#include "modules/tower/ui/competitionFightCap/CompetitionView.h"

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace fightNS {

void CompetitionPopupMediator::loadView(const char* file, const char* owner) {
    loadLayout(file, owner);
    cocos2d::Node* panel = m_view->getChildren().empty() ? nullptr : m_view->getChildren().front();
    if (panel == nullptr) {
        GameDebugger::sendLog("competition", 0, "%s: empty layout", file);
    } else if (cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene()) {
        // Half the scene's size each way: a 960 x 640 scene puts the panel at (480, 320).
        const cocos2d::Size size = running->getContentSize();
        panel->setPosition(size.width / 2, size.height / 2);
    }
    m_view->setLocalZOrder(kZOrder);
}

}  // namespace fightNS

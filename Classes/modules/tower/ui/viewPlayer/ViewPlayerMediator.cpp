#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "inc/GUILayer.h"
#include "modules/common/SceneScreens.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerController.h"

namespace fightNS {
namespace {
constexpr const char* kLayout = "ui/CommonRes/ViewFriends.ccbi";
}  // namespace

ViewPlayerMediator::~ViewPlayerMediator() {
    if (m_view) m_view->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

void ViewPlayerMediator::initContorler() { m_controller = new ViewPlayerController(); }

void ViewPlayerMediator::inited() {
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "ViewPlayerUI", static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Director::getInstance()->getVisibleSize());
    for (const char* hidden : {"talkNode", "delete_fri"})
        if (cocos2d::Node* n = node(hidden)) n->setVisible(false);
    m_showBtn = true;
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(false);
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

bool ViewPlayerMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

void ViewPlayerMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

void ViewPlayerMediator::isShowAddFriend(bool show) {
    if (cocos2d::Node* add = node("add_fri")) add->setVisible(show);
    if (cocos2d::Node* del = node("delete_fri")) del->setVisible(!show);
}

cocos2d::Node* ViewPlayerMediator::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

ViewPlayerController* ViewPlayerMediator::controller() const {
    return static_cast<ViewPlayerController*>(getControler());
}

void ViewPlayerMediator::close() { releaseSceneMediator(kTownScreen, kBattleScreen); }

}  // namespace fightNS

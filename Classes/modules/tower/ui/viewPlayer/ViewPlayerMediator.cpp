/*
 * Builds the window that shows another player and switches its visibility and friend buttons.
 * inited loads the layout and sets the starting state, the controller fills in the content, and
 * close gives the whole window back by its scene numbers.
 */
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

#include "comm/GameDebugger.h"
#include "inc/GUILayer.h"
#include "modules/common/SceneScreens.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerController.h"

namespace fightNS {
namespace {
constexpr const char* kLayout = "ui/CommonRes/ViewFriends.ccbi";
}  // namespace

ViewPlayerMediator::ViewPlayerMediator() : LayoutMediator(Leave::PurgeEffect) {}

void ViewPlayerMediator::initContorler() { m_controller = new ViewPlayerController(); }

void ViewPlayerMediator::inited() {
    loadLayout(kLayout, "ViewPlayerUI");
    for (const char* hidden : {"talkNode", "delete_fri"})
        if (cocos2d::Node* n = node(hidden)) n->setVisible(false);
    m_showBtn = true;
    m_view->setTouchMode(1);
    // Touch starts off, and setVisible(true) turns it on together with the drawing, so the two
    // don't drift apart.
    m_view->setTouchEnabled(false);
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

void ViewPlayerMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

void ViewPlayerMediator::isShowAddFriend(bool show) {
    if (cocos2d::Node* add = node("add_fri")) add->setVisible(show);
    if (cocos2d::Node* del = node("delete_fri")) del->setVisible(!show);
}

ViewPlayerController* ViewPlayerMediator::controller() const {
    // The unchecked cast holds because initContorler creates exactly this type.
    return static_cast<ViewPlayerController*>(getControler());
}

void ViewPlayerMediator::close() { releaseSceneMediator(kTownScreen, kBattleScreen); }

}  // namespace fightNS

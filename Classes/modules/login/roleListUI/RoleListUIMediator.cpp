/*
 * Loads the role list's layout, gives the controller access to its nodes and asks for the first
 * role list. The view starts hidden; the controller shows it through setVisible when it fills the
 * rows. A separate one-time handle watches the first answer and reports an account without roles
 * on the message bus, which opens role creation.
 */
#include "modules/login/roleListUI/RoleListUIMediator.h"

#include <cstdio>

#include "PlayerInfoAnswer.pb.h"
#include "PlayerInfoRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/login/roleListUI/RoleListUIControler.h"
#include "modules/login/roleListUI/RoleListUIModle.h"

namespace fightNS {

RoleListUIMediator::RoleListUIMediator() : LayoutMediator(Leave::Purge) {}

RoleListUIMediator::~RoleListUIMediator() {
    // The flag tells whether the one-time handle is still registered; it may already have removed
    // itself.
    if (m_firstAnswerPending) ServerTool::getInstance()->removeMsg(kPlayerInfoAnswer, m_firstAnswerHandle);
    if (m_view == nullptr) return;
    // Back to the login releases the screen from within the view's own touch.
    m_view->retain();
    // retain() and autorelease() together keep the view alive until the autorelease pool is next
    // drained.
    m_view->autorelease();
}

void RoleListUIMediator::initContorler() { m_controller = new RoleListUIControler(); }

cocos2d::Node* RoleListUIMediator::getNode(const char* name) const { return node(name); }

cocos2d::Node* RoleListUIMediator::getRowNode(const char* format, int row) const {
    // Names longer than 31 characters would be cut off; the longest in use, such as
    // "roleNameLable5", has 14.
    char name[32];
    std::snprintf(name, sizeof(name), format, row);
    return getNode(name);
}

void RoleListUIMediator::inited() {
    GameMusicTool::loadCommonEffect();
    ServerTool* tool = ServerTool::getInstance();
    // The handle is registered before the request is sent, so the answer can't be missed.
    tool->listenMsg(kPlayerInfoAnswer, m_firstAnswerHandle);
    m_firstAnswerPending = true;
    RoleListUIModle::onRoleListCall();
    __inited();
}

void RoleListUIMediator::__inited() {
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    // Must come before the getNode calls, which look up nodes of this layout.
    loadLayout("ui/login_system/ChooseARole.ccbi", "RoleListUI");
    m_list = dynamic_cast<cocos2d::extension::ScrollView*>(getNode("roleList"));
    // The rows' touches are the screen's own; the list only scrolls.
    if (m_list != nullptr) m_list->setSwallowsTouches(false);
    if (cocos2d::Node* warning = getNode("warningNode")) warning->setPositionX(visible.width / 2);
    setVisible(false);
}

void RoleListUIMediator::__onRoleInfoBack(TEvent* event) {
    // Unregisters first, so later empty lists don't open role creation from here. A failed answer
    // uses up this one chance too.
    ServerTool::getInstance()->removeMsg(kPlayerInfoAnswer, m_firstAnswerHandle);
    m_firstAnswerPending = false;
    const auto* answer = event != nullptr ? static_cast<const PlayerInfoAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    if (answer->playerinfo_size() == 0) TMessage::getInstance()->sendMsg(kMsgNoRole);
}

void RoleListUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    // Touches are switched along with visibility, so the hidden list doesn't react under the
    // creation screen.
    m_view->setTouchEnabled(visible);
}

}  // namespace fightNS

/*
 * Connects the attribute page to its two inputs: a global message that redraws the page, and a
 * layout selector that opens another town screen on a node of the character panel. It keeps no
 * state beyond the two handles.
 */
#include "modules/tower/ui/personal/personalEquip/PersonalInfoUIController.h"

#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "inc/CMediator.h"
#include "inc/GUINode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalEquip/PanelHost.h"
#include "modules/tower/ui/personal/personalEquip/PersonalInfoUIMediator.h"

namespace fightNS {

PersonalInfoUIController::~PersonalInfoUIController() { TMessage::getInstance()->removeMsg(kMsgAttrChanged, m_attrChanged); }

void PersonalInfoUIController::inited() {
    auto* page = static_cast<PersonalInfoUIMediator*>(m_mediator);
    // The mediator must have built its page before this runs; without one the selector is never
    // connected and only the message is heard.
    if (GUINode* view = page->getPage()) view->getDispatcher()->addEventListener("onChangeClick", m_change);
    TMessage::getInstance()->listenMsg(kMsgAttrChanged, m_attrChanged);
}

void PersonalInfoUIController::onAttrChanged(TEvent*) { static_cast<PersonalInfoUIMediator*>(m_mediator)->updatePlayerAttr(); }

void PersonalInfoUIController::onChangeClick(TEvent*) {
    cocos2d::Node* host = panelNode("midNode");
    if (host == nullptr) return;
    if (CMediator* rename = TowerMediatorManager::getInstance()->getMediator(kRenameScreen, true)) rename->registerTarget(host);
}

}  // namespace fightNS

/*
 * Supplies the shared behaviour of two workshop dialogs: a base mediator loads the layout, its
 * controller handles the close area, and a model registers for the one message id its screen
 * passes in. The dialogs differ in layout, id and what the upgrade button does.
 */
#include "modules/tower/ui/gangUI/GangWorkshopDialogs.h"

#include "comm/TMessage.h"
#include "inc/GUILayer.h"

namespace fightNS {
namespace {

constexpr int kMsgWorkshopUpgradeShown = 1534, kMsgSkillUpgradeShown = 1537;
constexpr int kTextWorkshopUpgrade = 242;

}  // namespace

void GangWorkshopDialogMediator::load(const char* file) {
    loadLayout(file, "GUILayer");
    m_close = node("close");
}

GangWorkshopDialogMediator::GangWorkshopDialogMediator() : LayoutMediator(Leave::Purge) {}

bool GangWorkshopDialogMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangWorkshopDialogMediator::setVisible(bool visible) {
    // Asking for the state already shown does nothing, so showing an open dialog again does not
    // replay its effect.
    if (m_view == nullptr || m_view->isVisible() == visible) return;
    setPopupShown(m_view, visible);
}

void GangWorkshopDialogControllor::inited() {
    using C = GangWorkshopDialogControllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded, {{"onUpgradeClick", &C::onUpdateClicked}});
}

void GangWorkshopDialogControllor::onTouchBegan(TEvent* event) { m_closeArea.began(screen()->getCloseButton(), event); }

void GangWorkshopDialogControllor::onTouchEnded(TEvent* event) {
    if (m_closeArea.ended(screen()->getCloseButton(), event)) screen()->setVisible(false);
}

GangWorkshopDialogModel::GangWorkshopDialogModel(int enterMessage) : m_enter(enterMessage) {
    TMessage::getInstance()->listenMsg(m_enter, m_handle);
}
// The stored id must be the one registered with, or the handle would stay on the bus after its
// destruction.
GangWorkshopDialogModel::~GangWorkshopDialogModel() { TMessage::getInstance()->removeMsg(m_enter, m_handle); }

void GangWorkshopUpgradeMediator::initContorler() { m_controller = new GangWorkshopUpgradeControllor(); }
void GangWorkshopUpgradeControllor::initModle() { m_modle = new GangWorkshopDialogModel(kMsgWorkshopUpgradeShown); }

// Both handles are members, so they live as long as m_confirm, which is given their addresses.
void GangWorkshopUpgradeControllor::showConsDialog() { m_confirm.open(kTextWorkshopUpgrade, &m_sure, &m_cancel); }

void GangSkillUpgradeMediator::initContorler() { m_controller = new GangSkillUpgradeControllor(); }
void GangSkillUpgradeControllor::initModle() { m_modle = new GangWorkshopDialogModel(kMsgSkillUpgradeShown); }

}  // namespace fightNS

/*
 * Loads the count-down's layout and pairs it with its controller.
 */
#include "modules/common/PVPCountingMediator.h"

#include "inc/GUILayer.h"
#include "modules/common/PVPCountingController.h"

namespace fightNS {

PVPCountingMediator::PVPCountingMediator() : LayoutMediator(Leave::Purge) {}

void PVPCountingMediator::initContorler() { m_controller = new PVPCountingController(); }

void PVPCountingMediator::inited() {
    loadLayout("ui/Arena/ArenaTime.ccbi", "ArenaTime");
    // The count-down is only looked at, so its view takes no touches.
    m_view->setTouchEnabled(false);
}

void PVPCountingMediator::setVisible(bool visible) {
    // There is no view until inited() has loaded the layout.
    if (m_view) m_view->setVisible(visible);
}

}  // namespace fightNS

/*
 * Loads a popup layout, binds its return event and swaps the popup with the panel. inited() loads
 * the layout and then runs the subclass's build(), while the controller made in initContorler()
 * routes "onReturn" back to the mediator, which hides the popup and shows the panel.
 */
#include "modules/tower/ui/personal/personalEquip/ItemDetailPopup.h"

#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/personal/personalEquip/PanelHost.h"

namespace fightNS {
namespace {

// Binds "onReturn"; switches the touches on at start where the popup asks for it.
class ItemDetailController : public CControler {
public:
    explicit ItemDetailController(bool touchAtStart) : m_touchAtStart(touchAtStart) {}
    void inited() override {
        GUILayer* view = static_cast<ItemDetailPopup*>(m_mediator)->getView();
        // Without a loaded view there is nothing to bind to, and the return event stays unbound.
        if (view == nullptr) return;
        if (m_touchAtStart) {
            view->setTouchMode(1);
            view->setTouchEnabled(true);
        }
        view->getDispatcher()->addEventListener("onReturn", m_return);
    }
    void onReturn(TEvent*) { static_cast<ItemDetailPopup*>(m_mediator)->onReturn(); }

private:
    bool m_touchAtStart;
    TEventHandle<ItemDetailController> m_return{this, &ItemDetailController::onReturn};
};

}  // namespace

void ItemDetailPopup::initContorler() { m_controller = new ItemDetailController(m_touchAtStart); }

void ItemDetailPopup::inited() {
    loadLayout(m_layout, m_className);
    build();
}

cocos2d::Node* ItemDetailPopup::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void ItemDetailPopup::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    // Showing turns the touches on even for a popup built with touchAtStart false.
    m_view->setTouchEnabled(visible);
}

void ItemDetailPopup::onReturn() {
    setVisible(false);
    // The popup is already hidden here, even when there is no panel view to show.
    if (GUILayer* panel = panelView()) panel->setVisible(true);
}

}  // namespace fightNS

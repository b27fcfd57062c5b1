#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"

class GUINode;
class TEvent;

namespace fightNS {

class PersonalBagUIMediator;

// The bag keeps no data of its own: its lists are the hub's bag manager's.
class PersonalBagUIModle : public CModle {
public:
    void inited() override {}
};

// The bag's three tab buttons and their markers.
class PersonalBagUIController : public CControler {
public:
    ~PersonalBagUIController() override;
    void initModle() override;
    void inited() override;

    void onEquipBtn(TEvent* event);
    void onItemBtn(TEvent* event);
    void onShipinBtn(TEvent* event);
    // All three buttons in their unselected look.
    void unselectAllBtnIcon();
    // The tab's button selected and the markers of that tab.
    void markTab(int tab);

private:
    PersonalBagUIMediator* bag() const;
    void bind(bool on);

    HeldRef<GUINode> m_view;
    TEventHandle<PersonalBagUIController> m_equip{this, &PersonalBagUIController::onEquipBtn};
    TEventHandle<PersonalBagUIController> m_item{this, &PersonalBagUIController::onItemBtn};
    TEventHandle<PersonalBagUIController> m_jewel{this, &PersonalBagUIController::onShipinBtn};
};

}  // namespace fightNS

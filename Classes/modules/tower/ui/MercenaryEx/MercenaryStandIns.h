#pragma once
#include "engine/Layer.h"
#include "engine/Node.h"
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Henchman screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class MercenaryEquipmentMediator : public PlainLayerMediator {
public:
    void setVisible(bool on) {
        if (m_view) m_view->setVisible(on);
    }
};
class MercenaryComposeEqMediator : public PlainLayerMediator {
public:
    void setVisible(bool on) {
        if (m_view) m_view->setVisible(on);
    }
};

}  // namespace fightNS

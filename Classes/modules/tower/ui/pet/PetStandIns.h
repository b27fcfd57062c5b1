#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Pet screens in their least form: an empty view when registered on a node, shown and hidden as
// the pet window's tabs ask. Each is replaced by its feature under the same name.
class PetStandInMediator : public PlainLayerMediator {
public:
    void setVisible(bool visible) {
        if (m_view == nullptr) return;
        m_view->setVisible(visible);
        m_view->setTouchEnabled(visible);
    }
};

class PetFameAwardUIMediator : public PetStandInMediator {};
class PetFameRankUIMediator : public PetStandInMediator {};
class PetBossUIMediator : public PetStandInMediator {};
class PetBattleReadyUIMediator : public PetStandInMediator {};

}  // namespace fightNS

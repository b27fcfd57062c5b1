#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Activity screens a battle may open, in their least form: a plain view opened by number.
// The red-packet screen; IsCanUpdate counts the asks to show the next packet.
class HongBaoMediator : public PlainLayerMediator {
public:
    void IsCanUpdate() { ++m_updateAsks; }
    int m_updateAsks = 0;
};
class GetHongBaoMediator : public PlainLayerMediator {};

}  // namespace fightNS

#pragma once
#include "inc/CModle.h"

namespace fightNS {

// The workshop keeps no data of its own: the selection lives on the screen.
class EquipStrengthenUIModle : public CModle {};

}  // namespace fightNS

#pragma once
#include "inc/CModle.h"

namespace fightNS {

// The count-down asks the server nothing.
class PVPCountingModel : public CModle {};

}  // namespace fightNS

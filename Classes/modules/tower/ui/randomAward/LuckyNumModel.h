#pragma once
#include "inc/CModle.h"

namespace fightNS {

// The lucky-value window asks the server nothing.
class LuckyNumModel : public CModle {};

}  // namespace fightNS

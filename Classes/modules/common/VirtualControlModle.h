#pragma once
#include "inc/CModle.h"

namespace fightNS {

// The joystick talks to nobody: its model holds nothing.
class VirtualControlModle : public CModle {};

}  // namespace fightNS

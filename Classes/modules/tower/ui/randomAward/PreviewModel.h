#pragma once
#include "inc/CModle.h"

namespace fightNS {

// The prize preview asks the server nothing.
class PreviewModel : public CModle {};

}  // namespace fightNS

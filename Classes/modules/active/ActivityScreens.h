#pragma once
#include "modules/active/HongBaoMVC.h"
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Activity screens a battle may open, in their least form: a plain view opened by number.

}  // namespace fightNS

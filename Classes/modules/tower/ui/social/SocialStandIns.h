#pragma once
#include "inc/GUILayer.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/ui/chat/CharUIMediator.h"

namespace fightNS {

// Friend search and suggestion screens in their least form: an empty view when registered on
// a node. Each is replaced by its feature under the same name.
class AddFriendMediator : public PlainLayerMediator {};
class SuggestFriendMediator : public PlainLayerMediator {};

}  // namespace fightNS

#pragma once
#include "inc/CModle.h"

namespace fightNS {

// The chat window keeps no data of its own: the lines live in the chat store.
class CharUIModle : public CModle {};

}  // namespace fightNS

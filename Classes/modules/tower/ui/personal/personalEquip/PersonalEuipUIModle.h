#pragma once
#include "inc/CModle.h"

namespace fightNS {

// The character panel keeps no data of its own: the bags and the player record are the hub's.
class PersonalEuipUIModle : public CModle {
public:
    void inited() override {}
};

}  // namespace fightNS

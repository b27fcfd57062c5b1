#pragma once
#include "inc/CModle.h"

namespace fightNS {

// The announcement window asks nothing of the server.
class AnnouncementModel : public CModle {};

}  // namespace fightNS

#pragma once
#include "inc/CModle.h"

namespace fightNS {

// The activity window's model: the tabs send their own requests, so it has no work.
class ActivityAnnouncementContainerModel : public CModle {};

}  // namespace fightNS

#pragma once

#include "PlayerWorld.h"

// The sample activity bundles as the local game server pays them: 9401 adds every entry to the
// reward; 9402 gives the entry of the role's job, so it comes back as that job bundle. Any other
// bundle gives nothing.
JobBundle addSampleBundle(int bundle, PurseReward& reward);

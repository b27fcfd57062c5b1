#pragma once
#include "modules/tower/ui/ChallengeBoss/WorldBossFail.h"
#include "modules/tower/ui/heroChallengeUI/HeroChallengeMVC.h"
#include "modules/tower/ui/raidUI/RaidDetailMediator.h"

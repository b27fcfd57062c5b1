#pragma once
// The screens shown in several scenes, by number: the common factory's switch and its test
// both expand this list. Numbers not listed have no screen.
#include "modules/tower/ui/activitiesUI/MultiPlayerWaitingMediator.h"
#include "modules/tower/ui/chat/CharUIMediator.h"

#define COMMON_SCREEN_LIST(COMMON_SCREEN)         \
    COMMON_SCREEN(0, MultiPlayerWaitingMediator) \
    COMMON_SCREEN(1, CharUIMediator)

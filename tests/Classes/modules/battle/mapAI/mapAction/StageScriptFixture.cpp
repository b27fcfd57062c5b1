/*
 * Defines the counting step's shared entry and exit counters, starting at zero.
 */
#include "Classes/modules/battle/mapAI/mapAction/StageScriptFixture.h"

int CountingStep::entries = 0;
int CountingStep::exits = 0;

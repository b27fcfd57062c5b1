#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's skills, in the main city: the skill button (in the button menu, opened first when
// closed) opens the skill screen on the role job's skill families with the learned levels from
// the server, pictured as skills.png; the upgrade button upgrades the selected skill: the
// server's answer plays on its cell, the new level shows and the gold label falls by what the
// server charged (skills_upgraded.png); the configuration button opens the battle skill
// configuration (skills_config.png), whose confirm saves the slots with the server and closes it;
// the close button removes the skill screen. Touches only.
std::vector<PhasedRun::Phase> skillsPhases(PhasedRun& run);

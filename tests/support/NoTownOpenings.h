#pragma once
#include "inc/GameConfigData.h"
#include "support/TableRows.h"

// For one scope, no rows of the tables the town announces newly opened functions, activities
// and skills from, as in a process of the test's own, which loads no tables. With the sample
// tables an earlier test loaded, showing the town queued an unlock animation per opened row,
// which blocked touches and held the animation queue.
struct NoTownOpenings {
    TableRows<tagUISet> functions{fightNS::GameConfigData::getInstance()->m_UISet, {}};
    TableRows<tagActivitySet> activities{fightNS::GameConfigData::getInstance()->m_ActivitySet, {}};
    TableRows<tagSkillSet> skills{fightNS::GameConfigData::getInstance()->m_SkillSet, {}};
};

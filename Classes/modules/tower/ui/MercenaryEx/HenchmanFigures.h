#pragma once
#include <cmath>
#include <string>

#include "CombatFormula.h"

namespace fightNS {

// The henchman tables and records hold floats: a damaged row's NaN or a figure beyond an int
// goes through the attribute page's clamp before it is an int, never through a bare cast.

// The attribute id a row's float type names, or -1 when it names none of the `count` ids.
inline int henchmanAttrId(float type, int count) {
    if (std::isnan(type)) return -1;
    const int id = combatTruncate(type);
    return id >= 0 && id < count ? id : -1;
}

// A figure as a screen writes it: NaN is 0, one beyond an int the int's nearest end.
inline std::string henchmanFigure(double value) { return std::to_string(combatTruncate(value)); }

}  // namespace fightNS

#pragma once

namespace fightNS {

// The one fighting-capacity rule (EquipHelper::calculate_fighting_capacity) under the kit's
// name: the weighted sum of attribute types 1, 2, 3, 7, 6, 8, 10, 9, 25, 24, 21, 22, 23 of a
// 66-entry vector with formula row 1's weights up to its count, truncated. A missing row or a
// count above 20 stops the program.
int g_calculate_fighting_capacity(float* attributes);

}  // namespace fightNS

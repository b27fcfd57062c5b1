#include "modules/common/CalculateFightNum.h"

#include "comm/EquipHelper.h"

namespace fightNS {

int g_calculate_fighting_capacity(float* attributes) {
    const EquipHelper rule;  // reads the table store's formula row
    return static_cast<int>(rule.calculate_fighting_capacity(attributes));
}

}  // namespace fightNS

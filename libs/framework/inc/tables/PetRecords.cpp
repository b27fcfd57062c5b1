/*
 * Tests items against an inclusive id range and gets a pet's highest level by counting its rows.
 */
#include "inc/tables/PetRecords.h"

#include "inc/ResMultiMapTempete.h"

namespace fightNS {

bool isPetBagItem(int itemId) {
    return itemId >= kPetItemIdMin && itemId <= kPetItemIdMax;
}

int petMaxLevel(const ResMultiMapTempete<tagPetUpgradeSet>& table, int petId) {
    return static_cast<int>(table.getMap().count(petId));
}

}  // namespace fightNS

#pragma once
#include <map>
#include <vector>

#include "comm/MercenaryHelper.h"

namespace fightNS {

// The own player's henchmen as far as the battle needs them: the formula object and the
// equipment each henchman wears. Created on first use, main thread only.
class MercenaryManager {
public:
    static MercenaryManager* getInstance();

    MercenaryHelper* getHelper() { return &m_helper; }
    // The equipment ids stored under a henchman, in map order; empty when none.
    std::vector<int> getEquipArrayByID(int henchmanId) const;

    // Henchman id -> equipment id, several per henchman.
    std::multimap<int, int> m_equipments;

private:
    MercenaryHelper m_helper;
};

}  // namespace fightNS

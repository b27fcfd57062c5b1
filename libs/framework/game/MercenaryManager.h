#pragma once
#include <map>
#include <vector>

#include "comm/MercenaryHelper.h"
#include "engine/Types.h"

namespace fightNS {

// The own player's henchmen as far as the battle needs them: the formula object and the
// equipment each henchman wears. Created on first use, main thread only.
class MercenaryManager {
public:
    static MercenaryManager* getInstance();

    MercenaryHelper* getHelper() { return &m_helper; }
    // Text colour of a henchman quality: -1 white, 0 green, 1 cyan, 2 violet, 3 orange, 4 and 5
    // red, any other white.
    static cocos2d::Color3B getColorByQuality(int quality);
    // The equipment ids stored under a henchman, in map order; empty when none.
    std::vector<int> getEquipArrayByID(int henchmanId) const;

    // Henchman id -> equipment id, several per henchman.
    std::multimap<int, int> m_equipments;

private:
    MercenaryHelper m_helper;
};

}  // namespace fightNS

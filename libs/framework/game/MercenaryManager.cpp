#include "game/MercenaryManager.h"

namespace fightNS {

MercenaryManager* MercenaryManager::getInstance() {
    static MercenaryManager* instance = new MercenaryManager();
    return instance;
}

std::vector<int> MercenaryManager::getEquipArrayByID(int henchmanId) const {
    std::vector<int> ids;
    const auto range = m_equipments.equal_range(henchmanId);
    for (auto it = range.first; it != range.second; ++it) ids.push_back(it->second);
    return ids;
}

}  // namespace fightNS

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

cocos2d::Color3B MercenaryManager::getColorByQuality(int quality) {
    switch (quality) {
        case 0: return cocos2d::Color3B(0, 255, 42);
        case 1: return cocos2d::Color3B(0, 246, 255);
        case 2: return cocos2d::Color3B(246, 0, 255);
        case 3: return cocos2d::Color3B(255, 120, 0);
        case 4:
        case 5: return cocos2d::Color3B(255, 0, 0);
        default: return cocos2d::Color3B(255, 255, 255);
    }
}

}  // namespace fightNS

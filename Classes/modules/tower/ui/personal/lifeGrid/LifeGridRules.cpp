/*
 * Judges whether a fate stone would improve what is worn, and collects the data that judgement
 * needs. wornStones takes a snapshot of the bag manager's worn stones, openBodySlots derives the
 * open slots from a level, and betterThanWorn works from its arguments alone, so a caller can
 * supply its own slot count. The sheet loader stands apart from the rule.
 */
#include "modules/tower/ui/personal/lifeGrid/LifeGridRules.h"

#include <string>

#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "inc/tables/GemLifeGridRecords.h"

namespace fightNS {

int betterThanWorn(const tagMinggeSet* stone, const WornStones& worn, unsigned int playerLevel) {
    if (stone == nullptr || !isGridStone(*stone)) return 0;
    const tagMinggeSet* sameKind = nullptr;
    for (const tagMinggeSet* w : worn.records)
        if (w != nullptr && w->type == stone->type) {
            sameKind = w;
            break;
        }
    // A worn stone of the same kind settles the answer; free slots and the player's level no
    // longer count.
    if (sameKind != nullptr) return isBetterMinggeStone(*stone, *sameKind) ? 1 : 0;
    // With 3 stones worn and 3 slots open a new kind gives 0; with 4 open the level decides.
    if (worn.count >= worn.openSlots) return 0;
    return playerLevel >= stone->equipLevel ? 1 : 0;
}

WornStones wornStones(int openSlots) {
    WornStones worn;
    worn.openSlots = openSlots;
    const auto& table = GameConfigData::getInstance()->m_MinggeSet;
    for (const MinggeBase& s : GameServerData::getInstance()->getBagItems()->getUsedMingges()) {
        if (s.id == 0) continue;
        // Counted before the row lookup, because a stone without a row still fills its slot.
        ++worn.count;
        if (const tagMinggeSet* row = table.getDataByIdAndLevel(s.id, s.level)) worn.records.push_back(row);
    }
    return worn;
}

int openBodySlots(unsigned int playerLevel) {
    int open = 0, slot = 0;
    for (const tagMinggeEquipPosSet* row : gridPositions(GameConfigData::getInstance()->m_MinggeEquipPosSet)) {
        if (slot++ >= BagItems::kWornSlots) break;
        if (playerLevel >= static_cast<unsigned int>(row->openLevel)) ++open;
    }
    return open;
}

void loadStoneSheets() {
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    for (const char* sheet : {"ui/allplist/8001.plist", "ui/allplist/HuntingInterface.plist"}) frames->addSpriteFramesWithFile(sheet);
    // Covers 20 sheets, 8110 to 8150 up to 8410 to 8450.
    for (int hundred = 100; hundred <= 400; hundred += 100)
        for (int n = 10; n <= 50; n += 10)
            frames->addSpriteFramesWithFile("ui/allplist/" + std::to_string(8000 + hundred + n) + ".plist");
}

}  // namespace fightNS

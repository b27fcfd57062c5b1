/*
 * Opens the chip-source screen on a target node and tells it which item to show. Both entry points
 * fill a MercenaryChipSource and pass it to showSources, which prepares the screen before sending
 * the message.
 */
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"

#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "game/MercenaryInfoEx.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryRaidListMediator.h"

namespace fightNS {

namespace {
constexpr unsigned kChipSourceScreen = 84;
constexpr int kShowChipSources = 1206;
}  // namespace

namespace {
void showSources(MercenaryChipSource chips, cocos2d::Node* target) {
    if (target == nullptr) target = cocos2d::Director::getInstance()->getRunningScene();
    auto* screen = dynamic_cast<MercenaryRaidListMediator*>(TowerMediatorManager::getInstance()->getMediator(kChipSourceScreen, true));
    // The target can still be null here when no scene is running.
    if (target == nullptr || screen == nullptr) return;
    screen->registerTarget(target);
    screen->setIsCenter(true);
    screen->setVisible(true);
    // Sent last, after the screen has its target and is visible; the pointer is to this function's
    // own parameter and ends with the call.
    TMessage::getInstance()->sendMsg(kShowChipSources, &chips);
}
}  // namespace

void showChipSources(const MercenaryInfoEx& r, cocos2d::Node* target) {
    const tagMachaiExSet* row = GameConfigData::getInstance()->m_MachaiExSet.getDataById(r.id);
    MercenaryChipSource chips;
    // Without a table row the item is 0, yet the henchman's counts are still passed on.
    chips.itemId = row != nullptr ? row->chipItem : 0;
    chips.owned = r.chipCount;
    chips.needed = r.needChip;
    chips.countsKnown = true;
    showSources(chips, target);
}

void showItemSources(int itemId, cocos2d::Node* target) {
    // countsKnown keeps its default false, which marks the zero counts as unknown rather than as
    // real zeros.
    MercenaryChipSource item;
    item.itemId = itemId;
    showSources(item, target);
}

}  // namespace fightNS

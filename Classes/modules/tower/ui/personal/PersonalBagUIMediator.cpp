/*
 * Opens the use-all popup for the selected bag entry, reusing one the town already holds and
 * making one otherwise.
 */
#include "modules/tower/ui/personal/PersonalBagUIMediator.h"

#include <vector>

#include "game/BagItems.h"
#include "comm/GameDebugger.h"
#include "game/GameServerData.h"
#include "modules/common/ItemUseAllTips.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

void PersonalBagUIMediator::itemUseAll() {
    record("itemUseAll");
    // Tested before the cast below, which would turn a negative index into a huge size_t.
    if (m_selectedItemIndex < 0) return;
    const std::vector<ItemBase>& items = GameServerData::getInstance()->getBagItems()->getItems();
    // The selection is only an index, so it can point past the end once the list has shrunk.
    if (static_cast<size_t>(m_selectedItemIndex) >= items.size()) {
        GameDebugger::sendLog("bag", 0, "%s %d", "itemUseAll: no bag entry", m_selectedItemIndex);
        return;
    }
    const ItemBase item = items[static_cast<size_t>(m_selectedItemIndex)];
    m_useAll = true;
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    auto* popup = dynamic_cast<ItemUseAllTipsMediator*>(town->getMediator(ItemUseAllTipsMediator::kScreen, false));
    if (!popup) {
        popup = dynamic_cast<ItemUseAllTipsMediator*>(town->getMediator(ItemUseAllTipsMediator::kScreen, true));
        if (!popup) return;
        // Only a newly made popup is registered; a held one keeps its place.
        popup->registerTarget(getTarget());
    }
    popup->setData(static_cast<int>(item.id), item.count, item.count, m_selectedItemIndex);
    popup->setVisible(true);
}

}  // namespace fightNS

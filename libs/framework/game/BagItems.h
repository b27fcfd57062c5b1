#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "comm/TEventHandle.h"
#include "game/BagRecords.h"

class TEvent;
class ListBagAnswer;

namespace fightNS {

// The player's bags as the server last listed them: items, equipment (bag and worn), fate
// stones (bag, worn, hunted), titles, jewels (bag and worn) with each equipment position's gem
// slots, the temporary bag, skins, stamina potions and the pending level reward. Each bag
// answer (27) replaces only its own part. Worn parts and gem slots hold positions 0 to 7: a
// larger position from the server is logged and skipped. Lookups return copies, all zero when
// nothing matches. Owned by the data hub, created once; listeners stay for the process. Main
// thread only.
class BagItems {
public:
    static constexpr int kListBagRequest = 26;
    static constexpr int kWornSlots = 8;
    static constexpr int kFateStoneSlots = 24;

    BagItems();
    BagItems(const BagItems&) = delete;
    BagItems& operator=(const BagItems&) = delete;

    // Sends 26 with the bag type.
    void RequestBagData(int type);
    // The way back to login: the level reward and the potion counts go to 0, nothing else.
    void clear();

    ItemBase getItemById(uint32_t id) const;
    EquipInfo getEquipByServerPos(int pos) const;
    // 1 items, 3 equipment, 12 pet pieces, 14 skins: the summed count of the id; else 0.
    int getNumByTypeAndID(int id, int type) const;
    // Takes n of the id from the items (1) or the equipment (3) when that many are held,
    // entry by entry in list order; an emptied entry leaves the list.
    void SubItemByIdAndType(int id, int n, int type);

    bool isHaveThisTitleId(uint32_t id) const;
    uint32_t getCurUseTitleId() const;
    // A timed title whose expiry lies before the server's now: asks for the titles again,
    // posts 932 and returns true.
    bool checkIdIsTempTitleAndDo(uint32_t titleId);

    // Worn at positions 0 to 5 (the last match wins).
    JewelyBase getJewelyById(int id) const;
    // In the jewel bag (the last match wins).
    JewelyBase getUnusedJewelyById(int id) const;
    // Attribute totals of the position's gem holes, at most three pairs of each hole's record.
    void getTheGemSlotAttrByPos(int position, std::map<int, int>& out) const;

    // Over the fate-stone bag in position order.
    int getMGbagNullPos() const;
    int getNoLockMingGeNum() const;
    int getOneDevourExp(int keepPos) const;
    MinggeBase getOneDevourPos() const;

    int getMinPowerPotionNum() const { return m_potions[0]; }
    int getMidPowerPotionNum() const { return m_potions[1]; }
    int getMaxPowerPotionNum() const { return m_potions[2]; }
    int getTotalPowerPotionNum() const { return m_potions[0] + m_potions[1] + m_potions[2]; }
    int getUsePotionTimes() const { return m_potionUses; }

    void ClearBagItem();
    void ClearEquipItem();
    void ClearJewelyItem();
    void ClearMinggeItem();
    void ClearUsedEquipItem();
    void ClearUseJewely();
    void ClearUsedMinggeItem();
    void ClearLieMingItem();
    void ClearTitle();
    void ClearTempItem();
    void ClearSkinItem();
    void AddBagItem(const ItemBase& item) { m_items.push_back(item); }
    void AddEquipItem(const EquipInfo& equip) { m_equips.push_back(equip); }
    void AddJewelyItem(const JewelyBase& jewel) { m_jewels.push_back(jewel); }
    void AddTitleItem(const PlayerTitle& title) { m_titles.push_back(title); }
    void AddTempItem(const ItemBase& item) { m_tempItems.push_back(item); }
    void AddSkinItem(const ItemBase& item) { m_skins.push_back(item); }
    // At the record's position (equipment: index; jewel: pos; stone: pos); false when it is 8
    // or more.
    bool AddUsedEquipItem(const EquipInfo& equip);
    bool AddUsedJewelyItem(const JewelyBase& jewel);
    bool AddUsedMinggeItem(const MinggeBase& stone);
    // Under the stone's position; -1 when taken.
    int AddMinggeItem(const MinggeBase& stone);
    int AddLieMinggeItem(const MinggeBase& stone);

    void SortBagItem();
    void SortEquipItem();
    void SorJewelyItem();

    const std::vector<ItemBase>& getItems() const { return m_items; }
    const std::vector<EquipInfo>& getEquips() const { return m_equips; }
    const std::vector<JewelyBase>& getJewels() const { return m_jewels; }
    const std::vector<PlayerTitle>& getTitles() const { return m_titles; }
    const std::map<uint32_t, MinggeBase>& getMingges() const { return m_mingges; }
    const std::map<uint32_t, MinggeBase>& getHuntedMingges() const { return m_huntedMingges; }
    const std::array<JewelyBase, kWornSlots>& getUsedJewels() const { return m_usedJewels; }
    const std::array<EquipInfo, kWornSlots>& getUsedEquips() const { return m_usedEquips; }
    const std::array<MinggeBase, kWornSlots>& getUsedMingges() const { return m_usedMingges; }
    const gemSlot& getGemSlot(int position) const { return m_gemSlots.at(static_cast<size_t>(position)); }
    const std::vector<ItemBase>& getTempItems() const { return m_tempItems; }
    const std::vector<ItemBase>& getSkins() const { return m_skins; }
    int32_t getLevelRewardId() const { return m_levelRewardId; }
    int32_t getLastLevelRewardId() const { return m_lastLevelRewardId; }

    int32_t m_itemBagCapacity = 0;
    int32_t m_equipBagCapacity = 0;
    int32_t m_minggeBagCapacity = 0;
    int32_t m_usedMinggeCapacity = 0;
    int32_t m_huntedCapacity = 0;
    int32_t m_jewelBagCapacity = 0;
    int32_t m_tempBagCapacity = 0;
    int32_t m_skinBagCapacity = 0;

private:
    void onListBag(TEvent* event);
    void onInstallEquipAnswer(TEvent* event);
    void onUsedGemAnswer(TEvent* event);
    void onListeniTheLevelReward(TEvent* event);
    void onPowerPotionNotify(TEvent* event);
    void fillPart(const ListBagAnswer& answer);

    int32_t m_potions[3] = {0, 0, 0};
    int32_t m_potionUses = 0;
    std::vector<ItemBase> m_items;
    std::vector<EquipInfo> m_equips;
    std::vector<JewelyBase> m_jewels;
    std::vector<PlayerTitle> m_titles;
    std::map<uint32_t, MinggeBase> m_mingges;
    std::map<uint32_t, MinggeBase> m_huntedMingges;
    std::array<JewelyBase, kWornSlots> m_usedJewels;
    std::array<EquipInfo, kWornSlots> m_usedEquips;
    std::array<MinggeBase, kWornSlots> m_usedMingges;
    std::array<gemSlot, kWornSlots> m_gemSlots;
    int32_t m_levelRewardId = 0;
    int32_t m_lastLevelRewardId = 0;
    std::vector<ItemBase> m_tempItems;
    std::vector<ItemBase> m_skins;
    std::vector<TEventHandle<BagItems>> m_handles;
};

// Posts 922 with a pointer to the reward id, then hands the enter-city queue on.
void showGetLevelRewardAni(unsigned long long id, int tag);

}  // namespace fightNS

#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comm/MercenaryHelper.h"
#include "comm/TEventHandle.h"
#include "engine/Types.h"

class MaChaiData;
class TEvent;

namespace cocos2d {
class Sprite;
}

namespace fightNS {

// A henchman record as the first-generation henchman screens read it.
struct _MercenaryInfo {
    int32_t configId = 0;
    int32_t state = 0;  // 0 free
    std::string name;
    std::string headIcon;  // frame name
    int32_t skillId = 0;
    int32_t passiveId = 0;
    bool passiveLocked = false;
    int32_t chipsToStar = 0;     // chips the next star needs
    int32_t chips = 0;           // chips owned
    int32_t chipsToRecruit = 0;  // chips recruiting needs
    int32_t level = 0;
    int32_t star = 0;
    int32_t fightingCapacity = 0;
    int32_t quality = 0;
    int32_t trainLevel = 0;  // the quality level
    int32_t exp = 0;
    int32_t expToNext = 0;
    int32_t attrs[3] = {0, 0, 0};  // life, attack, defence
    int32_t ownership = 0;          // 0 owned, 1 still collecting chips, 2 recruitable
    int32_t avatarId = 0;
    std::string modelFile;  // role file of the model
    std::string skillIcon;  // frame names
    std::string passiveIcon;
    int32_t chipItemId = 0;
};

using MixtureType = int32_t;

struct TimeLimitItem {
    int32_t itemId = 0;
    int32_t count = 0;
    int32_t expiry = 0;
};

struct _EquipPair {
    int32_t first = 0;
    int32_t second = 0;  // the equipment id
};

// The payload of local 1221, valid during the dispatch.
struct _ObtainEffectMsg {
    int32_t id = 0;
    int32_t avatarId = 0;
    int32_t wingId = 0;
    int32_t avatarChangeId = 0;
    std::string name;
    int32_t extra = 0;
};

// The first-generation henchmen model: the henchmen bag (chips 78101-78299, mixtures
// 91000-91999, equipment 92000-98999 and time-limited items of item kind 5), the five
// support slots, the compose, mixture, quality and support requests and their answers, quality
// colours and frames. It owns the henchman formulas. Each henchman list answer (164) rebuilds the
// owned list, one record per henchman held, and the full list, one record per henchman-table row;
// records handed out stay valid for the process (a later answer refills the same record). Local
// 1211 follows each list answer, and each initDatas() on a list already loaded, on the next frame,
// never inside the call. Created on first use, never destroyed; listeners stay. Main thread only.
class MercenaryManager {
public:
    static constexpr int kSupportSlots = 5;

    static MercenaryManager* getInstance();
    MercenaryManager(const MercenaryManager&) = delete;
    MercenaryManager& operator=(const MercenaryManager&) = delete;

    MercenaryHelper* getHelper() { return &m_helper; }

    // Asks for the henchmen bag once per game entry (the list follows it); sendGetBagItemsReq
    // always. With the list already here it posts 1211 on the next frame instead.
    void initDatas();
    // Whether a henchman list has arrived since the last game entry.
    bool isListLoaded() const { return m_listLoaded; }
    void sendGetBagItemsReq();
    void sendGetMercenaryListReq();
    void sendComposeReq(int configId);
    // Asks the current henchman to drink the mixture; nothing without a current henchman.
    void sendDrinkExpMixture(int mixtureId);
    void sendUpgradeQualityReq(int configId);
    // The five support slots in order, zeros included.
    void sendMercenaryProtectReq();

    int getChipCount(int itemId) const;
    std::map<int32_t, int32_t> getBagEquips() const { return m_bagEquips; }
    // A compose's local change of an equipment count until the next bag answer; no floor.
    void addBagEquip(int32_t itemId, int32_t delta) { m_bagEquips[itemId] += delta; }
    _MercenaryInfo* getMercenaryInfo(int configId) const;
    _MercenaryInfo* getMercenaryInfoInAll(int configId) const;
    void updateIterator(int configId);
    // The current henchman's id, -1 when none.
    int currentId() const;
    bool isInSupport(int configId) const;
    int getTotalCapacity() const;
    bool hasEmptySupportSlot() const;
    bool isInOwnerEquipments(int configId, int first, int second) const;
    // The equipment ids stored under a henchman, in map order; empty when none.
    std::vector<int> getEquipArrayByID(int configId) const;

    // Text colour of a quality: 0 green, 1 cyan, 2 violet, 3 orange, 4 and 5 red, others white.
    static cocos2d::Color3B getColorByQuality(int quality);
    // Replaces the icon's child of tag 100 by the quality's frame; other qualities change nothing.
    static void addEquipmentColorFrame(cocos2d::Sprite* icon, int quality);
    // "" for 0, else "+n".
    static std::string getSurfixByQualityLevel(int qualityLevel);
    template <class Map>
    static typename Map::mapped_type GetWithDefault(const Map& m, const typename Map::key_type& key,
                                                    const typename Map::mapped_type& fallback) {
        auto it = m.find(key);
        return it == m.end() ? fallback : it->second;
    }

    void setForMercenaryUI(bool on) { m_forMercenaryUI = on; }
    bool isForMercenaryUI() const { return m_forMercenaryUI; }
    const std::map<int32_t, TimeLimitItem>& getTimeLimitItems() const { return m_timeLimited; }
    const std::map<MixtureType, int32_t>& getMixtures() const { return m_mixtures; }
    const std::map<int32_t, int32_t>& getChips() const { return m_chips; }
    bool isBagRequested() const { return m_bagRequested; }

    int32_t m_support[kSupportSlots] = {0, 0, 0, 0, 0};
    std::vector<_MercenaryInfo*> m_owned;
    std::vector<_MercenaryInfo*> m_listB;
    std::vector<_MercenaryInfo*> m_listC;
    std::vector<_MercenaryInfo*> m_all;
    std::multimap<int32_t, _EquipPair> m_equipments;
    std::multimap<int32_t, _EquipPair> m_equipments2;
    int32_t m_drinking = 0;
    int32_t m_selected = -1;
    int32_t m_detailMode = 0;
    bool m_starUpDone = false;
    bool m_qualityUpDone = false;
    int32_t m_composeTarget = 0;
    int32_t m_touchedSlot = 0;  // the equipment slot 0 to 5 the detail touched last
    std::vector<int32_t> m_composeTrail;  // the compose screen's recipes, the root first

private:
    MercenaryManager();
    _MercenaryInfo* current() const;

    void onMercenaryListBack(TEvent* event);
    _MercenaryInfo* ownedRecord(size_t index);
    _MercenaryInfo* tableRecord(int configId);
    void fillOwned(_MercenaryInfo& h, const MaChaiData& d);
    void postListArrived();
    void onBagItemsBack(TEvent* event);
    void onComposeBack(TEvent* event);
    void onDrinkMixtureBack(TEvent* event);
    void onUpgradeStarBack(TEvent* event);
    void onUpgradeQualityBack(TEvent* event);
    void onMercenaryProtectBack(TEvent* event);
    void onReloadGame(TEvent*) {
        m_bagRequested = false;
        m_listLoaded = false;
    }
    void onCleanDone(TEvent*) { initDatas(); }

    MercenaryHelper m_helper;
    bool m_bagRequested = false;
    size_t m_current = 0;  // index into m_all; its size when none
    std::map<MixtureType, int32_t> m_mixtures;
    std::map<int32_t, int32_t> m_bagEquips;
    std::map<int32_t, int32_t> m_chips;
    std::map<int32_t, TimeLimitItem> m_timeLimited;
    bool m_forMercenaryUI = false;
    bool m_listLoaded = false;
    // Backing records of the two lists; never freed, so pointers handed out stay valid.
    std::vector<std::unique_ptr<_MercenaryInfo>> m_ownedRecords;
    std::map<int32_t, std::unique_ptr<_MercenaryInfo>> m_tableRecords;
    std::vector<TEventHandle<MercenaryManager>> m_handles;
    TEventHandle<MercenaryManager> m_reloadHandle;
    TEventHandle<MercenaryManager> m_cleanHandle;
};

}  // namespace fightNS

#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PlayerAttr.pb.h"
#include "comm/TEventHandle.h"

class EnterFrameCallSystem;
class TEvent;

namespace fightNS {

// One pet of the catalogue; the answer fields stay 0 until the server lists the pet.
struct PetInfo {
    static constexpr int kAttrSlots = 2;
    int32_t id = 0;
    int32_t degree = 0;
    std::string name;
    int32_t type = 0;
    int32_t owned = 0;
    int32_t quality = 0;
    int32_t fightingCapacity = 0;
    int32_t configurable = 0;
    int32_t attrIds[kAttrSlots] = {0, 0};
    int32_t attrValues[kAttrSlots] = {0, 0};

    // The higher quality first.
    bool operator<(const PetInfo& o) const { return quality > o.quality; }
};

struct PetItemData {
    uint32_t itemId = 0;
    uint32_t count = 0;
    uint32_t position = 0;
};

struct PetBossData {
    int32_t configId = 0;
    int32_t uid = 0;
    int32_t curHp = 0;
    int32_t escapeTime = 0;
    std::vector<PlayerAttr> attrs;
    int32_t fightingCapacity = 0;
};

// The player's pets: the catalogue of the pet table with the owned ones marked (alive between
// entering and leaving the main city, refreshed from the server every 15 s of frame time
// meanwhile), the pet pieces, the pet bosses on offer with their counters and three red points.
// A pet keeps at most two attributes. Owned by the data hub. Main thread only.
class PetManage {
public:
    static constexpr float kRefreshSeconds = 15.0f;

    PetManage();
    ~PetManage();
    PetManage(const PetManage&) = delete;
    PetManage& operator=(const PetManage&) = delete;

    // Builds the catalogue from the shown rows, asks for the pet and pet-boss lists, starts the
    // refresh.
    void initPetData();
    // Empties the catalogue and pauses the refresh; pieces, bosses and red points stay.
    void clear();

    PetInfo* getPetById(int id);
    int getPetNumByType(int type) const;
    int getOwnPetNumByType(int type) const;
    int getMaxLevelByPetId(int id) const;
    int getPieceNumById(int itemId) const;
    // Recomputes the pet red point over the pets of the type (0 all) and returns it.
    bool checkPetRedPoint(int type);
    bool checkMainCityRedPoint() const { return m_bossRed || m_fameRed || m_petRed; }
    bool checkPetFameRedPoint() const { return m_fameRed; }
    bool checkPetBossRedPoint() const { return m_bossRed; }
    void setPetRedPoint(bool on) { m_petRed = on; }
    void setPetBossRedPoint(bool on) { m_bossRed = on; }
    void setPetFameRedPoint(bool on) { m_fameRed = on; }
    PetBossData* getBattleBossData();
    int getMonsterIdFromMapId(unsigned mapId) const;

    int getPetTotalFC() const { return m_totalFc; }
    int getBattleMode() const { return m_battleMode; }
    void setBattleMode(int mode) { m_battleMode = mode; }
    int getBattleUUID() const { return m_battleUid; }
    void setBattleUUID(int uid) { m_battleUid = uid; }

    void playEnterFrame(float dt);

    const std::vector<PetInfo>& getPets() const { return m_pets; }
    const std::vector<PetBossData>& getBosses() const { return m_bosses; }
    const std::map<uint32_t, PetItemData>& getPieces() const { return m_pieces; }
    bool isRefreshRunning() const;

    // The pet-boss answer's counters, as received.
    int32_t m_autoRefreshTime = 0;
    int32_t m_manualRefreshCount = 0;
    int32_t m_actionValue = 0;
    int32_t m_actionBuyUsed = 0;
    int32_t m_actionRecoverTime = 0;
    int32_t m_rewardId = 0;
    int32_t m_rewardCount = 0;

private:
    void sendRefreshRequests();
    int heldCount(int itemId) const;
    void onListBag(TEvent* event);
    void onPetListBack(TEvent* event);
    void onPetBossListBack(TEvent* event);
    void onFameListBack(TEvent* event);

    bool m_bossRed = false;
    bool m_fameRed = false;
    bool m_petRed = false;
    std::vector<PetInfo> m_pets;
    std::vector<PetBossData> m_bosses;
    int32_t m_totalFc = 0;
    std::map<uint32_t, PetItemData> m_pieces;
    int32_t m_battleMode = 0;
    int32_t m_battleUid = 0;
    EnterFrameCallSystem* m_refreshCall = nullptr;
    float m_countdown = kRefreshSeconds;
    std::vector<TEventHandle<PetManage>> m_handles;
};

}  // namespace fightNS

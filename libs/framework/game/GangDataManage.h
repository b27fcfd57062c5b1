#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

struct GangBossDataItem {
    uint32_t domainId = 0;
    uint32_t openedBossLock = 0;
    uint32_t guildAttackCount = 0;
    uint32_t openedBoss = 0;  // 0 = none opened
    int32_t attackCount = 0;
    uint32_t encourageCount = 0;
    float bossHp = 0.0f;
    uint32_t bossCurHp = 0;
    std::vector<uint32_t> encourageAttrIds;
    std::vector<uint32_t> encourageAttrValues;
};

struct GangStoreItem {
    uint32_t itemId = 0;
    uint32_t count = 0;
    uint32_t expireTime = 0;
    uint32_t demandCount = 0;
    uint32_t demanded = 0;  // 0 = not yet demanded
    uint32_t pos = 0;
    uint32_t startTime = 0;
};

// The guild data that outlives the guild screens: the guild-boss domains (784, 786), the
// guild storage (793) and the red points of both. Sends nothing itself. The way back to login
// leaves it as it is. Owned by the data hub. Main thread only.
class GangDataManage {
public:
    GangDataManage();
    GangDataManage(const GangDataManage&) = delete;
    GangDataManage& operator=(const GangDataManage&) = delete;

    void clear() {}

    // The current place is 1-based and must lie within the domains.
    uint32_t getCurPlaceOfBossHP() const;
    void setCurPlaceOfBossHp(uint32_t hp);
    uint32_t getCurOpenedChapterIdByIndex(int index) const;
    // The chapter's position in the place's chapter list, -1 when absent or without the place's row.
    int getIndexByChapterIdAndPlaceId(int chapterId, int placeId) const;
    // Today's local weekday (0 Sunday) within the place row's open days, both included.
    bool isPlaceOpen(int domainId) const;
    bool isNeedShowGangBossRed(int guildLevel) const;
    bool isNeddShowStoreRed(const std::string& presidentName) const;

    int32_t m_curPlace = 1;
    // The chapter of the guild boss the guild screens show now; 0 before any.
    int getCurUiBossChapterId() const { return m_curUiBossChapterId; }
    void setCurUiBossChapterId(int chapterId) { m_curUiBossChapterId = chapterId; }
    const std::vector<GangBossDataItem>& getDomains() const { return m_domains; }
    const std::vector<GangStoreItem>& getStorage() const { return m_storage; }
    int32_t getDemandChance() const { return m_demandChance; }

private:
    void onGuildBossInfoAnswer(TEvent* event);
    void onGuildEncourageAnswer(TEvent* event);
    void onGuilStoreList(TEvent* event);

    std::vector<GangBossDataItem> m_domains;
    std::vector<GangStoreItem> m_storage;
    int32_t m_demandChance = 0;
    int m_curUiBossChapterId = 0;
    std::vector<TEventHandle<GangDataManage>> m_handles;
};

}  // namespace fightNS

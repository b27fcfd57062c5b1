/*
 * Answers lookups over the role, skill, monster and stage tables, from experience spans to
 * filtered reward lists. Nothing here keeps state: each function works only on the table, row and
 * facts passed in. Searches run through forEachRecord, whose callback returns false to stop at a
 * hit and true to go on, so file order decides between several matches. Row counts go through
 * usedCount together with the array size before they bound a loop or an index.
 */
#include "inc/tables/RoleSkillRecords.h"

#include "inc/tables/ItemEquipRecords.h"
#include "inc/ResMapTempete.h"

namespace fightNS {

bool expBarSpan(const ResMapTempete<tagExpSet>& table, int level, ExpBarSpan& out) {
    out = ExpBarSpan{};
    if (level >= kTopRoleLevel) {
        out.full = true;
        return true;
    }
    // Tested after the top level, so level 100 and above succeeds without any row, while 0 and
    // below fails before a lookup.
    if (level < 1) return false;
    const tagExpSet* next = table.getDataById(level + 1);
    if (next == nullptr) return false;
    // Level 1 returns before its own row is read, so begin stays 0 and a missing row 1 does no
    // harm.
    if (level == 1) {
        out.end = next->exp;
        return true;
    }
    const tagExpSet* current = table.getDataById(level);
    if (current == nullptr) return false;
    out.begin = current->exp;
    out.end = next->exp;
    return true;
}

const tagSkillSet* findNextSkillRank(const ResMapTempete<tagSkillSet>& table, const tagSkillSet& skill) {
    const tagSkillSet* found = nullptr;
    forEachRecord(table, [&](const tagSkillSet& row) {
        // For id 12003 at rank 3 this accepts ids 12000 to 12999 of the same class at rank 4. The
        // sum is taken in 64 bits because rank + 1 could overflow an int32_t.
        if (row.id != 1 && row.hidden != 1 && row.id / 1000 == skill.id / 1000 &&
            row.skillClass == skill.skillClass && static_cast<int64_t>(row.rank) == int64_t{skill.rank} + 1) {
            found = &row;
            return false;
        }
        return true;
    });
    return found;
}

int hateValueForDistance(const ResMapTempete<tagHateSet>& table, int distance) {
    int value = 0;
    forEachRecord(table, [&](const tagHateSet& row) {
        // With thresholds 100 and 200, distance 100 takes the second row. Thresholds must ascend
        // in the file, or an earlier large one hides the smaller ones after it.
        if (row.threshold > distance) {
            value = row.value;
            return false;
        }
        return true;
    });
    return value;
}

const tagFightNumLevel* fightNumGradeFor(const ResMapTempete<tagFightNumLevel>& table, int capacity) {
    const tagFightNumLevel* grade = nullptr;
    const tagFightNumLevel* last = nullptr;
    forEachRecord(table, [&](const tagFightNumLevel& row) {
        last = &row;
        if (row.minValue <= capacity && capacity <= row.maxValue) {
            grade = &row;
            return false;
        }
        return true;
    });
    if (grade != nullptr) return grade;
    // No grade holds the capacity: the walk ran to the end, so `last` is the last row.
    return last;
}

int monsterEntityKind(int monsterKind) {
    return monsterKind >= 1 && monsterKind <= 5 ? monsterKind + 3 : 4;
}

bool unlockCondHolds(const tagUnLockCond& cond, const UnlockFacts& facts) {
    switch (cond.type) {
        case 1: return facts.roleLevel >= cond.value;
        case 2: return facts.vipLevel >= cond.value;
        // Calling an empty std::function throws, so a callback that was not supplied counts as a
        // failed condition.
        case 3: return facts.stageCleared && facts.stageCleared(cond.value);
        case 4: return facts.mainQuestFinished && facts.mainQuestFinished(cond.value);
        default: return true;
    }
}

int firstFailingUnlock(const tagMapSet& map, const UnlockFacts& facts) {
    for (int i = 0; i < 2; ++i) {
        if (!unlockCondHolds(map.unlock[i], facts)) return i;
    }
    return -1;
}

int firstUnlockLevel(const tagMapSet& map) {
    const int n = usedCount(map.unlockCount, 2);
    for (int i = 0; i < n; ++i) {
        if (map.unlock[i].type == 1) return map.unlock[i].value;
    }
    return 0;
}

std::vector<const tagMapSet*> mapsOfType(const ResMapTempete<tagMapSet>& table, int type) {
    std::vector<const tagMapSet*> out;
    forEachRecord(table, [&](const tagMapSet& map) {
        if (map.type == type) out.push_back(&map);
        return true;
    });
    return out;
}

int stageTimeLimit(const tagMapSet& map) {
    return map.timeLimit > 0 && map.type != 5 ? map.timeLimit : 0;
}

bool mapMountGroupAt(const tagMapSet& map, int index, int& groupId) {
    // On false, groupId keeps the caller's value.
    if (index < 0 || index >= usedCount(map.iMountGroupNum, 10)) return false;
    groupId = map.mountGroups[index];
    return true;
}

bool isSpecialRewardId(int itemId) {
    return (itemId >= 83300 && itemId <= 83303) || itemId == 87300;
}

std::vector<const tagCommonRewardEntry*> rewardEntriesFor(const tagCommonRewardSet& reward,
                                                          const ResMapTempete<tagItemAttrSet>& items,
                                                          int job, bool preview) {
    std::vector<const tagCommonRewardEntry*> out;
    const int n = usedCount(preview ? reward.showCount : reward.count, 40);
    for (int i = 0; i < n; ++i) {
        const tagCommonRewardEntry& entry = reward.entries[i];
        // The count bounds the slots walked, not the entries returned: 3 slots with one empty give
        // at most 2.
        if (entry.itemId == 0) continue;
        if (reward.jobFiltered == 1) {
            const tagItemAttrSet* item = items.getDataById(entry.itemId);
            // A filtered list also drops entries that have no item row; an unfiltered list keeps
            // them, since it never looks items up.
            if (item == nullptr || item->useRule != 3 || item->param != job) continue;
        }
        out.push_back(&entry);
    }
    return out;
}

}  // namespace fightNS

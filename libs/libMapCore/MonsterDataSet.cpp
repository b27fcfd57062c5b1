/*
 * Copies the monster catalogue and answers lookups by id through an index that points into that
 * copy.
 */
#include "MonsterDataSet.h"

#include "comm/GameDebugger.h"

namespace fightNS {

void MonsterDataSet::initData(const toolData::mapData::monster::MonsterDataSetD* data) {
    // The index goes first, as its pointers die with the old records.
    index_.clear();
    data_.Clear();
    if (!data) return;
    data_.CopyFrom(*data);
    for (const auto& set : data_.monsters()) index_.emplace(set.id(), &set);
}

const toolData::mapData::monster::MonsterSetD* MonsterDataSet::getMonsterSet(int id) const {
    auto it = index_.find(id);
    if (it == index_.end()) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "can't find MonsterSet %d",
                              id);
        return nullptr;
    }
    return it->second;
}

}  // namespace fightNS

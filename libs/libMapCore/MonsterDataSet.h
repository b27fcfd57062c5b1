#pragma once
#include <map>

#include "MonsterDataSetD.pb.h"

namespace fightNS {

// The monster catalogue: a copy of the catalogue file's message and an index from
// catalogue id to record. Of two records with one id the first is kept.
class MonsterDataSet {
public:
    void initData(const toolData::mapData::monster::MonsterDataSetD* data);

    // The record of `id`; null (and a debug line naming the id) when the catalogue lacks it.
    const toolData::mapData::monster::MonsterSetD* getMonsterSet(int id) const;

    const toolData::mapData::monster::MonsterDataSetD& data() const { return data_; }

private:
    toolData::mapData::monster::MonsterDataSetD data_;
    std::map<int, const toolData::mapData::monster::MonsterSetD*> index_;
};

}  // namespace fightNS

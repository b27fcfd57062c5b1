#pragma once
#include <functional>
#include <map>

#include "ChunkAllocator.h"
#include "comm/ObjectPool.h"
#include "comm/PoolItem.h"

namespace fightNS {

class Entity;

// How often one hit group of a playing act has hit each target.
class ActHitData : public PoolItem {
public:
    static constexpr int kNoGroup = -1000000;
    int getHitTimes(Entity* target) const;
    void hitToEntity(Entity* target) { ++m_hits[target]; }
    void reset() override;

    int m_managerIndex = kNoGroup;
    // Nodes shared by every record: a hit on a new target takes one a finished act gave back.
    struct NodeTag {};
    std::map<Entity*, int, std::less<Entity*>, SharedChunkAllocator<std::pair<Entity* const, int>, NodeTag>> m_hits;
};

extern ObjectPool<ActHitData> ACT_HIT_POOL;

}  // namespace fightNS

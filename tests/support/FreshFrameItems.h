#pragma once
#include <vector>

#include "GFrame.h"
#include "MapItem.h"
#include "RootInner.h"

// The sprite items of the process-wide pools (the battle's and the map images') outlive the
// test that made them: one made or given back before a drawing test's programs and blank frame
// existed has no program and draws nothing. A drawing test resets every free item once its
// programs and blank frame exist, as the start-up has them before any item.
inline void resetFreeFrameItems() {
    for (ObjectPool<fightNS::GFrame>* pool : {&fightNS::gFrameItemPool, &fightNS::MapItem::framePool()}) {
        std::vector<fightNS::GFrame*> taken;
        while (pool->getUsedCount() < pool->getCount()) taken.push_back(pool->getObject());
        for (fightNS::GFrame* item : taken) pool->freeObject(item);
    }
}

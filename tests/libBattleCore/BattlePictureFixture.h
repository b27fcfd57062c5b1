#pragma once
#include <vector>

#include "GFrame.h"
#include "RootInner.h"
#include "support/BattleDrawingFixture.h"

// A drawing test of fighters' and effects' images. The sprite items of the process-wide pool
// outlive the test that made them: one made or given back before that test's programs and blank
// frame existed has no program and draws nothing. Every free item is reset again here, once
// this test's programs and blank frame exist, as the start-up has them before any item.
class BattlePictureTest : public BattleDrawingTest {
protected:
    void SetUp() override {
        BattleDrawingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ObjectPool<fightNS::GFrame>& pool = fightNS::gFrameItemPool;
        std::vector<fightNS::GFrame*> taken;
        while (pool.getUsedCount() < pool.getCount()) taken.push_back(pool.getObject());
        for (fightNS::GFrame* item : taken) pool.freeObject(item);
    }
};

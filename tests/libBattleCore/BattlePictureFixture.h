#pragma once
#include "support/BattleDrawingFixture.h"
#include "support/FreshFrameItems.h"

// A drawing test of fighters' and effects' images: the free sprite items are reset once this
// test's programs and blank frame exist.
class BattlePictureTest : public BattleDrawingTest {
protected:
    void SetUp() override {
        BattleDrawingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        resetFreeFrameItems();
    }
};

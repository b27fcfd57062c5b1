// Expedition difficulty: the pass's level offset, the floor of level 20 and rows that are missing.
#include <gtest/gtest.h>

#include "inc/GameConfigData.h"
#include "modules/battle/BattleDegreeManager.h"
#include "support/TableRows.h"

namespace {

tagAnabasisPassSet pass(int id, int offset) {
    tagAnabasisPassSet r = tableRow<tagAnabasisPassSet>(id);
    r.levelOffset = offset;
    return r;
}

// Degree rows are found by kind * 1000 + level, so id 2035 serves kind 2 at level 35.
tagAnabasisDiffiSet degree(int id, float hp, float attack, float defence) {
    tagAnabasisDiffiSet r = tableRow<tagAnabasisDiffiSet>(id);
    r.hpDegree = hp;
    r.attackDegree = attack;
    r.defenceDegree = defence;
    return r;
}

// The presets stand for "nothing written": a lookup that finds no row must leave the factors at 1
// and the level at -1, a value no successful lookup here returns.
struct Out {
    float hp = 1.0f, attack = 1.0f, defence = 1.0f;
    int level = -1;
};

class BattleDegree : public ::testing::Test {
protected:
    static Out ask(int passId, int kind, int level) {
        Out o;
        fightNS::BattleDegreeManager::getAnabasisPassDiffi(passId, kind, level, o.hp, o.attack, o.defence, o.level);
        return o;
    }
    // The second pass has an offset large enough to push an ordinary level below the floor of 20.
    TableRows<tagAnabasisPassSet> passes_{fightNS::GameConfigData::getInstance()->m_AnabasisPassSet,
                                          {pass(1, 5), pass(2, -30), pass(3, 0)}};
    TableRows<tagAnabasisDiffiSet> degrees_{fightNS::GameConfigData::getInstance()->m_AnabasisDiffiSet,
                                            {degree(2035, 1.5f, 2.0f, 2.5f), degree(2020, 0.5f, 0.75f, 0.25f)}};
};

TEST_F(BattleDegree, TheOffsetLevelPicksTheRowOfTheKind) {
    const Out o = ask(1, 2, 30);  // 30 + 5 -> row 2035
    EXPECT_FLOAT_EQ(o.hp, 1.5f);
    EXPECT_FLOAT_EQ(o.attack, 2.0f);
    EXPECT_FLOAT_EQ(o.defence, 2.5f);
    EXPECT_EQ(o.level, 35);
}

TEST_F(BattleDegree, ALevelBelowTwentyUsesTwentyAndReportsIt) {
    const Out o = ask(2, 2, 40);  // 40 - 30 = 10 -> 20 -> row 2020
    EXPECT_FLOAT_EQ(o.hp, 0.5f);
    EXPECT_FLOAT_EQ(o.attack, 0.75f);
    EXPECT_FLOAT_EQ(o.defence, 0.25f);
    EXPECT_EQ(o.level, 20);
}

TEST_F(BattleDegree, MissingRowsLeaveThePresets) {
    // Three ways to miss: pass 9 does not exist; pass 3 at level 50 needs row 2050; pass 1 with
    // kind 3 at level 30 needs row 3035. The level stays -1 too, so it is not written ahead of the
    // row lookup.
    for (const Out& o : {ask(9, 2, 30), ask(3, 2, 50), ask(1, 3, 30)}) {
        EXPECT_FLOAT_EQ(o.hp, 1.0f);
        EXPECT_FLOAT_EQ(o.attack, 1.0f);
        EXPECT_FLOAT_EQ(o.defence, 1.0f);
        EXPECT_EQ(o.level, -1);
    }
    Out boss;
    // The boss variant is asked with a pass that does exist, and it still leaves the presets
    // alone.
    fightNS::BattleDegreeManager::getBossPassDiff(1, 2, boss.hp, boss.attack, boss.defence, boss.level);
    EXPECT_FLOAT_EQ(boss.hp, 1.0f);
    EXPECT_EQ(boss.level, -1);
}

}  // namespace

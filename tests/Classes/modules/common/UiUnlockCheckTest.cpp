// The kit's one unlock check of interface functions: the three opening rules side by side, the
// notice each closed function shows (386 with the level and the quest's name, 387 with the
// level alone) and a function or quest without its row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AttrIdDefine.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/UiUnlockCheck.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../tower/TownTestSupport.h"

namespace {

using fightNS::UnlockRule;

// Starts from tableRow's row for the id and sets the two conditions the cases vary. An openQuest
// of 0 asks for no quest: kLevelOnly opens at level 20 whichever main quest is running.
tagUISet ui(int id, int level, int quest) {
    tagUISet u = tableRow<tagUISet>(id);
    u.openLevel = level;
    u.openQuest = quest;
    return u;
}
tagQuestSet quest(int id, const char* name, int before) {
    tagQuestSet q = tableRow<tagQuestSet>(id);
    // Copies at most sizeof(q.name) - 1 bytes, so a longer name is cut and the array's last byte
    // keeps the value tableRow gave it.
    std::strncpy(q.name, name, sizeof(q.name) - 1);
    q.preQuest = before;
    return q;
}

// kNoRow must stay out of uis_ below, and the quest 4444 of kQuestWithoutRow out of quests_, or
// the two cases about absent rows test nothing.
constexpr int kLevelOnly = 48, kWithQuest = 49, kQuestWithoutRow = 47, kNoRow = 46, kVipOrDays = 45;
// Open at level 1 for VIP 5 or from 100000 days after creation.
tagUISet vipOrDays() {
    // The literal 45 has to match kVipOrDays, by which the cases look this row up.
    tagUISet u = ui(45, 1, 0);
    u.openVip = 5;
    u.openDays = 100000;
    return u;
}

// The row of kNextQuest names kRescue as its preQuest, so a player on 3002 counts as past 3001,
// while kRescue - 1 (3000) counts as not there yet.
constexpr int kRescue = 3001, kNextQuest = 3002;

// One player state, one function and the expected answer. An empty notice means that nothing is
// shown, which holds for open functions and also for closed ones whose row or quest row is absent.
struct UnlockCase {
    const char* name;
    int uiId;
    UnlockRule rule;
    int level;
    int mainQuest;  // the main quest accepted (state 1)
    bool open;
    const char* notice;
};

class UnlockCheck : public ScreenTest, public ::testing::WithParamInterface<UnlockCase> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        fightNS::IconManager::getInstance()->addStartSheets();
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    // The player is a singleton shared with other tests, so quest, state and level go back before
    // the base fixture is torn down.
    void TearDown() override {
        me()->m_mainQuestId = savedQuest_;
        me()->m_mainQuestState = savedState_;
        me()->setAttr(fightNS::ATTR_LEVEL, savedLevel_);
        ScreenTest::TearDown();
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

    // Must stay above the TableRows members: members are initialised in declaration order and
    // those three are built from t.
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    TableRows<tagChinese> texts_{t.m_Chinese, {towntest::text(386, "level %d and quest %s"),
                                               towntest::text(387, "from level %d")}};
    TableRows<tagUISet> uis_{t.m_UISet, {ui(kLevelOnly, 20, 0), ui(kWithQuest, 20, kRescue),
                                         ui(kQuestWithoutRow, 1, 4444), vipOrDays()}};
    TableRows<tagQuestSet> quests_{t.m_QuestSet, {quest(kRescue, "Rescue", 0), quest(kNextQuest, "Beyond", kRescue)}};
    // Read while the fixture is constructed, before the test body changes the player.
    int32_t savedQuest_ = me()->m_mainQuestId, savedState_ = me()->m_mainQuestState;
    double savedLevel_ = me()->getAttr(fightNS::ATTR_LEVEL);
};

TEST_P(UnlockCheck, OpensByItsRuleAndNamesWhatIsMissing) {
    const UnlockCase& c = GetParam();
    me()->setAttr(fightNS::ATTR_LEVEL, c.level);
    me()->m_mainQuestId = c.mainQuest;
    me()->m_mainQuestState = 1;
    EXPECT_EQ(fightNS::checkTheUiIsOpenById(c.uiId, c.rule), c.open);
    EXPECT_EQ(towntest::notice(), c.notice);
}

// LevelOrQuest does not open on the level alone when the row has a quest: level 25 of 20 on quest
// 3000 stays closed. Having accepted the named quest is enough, as levelAndQuestReached shows with
// 3001 in state 1. The VIP cases set neither VIP nor creation day, so they count on a player below
// both limits; the notice then names level 1 although level 30 is reached.
INSTANTIATE_TEST_SUITE_P(
    Functions, UnlockCheck,
    ::testing::Values(
        UnlockCase{"levelShortWithoutQuest", kLevelOnly, UnlockRule::LevelOrQuest, 19, kRescue, false, "from level 20"},
        UnlockCase{"levelReachedWithoutQuest", kLevelOnly, UnlockRule::LevelOrQuest, 20, kRescue, true, ""},
        UnlockCase{"questNotReachedByLevelOrQuest", kWithQuest, UnlockRule::LevelOrQuest, 25, kRescue - 1, false,
                   "level 20 and quest Rescue"},
        UnlockCase{"questReachedByLevelOrQuest", kWithQuest, UnlockRule::LevelOrQuest, 25, kNextQuest, true, ""},
        UnlockCase{"playersRuleLevelShort", kLevelOnly, UnlockRule::ShouldOpen, 19, kRescue, false, "from level 20"},
        UnlockCase{"playersRuleOpen", kLevelOnly, UnlockRule::ShouldOpen, 20, kRescue, true, ""},
        UnlockCase{"playersRuleQuestNotReached", kWithQuest, UnlockRule::ShouldOpen, 30, kRescue - 1, false,
                   "level 20 and quest Rescue"},
        UnlockCase{"playersRuleAsksMoreThanTheLevel", kVipOrDays, UnlockRule::ShouldOpen, 30, kRescue, false,
                   "from level 1"},
        UnlockCase{"levelRuleAsksOnlyTheLevel", kVipOrDays, UnlockRule::LevelOrQuest, 30, kRescue, true, ""},
        UnlockCase{"levelAndQuestBothNeeded", kWithQuest, UnlockRule::LevelAndQuest, 19, kNextQuest, false,
                   "level 20 and quest Rescue"},
        UnlockCase{"levelAndQuestReached", kWithQuest, UnlockRule::LevelAndQuest, 20, kRescue, true, ""},
        UnlockCase{"aQuestWithoutItsRowShowsNothing", kQuestWithoutRow, UnlockRule::ShouldOpen, 1, kRescue, false, ""},
        UnlockCase{"aFunctionWithoutItsRowIsClosed", kNoRow, UnlockRule::LevelOrQuest, 99, kRescue, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

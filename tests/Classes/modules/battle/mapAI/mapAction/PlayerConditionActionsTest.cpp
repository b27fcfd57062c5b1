/*
 * Checks the script steps that ask about the player's holdings, quest, guides, henchmen and
 * achievements. The fixture writes known values into the process-wide player and bag objects, and
 * OneStepRun then starts one step on them. Plain checks have ended by the time its constructor
 * returns; waiting steps stay running until the test sends a server answer through ServerTool or a
 * local notice through TMessage. As the data outlives each test, the setting up and clearing
 * between tests matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AchievementListAnswer.pb.h"
#include "AttrIdDefine.h"
#include "Classes/modules/battle/mapAI/mapAction/OneStepRun.h"
#include "ListBagAnswer.pb.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "comm/TMessage.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "modules/battle/mapAI/mapAction/PlayerConditionActions.h"

namespace {

using fightNS::createMapAction;
using Ints = std::vector<std::pair<const char*, int>>;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::BagItems* bag() { return fightNS::GameServerData::getInstance()->getBagItems(); }

// The player's holdings for one case: 500 gold, 80 diamonds, 7 dragon soul; job 3; main quest
// 7 in state 2; guide 5 finished.
class PlayerConditions : public ::testing::Test {
protected:
    // The attributes and the finished guide 5 stay in the player object after a test; the next
    // SetUp simply writes them again. Only the main quest is saved and given back.
    void SetUp() override {
        me()->setAttr(fightNS::ATTR_GOLD, 500);
        me()->setAttr(fightNS::ATTR_DIAMOND, 80);
        me()->setAttr(fightNS::ATTR_DRAGON_SOUL, 7);
        me()->setAttr(fightNS::ATTR_JOB, 3);
        // Taken before the two lines below overwrite the fields: first is the quest id, second its
        // state.
        savedQuest_ = {me()->m_mainQuestId, me()->m_mainQuestState};
        me()->m_mainQuestId = 7;
        me()->m_mainQuestState = 2;
        me()->addGuideInfo(5);
        bag()->ClearBagItem();
        bag()->ClearEquipItem();
    }
    void TearDown() override {
        me()->m_mainQuestId = savedQuest_.first;
        me()->m_mainQuestState = savedQuest_.second;
        bag()->ClearBagItem();
        bag()->ClearEquipItem();
        // Slot 0 is filled by one test, while the "emptySupportSlot" case needs it at 0, whichever
        // runs first.
        fightNS::MercenaryManager::getInstance()->m_support[0] = 0;
    }
    std::pair<int32_t, int32_t> savedQuest_;
};

struct CheckCase {
    const char* name;
    // A factory and not a ready action: the case table is built when gtest registers the tests,
    // while an autoreleased action has to be made inside the test that hands it to a runner.
    std::function<BehaviorAction*()> make;
    Ints params;
    bool holds;
};
class PlayerChecks : public PlayerConditions, public ::testing::WithParamInterface<CheckCase> {};

// Each case meets the same bag: one item 57000 and one piece of equipment 56999, the two ids on
// either side of the border between the kinds.
TEST_P(PlayerChecks, AnswerOnEntry) {
    const CheckCase& c = GetParam();
    fightNS::ItemBase item;
    item.id = 57000;
    bag()->AddBagItem(item);
    fightNS::EquipInfo equip;
    equip.id = 56999;
    bag()->AddEquipItem(equip);
    OneStepRun run(c.make(), c.params);
    // No frame or message has passed since the constructor, so the check was settled on entry. It
    // also makes a false succeeded() below mean a failure and not a wait.
    EXPECT_FALSE(run.running());
    EXPECT_EQ(run.succeeded(), c.holds);
}

// The amounts come in pairs around the limit: with 500 gold, 500 holds and 501 does not. For -1 a
// signed comparison would hold, 500 being more; the expected failure shows it is read as unsigned,
// 4294967295 for 32 bits. Quest state 0 matches whatever state the quest is in, so quest 7 in
// state 2 passes with 0 and with 2 but not with 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerChecks,
    ::testing::Values(
        CheckCase{"goldEqual", createMapAction<fightNS::IsHaveGold>, {{"num", 500}}, true},
        CheckCase{"goldOneMore", createMapAction<fightNS::IsHaveGold>, {{"num", 501}}, false},
        CheckCase{"goldNegativeIsHuge", createMapAction<fightNS::IsHaveGold>, {{"num", -1}}, false},
        CheckCase{"diamondsEqual", createMapAction<fightNS::IsHaveDiamond>, {{"num", 80}}, true},
        CheckCase{"diamondsOneMore", createMapAction<fightNS::IsHaveDiamond>, {{"num", 81}}, false},
        CheckCase{"dragonSoulEqual", createMapAction<fightNS::IsHaveDragonSoul>, {{"num", 7}}, true},
        CheckCase{"dragonSoulOneMore", createMapAction<fightNS::IsHaveDragonSoul>, {{"num", 8}}, false},
        // 56999 is looked for among the equipment, 57000 among the items.
        CheckCase{"equipmentRangeTop", createMapAction<fightNS::IsHaveItem>, {{"id", 56999}}, true},
        CheckCase{"itemRangeBottom", createMapAction<fightNS::IsHaveItem>, {{"id", 57000}}, true},
        CheckCase{"equipmentIdNotAnItem", createMapAction<fightNS::IsHaveItem>, {{"id", 10000}}, false},
        CheckCase{"questAnyState", createMapAction<fightNS::IsInQuest>, {{"questId", 7}, {"state", 0}}, true},
        CheckCase{"questItsState", createMapAction<fightNS::IsInQuest>, {{"questId", 7}, {"state", 2}}, true},
        CheckCase{"questOtherState", createMapAction<fightNS::IsInQuest>, {{"questId", 7}, {"state", 3}}, false},
        CheckCase{"otherQuest", createMapAction<fightNS::IsInQuest>, {{"questId", 8}, {"state", 0}}, false},
        CheckCase{"jobEqual", createMapAction<fightNS::IsJobEqual>, {{"jobId", 3}}, true},
        CheckCase{"jobOther", createMapAction<fightNS::IsJobEqual>, {{"jobId", 1}}, false},
        CheckCase{"guideFinished", createMapAction<fightNS::IsFinishGuide>, {{"id", 5}}, true},
        CheckCase{"guideOpen", createMapAction<fightNS::IsFinishGuide>, {{"id", 6}}, false},
        CheckCase{"emptySupportSlot", createMapAction<fightNS::IsSetMachai>, {}, false},
        CheckCase{"skillWithoutInterface", createMapAction<fightNS::IsCanUseSkill>, {{"id", 1}}, false},
        CheckCase{"callWithoutInterface", createMapAction<fightNS::IsCanCallMachai>, {}, false},
        CheckCase{"unknownHenchman", createMapAction<fightNS::IsSetAppointMachai>, {{"machaiID", 101001}}, false},
        CheckCase{"henchmanNotOwned", createMapAction<fightNS::IsSetAppointMachai2>, {{"machaiID", 101001}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerConditions, AHenchmanInTheFirstSupportSlotIsSet) {
    // The counterpart of the "emptySupportSlot" case: the same step, now with a henchman id in
    // slot 0.
    fightNS::MercenaryManager::getInstance()->m_support[0] = 101003;
    OneStepRun run(createMapAction<fightNS::IsSetMachai>(), {});
    EXPECT_TRUE(run.succeeded());
}

TEST_F(PlayerConditions, AMissingParameterIsLoggedAndReadAsZero) {
    ::testing::internal::CaptureStderr();
    // Capturing has to start before this line, because the step reads its parameters while the run
    // is being constructed.
    OneStepRun run(createMapAction<fightNS::IsHaveGold>(), {});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(run.succeeded());  // 500 is not below 0
    EXPECT_NE(err.find("IsHaveGold: no parameter \"num\""), std::string::npos) << err;
}

// Builds a bag answer with one worn piece at position 2. Result, bag type and piece id are left to
// the caller, so the test can change one of them at a time.
ListBagAnswer wornBag(uint32_t result, uint32_t bagType, uint32_t wornId) {
    ListBagAnswer a;
    a.set_result(result);
    a.set_bagtype(bagType);
    a.set_validitembagnum(8);
    // The answer owns the added entry; the pointer is just for filling it in.
    EquipItemProp* p = a.add_equip();
    p->set_pos(2);
    p->mutable_equipprop()->set_id(wornId);
    p->mutable_equipprop()->set_uuid(77);
    return a;
}

struct EquipCase {
    const char* name;
    uint32_t wornId;
    bool holds;
};
class WornEquipment : public PlayerConditions, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(WornEquipment, WaitsThroughErrorsAndOtherBagsThenLooksAtTheWornPieces) {
    bag();  // the bag hears the answer before the step does
    OneStepRun run(createMapAction<fightNS::IsHaveEquip>(), {{"id", 20101}});
    // Bag 4 with the wanted piece in it, so the result code alone keeps the step waiting. This 27
    // is a result; the 27 in sendMsg is the message's id.
    ListBagAnswer error = wornBag(27, 4, 20101);
    ServerTool::getInstance()->sendMsg(27, &error);
    EXPECT_TRUE(run.running());
    // A good result with the wanted piece, but for bag 3: the step must look at the bag type too.
    ListBagAnswer otherBag = wornBag(0, 3, 20101);
    ServerTool::getInstance()->sendMsg(27, &otherBag);
    EXPECT_TRUE(run.running());
    // The first answer that counts. Piece 20101 gives success, 20102 a failure.
    ListBagAnswer good = wornBag(0, 4, GetParam().wornId);
    ServerTool::getInstance()->sendMsg(27, &good);
    EXPECT_EQ(run.succeeded(), GetParam().holds);
    // Tells the failure of the "other" case from a step that is still waiting.
    EXPECT_FALSE(run.running());
}

INSTANTIATE_TEST_SUITE_P(Pieces, WornEquipment,
                         ::testing::Values(EquipCase{"worn", 20101, true}, EquipCase{"other", 20102, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerConditions, AchievementsFinishedAreThoseOfStateOneOrThree) {
    AchievementListAnswer list;
    list.set_result(0);
    list.set_id(0);
    // The answer carries parallel lists: entry i of data, state and process belong together, so
    // each turn adds one to all three.
    for (auto [id, state] : {std::pair<uint32_t, uint32_t>{5, 1}, {6, 2}, {7, 3}}) {
        list.add_data(id);
        list.add_state(state);
        list.add_process(0);
    }
    // Started before the answer is sent, since the step ends on hearing it.
    OneStepRun wait(createMapAction<fightNS::WaitGetAchievementList>(), {});
    EXPECT_TRUE(wait.running());
    ServerTool::getInstance()->sendMsg(217, &list);
    EXPECT_TRUE(wait.succeeded());
    // Achievement 8 is not in the list and counts as unfinished, like 6 with its state 2.
    for (auto [id, finished] : {std::pair<int, bool>{5, true}, {6, false}, {7, true}, {8, false}}) {
        OneStepRun check(createMapAction<fightNS::CheckAchievementFinished>(), {{"id", id}});
        EXPECT_EQ(check.succeeded(), finished) << id;
    }
}

TEST_F(PlayerConditions, TheAchievementWaitEndsOnARefusedListToo) {
    AchievementListAnswer refused;
    refused.set_result(3);
    refused.set_id(0);
    OneStepRun wait(createMapAction<fightNS::WaitGetAchievementList>(), {});
    ServerTool::getInstance()->sendMsg(217, &refused);
    // The wait asks just for an answer to have come; result 3 ends it as well as 0 does.
    EXPECT_TRUE(wait.succeeded());
}

TEST_F(PlayerConditions, TheHenchmanWaitEndsOnTheRebuildNotice) {
    OneStepRun wait(createMapAction<fightNS::WaitMachaiInfo>(), {});
    EXPECT_TRUE(wait.running());
    // A neighbouring notice must not end the wait; 2000 is the one it listens for.
    TMessage::getInstance()->sendMsg(2001);
    EXPECT_TRUE(wait.running());
    TMessage::getInstance()->sendMsg(2000);
    EXPECT_TRUE(wait.succeeded());
}

TEST_F(PlayerConditions, ClaimingAnAchievementSucceedsAtOnce) {
    OneStepRun run(createMapAction<fightNS::FinishAchievement>(), {{"id", 31}});
    // Success comes without any answer being sent to the step, so a script does not wait for the
    // claim's outcome.
    EXPECT_TRUE(run.succeeded());
}

}  // namespace

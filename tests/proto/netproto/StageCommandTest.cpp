/*
 * Checks how a stage command notice is turned into a typed command and how a lock limits the
 * visible range of the map. The command helper builds the notice from an id and its parameters,
 * readStageCommand interprets it, and lockedViewRange is tested separately with plain numbers.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "RaidAiCommandNotify.pb.h"
#include "StageCommand.h"

namespace {

RaidAiCommandNotify command(uint32_t id, std::initializer_list<int32_t> params) {
    RaidAiCommandNotify n;
    n.set_id(id);
    for (int32_t p : params) n.add_param(p);
    return n;
}

TEST(StageCommands, ReadByTheirId) {
    StageCommand lock = readStageCommand(command(1, {3, 40, -20}));
    EXPECT_EQ(lock.kind, StageCommandKind::Lock);
    EXPECT_EQ(lock.areaId, 3);
    EXPECT_EQ(lock.marginStart, 40);
    EXPECT_EQ(lock.marginEnd, -20);
    EXPECT_EQ(readStageCommand(command(2, {})).kind, StageCommandKind::Unlock);
    EXPECT_EQ(readStageCommand(command(3, {})).kind, StageCommandKind::ShowBossWarning);
    EXPECT_EQ(readStageCommand(command(4, {})).kind, StageCommandKind::StopBossWarning);
    EXPECT_EQ(readStageCommand(command(0, {})).kind, StageCommandKind::Ignored);
    // An unknown id is ignored even when it carries enough parameters for a lock.
    EXPECT_EQ(readStageCommand(command(5, {1, 2, 3})).kind, StageCommandKind::Ignored);
}

// A lock needs at least its area; without one the command is ignored. Missing margins read as 0.
TEST(StageCommands, ShortLockNeverReadsPastItsParameters) {
    EXPECT_EQ(readStageCommand(command(1, {})).kind, StageCommandKind::Ignored);
    StageCommand onlyArea = readStageCommand(command(1, {7}));
    EXPECT_EQ(onlyArea.kind, StageCommandKind::Lock);
    EXPECT_EQ(onlyArea.areaId, 7);
    EXPECT_EQ(onlyArea.marginStart, 0);
    EXPECT_EQ(onlyArea.marginEnd, 0);
}

// Each side is widened by 80 plus its margin: 1200 - 80 - 100 = 1020 and 2100 + 80 + 50 = 2230.
// The result is then held inside the map, so 30 - 80 becomes 0 and 3990 + 80 becomes 4000.
TEST(StageCommands, LockedViewKeepsEightyPixelsAndTheMap) {
    ViewRange v = lockedViewRange(1200, 2100, 0, 0, 4000);
    EXPECT_EQ(v.from, 1120);
    EXPECT_EQ(v.to, 2180);
    v = lockedViewRange(1200, 2100, 100, 50, 4000);
    EXPECT_EQ(v.from, 1020);
    EXPECT_EQ(v.to, 2230);
    v = lockedViewRange(30, 3990, 0, 0, 4000);
    EXPECT_EQ(v.from, 0);
    EXPECT_EQ(v.to, 4000);
}

}  // namespace

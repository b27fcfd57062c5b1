/*
 * Builds the team copies' data in two halves that share one numbering: the MultiRaidSet rows
 * written under `root`, and map rows that are only returned, for the caller to write. Both halves
 * take their stage ids from stageOf, so a copy's mapId and the key of its map row agree. The loops
 * run up to kTeamCopies, so a change to that count reaches both halves.
 */
#include "SampleTeamCopyData.h"

#include <cstddef>

#include "SampleBattleData.h"
#include "SampleKitData.h"
#include "inc/GameConfigData.h"

namespace sample_data {
namespace {

using table_writer::RecordBytes;

constexpr int kLockedFrom = 7;  // copies 7 to 11 open at levels 15, 20, ... 35

// Copy 2 gives 3011 + 2 - 2 = 3011 and copy 11 gives 3020, one unbroken run of ids.
int stageOf(int copy) { return copy == 1 ? kTeamStage : kFirstOwnTeamStage + copy - 2; }

RecordBytes copyRow(int copy) {
    RecordBytes r(sizeof(tagMultiRaidSet));
    r.i32(0, copy).i32(offsetof(tagMultiRaidSet, mapId), stageOf(copy)).f32(offsetof(tagMultiRaidSet, dailyTimes), copy == 1 ? 3.0f : 2.0f);
    return r;
}

}  // namespace

const TextRow kTeamCopyTexts[14] = {
    {12, "【"},                 {13, "】"},                   {88, "次"},                   {628, "请选择要邀请的玩家"},
    {629, "邀请已发送"},        {632, "只有队长才能操作"},    {633, "你已被请出房间"},      {634, "房间已满"},
    {635, "房间不存在"},        {636, "还有队员没有准备"},    {642, "购买挑战次数"},
    {28, "体力不足"},             {26, "VIP等级不足"},          {90, "扫荡券"}};

std::vector<RecordBytes> teamCopyStageMapRows() {
    std::vector<RecordBytes> rows;
    // Starts at 2 because copy 1 plays kTeamStage, which is not one of the stages numbered from
    // kFirstOwnTeamStage.
    for (int copy = 2; copy <= kTeamCopies; ++copy) {
        RecordBytes r(sizeof(tagMapSet));
        r.i32(0, stageOf(copy))
            .i32(offsetof(tagMapSet, type), 11)
            .text(offsetof(tagMapSet, name), 40, "组队副本" + std::to_string(copy))
            .i32(offsetof(tagMapSet, stamina), 10)
            .i32(offsetof(tagMapSet, recommendPower), 500 * copy);
        // One unlock pair, its kind at the start of `unlock` and the level four bytes on: copy 9
        // gets 15 + 5 * (9 - 7) = 25. Copies below kLockedFrom set none of these fields.
        if (copy >= kLockedFrom)
            r.i32(offsetof(tagMapSet, unlockCount), 1)
                .i32(offsetof(tagMapSet, unlock), 1)
                .i32(offsetof(tagMapSet, unlock) + 4, 15 + 5 * (copy - kLockedFrom));
        rows.push_back(r);
    }
    return rows;
}

bool writeSampleTeamCopyTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> copies;
    for (int copy = 1; copy <= kTeamCopies; ++copy) copies.push_back(copyRow(copy));
    return writeTableRows(root, "MultiRaidSet", sizeof(tagMultiRaidSet), copies, error);
}

}  // namespace sample_data

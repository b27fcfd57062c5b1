#include "SampleSocialData.h"

#include <cstddef>

#include "SampleKitData.h"
#include "inc/tables/GemLifeGridRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {

const TextRow kSocialTexts[19] = {
    {53, "[世界]"},         {54, "[私聊]"},           {55, "[公会]"},         {59, "[系统]"},
    {630, "[队伍]"},        {56, "你对"},             {57, "说"},             {58, "对你说"},
    {449, "发言太快了"},    {501, "请不要重复发言"},  {293, "不能和自己私聊"}, {249, "不能添加自己为好友"},
    {402, "已经是好友了"},  {203, "好友申请已发送"},  {405, "确定删除该好友吗？"},
    // The stamina a friend's gifts gave: with neither card (the stamina, then the times both
    // cards would give), with the month card only, with the lifetime card only, with both.
    {647, "领取体力%d点，开通月卡和终身卡可得%d倍体力"},
    {648, "月卡加成，领取体力%d点，再开通终身卡可得%d倍体力"},
    {649, "终身卡加成，领取体力%d点，再开通月卡可得%d倍体力"},
    {650, "月卡和终身卡加成，领取体力%d点"}};

std::vector<table_writer::RecordBytes> withSocialFunctions(std::vector<table_writer::RecordBytes> rows) {
    table_writer::RecordBytes r(sizeof(tagUISet));
    // The friends' function, first in the menu's second panel's lower row (clear of the player
    // panel's reward cell, which the first panel's lower row covers).
    r.i32(0, 12).text(offsetof(tagUISet, name), 30, "查看玩家").i32(offsetof(tagUISet, openLevel), 1)
        .i32(offsetof(tagUISet, kind), 2).i32(offsetof(tagUISet, announce), 2).i32(offsetof(tagUISet, order), 1);
    rows.push_back(r);
    // The ranking function, the worship screen's button: last of the button menu's second row
    // (the city's bar keeps its places for the quests, notices, boss, dragon, first top-up and pets).
    table_writer::RecordBytes ranking(sizeof(tagUISet));
    ranking.i32(0, 14).text(offsetof(tagUISet, name), 30, "排行榜").i32(offsetof(tagUISet, openLevel), 1)
        .i32(offsetof(tagUISet, kind), 1).i32(offsetof(tagUISet, announce), 2).i32(offsetof(tagUISet, order), 5);
    rows.push_back(ranking);
    return rows;
}

// Critical damage shows as a share of 2, damage added of 4, damage taken off of 8.
std::vector<table_writer::RecordBytes> socialFormulaRows() {
    table_writer::RecordBytes divisors(sizeof(tagFormulaConstantSet));
    divisors.i32(0, 7).i32(4, 9).f32(16, 2.0f).f32(32, 4.0f).f32(36, 8.0f);
    return {divisors};
}

std::vector<table_writer::RecordBytes> socialStoneRows() {
    table_writer::RecordBytes stone(sizeof(tagMinggeSet));
    stone.i32(0, 8110).text(4, 100, "紫晶").i32(offsetof(tagMinggeSet, level), 1).i32(offsetof(tagMinggeSet, quality), 4)
        .i32(offsetof(tagMinggeSet, levelExp), 100).text(offsetof(tagMinggeSet, icon), 100, "8110")
        .i32(offsetof(tagMinggeSet, attrCount), 1).i32(offsetof(tagMinggeSet, attrs), 1)
        .i32(offsetof(tagMinggeSet, attrs) + 4, 120);
    return {stone};
}

// Eight slots: two from the start, then one every five levels from 10.
bool writeSampleSocialTables(const std::string& root, std::string& error) {
    std::vector<table_writer::RecordBytes> slots;
    const int opens[] = {1, 1, 10, 15, 20, 25, 30, 35};
    for (int k = 0; k < 8; ++k) {
        table_writer::RecordBytes r(sizeof(tagMinggeEquipPosSet));
        r.i32(0, k + 1).i32(offsetof(tagMinggeEquipPosSet, openLevel), opens[k]);
        slots.push_back(r);
    }
    return writeTableRows(root, "MinggeEquipPosSet", sizeof(tagMinggeEquipPosSet), slots, error);
}

}  // namespace sample_data

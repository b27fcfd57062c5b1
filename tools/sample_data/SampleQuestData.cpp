/*
 * Builds the daily quest, get-stronger guide and fight rating tables as raw records and writes
 * them under root/excelData. Small builders place values at struct offsets, so the layouts in
 * GameConfigData.h decide where a reader finds them. writeSampleQuestData runs the three writes
 * one after another and stops at the first failure. withCityButtons writes nothing: it hands its
 * rows back for the caller to store with the other function rows.
 */
#include "SampleQuestData.h"

#include <cstddef>
#include <filesystem>
#include <vector>

#include "SampleQuestRewards.h"
#include "TableFileWriter.h"
#include "inc/GameConfigData.h"

namespace sample_data {
namespace {

using table_writer::RecordBytes;

// `unit` has to be the size of the struct the rows were built from, which is why callers pass
// sizeof of the same type the builder used.
bool write(const std::string& root, const char* name, size_t unit, const std::vector<RecordBytes>& rows,
           std::string& error) {
    const std::filesystem::path path = std::filesystem::path(root) / "excelData" / (std::string(name) + ".bin");
    std::error_code ec;
    // The error_code overload does not throw. Its result is not read here; success is judged by
    // the write that follows.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!table_writer::writeTableFile(path.string(), table_writer::simpleTable(static_cast<int32_t>(unit), rows, name))) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// A daily quest of that kind (and sub-kind, the go button's destination); kind 1 counts to 5.
// The experience and gold of a daily quest, as its hand-in pays them.
const DailyQuestReward& dailyReward(int id) {
    for (const DailyQuestReward& r : kDailyQuestRewards)
        if (r.id == id) return r;
    // Static, because the function returns a reference that must outlive the call. An id missing
    // from kDailyQuestRewards gets 0 experience and 0 gold.
    static const DailyQuestReward kNone = {0, 0, 0};
    return kNone;
}

RecordBytes daily(int id, const char* name, const char* desc, int kind = 1, int subKind = 0) {
    // Taken from the shared reward list so that the table shows what the server pays: 5001 gives
    // 100 experience and 200 gold.
    const int exp = dailyReward(id).exp, gold = dailyReward(id).gold;
    RecordBytes r(sizeof(tagDailyQuestSet));
    r.i32(offsetof(tagDailyQuestSet, id), id)
        .text(offsetof(tagDailyQuestSet, name), sizeof(tagDailyQuestSet::name), name)
        .i32(offsetof(tagDailyQuestSet, kind), kind)
        .i32(offsetof(tagDailyQuestSet, openLevel), 1)
        .i32(offsetof(tagDailyQuestSet, startHour), subKind)
        .i32(offsetof(tagDailyQuestSet, endHour), 5)
        .text(offsetof(tagDailyQuestSet, desc), sizeof(tagDailyQuestSet::desc), desc)
        .i32(offsetof(tagDailyQuestSet, exp), exp)
        .i32(offsetof(tagDailyQuestSet, gold), gold);
    return r;
}

// The team copy's daily: kind 2, sub-kind 61 (kept where the hour starts), done after one copy.
RecordBytes teamCopyDaily() {
    RecordBytes r = daily(5003, "组队挑战", "完成1次组队副本");
    // These replace what daily() stored at the same offsets: kind 1, sub-kind 0 and count 5.
    // Experience and gold stay as looked up for 5003, 120 and 300.
    r.i32(offsetof(tagDailyQuestSet, kind), 2).i32(offsetof(tagDailyQuestSet, startHour), 61).i32(offsetof(tagDailyQuestSet, endHour), 1);
    return r;
}

struct Suggestion {
    int interfaceId;
    const char* title;
    const char* text;
};

// The entry count comes from the list, so the two cannot disagree. The list has to fit the
// struct's entries array, as one slot is filled per suggestion; the ways below use one or two.
RecordBytes way(int id, const char* title, int interfaceId, const std::vector<Suggestion>& suggestions) {
    RecordBytes r(sizeof(tagIwillBeStrongSet));
    r.i32(offsetof(tagIwillBeStrongSet, id), id)
        .text(offsetof(tagIwillBeStrongSet, title), sizeof(tagIwillBeStrongSet::title), title)
        .i32(offsetof(tagIwillBeStrongSet, iconFlag), 1)
        .i32(offsetof(tagIwillBeStrongSet, uiId), interfaceId)
        .i32(offsetof(tagIwillBeStrongSet, entryCount), static_cast<int32_t>(suggestions.size()));
    for (size_t k = 0; k < suggestions.size(); ++k) {
        // Entries lie back to back: suggestion 0 starts at the array itself, suggestion 1 one
        // entry size later.
        const size_t at = offsetof(tagIwillBeStrongSet, entries) + k * sizeof(tagIwillBeStrongEntry);
        r.i32(at + offsetof(tagIwillBeStrongEntry, reserved0), suggestions[k].interfaceId)
            .text(at + offsetof(tagIwillBeStrongEntry, name), sizeof(tagIwillBeStrongEntry::name), suggestions[k].title)
            .text(at + offsetof(tagIwillBeStrongEntry, text), sizeof(tagIwillBeStrongEntry::text), suggestions[k].text);
    }
    return r;
}

// The arguments come as low, high, while the record's fields are set by name. The three grades
// meet without gap or overlap: 0 to 49, 50 to 89, 90 to 100000.
RecordBytes grade(int id, int low, int high, const char* image) {
    RecordBytes r(sizeof(tagFightNumLevel));
    r.i32(offsetof(tagFightNumLevel, id), id)
        .i32(offsetof(tagFightNumLevel, maxValue), high)
        .i32(offsetof(tagFightNumLevel, minValue), low)
        .text(offsetof(tagFightNumLevel, image), sizeof(tagFightNumLevel::image), image);
    return r;
}

}  // namespace

bool writeSampleQuestData(const std::string& root, std::string& error) {
    // On a failure `error` names the file that could not be written, and tables written before it
    // stay on disk.
    return write(root, "DailyQuestSet", sizeof(tagDailyQuestSet),
                 {daily(5001, "每日历练", "完成5次关卡挑战"), daily(5002, "勤加修炼", "完成3次技能升级"),
                  teamCopyDaily(),
                  daily(5009, "英雄挑战", "挑战一次英雄关卡", 9, 2)},
                 error) &&
           write(root, "IwillBeStrongUiSet", sizeof(tagIwillBeStrongSet),
                 {way(1, "佣兵", 6, {{6, "佣兵助战", "佣兵上阵助战提升战斗力"}}),
                  way(2, "装备强化", 7, {{7, "强化装备", "强化身上的装备可以大幅提升战斗力"}, {33, "装备升星", "升星让装备属性更上一层"}}),
                  way(3, "命格", 11, {{11, "获取命格", "命格石可以增加各项属性"}}),
                  way(4, "技能", 8, {{8, "升级技能", "技能等级越高伤害越高"}})},
                 error) &&
           write(root, "FightNumLevel", sizeof(tagFightNumLevel),
                 {grade(1, 0, 49, "GradeC"), grade(2, 50, 89, "GradeB"), grade(3, 90, 100000, "GradeA")}, error);
}

// `rows` is a copy of the caller's list and the buttons go after what it holds. Ids are not
// compared with those already there, so a row for the same id must not be passed in.
std::vector<RecordBytes> withCityButtons(std::vector<RecordBytes> rows) {
    // Panel, row and order together give a button's place, so no two may share all three. Panel 1,
    // row 2 begins at order 2 here because arenaFunctionRow takes order 1.
    const struct {
        int id;
        const char* name;
        int panel, row, order;
    } buttons[] = {{4, "任务", 0, 2, 1}, {27, "公告", 0, 2, 2}, {50, "首领", 0, 2, 3}, {3, "设置", 2, 1, 2}, {7, "强化", 2, 1, 1},
                   {11, "猎命", 2, 2, 2}, {16, "商城", 1, 2, 2}, {32, "首充", 0, 2, 5}, {2, "活动", 1, 2, 3},
                   {19, "寻宝", 1, 2, 4}};
    for (const auto& b : buttons) {
        RecordBytes r(sizeof(tagUISet));
        r.i32(0, b.id)
            .text(offsetof(tagUISet, name), 30, b.name)
            .i32(offsetof(tagUISet, kind), b.panel)
            .i32(offsetof(tagUISet, announce), b.row)
            .i32(offsetof(tagUISet, order), b.order)
            .i32(offsetof(tagUISet, openLevel), 1);
        rows.push_back(r);
    }
    return rows;
}

}  // namespace sample_data

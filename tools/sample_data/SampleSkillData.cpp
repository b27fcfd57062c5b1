/*
 * Turns a constant list of skill levels into skill table rows and builds two single rows that go
 * with them, the skill function's and the opening level's. The rows go back to the caller; no file
 * is written here.
 */
#include "SampleSkillData.h"

#include <cstddef>
#include <string>

#include "inc/tables/RoleSkillRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {
namespace {

using table_writer::RecordBytes;

constexpr int kSkillFunction = 8;
constexpr int kJob = 1;

// Some fields land in columns of other names: seq in bindSlot, kind in bindable, levelText in desc
// and infoText in nextDesc.
struct SkillRow {
    int id;
    const char* name;
    int seq, needLevel, rank, kind, gold, hidden;
    const char* levelText;
    const char* infoText;
};

// An id is its family's number plus the rank less one: 3002 is rank 3 of family 3000. The gold
// sits on the row of the level being bought, so rank 1 rows have 0 and 3002 carries the 300 for
// going from rank 2 to 3.
const SkillRow kRows[] = {
    {2000, "烈焰斩", 1, 1, 1, 1, 0, 0, "造成150%伤害", "挥刀斩出一道火焰"},
    {2001, "烈焰斩", 1, 1, 2, 1, 100, 0, "造成180%伤害", "挥刀斩出两道火焰"},
    {2002, "烈焰斩", 1, 5, 3, 1, 200, 0, "造成210%伤害", "挥刀斩出三道火焰"},
    {2003, "烈焰斩", 1, 5, 4, 1, 400, 1, "造成240%伤害", "不再开放"},
    {3000, "旋风腿", 2, 1, 1, 1, 0, 0, "造成120%伤害", "旋转踢击周围敌人"},
    {3001, "旋风腿", 2, 1, 2, 1, 150, 0, "造成140%伤害", "旋转踢击并击退"},
    {3002, "旋风腿", 2, 30, 3, 1, 300, 0, "造成160%伤害", "旋转踢击并击飞"},
    {4000, "护体罡气", 3, 1, 1, 5, 0, 0, "减伤10%", "运气护体"},
    {4001, "护体罡气", 3, 1, 2, 5, 120, 0, "减伤15%", "运气护体，持续更久"},
    {5000, "雷霆一击", 4, 20, 1, 1, 0, 0, "造成300%伤害", "引雷劈向敌人"},
    {6000, "天地无双", 5, 25, 1, 1, 0, 0, "造成500%伤害", "终极奥义"},
};

}  // namespace

const TextRow kSkillTexts[3] = {{27, "等级不足"}, {37, "技能已达最高等级"}, {272, "%d级开启"}};

std::vector<RecordBytes> skillRows() {
    std::vector<RecordBytes> rows;
    for (const SkillRow& s : kRows) {
        RecordBytes r(sizeof(tagSkillSet));
        // The integer division drops the rank from the icon's name: 3002 / 1000 * 1000 is 3000, so
        // the whole family shares jn_3000.png.
        r.i32(0, s.id)
            .text(offsetof(tagSkillSet, name), 150, s.name)
            .i32(offsetof(tagSkillSet, bindSlot), s.seq)
            .i32(offsetof(tagSkillSet, iJob), kJob)
            .i32(offsetof(tagSkillSet, needLevel), s.needLevel)
            .text(offsetof(tagSkillSet, desc), 150, s.levelText)
            .text(offsetof(tagSkillSet, nextDesc), 150, s.infoText)
            .i32(offsetof(tagSkillSet, skillClass), 1)
            .i32(offsetof(tagSkillSet, rank), s.rank)
            .i32(offsetof(tagSkillSet, bindable), s.kind)
            .i32(offsetof(tagSkillSet, upgradeCost), s.gold)
            .text(offsetof(tagSkillSet, icon), 150, "jn_" + std::to_string(s.id / 1000 * 1000) + ".png")
            .i32(offsetof(tagSkillSet, hidden), s.hidden);
        rows.push_back(r);
    }
    return rows;
}

RecordBytes skillFunctionRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, kSkillFunction)
        .text(offsetof(tagUISet, name), 30, "技能")
        .i32(offsetof(tagUISet, kind), 2)
        .i32(offsetof(tagUISet, announce), 2)
        .i32(offsetof(tagUISet, order), 2)
        .i32(offsetof(tagUISet, openLevel), 1);
    return r;
}

RecordBytes skillConfigLevelRow() {
    RecordBytes r(sizeof(tagFormulaConstantSet));
    // The level is stored as a float at byte 8; writing it with i32 would put different bits
    // there.
    r.i32(0, 32).i32(4, 0).f32(8, 10.0f);
    return r;
}

}  // namespace sample_data

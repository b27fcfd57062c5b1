#include "SampleWingData.h"

#include <cstddef>

#include "SampleKitData.h"
#include "inc/tables/FashionWingRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {
namespace {

using table_writer::RecordBytes;

constexpr int kFirstWing = 57001, kSecondWing = 57002;
constexpr int kSteps = 3, kStars = 10;
constexpr int kStarFeather = 70101, kStepFeather = 70102, kEvolveFeather = 70103;

// Star-up takes feathers and gold, the top of a step the step-up (level 20), the first wing's
// last row the evolution; the second wing's last row grows no further.
RecordBytes wingRow(int id, const char* name, int step, int star) {
    const int scale = id == kFirstWing ? 1 : 2;
    const bool top = star == kStars;
    const bool last = top && step == kSteps - 1;
    RecordBytes r(sizeof(tagWingSet));
    r.i32(0, id)
        .text(offsetof(tagWingSet, name), 50, name)
        .i32(offsetof(tagWingSet, star), star)
        .i32(offsetof(tagWingSet, step), step)
        .i32(offsetof(tagWingSet, stepMark), top && !last ? 1 : 0)
        .i32(offsetof(tagWingSet, evolveMark), last && id == kFirstWing ? 1 : 0)
        .i32(offsetof(tagWingSet, level), 20)
        .i32(offsetof(tagWingSet, gold), 100 * (star + 1) + 500 * step)
        .i32(offsetof(tagWingSet, powerMax), 100)
        .i32(offsetof(tagWingSet, power), 5)
        .i32(offsetof(tagWingSet, starItem), top ? 0 : kStarFeather)
        .i32(offsetof(tagWingSet, stepItem), top && !last ? kStepFeather : 0)
        .i32(offsetof(tagWingSet, evolveItem), last && id == kFirstWing ? kEvolveFeather : 0)
        .i32(offsetof(tagWingSet, itemCount), 1 + step)
        .i32(offsetof(tagWingSet, attrCount), 2)
        .i32(offsetof(tagWingSet, attrs), 1)
        .i32(offsetof(tagWingSet, attrs) + 4, scale * (100 + 20 * star + 200 * step))
        .i32(offsetof(tagWingSet, attrs) + 8, 2)
        .i32(offsetof(tagWingSet, attrs) + 12, scale * (10 + 5 * star + 50 * step));
    return r;
}

}  // namespace

const TextRow kWingTexts[8] = {{519, "请先激活翅膀"}, {582, "翅膀激活成功"}, {382, "翅膀能量已满"},
                               {356, "今日购买次数已用完"}, {521, "翅膀能量不足"}, {522, "升阶成功"},
                               {523, "进化成功"},     {517, "升星"}};

// Row 31: the activation wing and its gold (third and fourth values); row 33: the energy cap
// (fourth value).
std::vector<RecordBytes> wingFormulaRows() {
    RecordBytes activation(sizeof(tagFormulaConstantSet)), cap(sizeof(tagFormulaConstantSet));
    activation.i32(0, 31).i32(4, 3).f32(8, static_cast<float>(kFirstWing)).f32(12, 1000.0f);
    cap.i32(0, 33).i32(4, 3).f32(12, 100.0f);
    return {activation, cap};
}

RecordBytes wingFunctionRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, 47).text(offsetof(tagUISet, name), 30, "翅膀").i32(offsetof(tagUISet, openLevel), 1);
    return r;
}

bool writeSampleWingTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> rows;
    for (int step = 0; step < kSteps; ++step)
        for (int star = 0; star <= kStars; ++star) rows.push_back(wingRow(kFirstWing, "青羽之翼", step, star));
    for (int step = 0; step < kSteps; ++step)
        for (int star = 0; star <= kStars; ++star) rows.push_back(wingRow(kSecondWing, "赤炎之翼", step, star));
    return writeTableRows(root, "WingSet", sizeof(tagWingSet), rows, error);
}

}  // namespace sample_data

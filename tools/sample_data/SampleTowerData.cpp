#include "SampleTowerData.h"

#include <cstddef>

#include "inc/tables/TextConstantRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

namespace {
constexpr int kTowerFunction = 51;
// The tower keeps its own button on the main layer, outside the menu panels (1 and 2) and the bar (0).
constexpr int kOwnButton = 3;
}  // namespace

const TextRow kTowerTexts[1] = {{562, "第%d层"}};

RecordBytes towerFunctionRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, kTowerFunction)
        .text(offsetof(tagUISet, name), 30, "千层塔")
        .i32(offsetof(tagUISet, kind), kOwnButton)
        .i32(offsetof(tagUISet, openLevel), 1);
    return r;
}

}  // namespace sample_data

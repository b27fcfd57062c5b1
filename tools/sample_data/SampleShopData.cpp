#include "SampleShopData.h"

#include <cstddef>

#include "inc/tables/ActivityRewardRecords.h"
#include "inc/tables/ShopVipRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

const TextRow kStoreTexts[6] = {{122, "商品已售罄"},  {159, "每日0点刷新商品"}, {160, "VIP等级越高商品越多"},
                                {176, "已拥有：%d"}, {486, "神秘商店尚未开启"}, {303, "积分不足"}};

namespace {

std::vector<RecordBytes> mallGoldRows() {
    std::vector<RecordBytes> rows;
    for (const MallGoldGood& g : kMallGoldGoods) {
        RecordBytes r(sizeof(tagMallGoldSet));
        r.i32(0, g.row)
            .i32(offsetof(tagMallGoldSet, itemId), g.itemId)
            .i32(offsetof(tagMallGoldSet, goldPrice), g.gold)
            .i32(offsetof(tagMallGoldSet, diamondPrice), g.diamonds)
            .i32(offsetof(tagMallGoldSet, cornerTag), g.tag)
            .i32(offsetof(tagMallGoldSet, salePrice), g.sale);
        rows.push_back(r);
    }
    return rows;
}

std::vector<RecordBytes> clickGoldLevels() {
    std::vector<RecordBytes> rows;
    for (int level = 1; level <= 60; ++level) {
        RecordBytes r(sizeof(tagClickGoldSet));
        r.i32(0, level).i32(offsetof(tagClickGoldSet, gold), 1000 + 100 * level).i32(offsetof(tagClickGoldSet, fateCoin), 10);
        rows.push_back(r);
    }
    return rows;
}

std::vector<RecordBytes> clickGoldCounts() {
    std::vector<RecordBytes> rows;
    for (int n = 1; n <= kClickGoldRows; ++n) {
        RecordBytes r(sizeof(tagClickGoldCountSet));
        r.i32(0, n).i32(offsetof(tagClickGoldCountSet, goldRate), 1).i32(offsetof(tagClickGoldCountSet, price), 10 + 2 * (n - 1));
        rows.push_back(r);
    }
    return rows;
}

}  // namespace

std::vector<SampleTable> sampleMallTables() {
    return {{"MallGoldSet", sizeof(tagMallGoldSet), mallGoldRows()},
            {"ClickGoldSet", sizeof(tagClickGoldSet), clickGoldLevels()},
            {"ClickGoldCountSet", sizeof(tagClickGoldCountSet), clickGoldCounts()}};
}

}  // namespace sample_data

#include "SampleActivityData.h"

#include <cstddef>
#include <utility>

#include "SampleKitData.h"
#include "inc/tables/ActivityRewardRecords.h"
#include "inc/tables/RoleSkillRecords.h"
#include "inc/tables/ShopVipRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

// The sectors' text 515 is the pet boss's too (SamplePetData).
const TextRow kActivityTexts[26] = {{508, "白色"},     {509, "绿色"},       {510, "蓝色"},
                                    {511, "紫色"},     {512, "橙色"},       {489, "%d星"},
                                    {490, "第%d次升星"}, {499, "招募该佣兵后才能领取"}, {516, "%s拜出%s倍"},
                                    {461, "花费%d钻石获得%d钻石"},
                                    // the sign-in calendar and its reward window
                                    {81, "今天已经签到过了"}, {214, "可领双倍"}, {52, "双倍奖励"},
                                    {316, "VIP%d可领取双倍奖励，是否前往充值？"}, {267, "直接领取"}, {352, "前往充值"},
                                    // the login-day rewards
                                    {61, "还不能领取"}, {672, "第%d天"},
                                    // the gift-code window
                                    {394, "请输入兑换码"}, {410, "兑换成功"}, {427, "网络异常，请稍后再试"},
                                    {424, "兑换失败"}, {412, "兑换码已被使用"}, {413, "兑换码不存在"},
                                    {425, "兑换码已过期"},
                                    // the treasure hunt
                                    {295, "寻宝令不足"}};

std::vector<RecordBytes> activityBundleRows() {
    const struct {
        int jobFiltered;
        std::vector<std::pair<int, int>> items;
    } bundles[] = {{0, {{70010, 5}, {89999, 2}}}, {1, {{10004, 1}, {10002, 1}, {70011, 1}, {70010, 3}}}};
    std::vector<RecordBytes> rows;
    int id = kActivityBundles;
    for (const auto& b : bundles) {
        RecordBytes row(sizeof(tagCommonRewardSet));
        const int count = static_cast<int>(b.items.size());
        row.i32(0, id++).i32(offsetof(tagCommonRewardSet, jobFiltered), b.jobFiltered)
            .i32(offsetof(tagCommonRewardSet, count), count).i32(offsetof(tagCommonRewardSet, showCount), count);
        for (size_t i = 0; i < b.items.size(); ++i) {
            const size_t at = offsetof(tagCommonRewardSet, entries) + i * sizeof(tagCommonRewardEntry);
            row.i32(at + offsetof(tagCommonRewardEntry, itemId), b.items[i].first)
                .i32(at + offsetof(tagCommonRewardEntry, amount), b.items[i].second);
        }
        rows.push_back(row);
    }
    return rows;
}

RecordBytes withCardDiamonds(RecordBytes row, float diamonds, float days) {
    row.f32(8, diamonds).f32(12, days);
    return row;
}

std::vector<RecordBytes> withPackageFunctions(std::vector<RecordBytes> rows) {
    RecordBytes signIn(sizeof(tagUISet));
    signIn.i32(0, 18).text(offsetof(tagUISet, name), 30, "签到").i32(offsetof(tagUISet, openLevel), 1);
    rows.push_back(signIn);
    return rows;
}

RecordBytes treasureHuntIntervalRow() {
    RecordBytes row(sizeof(tagFormulaConstantSet));
    row.i32(0, kTreasureHuntIntervalRow).i32(4, 1).f32(8, static_cast<float>(kTreasureHuntInterval));
    return row;
}

RecordBytes tempBagLimitRow() {
    RecordBytes row(sizeof(tagFormulaConstantSet));
    row.i32(0, kTempBagLimitRow).i32(4, 1).f32(8, static_cast<float>(kTempBagLimit));
    return row;
}

RecordBytes carnivalFunctionRow() {
    RecordBytes row(sizeof(tagUISet));
    row.i32(0, 56).text(offsetof(tagUISet, name), 30, "全民狂欢").i32(offsetof(tagUISet, openLevel), 1);
    return row;
}

bool writeSampleActivityTables(const std::string& root, std::string& error) {
    // The treasure hunt's featured henchman of the sample: 101001, whose chip is item 78101.
    RecordBytes lucky(sizeof(tagTenActivityMazaiSet));
    lucky.i32(0, kLuckyRow).i32(offsetof(tagTenActivityMazaiSet, machaiId), kLuckyHenchman);
    if (!writeTableRows(root, "TenActivityMazaiSet", sizeof(tagTenActivityMazaiSet), {lucky}, error)) return false;
    std::vector<RecordBytes> prices;
    for (const auto& [id, price] : {std::pair<int, int>{1, kHuntGoldPrice1}, {2, kHuntGoldPrice5},
                                    {10, kHuntDiamondPrice1}, {11, kHuntDiamondPrice5}}) {
        RecordBytes row(sizeof(tagTenActivityPriceSet));
        row.i32(0, id).i32(offsetof(tagTenActivityPriceSet, price), price);
        prices.push_back(row);
    }
    return writeTableRows(root, "TenActivityPriceSet", sizeof(tagTenActivityPriceSet), prices, error);
}

}  // namespace sample_data

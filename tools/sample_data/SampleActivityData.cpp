#include "SampleActivityData.h"

#include <cstddef>
#include <utility>

#include "SampleKitData.h"
#include "inc/tables/RoleSkillRecords.h"
#include "inc/tables/ShopVipRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

const TextRow kActivityTexts[20] = {{508, "白色"}, {509, "绿色"}, {510, "蓝色"}, {511, "紫色"}, {512, "橙色"},
                                    // the sign-in calendar and its reward window
                                    {81, "今天已经签到过了"}, {214, "可领双倍"}, {52, "双倍奖励"},
                                    {316, "VIP%d可领取双倍奖励，是否前往充值？"}, {267, "直接领取"}, {352, "前往充值"},
                                    // the login-day rewards
                                    {61, "还不能领取"}, {672, "第%d天"},
                                    // the gift-code window
                                    {394, "请输入兑换码"}, {410, "兑换成功"}, {427, "网络异常，请稍后再试"},
                                    {424, "兑换失败"}, {412, "兑换码已被使用"}, {413, "兑换码不存在"},
                                    {425, "兑换码已过期"}};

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

bool writeSampleActivityTables(const std::string& root, std::string& error) {
    const struct {
        int id, price, diamonds, kind;
    } cards[] = {{901, 25, 300, 1}, {902, 98, 980, 2}};
    std::vector<RecordBytes> rows;
    for (const auto& c : cards) {
        RecordBytes row(sizeof(tagVIPRechargeSet));
        row.i32(0, c.id).i32(32, c.price).i32(40, c.diamonds).i32(44, 0).i32(76, c.kind);
        rows.push_back(row);
    }
    return writeTableRows(root, "VIPRechargeSet", sizeof(tagVIPRechargeSet), rows, error);
}

}  // namespace sample_data

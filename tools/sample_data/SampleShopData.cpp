/*
 * Builds the VIP, recharge and store sample rows as fixed-size binary records, with each value put
 * at its field's byte offset in the table's struct. Five tables go to disk through
 * writeSampleShopTables, while the VIP gift bundles, the gift columns and the mall tables are
 * handed back to the caller. The gift columns and the bundles meet through ids made as a base plus
 * the VIP level, so both sides must change together.
 */
#include "SampleShopData.h"

#include <cstddef>
#include <cstdio>
#include <utility>

#include "SampleKitData.h"
#include "SampleTopUpGifts.h"
#include "inc/tables/ActivityRewardRecords.h"
#include "inc/tables/RoleSkillRecords.h"
#include "inc/tables/ShopVipRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

const TextRow kShopTexts[15] = {{274, "元"},
                                {373, "剩余%d天"},
                                {374, "每日领取120钻石"},
                                {640, "已购买"},
                                {641, "该礼包只能购买一次"},
                                {371, "月卡剩余%d天，到期前5天才能续费"},
                                {40, "充值功能尚未开放"},
                                {226, "确定购买该VIP礼包吗？"},
                                {227, "VIP%d免费礼包"},
                                {228, "VIP%d特权礼包"},
                                {380, "领取成功"},
                                // the red packets' captions by type and the local server's message
                                {299, "[帮会红包]"},
                                {300, "[世界红包]"},
                                {301, "[红包]"},
                                {302, "发了一个红包，快来抢！"}};

// The row comes in by value and the filled copy goes back, so the caller must use the result.
// Level 3 gets the ids kVipFreeGiftBundles + 3 and kVipGiftBundles + 3, which vipGiftBundleRows
// creates for levels 1 to kVipTop.
RecordBytes withVipGifts(RecordBytes row, int level) {
    // vipGiftBundleRows makes no bundle for level 0, so that row passes through untouched.
    if (level < 1) return row;
    row.i32(offsetof(tagVIPSet, giftValue), vipGiftListPrice(level))
        .i32(offsetof(tagVIPSet, giftPrice), vipGiftPrice(level))
        .i32(offsetof(tagVIPSet, dailyGiftReward), kVipFreeGiftBundles + level)
        .i32(offsetof(tagVIPSet, buyGiftReward), kVipGiftBundles + level);
    return row;
}

namespace {

// count and showCount are both the list's length. The caller must keep the list within the
// record's entries array; the longest passed here has three items.
RecordBytes bundle(int id, const std::vector<std::pair<int, int>>& items) {
    RecordBytes row(sizeof(tagCommonRewardSet));
    const int count = static_cast<int>(items.size());
    row.i32(0, id).i32(offsetof(tagCommonRewardSet, count), count).i32(offsetof(tagCommonRewardSet, showCount), count);
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t at = offsetof(tagCommonRewardSet, entries) + i * sizeof(tagCommonRewardEntry);
        row.i32(at + offsetof(tagCommonRewardEntry, itemId), items[i].first)
            .i32(at + offsetof(tagCommonRewardEntry, amount), items[i].second);
    }
    return row;
}

// The numbers grow in step with the level: level 4 gives 8 stamina purchases, 4 stage resets and
// 40 friends. Just text is stored, so a changed formula here changes the wording and no limit.
RecordBytes privileges(int level) {
    RecordBytes row(sizeof(tagVIPDescSet));
    char lines[3][200];
    std::snprintf(lines[0], sizeof lines[0], "每日可购买体力%d次", 2 * level);
    std::snprintf(lines[1], sizeof lines[1], "每日可重置关卡%d次", level);
    std::snprintf(lines[2], sizeof lines[2], "好友上限提升至%d人", 20 + 5 * level);
    // Level 0 lists one line, the stamina one with 0 purchases; the other two are formatted as
    // well but not copied into the row.
    const int count = level == 0 ? 1 : 3;
    row.i32(0, level).i32(offsetof(tagVIPDescSet, lineCount), count);
    for (int i = 0; i < count; ++i) row.text(offsetof(tagVIPDescSet, lines) + 200 * static_cast<size_t>(i), 200, lines[i]);
    return row;
}

// A recharge card of channel 2, the client's own when its configuration names none: bytes 32
// its price and 40 the month cards' diamonds, as the card panel reads them.
constexpr int kCardChannel = 2;

struct Card {
    int id;
    const char* title;
    int price, cardDiamonds, kind, doubled, firstBonus, repeatBonus, sort;
    const char* icon;
};
// A pack's firstBonus equals the diamonds in its title and its repeatBonus is a tenth of that: 904
// has 300 and 30. Rows 902 and 905 both cost 98, so a price alone does not tell them apart.
const Card kCards[] = {
    {901, "月卡", 25, 300, 1, 0, 300, 300, 1, "vip_c1.png"},
    {902, "至尊卡", 98, 980, 2, 0, 980, 0, 2, "vip_c2.png"},
    {903, "60钻石", 6, 0, 0, 1, 60, 6, 3, "vip_c3.png"},
    {904, "300钻石", 30, 0, 0, 1, 300, 30, 4, "vip_c3.png"},
    {905, "980钻石", 98, 0, 0, 1, 980, 98, 5, "vip_c3.png"},
    {906, "1980钻石", 198, 0, 0, 1, 1980, 198, 6, "vip_c3.png"},
};

RecordBytes card(const Card& c) {
    RecordBytes row(sizeof(tagVIPRechargeSet));
    // Two columns hold something other than their names say: price goes into diamonds and
    // cardDiamonds into cardDays, for 901 that is 25 and 300.
    row.i32(0, c.id)
        .text(offsetof(tagVIPRechargeSet, productCode), 28, c.title)
        .i32(offsetof(tagVIPRechargeSet, diamonds), c.price)
        .i32(offsetof(tagVIPRechargeSet, cardDays), c.cardDiamonds)
        .i32(offsetof(tagVIPRechargeSet, platform), kCardChannel)
        .i32(offsetof(tagVIPRechargeSet, firstBonus), c.firstBonus)
        .i32(offsetof(tagVIPRechargeSet, repeatBonus), c.repeatBonus)
        .i32(offsetof(tagVIPRechargeSet, doubleFlag), c.doubled)
        .i32(offsetof(tagVIPRechargeSet, sortValue), c.sort)
        .text(offsetof(tagVIPRechargeSet, icon), 12, c.icon)
        .i32(offsetof(tagVIPRechargeSet, cardKind), c.kind);
    return row;
}

// The first-recharge gift: two items, a sword and a henchman, one row each.
RecordBytes firstTopUp(int id, int item, int count) {
    RecordBytes row(sizeof(tagFirstTopUpSet));
    row.i32(0, id).i32(offsetof(tagFirstTopUpSet, itemId), item).i32(offsetof(tagFirstTopUpSet, count), count);
    return row;
}

// A level-reward package with one fixed amount at its byte offset (116 diamonds, 120 gold).
RecordBytes levelPackage(int id, int level, const char* name, size_t amountAt, int amount) {
    RecordBytes row(sizeof(tagLevelRewardSet));
    row.i32(0, id).i32(offsetof(tagLevelRewardSet, level), level).text(offsetof(tagLevelRewardSet, name), 100, name).i32(amountAt, amount);
    return row;
}

}  // namespace

// Each level adds two bundles, the free one first. Level 3 gives 3 of 70010 and one 70011 in the
// free one, and 6 of 70011, one 10002 and 5 of 70010 in the bought one.
std::vector<RecordBytes> vipGiftBundleRows() {
    std::vector<RecordBytes> rows;
    for (int level = 1; level <= kVipTop; ++level) {
        rows.push_back(bundle(kVipFreeGiftBundles + level, {{70010, level}, {70011, 1}}));
        rows.push_back(bundle(kVipGiftBundles + level, {{70011, 2 * level}, {10002, 1}, {70010, 5}}));
    }
    return rows;
}

bool writeSampleShopTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> descs, cards;
    for (int level = 0; level <= kVipTop; ++level) descs.push_back(privileges(level));
    for (const Card& c : kCards) cards.push_back(card(c));
    std::vector<RecordBytes> firstGift, levelPackages;
    int row = 1;
    // Row ids follow the order of kFirstTopUpGift, counted from 1, so reordering the list
    // renumbers the rows.
    for (const GiftItem& g : kFirstTopUpGift) firstGift.push_back(firstTopUp(row++, g.itemId, g.count));
    for (const LevelPackage& p : kLevelPackages) {
        // Every id but 83300 goes to amount87300, so kLevelPackages may hold no third item without
        // a new column choice here.
        const size_t at = p.amount.itemId == 83300 ? offsetof(tagLevelRewardSet, amount83300) : offsetof(tagLevelRewardSet, amount87300);
        levelPackages.push_back(levelPackage(p.id, p.level, p.name, at, p.amount.count));
    }
    // The level gifts left in the day, one row for each hour (1 to 24, 24 for midnight): a new
    // day draws 800 to 1000 of them, and each hour takes 30, a minute half of one.
    std::vector<RecordBytes> giftHours;
    // Twenty-four hours at 30 each take 720 gifts, below the smallest draw of 800, so the hourly
    // use does not empty a day's stock. The 30 is 0.5 a minute times 60; change the two together.
    for (int hour = 1; hour <= 24; ++hour) {
        RecordBytes r(sizeof(tagLevelGiftConfigSet));
        r.i32(0, hour)
            .i32(offsetof(tagLevelGiftConfigSet, countMin), 800)
            .i32(offsetof(tagLevelGiftConfigSet, countMax), 1000)
            .f32(offsetof(tagLevelGiftConfigSet, perMinute), 0.5f)
            .i32(offsetof(tagLevelGiftConfigSet, perHour), 30);
        giftHours.push_back(r);
    }
    // The chain stops at the first table that fails, leaving the later ones unwritten; nothing
    // here removes the earlier ones.
    return writeTableRows(root, "VIPDescSet", sizeof(tagVIPDescSet), descs, error) &&
           writeTableRows(root, "LevelRewardSet", sizeof(tagLevelRewardSet), levelPackages, error) &&
           writeTableRows(root, "LevelGiftConfigSet", sizeof(tagLevelGiftConfigSet), giftHours, error) &&
           writeTableRows(root, "VIPRechargeSet", sizeof(tagVIPRechargeSet), cards, error) &&
           writeTableRows(root, "FirstTopUpSet", sizeof(tagFirstTopUpSet), firstGift, error);
}

// The store and the diamond purchases.
const TextRow kStoreTexts[9] = {{122, "商品已售罄"},  {159, "每日0点刷新商品"}, {160, "VIP等级越高商品越多"},
                                {176, "已拥有：%d"}, {486, "神秘商店尚未开启"}, {303, "积分不足"},
                                {82, "购买%d点体力"}, {447, "体力购买成功"}, {126, "今日次数已用完"}};

namespace {

// One salePrice column serves both currencies: good 1 lists 100 gold and sells at 90, good 2 lists
// 20 diamonds and sells at 18.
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
    for (int level = 1; level <= kClickGoldLevels; ++level) {
        RecordBytes r(sizeof(tagClickGoldSet));
        r.i32(0, level).i32(offsetof(tagClickGoldSet, gold), goldExchangeLevelGold(level)).i32(offsetof(tagClickGoldSet, fateCoin), 10);
        rows.push_back(r);
    }
    return rows;
}

// The key is n, the count of the exchange, not a level as in clickGoldLevels. The multiple is the
// same in each row.
std::vector<RecordBytes> clickGoldCounts() {
    std::vector<RecordBytes> rows;
    for (int n = 1; n <= kClickGoldRows; ++n) {
        RecordBytes r(sizeof(tagClickGoldCountSet));
        r.i32(0, n).i32(offsetof(tagClickGoldCountSet, goldRate), kGoldExchangeMultiple).i32(offsetof(tagClickGoldCountSet, price), goldExchangePrice(n));
        rows.push_back(r);
    }
    return rows;
}

}  // namespace

// Each size must be that of the struct the rows beside it were built with.
std::vector<SampleTable> sampleMallTables() {
    return {{"MallGoldSet", sizeof(tagMallGoldSet), mallGoldRows()},
            {"ClickGoldSet", sizeof(tagClickGoldSet), clickGoldLevels()},
            {"ClickGoldCountSet", sizeof(tagClickGoldCountSet), clickGoldCounts()}};
}

}  // namespace sample_data

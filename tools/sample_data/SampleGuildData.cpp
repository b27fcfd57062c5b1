/*
 * Turns the guild's constants into fixed-size binary rows for the sample tables. Each builder
 * makes one RecordBytes per row, sized by the record struct, puts the row's id at offset 0 and
 * writes the other columns at their struct offsets. sampleGuildTables() runs the thirteen table
 * builders and pairs their rows with a table name and record size. guildFormulaRows() and
 * guildFunctionRow() are handed out separately, since their record types also carry rows of other
 * features. Ids tie the tables together: places list chapter ids, halls name the hall before them,
 * and skills name their hall.
 */
#include "SampleGuildData.h"

#include <cstddef>
#include <utility>

#include "SampleGuildDonations.h"
#include "SampleGuildEncouragements.h"

#include "inc/tables/GuildDebtRecords.h"
#include "inc/tables/ShopVipRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

// Each entry pairs a text id with its wording, and the ids follow no order. The bound of 64
// repeats the header's: one entry too many fails to compile, but one too few compiles and leaves
// an empty entry at the end, so change both bounds when adding or removing a text.
const TextRow kGuildTexts[64] = {
    {19, "钻石不足，是否充值？"},   {210, "自由加入"},           {211, "需要申请"},
    {212, "拒绝加入"},             {219, "暂无公会"},           {220, "公会名为4到12个字符"},
    {221, "申请已发送"},           {222, "确定创建公会吗？"},   {234, "没有找到该公会"},
    {237, "请输入数字"},           {238, "捐献成功"},           {247, "需要%d级才能加入"},
    {248, "该公会不接受新成员"},   {266, "操作太频繁，请两分钟后再试"}, {291, "公会创建失败"},
    {292, "你已经在公会中了"},     {297, "VIP%d才能创建公会"},  {349, "请先加入一个公会"},
    {406, "%d级"},                 {463, "该公会人数已满"},     {803, "你已经有公会了"},
    {78, "领地尚未开放"},           {89, "该建筑尚未开放"},       {223, "公会已解散"},
    {224, "确定将他踢出公会吗？"}, {225, "确定解散公会吗？"},   {229, "转让会长"},
    {232, "任命成功"},             {233, "该职位人数已满"},     {252, "在线"},
    {258, "确定退出公会吗？"},     {281, "公会信息已变更"},     {367, "%d分钟前"},
    {368, "很久以前"},             {369, "%d天前"},             {370, "%d小时前"},
    {389, "%d个月前"},             {725, "公会等级不足"},       {739, "返回"},
    {740, "任命为"},               {741, "对方等级不足"},
    {240, "公会升级成功"},         {245, "个人贡献不足"},       {246, "公会资金不足"},
    {663, "%s达到%d级"},           {664, "拳馆达到%d级"},       {665, "该武馆尚未解锁"},
    {673, "已满级"},               {674, "%s升级成功，获得%d点经验"}, {675, "需要公会达到%d级"},
    {239, "个人贡献不足"},         {409, "更换技能需要消耗%d点个人贡献，是否继续？"},
    {241, "请先选择一个技能"},     {242, "工坊升级暂未开放"},   {243, "技能升级成功"},
    {244, "工坊升级成功"},
    {18, "金币不足，是否兑换？"},   {84, "金币"},               {85, "钻石"},
    {235, "确定花费%d%s进行捐献吗？"}, {261, "今日捐献次数已用完"},
    {47, "刷新商品"},               {271, "金币不足"},           {524, "刷新需要金币："}};

// These ids interleave with those of kGuildTexts but share none: 725 is in that list, 724 and 726
// are in this one. Look through both lists before adding an id.
const TextRow kGuildBossTexts[13] = {
    {720, "今日挑战次数已用完"},   {721, "首领已被击败"},         {722, "需求人数：%d"},
    {723, "需求次数不足"},         {724, "剩余%d小时%d分"}, {726, "鼓舞次数已达上限"},
    {727, "公会升到%d级，挑战次数增加%d次"}, {728, "首领尚未解锁"}, {729, "分配成功"},
    {730, "已分配给该成员"},       {734, "距离结束%d小时%d分，下一个地点：%s"}, {735, "鼓舞成功"},
    {736, "没有开启的章节"}};

namespace {

// Builds the three boss places, each carrying its opening days and the ids of its own chapters.
// The loop's bound, the array's size and the place loop in bossChapters() must agree, or a place
// would list chapters that have no row.
std::vector<RecordBytes> bossPlaces() {
    struct Place {
        const char* name;
        // First and last open weekday, both included, with 0 for Sunday: 0 to 6 is the whole week,
        // 1 to 5 Monday to Friday, and 6 to 6 Saturday alone. The captions beside them repeat the
        // range in words and must be changed with it.
        int from, to;
        const char* text2;
        const char* text3;
    };
    const Place places[3] = {{"试炼之地", 0, 6, "每天开放", "首领掉落装备"},
                             {"幽暗森林", 1, 5, "周一至周五开放", "首领掉落宝石"},
                             {"熔岩深渊", 6, 6, "周六开放", "首领掉落材料"}};
    std::vector<RecordBytes> rows;
    for (int id = 1; id <= 3; ++id) {
        const Place& p = places[id - 1];
        RecordBytes r(sizeof(tagGangBossPlaceSet));
        r.i32(0, id)
            .text(offsetof(tagGangBossPlaceSet, name), 80, p.name)
            .i32(offsetof(tagGangBossPlaceSet, openDayFrom), p.from)
            .i32(offsetof(tagGangBossPlaceSet, openDayTo), p.to)
            .text(offsetof(tagGangBossPlaceSet, text2), 80, p.text2)
            .text(offsetof(tagGangBossPlaceSet, text3), 80, p.text3)
            .i32(offsetof(tagGangBossPlaceSet, chapterCount), kGuildBossChapters);
        // The chapter ids fill consecutive four-byte columns from `chapters` on, so
        // kGuildBossChapters may not exceed the columns the record has. Place 2 gets 9201 to 9210.
        // Ids of two places stay apart only up to 100 chapters a place: an eleventh hundred-step
        // such as place 1, i = 100 would give 9201 again.
        for (int i = 0; i < kGuildBossChapters; ++i)
            r.i32(offsetof(tagGangBossPlaceSet, chapters) + 4 * static_cast<size_t>(i), guildBossChapter(id, i));
        rows.push_back(r);
    }
    return rows;
}

// Writes the thirty chapter rows behind the ids that bossPlaces() lists, place by place, using the
// same guildBossChapter() so both sides match. The chapter's number in its name restarts at 1 in
// each place; the captions and rewards are the same on every row.
std::vector<RecordBytes> bossChapters() {
    std::vector<RecordBytes> rows;
    for (int place = 1; place <= 3; ++place)
        for (int i = 0; i < kGuildBossChapters; ++i) {
            RecordBytes r(sizeof(tagGangChaterInfoSet));
            r.i32(0, guildBossChapter(place, i))
                .text(offsetof(tagGangChaterInfoSet, name), 80, "第" + std::to_string(i + 1) + "章")
                .text(offsetof(tagGangChaterInfoSet, caption2), 80, "格伦德尔")
                .text(offsetof(tagGangChaterInfoSet, caption3), 80, "击败上一章首领后解锁")
                .i32(offsetof(tagGangChaterInfoSet, rewardA1), 70010)
                .i32(offsetof(tagGangChaterInfoSet, rewardA2), 83300)
                .i32(offsetof(tagGangChaterInfoSet, rewardB1), 10001)
                .i32(offsetof(tagGangChaterInfoSet, rewardB2), 70010)
                .i32(offsetof(tagGangChaterInfoSet, rewardB3), 83300);
            rows.push_back(r);
        }
    return rows;
}

// Row ids count from 1 while the price array counts from 0, hence id - 1: row 1 costs 10 diamonds
// and row 3 costs 30. The bound of 3 is the array's size, so a price added there needs the loop
// widened too.
std::vector<RecordBytes> encouragePrices() {
    std::vector<RecordBytes> rows;
    for (int id = 1; id <= 3; ++id) {
        RecordBytes r(sizeof(tagGangBossBuyBuffSet));
        r.i32(0, id).i32(offsetof(tagGangBossBuyBuffSet, price), kGuildEncouragePrices[id - 1]);
        rows.push_back(r);
    }
    return rows;
}

// The icon's file name is derived from the row id, so row 2 shows boss_buff_2.png; renumbering the
// rows would change which pictures are looked up.
std::vector<RecordBytes> buffIcons() {
    std::vector<RecordBytes> rows;
    for (int id = 1; id <= 3; ++id) {
        RecordBytes r(sizeof(tagGangBossBufConfigSet));
        r.i32(0, id).text(offsetof(tagGangBossBufConfigSet, icon), 88, "boss_buff_" + std::to_string(id) + ".png");
        rows.push_back(r);
    }
    return rows;
}

// Builds guild levels 1 to 5. Only level 1 carries the creation price, as a guild is created at
// that level; the others hold 0. The figure 10 + 10 x level is written twice, as a number in
// expTotal and as the member cap shown in the description, so both must change together: level 3
// gives 40 in each. Its upgradeNeed is 3000.
std::vector<RecordBytes> levels() {
    std::vector<RecordBytes> rows;
    for (int level = 1; level <= 5; ++level) {
        RecordBytes r(sizeof(tagGangLevelSet));
        r.i32(0, level)
            .i32(offsetof(tagGangLevelSet, createPrice), level == 1 ? kGuildCreatePrice : 0)
            .i32(offsetof(tagGangLevelSet, upgradeNeed), 1000 * level)
            .i32(offsetof(tagGangLevelSet, expTotal), 10 + 10 * level)
            .text(offsetof(tagGangLevelSet, desc), 600,
                  "<FONT COLOR=\"FFFFFF\" SIZE=\"18\">成员上限 </FONT><FONT COLOR=\"00FF00\" SIZE=\"18\">" +
                      std::to_string(10 + 10 * level) + "</FONT>")
            .i32(offsetof(tagGangLevelSet, bossTimes), 3);
        rows.push_back(r);
    }
    return rows;
}

// Offices 0, 2, 1, 3 read rows 1 to 4; the president's row grants every right.
std::vector<RecordBytes> offices() {
    const struct {
        int id;
        const char* title;
        int rights;  // how many flag columns, from the first, hold 1
    } rows[] = {{1, "成员", 1}, {2, "副会长", 8}, {3, "会长", 12}, {4, "长老", 4}};
    std::vector<RecordBytes> out;
    for (const auto& o : rows) {
        RecordBytes r(sizeof(tagGuildJobSet));
        r.i32(0, o.id).text(offsetof(tagGuildJobSet, name), 50, o.title);
        // Sets the first `rights` flags, relying on the flag columns being adjacent four-byte
        // integers from right11 on. Row 4, with 4 rights, gets the first four columns. Rights are
        // therefore cumulative: an office can't hold a later flag without all the earlier ones,
        // and a count above the number of columns would write past them.
        for (int k = 0; k < o.rights; ++k) r.i32(offsetof(tagGuildJobSet, right11) + 4 * static_cast<size_t>(k), 1);
        out.push_back(r);
    }
    return out;
}

// The picture's number is the row's place in the file, not its id: the first row has id 5 but
// shows guild_icon_1.png, and the second has id 1 and shows guild_icon_2.png. Reordering
// kGuildIconIds thus gives the ids other pictures.
std::vector<RecordBytes> icons() {
    std::vector<RecordBytes> rows;
    int position = 0;
    for (int id : kGuildIconIds) {
        RecordBytes r(sizeof(tagGuildIconSet));
        r.i32(0, id).text(offsetof(tagGuildIconSet, icon), 50, "guild_icon_" + std::to_string(++position) + ".png");
        rows.push_back(r);
    }
    return rows;
}

// Copies the shared donation kinds column by column, so the prices shown and the ones the local
// server charges come from one list. Each kind is paid in a single currency and has 0 in the
// other: kind 1 takes 1000 gold, kind 2 takes 20 diamonds.
std::vector<RecordBytes> donations() {
    std::vector<RecordBytes> rows;
    for (const GuildDonationKind& k : kGuildDonationKinds) {
        RecordBytes r(sizeof(tagGuildDonateSet));
        r.i32(0, k.id)
            .i32(offsetof(tagGuildDonateSet, goldCost), k.gold)
            .i32(offsetof(tagGuildDonateSet, diamondCost), k.diamonds)
            .i32(offsetof(tagGuildDonateSet, personalGain), k.personal)
            .i32(offsetof(tagGuildDonateSet, guildGain), k.guild)
            .i32(offsetof(tagGuildDonateSet, dailyCount), k.daily)
            .i32(offsetof(tagGuildDonateSet, recommended), k.recommended);
        rows.push_back(r);
    }
    return rows;
}

// The boxing hall's building levels: each costs 800 funds a level more and needs the guild one
// level above it.
std::vector<RecordBytes> schoolLevels() {
    std::vector<RecordBytes> rows;
    for (int level = 1; level <= 5; ++level) {
        RecordBytes r(sizeof(tagGangSchoolLevelSet));
        // The text names the hall that the next building level opens, so level 1 shows 2, matching
        // the hallLevel of 2 that halls() gives the second hall. It stops at 4 because there are
        // four halls: levels 4 and 5 both show 4. Level 3 has an upgradeNeed of 2400.
        r.i32(0, level)
            .i32(offsetof(tagGangSchoolLevelSet, upgradeNeed), 800 * level)
            .i32(offsetof(tagGangSchoolLevelSet, guildLevelNeed), level)
            .text(offsetof(tagGangSchoolLevelSet, desc), 600,
                  "<FONT COLOR=\"FFFFFF\" SIZE=\"18\">开放第 </FONT><FONT COLOR=\"00FF00\" SIZE=\"18\">" +
                      std::to_string(level < 4 ? level + 1 : 4) + "</FONT><FONT COLOR=\"FFFFFF\" SIZE=\"18\"> 座武馆</FONT>");
        rows.push_back(r);
    }
    return rows;
}

// Four training halls, each opened by the one before it at level 5 and by the building's level.
std::vector<RecordBytes> halls() {
    // The first hall has 0 for both the hall before it and that hall's level, meaning no such
    // condition. The later ones take their predecessor from kGuildHallIds, so changing an id there
    // keeps the chain whole. The last two numbers are the building level needed and the value of
    // expLimit.
    const struct {
        int id;
        const char* name;
        int pre, preLevel, hallLevel, limit;
    } kHalls[] = {{kGuildHallIds[0], "初级武馆", 0, 0, 1, 30},
                  {kGuildHallIds[1], "入门武馆", kGuildHallIds[0], 5, 2, 30},
                  {kGuildHallIds[2], "进阶武馆", kGuildHallIds[1], 5, 3, 45},
                  {kGuildHallIds[3], "大师武馆", kGuildHallIds[2], 5, 4, 60}};
    std::vector<RecordBytes> rows;
    int n = 0;
    for (const auto& h : kHalls) {
        RecordBytes r(sizeof(tagGangSchoolSet));
        r.i32(0, h.id)
            .text(offsetof(tagGangSchoolSet, name), 30, h.name)
            .i32(offsetof(tagGangSchoolSet, preSchool), h.pre)
            .i32(offsetof(tagGangSchoolSet, preLevel), h.preLevel)
            .i32(offsetof(tagGangSchoolSet, hallLevel), h.hallLevel)
            .text(offsetof(tagGangSchoolSet, icon), 30, "hall_icon_" + std::to_string(++n) + ".png")
            .i32(offsetof(tagGangSchoolSet, expLimit), h.limit);
        rows.push_back(r);
    }
    return rows;
}

// The first hall's skills, levels 1 to 10: skill 1 gives two attributes, skill 2 one, skill 3
// stops at level 3. Training from level L costs 10 L contribution.
std::vector<RecordBytes> skills() {
    const struct {
        int id;
        const char* name;
        int top;
        int attrs;
    } kSkills[] = {{1, "铁拳", 10, 2}, {2, "金钟罩", 10, 1}, {3, "轻功", 3, 1}};
    const char* kAttrs[2] = {"攻击", "防御"};
    std::vector<RecordBytes> rows;
    // A skill takes one row per level, 10 + 10 + 3 = 23 in all, so the id at offset 0 repeats and
    // only id and level together tell rows apart. The `grade` column holds the hall's id, 11, on
    // every row.
    for (const auto& k : kSkills)
        for (int level = 1; level <= k.top; ++level) {
            RecordBytes r(sizeof(tagGangSkillSet));
            r.i32(0, k.id)
                .i32(offsetof(tagGangSkillSet, grade), kGuildHallIds[0])
                .i32(offsetof(tagGangSkillSet, level), level)
                .text(offsetof(tagGangSkillSet, name), 20, k.name)
                .text(offsetof(tagGangSkillSet, icon), 30, "skill_icon_" + std::to_string(k.id) + ".png")
                .i32(offsetof(tagGangSkillSet, attrCount), k.attrs)
                .i32(offsetof(tagGangSkillSet, upgradeCost), 10 * level);
            for (int a = 0; a < k.attrs; ++a) {
                // Attribute slots lie one tagGangSkillAttr apart, each with its name at the start
                // and its value at the member's offset. The value is 5 x level x (a + 1): skill 1
                // at level 3 gives 15 attack and 30 defence. `attrs` can't go above 2, the size of
                // kAttrs.
                const size_t at = offsetof(tagGangSkillSet, attrs) + sizeof(tagGangSkillAttr) * static_cast<size_t>(a);
                r.text(at, 24, kAttrs[a]).f32(at + offsetof(tagGangSkillAttr, value), static_cast<float>(5 * level * (a + 1)));
            }
            rows.push_back(r);
        }
    return rows;
}

}  // namespace

// One good of each kind the store sells: an item, a henchman, a piece of equipment, henchman
// equipment and a pet item.
std::vector<RecordBytes> storeGoods() {
    // The row id and the item id are separate columns: row 1 sells five of item 70010 for 20
    // personal contribution, the price being for the whole lot.
    std::vector<RecordBytes> rows;
    for (const GuildStoreGood& g : kGuildStoreGoods) {
        RecordBytes r(sizeof(tagGuildStoreSet));
        r.i32(0, g.row)
            .i32(offsetof(tagGuildStoreSet, itemId), g.itemId)
            .i32(offsetof(tagGuildStoreSet, count), g.count)
            .i32(offsetof(tagGuildStoreSet, price), g.price);
        rows.push_back(r);
    }
    return rows;
}

// The refresh prices rise with each refresh of the day.
std::vector<RecordBytes> refreshPrices() {
    std::vector<RecordBytes> rows;
    // Row n prices the n-th refresh of the day for three shops at once: row 1 holds 10, 20 and 50,
    // row 5 holds 50, 100 and 250. The guild's column is in gold.
    for (int id = 1; id <= 5; ++id) {
        RecordBytes r(sizeof(tagShopUseDiamondSet));
        r.i32(0, id)
            .i32(offsetof(tagShopUseDiamondSet, mallRefreshPrice), 10 * id)
            .i32(offsetof(tagShopUseDiamondSet, arenaRefreshPrice), 20 * id)
            .i32(offsetof(tagShopUseDiamondSet, guildRefreshPrice), kGuildRefreshPrice * id);
        rows.push_back(r);
    }
    return rows;
}

// Gives the guild's formula constants as single rows, for the caller to put among the other
// formula rows. They come in the order listed, not sorted by row id.
std::vector<RecordBytes> guildFormulaRows() {
    std::vector<RecordBytes> rows;
    for (const auto& f : {std::pair<int, float>{kGuildTipsFigureRow, static_cast<float>(kGuildTipsFigure)},
                          std::pair<int, float>{kGuildBossLevelRow, static_cast<float>(kGuildBossLevel)},
                          std::pair<int, float>{kGuildContributionCapRow, static_cast<float>(kGuildContributionCap)},
                          std::pair<int, float>{kGuildMemberAttacksRow, static_cast<float>(kGuildMemberAttacks)},
                          std::pair<int, float>{kGuildDemandChancesRow, static_cast<float>(kGuildDemandChances)}}) {
        RecordBytes r(sizeof(tagFormulaConstantSet));
        // The offsets 4 and 8 are written as plain numbers, so a changed tagFormulaConstantSet
        // layout would not be noticed by the compiler. The value is stored as a float even for
        // whole numbers: row 53 holds 5.0.
        r.i32(0, f.first).i32(4, 3).f32(8, f.second);
        rows.push_back(r);
    }
    return rows;
}

// A single UISet row, returned alone because that table also takes the buttons of other functions,
// such as the henchmen's. The id and opening level come from the header's constants.
RecordBytes guildFunctionRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, kGuildFunction)
        .text(offsetof(tagUISet, name), 30, "公会")
        .i32(offsetof(tagUISet, kind), 2)
        .i32(offsetof(tagUISet, announce), 1)
        .i32(offsetof(tagUISet, order), 3)
        .i32(offsetof(tagUISet, openLevel), kGuildFunctionLevel)
        .i32(offsetof(tagUISet, previewOrder), 1);
    return r;
}

// The name, record size and builder of each entry are matched by hand, and the compiler can't tell
// when a size belongs to another record. A new builder needs an entry here for its rows to reach
// the caller. The rows are built afresh on each call.
std::vector<SampleTable> sampleGuildTables() {
    return {{"GangLevelSet", sizeof(tagGangLevelSet), levels()},
            {"GuildJobSet", sizeof(tagGuildJobSet), offices()},
            {"GuildIconSet", sizeof(tagGuildIconSet), icons()},
            {"GuildDonateSet", sizeof(tagGuildDonateSet), donations()},
            {"GangSchoolLevelSet", sizeof(tagGangSchoolLevelSet), schoolLevels()},
            {"GangSchoolSet", sizeof(tagGangSchoolSet), halls()},
            {"GangSkillSet", sizeof(tagGangSkillSet), skills()},
            {"GuildStoreSet", sizeof(tagGuildStoreSet), storeGoods()},
            {"ShopUseDiamondSet", sizeof(tagShopUseDiamondSet), refreshPrices()},
            {"GangBossPlaceSet", sizeof(tagGangBossPlaceSet), bossPlaces()},
            {"GangChaterInfoSet", sizeof(tagGangChaterInfoSet), bossChapters()},
            {"GangBossBuyBuffSet", sizeof(tagGangBossBuyBuffSet), encouragePrices()},
            {"GangBossBufConfigSet", sizeof(tagGangBossBufConfigSet), buffIcons()}};
}

}  // namespace sample_data

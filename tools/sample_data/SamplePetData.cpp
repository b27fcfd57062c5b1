/*
 * Lays out the sample pets and the pet boss as table records. One constant list of pets feeds both
 * the pet rows and the rows of their degrees, so a pet added there gets both. writeSamplePetTables
 * writes the tables that belong to pets alone, while the attribute name, map, reward and formula
 * rows are returned for callers to place in tables shared with other data. The boss, its map and
 * its reward are tied together by one id, kSamplePetBoss.
 */
#include "SamplePetData.h"

#include <cstddef>
#include <string>

#include "SampleBattleData.h"
#include "SampleBossData.h"
#include "SampleKitData.h"
#include "inc/tables/PetRecords.h"
#include "inc/tables/RoleSkillRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {

// A const array is private to its source file by default; the extern declaration in
// SamplePetData.h is what lets others link to it, so that include is needed and the sizes must
// match. %s stands for a string filled in at run time.
const TextRow kPetBossTexts[5] = {{694, "是否购买体力？"}, {695, "是否召唤新的宠物商人？"},
                                  {696, "当前没有宠物商人"}, {515, "倍率%s"}, {763, "挑战失败"}};

// The %d in two of these texts is the place of a whole number, so a changed text has to keep it.
const TextRow kPetTexts[7] = {{713, "宠物未激活"}, {693, "%d阶"}, {801, "第%d天开启"}, {660, "激活"}, {691, "升阶"}, {687, "已达最高阶"}, {35, "材料不足"}};

namespace {

using table_writer::RecordBytes;

// `type` serves twice, as the pet's type and as its attack type, and `follows` ends up in the
// record's `configurable` field.
struct PetRow {
    int id, type, quality;
    const char* name;
    const char* icon;
    int material, count;  // the activation's one material (0 for none)
    int attrId, attrValue;
    int follows;
};

// The icons name the pet sheet's frames; 301 is what the run's server lists as owned.
constexpr PetRow kPets[] = {
    {301, 1, 1, "小狐", "pet_1.png", 105001, 2, 2, 40, 1},    {302, 1, 2, "灵猫", "pet_2.png", 105001, 3, 1, 200, 1},
    {303, 1, 3, "火狮", "pet_3.png", 105002, 5, 10, 0, 0},   {304, 1, 0, "雪兔", "pet_4.png", 0, 0, 3, 30, 1},
    {305, 1, 1, "青蛇", "pet_5.png", 105002, 2, 24, 2, 0},  {306, 1, 2, "金鹰", "pet_6.png", 105002, 4, 2, 60, 0},
    {307, 1, 4, "赤龙", "pet_7.png", 105002, 9, 2, 120, 0},   {308, 1, 0, "黑熊", "pet_8.png", 105002, 3, 1, 300, 0},
    {309, 1, 3, "白虎", "pet_9.png", 105002, 6, 3, 80, 0},    {310, 2, 1, "石龟", "pet_10.png", 105002, 2, 3, 90, 0},
    {311, 2, 2, "风鸟", "pet_11.png", 105002, 3, 2, 70, 0},
};

// Each pet costs 1000 gold to activate and carries one attribute pair, the id and four bytes later
// the value. Since type also fills attackType, pets 310 and 311 are both of type 2 and of attack
// type 2, and the PetAttackTypeSet table needs a row for each type used here.
RecordBytes pet(const PetRow& p) {
    RecordBytes r(sizeof(tagPetSet));
    r.i32(0, p.id)
        .text(offsetof(tagPetSet, name), 50, p.name)
        .i32(offsetof(tagPetSet, type), p.type)
        .i32(offsetof(tagPetSet, quality), p.quality)
        .i32(offsetof(tagPetSet, attackType), p.type)
        .text(offsetof(tagPetSet, desc), 150, "忠诚的伙伴")
        .text(offsetof(tagPetSet, icon), 50, p.icon)
        .i32(offsetof(tagPetSet, shown), 1)
        .i32(offsetof(tagPetSet, activateGold), 1000)
        .i32(offsetof(tagPetSet, attrCount), 1)
        .i32(offsetof(tagPetSet, attrs), p.attrId)
        .i32(offsetof(tagPetSet, attrs) + 4, p.attrValue)
        .i32(offsetof(tagPetSet, configurable), p.follows)
        .i32(offsetof(tagPetSet, monsterId), kMonsterAvatar)
        .i32(offsetof(tagPetSet, showOffsetY), 10);
    // Pet 304 has material 0, so no activation item or count is written for it and its price is
    // the gold alone.
    if (p.material != 0)
        r.i32(offsetof(tagPetSet, activateCount), 1)
            .i32(offsetof(tagPetSet, activateItems), p.material)
            .i32(offsetof(tagPetSet, activateItems) + 4, p.count);
    return r;
}

RecordBytes type(int id, const char* name, const char* icon) {
    RecordBytes r(sizeof(tagPetTypeSet));
    r.i32(0, id).text(offsetof(tagPetTypeSet, name), 30, name).text(offsetof(tagPetTypeSet, icon), 30, icon);
    return r;
}

RecordBytes attackType(int id, const char* name) {
    RecordBytes r(sizeof(tagPetAttackTypeSet));
    r.i32(0, id).text(offsetof(tagPetAttackTypeSet, name), 60, name);
    return r;
}

// Five degrees a pet; each step costs two more bones.
std::vector<RecordBytes> degrees() {
    // The list gives 11 pets x 5 levels = 55 rows. Pet 301 with attrValue 40 gets 40 x 2 = 80 at
    // level 1 and 40 x 6 = 240 at level 5, for 2 to 10 bones and 500 to 2500 gold. The bones are
    // 105001 for each pet, even where its activation takes 105002.
    std::vector<RecordBytes> rows;
    for (const PetRow& p : kPets)
        for (int level = 1; level <= 5; ++level) {
            RecordBytes r(sizeof(tagPetUpgradeSet));
            r.i32(0, p.id)
                .i32(offsetof(tagPetUpgradeSet, level), level)
                .i32(offsetof(tagPetUpgradeSet, attr1), p.attrValue * (level + 1))
                .i32(offsetof(tagPetUpgradeSet, itemCount), 1)
                .i32(offsetof(tagPetUpgradeSet, items), 105001)
                .i32(offsetof(tagPetUpgradeSet, items) + 4, 2 * level)
                .i32(offsetof(tagPetUpgradeSet, gold), 500 * level);
            rows.push_back(r);
        }
    return rows;
}

}  // namespace

// Attribute 24 is the one pet 305 gives. The pair type is spelled out because a bare braced pair
// would give the loop no type to deduce.
std::vector<RecordBytes> petAttributeNames() {
    std::vector<RecordBytes> rows;
    for (auto [id, name] : {std::pair<int, const char*>{24, "伤害加成"}}) {
        RecordBytes r(sizeof(tagTipAttribute));
        r.i32(0, id).text(offsetof(tagTipAttribute, name), 100, name);
        rows.push_back(r);
    }
    return rows;
}

// Starts from the boss den's row and then overwrites id, type, name and scene, so later changes to
// the other fields of bossRaidMapRow reach this map too.
RecordBytes petBossMapRow() {
    RecordBytes r = bossRaidMapRow();
    r.i32(0, kSamplePetBoss)
        .i32(offsetof(tagMapSet, type), 13)
        .text(offsetof(tagMapSet, name), 40, "宠物商人")
        .text(offsetof(tagMapSet, sceneName), 20, kPetBossScript);
    return r;
}

// The entries lie one after another, so the second starts sizeof(tagCommonRewardEntry) bytes after
// the first. The count of 2 has to match the entries filled: two bones (105001) and one chest
// (70030).
RecordBytes petBossRewardRow() {
    RecordBytes r(sizeof(tagCommonRewardSet));
    const size_t entries = offsetof(tagCommonRewardSet, entries);
    r.i32(0, kSamplePetBoss)
        .i32(offsetof(tagCommonRewardSet, count), 2)
        .i32(entries + offsetof(tagCommonRewardEntry, itemId), 105001)
        .i32(entries + offsetof(tagCommonRewardEntry, amount), 2)
        .i32(entries + sizeof(tagCommonRewardEntry) + offsetof(tagCommonRewardEntry, itemId), 70030)
        .i32(entries + sizeof(tagCommonRewardEntry) + offsetof(tagCommonRewardEntry, amount), 1);
    return r;
}

std::vector<RecordBytes> petBossFormulaRows() {
    // Byte 4 holds how many floats follow from byte 8: one for row 60 (600), two for row 61 (300
    // and 20).
    RecordBytes refresh(sizeof(tagFormulaConstantSet)), recover(sizeof(tagFormulaConstantSet));
    refresh.i32(0, 60).i32(4, 1).f32(8, 600.0f);
    recover.i32(0, 61).i32(4, 2).f32(8, 300.0f).f32(12, 20.0f);
    return {refresh, recover};
}

namespace {

// The mode is the row's key; strength and cost are set separately, so mode 3 has strength 5 for a
// cost of 6.
RecordBytes petBossMode(int mode, int strength, int cost) {
    RecordBytes r(sizeof(tagPetBossCostSet));
    r.i32(0, mode).i32(offsetof(tagPetBossCostSet, strength), strength).i32(offsetof(tagPetBossCostSet, actionCost), cost);
    return r;
}

}  // namespace

bool writeSamplePetTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> pets;
    for (const PetRow& p : kPets) pets.push_back(pet(p));
    // The boss row uses one number as its own id and as its rewardId, which points to the row of
    // petBossRewardRow. That reward row and the map row are not written below, so a caller must
    // write them for the boss to be complete.
    RecordBytes boss(sizeof(tagPetBossSet)), wanted(sizeof(tagPetBossWantedSet));
    boss.i32(0, kSamplePetBoss).i32(offsetof(tagPetBossSet, quality), 3).i32(offsetof(tagPetBossSet, rewardId), kSamplePetBoss);
    wanted.i32(0, 1)
        .i32(offsetof(tagPetBossWantedSet, limit), 5)
        .i32(offsetof(tagPetBossWantedSet, reward1), 500)
        .i32(offsetof(tagPetBossWantedSet, reward3), 70)
        .i32(offsetof(tagPetBossWantedSet, reward2), 30);
    // Type 3 is written although no pet in the list has it. A failed write ends the chain, so the
    // tables after it are not written and `error` names the one that failed.
    return writeTableRows(root, "PetSet", sizeof(tagPetSet), pets, error) &&
           writeTableRows(root, "PetTypeSet", sizeof(tagPetTypeSet),
                          {type(1, "灵兽", "pet_type_1.png"), type(2, "守护", "pet_type_2.png"), type(3, "神兽", "pet_type_3.png")},
                          error) &&
           writeTableRows(root, "PetUpgradeSet", sizeof(tagPetUpgradeSet), degrees(), error) &&
           writeTableRows(root, "PetAttackTypeSet", sizeof(tagPetAttackTypeSet), {attackType(1, "近战"), attackType(2, "远程")}, error) &&
           writeTableRows(root, "PetBossSet", sizeof(tagPetBossSet), {boss}, error) &&
           writeTableRows(root, "PetBossCostSet", sizeof(tagPetBossCostSet), {petBossMode(1, 1, 1), petBossMode(2, 2, 3), petBossMode(3, 5, 6)},
                          error) &&
           writeTableRows(root, "PetBossWantedSet", sizeof(tagPetBossWantedSet), {wanted}, error);
}

}  // namespace sample_data

/*
 * Derives the older generation of henchman tables from the same sample henchmen the newer tables
 * use, so that both give equal figures. A compile-time step converts each henchman into base
 * values and growths, and one function for each table lays these out as records. Level caps and
 * experience come from the shared helper functions rather than from numbers kept here.
 * writeSampleOldHenchmanTables writes the six tables, while the weights row of the formula
 * constants is handed to the caller.
 */
#include "SampleOldHenchmanData.h"

#include <cstddef>
#include <vector>

#include "SampleBattleData.h"
#include "SampleHenchmanEquips.h"
#include "SampleHenchmen.h"
#include "SampleKitData.h"
#include "inc/tables/HenchmanRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

namespace {

// The older rows of the newer henchmen, so that both generations of screens reckon one henchman
// alike: the older sum base + star x perStar + (growth + star x growthPerStar) x level (the level
// weighed 1, formula constant 6) is the newer (1 + star / 2) x (base + level x base / 10) when the
// star adds half the base and a twentieth of it to the growth. No defence: the newer rows have none.
struct OldHenchman {
    // Each array holds life, attack and a third value that stays 0, in the order in which the
    // records store them.
    int id;
    const char* name;
    int base[3];
    float growth[3], growthPerStar[3];
    int attrPerStar[3];
};
// With life 1000 this gives base 1000, growth 100, growthPerStar 50 and attrPerStar 500. At star 2
// and level 10 the older sum is 1000 + 2 x 500 + (100 + 2 x 50) x 10 = 4000, and the newer (1 + 2
// / 2) x (1000 + 10 x 100) = 4000. Base and attrPerStar are whole numbers and the halving drops a
// remainder, so the two agree exactly for whole, even life and attack.
constexpr OldHenchman older(const SampleHenchman& h) {
    const int life = static_cast<int>(h.life), attack = static_cast<int>(h.attack);
    return {h.id,
            h.name,
            {life, attack, 0},
            {h.life / 10, h.attack / 10, 0.0f},
            {h.life / 20, h.attack / 20, 0.0f},
            {life / 2, attack / 2, 0}};
}
// The entries are listed by hand; the assertion below stops the build when a henchman is added to
// kSampleHenchmen but not here.
constexpr OldHenchman kOldHenchmen[] = {older(kSampleHenchmen[0]), older(kSampleHenchmen[1]), older(kSampleHenchmen[2]),
                                        older(kSampleHenchmen[3]), older(kSampleHenchmen[4])};
static_assert(sizeof(kOldHenchmen) / sizeof(kOldHenchmen[0]) == sizeof(kSampleHenchmen) / sizeof(kSampleHenchmen[0]));
// Stars run from 0 to this one inclusive, which makes eleven cap rows for each henchman.
constexpr int kTopStar = 10;

// The older experience table is by quality 0 to 3, the newer by dan: the sample's qualities 0
// to 2 are dan 1's henchmen, quality 3 dan 2's.
constexpr int danOfQuality(int quality) { return quality < 3 ? 1 : 2; }

std::vector<RecordBytes> henchmanRows() {
    std::vector<RecordBytes> rows;
    for (const OldHenchman& h : kOldHenchmen) {
        RecordBytes r(sizeof(tagMaChaiSet));
        r.i32(0, h.id)
            .text(offsetof(tagMaChaiSet, name), 46, h.name)
            .i32(offsetof(tagMaChaiSet, avatarId), kHenchmanAvatar)
            .text(offsetof(tagMaChaiSet, fightName), 30, "fight")
            .f32(offsetof(tagMaChaiSet, modelSize), 1.0f);
        // baseAttr is three 4-byte integers in a row, so value k lies 4 x k bytes after the first.
        for (size_t k = 0; k < 3; ++k) r.i32(offsetof(tagMaChaiSet, baseAttr) + 4 * k, h.base[k]);
        rows.push_back(r);
    }
    return rows;
}

// Growth is stored as floats, unlike the integer base values, so a tenth of the base keeps its
// fraction.
std::vector<RecordBytes> levelGrowthRows() {
    std::vector<RecordBytes> rows;
    for (const OldHenchman& h : kOldHenchmen) {
        RecordBytes r(sizeof(tagMaChaiLevelUpProperSet));
        r.i32(0, h.id);
        for (size_t k = 0; k < 3; ++k) r.f32(offsetof(tagMaChaiLevelUpProperSet, growth) + 4 * k, h.growth[k]);
        rows.push_back(r);
    }
    return rows;
}

// One row for each henchman, not for each star: it holds what a single star adds, to the growth as
// floats and to the base values as integers.
std::vector<RecordBytes> starGrowthRows() {
    std::vector<RecordBytes> rows;
    for (const OldHenchman& h : kOldHenchmen) {
        RecordBytes r(sizeof(tagMaChaiStarUpProperSet));
        r.i32(0, h.id);
        for (size_t k = 0; k < 3; ++k) {
            r.f32(offsetof(tagMaChaiStarUpProperSet, growthPerStar) + 4 * k, h.growthPerStar[k]);
            r.i32(offsetof(tagMaChaiStarUpProperSet, attrPerStar) + 4 * k, h.attrPerStar[k]);
        }
        rows.push_back(r);
    }
    return rows;
}

// The cap depends on the star alone, so the same eleven caps are repeated under each henchman's
// id.
std::vector<RecordBytes> starCapRows() {
    std::vector<RecordBytes> rows;
    for (const OldHenchman& h : kOldHenchmen)
        for (int star = 0; star <= kTopStar; ++star) {
            RecordBytes r(sizeof(tagMaChaiStarUpRequireSet));
            r.i32(0, h.id).i32(offsetof(tagMaChaiStarUpRequireSet, star), star)
                .i32(offsetof(tagMaChaiStarUpRequireSet, maxLevel), henchmanMaxLevel(star));
            rows.push_back(r);
        }
    return rows;
}

// The newer table stores running totals and this one the steps between them: totals of 0, 100 and
// 250 at levels 1 to 3 would give 100 for level 1 and 150 for level 2. The last row asks
// henchmanLevelExp for kHenchmanTopLevel + 1, so that function must give a total one level past
// the top.
std::vector<RecordBytes> experienceRows() {
    std::vector<RecordBytes> rows;
    // Experience from the start of a level to the next, as the newer table's totals part it.
    for (int level = 1; level <= kHenchmanTopLevel; ++level) {
        RecordBytes r(sizeof(tagMaChaiExpSet));
        r.i32(0, level);
        for (int q = 0; q < 4; ++q)
            r.i32(offsetof(tagMaChaiExpSet, exp) + 4 * static_cast<size_t>(q),
                  henchmanLevelExp(level + 1, danOfQuality(q)) - henchmanLevelExp(level, danOfQuality(q)));
        rows.push_back(r);
    }
    return rows;
}

// Each material is a pair of integers, 8 bytes in all: for m = 2 the first lies 16 bytes into
// materials and the second 20.
std::vector<RecordBytes> equipmentRows() {
    std::vector<RecordBytes> rows;
    for (const HenchmanEquipRow& e : kHenchmanEquips) {
        RecordBytes r(sizeof(tagMaChaiEquipSet));
        r.i32(0, e.id)
            .text(offsetof(tagMaChaiEquipSet, name), 30, e.name)
            .text(offsetof(tagMaChaiEquipSet, icon), 20, e.icon)
            .i32(offsetof(tagMaChaiEquipSet, quality), e.quality)
            .i32(offsetof(tagMaChaiEquipSet, level), e.level)
            .i32(offsetof(tagMaChaiEquipSet, kind), e.kind);
        for (size_t m = 0; m < 3; ++m) {
            r.i32(offsetof(tagMaChaiEquipSet, materials) + 8 * m, e.materials[m][0]);
            r.i32(offsetof(tagMaChaiEquipSet, materials) + 8 * m + 4, e.materials[m][1]);
        }
        for (size_t k = 0; k < 3; ++k) r.i32(offsetof(tagMaChaiEquipSet, attr) + 4 * k, e.attr[k]);
        rows.push_back(r);
    }
    return rows;
}

}  // namespace

// The row is its id 6, the number of values, 3, and then the three weights as floats from byte 8
// on. At 1 each they leave the level growth unscaled, which the equality with the newer figures
// rests on.
table_writer::RecordBytes oldHenchmanLevelWeightsRow() {
    RecordBytes r(sizeof(tagFormulaConstantSet));
    r.i32(0, 6).i32(4, 3).f32(8, 1.0f).f32(12, 1.0f).f32(16, 1.0f);
    return r;
}

// Stops at the first table that cannot be written and leaves its path in `error`; tables already
// written remain.
bool writeSampleOldHenchmanTables(const std::string& root, std::string& error) {
    return writeTableRows(root, "MaChaiSet", sizeof(tagMaChaiSet), henchmanRows(), error) &&
           writeTableRows(root, "MaChaiLevelUpProperSet", sizeof(tagMaChaiLevelUpProperSet), levelGrowthRows(), error) &&
           writeTableRows(root, "MaChaiStarUpProperSet", sizeof(tagMaChaiStarUpProperSet), starGrowthRows(), error) &&
           writeTableRows(root, "MaChaiStarUpRequireSet", sizeof(tagMaChaiStarUpRequireSet), starCapRows(), error) &&
           writeTableRows(root, "MaChaiExpSet", sizeof(tagMaChaiExpSet), experienceRows(), error) &&
           writeTableRows(root, "MaChaiEquipSet", sizeof(tagMaChaiEquipSet), equipmentRows(), error);
}

}  // namespace sample_data

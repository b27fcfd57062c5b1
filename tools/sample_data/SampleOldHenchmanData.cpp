#include "SampleOldHenchmanData.h"

#include <cstddef>
#include <vector>

#include "SampleBattleData.h"
#include "SampleHenchmanEquips.h"
#include "SampleKitData.h"
#include "inc/tables/HenchmanRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

namespace {

struct OldHenchman {
    int id;
    const char* name;
    int base[3];
    float growth[3], growthPerStar[3];
    int attrPerStar[3];
};
constexpr OldHenchman kOldHenchmen[] = {
    {101001, "赤焰", {500, 60, 30}, {20, 3, 2}, {4, 1, 0.5f}, {50, 6, 3}},
    {101002, "青锋", {400, 50, 25}, {16, 2.5f, 1.5f}, {3, 0.5f, 0.5f}, {40, 5, 2}},
    {101003, "白羽", {300, 40, 20}, {12, 2, 1}, {2, 0.5f, 0.25f}, {30, 4, 2}},
    {102001, "玄甲", {800, 90, 60}, {30, 4, 4}, {6, 1, 1}, {80, 9, 6}},
    {103001, "紫电", {1200, 130, 80}, {40, 6, 5}, {8, 1.5f, 1}, {120, 13, 8}}};
constexpr int kTopStar = 10, kTopLevel = 110;

std::vector<RecordBytes> henchmanRows() {
    std::vector<RecordBytes> rows;
    for (const OldHenchman& h : kOldHenchmen) {
        RecordBytes r(sizeof(tagMaChaiSet));
        r.i32(0, h.id)
            .text(offsetof(tagMaChaiSet, name), 46, h.name)
            .i32(offsetof(tagMaChaiSet, avatarId), kHenchmanAvatar)
            .text(offsetof(tagMaChaiSet, fightName), 30, "fight")
            .f32(offsetof(tagMaChaiSet, modelSize), 1.0f);
        for (size_t k = 0; k < 3; ++k) r.i32(offsetof(tagMaChaiSet, baseAttr) + 4 * k, h.base[k]);
        rows.push_back(r);
    }
    return rows;
}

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

std::vector<RecordBytes> starCapRows() {
    std::vector<RecordBytes> rows;
    for (const OldHenchman& h : kOldHenchmen)
        for (int star = 0; star <= kTopStar; ++star) {
            RecordBytes r(sizeof(tagMaChaiStarUpRequireSet));
            r.i32(0, h.id).i32(offsetof(tagMaChaiStarUpRequireSet, star), star)
                .i32(offsetof(tagMaChaiStarUpRequireSet, maxLevel), 10 + 10 * star);
            rows.push_back(r);
        }
    return rows;
}

std::vector<RecordBytes> experienceRows() {
    std::vector<RecordBytes> rows;
    for (int level = 1; level <= kTopLevel; ++level) {
        RecordBytes r(sizeof(tagMaChaiExpSet));
        r.i32(0, level);
        for (int q = 0; q < 4; ++q)
            r.i32(offsetof(tagMaChaiExpSet, exp) + 4 * static_cast<size_t>(q), 100 * level + 100 * q);
        rows.push_back(r);
    }
    return rows;
}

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

bool writeSampleOldHenchmanTables(const std::string& root, std::string& error) {
    return writeTableRows(root, "MaChaiSet", sizeof(tagMaChaiSet), henchmanRows(), error) &&
           writeTableRows(root, "MaChaiLevelUpProperSet", sizeof(tagMaChaiLevelUpProperSet), levelGrowthRows(), error) &&
           writeTableRows(root, "MaChaiStarUpProperSet", sizeof(tagMaChaiStarUpProperSet), starGrowthRows(), error) &&
           writeTableRows(root, "MaChaiStarUpRequireSet", sizeof(tagMaChaiStarUpRequireSet), starCapRows(), error) &&
           writeTableRows(root, "MaChaiExpSet", sizeof(tagMaChaiExpSet), experienceRows(), error) &&
           writeTableRows(root, "MaChaiEquipSet", sizeof(tagMaChaiEquipSet), equipmentRows(), error);
}

}  // namespace sample_data

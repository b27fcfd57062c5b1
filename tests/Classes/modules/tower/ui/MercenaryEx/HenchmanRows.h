/*
 * Builds table rows and a server answer in memory, with round figures that let a test work out its
 * expected values by hand. Most row builders take a row from tableRow for an id and overwrite the
 * fields that matter, and each returns its result by value, so no state is shared. The builders
 * fit together: the level caps by star end where the experience rows end, and a henchman row can
 * be passed on to have its attributes damaged. Setting the rows into the tables is left to the
 * caller.
 */
#pragma once
// Rows of the henchman tables the henchman screens' tests set.
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MaChaiListAnswer.pb.h"
#include "inc/GameConfigData.h"
#include "support/TableRows.h"

inline tagMachaiExSet henchman(int id, int dan, const char* name) {
    tagMachaiExSet r = tableRow<tagMachaiExSet>(id);
    // At most size - 1 bytes are copied, so a longer name is cut and the last byte keeps what
    // tableRow put there.
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.expClass = dan;
    r.quality = 1;
    // Id 1012 gets chip item 78012. Ids that differ by a multiple of 100 share an item.
    r.chipItem = 78000 + id % 100;
    r.maxStar = 5;
    r.avatarId = 999999;  // no avatar row: no figure
    r.attrCount = 1;
    r.attrs[0] = {1.0f, 100.0f, 10.0f};
    return r;
}
inline tagMachaiStarUpExSet star(int id) {
    tagMachaiStarUpExSet r = tableRow<tagMachaiStarUpExSet>(id);
    r.chips = 10;
    r.baseFactor = r.growthFactor = 1.0f;
    // Star 0 allows level 10, star 2 level 30, and star 5, the highest a henchman row allows,
    // level 60.
    r.maxLevel = 10 * (id + 1);
    return r;
}
inline std::vector<tagMachaiExpExSet> expRows() {
    std::vector<tagMachaiExpExSet> rows;
    for (int level = 1; level <= 60; ++level) {
        tagMachaiExpExSet r = tableRow<tagMachaiExpExSet>(level);
        // The totals are cumulative and equal for every class: 0 at level 1, 100 at level 2, 5900
        // at level 60.
        for (int d = 0; d < fightNS::kMachaiExpClassCount; ++d) r.totalExp[d] = 100 * (level - 1);
        rows.push_back(r);
    }
    return rows;
}
inline tagMachaiQingyiExSet tie(int id, const char* name, int a, int b) {
    tagMachaiQingyiExSet r = tableRow<tagMachaiQingyiExSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.memberCount = 2;
    r.members[0] = a;
    r.members[1] = b;
    r.attrCount = 1;
    r.attrs[0].type = 1;
    r.attrs[0].value = 100;
    return r;
}
// The position in the list gives the slot, counted from 1: levels {10, 20} open slot 1 at 10 and
// slot 2 at 20. An empty list gives no rows.
inline std::vector<tagMachaiYuanhuExSet> slotRows(int dan, std::vector<uint32_t> levels) {
    std::vector<tagMachaiYuanhuExSet> rows;
    for (size_t i = 0; i < levels.size(); ++i) {
        tagMachaiYuanhuExSet r{};
        r.dan = dan;
        r.slot = static_cast<int32_t>(i + 1);
        r.openLevel = levels[i];
        rows.push_back(r);
    }
    return rows;
}
// A henchman row whose first attribute is damaged as a case says, then attack 200: a type that
// names no attribute leaves its row out (attack comes first), a figure off the int range shows
// the range's nearest end and NaN 0. The record's life figure is the case's.
struct DamagedAttrCase {
    const char* name;
    float type;
    float life;
    const char* firstTitle;
    const char* lifeText;
};
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr DamagedAttrCase kDamagedAttrCases[] = {
    {"typeNotANumber", kNaN, 130.0f, "Attack", "130"},
    {"typeFarAbove", 1e12f, 130.0f, "Attack", "130"},
    {"typeFarBelow", -1e12f, 130.0f, "Attack", "130"},
    {"lifeNotANumber", 1.0f, kNaN, "Life", "0"},
    {"lifeFarAbove", 1.0f, 3e9f, "Life", "2147483647"},
    {"lifeFarBelow", 1.0f, -3e9f, "Life", "-2147483648"},
};
// Works on a copy, so the caller's row stays intact. The sound attack entry comes second, so it
// becomes the first title when the damaged one is left out.
inline tagMachaiExSet damagedAttrs(tagMachaiExSet r, float type) {
    r.attrCount = 2;
    r.attrs[0] = {type, 100.0f, 10.0f};
    r.attrs[1] = {2.0f, 200.0f, 0.0f};
    return r;
}
inline std::string damagedCaseName(const ::testing::TestParamInfo<DamagedAttrCase>& info) { return info.param.name; }

inline tagTipAttribute attrName(int id, const char* name) {
    tagTipAttribute r = tableRow<tagTipAttribute>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    return r;
}
inline tagFormulaConstantSet weights(float lifeWeight) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(1);
    r.value1 = 1;
    // The weight is copied as raw float bytes to offset 8, so this must follow any change to the
    // row's layout.
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + 8, &lifeWeight, sizeof(lifeWeight));
    return r;
}


// One henchman's record; tests fill it by position, so the order of the fields matters.
struct Served {
    int id, pos, state, statepos, fc;
};

// The list answer 164 as the server would send it: star 2, quality 1, no experience.
inline MaChaiListAnswer henchmanList(const std::vector<Served>& records, uint32_t level) {
    MaChaiListAnswer a;
    a.set_result(0);
    a.set_playerid(1);
    // Records keep the caller's order and share one level. The casts would turn a negative figure
    // into a huge unsigned one.
    for (const Served& s : records) {
        MaChaiData* d = a.add_data();
        d->set_id(static_cast<uint32_t>(s.id));
        d->set_pos(static_cast<uint32_t>(s.pos));
        d->set_state(static_cast<uint32_t>(s.state));
        d->set_statepos(static_cast<uint32_t>(s.statepos));
        d->set_starexp(0);
        d->set_levelexp(0);
        d->set_fc(static_cast<uint32_t>(s.fc));
        d->set_lv(level);
        d->set_star_lv(2);
        d->set_quality(1);
        d->set_quality_lv(0);
    }
    return a;
}

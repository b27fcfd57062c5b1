// A henchman list of 300 records applied as it arrives (164: rows looked up, experience, chip,
// price and attribute figures per record, records refilled in place, supports placed, 2000
// posted), against parsing the same body alone. The counters give each side and their ratio.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchTableRows.h"
#include "HandledAgainstParse.h"
#include "MaChaiListAnswer.pb.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GameConfigData.h"

namespace {

constexpr int kRecords = 300;
constexpr int kKinds = 30;

std::string listBody() {
    MaChaiListAnswer a;
    a.set_result(0);
    a.set_playerid(1);
    for (int i = 0; i < kRecords; ++i) {
        MaChaiData* d = a.add_data();
        // Ten records share each of the 30 ids, and fillTables makes a row for the same 101000 to
        // 101029; both take the range from kKinds.
        d->set_id(static_cast<uint32_t>(101000 + i % kKinds));
        d->set_pos(static_cast<uint32_t>(i));
        // The first 15 records have state 1 and take statepos 1 to 15, one each; the rest have 0
        // in both fields.
        d->set_state(i < 15 ? 1 : 0);
        d->set_statepos(i < 15 ? static_cast<uint32_t>(i + 1) : 0);
        d->set_starexp(0);
        d->set_levelexp(static_cast<uint32_t>(i * 10));
        d->set_fc(static_cast<uint32_t>(1000 + i));
        d->set_lv(1);
        // Because 30 is a multiple of 3, star level and experience class move together: record i
        // has star i % 3 and a kind whose expClass is 1 + i % 3.
        d->set_star_lv(static_cast<uint32_t>(i % 3));
        d->set_quality(1);
        d->set_quality_lv(0);
    }
    // The three repeated fields run in parallel, so each pass must add one value to each of them.
    for (uint32_t s = 1; s <= 3; ++s) {
        a.add_section_id(s);
        a.add_section_slot(50);
        a.add_section_buy_count(0);
    }
    std::string body;
    a.SerializeToString(&body);
    return body;
}

void fillTables() {
    fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
    std::vector<tagMachaiExSet> henchmen;
    for (int k = 0; k < kKinds; ++k) {
        tagMachaiExSet r = row<tagMachaiExSet>(101000 + k);
        r.expClass = 1 + k % 3;
        r.chipItem = 78000 + k;
        r.maxStar = 5;
        r.attrCount = 3;
        r.attrs[0] = {1.0f, 100.0f, 10.0f};
        r.attrs[1] = {2.0f, 20.0f, 2.0f};
        r.attrs[2] = {3.0f, 10.0f, 1.0f};
        henchmen.push_back(r);
    }
    putRows(store.m_MachaiExSet, henchmen);
    std::vector<tagMachaiStarUpExSet> stars;
    // Rows 0 to 5 reach the maxStar of 5 set above. maxLevel grows from 10 to 35, which stays
    // within the 40 level rows below.
    for (int s = 0; s <= 5; ++s) {
        tagMachaiStarUpExSet r = row<tagMachaiStarUpExSet>(s);
        r.chips = 10 * (s + 1);
        r.baseFactor = r.growthFactor = 1.0f + static_cast<float>(s);
        r.maxLevel = 10 + 5 * s;
        stars.push_back(r);
    }
    putRows(store.m_MachaiStarUpExSet, stars);
    std::vector<tagMachaiExpExSet> levels;
    for (int l = 1; l <= 40; ++l) {
        tagMachaiExpExSet r = row<tagMachaiExpExSet>(l);
        // Column 1 holds 0, 200, 600, 1200, 2000, 3000 for levels 1 to 6, so the largest levelexp
        // in the body, 2990, falls just short of its sixth step. Column 0 stays at zero.
        for (int d = 0; d < fightNS::kMachaiExpClassCount; ++d) r.totalExp[d] = d * 100 * l * (l - 1);
        levels.push_back(r);
    }
    putRows(store.m_MachaiExpExSet, levels);
    tagFormulaConstantSet weights = row<tagFormulaConstantSet>(1);
    tagFormulaConstantSet prices = row<tagFormulaConstantSet>(40);
    prices.value1 = 3;
    putRows(store.m_FormulaConstant, {weights, prices});
}

void HenchmanListAgainstParse(benchmark::State& state) {
    fillTables();
    // Called for its effect alone: the manager has to exist to hear message 164.
    fightNS::MercenaryManagerEx::getInstance();
    handledAgainstParse<MaChaiListAnswer>(state, 164, listBody());
}
BENCHMARK(HenchmanListAgainstParse)->UseManualTime();

}  // namespace

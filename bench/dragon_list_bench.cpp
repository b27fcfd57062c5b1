// The dragon pattern's list answer of 500 lit points (178: the lit set, the totals with their
// per-ten-thousand rises in answer order, the progress over 20 maps of 25 points and the map
// to show, the bonuses of the completed maps) against parsing the same body alone
// (HandledAgainstParse.h). The model runs without its screen, so nothing is drawn.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTableRows.h"
#include "DragonListAnswer.pb.h"
#include "HandledAgainstParse.h"
#include "inc/GameConfigData.h"
#include "inc/tables/FashionWingRecords.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIModle.h"

namespace {

constexpr int kMaps = 20, kPointsPerMap = 25;

// Map m (id 1000 + m) holds points 25m + 1 to 25m + 25, each after the one before; every third
// is a side point; the pairs cycle through the totals, their rises and types nobody counts.
void putTables() {
    std::vector<tagDragonSet> points;
    const int pairs[][2] = {{1, 120}, {2, 30}, {21, 150}, {10, 25}, {3, 12}, {22, 80}, {44, 9}, {6, 4}};
    for (int m = 0; m < kMaps; ++m)
        for (int j = 0; j < kPointsPerMap; ++j) {
            const int id = m * kPointsPerMap + j + 1;
            tagDragonSet p = row<tagDragonSet>(id);
            p.mapId = 1000 + m;
            p.prevId = id - 1;
            p.kind = j % 3 == 2 ? 2 : 1;
            p.attrCount = 2;
            for (int k = 0; k < 2; ++k) {
                p.attrs[k].type = pairs[(id + k) % 8][0];
                p.attrs[k].value = pairs[(id + k) % 8][1];
            }
            points.push_back(p);
        }
    std::vector<tagDragonDesignMapSet> maps;
    for (int m = 0; m < kMaps; ++m) {
        tagDragonDesignMapSet r = row<tagDragonDesignMapSet>(1000 + m);
        r.attrCount = 3;
        r.attrs[0] = {1, 100};
        r.attrs[1] = {2, 10};
        r.attrs[2] = {21, 20};
        maps.push_back(r);
    }
    fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
    putRows(t->m_DragonSet, points);
    putRows(t->m_DragonDesignMapSet, maps);
}

std::string listBody() {
    DragonListAnswer a;
    a.set_result(0);
    for (int id = 1; id <= kMaps * kPointsPerMap; ++id) a.add_dragon(static_cast<uint32_t>(id));
    std::string body;
    a.SerializeToString(&body);
    return body;
}

void ListOf500AgainstParse(benchmark::State& state) {
    putTables();
    fightNS::DragonDesignUIModle model;
    model.inited();
    handledAgainstParse<DragonListAnswer>(state, 178, listBody());
    if (model.m_litPoints.size() != static_cast<size_t>(kMaps * kPointsPerMap))
        state.SkipWithError("the list was not taken");
}
BENCHMARK(ListOf500AgainstParse)->UseManualTime();

}  // namespace

// The bag with 500 items.
//
// RefreshAgainstParse: a bag answer (27, type 1) handled as it arrives (the item part cleared,
// filled and sorted through the item table), against parsing the same body alone.
// CountAgainstPlainLoop: getNumByTypeAndID over those 500 items, against a plain loop summing
// the same counts out of a vector.
// Both sides run in the same benchmark in alternating blocks, so a busy machine slows them
// alike; the counters give each side and their ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "ListBagAnswer.pb.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kItems = 500;

double seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// 500 item rows in 8 sort classes, put into the store for the benchmark's run.
struct ItemRows {
    ItemRows() : rows(kItems) {
        for (int i = 0; i < kItems; ++i) {
            std::memset(&rows[i], 0, sizeof(tagItemAttrSet));
            rows[i].id = 80000 + i;
            rows[i].kind = (i * 7) % 8;
        }
        table.m_mapData.clear();
        table.m_pData = rows.data();
        table.m_iCount = kItems;
        for (tagItemAttrSet& r : rows) table.m_mapData.emplace(r.id, &r);
    }
    ~ItemRows() {
        table.m_mapData.clear();
        table.m_pData = nullptr;
        table.m_iCount = 0;
    }
    ResMapTempete<tagItemAttrSet>& table = fightNS::GameConfigData::getInstance()->m_ItemAttrSet;
    std::vector<tagItemAttrSet> rows;
};

std::string bagBody() {
    ListBagAnswer a;
    a.set_result(0);
    a.set_bagtype(1);
    a.set_validitembagnum(kItems);
    for (int i = 0; i < kItems; ++i) {
        BagItemProp* p = a.add_item();
        p->set_pos(i);
        p->set_id(80000 + (i * 37) % kItems);
        p->set_num(1 + i % 9);
    }
    std::string body;
    a.SerializeToString(&body);
    return body;
}

void RefreshAgainstParse(benchmark::State& state) {
    ItemRows rows;
    const std::string body = bagBody();
    fightNS::GameServerData::getInstance();
    double refreshTime = 0, parseTime = 0;
    bool refreshFirst = true;
    for (auto _ : state) {
        double block = 0;
        for (int side = 0; side < 2; ++side) {
            ListBagAnswer a;
            const Clock::time_point start = Clock::now();
            a.ParseFromString(body);
            if ((side == 0) == refreshFirst) {
                ServerTool::getInstance()->sendMsg(27, &a);
                block = seconds(start, Clock::now());
            } else {
                benchmark::DoNotOptimize(a.item_size());
                parseTime += seconds(start, Clock::now());
            }
        }
        refreshFirst = !refreshFirst;
        refreshTime += block;
        state.SetIterationTime(block);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["refresh_us"] = refreshTime * 1e6 / n;
    state.counters["parse_us"] = parseTime * 1e6 / n;
    state.counters["ratio"] = refreshTime / parseTime;
}
BENCHMARK(RefreshAgainstParse)->UseManualTime();

void CountAgainstPlainLoop(benchmark::State& state) {
    ItemRows rows;
    ListBagAnswer a;
    a.ParseFromString(bagBody());
    fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
    ServerTool::getInstance()->sendMsg(27, &a);
    std::vector<std::pair<uint32_t, int>> plain;
    for (const fightNS::ItemBase& i : bag->getItems()) plain.emplace_back(i.id, i.count);
    double countTime = 0, loopTime = 0;
    bool countFirst = true;
    int id = 80000;
    for (auto _ : state) {
        double block = 0;
        for (int side = 0; side < 2; ++side) {
            const Clock::time_point start = Clock::now();
            if ((side == 0) == countFirst) {
                benchmark::DoNotOptimize(bag->getNumByTypeAndID(id, 1));
                block = seconds(start, Clock::now());
            } else {
                int n = 0;
                for (const auto& [itemId, count] : plain)
                    if (itemId == static_cast<uint32_t>(id)) n += count;
                benchmark::DoNotOptimize(n);
                loopTime += seconds(start, Clock::now());
            }
        }
        id = 80000 + (id - 79999) % kItems;
        countFirst = !countFirst;
        countTime += block;
        state.SetIterationTime(block);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["count_ns"] = countTime * 1e9 / n;
    state.counters["loop_ns"] = loopTime * 1e9 / n;
    state.counters["ratio"] = countTime / loopTime;
}
BENCHMARK(CountAgainstPlainLoop)->UseManualTime();

}  // namespace

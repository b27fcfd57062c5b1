// The word filter over 2,000 table words on a 100-byte chat line.
//
// The yardstick is the same 2,000 words searched in the same line with plain
// std::string::find (no table walk, no replacement, which never happens on this clean line).
// Both run in the same benchmark, in alternating blocks, so that a busy machine slows them
// alike; the counters give each side per line and their ratio: what is left between them is
// the cost of reading the words out of the table rows.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/DirtyWordsManage.h"
#include "inc/GameConfigData.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWords = 2000;

double seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

void FilterAgainstPlainFind(benchmark::State& state) {
    std::vector<tagDirtyWords> rows(kWords);
    std::vector<std::string> words;
    for (int i = 0; i < kWords; ++i) {
        std::memset(&rows[i], 0, sizeof(tagDirtyWords));
        rows[i].id = i + 1;
        char word[16];
        std::snprintf(word, sizeof(word), "bad%04dword", i);
        std::memcpy(rows[i].word, word, std::strlen(word));
        words.push_back(word);
    }
    ResMapTempete<tagDirtyWords>& table = fightNS::GameConfigData::getInstance()->m_DirtyWords;
    table.m_pData = rows.data();
    table.m_iCount = kWords;
    for (tagDirtyWords& r : rows) table.m_mapData.emplace(r.id, &r);

    std::string line;
    while (line.size() < 100) line += "a clean chat line, ";
    line.resize(100);

    double filterTime = 0, findTime = 0;
    bool filterFirst = true;
    size_t found = 0;
    for (auto _ : state) {
        double filterBlock = 0;
        for (int side = 0; side < 2; ++side) {
            const Clock::time_point start = Clock::now();
            if ((side == 0) == filterFirst) {
                std::string text = line;
                benchmark::DoNotOptimize(fightNS::DirtyWordsManage::checkTheStrAndChange(text));
                filterBlock = seconds(start, Clock::now());
            } else {
                for (const std::string& w : words) found += line.find(w) != std::string::npos;
                benchmark::DoNotOptimize(found);
                findTime += seconds(start, Clock::now());
            }
        }
        filterFirst = !filterFirst;
        filterTime += filterBlock;
        state.SetIterationTime(filterBlock);
    }
    const double lines = static_cast<double>(state.iterations());
    state.counters["filter_us"] = filterTime * 1e6 / lines;
    state.counters["find_us"] = findTime * 1e6 / lines;
    state.counters["ratio"] = filterTime / findTime;
    table.m_mapData.clear();
    table.m_pData = nullptr;
    table.m_iCount = 0;
}
BENCHMARK(FilterAgainstPlainFind)->UseManualTime();

}  // namespace

// Table loading: one table of 100,000 records of 300 bytes read by the loader, beside reading
// and deciphering the same file with no record handling (the floor the loader is held to:
// within 1.5x of it), the same table into a holder with its id index, and the whole catalogue
// from fixture files.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "TableFileWriter.h"
#include "engine/FileUtils.h"
#include "inc/GameConfigData.h"
#include "inc/ResLoader.h"
#include "inc/ResMapTempete.h"

namespace {

#pragma pack(push, 1)
// The 4-byte id and the 296 bytes after it add up to the 300 that Fixtures writes as the big
// file's unit, so the struct and the fixture must change together.
struct Rec300 {
    int32_t id;
    unsigned char rest[296];
};
#pragma pack(pop)

constexpr int kRecords = 100000;

struct Fixtures {
    std::string dir;
    std::string bigTable;

    Fixtures() {
        // mkdtemp overwrites the X's in place, so the template has to be a writable array, not a
        // string literal.
        char tmpl[] = "/tmp/tables_bench_XXXXXX";
        dir = mkdtemp(tmpl);
        bigTable = dir + "/big.bin";
        table_writer::TableFile big;
        big.unit = 300;
        big.records.resize(size_t(kRecords) * 300);
        // Ids run from 1 to 100,000 and the other bytes repeat the low byte of i: for i = 299 the
        // record starts at byte 89,700, has id 300 and is filled with 43.
        for (int i = 0; i < kRecords; ++i) {
            table_writer::RecordBytes r(300);
            r.i32(0, i + 1).fill(4, 296, uint8_t(i));
            std::copy(r.bytes().begin(), r.bytes().end(), big.records.begin() + long(i) * 300);
        }
        table_writer::writeTableFile(bigTable, big);
        // Every catalogue table with 100 records.
        for (size_t t = 0; t < fightNS::GameConfigData::catalogueSize(); ++t) {
            const fightNS::GameTableEntry& e = fightNS::GameConfigData::catalogue()[t];
            table_writer::TableFile f;
            // The unit comes from the catalogue's own record size, so these files follow a table
            // whose struct grows or shrinks.
            f.unit = int32_t(e.recordSize);
            for (int i = 1; i <= 100; ++i) f.addRecord(table_writer::RecordBytes(e.recordSize).i32(0, i).i32(4, i));
            table_writer::writeTableFile(dir + "/excelData/" + e.name + ".bin", f);
        }
        cocos2d::FileUtils::getInstance()->setSearchPaths({dir});
    }

    ~Fixtures() {
        const std::string cmd = "rm -rf '" + dir + "'";
        if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "cannot remove %s\n", dir.c_str());
    }
};

// Built on the first call, which every benchmark here makes ahead of its loop, so writing the
// files is not timed. The destructor removes the directory at exit.
const Fixtures& fixtures() {
    static Fixtures f;
    return f;
}

void BM_ReadAndDecipherOnly(benchmark::State& state) {
    const std::string& path = fixtures().bigTable;
    for (auto _ : state) {
        cocos2d::Data data = cocos2d::FileUtils::getInstance()->getDataFromFile(path);
        decode_file_data(&data);
        benchmark::DoNotOptimize(data.getBytes());
    }
    // 30,000,140 bytes an iteration, the same sum as in BM_LoadTemplateCfg, so the two rates
    // compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * (140 + int64_t(kRecords) * 300));
}
BENCHMARK(BM_ReadAndDecipherOnly)->Unit(benchmark::kMillisecond);

void BM_LoadTemplateCfg(benchmark::State& state) {
    const std::string& path = fixtures().bigTable;
    for (auto _ : state) {
        Rec300* records = nullptr;
        int count = 0;
        if (LoadTemplateCfg<Rec300>(path.c_str(), &records, &count) != 0 || count != kRecords)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(records);
        // The array belongs to the caller. Freeing it inside the loop puts the release in the
        // measured time and keeps iterations from piling up 30 MB each.
        delete[] records;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * (140 + int64_t(kRecords) * 300));
}
BENCHMARK(BM_LoadTemplateCfg)->Unit(benchmark::kMillisecond);

void BM_HolderLoadWithIndex(benchmark::State& state) {
    const std::string& path = fixtures().bigTable;
    ResMapTempete<Rec300> holder;
    for (auto _ : state) {
        if (holder.loadData(path.c_str()) != 0) state.SkipWithError("load failed");
        // Ids start at 1, so kRecords is the id of the last record.
        benchmark::DoNotOptimize(holder.getDataById(kRecords));
    }
}
BENCHMARK(BM_HolderLoadWithIndex)->Unit(benchmark::kMillisecond);

void BM_WholeCatalogue(benchmark::State& state) {
    // Called for its side effect: the files must exist and the search path be set before loadData
    // runs.
    fixtures();
    static fightNS::GameConfigData* store = new fightNS::GameConfigData();
    for (auto _ : state) {
        if (store->loadData() != 0) state.SkipWithError("catalogue failed");
    }
    state.counters["tables"] = double(fightNS::GameConfigData::catalogueSize());
}
BENCHMARK(BM_WholeCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

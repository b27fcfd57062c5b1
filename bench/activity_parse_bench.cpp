// The activity document of 200 resources, all present on disk with their digests, parsed (each
// file read whole and its MD5 compared), beside reading the same 200 files plainly. The ratio
// of the two is the cost of the document and of the digests over the reads every check needs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ActivityParser.h"
#include "modules/active/ResourceCheck.h"

namespace {

constexpr int kFiles = 200;

const std::string& folder() {
    static const std::string path = [] {
        std::string p = std::filesystem::temp_directory_path().string() + "/activity_parse_bench_" +
                        std::to_string(static_cast<long>(::getpid())) + "/";
        std::filesystem::create_directories(p);
        std::string resources;
        for (int i = 0; i < kFiles; ++i) {
            const std::string name = "res/r" + std::to_string(i) + ".png";
            std::filesystem::create_directories(p + "res");
            const std::string bytes(2048 + i, static_cast<char>('a' + i % 26));
            std::ofstream(p + name, std::ios::binary) << bytes;
            resources += std::string(i ? "," : "") + "{\"r-path\":\"" + name + "\",\"md5\":\"" + fightNS::md5Hex(bytes) + "\"}";
        }
        std::ofstream(p + "config.json") << "{\"res_root\":\"http://h/\",\"resources\":[" << resources
                                         << "],\"config\":[{\"type\":\"Text\"}]}";
        cocos2d::FileUtils::getInstance()->setWritablePath(p);
        // Kept apart from the static, which is gone by the time exit handlers run.
        static const std::string* made = new std::string(p);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*made, ec);
        });
        return p;
    }();
    return path;
}

void ParseDocumentWithDigests(benchmark::State& state) {
    const std::string& dir = folder();
    fightNS::ActivityParser parser(dir);
    for (auto _ : state) {
        if (!parser.parser("config.json") || !parser.getDownloadUnits().empty()) state.SkipWithError("not all present");
        // The present files are counted on a later frame; drop those tasks.
        cocos2d::Director::getInstance()->mainLoop(0);
    }
}

void ReadFilesPlainly(benchmark::State& state) {
    const std::string& dir = folder();
    for (auto _ : state) {
        size_t total = 0;
        for (int i = 0; i < kFiles; ++i) {
            std::ifstream in(dir + "res/r" + std::to_string(i) + ".png", std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            total += bytes.size();
        }
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(ParseDocumentWithDigests)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadFilesPlainly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Where the time from launch to the first scene goes, phase by phase, on the build's sample
// data: the offscreen GL context (made once a process, so measured once), the standard
// programs compiled and linked, every PNG picture of the sample data decoded once (each file
// once an iteration, as a launch does, not a cached texture), and the configuration tables
// read. Against them, the plain baseline: the same PNG files only read into memory, so the
// decode's share is its time less the baseline's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLContext.h"
#include "engine/GLProgramCache.h"
#include "engine/Image.h"
#include "inc/GameConfigData.h"

namespace {

std::vector<std::string> samplePictures() {
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(SAMPLE_DATA_DIR, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".png") files.push_back(it->path().string());
    return files;
}

void BM_GLContextCreation(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool available = cocos2d::GLContext::getInstance()->isAvailable();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        if (!available) state.SkipWithError("no offscreen GL context");
    }
}
// The first call makes the context; a later one only finds it.
BENCHMARK(BM_GLContextCreation)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StandardProgramsBuilt(benchmark::State& state) {
    if (!cocos2d::GLContext::getInstance()->isAvailable()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    for (auto _ : state) {
        cocos2d::GLProgramCache::destroyInstance();
        benchmark::DoNotOptimize(cocos2d::GLProgramCache::getInstance());
    }
    cocos2d::GLProgramCache::destroyInstance();
}
BENCHMARK(BM_StandardProgramsBuilt)->Unit(benchmark::kMillisecond);

void BM_SamplePicturesRead(benchmark::State& state) {
    const std::vector<std::string> files = samplePictures();
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            bytes += static_cast<int64_t>(data.size());
            benchmark::DoNotOptimize(data.data());
        }
    }
    state.counters["pictures"] = static_cast<double>(files.size());
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_SamplePicturesRead)->Unit(benchmark::kMillisecond);

void BM_SamplePicturesDecoded(benchmark::State& state) {
    const std::vector<std::string> files = samplePictures();
    if (files.empty()) {
        state.SkipWithError("no sample pictures");
        return;
    }
    int64_t pixels = 0;
    for (auto _ : state) {
        for (const std::string& file : files) {
            auto* image = new cocos2d::Image();
            if (image->initWithImageFile(file)) pixels += static_cast<int64_t>(image->getWidth()) * image->getHeight();
            image->release();
        }
    }
    state.counters["pictures"] = static_cast<double>(files.size());
    state.counters["pixels_per_second"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SamplePicturesDecoded)->Unit(benchmark::kMillisecond);

void BM_TablesRead(benchmark::State& state) {
    cocos2d::FileUtils::getInstance()->setSearchPaths({std::string(SAMPLE_DATA_DIR) + "/"});
    if (std::freopen("/dev/null", "w", stderr) == nullptr) return;  // log lines are not measured
    for (auto _ : state) fightNS::GameConfigData::getInstance()->loadData();
}
BENCHMARK(BM_TablesRead)->Unit(benchmark::kMillisecond);

}  // namespace

// The HTTP side services' readers: a 2,000-entry server list parsed into sorted entries
// beside a bare RapidJSON parse of the same text, and unpacking a pack of 2,000 small files
// (safe-name checks, temporary names, progress) beside a plain minizip loop writing them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include <minizip/unzip.h>
#include <rapidjson/document.h>

#include "ZipWriter.h"
#include "engine/FileUtils.h"
#include "modules/login/DecompressManager.h"
#include "modules/login/ServerManager.h"

namespace {

constexpr int kEntries = 2000;

std::string serverList() {
    std::string text = "[";
    // Ids run from 2000 down to 1, so the text arrives in exactly the reverse of ascending order
    // and the sort has real work to do. The comma goes before each entry but the first.
    for (int i = kEntries; i >= 1; --i) {
        if (i != kEntries) text += ",";
        text += "{\"id\":\"" + std::to_string(i) + "\",\"serverId\":\"" + std::to_string(i) +
                "\",\"serverName\":\"server " + std::to_string(i) +
                "\",\"channel\":\"1000\",\"serverIp\":\"127.0.0.1\",\"port1\":\"9000\",\"port2\":\"9001\","
                "\"status\":\"1\",\"friendFunc\":\"0x3\",\"funcode\":\"1\",\"opentime\":\"1700000000\"}";
    }
    return text + "]";
}

// Owns a temporary directory with the archive in it. Both unpacking benchmarks write below the
// same directory, so the destructor removes their output as well.
struct Pack {
    std::string dir;
    std::string zip;
    Pack() {
        // mkdtemp replaces the six X characters in place, so the template has to be a writable
        // array rather than a pointer to a literal.
        char tmpl[] = "/tmp/http_bench_XXXXXX";
        dir = mkdtemp(tmpl);
        zip = dir + "/res.jpg";
        std::vector<zip_writer::Entry> entries;
        // A directory entry comes first, which makes 2,001 entries for 2,000 files of 256 bytes
        // each.
        entries.push_back({"files/", ""});
        for (int i = 0; i < kEntries; ++i)
            entries.push_back({"files/f" + std::to_string(i) + ".txt", std::string(256, static_cast<char>('a' + i % 26))});
        std::string error;
        zip_writer::writeZip(zip, entries, error);
    }
    ~Pack() { std::system(("rm -rf '" + dir + "'").c_str()); }
};

const Pack& pack() {
    // Built on the first call and shared by both unpacking benchmarks; they ask for it before
    // their loops, so writing the archive is not timed. It is destroyed at normal program exit.
    static Pack p;
    return p;
}

void BM_ServerListParse(benchmark::State& state) {
    const std::string text = serverList();
    fightNS::ServerManager* m = fightNS::ServerManager::getInstance();
    for (auto _ : state) {
        m->parseJson(text);
        benchmark::DoNotOptimize(m->getServerList().data());
    }
}
BENCHMARK(BM_ServerListParse)->Unit(benchmark::kMicrosecond);

void BM_BareRapidJsonParse(benchmark::State& state) {
    const std::string text = serverList();
    for (auto _ : state) {
        // A new document each pass, so allocating and freeing its memory counts in the time.
        rapidjson::Document doc;
        doc.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(doc.IsArray());
    }
}
BENCHMARK(BM_BareRapidJsonParse)->Unit(benchmark::kMicrosecond);

void BM_UnpackPack(benchmark::State& state) {
    const Pack& p = pack();
    const std::string target = p.dir + "/update/";
    for (auto _ : state) {
        // Reset each pass, so a pass that reports no progress fails the check too. The value is
        // read as soon as the call returns, so the final 100 must have been reported by then.
        int last = 0;
        fightNS::DecompressManager::decompressNow(p.zip, target, [&](int v) { last = v; });
        if (last != 100) state.SkipWithError("unpacking failed");
    }
}
BENCHMARK(BM_UnpackPack)->Unit(benchmark::kMillisecond);

// The floor: minizip's own loop, writing each file straight to its name.
void BM_PlainMinizipLoop(benchmark::State& state) {
    const Pack& p = pack();
    const std::string target = p.dir + "/plain/";
    // fopen creates no directories, so the one the archive needs is made here, outside the timed
    // loop.
    cocos2d::FileUtils::getInstance()->createDirectory(target + "files");
    std::vector<char> buffer(1024);
    for (auto _ : state) {
        unzFile z = unzOpen64(p.zip.c_str());
        char name[512];
        for (int rc = unzGoToFirstFile(z); rc == UNZ_OK; rc = unzGoToNextFile(z)) {
            unz_file_info64 info;
            unzGetCurrentFileInfo64(z, &info, name, sizeof name, nullptr, 0, nullptr, 0);
            const std::string path = target + name;
            // Only the directory entry "files/" ends in a slash; it has no content to write.
            if (path.back() == '/') continue;
            unzOpenCurrentFile(z);
            FILE* out = std::fopen(path.c_str(), "wb");
            int n;
            // Each 256-byte file fits the buffer: one read returns 256, the next 0 and ends the
            // loop. A negative error code ends it as well.
            while ((n = unzReadCurrentFile(z, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
                std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out);
            std::fclose(out);
            unzCloseCurrentFile(z);
        }
        unzClose(z);
    }
}
BENCHMARK(BM_PlainMinizipLoop)->Unit(benchmark::kMillisecond);

}  // namespace

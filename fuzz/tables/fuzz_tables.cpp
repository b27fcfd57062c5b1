// Feeds arbitrary table files to the loader and a holder: every one must end in a record count
// or a negative code, never a read past the file or a write past the buffer. The input is the
// plain file; it is enciphered first so the loader's own decipher gives it back. Inputs whose
// first byte is even get the right magic, so the deeper checks are reached often.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "comm/TeaCipher.h"
#include "engine/Log.h"
#include "inc/ResLoader.h"
#include "inc/ResMapTempete.h"

namespace {

#pragma pack(push, 1)
struct Rec12 {
    int32_t id;
    int32_t a, b;
};
struct Rec300 {
    int32_t id;
    unsigned char rest[296];
};
#pragma pack(pop)

// One scratch file per process, removed at exit.
struct ScratchFile {
    std::string path = "/tmp/fuzz_tables_" + std::to_string(getpid()) + ".bin";
    ~ScratchFile() { std::remove(path.c_str()); }
};

const std::string& scratchPath() {
    static const ScratchFile file;
    return file.path;
}

bool writeFile(const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(scratchPath().c_str(), "wb");
    if (!f) return false;
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

template <typename T>
void loadTyped(const char* path) {
    T* records = nullptr;
    int count = 0;
    if (LoadTemplateCfg<T>(path, &records, &count) == 0) {
        // Unsigned, so ids of any value add without overflow.
        volatile uint32_t sum = 0;
        for (int i = 0; i < count; ++i) sum = sum + static_cast<uint32_t>(records[i].id);
    }
    delete[] records;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every refused table logs a line and the head checks print theirs; the fuzzer reports on
    // stderr, so the log goes quiet and standard output goes nowhere.
    cocos2d::setLogQuiet(true);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    if (size >= 4 && (data[0] & 1) == 0) {
        const uint8_t magic[4] = {'M', 'S', 'E', 'S'};
        for (int i = 0; i < 4; ++i) bytes[i] = magic[i];
    }
    tea_encipher_bytes(bytes.data(), bytes.size());
    if (!writeFile(bytes)) return 0;
    const char* path = scratchPath().c_str();

    loadTyped<Rec12>(path);
    loadTyped<Rec300>(path);

    // A caller buffer of fixed size with a record size picked by the input.
    std::vector<unsigned char> buffer(512);
    const int recordSize = size > 4 ? 1 + data[4] % 64 : 12;
    trl_specail_load(buffer.data(), static_cast<int>(buffer.size()), recordSize, path, "name", size > 5 ? data[5] & 1 : 0);

    ResMapTempete<Rec12> holder;
    holder.loadData(path);
    holder.getDataById(1);
    return 0;
}

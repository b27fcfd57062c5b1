/*
 * Holds one process-wide set of four key words behind a mutex and fills it, on first demand, from
 * the environment or from the built-in default. Later calls to words() return the same array,
 * while setFromHex and reload overwrite it in place under the same lock. settingError works apart
 * from that state: it parses the environment afresh and leaves the key alone.
 */
#include "comm/FrameKey.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace FrameKey {
namespace {

// Default for builds that set no key; the local game server and the data writers read the
// same setting, so all three agree without configuration.
constexpr uint32_t kDefaultKey[4] = {0x3A5F1C27u, 0x9B04E6D1u, 0x52C8A7F3u, 0x0E6D94B5u};

uint32_t g_key[4];
bool g_loaded = false;
std::mutex g_mutex;

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr const char* kMalformed =
    "GAME_FRAME_KEY is set but is not 32 hex digits (its value is not shown); set the key's 32 hex "
    "digits or unset it to use the built-in key";

// The caller must hold g_mutex, which also guards the static flag that limits the message to one
// per process.
void loadLocked() {
    const char* env = std::getenv(kEnvironmentVariable);
    if (!env || !parseHex(env, g_key)) {
        for (int i = 0; i < 4; ++i) g_key[i] = kDefaultKey[i];
        static bool reported = false;
        if (env != nullptr && !reported) {
            reported = true;
            std::fprintf(stderr, "%s\n", kMalformed);
        }
    }
    g_loaded = true;
}

}  // namespace

bool parseHex(const std::string& text, uint32_t out[4]) {
    if (text.size() != 32) return false;
    uint32_t words[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < 32; ++i) {
        int v = hexValue(text[i]);
        if (v < 0) return false;
        // Each digit pushes the earlier ones up four bits, and eight digits fill one word:
        // 0000001F ends as 1 * 16 + 15 = 31.
        words[i / 8] = (words[i / 8] << 4) | static_cast<uint32_t>(v);
    }
    for (int i = 0; i < 4; ++i) out[i] = words[i];
    return true;
}

const char* settingError() {
    const char* env = std::getenv(kEnvironmentVariable);
    uint32_t parsed[4];
    if (env == nullptr || parseHex(env, parsed)) return nullptr;
    return kMalformed;
}

const uint32_t* words() {
    // Loaded once; both the socket thread and the main thread may encipher.
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_loaded) loadLocked();
    return g_key;
}

bool setFromHex(const std::string& text) {
    uint32_t parsed[4];
    // Parsed into a local before the lock is taken, so a malformed text leaves the current key in
    // force.
    if (!parseHex(text, parsed)) return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    for (int i = 0; i < 4; ++i) g_key[i] = parsed[i];
    g_loaded = true;
    return true;
}

// The environment is read here, at once, even if a key is already loaded.
void reload() {
    std::lock_guard<std::mutex> lock(g_mutex);
    loadLocked();
}

}  // namespace FrameKey

#pragma once
#include <cstdint>
#include <string>

// The 128-bit key shared with the game server; the configuration-table files are enciphered
// with it too. It is a setting: the environment variable GAME_FRAME_KEY (32 hex digits, the
// words k0 to k3 in that order, each written most significant digit first) overrides the
// built-in default. The key is never printed: nothing here formats it for output.
namespace FrameKey {

constexpr const char* kEnvironmentVariable = "GAME_FRAME_KEY";

// The four key words, read from the setting on first use. A setting that is present but
// malformed is not used (the built-in default is) and is reported once on the log.
const uint32_t* words();

// Null when the setting is absent or well formed; otherwise the refusal to print, which
// never contains the value. Programs refuse to start with it.
const char* settingError();

// Parses 32 hex digits into `out`; false (and `out` untouched) on anything else.
bool parseHex(const std::string& text, uint32_t out[4]);

// Replaces the key for this process (tests, tools). Returns false on a malformed text.
bool setFromHex(const std::string& text);

// Forgets any override and reads the setting again on next use.
void reload();

}  // namespace FrameKey

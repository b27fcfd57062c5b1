/*
 * Reads hexadecimal text into numbers and, two characters at a time, into colours.
 */
#include "modules/common/HexToColor.h"

#include <cstring>
#include <string>

#include "comm/GameAssert.h"

namespace fightNS {
namespace {

unsigned int digit(char c) {
    static const char kDigits[] = "0123456789abcdef";
    const char lower = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
    // The terminator is kept out because strchr would find it at the end of kDigits and give 16.
    const char* at = lower ? std::strchr(kDigits, lower) : nullptr;
    return at ? static_cast<unsigned int>(at - kDigits) : 0;
}

}  // namespace

unsigned int hexCharToNumber(const char* text) {
    GAME_ASSERT(text);
    if (*text == '-') ++text;
    const size_t n = std::strlen(text);
    unsigned int value = 0;
    // Reads from the last character: "1f" gives 15 | 1 << 4 = 31. Stopping at eight places keeps
    // the shift below 32.
    for (size_t place = 0; place < n && place < 8; ++place) value |= digit(text[n - 1 - place]) << (4 * place);
    return value;
}

cocos2d::Color3B hexCharToColor3B(const char* text) {
    GAME_ASSERT(text);
    if (std::strlen(text) != 6) return cocos2d::Color3B(0, 0, 0);
    // "ff8000" gives 255, 128, 0.
    auto pair = [text](int at) { return static_cast<unsigned char>(hexCharToNumber(std::string(text + at, 2).c_str())); };
    return cocos2d::Color3B(pair(0), pair(2), pair(4));
}

}  // namespace fightNS

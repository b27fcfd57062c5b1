/*
 * Builds display text for the game: general formatting goes through one static buffer, while
 * number grouping writes into memory the caller owns.
 */
#include "comm/TextFormat.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace fightNS {
namespace {
char formatBuffer[512];
}  // namespace

char* concatChar(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(formatBuffer, sizeof(formatBuffer), format, args);
    va_end(args);
    if (written < 0) formatBuffer[0] = '\0';
    return formatBuffer;
}

char* convert(char* out, int value) {
    // Widened so that INT_MIN has a positive magnitude.
    uint64_t magnitude = value < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
    // An int has at most 10 digits, so at most 13 characters with the commas; 1234567 is stored as
    // 765,432,1 and then copied backwards.
    char reversed[16];
    int length = 0;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) reversed[length++] = ',';
        reversed[length++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    char* p = out;
    if (value < 0) *p++ = '-';
    while (length > 0) *p++ = reversed[--length];
    *p = '\0';
    return out;
}

}  // namespace fightNS

/*
 * Walks byte strings one character at a time, taking each length from a 256-entry table that
 * lengthOf fills. The functions that move a pointer step with charBytes, which stops at the
 * terminator, while getUtf8Length jumps by the table's length and compares its index with strlen.
 * The name rules are handed on to the guild helpers and the dirty word list.
 */
#include "modules/common/Utf8Text.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "GuildRules.h"
#include "game/DirtyWordsManage.h"

namespace {

constexpr unsigned char lengthOf(int byte) {
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : byte < 0xF8 ? 4 : byte < 0xFC ? 5 : byte < 0xFE ? 6 : 1;
}

// Bytes of the character at p, not counting past the terminator.
size_t charBytes(const char* p) {
    const size_t n = getUtf8CharLength(static_cast<unsigned char>(*p));
    size_t i = 0;
    while (i < n && p[i] != '\0') ++i;
    // At the terminator this gives 1, not 0, so a caller must test for the end before stepping on.
    return i == 0 ? 1 : i;
}

}  // namespace

const unsigned char utf8_look_for_table[256] = {
#define ROW16(b) lengthOf(b), lengthOf(b + 1), lengthOf(b + 2), lengthOf(b + 3), lengthOf(b + 4), lengthOf(b + 5), \
                 lengthOf(b + 6), lengthOf(b + 7), lengthOf(b + 8), lengthOf(b + 9), lengthOf(b + 10),          \
                 lengthOf(b + 11), lengthOf(b + 12), lengthOf(b + 13), lengthOf(b + 14), lengthOf(b + 15)
    ROW16(0x00), ROW16(0x10), ROW16(0x20), ROW16(0x30), ROW16(0x40), ROW16(0x50), ROW16(0x60), ROW16(0x70),
    ROW16(0x80), ROW16(0x90), ROW16(0xA0), ROW16(0xB0), ROW16(0xC0), ROW16(0xD0), ROW16(0xE0), ROW16(0xF0),
#undef ROW16
};

int getUtf8CharLength(unsigned char byte) { return utf8_look_for_table[byte]; }

const char* nextUtfString(char* dst, const char* src) {
    const size_t n = charBytes(src);
    std::memcpy(dst, src, n);
    dst[n] = '\0';
    return src + n;
}

int getUtf8Length(const char* text) {
    const size_t bytes = std::strlen(text);
    size_t at = 0;
    int count = 0;
    while (at < bytes) {
        ++count;
        // A cut sequence can carry the index past the end; the loop test then stops before the
        // text is read there.
        at += getUtf8CharLength(static_cast<unsigned char>(text[at]));
    }
    return count;
}

char* subUtfString(const char* text, int start, int end) {
    const int count = getUtf8Length(text);
    if (count <= start) return nullptr;
    // With five characters, start 2 and end 9, last becomes 5 and characters 2, 3 and 4 are
    // copied.
    const int last = end < count ? end : count;
    const char* p = text;
    for (int i = 0; i < start && *p; ++i) p += charBytes(p);
    const char* q = p;
    for (int i = start; i < last && *q; ++i) q += charBytes(q);
    // With end at or below start the second loop never runs, q equals p and the result is an empty
    // text.
    const size_t n = q > p ? static_cast<size_t>(q - p) : 0;
    char* out = static_cast<char*>(std::malloc(n + 1));
    std::memcpy(out, p, n);
    out[n] = '\0';
    return out;
}

char* trimString(char* buffer) {
    if (!buffer) return nullptr;
    size_t lead = 0;
    while (buffer[lead] == ' ') ++lead;
    if (lead == 0) return buffer;
    // Shared by all calls and not allocated, so the caller must not free it or take it for its own
    // buffer.
    static char kSpace[] = " ";
    if (buffer[lead] == '\0') return kSpace;
    // The two ranges overlap, which memcpy does not allow; the extra byte carries the terminator
    // along.
    std::memmove(buffer, buffer + lead, std::strlen(buffer + lead) + 1);
    return buffer;
}

// One rule with the guild name's width and one list with its forbidden signs.
int getNameLength(const char* text) { return guildNameWidth(text); }

bool checkNameValid(const char* name) {
    if (name[0] == '\0') return true;
    if (guildNameHasForbiddenChar(name)) return false;
    return !fightNS::DirtyWordsManage::isIncludeDirtyWords(name);
}

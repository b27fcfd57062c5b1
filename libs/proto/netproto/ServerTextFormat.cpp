/*
 * Fills text patterns with string values without handing the pattern to printf. fillPattern walks
 * the pattern once, lets parseConversion read each conversion, pads or cuts the value and finally
 * trims the whole text to the capacity. cutUtf8 serves both cuts, so neither splits a character.
 * The red-gift functions and multiplierText are thin formatters without state of their own.
 */
#include "ServerTextFormat.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "RedGiftNotify.pb.h"

namespace {

// strchr also finds the terminating zero of its string, so the zero character has to be ruled out
// first.
bool isConversion(char c) { return c != '\0' && std::strchr("diouxXeEfFgGaAcsp", c) != nullptr; }

// Parses the conversion starting after '%' at `p`; returns the index after it, or `p` when the
// text there is not a conversion we fill.
size_t parseConversion(const std::string& s, size_t p, bool& left, bool& zero, size_t& width, long& precision,
                       char& conv) {
    // Works on a copy of the index, so failure can be reported by returning `p` unchanged. Success
    // returns at least p + 1, which keeps the two cases apart.
    size_t i = p;
    left = zero = false;
    while (i < s.size() && std::strchr("-0+ #", s[i]) != nullptr) {
        if (s[i] == '-') left = true;
        if (s[i] == '0') zero = true;
        ++i;
    }
    width = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        // The limit stops growth before overflow: the width can reach 999999 at most, and further
        // digits are consumed without effect.
        if (width < 100000) width = width * 10 + static_cast<size_t>(s[i] - '0');
        ++i;
    }
    // -1 means no precision was given. A point without digits gives 0, which cuts a "%s" value to
    // nothing.
    precision = -1;
    if (i < s.size() && s[i] == '.') {
        ++i;
        precision = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            if (precision < 100000) precision = precision * 10 + (s[i] - '0');
            ++i;
        }
    }
    while (i < s.size() && std::strchr("hlLqjzt", s[i]) != nullptr) ++i;
    if (i >= s.size() || !isConversion(s[i])) return p;
    conv = s[i];
    return i + 1;
}

// Cuts `text` to at most `limit` bytes without leaving a broken UTF-8 sequence at the end.
void cutUtf8(std::string& text, size_t limit) {
    if (text.size() <= limit) return;
    size_t end = limit;
    // Step back to the first byte of the sequence that straddles the cut, if any.
    size_t start = end;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    // For the bytes 61 C3 A9 and a limit of 2, the cut would fall on the continuation byte A9. The
    // step back finds C3 at index 1, and only 61 remains.
    if (start < end || (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) end = start;
    text.resize(end);
}

}  // namespace

std::string fillPattern(const std::string& pattern, const std::vector<std::string>& values, size_t capacity,
                        UnfilledConversion unfilled) {
    if (capacity == 0) return std::string();
    // One byte of the capacity is reserved for the terminating zero; a capacity of 0 has returned
    // above, so this cannot wrap.
    const size_t limit = capacity - 1;
    std::string out;
    size_t next = 0;
    // The text may grow past the limit before the loop ends. The final cut needs that extra byte
    // to see whether a character straddles the limit.
    for (size_t i = 0; i < pattern.size() && out.size() <= limit;) {
        const char c = pattern[i];
        if (c != '%') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out.push_back('%');
            i += 2;
            continue;
        }
        bool left = false, zero = false;
        size_t width = 0;
        long precision = -1;
        char conv = 0;
        const size_t after = parseConversion(pattern, i + 1, left, zero, width, precision, conv);
        // Not a conversion: the percent sign is copied alone and the characters after it are read
        // again as ordinary text.
        if (after == i + 1) {
            out.push_back('%');
            ++i;
            continue;
        }
        if (next >= values.size() && unfilled == UnfilledConversion::Kept) {
            // The whole conversion is copied with its flags and width, so a later fill can still
            // apply them.
            out.append(pattern, i, after - i);
            i = after;
            continue;
        }
        std::string value = next < values.size() ? values[next] : std::string();
        ++next;
        // Precision affects "%s" alone; it is counted in bytes and applied before padding.
        if (conv == 's' && precision >= 0 && value.size() > static_cast<size_t>(precision)) {
            cutUtf8(value, static_cast<size_t>(precision));
        }
        if (value.size() < width) {
            // The cap keeps a huge width from building a string far larger than the result can
            // hold.
            const size_t pad = std::min(width - value.size(), limit + 1);
            if (left) {
                value.append(pad, ' ');
            } else {
                // "%05d" with "42" gives "00042". The left flag wins over the zero flag, and "%s"
                // is padded with spaces even when the zero flag is set.
                value.insert(0, pad, zero && conv != 's' ? '0' : ' ');
            }
        }
        out += value;
        i = after;
    }
    cutUtf8(out, limit);
    return out;
}

std::string redGiftChatText(const std::string& pattern, const std::vector<std::string>& argv) {
    if (argv.size() > 3) return std::string();
    if (argv.empty()) return fillPattern(pattern, {std::string()}, kRedGiftTextCapacity);
    return fillPattern(pattern, argv, kRedGiftTextCapacity);
}

std::string redGiftChatText(const std::string& pattern, const RedGiftNotify& notice) {
    return redGiftChatText(pattern, std::vector<std::string>(notice.argv().begin(), notice.argv().end()));
}

std::string multiplierText(float rate) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(rate));
    std::string text(buf);
    // Without a point there are no decimals to strip, so texts such as "inf" pass unchanged. The
    // point also protects whole numbers: "10.00" loses its zeros down to "10." and then the point,
    // leaving "10".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

/*
 * Turns Base64 text into bytes, one group of four characters at a time; bad input leaves through
 * fail, which empties the output. Empty text gives 0 as well, so the return value alone does not
 * tell it from bad input.
 */
#include "modules/common/Base64Decode.h"

namespace {

int valueOf(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

int fail(char* out) {
    out[0] = '\0';
    return 0;
}

}  // namespace

int sg_base64_decode(const char* text, int length, char* out) {
    int n = 0;
    while (n < length && text[n] != '\0') ++n;
    if (n % 4 != 0) return fail(out);
    int written = 0;
    for (int at = 0; at < n; at += 4) {
        const unsigned char* g = reinterpret_cast<const unsigned char*>(text + at);
        const int a = valueOf(g[0]), b = valueOf(g[1]);
        if (a < 0 || b < 0) return fail(out);
        // Four 6-bit values make three bytes: "TWFu" is 19, 22, 5, 46 and gives 77, 97, 110, which
        // is "Man".
        out[written++] = static_cast<char>((a << 2) | (b >> 4));
        if (g[2] == '=') {
            if (g[3] != '=') return fail(out);
            continue;
        }
        const int c = valueOf(g[2]);
        if (c < 0) return fail(out);
        out[written++] = static_cast<char>(((b & 0x0f) << 4) | (c >> 2));
        if (g[3] == '=') continue;
        const int d = valueOf(g[3]);
        if (d < 0) return fail(out);
        out[written++] = static_cast<char>(((c & 0x03) << 6) | d);
    }
    out[written] = '\0';
    return written;
}

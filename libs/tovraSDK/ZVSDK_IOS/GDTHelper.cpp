/*
 * Prepares report texts by digest, form encoding, keyed XOR and Base64; the functions share no
 * state. MD5 and URLEncode first cut their input with upToZero. XOR works on UTF-16 units, so it
 * converts with utf16, combines, and converts back with utf8.
 */
#include "GDTHelper.h"

#include <openssl/evp.h>

#include <cctype>
#include <cstring>
#include <vector>

#include "ZVServer.h"

namespace {

// A std::string can carry zero bytes inside; measuring it as a C string drops everything from the
// first one on.
std::string upToZero(const std::string& text) { return std::string(text.c_str(), std::strlen(text.c_str())); }

// UTF-8 to UTF-16 code units; a broken sequence is read byte by byte.
std::u16string utf16(const std::string& utf8) {
    std::u16string out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        unsigned int c = p[i];
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start a
        // sequence, such as 0x80.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The length test also keeps the reads of p[i + k] inside the text when a sequence is cut
        // off at its end.
        if (len == 0 || i + len > n) {
            out.push_back(static_cast<char16_t>(c));
            ++i;
            continue;
        }
        // Strips the length bits from the lead byte, then each further byte adds six bits: E4 B8
        // AD becomes 0x4E2D.
        unsigned int cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
        if (cp >= 0x10000) {
            // Code points beyond 16 bits need two units: 0x1F600 leaves 0xF600 and becomes D83D
            // DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

// Code units back to UTF-8; pairs join, a lone surrogate is written as it stands.
std::string utf8(const std::u16string& units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        unsigned int cp = units[i];
        // The bound is tested before the next unit is read, and ++i consumes the second half of
        // the pair. An unpaired surrogate falls through to the three-byte form.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace

namespace GDTHelper {

std::string MD5(const std::string& text) {
    std::string digest = ZVServer::md5(upToZero(text));
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return digest;
}

std::string URLEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // An unsigned c keeps isalnum within its valid range and both kHex indexes within 0 to 15;
    // byte 0xE4 becomes %E4.
    for (unsigned char c : upToZero(text)) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string XOR(const std::string& text, const std::string& key) {
    const std::u16string k = utf16(key);
    // Also prevents a modulo by zero in the loop below.
    if (k.empty()) return text;
    std::u16string units = utf16(text);
    // "A" with key "a" gives 0x41 ^ 0x61 = 0x20, a space. A result can land in the surrogate
    // range, which is why utf8 has to accept unpaired units.
    for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(units[i] ^ k[i % k.size()]);
    return utf8(units);
}

std::string Base64(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0x80) return "";
    // Four characters for every started group of three bytes, plus the terminating zero
    // EVP_EncodeBlock writes: 5 bytes need 9. The returned n leaves that zero out.
    std::vector<unsigned char> out(4 * ((text.size() + 2) / 3) + 1);
    const int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), n);
}

}  // namespace GDTHelper

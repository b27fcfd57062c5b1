/*
 * Computes MD5 digests through OpenSSL and checks a file's content against an expected digest.
 */
#include "modules/active/ResourceCheck.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace fightNS {

std::string md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A failure gives an empty string, which cannot be mistaken for a digest of 32 digits.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return std::string();
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first: byte 0x3f becomes "3f".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

bool isResExist(const std::string& localPath, const std::string& expected) {
    std::ifstream in(localPath, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string actual = md5Hex(bytes);
    std::string wanted = expected;
    auto upper = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    };
    upper(actual);
    upper(wanted);
    // Without the first test, an empty expected digest would equal the empty result of a failed
    // md5Hex.
    return !wanted.empty() && actual == wanted;
}

}  // namespace fightNS

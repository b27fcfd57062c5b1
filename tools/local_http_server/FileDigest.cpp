/*
 * Reads the whole file into memory and hashes it through OpenSSL; `hex` is changed only after
 * hashing succeeds, so a failure leaves the caller's string alone.
 */
#include "FileDigest.h"

#include <openssl/evp.h>

#include <fstream>
#include <iterator>

bool digestOf(const std::string& path, std::string& hex) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return false;
    static const char* kHex = "0123456789abcdef";
    hex.clear();
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3a becomes "3a".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return true;
}

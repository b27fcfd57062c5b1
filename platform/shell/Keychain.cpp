/*
 * Seals named values with AES-256-GCM and keeps them in one text file, with the key in another.
 * set() and get() obtain the key through deviceKey(), then load() reads the whole item file into a
 * map; set() and remove() write the whole map back with store(). Neither items nor key are cached
 * between calls, so each call works from what is on disk. deviceKey() has to run before load(),
 * because it may rewrite the items under a different key.
 */
#include "shell/Keychain.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/WholeFile.h"

namespace {

constexpr size_t kKeySize = 32, kNonceSize = 12, kTagSize = 16;
using Bytes = std::vector<unsigned char>;
using Items = std::map<std::pair<std::string, std::string>, std::string>;  // sealed, in hex

std::string hex(const Bytes& b) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : b) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

// Gives false on an odd length or on a pair that does not scan as hex; `out` may then hold the
// bytes read so far, so callers use it only on success.
bool unhex(const std::string& text, Bytes& out) {
    if (text.size() % 2 != 0) return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned v = 0;
        if (std::sscanf(text.c_str() + i, "%2x", &v) != 1) return false;
        out.push_back(static_cast<unsigned char>(v));
    }
    return true;
}

// Writes beside the target, 0600, on disk before it renames over it.
bool writeAtomically(const std::string& path, const std::string& data) {
    cocos2d::WholeFile::Options options;
    options.mode = 0600;
    options.toDisk = true;
    return cocos2d::WholeFile::save(path, data, options);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A key file counts only when it decodes to exactly 32 bytes, that is 64 hex digits; a missing
// file reads as empty text and fails the size test.
bool readKey(const std::string& path, Bytes& key) { return unhex(readAll(path), key) && key.size() == kKeySize; }

// The missing folders up to the key's, each 0700.
bool makeFolders(const std::filesystem::path& folder) {
    std::filesystem::path at;
    for (const auto& part : folder) {
        at /= part;
        // A folder that is already there, the root "/" included, gives EEXIST and is passed over
        // with its mode unchanged.
        if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool writeKey(const std::string& path, const Bytes& key) {
    return makeFolders(std::filesystem::path(path).parent_path()) && writeAtomically(path, hex(key));
}

// Where older builds kept the key: beside the data it seals.
std::string oldKeyPath() { return cocos2d::FileUtils::getInstance()->getWritablePath() + "keychain.key"; }

// Both paths are made canonical first, so ".." or a symbolic link cannot disguise a place inside
// the root. The closing slash makes whole folder names compare: with root "/data/w", "/data/w/k"
// is inside and "/data/w2/k" is not.
bool insideWritableRoot(const std::string& path) {
    std::error_code ignored;
    const std::string root =
        std::filesystem::weakly_canonical(cocos2d::FileUtils::getInstance()->getWritablePath(), ignored).string();
    const std::string key = std::filesystem::weakly_canonical(path, ignored).string();
    return !root.empty() && (key + "/").rfind(root + (root.back() == '/' ? "" : "/"), 0) == 0;
}

// The data bound to a sealed value: moving the value to another item makes open() fail. The zero
// byte keeps "ab" + "c" apart from "a" + "bc".
std::string aad(const std::string& service, const std::string& account) { return service + '\0' + account; }

// Produces hex of nonce, ciphertext and tag in that order, which open() relies on. GCM does not
// pad, so a 5-byte value gives 12 + 5 + 16 = 33 bytes, or 66 hex digits.
bool seal(const Bytes& key, const std::string& ad, const std::string& plain, std::string& sealed) {
    Bytes nonce(kNonceSize), out(plain.size() + 16), tag(kTagSize);
    // GCM must not use a nonce twice under one key, so a failed random source ends the call
    // instead of sealing with a predictable one.
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) return false;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, m = 0;
    // The update with a null output takes in the bound data and has to precede the one for the
    // text; that second update overwrites `n`, which then counts ciphertext only. The tag exists
    // only after the final step.
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) == 1 &&
        EVP_EncryptUpdate(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(ad.data()), static_cast<int>(ad.size())) == 1 &&
        EVP_EncryptUpdate(ctx, out.data(), &n, reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx, out.data() + n, &m) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag.data()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return false;
    out.resize(static_cast<size_t>(n + m));
    Bytes all = nonce;
    all.insert(all.end(), out.begin(), out.end());
    all.insert(all.end(), tag.begin(), tag.end());
    sealed = hex(all);
    return true;
}

// Reverses seal(). `plain` is assigned only after the tag has been verified, so a failure leaves
// it as it was.
bool open(const Bytes& key, const std::string& ad, const std::string& sealed, std::string& plain) {
    Bytes all;
    // The length test also guards the subtraction below, which would wrap around on fewer than 28
    // bytes. Exactly 28 is valid: an empty value.
    if (!unhex(sealed, all) || all.size() < kNonceSize + kTagSize) return false;
    const size_t body = all.size() - kNonceSize - kTagSize;
    Bytes out(body + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, m = 0;
    // The stored tag has to be set before the final step, which compares it and fails on a wrong
    // key, other names or altered bytes.
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), all.data()) == 1 &&
        EVP_DecryptUpdate(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(ad.data()), static_cast<int>(ad.size())) == 1 &&
        EVP_DecryptUpdate(ctx, out.data(), &n, all.data() + kNonceSize, static_cast<int>(body)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), all.data() + kNonceSize + body) == 1 &&
        EVP_DecryptFinal_ex(ctx, out.data() + n, &m) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return false;
    plain.assign(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n + m));
    return true;
}

// One item a line: service, account and the sealed value, tab-separated. Names holding a tab
// or a line break are refused when set.
Items load() {
    Items items;
    std::istringstream in(readAll(Keychain::filePath()));
    std::string line;
    while (std::getline(in, line)) {
        // When there is no first tab the second search starts at npos and finds nothing, so both
        // tests below hold. A line with fewer than two tabs is skipped; of two lines with the same
        // names the later wins.
        const size_t a = line.find('\t'), b = line.find('\t', a == std::string::npos ? a : a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        items[{line.substr(0, a), line.substr(a + 1, b - a - 1)}] = line.substr(b + 1);
    }
    return items;
}

bool store(const Items& items) {
    std::string text;
    // Hex holds neither tab nor line break, so only the names could break the line format, and
    // set() checks those with plainName().
    for (const auto& [name, sealed] : items) text += name.first + '\t' + name.second + '\t' + sealed + '\n';
    return writeAtomically(Keychain::filePath(), text);
}

bool plainName(const std::string& s) { return s.find_first_of("\t\n") == std::string::npos; }

// The items the old key opens are sealed again under `key`; the old key file goes only once
// they are stored, so a failed write loses nothing.
bool sealAgain(const Bytes& old, const Bytes& key) {
    Items items = load();
    for (auto& [name, sealed] : items) {
        std::string plain;
        // An item the old key does not open is kept unchanged, since it may already be sealed
        // under `key`. A failed seal() returns before store(), leaving the file as it was.
        if (open(old, aad(name.first, name.second), sealed, plain) && !seal(key, aad(name.first, name.second), plain, sealed))
            return false;
    }
    return store(items);
}

// The key of this device, made on first use; an old key beside the data is taken over first.
bool deviceKey(Bytes& key, bool create) {
    const std::string path = Keychain::keyPath();
    if (path.empty()) {
        cocos2d::log("keychain: no place for the key outside the writable root (set GAME_KEYCHAIN_KEY_FILE or HOME)");
        return false;
    }
    Bytes old;
    const bool hasOld = readKey(oldKeyPath(), old);
    if (!readKey(path, key)) {
        if (hasOld) {
            key = old;
        } else {
            // get() passes false: reading alone never generates a key, while set() needs one to
            // seal with.
            if (!create) return false;
            key.assign(kKeySize, 0);
            if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return false;
        }
        // The key has to be on disk before anything is sealed with it, or those items could not be
        // opened in a later run.
        if (!writeKey(path, key)) {
            cocos2d::log("keychain: key file %s not written", path.c_str());
            return false;
        }
    }
    // An old key just taken over equals `key`, so its items need no new seal and only the file
    // goes. If sealing again fails, the old file stays and the next call tries again; the call
    // still succeeds, as `key` itself is usable.
    if (hasOld && (old == key || sealAgain(old, key))) std::remove(oldKeyPath().c_str());
    return true;
}

}  // namespace

std::string Keychain::filePath() { return cocos2d::FileUtils::getInstance()->getWritablePath() + "keychain.db"; }
std::string Keychain::keyPath() {
    auto setting = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v != nullptr ? v : "";
    };
    // The first non-empty setting wins, and an empty variable counts as unset. With only
    // HOME=/home/a the result is /home/a/.config/game-client/keychain.key. A choice inside the
    // writable root gives "" and does not fall through to the next setting.
    std::string path = setting("GAME_KEYCHAIN_KEY_FILE");
    if (path.empty() && !setting("XDG_CONFIG_HOME").empty())
        path = setting("XDG_CONFIG_HOME") + "/game-client/keychain.key";
    if (path.empty() && !setting("HOME").empty()) path = setting("HOME") + "/.config/game-client/keychain.key";
    return path.empty() || insideWritableRoot(path) ? "" : path;
}

bool Keychain::set(const std::string& service, const std::string& account, const std::string& value) {
    Bytes key;
    std::string sealed;
    // The names are tested first, so a refused name does not cause a key file to be made.
    if (!plainName(service) || !plainName(account) || !deviceKey(key, true) ||
        !seal(key, aad(service, account), value, sealed)) {
        cocos2d::log("keychain: item %s/%s not written", service.c_str(), account.c_str());
        return false;
    }
    Items items = load();
    items[{service, account}] = sealed;
    return store(items);
}

bool Keychain::get(const std::string& service, const std::string& account, std::string& value) {
    Bytes key;
    const bool keyed = deviceKey(key, false);  // first: taking over an old key seals the items again
    const Items items = load();
    auto it = items.find({service, account});
    // An item that was never stored is not logged, and `value` keeps what the caller had in it; an
    // unreadable one clears it below.
    if (it == items.end()) return false;
    if (!keyed || !open(key, aad(service, account), it->second, value)) {
        cocos2d::log("keychain: item %s/%s unreadable, taken as absent", service.c_str(), account.c_str());
        value.clear();
        return false;
    }
    return true;
}

bool Keychain::remove(const std::string& service, const std::string& account) {
    Items items = load();
    // Removing an absent item counts as success and writes nothing. No key is needed, since the
    // values are not opened.
    if (items.erase({service, account}) == 0) return true;
    return store(items);
}

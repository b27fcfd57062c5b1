/*
 * Runs the Keychain on real files and checks where its key file goes, who may read it and that
 * stored values come back. The Keychain finds its key through environment variables and its data
 * through the writable path of FileUtils. Both belong to the whole process, so the fixture saves
 * them before each test and restores them afterwards. The tests cover the choice of place, a
 * refused place, the move of a key that once lay beside the data, and a write that fails.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/FileUtils.h"
#include "shell/Keychain.h"
#include "support/FileSizeLimit.h"
#include "support/ProcessTempDir.h"

namespace {

namespace fs = std::filesystem;

// The settings that decide where the key goes. saved_ holds their old values in this same order,
// and TearDown matches the two by index.
const char* const kSettings[] = {"GAME_KEYCHAIN_KEY_FILE", "XDG_CONFIG_HOME", "HOME"};

// A file that cannot be opened reads as an empty string.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only the permission bits. A path that cannot be looked up gives 0, which matches none of the
// modes expected below.
unsigned mode(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

std::string hex(const std::vector<unsigned char>& bytes) {
    std::string out;
    // Two digits and the closing zero that snprintf writes. Small bytes keep their leading zero:
    // 10 becomes "0a".
    char two[3];
    for (unsigned char b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

// An item as older builds sealed it, written here with OpenSSL alone: nonce, cipher text and
// tag in hex, service and account bound in.
std::string sealAsBefore(const std::vector<unsigned char>& key, const std::string& service, const std::string& account,
                         const std::string& value) {
    // GCM makes the cipher text as long as the value, so "hero01" gives 6 bytes. With the 12-byte
    // nonce and the 16-byte tag that is 34 bytes, or 68 hex digits in the line.
    std::vector<unsigned char> nonce(12), out(value.size() + 16), tag(16);
    RAND_bytes(nonce.data(), 12);
    // The zero byte keeps the two names apart: without it "ab" with "c" and "a" with "bc" would
    // bind the same bytes.
    const std::string ad = service + '\0' + account;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, m = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce.data());
    // With no output buffer, this call takes the names as associated data, covered by the tag but
    // not encrypted. It has to come before the value is fed in.
    EVP_EncryptUpdate(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(ad.data()), static_cast<int>(ad.size()));
    EVP_EncryptUpdate(ctx, out.data(), &n, reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + n, &m);
    // The tag exists only once the final step has run.
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, tag.data());
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<size_t>(n + m));
    // Nonce, cipher text and tag follow each other without a mark. The first and last have fixed
    // lengths, so the middle can still be cut out.
    return service + '\t' + account + '\t' + hex(nonce) + hex(out) + hex(tag) + '\n';
}

// Each test has a data folder (the writable root) and settings of its own; the process's are
// put back afterwards.
class KeychainKey : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterised test holds a slash before the case name, which would
        // otherwise add a folder level.
        std::replace(name.begin(), name.end(), '/', '_');
        base_ = processTempDir() + "keychain-" + name + "/";
        data_ = base_ + "data/";
        fs::create_directories(data_);
        savedWritable_ = cocos2d::FileUtils::getInstance()->getWritablePath();
        cocos2d::FileUtils::getInstance()->setWritablePath(data_);
        for (const char* name : kSettings) {
            const char* v = std::getenv(name);
            // An unset variable is kept apart from one set to an empty text, so TearDown can put
            // back either.
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        cocos2d::FileUtils::getInstance()->setWritablePath(savedWritable_);
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) setenv(kSettings[i], saved_[i]->c_str(), 1);
            else unsetenv(kSettings[i]);
        }
    }
    // An empty value stands for unset, which is how the cases below leave a setting out.
    static void setting(const char* name, const std::string& value) {
        if (value.empty()) unsetenv(name);
        else setenv(name, value.c_str(), 1);
    }
    // A set, because a folder is listed in no particular order. Subfolders would be counted too.
    std::set<std::string> dataFiles() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(data_)) names.insert(entry.path().filename().string());
        return names;
    }

    // These paths end in a slash, so names are simply appended. data_ lies inside base_, which
    // leaves room for key folders beside the writable root but outside it.
    std::string base_, data_, savedWritable_;
    std::vector<std::optional<std::string>> saved_;
};

struct PlaceCase {
    const char* name;
    const char* keyFile;     // under the test's folder; empty: unset
    const char* configHome;  // likewise
    const char* home;
    const char* expected;    // under the test's folder
    const char* madeFolder;  // the folder the keychain made for the key, 0700
};
// Found by GoogleTest when it prints a parameter; shows the case name instead of raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class KeychainKeyPlace : public KeychainKey, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(KeychainKeyPlace, TheKeyLiesApartFromTheSealedDataReadableByTheUserAlone) {
    const PlaceCase& c = GetParam();
    auto under = [&](const char* p) { return *p ? base_ + p : std::string(); };
    setting("GAME_KEYCHAIN_KEY_FILE", under(c.keyFile));
    setting("XDG_CONFIG_HOME", under(c.configHome));
    setting("HOME", under(c.home));
    // Only the home folder is made beforehand. The folder for the key is left to the Keychain, so
    // that its mode can be checked.
    fs::create_directories(base_ + "home");

    ASSERT_TRUE(Keychain::set("account", "pw", "e10adc3949ba59abbe56e057f20f883e"));
    const std::string key = base_ + c.expected;
    EXPECT_EQ(Keychain::keyPath(), key);
    EXPECT_EQ(read(key).size(), 64u) << "a 32-byte key in hex";
    EXPECT_EQ(mode(key), 0600u);
    EXPECT_EQ(mode(base_ + c.madeFolder), 0700u);
    EXPECT_NE(fs::path(key).parent_path(), fs::path(Keychain::filePath()).parent_path());
    EXPECT_EQ(dataFiles(), (std::set<std::string>{"keychain.db"})) << "nothing but the sealed items beside them";
    // The key must not appear inside the file of sealed items either.
    EXPECT_EQ(read(Keychain::filePath()).find(read(key)), std::string::npos);
    std::string value;
    ASSERT_TRUE(Keychain::get("account", "pw", value));
    EXPECT_EQ(value, "e10adc3949ba59abbe56e057f20f883e");
}

// Each case drops the setting that won in the one before: the named file goes first, then the
// configuration folder, then .config under the home folder.
INSTANTIATE_TEST_SUITE_P(
    Settings, KeychainKeyPlace,
    ::testing::Values(PlaceCase{"namedFile", "keys/own.key", "xdg", "home", "keys/own.key", "keys"},
                      PlaceCase{"configHome", "", "xdg", "home", "xdg/game-client/keychain.key", "xdg/game-client"},
                      PlaceCase{"homeConfig", "", "", "home", "home/.config/game-client/keychain.key",
                                "home/.config/game-client"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tries a key directly in the data folder and one in a subfolder that does not exist yet, so
// comparing only the parent folder would not be enough. Refusal shows as an empty path, failed
// calls both ways and no file made.
TEST_F(KeychainKey, AKeyPlaceInsideTheWritableRootIsRefused) {
    for (const std::string& inside : {data_ + "keychain.key", data_ + "keys/keychain.key"}) {
        setting("GAME_KEYCHAIN_KEY_FILE", inside);
        EXPECT_EQ(Keychain::keyPath(), "") << inside;
        EXPECT_FALSE(Keychain::set("account", "ac", "hero01")) << inside;
        std::string value;
        EXPECT_FALSE(Keychain::get("account", "ac", value)) << inside;
        EXPECT_FALSE(fs::exists(inside)) << inside;
    }
}

struct OldLayoutCase {
    const char* name;
    bool keyAlreadyMade;  // a key of this user was made before, for another data folder
};
void PrintTo(const OldLayoutCase& c, std::ostream* out) { *out << c.name; }

class KeychainOldLayout : public KeychainKey, public ::testing::WithParamInterface<OldLayoutCase> {};

TEST_P(KeychainOldLayout, DataSealedUnderTheKeyBesideItStillOpensAndTheKeyMoves) {
    const OldLayoutCase& c = GetParam();
    const std::string key = base_ + "config/keychain.key";
    setting("GAME_KEYCHAIN_KEY_FILE", key);
    const std::string other = base_ + "other/";
    if (c.keyAlreadyMade) {
        fs::create_directories(other);
        // The key's place comes from the setting and not from the data folder, so this makes the
        // very key that data_ will use later.
        cocos2d::FileUtils::getInstance()->setWritablePath(other);
        ASSERT_TRUE(Keychain::set("account", "ac", "elsewhere"));
        cocos2d::FileUtils::getInstance()->setWritablePath(data_);
    }
    std::vector<unsigned char> oldKey(32);
    // A fixed key of bytes 0xa0 to 0xbf, which can be compared with the key file after the move.
    for (size_t i = 0; i < oldKey.size(); ++i) oldKey[i] = static_cast<unsigned char>(0xa0 + i);
    std::ofstream(data_ + "keychain.key") << hex(oldKey);
    std::ofstream(data_ + "keychain.db") << sealAsBefore(oldKey, "account", "ac", "hero01")
                                         << sealAsBefore(oldKey, "account", "pw", "e10adc3949ba59abbe56e057f20f883e");

    std::string value;
    // This first read has to deal with the old layout: the items open only with the key lying
    // beside them.
    ASSERT_TRUE(Keychain::get("account", "pw", value));
    EXPECT_EQ(value, "e10adc3949ba59abbe56e057f20f883e");
    EXPECT_FALSE(fs::exists(data_ + "keychain.key")) << "the old key is moved, not left beside the data";
    EXPECT_EQ(mode(key), 0600u);
    // With no key made before, the new place must hold oldKey. With one made before, it must hold
    // something else, although the old items still open.
    EXPECT_EQ(read(key) == hex(oldKey), !c.keyAlreadyMade) << "a key already made stays the key";
    ASSERT_TRUE(Keychain::get("account", "ac", value));
    EXPECT_EQ(value, "hero01");
    // Written again under the key in its new place, everything still opens.
    ASSERT_TRUE(Keychain::set("account", "ac", "hero02"));
    ASSERT_TRUE(Keychain::get("account", "pw", value));
    EXPECT_EQ(value, "e10adc3949ba59abbe56e057f20f883e");
    ASSERT_TRUE(Keychain::get("account", "ac", value));
    EXPECT_EQ(value, "hero02");
    // The item sealed earlier for the other folder opens only if the move did not overwrite the
    // key it was sealed under.
    if (c.keyAlreadyMade) {
        cocos2d::FileUtils::getInstance()->setWritablePath(other);
        ASSERT_TRUE(Keychain::get("account", "ac", value));
        EXPECT_EQ(value, "elsewhere");
    }
}

INSTANTIATE_TEST_SUITE_P(Migration, KeychainOldLayout,
                         ::testing::Values(OldLayoutCase{"noKeyYet", false}, OldLayoutCase{"keyAlreadyMade", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A change the disk cannot hold is refused and the sealed items stay as they were.
TEST_F(KeychainKey, AChangeOnAFullDiskIsRefusedAndTheOldItemsStay) {
    setting("GAME_KEYCHAIN_KEY_FILE", base_ + "key/keychain.key");
    // Stored before the limit applies, so the key and the data file already exist and only the
    // later change can fail.
    ASSERT_TRUE(Keychain::set("account", "pw", "first"));
    const std::string before = read(Keychain::filePath());
    // Starts as true, so only an answer from set() can make it false.
    bool changed = true;
    {
        // Confined to this block, so the checks below run after the limit object is gone.
        FileSizeLimit disk(16);
        ASSERT_TRUE(disk.ok());
        changed = Keychain::set("account", "pw", std::string(200, 's'));
    }
    EXPECT_FALSE(changed);
    EXPECT_EQ(read(Keychain::filePath()), before);
    std::string value;
    EXPECT_TRUE(Keychain::get("account", "pw", value));
    EXPECT_EQ(value, "first");
    // Nothing half written may stay beside the data file.
    EXPECT_EQ(dataFiles(), std::set<std::string>{fs::path(Keychain::filePath()).filename().string()});
}

}  // namespace

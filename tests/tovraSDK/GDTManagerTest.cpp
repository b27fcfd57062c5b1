#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <string>
#include <vector>

#include "GDTHelper.h"
#include "GDTManager.h"
#include "LocalAccountServer.h"
#include "shell/UIScreen.h"

namespace {

struct TextCase {
    const char* name;
    std::string in;
    std::string out;
};

class GDTMd5 : public ::testing::TestWithParam<TextCase> {};
TEST_P(GDTMd5, IsUpperCaseHex) { EXPECT_EQ(GDTHelper::MD5(GetParam().in), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(Texts, GDTMd5,
                         ::testing::Values(TextCase{"empty", "", "D41D8CD98F00B204E9800998ECF8427E"},
                                           TextCase{"digits", "123456", "E10ADC3949BA59ABBE56E057F20F883E"},
                                           TextCase{"stopsAtZero", std::string("123456\0xy", 9),
                                                    "E10ADC3949BA59ABBE56E057F20F883E"}),
                         [](const auto& info) { return std::string(info.param.name); });

class GDTUrlEncode : public ::testing::TestWithParam<TextCase> {};
TEST_P(GDTUrlEncode, FormEncodes) { EXPECT_EQ(GDTHelper::URLEncode(GetParam().in), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(Texts, GDTUrlEncode,
                         ::testing::Values(TextCase{"unreserved", "aZ09-._~", "aZ09-._~"},
                                           TextCase{"spaceIsPlus", "a b", "a+b"},
                                           TextCase{"reserved", "a=b&c/d?", "a%3Db%26c%2Fd%3F"},
                                           TextCase{"plusItself", "+", "%2B"},
                                           TextCase{"utf8Bytes", "中", "%E4%B8%AD"},
                                           TextCase{"stopsAtZero", std::string("ab\0cd", 5), "ab"}),
                         [](const auto& info) { return std::string(info.param.name); });

class GDTBase64 : public ::testing::TestWithParam<TextCase> {};
TEST_P(GDTBase64, PadsWithEquals) { EXPECT_EQ(GDTHelper::Base64(GetParam().in), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(Texts, GDTBase64,
                         ::testing::Values(TextCase{"empty", "", ""}, TextCase{"one", "f", "Zg=="},
                                           TextCase{"two", "fo", "Zm8="}, TextCase{"three", "foo", "Zm9v"},
                                           TextCase{"four", "foob", "Zm9vYg=="},
                                           TextCase{"control", std::string("\x01\x7f", 2), "AX8="},
                                           TextCase{"notAscii", "中", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GDTXor, RepeatsTheKeyFromItsFirstCharacter) {
    // 'a'^'A' = ' ', 'b'^'B' = ' ', 'c'^'A' = '"', 'd'^'B' = '&', 'e'^'A' = '$'
    EXPECT_EQ(GDTHelper::XOR("abcde", "AB"), "  \"&$");
    EXPECT_EQ(GDTHelper::XOR("  \"&$", "AB"), "abcde") << "twice gives the text back";
    EXPECT_EQ(GDTHelper::XOR("ab", "ABCD"), "  ") << "a longer key is cut";
    // Code units, not bytes: U+4E2D ^ U+0001 = U+4E2C.
    EXPECT_EQ(GDTHelper::XOR("中", std::string("\x01", 1)), "丬");
}

// The report as the network documents it, built here step by step from fixed values.
class GDTReport : public ::testing::Test {
protected:
    void SetUp() override {
        GDTManager::Settings s;
        s.conversionHost = "http://conv.test";
        s.now = [] { return int64_t{1700000000}; };
        GDTManager::setSettings(s);
        UIDevice::setAdvertisingIdentifier(kIdfa);
        UIDevice::setAdvertisingTrackingEnabled(true);
    }
    void TearDown() override {
        GDTManager::setSettings({});
        UIDevice::setAdvertisingTrackingEnabled(true);
    }
    static std::string base64(const std::string& bytes) {
        std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
        int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
        return std::string(reinterpret_cast<const char*>(out.data()), n);
    }
    static constexpr const char* kIdfa = "6D92078A-8246-4BA4-AE5B-76104861E7DC";
};

TEST_F(GDTReport, TheUrlCarriesTheEncipheredSignedQuery) {
    const std::string muid = LocalAccountServer::md5(kIdfa);
    const std::string query = "muid=" + muid + "&conv_time=1700000000";
    const std::string encodedPage =
        "http%3A%2F%2Fconv.test%2Fconv%2Fapp%2F1105%2Fconv%3Fmuid%3D" + muid + "%26conv_time%3D1700000000";
    const std::string sign = LocalAccountServer::md5("sign-key&GET&" + encodedPage);
    const std::string plain = query + "&sign=" + sign;
    const std::string key = "enc";
    std::string mixed = plain;
    for (size_t i = 0; i < mixed.size(); ++i) mixed[i] = static_cast<char>(mixed[i] ^ key[i % key.size()]);
    const std::string expected = "http://conv.test/conv/app/1105/conv?v=" + base64(mixed) +
                                 "&conv_type=MOBILEAPP_ACTIVITE&app_type=IOS&advertiser_id=2002";
    const std::optional<std::string> url = GDTManager::createURLWithAppId("1105", "2002", key, "sign-key");
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(*url, expected);
}

TEST_F(GDTReport, ALowerCaseIdentifierNamesTheSameDevice) {
    const std::optional<std::string> upper = GDTManager::createURLWithAppId("1105", "2002", "enc", "k");
    UIDevice::setAdvertisingIdentifier("6d92078a-8246-4ba4-ae5b-76104861e7dc");
    EXPECT_EQ(GDTManager::createURLWithAppId("1105", "2002", "enc", "k"), upper);
}

TEST_F(GDTReport, NoReportWithTrackingOffOrWithoutAnEncryptKey) {
    UIDevice::setAdvertisingTrackingEnabled(false);
    EXPECT_FALSE(GDTManager::createURLWithAppId("1105", "2002", "enc", "k").has_value());
    UIDevice::setAdvertisingTrackingEnabled(true);
    EXPECT_FALSE(GDTManager::createURLWithAppId("1105", "2002", "", "k").has_value());
}

}  // namespace

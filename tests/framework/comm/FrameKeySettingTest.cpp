/*
 * Checks which values of the key's environment variable are refused, and that the refusal names
 * the variable and the expected form without repeating the value. Each case holds a KeySetting,
 * which changes the variable for its scope and then restores it and reloads the key.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "comm/FrameKey.h"

namespace {

// Sets GAME_FRAME_KEY (null: unsets it) for one test and puts the old value back.
class KeySetting {
public:
    explicit KeySetting(const char* value) {
        // The text is copied because a later setenv may invalidate the pointer from getenv. The
        // flag tells a variable that was unset from one that was set to nothing.
        if (const char* old = std::getenv(FrameKey::kEnvironmentVariable)) saved_ = old, hadValue_ = true;
        if (value != nullptr)
            setenv(FrameKey::kEnvironmentVariable, value, 1);
        else
            unsetenv(FrameKey::kEnvironmentVariable);
    }
    ~KeySetting() {
        if (hadValue_)
            setenv(FrameKey::kEnvironmentVariable, saved_.c_str(), 1);
        else
            unsetenv(FrameKey::kEnvironmentVariable);
        // Must follow the restore, or the reload would still see the test's value.
        FrameKey::reload();
    }

private:
    std::string saved_;
    bool hadValue_ = false;
};

struct SettingCase {
    const char* name;
    const char* value;
    bool refused;
};

class KeySettingCheck : public ::testing::TestWithParam<SettingCase> {};

TEST_P(KeySettingCheck, AMalformedKeyIsRefusedWithoutShowingIt) {
    KeySetting setting(GetParam().value);
    const char* refusal = FrameKey::settingError();
    ASSERT_EQ(refusal != nullptr, GetParam().refused);
    if (refusal != nullptr) {
        const std::string text(refusal);
        EXPECT_NE(text.find("GAME_FRAME_KEY"), std::string::npos);
        EXPECT_NE(text.find("32 hex digits"), std::string::npos);
        if (GetParam().value[0] != '\0') {
            // Skipped for an empty value, since find reports an empty string in every text.
            EXPECT_EQ(text.find(GetParam().value), std::string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Values, KeySettingCheck, ::testing::Values(
    SettingCase{"absent", nullptr, false},
    SettingCase{"thirtyTwoHexDigits", "00112233445566778899aAbBcCdDeEfF", false},
    SettingCase{"thirtyOneDigits", "00112233445566778899aabbccddeef", true},
    SettingCase{"thirtyThreeDigits", "00112233445566778899aabbccddeeff0", true},
    SettingCase{"notHex", "0011223344556677889900aabbccddzz", true},
    SettingCase{"passphrase", "my-secret-passphrase", true},
    SettingCase{"empty", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks that login data and settings outlive a restart, by driving the real singletons against a
 * plist file in a temporary directory. Values are set on LoginData, saved, and the instance
 * destroyed; the next getInstance() loads the file again and also copies ids into ServerTool, so
 * many checks look at both objects. Since loading happens inside getInstance(), a test that plants
 * or damages a file must do so while no instance exists. The later cases cover damaged files,
 * failed saves, the list of used servers and the settings kept in UserDefault.
 */
#include "game/LoginData.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "game/GameSetting.h"
#include "game/ServerTool.h"
#include "support/FileSizeLimit.h"

namespace {

// Each test gets a fresh writable directory; "restarting" forgets the in-memory instances so
// that the next use reads the files again, as a new process would.
class LoginDataFixture : public ::testing::Test {
protected:
    // The instances are destroyed after the writable path changes, so the first getInstance() of a
    // test cannot return values held from an earlier directory. mkdtemp fills in the X characters
    // in place, which is why the pattern is a local array and not a literal.
    void SetUp() override {
        char pattern[] = "/tmp/login_data_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = std::string(pattern) + "/";
        cocos2d::FileUtils::getInstance()->setWritablePath(dir_);
        LoginData::destroyInstance();
        cocos2d::UserDefault::destroyInstance();
    }
    void TearDown() override {
        LoginData::destroyInstance();
        cocos2d::UserDefault::destroyInstance();
        std::error_code ignored;
        // dir_ is still empty when mkdtemp failed, and then there is nothing to remove. The
        // error_code overload keeps a failed removal from throwing out of the teardown.
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    // ServerTool and GameSetting are not reset here. A test that wants proof that a load filled
    // one of their fields has to overwrite that field itself first.
    void restart() {
        LoginData::destroyInstance();
        cocos2d::UserDefault::destroyInstance();
    }
    std::string fileText() const {
        return cocos2d::FileUtils::getInstance()->getStringFromFile(dir_ + "loginData.plist");
    }

    std::string dir_;
};

TEST_F(LoginDataFixture, FirstRunWritesTheFirstRunValues) {
    // 99 is a marker: the -1 expected below can only appear if creating LoginData writes the
    // server id into ServerTool.
    ServerTool::getInstance()->m_serverId = 99;
    LoginData* data = LoginData::getInstance();
    EXPECT_EQ(ServerTool::getInstance()->m_serverId, -1);
    EXPECT_EQ(ServerTool::getInstance()->m_playerId, 0u);
    EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist(data->getFilePath()));
    const PlistMap& map = data->getMap();
    EXPECT_EQ(map.at("channelId").asString(), "0");
    EXPECT_EQ(map.at("openId").asString(), "");
    EXPECT_EQ(map.at("loginOpenId").asString(), "");
    EXPECT_EQ(map.at("skey").asString(), "nokey");
    EXPECT_EQ(map.at("serverId").asInteger(), -1);
    // With no player known the key is absent altogether, not stored as 0, while ServerTool still
    // gets 0.
    EXPECT_EQ(map.count("playerId"), 0u);
}

TEST_F(LoginDataFixture, ValuesSurviveARestartButTheSessionIdNeverReachesTheFile) {
    LoginData* data = LoginData::getInstance();
    data->setOpenId("raw-open-7");
    data->setSKey("SESSION-SECRET-31");
    data->setServerId(12);
    data->setUserName("tester");
    data->setLoginOpenId("login-open");
    data->setLoginServer(12);
    data->setLoginServer(4);
    ASSERT_TRUE(data->save());
    EXPECT_EQ(fileText().find("SESSION-SECRET-31"), std::string::npos);

    restart();
    // Cleared so that the raw open id checked next must come from the file and not from the setter
    // call before the restart.
    ServerTool::getInstance()->m_rawOpenId.clear();
    data = LoginData::getInstance();
    EXPECT_EQ(ServerTool::getInstance()->m_rawOpenId, "raw-open-7");
    EXPECT_EQ(ServerTool::getInstance()->m_serverId, 12);
    EXPECT_EQ(data->getUserName(), "tester");
    EXPECT_EQ(data->getLoginOpenId(), "login-open");
    EXPECT_EQ(data->getMap().at("skey").asString(), "nokey");
    EXPECT_EQ(data->getLoginServerNum(), 2);
    // Positions count from 1 in order of first use: 12 was added first, then 4. Position 3 is past
    // the end and gives 0, not an error.
    EXPECT_EQ(data->getServerIdByPos(1), 12);
    EXPECT_EQ(data->getServerIdByPos(2), 4);
    EXPECT_EQ(data->getServerIdByPos(3), 0);
}

class PlayerIds : public LoginDataFixture, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(PlayerIds, EverySixtyFourBitIdComesBackUnchanged) {
    LoginData::getInstance()->setPlayerId(GetParam());
    ASSERT_TRUE(LoginData::getInstance()->save());
    restart();
    // Replaces whatever the setter left behind, so for the three larger ids the last check passes
    // only if the load writes the id back.
    ServerTool::getInstance()->m_playerId = 1;
    EXPECT_EQ(LoginData::getInstance()->getPlayerId(), GetParam());
    EXPECT_EQ(ServerTool::getInstance()->m_playerId, GetParam());
}

// 2^53 + 1 is the first whole number a double cannot hold; passing through one would bring it back
// as 9007199254740992. The last value is the largest unsigned 64-bit number and does not fit a
// signed one.
INSTANTIATE_TEST_SUITE_P(Ids, PlayerIds, ::testing::Values(
    uint64_t{1}, uint64_t{10001}, (uint64_t{1} << 53) + 1, uint64_t{18446744073709551615u}));

TEST_F(LoginDataFixture, AnIdAnOlderFileStoredAsARealIsStillRead) {
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>serverId</key><integer>3</integer><key>playerId</key><real>123456789</real>"
        "</dict></plist>\n";
    // Written before the first getInstance() of the test, so this text is what gets loaded.
    // 123456789 is far below 2^53, so reading it as a real loses nothing.
    ASSERT_TRUE(cocos2d::FileUtils::getInstance()->writeStringToFile(text, dir_ + "loginData.plist"));
    EXPECT_EQ(LoginData::getInstance()->getPlayerId(), 123456789u);
    EXPECT_EQ(ServerTool::getInstance()->m_serverId, 3);
}

TEST_F(LoginDataFixture, AnUnreadableFileIsReplacedByTheFirstRunValues) {
    ASSERT_TRUE(cocos2d::FileUtils::getInstance()->writeStringToFile("<plist><dict>", dir_ + "loginData.plist"));
    EXPECT_EQ(LoginData::getInstance()->getMap().at("skey").asString(), "nokey");
    // The defaults must also have reached the disk during the load, as the test itself never calls
    // save().
    EXPECT_NE(fileText().find("nokey"), std::string::npos);
}

// A file that a crash cut in half: its user hears of it before the defaults take its place.
TEST_F(LoginDataFixture, AHalfWrittenFileIsReportedBeforeTheFirstRunValuesAreUsed) {
    LoginData* data = LoginData::getInstance();
    data->setOpenId("raw-open-7");
    data->setServerId(12);
    data->setLoginServer(12);
    ASSERT_TRUE(data->save());
    const std::string whole = fileText();
    ASSERT_TRUE(cocos2d::FileUtils::getInstance()->writeStringToFile(whole.substr(0, whole.size() / 2),
                                                                      dir_ + "loginData.plist"));
    // Without this, getInstance() would return the intact object in memory and the cut file would
    // never be read.
    restart();
    ::testing::internal::CaptureStderr();
    data = LoginData::getInstance();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("loginData.plist is damaged"), std::string::npos) << log;
    EXPECT_EQ(ServerTool::getInstance()->m_serverId, -1);
    // Nothing is salvaged from the readable half: the server list starts empty along with the
    // default server id.
    EXPECT_EQ(data->getLoginServerNum(), 0);
}

// A save makes a new file and renames it over the old one: a reader of the old file (here a
// second name of it) never sees a half-written one, and a save that cannot write its new file
// leaves the old one whole.
TEST_F(LoginDataFixture, ASaveReplacesTheFileWholeAndNeverWritesIntoIt) {
    LoginData* data = LoginData::getInstance();
    data->setServerId(12);
    ASSERT_TRUE(data->save());
    const std::string before = fileText();
    const std::string other = dir_ + "earlier.plist";
    // A hard link gives the same file a second name. Writing in place would change the text under
    // both names, whereas a rename leaves this one on the old content.
    ASSERT_EQ(link((dir_ + "loginData.plist").c_str(), other.c_str()), 0);
    data->setServerId(34);
    ASSERT_TRUE(data->save());
    EXPECT_EQ(cocos2d::FileUtils::getInstance()->getStringFromFile(other), before);
    EXPECT_NE(fileText().find("<integer>34</integer>"), std::string::npos);
    EXPECT_FALSE(cocos2d::FileUtils::getInstance()->isFileExist(dir_ + "loginData.plist.tmp"));

    // The new file's place is taken by a folder: nothing can be written there.
    ASSERT_EQ(mkdir((dir_ + "loginData.plist.tmp").c_str(), 0700), 0);
    const std::string saved = fileText();
    // 56 exists only in memory; the file must keep the 34 saved before.
    data->setServerId(56);
    EXPECT_FALSE(data->save());
    EXPECT_EQ(fileText(), saved);
    rmdir((dir_ + "loginData.plist.tmp").c_str());
}

// On a full disk a save says it failed and the login data saved before stays whole, so the
// next start still finds the last server and account.
TEST_F(LoginDataFixture, ASaveOnAFullDiskFailsAndKeepsTheSavedFile) {
    LoginData* data = LoginData::getInstance();
    data->setServerId(12);
    ASSERT_TRUE(data->save());
    const std::string saved = fileText();
    bool written = true;
    {
        // The inner block lifts the limit before the checks and the restart, so the result of the
        // save is carried out in a variable declared outside it.
        FileSizeLimit disk(24);
        ASSERT_TRUE(disk.ok());
        data->setServerId(34);
        written = data->save();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(fileText(), saved);
    EXPECT_FALSE(cocos2d::FileUtils::getInstance()->isFileExist(dir_ + "loginData.plist.tmp"));
    restart();
    EXPECT_EQ(LoginData::getInstance()->getMap().at("serverId").asInteger(), 12);
}

struct ServerListCase {
    const char* name;
    std::vector<int> before;
    int added;
    std::vector<int> after;  // entries 1, 2, ... as stored
    int count;
};

class ServerList : public LoginDataFixture, public ::testing::WithParamInterface<ServerListCase> {};

TEST_P(ServerList, KeepsFirstUseOrderAndZeroClears) {
    const ServerListCase& c = GetParam();
    LoginData* data = LoginData::getInstance();
    for (int id : c.before) data->setLoginServer(id);
    data->setLoginServer(c.added);
    // Reads each position separately, so a trailing 0 in the expected list proves that nothing was
    // added there. For {3, 5} plus 5, positions 1 to 3 give 3, 5, 0 and the count stays 2.
    for (size_t i = 0; i < c.after.size(); ++i) {
        EXPECT_EQ(data->getServerIdByPos(static_cast<int>(i) + 1), c.after[i]) << "entry " << i + 1;
    }
    EXPECT_EQ(data->getLoginServerNum(), c.count);
}

INSTANTIATE_TEST_SUITE_P(Rule, ServerList, ::testing::Values(
    ServerListCase{"alreadyListed", {3, 5}, 5, {3, 5, 0}, 2},
    ServerListCase{"appended", {3, 7}, 5, {3, 7, 5}, 3},
    ServerListCase{"zeroClears", {3, 7}, 0, {0, 0}, 0},
    ServerListCase{"firstOne", {}, 9, {9}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginDataFixture, SettingsReadTheirDefaultsAndWhatTheSettingsScreenStored) {
    fightNS::GameSetting* settings = fightNS::GameSetting::getInstance();
    settings->loadData();
    EXPECT_TRUE(settings->isBgSound());
    EXPECT_TRUE(settings->isEffectSound());
    EXPECT_FALSE(settings->isHidePlayer());
    EXPECT_TRUE(settings->isInfoSetting());
    EXPECT_FALSE(settings->isSmoothMode());

    // Each stored value is the opposite of the default checked above, so a key that was ignored
    // would show up.
    cocos2d::UserDefault* defaults = cocos2d::UserDefault::getInstance();
    defaults->setBoolForKey("BGSOUND_SETTING", false);
    defaults->setBoolForKey("EFFECTSOUND_SETTING", false);
    defaults->setBoolForKey("SHIELD_SETTING", true);
    defaults->setBoolForKey("INFO_SETTING", false);
    defaults->setBoolForKey("SMOOTH_MODE", true);
    // Drops the UserDefault held in memory, so the second loadData() has to find the values in
    // storage. The GameSetting object stays the same and must overwrite what its first load set.
    restart();
    settings->loadData();
    EXPECT_FALSE(settings->isBgSound());
    EXPECT_FALSE(settings->isEffectSound());
    EXPECT_TRUE(settings->isHidePlayer());
    EXPECT_FALSE(settings->isInfoSetting());
    EXPECT_TRUE(settings->isSmoothMode());
}

}  // namespace

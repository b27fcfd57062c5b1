/*
 * Plays effects and music through GameMusicTool and checks the outcome in the sound system's
 * journal. The fixture writes sound banks and two tables: one maps a row id to an event name and a
 * music flag, the other gives a map its music. A call by id goes through the table row to the
 * event name and on to the event system, which journals starts and stops. The table store, the
 * FModManager and the tool's static fields are shared by all tests, so SetUp puts switches, slots
 * and journal back to a known state each time.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "TableTestSupport.h"
#include "game/GameServerData.h"
#include "inc/FModManager.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "sound/BankManifest.h"

namespace {

using fightNS::GameMusicTool;

// These are row ids of the MusicResSet table written in SetUp. An effect's id is also its index in
// MusicVec. The row for kNoBankEffect names an event that none of the banks written here contains.
enum : int { kClick = 5, kStep = 17, kTaskDone = 36, kLoginMusic = 30, kBattleMusic = 31, kNoBankEffect = 7 };

class GameMusicToolTest : public TableDirTest {
protected:
    void SetUp() override {
        TableDirTest::SetUp();
        // The bank files must be on disk before loadCommonBGM and loadCommonEffect run further
        // down.
        writeBank("tongyongMusic", {{"music/login", 0}, {"music/battle", 0}});
        writeBank("gameMusic", {{"fx/click", 300}, {"fx/step", 200}, {"fx/taskdone", 800}});
        table_writer::TableFile music = table_writer::simpleTable(
            sizeof(tagMusicResSet), {musicRow(kClick, "fx/click", 0), musicRow(kStep, "fx/step", 0),
                                     musicRow(kTaskDone, "fx/taskdone", 0), musicRow(kLoginMusic, "music/login", 1),
                                     musicRow(kBattleMusic, "music/battle", 1), musicRow(kNoBankEffect, "fx/absent", 0)});
        write("excelData/MusicResSet.bin", music);
        table_writer::RecordBytes map(sizeof(tagMapSet));
        // Map 2001 gets the battle music as its background music; the last test reaches it through
        // the player's scene id.
        map.i32(0, 2001).i32(offsetof(tagMapSet, bgmId), kBattleMusic);
        write("excelData/MapSet.bin", table_writer::simpleTable(sizeof(tagMapSet), {map}));
        // The tool's functions take no store argument, so the rows go into the shared instance
        // instead of a local one.
        auto* store = fightNS::GameConfigData::getInstance();
        ASSERT_EQ(store->m_MusicResSet.loadData(path("excelData/MusicResSet.bin").c_str()), 0);
        ASSERT_EQ(store->m_MapSet.loadData(path("excelData/MapSet.bin").c_str()), 0);
        GameMusicTool::loadCommonBGM();
        GameMusicTool::loadCommonEffect();
        GameMusicTool::bgmOpen = true;
        GameMusicTool::effectOpen = true;
        GameMusicTool::DefaultBackgroudMusic = nullptr;
        // Slots may still hold events from an earlier test, which would make the checks for an
        // empty slot fail.
        for (auto& slot : GameMusicTool::MusicVec) slot = nullptr;
        // Comes last, so that whatever SetUp itself caused isn't counted by a test.
        journal().clear();
    }

    static table_writer::RecordBytes musicRow(int id, const std::string& event, int isMusic) {
        table_writer::RecordBytes r(sizeof(tagMusicResSet));
        // The event name fills 128 bytes from offset 4, which puts the music flag at 132.
        r.i32(0, id).text(4, 128, event).i32(132, isMusic);
        return r;
    }

    // Writes a bank's two halves, the .fev manifest that names the events and the .fsb file it
    // refers to. A bank lacking the second one isn't loaded, as a test below shows.
    void writeBank(const std::string& name, const std::vector<sound::ManifestEvent>& events) {
        const std::string fev = sound::writeProject({name, name + ".fsb", events});
        const std::string fsb = sound::writeSampleBank(name + ".fsb");
        writeRaw("sound/" + name + ".fev", std::vector<uint8_t>(fev.begin(), fev.end()));
        writeRaw("sound/" + name + ".fsb", std::vector<uint8_t>(fsb.begin(), fsb.end()));
    }

    static sound::EventSystem* es() { return FModManager::getInstance()->getEventSystem(); }
    static sound::Journal& journal() { return es()->journal(); }
};

TEST_F(GameMusicToolTest, EffectsOffPlaysNoEffect) {
    GameMusicTool::effectOpen = false;
    EXPECT_EQ(GameMusicTool::playEventByEnum(kClick), nullptr);
    // The switch has to hold for both ways in, by row id and by event name.
    EXPECT_EQ(GameMusicTool::playEvent("fx/click", false), nullptr);
    EXPECT_EQ(journal().count("start"), 0);
    EXPECT_EQ(GameMusicTool::MusicVec[kClick], nullptr);
}

TEST_F(GameMusicToolTest, MusicOffKeepsTheCurrentMusic) {
    sound::Event* login = GameMusicTool::playEventByEnum(kLoginMusic);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(GameMusicTool::DefaultBackgroudMusic, login);
    GameMusicTool::bgmOpen = false;
    EXPECT_EQ(GameMusicTool::playEventByEnum(kBattleMusic), nullptr);
    // A refused request must not touch the current music: the pointer still names the login event,
    // and that event goes on playing.
    EXPECT_EQ(GameMusicTool::DefaultBackgroudMusic, login);
    EXPECT_TRUE(login->isPlaying());
    EXPECT_EQ(journal().count("start", "music/battle"), 0);
    // Effects still play while music is off.
    EXPECT_NE(GameMusicTool::playEventByEnum(kClick), nullptr);
}

TEST_F(GameMusicToolTest, SameEffectTwiceRestartsOneInstance) {
    sound::Event* first = GameMusicTool::playEventByEnum(kClick);
    sound::Event* second = GameMusicTool::playEventByEnum(kClick);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(GameMusicTool::MusicVec[kClick], second);
    std::vector<std::string> calls;
    // The journal also holds other calls and other events, so just this event's starts and stops
    // are kept.
    for (const auto& e : journal().entries())
        if (e.subject == "fx/click" && (e.call == "start" || e.call == "stop")) calls.push_back(e.call);
    // Each play stops the event before starting it, the first one included, so two plays give two
    // pairs.
    EXPECT_EQ(calls, (std::vector<std::string>{"stop", "start", "stop", "start"}));
}

TEST_F(GameMusicToolTest, FinishedEffectEmptiesItsSlot) {
    GameMusicTool::playEventByEnum(kClick);
    ASSERT_NE(GameMusicTool::MusicVec[kClick], nullptr);
    // Makes the sound end as if it had run out. The slot is emptied by that end, without another
    // call to the tool.
    ASSERT_TRUE(es()->finishEvent("fx/click"));
    EXPECT_EQ(GameMusicTool::MusicVec[kClick], nullptr);
}

TEST_F(GameMusicToolTest, StepWaitsWhileTaskDoneSounds) {
    ASSERT_NE(GameMusicTool::playEventByEnum(kTaskDone), nullptr);
    EXPECT_EQ(GameMusicTool::playEventByEnum(kStep), nullptr);
    EXPECT_EQ(journal().count("start", "fx/step"), 0);
    // Once the task-done effect has ended, the step is allowed again; the block depends on what is
    // sounding, not on a one-time flag.
    es()->finishEvent("fx/taskdone");
    EXPECT_NE(GameMusicTool::playEventByEnum(kStep), nullptr);
}

TEST_F(GameMusicToolTest, LoadingOneBankTwiceLoadsOnce) {
    writeBank("zhuchengMusic", {{"music/city", 0}});
    const size_t before = FModManager::getInstance()->getLoadedBanks().size();
    // The manager outlives a single test, so the bank may already be loaded. The expectations
    // below allow for both: one more bank and one load entry if it wasn't, none if it was.
    const bool loadedBefore = FModManager::getInstance()->checkEventData("zhuchengMusic.fev");
    GameMusicTool::loadCityBGM();
    GameMusicTool::loadCityBGM();
    EXPECT_TRUE(FModManager::getInstance()->checkEventData("zhuchengMusic.fev"));
    EXPECT_EQ(FModManager::getInstance()->getLoadedBanks().size(), before + (loadedBefore ? 0 : 1));
    EXPECT_EQ(journal().count("load", "zhuchengMusic"), loadedBefore ? 0 : 1);
}

TEST_F(GameMusicToolTest, MissingBankFileLoadsNothingAndItsEventsFail) {
    // Only the manifest is written; there is no lonely.fsb beside it.
    writeRaw("sound/lonely.fev", {'p'});
    FModManager::getInstance()->loadEventData("lonely.fev", "lonely.fsb");
    EXPECT_FALSE(FModManager::getInstance()->checkEventData("lonely.fev"));
    EXPECT_EQ(GameMusicTool::playEventByEnum(kNoBankEffect), nullptr);
    EXPECT_EQ(FModManager::getInstance()->playEvent(""), nullptr);
    EXPECT_EQ(journal().count("start"), 0);
}

// A manifest cut short on the device is refused with a line naming it, and its events fail;
// every cut of the whole file is refused. Asked for again at the next scenes, it is not read
// again (mended meanwhile, it still loads nothing) and not named again.
TEST_F(GameMusicToolTest, ATruncatedManifestIsRefusedWithALineNamingIt) {
    const std::string fev = sound::writeProject({"cut", "cut.fsb", {{"fx/cut", 100}, {"fx/other", 200}}});
    const std::string fsb = sound::writeSampleBank("cut.fsb");
    writeRaw("sound/cut.fsb", std::vector<uint8_t>(fsb.begin(), fsb.end()));
    // Cuts off the last byte, the last eight bytes and half of the file, so both slight and heavy
    // damage are covered.
    for (const size_t keep : {fev.size() - 1, fev.size() - 8, fev.size() / 2}) {
        SCOPED_TRACE(keep);
        // Each cut needs its own file name, because a refused manifest is remembered by name and
        // wouldn't be read a second time.
        const std::string name = "cut" + std::to_string(keep) + ".fev";
        writeRaw("sound/" + name, std::vector<uint8_t>(fev.begin(), fev.begin() + static_cast<long>(keep)));
        ::testing::internal::CaptureStderr();
        FModManager::getInstance()->loadEventData(name, "cut.fsb");
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(FModManager::getInstance()->checkEventData(name));
        EXPECT_EQ(FModManager::getInstance()->playEvent("fx/cut"), nullptr);
        EXPECT_NE(log.find(name + " refused"), std::string::npos) << log;

        // The file is whole again, so from here on a refusal can come only from the remembered one
        // and not from the content.
        writeRaw("sound/" + name, std::vector<uint8_t>(fev.begin(), fev.end()));
        ::testing::internal::CaptureStderr();
        for (int scene = 0; scene < 3; ++scene) FModManager::getInstance()->loadEventData(name, "cut.fsb");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(FModManager::getInstance()->checkEventData(name));
    }
}

// An effect row whose id lies beyond the effect slots is named and not played.
TEST_F(GameMusicToolTest, AnEffectRowBeyondTheSlotsIsNotPlayed) {
    // All three rows name an event that exists, so the id alone decides whether a row is played.
    table_writer::TableFile music = table_writer::simpleTable(
        sizeof(tagMusicResSet), {musicRow(kClick, "fx/click", 0), musicRow(40, "fx/click", 0), musicRow(-1, "fx/click", 0)});
    write("excelData/MusicResSet.bin", music);
    ASSERT_EQ(fightNS::GameConfigData::getInstance()->m_MusicResSet.loadData(path("excelData/MusicResSet.bin").c_str()), 0);
    for (int id : {40, -1}) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(GameMusicTool::playEventByEnum(id), nullptr) << id;
        EXPECT_EQ(GameMusicTool::playEventWithCallback(id, nullptr, nullptr), nullptr) << id;
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("MusicResSet row " + std::to_string(id)), std::string::npos) << log;
    }
    EXPECT_NE(GameMusicTool::playEventByEnum(kClick), nullptr);  // the rows within the slots still play
    // The four refused calls started nothing; the single start belongs to kClick.
    EXPECT_EQ(journal().count("start"), 1);
}

TEST_F(GameMusicToolTest, StopAndDefaultMusicFollowThePlayersMap) {
    // The default music is found by way of the player's scene: scene 2001 leads to the map row,
    // its bgmId 31 to the music row, and that to "music/battle".
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setSceneId(2001);
    GameMusicTool::playDefaultBGM();
    sound::Event* battle = GameMusicTool::DefaultBackgroudMusic;
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getName(), "music/battle");
    GameMusicTool::stopDefaultBGM();
    EXPECT_FALSE(battle->isPlaying());
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(journal().entries().empty());
    EXPECT_EQ(journal().entries().back().call, "stopped");
    EXPECT_EQ(journal().count("stop", "music/battle"), 2);  // the restart's, then the fading one
    GameMusicTool::bgmOpen = false;
    GameMusicTool::playDefaultBGM();
    EXPECT_FALSE(battle->isPlaying());
    // The player is shared too, so the scene id is put back for the tests that follow.
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setSceneId(0);
}

}  // namespace

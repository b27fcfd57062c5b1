// The boss warning, the boss death and the music of stage scripts, heard through the sound
// device's journal over the sample music table and banks; the count-down and the picture slot.
#include "StageBattleFixture.h"

#include <string>
#include <vector>

#include "EntityJudge.h"
#include "engine/Sprite.h"
#include "inc/FModManager.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/mapAI/mapAction/BossDieEffect.h"
#include "modules/battle/mapAI/mapAction/StageBossActions.h"
#include "modules/battle/mapAI/mapAction/StageHudActions.h"
#include "support/TestPaths.h"

namespace {

// Each script step names its action by one of these ids, so an id changed here makes the tests
// below run a different step.
enum : int {
    kShowBossWarn = 102475,
    kStopBossWarn = 102476,
    kShowBGM = 103412,
    kStopBGM = 103413,
    kCountDown = 106000,
    kShowImage = 115732,
    kHideImage = 115739,
    kShowBossDie = 115779,
    kCreateMonster = 100002,
    kCheckBossKill = 100008,
    kFinishMap = 100007,
    kWaitTime = 100009,
};

// Sample music rows: 32 the battle music "common/battle", 31 the city's "city/main", 0 the
// click "fx/click", 27 the kill "fx/kill", 37 the warning "fx/warn".
constexpr int kBattleMusic = 32, kCityMusic = 31, kClick = 0;
// The event path of row 32. The journal files its entries under such paths, not under row ids, so
// the checks on the scene's music compare against this string.
constexpr const char* kBattleEvent = "common/battle";

using fightNS::GameMusicTool;

// Fixture for sound and picture tests. The music table, the two sound switches, the cached events,
// the picture slot and the boss death object are shared by the whole process, so whatever set-up
// or a test changes in them is put back in tear-down.
class StageSound : public StageBattleTest {
protected:
    void SetUp() override {
        StageBattleTest::SetUp();
        // A failed ASSERT in the base set-up only returns from that function. Without this line
        // the code below would go on with a half-built battle.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
        // The table is copied before loadData replaces its rows, because tear-down assigns the
        // copy back.
        savedMusic_ = store.m_MusicResSet;
        ASSERT_EQ(store.m_MusicResSet.loadData((std::string(gameTestBinaryDir()) + "/sample_data/excelData/MusicResSet.bin").c_str()), 0);
        // The scene's own map row names music 32, which makes "common/battle" the default music
        // that the tests expect to stop, fade and come back.
        table_writer::RecordBytes row(sizeof(tagMapSet));
        row.i32(0, kSceneId).i32(offsetof(tagMapSet, type), 1).i32(offsetof(tagMapSet, bgmId), kBattleMusic)
            .text(offsetof(tagMapSet, mapFolder), 20, "stagetest").i32(offsetof(tagMapSet, bossId), kBoss);
        load(store.m_MapSet, "MapSet", sizeof(tagMapSet), {row});
        // The sample banks, as the login loads them; they stay loaded for the process.
        GameMusicTool::loadCommonBGM();
        GameMusicTool::loadCommonEffect();
        GameMusicTool::loadCityBGM();
        savedBgm_ = GameMusicTool::bgmOpen;
        savedEffects_ = GameMusicTool::effectOpen;
        // Both switches are forced on, so that the journal does not depend on the settings found
        // at the start.
        GameMusicTool::bgmOpen = GameMusicTool::effectOpen = true;
        forgetEvents();
        GameMusicTool::playDefaultBGM();
        // Cleared last: the start of the default music just above must not count. That is why a
        // test can expect 0 starts of the battle music after a warning and exactly 1 after it is
        // given back.
        journal().clear();
    }
    void TearDown() override {
        fightNS::ShowBossWarn::stopBossWarn();
        // The slot holds a reference of its own beside the parent's. Removing the sprite drops the
        // parent's, release drops the slot's, and the null lets the next test begin with an empty
        // slot.
        if (fightNS::ShowBattleImage::m_sprite != nullptr) {
            fightNS::ShowBattleImage::m_sprite->removeFromParent();
            fightNS::ShowBattleImage::m_sprite->release();
            fightNS::ShowBattleImage::m_sprite = nullptr;
        }
        // The effect object outlives the test, while a callback set by a test may capture that
        // test's locals by reference.
        fightNS::BossDieEffect::getInstance()->clearFinishCallback();
        GameMusicTool::stopDefaultBGM();
        forgetEvents();
        GameMusicTool::bgmOpen = savedBgm_;
        GameMusicTool::effectOpen = savedEffects_;
        fightNS::GameConfigData::getInstance()->m_MusicResSet = savedMusic_;
        StageBattleTest::TearDown();
    }
    // Drops the cached event pointers without stopping anything, so tear-down stops the default
    // music before it calls this.
    static void forgetEvents() {
        GameMusicTool::DefaultBackgroudMusic = nullptr;
        for (auto& slot : GameMusicTool::MusicVec) slot = nullptr;
    }
    static sound::EventSystem* sounds() { return FModManager::getInstance()->getEventSystem(); }
    static sound::Journal& journal() { return sounds()->journal(); }
    // Lists the volumes set on one event in the order they were set, so a test can check a fade
    // and its return as one sequence.
    static std::vector<float> volumesOf(const std::string& event) {
        std::vector<float> v;
        for (const auto& e : journal().entries())
            if (e.call == "volume" && e.subject == event) v.push_back(e.value);
        return v;
    }

    // Counts by identity among the direct children, so 1 means that this very node is attached.
    int childrenOf(cocos2d::Node* parent, cocos2d::Node* child) const {
        int n = 0;
        for (cocos2d::Node* c : parent->getChildren()) n += c == child;
        return n;
    }
    // Counts direct children that are sprites or of a class derived from it; sprites nested deeper
    // are not seen.
    int spritesIn(cocos2d::Node* parent) const {
        int n = 0;
        for (cocos2d::Node* child : parent->getChildren()) n += dynamic_cast<cocos2d::Sprite*>(child) != nullptr;
        return n;
    }
    // Finds the boss death effect by its z order alone. The pointer is borrowed: a caller that
    // looks at the node after it has left the root must retain it first.
    cocos2d::Node* effectNode() const {
        for (cocos2d::Node* child : root_->getChildren())
            if (child->getLocalZOrder() == fightNS::BossDieEffect::kEffectZ) return child;
        return nullptr;
    }

    decltype(fightNS::GameConfigData::m_MusicResSet) savedMusic_;
    bool savedBgm_ = true, savedEffects_ = true;
};

TEST_F(StageSound, TwoWarningsLeaveOneBannerEachWithItsSoundInPlaceOfTheMusic) {
    addScript("warn", {{kShowBossWarn, {}}, {kShowBossWarn, {}}});
    run("warn");
    EXPECT_FALSE(running());
    ASSERT_NE(fightNS::ShowBossWarn::banner(), nullptr);
    EXPECT_EQ(childrenOf(root_, fightNS::ShowBossWarn::banner()), 1);
    EXPECT_EQ(spritesIn(root_), 1) << "the first banner is gone";
    // Half the 960-wide view plus 90 gives x 570.
    EXPECT_EQ(fightNS::ShowBossWarn::banner()->getPosition(), cocos2d::Vec2(960 * 0.5f + 90, 500));
    // The second warning replaces the banner but still plays its own sound, hence two starts for
    // one banner.
    EXPECT_EQ(journal().count("start", "fx/warn"), 2);
    EXPECT_GE(journal().count("stop", kBattleEvent), 1);
    EXPECT_EQ(journal().count("start", kBattleEvent), 0);
}

TEST_F(StageSound, StopBossWarnGivesTheScenesMusicBackEvenWithoutABanner) {
    addScript("stop", {{kStopBossWarn, {}}});
    run("stop");
    EXPECT_FALSE(running());
    // Nothing was warned of here, yet the stop step starts the scene's music once.
    EXPECT_EQ(journal().count("start", kBattleEvent), 1);
    addScript("warnThenStop", {{kShowBossWarn, {}}, {kStopBossWarn, {}}});
    run("warnThenStop");
    EXPECT_EQ(fightNS::ShowBossWarn::banner(), nullptr);
    EXPECT_EQ(spritesIn(root_), 0);
    // The journal is not cleared between the two runs, so this is the one start from above plus
    // one more.
    EXPECT_EQ(journal().count("start", kBattleEvent), 2);
}

TEST_F(StageSound, ShowBgmOfASoundEffectStopsTheMusicAndPlaysTheEffect) {
    // Row id 0 is a real row, so the action must not take 0 to mean that no sound was given.
    addScript("effect", {{kShowBGM, {{"BGMId", kClick}}}});
    run("effect");
    EXPECT_EQ(journal().count("start", "fx/click"), 1);
    EXPECT_GE(journal().count("stop", kBattleEvent), 1);
    addScript("other", {{kShowBGM, {{"BGMId", kCityMusic}}}, {kStopBGM, {}}});
    run("other");
    EXPECT_EQ(journal().count("start", "city/main"), 1);
    EXPECT_GE(journal().count("stop", "city/main"), 1);
}

TEST_F(StageSound, TheBossDeathSlowsTheBattleShowsTheEffectAndEndsWithTheCallback) {
    int finished = 0;
    fightNS::BossDieEffect* effect = fightNS::BossDieEffect::getInstance();
    effect->setFinishCallback([&finished] { ++finished; });
    effect->play(true);
    EXPECT_FLOAT_EQ(battleClock_->getPlayRate(), 0.1f);
    EXPECT_EQ(heardCount(642), 1);
    cocos2d::Node* shown = effectNode();
    ASSERT_NE(shown, nullptr);
    // The effect leaves its parent when it ends. This extra reference keeps the node alive for the
    // getParent check after the loop.
    shown->retain();
    EXPECT_EQ(shown->getPosition(), cocos2d::Vec2(480, 320));
    // The cap turns a callback that never comes into a failed check instead of an endless loop.
    for (int i = 0; i < 3000 && finished == 0; ++i) frame();
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(battleClock_->getPlayRate(), 1.0f);
    EXPECT_EQ(shown->getParent(), nullptr);
    shown->release();
}

TEST_F(StageSound, ABossDeathActionStoppedBeforeTheEndStillRestoresTheRateAndReportsNothing) {
    // The long wait keeps the script from finishing by itself, so it is still running when it is
    // stopped below.
    addScript("die", {{kShowBossDie, {}}, {kWaitTime, {{"delayTime", 100000}}}});
    run("die");
    frames(2);
    ASSERT_TRUE(running());
    ASSERT_NE(effectNode(), nullptr);
    EXPECT_FLOAT_EQ(battleClock_->getPlayRate(), 0.1f);
    script_->stopMapAI();
    EXPECT_FALSE(fightNS::BossDieEffect::getInstance()->hasFinishCallback());
    // No callback is left to tell the end, so the loop watches the play rate: stopping the script
    // takes the callback away, but the effect plays on and gives the rate back itself.
    for (int i = 0; i < 3000 && battleClock_->getPlayRate() != 1.0f; ++i) frame();
    EXPECT_FLOAT_EQ(battleClock_->getPlayRate(), 1.0f);
    EXPECT_EQ(effectNode(), nullptr);
    EXPECT_FALSE(running());
}

TEST_F(StageSound, TheBossKillDropsTheMusicUntilTheKillSoundHasFinished) {
    // The finish step posts 619 only once the boss check lets the sequence go on, so 619 marks the
    // moment the stage moved past the kill.
    addScript("boss", {{kCreateMonster, {{"groupId", 13}}}, {kCheckBossKill, {}}, {kFinishMap, {}}});
    run("boss");
    frame();
    fightNS::Entity* boss = manager_->getEntityByMonsterId(kBoss);
    ASSERT_NE(boss, nullptr);
    kill(boss);
    EXPECT_EQ(journal().count("start", "fx/kill"), 1);
    // The kill lowers the battle music to 0.2 instead of stopping it. The list is compared whole,
    // so a second volume change would fail as well.
    EXPECT_EQ(volumesOf(kBattleEvent), (std::vector<float>{0.2f}));
    // The effect ends first: the stage goes on while the kill sound still plays.
    for (int i = 0; i < 3000 && running(); ++i) frame();
    EXPECT_FALSE(running());
    EXPECT_EQ(heardCount(619), 1);
    EXPECT_EQ(volumesOf(kBattleEvent), (std::vector<float>{0.2f}));
    // The frames above did not end the kill sound, so it is ended by hand; only this brings the
    // volume back to 1.0.
    ASSERT_TRUE(sounds()->finishEvent("fx/kill"));
    EXPECT_EQ(volumesOf(kBattleEvent), (std::vector<float>{0.2f, 1.0f}));
}

TEST_F(StageSound, TheCountDownStartsTheLimitTimerInSecondsAndWaitsMilliseconds) {
    addScript("count", {{kCountDown, {{"time", 30}}}});
    run("count");
    EXPECT_EQ(heardCount(640), 1);
    // The same 30 is used in two units: it goes out with 640 as the timer's value, and the step
    // itself waits 30 ms, which 16 ms does not reach and 32 ms does.
    EXPECT_EQ(heardValues, (std::vector<int>{30}));
    frame();  // 16 ms
    EXPECT_TRUE(running());
    frame();  // 32 ms
    EXPECT_FALSE(running());
}

TEST_F(StageSound, ASecondPictureTakesTheSlotAndTheFirstStays) {
    addScript("two", {{kShowImage, {{"imageName", "ui/CombatInterface/warn1.png"}}},
                      {kShowImage, {{"imageName", "ui/CombatInterface/warn2.png"}}}});
    run("two");
    EXPECT_FALSE(running());
    ASSERT_NE(fightNS::ShowBattleImage::m_sprite, nullptr);
    EXPECT_EQ(fightNS::ShowBattleImage::m_sprite->getPosition(), cocos2d::Vec2(480, 320));
    EXPECT_EQ(fightNS::ShowBattleImage::m_sprite->getParent(), scene_);
    // Both pictures hang on the scene, but the slot knows only the second, so a hide step can
    // reach only that one.
    EXPECT_EQ(spritesIn(scene_), 2);
    // The second hide finds the slot empty and must still finish, or the script would not come to
    // its end.
    addScript("hide", {{kHideImage, {}}, {kHideImage, {}}});
    run("hide");
    EXPECT_FALSE(running());
    EXPECT_EQ(fightNS::ShowBattleImage::m_sprite, nullptr);
    EXPECT_EQ(spritesIn(scene_), 1) << "the first picture stays until its scene goes";
}

TEST_F(StageSound, PictureNamesOutsideTheResourcesAreRefused) {
    // An absolute path, a climb at the start, and a climb hidden behind a folder: "ui/../../x.png"
    // enters one folder and leaves two, ending one level above the root.
    for (const char* name : {"/etc/passwd", "../secret.png", "ui/../../x.png"}) {
        addScript(name, {{kShowImage, {{"imageName", name}}}, {kFinishMap, {}}});
        ::testing::internal::CaptureStderr();
        run(name);
        const std::string lines = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(fightNS::ShowBattleImage::m_sprite, nullptr) << name;
        EXPECT_NE(lines.find("ShowBattleImage: file \"" + std::string(name) + "\" lies outside the data folders"),
                  std::string::npos)
            << lines;
        // The refused picture fails its step, so the sequence stops before the finish step and 619
        // is not heard.
        EXPECT_EQ(heardCount(619), 0) << name;
    }
}

}  // namespace

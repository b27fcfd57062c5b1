// The settings screen (town 26) over its sample layout: the marks of a fresh store, each
// switch stored and flushed at once with its side effect, the music stopped and restarted, the
// frame interval, hiding the other players, and the three actions.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>
#include <vector>

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "game/GameServerData.h"
#include "game/GameSetting.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "inc/GUILayer.h"
#include "modules/active/ActivityHelper.h"
#include "Classes/modules/common/KitSounds.h"
#include "inc/FModManager.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/tower/ui/activitiesUI/MultiPlayerWaitingMediator.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/systemSetting/AdviceUIMediator.h"
#include "modules/tower/ui/systemSetting/SystemSettingUIMediator.h"
#include "support/KeptScene.h"
#include "support/ScreenFixture.h"

namespace {

using fightNS::GameSetting;
using fightNS::SystemSettingUIMediator;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::CommonMediatorManager* common() { return fightNS::CommonMediatorManager::getInstance(); }

// The layout's panel is 520 x 400 in the middle of the window; the five switches sit at x 220
// of it, from y 330 down by 62, in the order music, sound, shield, information, smooth mode.
cocos2d::Vec2 switchAt(int row) { return cocos2d::Vec2(220 + 220, 120 + 330 - 62 * row); }
// Both columns are measured from the panel's lower left corner: a 960 x 640 window leaves (960 -
// 520) / 2 = 220 on the left and (640 - 400) / 2 = 120 below. The actions therefore lie at x 620
// and y 420, 340 and 260.
constexpr float kActionsX = 220 + 400;
cocos2d::Vec2 actionAt(int row) { return cocos2d::Vec2(kActionsX, 120 + 300 - 80 * row); }  // feedback, log out, switch

// Hears 602, 603, 930 and 1 with what was true at that moment.
struct Heard {
    // The flags are copied, but data stays the sender's pointer. A test that reads through it
    // after the press relies on the pointee outliving the dispatch.
    struct Post {
        int id;
        const void* data;
        bool hidden;
        bool enterGame;
    };
    Heard() {
        for (int id : kIds) TMessage::getInstance()->listenMsg(id, handle);
    }
    // The handle points back at this object, so it has to be taken off every id before the object
    // goes; a later post would otherwise call into a destroyed listener.
    ~Heard() {
        for (int id : kIds) TMessage::getInstance()->removeMsg(id, handle);
    }
    // The two flags are read here, inside the dispatch, because by the time the press returns they
    // could have changed again. This is how a test proves that a flag was set before the post and
    // not after it.
    void on(TEvent* e) {
        int id = 0;
        e->getType(id);
        posts.push_back({id, e->data, GameSetting::getInstance()->isHidePlayer(), fightNS::AnnouncementMediator::isEnterGame});
    }
    // Returns copies in order of arrival, so a result stays usable after posts is cleared.
    std::vector<Post> of(int id) const {
        std::vector<Post> out;
        for (const Post& p : posts)
            if (p.id == id) out.push_back(p);
        return out;
    }
    static constexpr int kIds[] = {602, 603, 930, 1};
    std::vector<Post> posts;
    TEventHandle<Heard> handle{this, &Heard::on};
};

class SystemSettingTest : public ScreenTest {
protected:
    // The order matters. The settings are copied before loadData overwrites them, and the old
    // store is dropped only once the writable path names the new empty directory, so loadData
    // finds nothing stored and the defaults show. The screen opens last, because its marks come
    // from those settings.
    void SetUp() override {
        ScreenTest::SetUp();
        savedSettings_ = *GameSetting::getInstance();
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/settings_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        cocos2d::FileUtils::getInstance()->setWritablePath(dir_ + "/");
        cocos2d::UserDefault::destroyInstance();
        GameSetting::getInstance()->loadData();
        sounds_ = std::make_unique<KitSounds>(build_);
        // This static lives outside GameSetting, so the saved copy does not cover it; setting it
        // here keeps an earlier music test from deciding how this one starts.
        fightNS::GameMusicTool::bgmOpen = true;
        fightNS::GameConfigData::getInstance()->m_MapSet.loadData((build_ + "/sample_data/excelData/MapSet.bin").c_str());
        open();
    }
    // Screens go before the base fixture is torn down, and the extra reference from keepScene is
    // given back after it, so the scene stays alive throughout.
    void TearDown() override {
        town()->releaseAll();
        common()->releaseAll();
        fightNS::GameServerData::getInstance()->getPlayerOthers()->clear();
        cocos2d::UserDefault::destroyInstance();
        // The settings the switches changed go back: a shield left on kept a later town's
        // arriving players off the map.
        *GameSetting::getInstance() = savedSettings_;
        cocos2d::Scene* kept = keptScene_;
        ScreenTest::TearDown();
        if (kept) kept->release();
        const std::string cmd = "rm -rf '" + dir_ + "'";
        // A non-fatal failure, so the frame interval below is still put back for the next test.
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << dir_;
        director()->setAnimationInterval(1.0 / 60.0);
    }
    // Also called in mid-test after releaseAll, when screen_ still holds the address of the
    // released screen and has to be fetched again.
    void open() {
        screen_ = town()->screen<SystemSettingUIMediator>(26);
        ASSERT_NE(screen_, nullptr);
        screen_->registerTarget(scene_);
        screen_->setVisible(true);
        frames(20);  // the open effect settles
    }
    bool marked(SystemSettingUIMediator::CheckMark m) const { return screen_->getCheckMark(m)->isVisible(); }
    void press(const cocos2d::Vec2& at) {
        tap(at.x, at.y);
        frame();
    }
    // What a fresh read of the stored file says.
    static std::string stored(const char* key) {
        // Dropping the instance makes the next getInstance read the file, so a value that was set
        // but not flushed does not show up. The default text tells a missing key from a stored
        // "false".
        cocos2d::UserDefault::destroyInstance();
        cocos2d::UserDefault* store = cocos2d::UserDefault::getInstance();
        return store->getStringForKey(key, "<absent>");
    }
    // The record is handed over without a delete here. AddPlayer answers 0 when it accepts the
    // player, and TearDown empties the list so that nobody carries over to the next test.
    void addOther(uint64_t id) {
        auto* p = new fightNS::st_OtherPlayerInfo();
        p->setId(id);
        ASSERT_EQ(fightNS::GameServerData::getInstance()->getPlayerOthers()->AddPlayer(p), 0);
    }

    // A test that leaves for the login scene keeps the window's scene, which the switch replaces.
    // The waiting room and the chat open on the window's node, as the city opens them.
    void openCommonScreens() {
        // The true argument creates each screen on demand. Having them registered beforehand is
        // what gives the later count of zero its meaning.
        for (unsigned id : {0u, 1u}) {
            CMediator* screen = common()->getMediator(id, true);
            ASSERT_NE(screen, nullptr) << id;
            screen->registerTarget(scene_);
            // The chat window and the waiting room stay registered but let the settings' touches through.
            if (auto* chat = dynamic_cast<fightNS::CharUIMediator*>(screen)) {
                chat->setvisible(false);
                chat->getView()->setVisible(false);
            }
            if (auto* room = dynamic_cast<fightNS::MultiPlayerWaitingMediator*>(screen)) room->setVisible(false);
        }
    }

    // Pairs with the one release in TearDown, which goes by keptScene_; a second call in the same
    // test would leave a reference behind.
    void keepScene() {
        scene_->retain();
        keptScene_ = scene_;
    }

    std::string dir_;
    cocos2d::Scene* keptScene_ = nullptr;
    GameSetting savedSettings_;
    std::unique_ptr<KitSounds> sounds_;
    // Borrowed from the town manager, so it dangles once releaseAll has run, until open() sets it
    // again.
    SystemSettingUIMediator* screen_ = nullptr;
};

TEST_F(SystemSettingTest, AFreshStoreShowsMusicSoundAndInformationOn) {
    EXPECT_TRUE(marked(SystemSettingUIMediator::kMusic));
    EXPECT_TRUE(marked(SystemSettingUIMediator::kSound));
    EXPECT_TRUE(marked(SystemSettingUIMediator::kInfo));
    EXPECT_FALSE(marked(SystemSettingUIMediator::kShield));
    EXPECT_FALSE(marked(SystemSettingUIMediator::kSmooth));
    EXPECT_TRUE(screen_->isVisiable());
    // Without a rendered picture the test ends here, having checked the marks by visibility alone.
    if (!render()) return;
    savePicture("settings");
    // The samples are the points switchAt gives: row 2 is 120 + 330 - 124 = 326. Green is a drawn
    // mark and grey an empty box.
    EXPECT_TRUE(near(pixel(440, 450), 60, 220, 90));    // music's mark
    EXPECT_TRUE(near(pixel(440, 326), 150, 150, 160));  // shield: the empty box
    EXPECT_TRUE(near(pixel(440, 264), 60, 220, 90));    // information
    EXPECT_TRUE(near(pixel(440, 202), 150, 150, 160));  // smooth mode
}

struct SwitchCase {
    const char* name;
    int row;
    SystemSettingUIMediator::CheckMark mark;
    const char* key;
    // A pointer to the getter lets one test body read a different setting for each row.
    bool (GameSetting::*value)() const;
    bool before;
    // For the sound row the count is 1: the first press is heard because effects are still on when
    // it plays, and the second comes while they are off. The other rows count 2.
    int soundsAfterBoth;  // with effects switched off the second press is silent
};

class Switches : public SystemSettingTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Switches, EachPressPlaysTheSwitchSoundFlipsTheMarkAndStoresAtOnce) {
    const SwitchCase& c = GetParam();
    // Drops whatever opening the screen has started, so the counts below belong to the presses.
    sounds_->clear();
    press(switchAt(c.row));
    EXPECT_EQ(sounds_->started("fx/switch"), 1);
    EXPECT_EQ(marked(c.mark), !c.before);
    EXPECT_EQ((GameSetting::getInstance()->*c.value)(), !c.before);
    EXPECT_EQ(stored(c.key), c.before ? "false" : "true");
    press(switchAt(c.row));
    EXPECT_EQ(sounds_->started("fx/switch"), c.soundsAfterBoth);
    EXPECT_EQ(marked(c.mark), c.before);
    EXPECT_EQ((GameSetting::getInstance()->*c.value)(), c.before);
    EXPECT_EQ(stored(c.key), c.before ? "true" : "false");
}

INSTANTIATE_TEST_SUITE_P(Settings, Switches, ::testing::Values(
    SwitchCase{"music", 0, SystemSettingUIMediator::kMusic, "BGSOUND_SETTING", &GameSetting::isBgSound, true, 2},
    SwitchCase{"sound", 1, SystemSettingUIMediator::kSound, "EFFECTSOUND_SETTING", &GameSetting::isEffectSound, true, 1},
    SwitchCase{"shield", 2, SystemSettingUIMediator::kShield, "SHIELD_SETTING", &GameSetting::isHidePlayer, false, 2},
    SwitchCase{"information", 3, SystemSettingUIMediator::kInfo, "INFO_SETTING", &GameSetting::isInfoSetting, true, 2},
    SwitchCase{"smooth", 4, SystemSettingUIMediator::kSmooth, "SMOOTH_MODE", &GameSetting::isSmoothMode, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemSettingTest, MusicOffAndOnStopsAndRestartsTheCityMusic) {
    fightNS::GameMusicTool::loadCityBGM();
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setSceneId(1);  // the sample city plays "city/main"
    fightNS::GameMusicTool::playDefaultBGM();
    // Cleared once the music is already playing, so the single start counted at the end is the
    // restart.
    sounds_->clear();
    press(switchAt(0));
    EXPECT_FALSE(fightNS::GameMusicTool::bgmOpen);
    EXPECT_EQ(FModManager::getInstance()->getEventSystem()->journal().count("stop", "city/main"), 1);
    press(switchAt(0));
    EXPECT_TRUE(fightNS::GameMusicTool::bgmOpen);
    EXPECT_EQ(sounds_->started("city/main"), 1);
    EXPECT_EQ(stored("BGSOUND_SETTING"), "true");
}

TEST_F(SystemSettingTest, SmoothModeSetsThirtyFramesASecondNowAndForTheNextStart) {
    press(switchAt(4));
    EXPECT_NEAR(director()->getAnimationInterval(), 1.0 / 30.0, 1e-9);
    cocos2d::UserDefault::destroyInstance();
    // A separate object filled from the reopened store, so the value can only have come from the
    // file and not from the live settings.
    GameSetting fresh;
    fresh.loadData();
    EXPECT_TRUE(fresh.isSmoothMode());
    press(switchAt(4));
    EXPECT_NEAR(director()->getAnimationInterval(), 1.0 / 60.0, 1e-9);
}

TEST_F(SystemSettingTest, HidingWithNobodyKnownStoresTheValueAndPostsNothing) {
    Heard heard;
    press(switchAt(2));
    EXPECT_TRUE(heard.posts.empty());
    EXPECT_EQ(stored("SHIELD_SETTING"), "true");
    EXPECT_TRUE(GameSetting::getInstance()->isHidePlayer());
}

TEST_F(SystemSettingTest, HidingRemovesEveryKnownPlayerAndShowingAddsThemWithTheFlagAlreadyClear) {
    // Added as 20 then 7, so that the expected 7 then 20 shows id order and not order of
    // insertion.
    addOther(20);
    addOther(7);
    Heard heard;
    press(switchAt(2));
    std::vector<Heard::Post> removed = heard.of(603);
    ASSERT_EQ(removed.size(), 2u);
    // Reading the records after the press works because hiding leaves them in the player list; the
    // second press announces the same two again.
    EXPECT_EQ(static_cast<const fightNS::st_OtherPlayerInfo*>(removed[0].data)->getId(), 7u);  // id order
    EXPECT_EQ(static_cast<const fightNS::st_OtherPlayerInfo*>(removed[1].data)->getId(), 20u);
    EXPECT_TRUE(heard.of(602).empty());
    heard.posts.clear();
    press(switchAt(2));
    std::vector<Heard::Post> added = heard.of(602);
    ASSERT_EQ(added.size(), 2u);
    // The flag has to be clear before 602 goes out, since players arriving under a shield are kept
    // off the map.
    for (const Heard::Post& p : added) EXPECT_FALSE(p.hidden);
    EXPECT_TRUE(heard.of(603).empty());
    EXPECT_EQ(stored("SHIELD_SETTING"), "false");
}

TEST_F(SystemSettingTest, AStoredShieldShowsItsMarkAtTheNextOpening) {
    press(switchAt(2));
    // Stands in for a restart: screen, store and settings are all renewed, so the mark can only
    // come from the file.
    town()->releaseAll();
    cocos2d::UserDefault::destroyInstance();
    GameSetting::getInstance()->loadData();
    open();
    EXPECT_TRUE(marked(SystemSettingUIMediator::kShield));
}

TEST_F(SystemSettingTest, CloseHidesTheScreenWithItsSoundAndKeepsItRegistered) {
    sounds_->clear();
    press(cocos2d::Vec2(220 + 500, 120 + 380));
    frames(20);
    EXPECT_EQ(sounds_->started("fx/close"), 1);
    EXPECT_FALSE(screen_->isVisiable());
    // Passing false looks the screen up without creating it, so the same pointer proves that
    // closing only hid it.
    EXPECT_EQ(town()->getMediator(26, false), screen_);
}

TEST_F(SystemSettingTest, FeedbackOpensTheFormOnTheSameNode) {
    press(actionAt(0));
    auto* form = dynamic_cast<fightNS::AdviceUIMediator*>(town()->getMediator(162, false));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getTarget(), scene_);
    EXPECT_TRUE(form->isVisiable());
}

TEST_F(SystemSettingTest, LogOutForgetsTheSessionBeforeGoingBackToLogin) {
    keepScene();  // going back to login may replace it at once
    fightNS::ActivityHelper::getInstance()->hasCarnivalConfig = true;
    // Starts false so that the true recorded with 930 shows the flag being set before the post;
    // hasCarnivalConfig starts true for the same kind of proof.
    fightNS::AnnouncementMediator::isEnterGame = false;
    addOther(5);
    openCommonScreens();
    Heard heard;
    press(actionAt(1));
    EXPECT_EQ(common()->count(), 0u);  // the waiting room and the chat are released
    std::vector<Heard::Post> back = heard.of(930);
    ASSERT_EQ(back.size(), 1u);
    ASSERT_NE(back[0].data, nullptr);
    EXPECT_EQ(*static_cast<const int*>(back[0].data), 1);
    EXPECT_TRUE(back[0].enterGame);
    EXPECT_FALSE(fightNS::ActivityHelper::getInstance()->hasCarnivalConfig);
    EXPECT_TRUE(fightNS::GameServerData::getInstance()->getPlayerOthers()->getAllPlayers().empty());
}

TEST_F(SystemSettingTest, SwitchRoleLeavesTheCityAndPostsLoggedIn) {
    keepScene();
    fightNS::ActivityHelper::getInstance()->hasCarnivalConfig = true;
    // The reverse of the log out case: the flag starts true and must already be false when message
    // 1 is heard.
    fightNS::AnnouncementMediator::isEnterGame = true;
    addOther(5);
    openCommonScreens();
    Heard heard;
    press(actionAt(2));
    keepTheManagersScene();
    EXPECT_EQ(common()->count(), 0u);
    ASSERT_EQ(heard.of(1).size(), 1u);
    EXPECT_EQ(heard.of(1)[0].data, nullptr);
    EXPECT_FALSE(heard.of(1)[0].enterGame);
    EXPECT_FALSE(fightNS::ActivityHelper::getInstance()->hasCarnivalConfig);
    EXPECT_TRUE(fightNS::GameServerData::getInstance()->getPlayerOthers()->getAllPlayers().empty());
    EXPECT_EQ(town()->getMediator(26, false), nullptr);  // the city's screens are gone
}

}  // namespace

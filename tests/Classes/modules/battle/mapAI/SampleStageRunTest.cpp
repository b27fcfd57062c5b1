// The sample data's solo stage run by its own script, step by step in a headless battle on an
// injected clock: the wave, the stage lock, the view, the top text and the bubble, the boss
// warning, the wait while the wave dies and the win; drawn with the HUD into <build>/pictures
// when a GL context is there.
#include "StageBattleFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BattleTexManager.h"
#include "EntityTalkNode.h"
#include "RootInner.h"
#include "comm/GLProgramCreator.h"
#include "engine/FileUtils.h"
#include "engine/FrameCapture.h"
#include "engine/GLContext.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "inc/BehaviorTreeCheck.h"
#include "modules/battle/mapAI/mapAction/StageBossActions.h"
#include "modules/newbie/GuideScreens.h"
#include "support/FreshFrameItems.h"
#include "support/TestPaths.h"

namespace {

class SampleStageRun : public StageBattleTest {
protected:
    bool ownStage() const override { return false; }

    void SetUp() override {
        searchPaths_ = cocos2d::FileUtils::getInstance()->getSearchPaths();
        if (cocos2d::GLContext::getInstance()->isAvailable()) {
            view_ = cocos2d::GLView::createWithRect("stage", cocos2d::Rect(0, 0, 960, 640));
            cocos2d::Director::getInstance()->setOpenGLView(view_);
            // The map's and the shadows' programs exist before the map is built.
            cocos2d::FileUtils::getInstance()->addSearchPath(std::string(gameTestBinaryDir()) + "/sample_data/", false);
            GLProgramCreator::init();
            // The map's image sprites come from their pool as the map is built, below.
            resetFreeFrameItems();
        } else if (!std::getenv("GAME_NO_DRAWING")) {
            FAIL() << "no offscreen GL context";
        }
        StageBattleTest::SetUp();
        if (HasFatalFailure()) return;
        // The map's sheet loads off the main thread; the picture needs it in place.
        fightNS::BattleTexManager* textures = cache_->getTexManager();
        for (int i = 0; i < 500 && textures->getLoaderControlerCount() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            cocos2d::Director::getInstance()->mainLoop(0);
        }
        ASSERT_EQ(textures->getLoaderControlerCount(), 0);
        hero_->setPixPosXZ(300, 280);
        if (hero_->m_layer != nullptr && hero_->getHolder()->getParent() == nullptr) hero_->m_layer->addChild(hero_->getHolder());
        // The interface's own layout: its top text, pause button and joystick are the script's.
        hud_ = openHud({});
        ASSERT_NE(hud_, nullptr);
        ASSERT_NE(dynamic_cast<cocos2d::Label*>(hud_->getNamedNode("label")), nullptr);
        // The raiders' sprites come from the pool: items an earlier test left there may have
        // been made before these programs and would draw nothing.
        if (view_ != nullptr) resetFreeFrameItems();
    }
    void TearDown() override {
        fightNS::ShowBossWarn::stopBossWarn();
        if (frame_ != nullptr) frame_->release();
        frame_ = nullptr;
        StageBattleTest::TearDown();
        if (view_ != nullptr) cocos2d::Director::getInstance()->setOpenGLView(nullptr);
        // The sample files stay this suite's: a later test reads its own device's.
        cocos2d::FileUtils::getInstance()->setSearchPaths(searchPaths_);
    }

    // Renders a frame of no time, keeps it for probes and saves it as <build>/pictures/NAME.png.
    void picture(const std::string& name) {
        if (view_ == nullptr) return;
        cocos2d::Director::getInstance()->mainLoop(0);
        if (frame_ != nullptr) frame_->release();
        frame_ = cocos2d::FrameCapture::captureFrame();
        ASSERT_NE(frame_, nullptr);
        frame_->retain();
        std::error_code ec;
        std::filesystem::create_directories(std::string(gameTestBinaryDir()) + "/pictures", ec);
        frame_->saveToFile(std::string(gameTestBinaryDir()) + "/pictures/" + name + ".png", false);
    }
    // The colour of the last picture at GL point (x, y).
    cocos2d::Color3B pixel(float x, float y) const {
        const unsigned char* p = frame_->pixelAt(static_cast<int>(x), frame_->getHeight() - 1 - static_cast<int>(y));
        return p != nullptr ? cocos2d::Color3B(p[0], p[1], p[2]) : cocos2d::Color3B(0, 0, 0);
    }

    int bubblesSaying(const std::string& text) const {
        int n = 0;
        for (cocos2d::Node* child : hud_->getNamedNode("pauseBtn")->getParent()->getChildren())
            if (auto* bubble = dynamic_cast<fightNS::EntityTalkNode*>(child))
                n += bubble->m_label != nullptr && bubble->m_label->getString() == text;
        return n;
    }

    fightNS::BattleSceneMediator* hud_ = nullptr;
    cocos2d::GLView* view_ = nullptr;
    cocos2d::Image* frame_ = nullptr;
    std::vector<std::string> searchPaths_;
};

TEST_F(SampleStageRun, TheScriptsNameOnlyRegisteredStageScriptActions) {
    // The solo stage's, the guild boss chapters', the pet boss's, the boss challenge's and the
    // tutorial raid's scripts.
    for (const char* name : {"stage2", "guildboss", "petboss", "bosschallenge", "tutorial"}) {
        SCOPED_TRACE(name);
        const toolData::behavior::BehaviorTreeSetD* tree = nullptr;
        for (const auto& t : trees_->behaviortreesets())
            if (t.behaviorname() == name) tree = &t;
        ASSERT_NE(tree, nullptr);
        std::string why;
        EXPECT_TRUE(fightNS::checkBehaviorTree(*trees_, *tree, [this](int id) { return script_->isActionRegistered(id); }, &why))
            << why;
    }
}

TEST_F(SampleStageRun, TheScriptRunsTheWaveAndWinsOnceTheLastMonsterIsGone) {
    run("stage2");
    ASSERT_TRUE(running());

    // The wave of group 11 at its placements, facing left, in the monster camp.
    const std::pair<uint64_t, cocos2d::Vec2> wave[] = {{7101, {700, 260}}, {7102, {820, 300}}};
    for (const auto& [id, at] : wave) {
        fightNS::Entity* m = manager_->getEntityById(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->getPixPosXZ(), at) << id;
        EXPECT_EQ(m->m_camp, 2) << id;
        EXPECT_FALSE(m->isFaceRight()) << id;
    }
    EXPECT_EQ(manager_->getEntityById(7103), nullptr) << "the captain's group is not the script's";
    // The lock takes area 1's bounds, the view snaps to map x 100, the text and the bubble show.
    EXPECT_EQ(map_->getLockLeft(), 0);
    EXPECT_EQ(map_->getLockRight(), 1200);
    EXPECT_EQ(holderX(), -100.0f);
    auto* label = dynamic_cast<cocos2d::Label*>(hud_->getNamedNode("label"));
    EXPECT_EQ(label->getString(), "Drive the raiders back!");
    EXPECT_EQ(label->getTextColor(), cocos2d::Color4B(255, 220, 80, 255));
    EXPECT_EQ(bubblesSaying("Drive the raiders back!"), 1);
    ASSERT_NE(fightNS::ShowBossWarn::banner(), nullptr);
    EXPECT_EQ(runningStep(), 6) << "waits for the wave";
    frames(3);
    picture("stage_script_wave");
    if (frame_ != nullptr) {
        // The warning's first frame (255, 32, 32) at its place, the raiders' stand colour
        // (40, 150, 200) at a raider's middle (map x 700 is window x 600), the road below.
        const cocos2d::Vec2 at = fightNS::ShowBossWarn::banner()->getPosition();
        EXPECT_EQ(pixel(at.x, at.y), cocos2d::Color3B(255, 32, 32));
        EXPECT_EQ(pixel(600, 260 + 24), cocos2d::Color3B(40, 150, 200));
        EXPECT_EQ(pixel(300, 100), cocos2d::Color3B(0x60, 0x60, 0x60));  // clear of the joystick
    }

    // The clear wait holds while the wave dies and ends once it has left the battle.
    for (const auto& [id, at] : wave) kill(manager_->getEntityById(id));
    frames(5);
    EXPECT_TRUE(running()) << "dying monsters still count";
    EXPECT_EQ(heardCount(619), 0);
    for (int i = 0; i < 400 && running(); ++i) frame();
    EXPECT_FALSE(running());
    EXPECT_EQ(fightNS::ShowBossWarn::banner(), nullptr) << "the warning went before the end";
    EXPECT_EQ(hero_->m_camp, 0);
    EXPECT_EQ(hero_->m_controller->getCurrentStateName(), fightNS::STATE_STAND);
    EXPECT_FALSE(hud_->getNamedNode("controller")->isVisible());
    ASSERT_EQ(heardCount(639), 1);
    ASSERT_EQ(heardCount(619), 1);
    EXPECT_LT(std::find(heard.begin(), heard.end(), 639), std::find(heard.begin(), heard.end(), 619));
    picture("stage_script_won");
}

TEST_F(SampleStageRun, TheBossChallengeFightsTheCaptainAloneAndWinsOnceHeFalls) {
    // Every boss challenge raid plays the road under a script of its own, not the solo stage's wave.
    const tagMapSet* raid = fightNS::GameConfigData::getInstance()->m_MapSet.getDataById(4101);
    ASSERT_NE(raid, nullptr);
    EXPECT_STREQ(raid->sceneName, "bosschallenge");
    EXPECT_EQ(raid->bossId, 2102);
    run("bosschallenge");
    ASSERT_TRUE(running());

    // The captain (tag 1), a boss of his own row, at his place in the monster camp; no raider.
    fightNS::Entity* captain = manager_->getEntityById(500001);
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(captain->getPixPosXZ(), cocos2d::Vec2(700, 280));
    EXPECT_EQ(captain->m_camp, 2);
    const tagMonsterSet* row = fightNS::GameConfigData::getInstance()->m_MonsterSet.getDataById(2102);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, 3);
    EXPECT_EQ(manager_->getEntityById(7101), nullptr);
    EXPECT_EQ(manager_->getEntityById(7102), nullptr);
    ASSERT_NE(fightNS::ShowBossWarn::banner(), nullptr);
    frames(3);
    picture("boss_challenge_script");

    kill(captain);
    for (int i = 0; i < 400 && running(); ++i) frame();
    EXPECT_FALSE(running());
    EXPECT_EQ(fightNS::ShowBossWarn::banner(), nullptr);
    EXPECT_EQ(heardCount(619), 1);
}

// The first tutorial raid a new role enters: its map row names a scene of its own, whose script
// talks under the guide's lock, then sends the wave and, once it is gone, ends on the raid's end
// screen with guide 1 saved (the end screen's return leads to the city).
TEST_F(SampleStageRun, TheTutorialRaidTalksFightsTheWaveAndEndsOnItsEndScreen) {
    const tagMapSet* raid = fightNS::GameConfigData::getInstance()->m_MapSet.getDataById(1010);
    ASSERT_NE(raid, nullptr);
    EXPECT_STREQ(raid->sceneName, "tutorial");
    EXPECT_EQ(raid->bossId, 0);
    fightNS::BattleMediatorManager* screens = fightNS::BattleMediatorManager::getInstance();
    run("tutorial");
    ASSERT_TRUE(running());
    ASSERT_TRUE(screens->isMediatorShow(5)) << "the portrait talk";
    auto* portrait = dynamic_cast<fightNS::Guide5Mediator*>(screens->getMediator(5, false));
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist("ui/BanShen/" + portrait->getIcon()))
        << "the portrait " << portrait->getIcon() << " is a sample picture";
    EXPECT_NE(portrait->getText(), "");
    EXPECT_EQ(manager_->getEntityById(7101), nullptr) << "no wave while the talk lasts";
    frames(3);
    EXPECT_TRUE(running());
    screens->releaseMediator(5);
    for (int i = 0; i < 10 && manager_->getEntityById(7101) == nullptr; ++i) frame();
    const uint64_t wave[] = {7101, 7102};
    for (uint64_t id : wave) ASSERT_NE(manager_->getEntityById(id), nullptr) << id;
    EXPECT_FALSE(screens->isMediatorShow(4));
    frames(3);
    picture("tutorial_raid_wave");

    for (uint64_t id : wave) kill(manager_->getEntityById(id));
    for (int i = 0; i < 400 && running(); ++i) frame();
    EXPECT_FALSE(running());
    EXPECT_TRUE(screens->isMediatorShow(4)) << "the raid's end screen";
    EXPECT_EQ(player()->getGuideInfo().count(1), 1u);
    EXPECT_EQ(heardCount(619), 0) << "the raid ends on its own screen, not the result";
}

}  // namespace

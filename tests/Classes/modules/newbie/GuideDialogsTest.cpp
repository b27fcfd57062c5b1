// The guide dialogs: the conversation box types its text and shows one portrait, the story
// picture stays quiet 1.5 s, types and closes itself or at a touch (posting 18), the end of
// the tutorial raid asks for its reward and leaves the raid, the talk boxes and tips show their
// text, and the movement picture goes on 621.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CommonRequest.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Grid.h"
#include "engine/Label.h"
#include "engine/NodeGrid.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/newbie/Guide8Mediator.h"
#include "modules/newbie/GuideScreens.h"
#include "core/GameSceneManage.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/KeptScene.h"
#include "support/ProcessTempDir.h"
#include "engine/FileUtils.h"

#include "../common/KitLog.h"
#include "../common/PopupServerFixture.h"

namespace {

using fightNS::Guide5Mediator;
using fightNS::Guide7Mediator;

struct Counter {
    int count = 0;
    void on(TEvent*) { ++count; }
};

std::string labelOf(fightNS::GuideDialogMediator* screen, const char* name) { return labelText(screen->node(name)); }

class GuideDialogsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        EnterFrameManager::followDirector();
        TMessage::getInstance()->listenMsg(18, storyHandle_);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(18, storyHandle_);
        battle()->releaseAll();
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        fightNS::LoginMediatorManager::getInstance()->releaseAll();
        ScreenTest::TearDown();
    }
    static fightNS::BattleMediatorManager* battle() { return fightNS::BattleMediatorManager::getInstance(); }
    template <class M>
    M* openBattle(unsigned id) {
        auto* screen = dynamic_cast<M*>(battle()->getMediator(id, true));
        EXPECT_NE(screen, nullptr);
        if (screen != nullptr) screen->registerTarget(scene_);
        return screen;
    }
    // The portraits shown, by name.
    static std::string portraits(const Guide5Mediator* box) {
        static const char* const names[] = {"selvara", "belkor", "turvik", "lunefa", "gomri"};
        std::string out;
        for (int i = 0; i < Guide5Mediator::kPortraits; ++i)
            if (box->portrait(i) != nullptr && box->portrait(i)->isVisible())
                out += std::string(out.empty() ? "" : " ") + names[i];
        return out;
    }

    Counter story_;
    TEventHandle<Counter> storyHandle_{&story_, &Counter::on};
};

// "ab€c": four characters, the third three bytes long. One character per 0.05 s from the
// first frame; once all are due the whole text stands.
TEST_F(GuideDialogsTest, TheConversationBoxTypesOneCharacterPerStep) {
    auto* box = openBattle<Guide5Mediator>(5);
    ASSERT_NE(box, nullptr);
    box->changeText("ab\xE2\x82\xAC" "c");
    const struct {
        float dt;  // elapsed after it in brackets
        const char* shown;
    } frames[] = {{0.04f, ""},                     // (0.04)
                  {0.02f, "a"},                    // (0.06)
                  {0.05f, "ab"},                   // (0.11)
                  {0.05f, "ab\xE2\x82\xAC"},       // (0.16)
                  {0.05f, "ab\xE2\x82\xAC" "c"},   // (0.21)
                  {0.5f, "ab\xE2\x82\xAC" "c"}};
    for (const auto& f : frames) {
        frame(f.dt);
        EXPECT_EQ(labelOf(box, "dialog"), f.shown);
    }
    // New text starts from nothing again.
    box->changeText("xyz");
    frame(0.07f);
    EXPECT_EQ(labelOf(box, "dialog"), "x");
}

TEST_F(GuideDialogsTest, TheConversationBoxClosesOnATouchOrItsReturnButton) {
    const struct {
        unsigned screen;
        bool byButton;
    } cases[] = {{5, false}, {5, true}, {6, false}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + (c.byButton ? " button" : " touch"));
        auto* box = openBattle<Guide5Mediator>(c.screen);
        ASSERT_NE(box, nullptr);
        box->changeText("hello");
        if (c.byButton)
            box->getView()->getDispatcher()->dispatchEventWith("onReturnClick");
        else
            tap(480, 320);
        frames(2);
        EXPECT_EQ(battle()->getMediator(c.screen, false), nullptr);
    }
}

TEST_F(GuideDialogsTest, ThePortraitFollowsTheSpeaker) {
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    const uint32_t savedJob = me->getJob();
    auto* box = openBattle<Guide5Mediator>(5);
    ASSERT_NE(box, nullptr);
    cocos2d::Node* first = box->portrait(0);
    ASSERT_NE(first, nullptr);
    const float layoutX = first->getPositionX();  // 160 in the layout
    const struct {
        const char* name;
        int flag, job;
        const char* shown;
        float x, scale;
    } cases[] = {
        {"myself", 0, 4, "gomri", 160, 1},
        {"myself", 0, 2, "turvik", 160, 1},
        {"Lunefa.png", 1, 2, "lunefa", 160, 1},
        {"Moskbelkor.png", 0, 2, "belkor", 160, 1},
        {"Cressil.png", 0, 2, "selvara", -65, 1.25f},
        {"Cressil.png", 7, 2, "selvara", -413, 1.25f},
        {"Vonk.png", 1, 2, "selvara", -285, 1.25f},
        // Not tuned: the picture is loaded, the portrait neither moved nor enlarged.
        {"npc_elder.png", 0, 2, "selvara", -285, 1},
        {"myself", 0, 4, "gomri", -285, 1},
    };
    ASSERT_EQ(layoutX, 160);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.flag));
        me->setAttr(42, c.job);
        box->changeIcon(c.name, c.flag);
        EXPECT_EQ(portraits(box), c.shown);
        EXPECT_EQ(first->getPositionX(), c.x);
        EXPECT_EQ(first->getScale(), c.scale);
    }
    // The unknown speaker's picture: ui/BanShen/npc_elder.png, 160 by 240.
    box->changeIcon("npc_elder.png", 0);
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(first);
    ASSERT_TRUE(sprite != nullptr && sprite->getTexture() != nullptr);
    EXPECT_EQ(sprite->getTexture()->getContentSize(), cocos2d::Size(160, 240));
    box->setIconByJob(5);
    EXPECT_EQ(portraits(box), "");
    me->setAttr(42, savedJob);
}

// "ab€": three characters. Nothing for 1.5 s, then one per 0.05 s; the frame in which the last
// one is due closes the picture and posts 18.
TEST_F(GuideDialogsTest, TheStoryPictureWaitsTypesAndClosesItself) {
    auto* picture = dynamic_cast<Guide7Mediator*>(battle()->getMediator(8, true));
    ASSERT_NE(picture, nullptr);
    picture->changeText("ab\xE2\x82\xAC");
    picture->picName = "common_panel.png";
    picture->registerTarget(scene_);
    ASSERT_NE(picture->getPicture(), nullptr);
    EXPECT_EQ(picture->getPicture()->getContentSize(), cocos2d::Size(960, 640));
    // In a grid at the window's centre, behind the layout.
    auto* grid = dynamic_cast<cocos2d::NodeGrid*>(picture->getPicture()->getParent());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getLocalZOrder(), -10);
    EXPECT_EQ(grid->getParent(), picture->getView());
    EXPECT_EQ(grid->getPosition(), cocos2d::Vec2(480, 320));
    EXPECT_EQ(picture->getPicture()->getPosition(), cocos2d::Vec2(0, 0));
    const struct {
        float dt;
        const char* shown;
    } frames[] = {{1.0f, ""}, {0.45f, ""}, {0.08f, ""}, {0.05f, "a"}, {0.05f, "ab"}};  // 1.0 1.45 1.53 1.58 1.63
    for (const auto& f : frames) {
        frame(f.dt);
        ASSERT_EQ(battle()->getMediator(8, false), picture);
        EXPECT_EQ(labelOf(picture, "text"), f.shown);
    }
    EXPECT_EQ(story_.count, 0);
    frame(0.05f);  // 1.68: the third is due
    EXPECT_EQ(battle()->getMediator(8, false), nullptr);
    EXPECT_EQ(story_.count, 1);
}

// The picture (40, 40, 60) builds up from the top over 1.5 s in 65 rows of 640/65 points.
// Half way the fade runs at 0.5: its line stands 0.5 * 69 - 4 = 30.5 rows up, so rows 0 to 29
// (below y 295) are gone and rows from 34 (above y 335) stand whole; at 1.5 s the grid is gone
// and the whole picture stands.
TEST_F(GuideDialogsTest, TheStoryPictureBuildsUpRowByRowFromTheTop) {
    if (!drawing()) GTEST_SKIP() << "drawing switched off";
    auto* picture = dynamic_cast<Guide7Mediator*>(battle()->getMediator(8, true));
    ASSERT_NE(picture, nullptr);
    picture->changeText("caption");
    picture->picName = "common_panel.png";
    picture->registerTarget(scene_);
    ASSERT_NE(picture->getPicture(), nullptr);
    auto* grid = dynamic_cast<cocos2d::NodeGrid*>(picture->getPicture()->getParent());
    ASSERT_NE(grid, nullptr);
    const struct {
        const char* name;
        float dt;
        bool built;
        std::vector<int> blank, shown;  // rows of pixels
    } steps[] = {
        {"start", 0, false, {5, 320, 635}, {}},
        {"half", 0.75f, false, {5, 150, 290}, {340, 500, 635}},
        {"end", 0.75f, true, {}, {5, 150, 290, 340, 635}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        frame(s.dt);
        ASSERT_TRUE(render());
        if (std::string(s.name) == "half") savePicture("story_picture_half_built");
        EXPECT_EQ(grid->getGrid() == nullptr, s.built);
        for (int x : {10, 480, 950}) {
            for (int y : s.blank) EXPECT_TRUE(near(pixel(x, y), 0, 0, 0)) << x << ", " << y;
            for (int y : s.shown) EXPECT_TRUE(near(pixel(x, y), 40, 40, 60)) << x << ", " << y;
        }
    }
}

// Also while the picture is still building up (0.5 s): its grid goes with the screen.
TEST_F(GuideDialogsTest, ATouchClosesTheStoryPictureAtOnce) {
    for (auto [login, at] : {std::pair{false, 1.6f}, {true, 1.6f}, {false, 0.5f}}) {
        SCOPED_TRACE(std::string(login ? "login 13" : "battle 8") + " at " + std::to_string(at));
        story_.count = 0;
        MediatorManager* screens = login ? static_cast<MediatorManager*>(fightNS::LoginMediatorManager::getInstance())
                                         : static_cast<MediatorManager*>(battle());
        const unsigned id = login ? 13 : 8;
        auto* picture = dynamic_cast<Guide7Mediator*>(screens->getMediator(id, true));
        ASSERT_NE(picture, nullptr);
        picture->changeText("a long caption");
        picture->picName = "common_panel.png";
        picture->registerTarget(scene_);
        frame(at);
        tap(480, 320);
        frames(2);
        EXPECT_EQ(screens->getMediator(id, false), nullptr);
        EXPECT_EQ(story_.count, 1);
        EXPECT_EQ(scene_->getChildrenCount(), 0u);
        if (drawing()) {
            ASSERT_TRUE(render());
            EXPECT_TRUE(near(pixel(480, 500), 0, 0, 0));
        }
    }
}

// Whichever screen shows the picture and however it ends, the other story screen goes with it:
// battle 8 and login 13 are both held here (login 12 is no screen the login factory makes).
TEST_F(GuideDialogsTest, TheStoryPictureTakesEveryStoryScreenWithIt) {
    auto* login = fightNS::LoginMediatorManager::getInstance();
    const struct {
        bool onLogin, byTouch;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.onLogin ? "login 13" : "battle 8") + (c.byTouch ? ", touched" : ", typed out"));
        story_.count = 0;
        ASSERT_NE(login->getMediator(13, true), nullptr);
        ASSERT_NE(battle()->getMediator(8, true), nullptr);
        auto* picture =
            dynamic_cast<Guide7Mediator*>(c.onLogin ? login->getMediator(13, false) : battle()->getMediator(8, false));
        ASSERT_NE(picture, nullptr);
        picture->changeText("a");
        picture->picName = "common_panel.png";
        picture->registerTarget(scene_);
        if (c.byTouch) {
            frame(0.5f);
            tap(480, 320);
            frames(2);
        } else {
            for (int i = 0; i < 40 && story_.count == 0; ++i) frame(0.05f);  // "a" is due 1.55 s in
        }
        EXPECT_EQ(story_.count, 1);
        EXPECT_EQ(battle()->getMediator(8, false), nullptr);
        EXPECT_EQ(login->getMediator(13, false), nullptr);
        login->releaseAll();
        battle()->releaseAll();
    }
}

TEST_F(GuideDialogsTest, AStoryPictureWithoutItsPictureBuildsNothing) {
    auto* picture = dynamic_cast<Guide7Mediator*>(battle()->getMediator(8, true));
    ASSERT_NE(picture, nullptr);
    picture->changeText("text");
    picture->registerTarget(scene_);
    EXPECT_EQ(picture->getView(), nullptr);
    EXPECT_FALSE(picture->isVisiable());
}

// Battle screen 9: the picture builds up as the story picture's does, behind a bare view's
// label of size 20 at (100, 400) that types "ab" after 1.5 s; typed out it stays until a touch
// releases the screen, and posts nothing.
TEST_F(GuideDialogsTest, TheScreenMaskShowsItsPictureAndTextUntilATouch) {
    auto* mask = dynamic_cast<fightNS::ScreenMaskMediator*>(battle()->getMediator(9, true));
    ASSERT_NE(mask, nullptr);
    mask->changeText("ab");
    mask->picName = "common_panel.png";
    mask->registerTarget(scene_);
    ASSERT_NE(mask->getView(), nullptr);
    EXPECT_EQ(mask->getView()->getParent(), scene_);
    cocos2d::Label* label = mask->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), mask->getView());
    EXPECT_EQ(label->getPosition(), cocos2d::Vec2(100, 400));
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 20);
    EXPECT_EQ(label->getString(), "");
    ASSERT_NE(mask->getPicture(), nullptr);
    auto* grid = dynamic_cast<cocos2d::NodeGrid*>(mask->getPicture()->getParent());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getParent(), mask->getView());
    EXPECT_EQ(grid->getPosition(), cocos2d::Vec2(480, 320));
    EXPECT_EQ(mask->getPicture()->getContentSize(), cocos2d::Size(960, 640));

    frame(0.75f);  // half built: rows below y 295 gone, above y 335 whole
    if (drawing()) {
        ASSERT_TRUE(render());
        EXPECT_TRUE(near(pixel(480, 150), 0, 0, 0));
        EXPECT_TRUE(near(pixel(480, 500), 40, 40, 60));
    }
    const struct {
        float dt;
        const char* shown;
    } steps[] = {{0.75f, ""}, {0.08f, "a"}, {0.05f, "ab"}, {1.0f, "ab"}};  // 1.5 1.58 1.63 2.63
    for (const auto& f : steps) {
        frame(f.dt);
        ASSERT_EQ(battle()->getMediator(9, false), mask);
        EXPECT_EQ(label->getString(), f.shown);
    }
    EXPECT_EQ(grid->getGrid(), nullptr);
    tap(480, 320);
    frames(2);
    EXPECT_EQ(battle()->getMediator(9, false), nullptr);
    EXPECT_EQ(story_.count, 0);
}

TEST_F(GuideDialogsTest, AScreenMaskWithoutTextOrPictureBuildsNothing) {
    const struct {
        const char* text;
        const char* picture;
        const char* assertion;
    } cases[] = {
        {"", "common_panel.png", "textLen > 0"},
        {"ab", "", "picName.length() > 0"},
        {"", "", "textLen > 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assertion);
        KitLog log;
        auto* mask = dynamic_cast<fightNS::ScreenMaskMediator*>(battle()->getMediator(9, true));
        ASSERT_NE(mask, nullptr);
        mask->changeText(c.text);
        mask->picName = c.picture;
        mask->registerTarget(scene_);
        EXPECT_EQ(mask->getView(), nullptr);
        EXPECT_FALSE(mask->isVisiable());
        const auto lines = log.under("cocos2d-x debug info");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find(std::string("assertion ") + c.assertion), std::string::npos) << lines[0].text;
        frames(2, 1.0f);
        tap(480, 320);
        frames(2);
        battle()->releaseMediator(9);
    }
}

// A second build of a built screen is refused and leaves the first view as it was.
TEST_F(GuideDialogsTest, AScreenMaskIsBuiltOnce) {
    auto* mask = dynamic_cast<fightNS::ScreenMaskMediator*>(battle()->getMediator(9, true));
    ASSERT_NE(mask, nullptr);
    mask->changeText("ab");
    mask->picName = "common_panel.png";
    mask->registerTarget(scene_);
    GUILayer* view = mask->getView();
    ASSERT_NE(view, nullptr);
    KitLog log;
    mask->inited();
    EXPECT_EQ(mask->getView(), view);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    const auto lines = log.under("cocos2d-x debug info");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("assertion uiRoot == NULL"), std::string::npos) << lines[0].text;
}

TEST_F(GuideDialogsTest, TalkBoxesAndTipsShowTheirText) {
    auto* town = fightNS::TowerMediatorManager::getInstance();
    const struct {
        bool inTown;
        unsigned id;
        const char* label;
    } cases[] = {{true, 63, "label2"}, {true, 64, "label2"}, {false, 47, "label2"}, {false, 44, "label1"}, {false, 46, "label1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CMediator* screen = c.inTown ? town->getMediator(c.id, true) : battle()->getMediator(c.id, true);
        auto* dialog = dynamic_cast<fightNS::GuideDialogMediator*>(screen);
        ASSERT_NE(dialog, nullptr);
        dialog->registerTarget(scene_);
        if (auto* talk = dynamic_cast<fightNS::Guide8Mediator*>(dialog)) talk->changeText("over here");
        if (auto* tip = dynamic_cast<fightNS::RedTipsMediator*>(dialog)) tip->changeText("over here");
        EXPECT_EQ(labelOf(dialog, c.label), "over here");
        EXPECT_EQ(dialog->getView()->getAnchorPoint(), cocos2d::Vec2(0, 0));
    }
}

// A layout that lacks a node the screen needs: the screen logs the node's assertion, shows what
// it has and takes its text and animation calls without a crash.
TEST_F(GuideDialogsTest, ALayoutWithoutANeededNodeIsLoggedAndTheScreenGoesOn) {
    auto* files = cocos2d::FileUtils::getInstance();
    const std::string root = processTempDir() + "guide_layouts/";
    const struct {
        bool inTown;
        unsigned id;
        const char* layout;      // the screen's own file ...
        const char* standIn;     // ... replaced by this one, which lacks the node
        const char* assertion;
    } cases[] = {
        {true, 63, "ui/MainInterface/Guide8.ccbi", "ui/MainInterface/Guide2.ccbi", "ui/MainInterface/Guide8.ccbi: assertion desc"},
        {false, 47, "ui/MainInterface/Guide10.ccbi", "ui/MainInterface/Guide8.ccbi", "ui/MainInterface/Guide10.ccbi: assertion node1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const cocos2d::Data standIn = files->getDataFromFile(c.standIn);
        ASSERT_FALSE(standIn.isNull());
        const std::string target = root + c.layout;
        files->createDirectory(target.substr(0, target.rfind('/')));
        ASSERT_TRUE(files->writeDataToFile(standIn, target));
        const std::vector<std::string> paths = files->getSearchPaths();
        files->addSearchPath(root, true);
        KitLog log;
        CMediator* screen = c.inTown ? fightNS::TowerMediatorManager::getInstance()->getMediator(c.id, true)
                                     : battle()->getMediator(c.id, true);
        auto* talk = dynamic_cast<fightNS::Guide8Mediator*>(screen);
        ASSERT_NE(talk, nullptr);
        talk->registerTarget(scene_);
        talk->changeText("over here");
        if (auto* loop = dynamic_cast<fightNS::Guide10Mediator*>(talk)) loop->playLoopAni();
        files->setSearchPaths(paths);
        EXPECT_NE(talk->getView(), nullptr);
        int asserted = 0;
        for (const KitLog::Line& line : log.under("cocos2d-x debug info")) asserted += line.text == c.assertion ? 1 : 0;
        EXPECT_EQ(asserted, 1);
        frames(2);
    }
}

TEST_F(GuideDialogsTest, TheMovementPictureGoesWhenTheMoveIsLearnt) {
    auto* town = fightNS::TowerMediatorManager::getInstance();
    town->getMediator(48, true)->registerTarget(scene_);
    frames(2);
    ASSERT_NE(town->getMediator(48, false), nullptr);
    TMessage::getInstance()->sendMsg(621, nullptr);
    frames(2);
    EXPECT_EQ(town->getMediator(48, false), nullptr);
}

// A test that leaves for another scene keeps its own alive until its fixture is done with it.
class TutorialEndTest : public PopupServer {
protected:
    void TearDown() override {
        PopupServer::TearDown();
        if (kept_ != nullptr) kept_->release();
    }
    void keepOwnScene() {
        scene_->retain();
        kept_ = scene_;
    }
    cocos2d::Scene* kept_ = nullptr;
    cocos2d::Scene* town_ = nullptr;
};

TEST_F(TutorialEndTest, TheEndOfTheTutorialRaidAsksForItsRewardAndLeavesOnReturn) {
    auto* screen = dynamic_cast<fightNS::Guide4Mediator*>(battleScreens()->getMediator(4, true));
    ASSERT_NE(screen, nullptr);
    screen->registerTarget(scene_);
    const RaidGetRewardRequest reward = sentAt<RaidGetRewardRequest>(82, 0);
    EXPECT_EQ(reward.score(), 3u);
    EXPECT_EQ(reward.raid(), 1010u);
    EXPECT_EQ(reward.hurt(), 0u);
    EXPECT_EQ(sentCount(78), 0u);
    server_.results().setMode(78, AnswerMode::Withhold);  // the way to the city is not followed here
    press(screen->getView(), "onReturnClick");
    flushed();
    EXPECT_EQ(sentCount(78), 1u);
}

}  // namespace

namespace {

// The answer to leaving the tutorial raid: a refusal keeps the player in the raid with the
// screen open; an accepted leave ends the battle, takes the position and town from the answer
// and goes to the city.
TEST_F(TutorialEndTest, TheLeaveAnswerTakesThePlayerToTheTownItNames) {
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    setAttr(32, 1010);
    setAttr(33, 5);
    setAttr(34, 6);
    heard_.listen(79);
    keepOwnScene();  // the city's scene replaces this test's
    struct Case {
        uint32_t result;
        bool leaves;
    };
    for (const Case c : {Case{3, false}, Case{0, true}}) {
        SCOPED_TRACE(c.result);
        ResultWorld w = server_.results().world();
        w.leaveResult = c.result;
        w.leaveScene = 1;
        w.leaveX = 640;
        w.leaveY = 210;
        server_.results().setWorld(w);
        auto* screen = dynamic_cast<fightNS::Guide4Mediator*>(battleScreens()->getMediator(4, true));
        ASSERT_NE(screen, nullptr);
        if (screen->getView() == nullptr) screen->registerTarget(scene_);
        press(screen->getView(), "onReturnClick");
        if (!c.leaves) {
            waitHeard(79, 1);
            EXPECT_NE(battleScreens()->getMediator(4, false), nullptr);
            EXPECT_EQ(me->getSceneId(), 1010u);
            EXPECT_EQ(me->getAttr(33), 5);
            continue;
        }
        // The city's scene is held as soon as the answer made it: this test's director runs its
        // own scene and refuses the new one, which would be gone at the end of the frame.
        struct Keeper {
            cocos2d::Scene* town = nullptr;
            void on(TEvent*) {
                town = GameSceneManage::getInstance()->getCurrentScene();
                if (town != nullptr) town->retain();
            }
        } keeper;
        TEventHandle<Keeper> keep(&keeper, &Keeper::on);
        ServerTool::getInstance()->listenMsg(79, keep);
        const bool arrived =
            pump([] { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_TOWER; });
        ServerTool::getInstance()->removeMsg(79, keep);
        town_ = keeper.town;
        ASSERT_TRUE(arrived);
        EXPECT_EQ(battleScreens()->getMediator(4, false), nullptr);
        EXPECT_EQ(me->getSceneId(), 1u);
        EXPECT_EQ(me->getAttr(33), 640);
        EXPECT_EQ(me->getAttr(34), 210);
    }
    // Out of the town the way a dropped link leaves, on a scene that outlives this test.
    fightNS::TowerManager::exitTowerBackToLogin();
    keepTheManagersScene();
    GameSceneManage::getInstance()->forgetCurrentScene();
    if (town_ != nullptr) town_->release();
}

}  // namespace

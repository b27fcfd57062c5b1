// The new-henchman reveal (town 89) from its layout in the sample data, in a town with figures:
// the record copied on 1221, the figure with its shadow, wing and costume only when asked for,
// the name in its quality colour, the timeline, the touch blocker; its close by a touch or by the
// timeline's end (349, released), and during a newbie script after "MC_Delay" seconds of frames
// without 349; a second 1221 leaves one figure. The config file's reader with and without the key.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../../../CityFixture.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "MapBehaviorManager.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/EnableTouch.h"
#include "modules/common/GameConfigFile.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryObtainEffectMVC.h"
#include "support/BusLog.h"
#include "support/HolderRows.h"
#include "support/TableRows.h"

namespace {

using fightNS::MercenaryObtainEffectMediator;

// Opens the reveal (town 89) the way a sender does, with message 1221, and then reads the
// controller's copied record, its figure and the nodes of the layout. Touches and the end of the
// timeline are played by dispatching their events on the view. The touch blocker, the running
// delay s_totalTime and the newbie script live outside the screen, so the fixture puts them back
// after each test.
constexpr int kHenchman = 101001;

tagMachaiExSet ofQualityTwo() {
    tagMachaiExSet r = tableRow<tagMachaiExSet>(kHenchman);
    r.quality = 2;
    return r;
}

class RevealTest : public CityTest {
protected:
    // As a member it is built before SetUp runs and destroyed after TearDown, so the henchman's
    // row stands for the whole life of the town.
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> henchmen_{fightNS::GameConfigData::getInstance()->m_MachaiExSet,
                                                                        {ofQualityTwo()}};
    void SetUp() override {
        CityTest::SetUp();
        fightNS::s_totalTime = 0.0f;
    }
    // The screen goes first, while the town it hangs in still exists. The script pointer is
    // cleared after the delete because the guide outlives the test, and a later test would
    // otherwise start inside a script that is gone. Where no script was set, deleting null does
    // nothing.
    void TearDown() override {
        fightNS::TowerMediatorManager::getInstance()->releaseMediator(89);
        fightNS::EnableTouch::getInstance()->Enable();
        fightNS::NewBieManager* guide = fightNS::NewBieManager::getInstance();
        delete guide->m_mapAI;
        guide->m_mapAI = nullptr;
        fightNS::s_totalTime = 0.0f;
        CityTest::TearDown();
    }
    // The entity list can hold empty and inactive entries, and the hero is always left out. The
    // town has figures of its own, so a test compares this number with one taken before the
    // reveal.
    int liveFigures() const {
        int n = 0;
        for (fightNS::Entity* e : manager_->getEntityList())
            if (e != nullptr && e->m_active != 0 && e != hero_) ++n;
        return n;
    }
    static fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
    // As a sender does it: the screen fetched or made, its target registered, then 1221.
    MercenaryObtainEffectMediator* reveal(int avatar, int wing, int costume, const char* name) {
        auto* screen = dynamic_cast<MercenaryObtainEffectMediator*>(town()->getMediator(89, true));
        if (screen == nullptr) return nullptr;
        if (screen->getTarget() == nullptr) screen->registerTarget(layer_);
        auto msg = std::make_unique<fightNS::_ObtainEffectMsg>();
        msg->id = kHenchman;
        msg->avatarId = avatar;
        msg->wingId = wing;
        msg->avatarChangeId = costume;
        msg->name = name;
        TMessage::getInstance()->sendMsg(1221, msg.get());
        msg.reset();  // the sender's record may go at once
        return screen;
    }
    // Looks up without making one, so null tells that the reveal has been released.
    static MercenaryObtainEffectMediator* screen() { return dynamic_cast<MercenaryObtainEffectMediator*>(town()->getMediator(89, false)); }
    static void timelineEnds(MercenaryObtainEffectMediator* s) { s->getView()->getDispatcher()->dispatchEventWith(kGUIAnimationCompleted); }
    // Null when there is no figure as well as when the figure is of another type.
    static fightNS::EntityMonster* monster(MercenaryObtainEffectMediator* s) {
        return dynamic_cast<fightNS::EntityMonster*>(s->controller()->figure().entity());
    }
};

}  // namespace

TEST_F(RevealTest, ShowsTheCopiedRecordWithItsFigureNameAndTimelineAndBlocksTouches) {
    MercenaryObtainEffectMediator* s = reveal(kHeroAvatar, 0, 0, "Aka");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->controller()->shown().name, "Aka");
    EXPECT_EQ(s->controller()->shown().id, kHenchman);
    fightNS::Entity* figure = s->controller()->figure().entity();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getHolder()->getParent(), s->node("entity_handler"));
    EXPECT_TRUE(figure->isFaceRight());
    ASSERT_NE(monster(s), nullptr);
    ASSERT_NE(monster(s)->m_shadow, nullptr);
    EXPECT_TRUE(monster(s)->m_shadow->isVisible());
    ASSERT_NE(figure->m_judge, nullptr);
    // A costume and wing id of 0 in the record mean none was asked for.
    EXPECT_EQ(figure->m_judge->m_wingId, 0);
    auto* name = dynamic_cast<cocos2d::Label*>(s->node("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Aka");
    // The row's quality 2.
    const cocos2d::Color3B q = fightNS::MercenaryManagerEx::getColorByQuality(2);
    EXPECT_EQ(name->getColor().r, q.r);
    EXPECT_EQ(name->getColor().g, q.g);
    EXPECT_EQ(name->getColor().b, q.b);
    EXPECT_TRUE(s->node("title")->isVisible());
    EXPECT_FALSE(s->node("title_node")->isVisible());
    EXPECT_TRUE(s->isVisiable());
    EXPECT_EQ(s->getView()->getAnimationManager()->getRunningSequenceName(), std::string("Play Timeline"));
    EXPECT_NE(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
}

TEST_F(RevealTest, TheWingIsPutOnOnlyWhenAsked) {
    MercenaryObtainEffectMediator* s = reveal(kHeroAvatar, 3001, 0, "Aka");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->controller()->figure().entity(), nullptr);
    EXPECT_EQ(s->controller()->figure().entity()->m_judge->m_wingId, 3001);
}

// Both ways run in one test, so the second pass also shows that a released screen can be made
// anew. The log is built inside the loop, so each pass counts its own 349.
TEST_F(RevealTest, ATouchOrTheTimelinesEndClosesItWith349) {
    for (int way = 0; way < 2; ++way) {
        BusLog over({349});
        MercenaryObtainEffectMediator* s = reveal(kHeroAvatar, 0, 0, "Aka");
        ASSERT_NE(s, nullptr);
        if (way == 0)
            s->getView()->getDispatcher()->dispatchEventWith(kGUITouchEnded);
        else
            timelineEnds(s);
        EXPECT_EQ(over.count(349), 1) << way;
        EXPECT_EQ(screen(), nullptr) << way;
        EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr) << way;
    }
}

TEST_F(RevealTest, DuringANewbieScriptItClosesAfterTheDelayWithout349) {
    // A script being present is what switches the screen to the delayed close. TearDown deletes
    // it.
    fightNS::NewBieManager::getInstance()->m_mapAI = new fightNS::MapBehaviorManager();
    BusLog over({349});
    MercenaryObtainEffectMediator* s = reveal(kHeroAvatar, 0, 0, "Aka");
    ASSERT_NE(s, nullptr);
    // In a script the end of the timeline only starts the delay, so the screen must still be there
    // right after.
    timelineEnds(s);
    ASSERT_NE(screen(), nullptr);
    // The sample data's delay is 2.5 s.
    frames(147);  // 2.45 s
    EXPECT_NE(screen(), nullptr);
    // 153 frames in all, or 2.55 s at 60 frames a second, just past the delay.
    frames(6);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(over.count(349), 0);
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
    // The elapsed time goes back to zero with the close, so the next reveal waits its full delay.
    EXPECT_FLOAT_EQ(fightNS::s_totalTime, 0.0f);
}

// A scene switch releases the town's screens with the reveal still up: its blocker goes with
// it, so the next screen that blocks touches puts up its own.
TEST_F(RevealTest, ReleasedBeforeItClosesItTakesItsBlockerDown) {
    ASSERT_NE(reveal(kHeroAvatar, 0, 0, "Aka"), nullptr);
    ASSERT_NE(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
    town()->releaseMediator(89);
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
}

TEST_F(RevealTest, ASecondRevealLeavesOneFigure) {
    // Taken before the first reveal: two reveals may add only one live figure to it.
    const int before = liveFigures();
    MercenaryObtainEffectMediator* s = reveal(kHeroAvatar, 0, 0, "Aka");
    ASSERT_NE(s, nullptr);
    reveal(kHeroAvatar, 0, 0, "Bel");
    frame();
    EXPECT_EQ(s->node("entity_handler")->getChildrenCount(), 1u);
    EXPECT_EQ(liveFigures(), before + 1);
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(s->node("name"))->getString(), "Bel");
}

// Sent by hand, because reveal() always uses the henchman that has a row. Neither the unknown id
// nor the unknown avatar may stop the screen from opening or from sending 349 at its end.
TEST_F(RevealTest, AMissingAvatarOrRowShowsNoFigureAWhiteNameAndStillCloses) {
    BusLog over({349});
    auto* first = dynamic_cast<MercenaryObtainEffectMediator*>(town()->getMediator(89, true));
    ASSERT_NE(first, nullptr);
    first->registerTarget(layer_);
    fightNS::_ObtainEffectMsg msg;
    msg.id = 101999;  // no row
    msg.avatarId = 999;
    msg.name = "Nobody";
    TMessage::getInstance()->sendMsg(1221, &msg);
    MercenaryObtainEffectMediator* s = screen();
    ASSERT_EQ(s, first);
    EXPECT_EQ(s->controller()->figure().entity(), nullptr);
    const cocos2d::Color3B white = dynamic_cast<cocos2d::Label*>(s->node("name"))->getColor();
    // Each channel is at most 255, so the sum reaches 765 only for pure white.
    EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
    timelineEnds(s);
    EXPECT_EQ(over.count(349), 1);
}

// The fallback of 3.0 differs from the stored 2.5, so the result shows which of the two was used.
TEST_F(RevealTest, TheConfigReaderGivesTheDelayOrFallsBackWithoutIt) {
    EXPECT_FLOAT_EQ(fightNS::gameConfigFloat("MC_Delay", 3.0f), 2.5f);  // the sample data's
    EXPECT_FLOAT_EQ(fightNS::gameConfigFloat("Nothing", 3.0f), 3.0f);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "game_config_without_delay";
    std::filesystem::create_directories(dir / "config");
    // The stream is a temporary that closes at the end of this statement, so the file is fully
    // written before the reader opens it.
    std::ofstream(dir / "config" / "GameConfig.cfg")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>Other</key>\n<real>1.0</real>\n</dict>\n</plist>\n";
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::vector<std::string> saved = files->getSearchPaths();
    // The true puts the folder at the front, so its config file is found ahead of the sample
    // data's. The same key that gave 2.5 above is then missing and the fallback applies.
    files->addSearchPath(dir.string() + "/", true);
    EXPECT_FLOAT_EQ(fightNS::gameConfigFloat("MC_Delay", 3.0f), 3.0f);
    // The saved paths go back before the folder is deleted, so no later lookup goes to a folder
    // that is gone.
    files->setSearchPaths(saved);
    std::filesystem::remove_all(dir);
}

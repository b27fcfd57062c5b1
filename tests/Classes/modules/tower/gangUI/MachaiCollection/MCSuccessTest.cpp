// The older success panel (town 123, and screen 0 of the plunder scene) from its sample layout:
// its nodes, the ways it closes in the city and in the plunder scene, and its reward tips by the
// item id's range.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTipsMediator.h"
#include "core/GameSceneManage.h"
#include "engine/Scene.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCSuccessMVC.h"
#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"
#include "support/ScreenFixture.h"

namespace {

using fightNS::MCSuccessMediator;

// Opens the same panel class through the town manager or the plunder scene's manager, drives it
// with touches and view events, and judges the result by its nodes, by whether the manager still
// holds it and by the current scene. The inTown flag is shared state: SetUp turns it on, the
// plunder test turns it off before opening, and TearDown turns it on again. TearDown also releases
// both managers, so no panel or tip reaches the next test.
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::GameServerData* hub() { return fightNS::GameServerData::getInstance(); }

class MCSuccess : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        // Starts with no remembered scene, so the scene id checked after a plunder close does not
        // come from an earlier test.
        GameSceneManage::getInstance()->forgetCurrentScene();
        hub()->inTown = true;
    }
    void TearDown() override {
        // Panels of both managers are released before the scene they were attached to is emptied
        // and forgotten.
        town()->releaseAll();
        fightNS::ZhuizhaiMediatorManager::getInstance()->releaseAll();
        GameSceneManage* scenes = GameSceneManage::getInstance();
        if (scenes->getCurrentScene() != nullptr) scenes->getCurrentScene()->removeAllChildren();
        scenes->forgetCurrentScene();
        hub()->inTown = true;
        ScreenTest::TearDown();
    }
    // Uses EXPECT because gtest's ASSERT needs a void function. The caller gets null on failure
    // and must check it.
    MCSuccessMediator* open(MediatorManager* screens, unsigned id) {
        auto* panel = dynamic_cast<MCSuccessMediator*>(screens->getMediator(id, true));
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) panel->registerTarget(scene_);
        frames(5);
        return panel;
    }
    static MCSuccessMediator* shown() {
        // Passing false only looks the panel up, so a closed one reads as null instead of being
        // created again.
        return dynamic_cast<MCSuccessMediator*>(town()->getMediator(MCSuccessMediator::kTownScreen, false));
    }
    void tapClose(MCSuccessMediator* panel) {
        ASSERT_NE(panel->getClose(), nullptr);
        // The point is taken before the tap, because the tap may release the panel; nothing here
        // touches panel afterwards.
        const cocos2d::Vec2 at = centreOf(panel->getClose());
        tap(at.x, at.y);
        frame();
    }
};

TEST_F(MCSuccess, HoldsEveryNodeItLooksUpAndHidesTheTwoRewardCells) {
    MCSuccessMediator* panel = open(town(), MCSuccessMediator::kTownScreen);
    ASSERT_NE(panel, nullptr);
    GUILayer* view = panel->getView();
    ASSERT_NE(view, nullptr);
    // EXPECT keeps the loop going, so one run reports every missing name.
    for (const char* name : {"close", "node6", "num3", "IconName3", "icon3", "iconFrame3", "node7", "num4", "IconNume4",
                             "icon4", "iconFrame4", "node4", "num1", "node5", "num2", "JIelue", "ZhuiZhai"})
        EXPECT_NE(view->getRegisterNodeByName(name), nullptr) << name;
    // Three rows by nine formats make 27 names. The longest, such as "mFrame1", has 7 characters
    // and fits the buffer of 16.
    for (int row = 1; row <= 3; ++row)
        for (const char* format : {"node%d", "mFrame%d", "head%d", "name%d", "lv%d", "expBg%d", "expBar%d", "exp%d", "light%d"}) {
            char name[16];
            std::snprintf(name, sizeof name, format, row);
            EXPECT_NE(view->getRegisterNodeByName(name), nullptr) << name;
        }
    // These marks count from 0, shengji0 to shengji2, unlike the rows above, which count from 1.
    for (int mark = 0; mark < 3; ++mark)
        EXPECT_NE(view->getRegisterNodeByName("shengji" + std::to_string(mark)), nullptr) << mark;
    EXPECT_FALSE(view->getRegisterNodeByName("node6")->isVisible());
    EXPECT_FALSE(view->getRegisterNodeByName("node7")->isVisible());
    EXPECT_TRUE(view->getRegisterNodeByName("node4")->isVisible());
    // An empty frame sprite stands one above each reward frame.
    cocos2d::Node* frame3 = panel->getRewardFrame(3);
    ASSERT_NE(frame3, nullptr);
    // Counts siblings at the same position exactly one step higher in z order. Zero would mean the
    // sprite was not added, two that it was added twice.
    int above = 0;
    for (cocos2d::Node* sibling : frame3->getParent()->getChildren())
        if (sibling->getLocalZOrder() == frame3->getLocalZOrder() + 1 && sibling->getPosition() == frame3->getPosition()) ++above;
    EXPECT_EQ(above, 1);
}

TEST_F(MCSuccess, CloseAndCertainCloseItInTheCity) {
    tapClose(open(town(), MCSuccessMediator::kTownScreen));
    EXPECT_EQ(shown(), nullptr);
    MCSuccessMediator* again = open(town(), MCSuccessMediator::kTownScreen);
    ASSERT_NE(again, nullptr);
    // No frame runs after the event, so the panel has to be gone by the time the dispatch returns.
    // The tap on close gets one frame.
    again->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(MCSuccess, ATouchLeavingCloseKeepsIt) {
    MCSuccessMediator* panel = open(town(), MCSuccessMediator::kTownScreen);
    ASSERT_NE(panel, nullptr);
    const cocos2d::Vec2 at = centreOf(panel->getClose());
    // The press alone enlarges the button to 1.1; the release decides whether the panel closes.
    began(at.x, at.y);
    EXPECT_FLOAT_EQ(panel->getClose()->getScale(), 1.1f);
    ended(100, 100);
    frame();
    // Must hold before panel is used again, as a closed panel would leave that pointer dangling.
    ASSERT_NE(shown(), nullptr);
    EXPECT_FLOAT_EQ(panel->getClose()->getScale(), 1.0f);
}

TEST_F(MCSuccess, ClosingInThePlunderSceneLeavesIt) {
    // Set before the panel is opened and tapped, so that closing takes the plunder way and ends in
    // SCENE_TOWER.
    hub()->inTown = false;
    MCSuccessMediator* panel = open(fightNS::ZhuizhaiMediatorManager::getInstance(), 0);
    ASSERT_NE(panel, nullptr);
    tapClose(panel);
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_TOWER);
    EXPECT_EQ(fightNS::ZhuizhaiMediatorManager::getInstance()->getMediator(0, false), nullptr);
}

// Notes the henchman a tip was asked for.
struct HenchmanTipAsked {
    int count = 0, id = 0;
    void on(TEvent* e) {
        ++count;
        // Copies the number during the call, since the data belongs to the sender. A missing event
        // or missing data gives 0.
        id = e != nullptr && e->data != nullptr ? *static_cast<int*>(e->data) : 0;
    }
};

TEST_F(MCSuccess, AShownRewardTouchedOnItOpensTheTipItsIdsRangeAsksFor) {
    struct TipCase {
        const char* what;
        int id;
        bool itemTips, henchmanTips;
    };
    // 70010 and 92001 expect the same item tip, 101001 only the henchman tip, and 200000 neither.
    const TipCase cases[] = {{"an item", 70010, true, false},
                             {"henchman equipment", 92001, true, false},
                             {"a henchman", 101001, false, true},
                             {"outside every range", 200000, false, false}};
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.what);
        HenchmanTipAsked asked;
        // The handle points at this pass's local, so it is taken off the bus at the end of the
        // pass, before asked goes out of scope.
        TEventHandle<HenchmanTipAsked> handle(&asked, &HenchmanTipAsked::on);
        TMessage::getInstance()->listenMsg(1230, handle);
        // The henchman tip opens on the view of town 100.
        CMediator* announcements = town()->getMediator(100, true);
        announcements->registerTarget(scene_);
        MCSuccessMediator* panel = open(town(), MCSuccessMediator::kTownScreen);
        ASSERT_NE(panel, nullptr);
        cocos2d::Node* reward = panel->getRewardFrame(3);
        // Opening leaves two reward cells hidden, so the frame and all its ancestors are made
        // visible before it is touched.
        for (cocos2d::Node* n = reward; n != nullptr; n = n->getParent()) n->setVisible(true);
        // The tag carries the item id from which the touch picks the tip.
        reward->setTag(c.id);
        const cocos2d::Vec2 at = centreOf(reward);
        tap(at.x, at.y);
        frame();
        auto* tips = dynamic_cast<fightNS::TipNullLayerMediator*>(town()->getMediator(74, false));
        // The container alone does not count; it must also hold tips.
        EXPECT_EQ(tips != nullptr && tips->getTips() != nullptr, c.itemTips);
        auto* henchman = dynamic_cast<fightNS::MercenaryTipsMediator*>(town()->getMediator(91, false));
        EXPECT_EQ(henchman != nullptr, c.henchmanTips);
        EXPECT_EQ(asked.count, c.henchmanTips ? 1 : 0);
        if (c.henchmanTips) {
            EXPECT_EQ(asked.id, c.id);
            auto* view = dynamic_cast<fightNS::ActivityAnnouncementContainerMediator*>(announcements)->getView();
            EXPECT_EQ(henchman->getTarget(), static_cast<void*>(view));
        }
        TMessage::getInstance()->removeMsg(1230, handle);
        // Releases this pass's tips, or the next case would find them and misread its own result.
        town()->releaseAll();
    }
}

}  // namespace

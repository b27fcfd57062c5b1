// The city's unlock announcements over the sample interface layout and its button menu: which
// sequence each kind of function queues, a menu function opening the shut menu and staying
// open, a function without a slot running straight through, the captions, the red points put
// out, the skill, activity and level-gift sequences, the flight's landing point (with a
// picture of the icon mid-flight), the queue freeing a record it still owns, and the same over
// the interface screen itself.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "modules/common/Slot.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityButtons.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/mainCityUI/MainCityRedPoint.h"
#include "modules/tower/ui/mainCityUI/MainCityUnlockAni.h"
#include "support/NoTownOpenings.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::MainCityAniManager;

// Builds a function row. A group of 0 or more takes the panel's place as the row's kind, so ui(13,
// 0, 0, 11, 3, "Ladder") is of kind 3 and its panel argument counts for nothing. The open level of
// 1 is under the level 20 that the fixtures give the player.
tagUISet ui(int id, int panel, int row, int order, int group = -1, const char* name = "") {
    tagUISet u = tableRow<tagUISet>(id);
    std::strncpy(u.name, name, sizeof(u.name) - 1);
    u.kind = group >= 0 ? group : panel;
    u.announce = row;
    u.order = order;
    u.openLevel = 1;
    return u;
}

tagChinese text(int id, const char* value) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, value, sizeof(r.text) - 1);
    return r;
}

tagSkillSet skill(int id, const char* name, const char* icon) {
    tagSkillSet r = tableRow<tagSkillSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    return r;
}

tagActivitySet activity(int id, const char* name, const char* icon) {
    tagActivitySet r = tableRow<tagActivitySet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    return r;
}

MainCityAniManager* queue() { return MainCityAniManager::getInstance(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
constexpr unsigned kLevelRewards = 133;

// Stands in for the interface: a timeline ending on either layer moves the queue on.
class TimelineFollower {
public:
    // Listens on both layers, since the steps play timelines on the main layer and on the menu.
    // handle_ carries this object's address, so the follower must be destroyed while both layers
    // still live; TearDown resets it before the scene goes.
    TimelineFollower(GUILayer* main, GUINode* menu) : main_(main), menu_(menu) {
        main_->getDispatcher()->addEventListener(kGUIAnimationCompleted, handle_);
        menu_->getDispatcher()->addEventListener(kGUIAnimationCompleted, handle_);
    }
    ~TimelineFollower() {
        main_->getDispatcher()->removeEventListener(kGUIAnimationCompleted, handle_);
        menu_->getDispatcher()->removeEventListener(kGUIAnimationCompleted, handle_);
    }
    // Moves the queue on by one step whichever timeline ended; the event itself is not looked at.
    void onEnd(TEvent*) { MainCityAniManager::getInstance()->runNextMainCityAni(); }

private:
    GUILayer* main_;
    GUINode* menu_;
    TEventHandle<TimelineFollower> handle_{this, &TimelineFollower::onEnd};
};

// Kept at file scope because the queue takes a plain function pointer as its release callback,
// which can carry no captured state.
int released = 0;
void countRelease(unsigned long long) { ++released; }
// Starts no timeline that could move the queue on, so the case alone decides when the next step
// runs.
void startNothing(unsigned long long, int) {}
void endAdvance(unsigned long long, int) { MainCityAniManager::getInstance()->runNextMainCityAni(); }

class MainCityUnlockAniTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The queue is a single shared instance, so entries left by an earlier test would
        // otherwise run on this test's layers.
        queue()->clearAllMainCityAni();
        fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
        me->setAttr(fightNS::ATTR_LEVEL, 20);
        me->m_mainQuestId = 0;
        me->m_mainQuestState = 0;
        // The cases lean on the differences between these rows: 1 sits in row 2 of the main
        // layer's panel 0, 12 and 16 in rows 1 and 2 of the menu's panel 1, 9 in a row without a
        // slot, and 13 is of the arena's kind 3.
        rows_ = std::make_unique<TableRows<tagUISet>>(
            fightNS::GameConfigData::getInstance()->m_UISet,
            std::vector<tagUISet>{ui(1, 0, 2, 1, -1, "Bag"), ui(16, 1, 2, 2, -1, "Mall"), ui(12, 1, 1, 3),
                                  ui(36, 2, 2, 4, -1, "Arena"), ui(9, 0, 3, 5), ui(14, 0, 0, 6, -1, "Ranking"),
                                  ui(17, 0, 2, 7), ui(53, 0, 0, 8, -1, "Market"), ui(2, 2, 1, 9), ui(8, 1, 1, 10),
                                  ui(13, 0, 0, 11, 3, "Ladder")});
        // 140 heads a new skill's announcement, 141 captions functions, and 269 the arena and
        // activities, so a caption also tells which sequence wrote it.
        texts_ = std::make_unique<TableRows<tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese,
            std::vector<tagChinese>{text(140, "New skill"), text(141, "New function: %s"), text(269, "Now open: %s")});
        skills_ = std::make_unique<TableRows<tagSkillSet>>(fightNS::GameConfigData::getInstance()->m_SkillSet,
                                                           std::vector<tagSkillSet>{skill(1101, "Whirl", "skill_whirl.png")});
        activities_ = std::make_unique<TableRows<tagActivitySet>>(
            fightNS::GameConfigData::getInstance()->m_ActivitySet,
            std::vector<tagActivitySet>{activity(5, "Gold Rush", "activity_gold.png")});
        main_ = new GUILayer();
        main_->loadCCBI("ui/MainInterface/MainInterface.ccbi", "MainCity", scene_, cocos2d::Size(960, 640));
        main_->release();
        // The menu is loaded from the main layer, the buttons are built on both, and view_ gathers
        // the raw pointers, so this order has to stay.
        menu_ = fightNS::MainCityButtons::loadMenu(main_);
        buttons_ = std::make_unique<fightNS::MainCityButtons>(main_, menu_, nullptr);
        view_.mainLayer = main_;
        view_.menu = menu_;
        view_.buttons = buttons_.get();
        // The menu's open state is this flag and not the menu itself: the announcements read and
        // set it through the two callbacks, so a case can start from either state and see what
        // they asked for.
        menuOpen_ = true;
        view_.isMenuOpen = [this] { return menuOpen_; };
        view_.setMenuOpen = [this](bool open) { menuOpen_ = open; };
        red_ = std::make_unique<fightNS::MainCityRedPoint>();
        red_->bind(
            main_, menu_,
            [](int id) {
                // The lookup gives null for a function without a slot, and a std::string must not
                // be built from null, so such a function gets an empty name.
                const char* name = fightNS::MainCityButtons::getButtonName(id);
                return std::string(name != nullptr ? name : "");
            },
            [this] { return menuOpen_; });
        view_.redPoints = red_.get();
        rewardIcon_ = cocos2d::Node::create();
        // Starts hidden, so that a case can tell when the gift sequence shows it.
        rewardIcon_->setVisible(false);
        scene_->addChild(rewardIcon_);
        view_.levelRewardIcon = rewardIcon_;
        // Hands over the address of a fixture member, so TearDown sets the registered view back to
        // null before the fixture dies.
        fightNS::setMainCityAniView(&view_);
        follower_ = std::make_unique<TimelineFollower>(main_, menu_);
    }
    void TearDown() override {
        // The queue is emptied first, while its view and layers still exist, and then the view is
        // unregistered. The slot and the level rewards are what the gift cases leave open. The
        // follower, red points and buttons were built on the layers, so they go before the base
        // TearDown takes the scene down.
        queue()->clearAllMainCityAni();
        fightNS::setMainCityAniView(nullptr);
        fightNS::releaseLevelGiftSlot();
        town()->releaseMediator(kLevelRewards);
        follower_.reset();
        red_.reset();
        buttons_.reset();
        activities_.reset();
        skills_.reset();
        texts_.reset();
        rows_.reset();
        ScreenTest::TearDown();
    }
    // Frames of a tenth of a second until the queue is empty; false when it never empties.
    bool playOut() {
        // 100 frames of 0.1 s are 10 s at most, so a queue waiting for a report that never comes
        // ends the loop and fails the case instead of hanging it. State 0 means that no entry is
        // left.
        for (int k = 0; k < 100 && queue()->getCurrentAniState() != 0; ++k) frame(0.1f);
        return queue()->getCurrentAniState() == 0;
    }

    // Pixels of the last picture in the box (x0, y0)..(x1, y1) brighter than the black ground.
    int litPixels(int x0, int y0, int x1, int y1) const {
        // Both ends of the box count, so (505, 271)..(560, 289) is 56 x 19 = 1064 pixels. One
        // channel over 80 is enough, which counts coloured icons as well as white text. A picture
        // has to be rendered first.
        int lit = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const cocos2d::Color4B p = pixel(x, y);
                lit += (p.r > 80 || p.g > 80 || p.b > 80) ? 1 : 0;
            }
        return lit;
    }
    std::string labelText(const char* name) const {
        // A missing node and a node that is not a label both give the bracketed text, so the
        // comparison fails with a readable message and no null is dereferenced.
        auto* label = dynamic_cast<cocos2d::Label*>(main_->getRegisterNodeByName(name));
        return label != nullptr ? label->getString() : std::string("<no label>");
    }
    bool shown(const char* name) const { return main_->getRegisterNodeByName(name)->isVisible(); }
    cocos2d::Size preferredSize(const char* name) const {
        auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(main_->getRegisterNodeByName(name));
        return button != nullptr ? button->getPreferredSize() : cocos2d::Size(-1, -1);
    }

    std::unique_ptr<TableRows<tagUISet>> rows_;
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagSkillSet>> skills_;
    std::unique_ptr<TableRows<tagActivitySet>> activities_;
    std::unique_ptr<fightNS::MainCityRedPoint> red_;
    cocos2d::Node* rewardIcon_ = nullptr;
    GUILayer* main_ = nullptr;
    GUINode* menu_ = nullptr;
    std::unique_ptr<fightNS::MainCityButtons> buttons_;
    fightNS::MainCityAniView view_;
    std::unique_ptr<TimelineFollower> follower_;
    bool menuOpen_ = true;
};

TEST_F(MainCityUnlockAniTest, EachKindOfFunctionQueuesItsSequence) {
    // rows_ lists 14 but neither 50 nor 51, and the three must still queue the same two boss
    // entries. The id itself travels as the entries' data.
    for (int boss : {14, 50, 51}) {
        SCOPED_TRACE(boss);
        fightNS::addNewFunc(boss);
        const auto id = static_cast<unsigned long long>(boss);
        EXPECT_TRUE(queue()->isAniExist(0, fightNS::StartBossNewFunc1, id, fightNS::StartBossNewFunc3, id, true));
        EXPECT_TRUE(queue()->isAniExist(0, fightNS::StartBossNewFunc2, id, fightNS::EndBossNewFunc, id, true));
        // Without this clear the gift check below would pass on the entries that addNewFunc left.
        queue()->clearAllMainCityAni();
        fightNS::addNewGiftFunc(boss);
        EXPECT_TRUE(queue()->isAniExist(0, fightNS::StartBossNewFunc1, id, fightNS::StartBossNewFunc3, id, true));
        queue()->clearAllMainCityAni();
    }
    // Here the data is the address of the function's button record, cast to the queue's integer
    // type. The checks need the sequence to carry the same address that getButtonInfo gives here.
    const auto trading = reinterpret_cast<unsigned long long>(fightNS::getButtonInfo(53));
    fightNS::addNewGiftFunc(53);
    EXPECT_TRUE(queue()->isAniExist(0, fightNS::runEffect3, trading, fightNS::runEffect4, trading, true));
    EXPECT_TRUE(queue()->isAniExist(0, fightNS::runEffect5, trading, fightNS::endRunEffect, trading, true));
    queue()->clearAllMainCityAni();
    // An arena-kind entry (group 3) takes the arena's three entries and no record.
    fightNS::addNewFunc(13);
    // The arena's data is the plain id. Its first entry ends in checkForceShowBtn, the second has
    // no end step, and the third ends in endRunEffect, as the gift sequence above does.
    EXPECT_TRUE(queue()->isAniExist(0, fightNS::runArenaEffect1, 13, fightNS::checkForceShowBtn, 13, true));
    EXPECT_TRUE(queue()->isAniExist(0, fightNS::runArenaEffect2, 13, nullptr, 13, true));
    EXPECT_TRUE(queue()->isAniExist(0, fightNS::runArenaEffect3, 13, fightNS::endRunEffect, 13, true));
    queue()->clearAllMainCityAni();
    // No function row: nothing.
    fightNS::addNewFunc(77);
    EXPECT_EQ(queue()->getCurrentAniState(), 0);
}

TEST_F(MainCityUnlockAniTest, AMenuFunctionOfRowTwoOpensTheShutMenuAndLeavesItOpen) {
    // The menu starts shut, so finding it open at the end can only be the announcement's work.
    menuOpen_ = false;
    fightNS::addNewFunc(16);
    ASSERT_STREQ(fightNS::MainCityButtons::getButtonName(16), "button121");
    cocos2d::Node* slot = menu_->getRegisterNodeByName("button121");
    EXPECT_FLOAT_EQ(slot->getScale(), 0.0f);  // hidden while announced
    EXPECT_TRUE(main_->getRegisterNodeByName("effectNode1")->isVisible());
    ASSERT_TRUE(playOut());
    EXPECT_TRUE(menuOpen_);
    EXPECT_FLOAT_EQ(slot->getScale(), 1.0f);
    EXPECT_FALSE(menu_->getRegisterNodeByName("effectNode3")->isVisible());
}

TEST_F(MainCityUnlockAniTest, TheMenuMovesOnlyWhenTheSlotsRowIsNotShowing) {
    const struct {
        int id;
        bool openBefore, openAfter;
    } cases[] = {{12, true, false}, {12, false, false}, {16, true, true}, {16, false, true}};
    // The end state follows the slot's row alone: function 12 in row 1 leaves the menu shut from
    // either state, and function 16 in row 2 leaves it open.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.openBefore ? " open" : " shut"));
        menuOpen_ = c.openBefore;
        fightNS::addNewFunc(c.id);
        ASSERT_TRUE(playOut());
        EXPECT_EQ(menuOpen_, c.openAfter);
    }
}

TEST_F(MainCityUnlockAniTest, AFunctionWithoutASlotRunsItsEntriesStraightThrough) {
    fightNS::addNewFunc(9);  // row 3 of panel 0: no slot
    // No frame has run since addNewFunc, so state 0 means that the entries ran to their end within
    // the call, without waiting for a timeline.
    EXPECT_EQ(queue()->getCurrentAniState(), 0);
    EXPECT_EQ(fightNS::MainCityButtons::getButtonName(9), nullptr);
}

TEST_F(MainCityUnlockAniTest, TheFlightLandsHalfAWidthRightAndHalfAHeightDown) {
    auto* node = cocos2d::Node::create();
    node->setContentSize(cocos2d::Size(80, 60));
    node->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    node->setPosition(cocos2d::Vec2(340, 230));  // its origin at world (300, 200)
    scene_->addChild(node);
    // With the anchor in the middle the origin is (340 - 40, 230 - 30) = (300, 200); half the
    // width right and half the height down from it is (300 + 40, 200 - 30) = (340, 170).
    EXPECT_EQ(fightNS::flightTargetOf(node), cocos2d::Vec2(340, 170));
}

// The flash sprite of "effectNode4" is 90 x 90 of (191, 229, 68) in the sample sheet; the slot
// "button021" (60 x 60 at (420, 470), centred) takes it at (420, 410), from (480, 256).
TEST_F(MainCityUnlockAniTest, AMainLayerFunctionFliesToItsSlotPictured) {
    fightNS::addNewFunc(1);
    cocos2d::Node* slot = main_->getRegisterNodeByName("button021");
    // A main-layer slot is hidden by its visible flag, whereas the menu's slot in the case above
    // is scaled to 0.
    EXPECT_FALSE(slot->isVisible());
    frames(6, 0.1f);  // the caption's half second, then the flight starts
    cocos2d::Node* icon = main_->getRegisterNodeByName("effectNode4");
    ASSERT_TRUE(icon->isVisible());
    frames(3, 0.1f);
    const cocos2d::Vec2 at = icon->getParent()->convertToWorldSpace(icon->getPosition());
    // The target follows flightTargetOf: the slot's origin is (420 - 30, 470 - 30) = (390, 440),
    // and 30 right and 30 down from there is (420, 410).
    const cocos2d::Vec2 start(480, 256), target(420, 410);
    // On the way: off both ends, on the line between them.
    EXPECT_GT((at - start).length(), 20.0f);
    EXPECT_GT((at - target).length(), 20.0f);
    // The two distances add up to the whole one only for a point on the segment between the ends,
    // so a path bending away from the line would give a larger sum.
    EXPECT_NEAR((at - start).length() + (target - at).length(), (target - start).length(), 0.5f);
    // Without a picture the case ends here, with the positions already checked.
    if (!render()) return;
    savePicture("unlock-mid-flight");
    // The icon's lower left quarter lies clear of the big icon over the middle.
    EXPECT_TRUE(near(pixel(static_cast<int>(at.x) - 30, static_cast<int>(at.y) - 30), 191, 229, 68, 6));
    // At the start the sprite covered y 211 to 301 around x 480, so this point was inside it then.
    EXPECT_TRUE(near(pixel(480, 230), 0, 0, 0, 6)) << "nothing left at the start";
    EXPECT_TRUE(near(pixel(420, 440), 0, 0, 0, 6)) << "not yet at the slot";
    // The caption went with its step: neither line is drawn right of the flying icon.
    EXPECT_EQ(litPixels(505, 271, 560, 289), 0) << "the menu function's line";
    EXPECT_EQ(litPixels(505, 241, 560, 259), 0) << "the caption line";
    ASSERT_TRUE(playOut());
    EXPECT_TRUE(slot->isVisible());
    EXPECT_FLOAT_EQ(slot->getScale(), 1.0f);
    // The closing flash stands on the slot's own position, 60 above the point where the flight
    // ends.
    EXPECT_EQ(main_->getRegisterNodeByName("effectNode5")->getPosition(), cocos2d::Vec2(420, 470));
}

// A function of the main layer's row is captioned once, on the line its caption step shows
// (world y 250, 70 under the caption node at (480, 320)); the menu function's line (y 280)
// stays dark. Both lines used to stand, stacked.
TEST_F(MainCityUnlockAniTest, AMainLayerFunctionsCaptionIsDrawnOncePictured) {
    fightNS::addNewFunc(1);
    // The caption is written within addNewFunc, so it can be read before any frame has run.
    EXPECT_EQ(labelText("label3"), "New function: Bag");
    if (!render()) return;
    savePicture("unlock-caption");
    // This box reaches 9 points either side of the caption's y 250, and the next one 9 either side
    // of y 280, so the two lines cannot be taken for each other.
    EXPECT_GT(litPixels(400, 241, 560, 259), 20) << "the caption line";
    EXPECT_EQ(litPixels(400, 271, 560, 289), 0) << "the menu function's line";
}

TEST_F(MainCityUnlockAniTest, ClearingTheQueueFreesTheDataItStillOwns) {
    released = 0;
    const struct {
        bool endRan;
        int released;
    } cases[] = {{false, 1}, {true, 0}};
    // The first case clears with the owned data still waiting, so the callback must run once. The
    // second lets the end step run first, and the clear after it must not release the same data
    // again.
    for (const auto& c : cases) {
        released = 0;
        queue()->addMainCityAni(startNothing, 7, 0, endAdvance, 7, 100, true);
        queue()->addMainCityAni(startNothing, 8, 0, nullptr, 0, 100, true);
        // The owned data is named by its end step and value, the same endAdvance and 7 given when
        // the entry was added.
        queue()->ownEndData(endAdvance, 7, countRelease);
        if (c.endRan) queue()->runNextMainCityAni();  // the end step ran: its data is gone
        queue()->clearAllMainCityAni();
        EXPECT_EQ(released, c.released);
    }
    // An announced function's record goes with the queue.
    fightNS::addNewFunc(16);
    queue()->clearAllMainCityAni();
    EXPECT_EQ(queue()->getCurrentAniState(), 0);
}

TEST_F(MainCityUnlockAniTest, CaptionsNameTheFunctionWithItsText) {
    const struct {
        int id;
        const char* label2;  // untouched: "<keep>"
        const char* label3;
    } cases[] = {
        {1, "New function: Bag", "New function: Bag"},  // main-layer function
        {14, "<keep>", "New function: Ranking"},        // boss function
        {13, "<keep>", "Now open: Ladder"},             // arena-kind entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A marker text shows which sequences write label2: the main-layer function does, while
        // the boss and arena ones must leave it alone.
        dynamic_cast<cocos2d::Label*>(main_->getRegisterNodeByName("label2"))->setString("<keep>");
        fightNS::addNewFunc(c.id);
        EXPECT_EQ(labelText("label2"), c.label2);
        EXPECT_EQ(labelText("label3"), c.label3);
        EXPECT_FALSE(shown("label4"));
        EXPECT_TRUE(shown("effectNode3"));
        // The next case reads its caption straight after addNewFunc, so its entry must find the
        // queue empty and start at once.
        ASSERT_TRUE(playOut());
    }
}

TEST_F(MainCityUnlockAniTest, AnAnnouncementPutsOutTheRedPointsOfItsLayer) {
    const struct {
        const char* what;
        // The lambdas below capture nothing, which is what lets them convert to this plain
        // function pointer.
        void (*start)();
        bool mainOut, menuOut;
    } cases[] = {
        {"main-layer function", [] { fightNS::addNewFunc(1); }, true, false},
        {"menu function", [] { fightNS::addNewFunc(16); }, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cocos2d::Node* mainRed = main_->getRegisterNodeByName("red_button022");
        cocos2d::Node* menuRed = menu_->getRegisterNodeByName("red_button111");
        // Both points are lit anew for each case, since the case before put one of them out. Only
        // the layer that plays the announcement may lose its point; the other has to stay at full
        // opacity.
        fightNS::MainCityRedPoint::light(mainRed);
        fightNS::MainCityRedPoint::light(menuRed);
        c.start();
        EXPECT_EQ(mainRed->getOpacity(), c.mainOut ? 0 : 255);
        EXPECT_EQ(menuRed->getOpacity(), c.menuOut ? 0 : 255);
        queue()->clearAllMainCityAni();
    }
}

TEST_F(MainCityUnlockAniTest, ANewSkillShowsTwoCaptionLinesAndItsIcon) {
    cocos2d::Node* skills = nullptr;
    buttons_->initAllClickButton();
    ASSERT_STREQ(fightNS::MainCityButtons::getButtonName(8), "button112");
    skills = menu_->getRegisterNodeByName("button112");
    // Scaled away by hand, so that the scale of 1 at the end shows the sequence bringing the skill
    // button back.
    skills->setScale(0.0f);
    fightNS::addNewSkill(1101);
    EXPECT_TRUE(queue()->isAniExist(0, fightNS::startNewSkillAni, 1101, fightNS::endAllNewSkillAni, 1101, true));
    EXPECT_EQ(labelText("label4"), "New skill");
    EXPECT_TRUE(shown("label4"));
    EXPECT_EQ(labelText("label3"), "Whirl");
    // The icon button is resized for each kind of announcement: 97 x 96 for a skill, against a
    // width of 84 for the arena and 85 for an activity.
    EXPECT_EQ(preferredSize("effectButtonUp"), cocos2d::Size(97, 96));
    EXPECT_TRUE(shown("effectNode3"));
    EXPECT_FALSE(shown("FrameNode"));
    ASSERT_TRUE(playOut());
    EXPECT_FLOAT_EQ(skills->getScale(), 1.0f);
    EXPECT_FALSE(menu_->getRegisterNodeByName("effectNode3")->isVisible());
}

TEST_F(MainCityUnlockAniTest, ASkillWithoutARowRunsThrough) {
    fightNS::addNewSkill(999);
    // The queue is empty again with no frame run, so a skill missing from the table cannot hold up
    // later announcements.
    EXPECT_EQ(queue()->getCurrentAniState(), 0);
}

// The arena and an activity: the caption, the menu opened when shut (and left open), the
// flight to their menu button and the menu's flash on it.
TEST_F(MainCityUnlockAniTest, ArenaAndActivityOpenTheMenuAndFlashOnTheirButton) {
    buttons_->initAllClickButton();
    const struct {
        const char* what;
        void (*start)();
        const char* caption;
        float iconSide;
        const char* button;
        // Where the button stands in the layout. The last two checks compare both the flash and
        // the button with it, so a moved button shows up as such.
        cocos2d::Vec2 flashAt;
        bool openBefore;
    } cases[] = {
        {"arena, menu shut", [] { fightNS::addNewFunc(13); }, "Now open: Ladder", 84, "button221", {830, 130}, false},
        {"arena, menu open", [] { fightNS::addNewArena(13); }, "Now open: Ladder", 84, "button221", {830, 130}, true},
        {"activity, menu shut", [] { fightNS::addNewActivityFunc(5); }, "Now open: Gold Rush", 85, "button211", {830, 60}, false},
        {"activity, menu open", [] { fightNS::addNewActivityFunc(5); }, "Now open: Gold Rush", 85, "button211", {830, 60}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        menuOpen_ = c.openBefore;
        // The flash node keeps its place from one case to the next, and neighbouring cases share a
        // target, so without this reset the second of a pair would pass on the old position.
        menu_->getRegisterNodeByName("effectNode3")->setPosition(cocos2d::Vec2(0, 0));
        c.start();
        EXPECT_EQ(labelText("label3"), c.caption);
        EXPECT_FLOAT_EQ(preferredSize("effectButtonUp").width, c.iconSide);
        frames(6, 0.1f);  // the caption's half second; the menu opens now when it was shut
        EXPECT_TRUE(menuOpen_);
        ASSERT_TRUE(playOut());
        EXPECT_TRUE(menuOpen_);
        EXPECT_EQ(menu_->getRegisterNodeByName("effectNode3")->getPosition(), c.flashAt);
        EXPECT_EQ(menu_->getRegisterNodeByName(c.button)->getPosition(), c.flashAt);
    }
}

TEST_F(MainCityUnlockAniTest, AnActivityWithoutARowQueuesNothing) {
    fightNS::addNewActivityFunc(6);
    EXPECT_EQ(queue()->getCurrentAniState(), 0);
}

TEST_F(MainCityUnlockAniTest, AGiftFunctionRevealsThePackageButton) {
    buttons_->initAllClickButton();
    ASSERT_STREQ(fightNS::MainCityButtons::getButtonName(17), "button022");
    // Moved to the origin first, so that (490, 470) at the end shows that this sequence placed the
    // flash.
    main_->getRegisterNodeByName("effectNode5")->setPosition(cocos2d::Vec2(0, 0));
    fightNS::addNewGiftFunc(53);
    EXPECT_EQ(labelText("label3"), "New function: Market");
    ASSERT_TRUE(playOut());
    EXPECT_EQ(main_->getRegisterNodeByName("effectNode5")->getPosition(), cocos2d::Vec2(490, 470));
}

// The gift flies back from the gift button to the middle, its item shows in the frame, the
// level rewards open and hold the queue until they report their end; then the next gift's icon.
TEST_F(MainCityUnlockAniTest, TheLevelGiftFliesInShowsItsItemAndOpensTheLevelRewards) {
    cocos2d::Node* icon = main_->getRegisterNodeByName("effectNode4");
    fightNS::addLevelGiftAni(83300, 83301);
    fightNS::addLevelGiftAni(83300, 83301);  // the same gift again: not queued twice
    ASSERT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getPosition(), cocos2d::Vec2(60, 300));  // the gift button's point
    frames(8, 0.1f);                                          // "Effect4" takes 0.7 s
    // The 0.8 s of frames are past the flight's 0.7 s, so the icon has reached the middle and
    // given way to the frame with the item.
    EXPECT_EQ(icon->getPosition(), cocos2d::Vec2(480, 256));
    EXPECT_TRUE(shown("FrameNode"));
    EXPECT_FALSE(shown("effectNode4"));
    for (const char* label : {"label1", "label2", "label3", "label4"}) EXPECT_FALSE(shown(label)) << label;
    fightNS::Slot* slot = fightNS::getLevelGiftSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->m_mediator->m_baseNode, main_->getRegisterNodeByName("FrameNode")->getChildren().front());
    EXPECT_FALSE(town()->isMediatorShow(kLevelRewards));
    frames(6, 0.1f);  // "Effect3"
    EXPECT_TRUE(town()->isMediatorShow(kLevelRewards));
    // Another second changes nothing: no timeline ends this wait, only a call to
    // runNextMainCityAni, which the test makes below in place of the level rewards.
    frames(10, 0.1f);
    EXPECT_NE(queue()->getCurrentAniState(), 0) << "waits for the level rewards";
    EXPECT_FALSE(rewardIcon_->isVisible());
    queue()->runNextMainCityAni();  // the level rewards' own animation ended
    // The icon belongs to the next gift, 83301, the second argument above; a 0 there, as in the
    // following test, keeps it hidden.
    EXPECT_TRUE(rewardIcon_->isVisible());
    // One report empties the queue, which also shows that the repeated gift added no entry.
    EXPECT_EQ(queue()->getCurrentAniState(), 0);
}

TEST_F(MainCityUnlockAniTest, AGiftReachingOpenLevelRewardsDoesNotWaitOnThem) {
    const struct {
        int item;
        int next;
        bool waits;  // the level rewards were shut
    } cases[] = {{83300, 0, true}, {83301, 0, false}};
    // The order of the cases matters: the first gift opens the level rewards and nothing closes
    // them, so the second finds them open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        fightNS::addLevelGiftAni(c.item, c.next);
        // 1.4 s covers the 8 frames of flight and the 6 of the frame's effect that the test above
        // steps through separately.
        frames(14, 0.1f);
        fightNS::Slot* slot = fightNS::getLevelGiftSlot();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->m_mediator->m_baseNode, main_->getRegisterNodeByName("FrameNode")->getChildren().front());
        // The second gift finds the rewards open: it does not wait on a report already made.
        EXPECT_EQ(queue()->getCurrentAniState() != 0, c.waits);
        if (c.waits) queue()->runNextMainCityAni();
        EXPECT_EQ(queue()->getCurrentAniState(), 0);
        EXPECT_FALSE(rewardIcon_->isVisible()) << "no next gift";
    }
}

// Over the interface itself (town screen 0): its controller's announcements play on its own
// layers through the view it registers, its timeline listeners move them on, and the view goes
// with the interface.
class MainCityUnlockAniCityTest : public ScreenTest {
protected:
    // There is no TimelineFollower and no view built by hand here, because the interface brings
    // both its listeners and its view. The rows go in before getMediator creates it.
    void SetUp() override {
        ScreenTest::SetUp();
        queue()->clearAllMainCityAni();
        fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
        me->setAttr(fightNS::ATTR_LEVEL, 20);
        me->m_mainQuestId = 0;
        me->m_mainQuestState = 0;
        rows_ = std::make_unique<TableRows<tagUISet>>(fightNS::GameConfigData::getInstance()->m_UISet,
                                                      std::vector<tagUISet>{ui(1, 0, 2, 1, -1, "Bag")});
        texts_ = std::make_unique<TableRows<tagChinese>>(fightNS::GameConfigData::getInstance()->m_Chinese,
                                                         std::vector<tagChinese>{text(141, "New function: %s")});
        city_ = dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, true));
        ASSERT_NE(city_, nullptr);
        city_->registerTarget(scene_);
    }
    void TearDown() override {
        // The interface goes before the queue is cleared, the other way round from the first
        // fixture: it takes its registered view along, so the clearing finds no view to work on.
        town()->releaseAll();
        queue()->clearAllMainCityAni();
        texts_.reset();
        rows_.reset();
        ScreenTest::TearDown();
    }
    bool playOut() {
        for (int k = 0; k < 100 && queue()->getCurrentAniState() != 0; ++k) frame(0.1f);
        return queue()->getCurrentAniState() == 0;
    }

    fightNS::MainCityUIMediator* city_ = nullptr;
    // Being a member, it is in force before SetUp creates the interface.
    NoTownOpenings noOpenings_;  // the one function opened is the case's own
    std::unique_ptr<TableRows<tagUISet>> rows_;
    std::unique_ptr<TableRows<tagChinese>> texts_;
};

TEST_F(MainCityUnlockAniCityTest, TheControllersNewFunctionPlaysOnTheInterface) {
    fightNS::MainCityUIController* control = city_->getMainCityControl();
    ASSERT_NE(control, nullptr);
    GUILayer* main = city_->getView();
    ASSERT_NE(fightNS::getMainCityAniView(), nullptr);
    // The view was registered by the interface itself, and its main layer is the one getView
    // gives.
    EXPECT_EQ(fightNS::getMainCityAniView()->mainLayer, main);
    control->addNewFunc(1);
    auto* label = dynamic_cast<cocos2d::Label*>(main->getRegisterNodeByName("label2"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "New function: Bag");
    cocos2d::Node* slot = main->getRegisterNodeByName("button021");
    EXPECT_FALSE(slot->isVisible());
    EXPECT_TRUE(main->getRegisterNodeByName("effectNode3")->isVisible());  // the interface's preset Up1
    ASSERT_TRUE(playOut()) << "the interface's timeline listeners move the queue on";
    EXPECT_TRUE(slot->isVisible());
}

TEST_F(MainCityUnlockAniCityTest, TheViewGoesWithTheInterface) {
    ASSERT_NE(fightNS::getMainCityAniView(), nullptr);
    // Releasing the interface has to set the registered view to null, or the next announcement
    // would reach into layers that are gone.
    town()->releaseMediator(0);
    EXPECT_EQ(fightNS::getMainCityAniView(), nullptr);
    fightNS::addNewFunc(1);  // no interface: runs through without touching freed layers
    EXPECT_EQ(queue()->getCurrentAniState(), 0);
}

}  // namespace

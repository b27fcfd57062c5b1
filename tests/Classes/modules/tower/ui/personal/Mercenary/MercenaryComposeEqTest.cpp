// The first-generation henchman equipment compose (town 87) from its sample layout, opened as
// the equipment slot opens it: the material slots by recipe, the counts and the button, the
// trail walked down and up, plain materials' sources, the compose answer and its timeline, one
// compose out at a time over the local game server, and closing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "MaChaiComposeRequest.pb.h"
#include "OldHenchmenFixture.h"
#include "engine/ControlButton.h"
#include "framework/game/LinkFixture.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/common/EnableTouch.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryComposeEqMediator.h"
#include "support/OverLocalServer.h"

namespace {

using fightNS::MercenaryComposeEqMediator;
using namespace oldhenchmen;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// The sample layout: the panel fills 240..720 x 110..530; material slots at y 280.
const cocos2d::Vec2 kLeft(340, 280), kMiddle(480, 280), kRight(620, 280), kOutside(100, 600), kOutsideToo(880, 60);
// Where the trail's first icon stands. The others follow to the right at the same height in steps
// of 65, so the fifth is at 280 + 4 x 65 = 540, still inside the panel.
const float kTrailY = 500, kTrailX = 280;

// A row of kind 2, the kind 92201 has in the table below; it is given no materials of its own.
tagMaChaiEquipSet piece(int id, int quality) {
    tagMaChaiEquipSet r = equipRow(id, quality, 1);
    r.kind = 2;
    return r;
}

// Drives the screen without a server: open() and show() send the local messages, answer() stands
// for the server's reply, and the bag and trail are read from the manager. The recipe rows are put
// in place as a member, so they are there before a test body opens the screen.
class HenchmanComposeTest : public OldHenchmenTest {
protected:
    // A test may end while the compose effect still blocks touches or with a trail half walked.
    // Both live in singletons, so they are reset here, and the screens go before the base class
    // takes down what they stand on.
    void TearDown() override {
        fightNS::EnableTouch::getInstance()->Enable();
        for (unsigned id : {84u, 87u}) town()->releaseMediator(id);
        manager()->m_composeTrail.clear();
        OldHenchmenTest::TearDown();
    }
    // The false asks for the screen without creating it, so a null result means that it was closed
    // or released. Tests that close the screen must ask again here and not use the pointer open()
    // gave them.
    MercenaryComposeEqMediator* screen() { return dynamic_cast<MercenaryComposeEqMediator*>(town()->getMediator(87, false)); }
    // Goes through screen() without a null check, so it may be called only while the screen
    // exists.
    fightNS::MercenaryComposeEqControllor* controller() {
        return static_cast<fightNS::MercenaryComposeEqControllor*>(screen()->getControler());
    }
    // Creates the screen if need be, puts it into the test's scene and only then shows the recipe.
    // Returns null when the screen could not be made, so callers assert on it first.
    MercenaryComposeEqMediator* open(int id) {
        auto* s = dynamic_cast<MercenaryComposeEqMediator*>(town()->getMediator(87, true));
        if (s == nullptr) return nullptr;
        s->registerTarget(scene_);
        s->setVisible(true);
        show(id);
        return s;
    }
    // The message carries the address of the local id, which is valid only during the send.
    // Showing an item made from the last one adds it to the trail, so repeated calls walk down a
    // recipe.
    void show(int id) {
        TMessage::getInstance()->sendMsg(1209, &id);
        frames(3);
    }
    void tapAt(cocos2d::Vec2 at) {
        tap(at.x, at.y);
        frames(3);
    }
    // Hands in the compose answer as if it had come from the server, with no request needed before
    // it. It applies to the item on show; 0 is success and the tests use 3 for a refusal.
    static void answer(uint32_t result) {
        CommonAnswer a;
        a.set_result(result);
        ServerTool::getInstance()->sendMsg(176, &a);
    }
    // A node that is missing or of another type also gives false, so a test that expects a
    // disabled button should be paired with one that sees it enabled.
    bool buttonEnabled() {
        auto* b = dynamic_cast<cocos2d::extension::ControlButton*>(screen()->node("composeButton"));
        return b != nullptr && b->isEnabled();
    }
    // An item with no bag entry counts as 0, so used up and never owned look the same.
    static int owned(int id) { return fightNS::MercenaryManager::GetWithDefault(manager()->getBagEquips(), id, 0); }

    // 92001 of one material (5 x 92101); 92002 of two (92101 x 1, 92102 x 2); 92003 of three.
    // 92101 is made of 3 x 92201 (a piece); 92201 .. 92205 nest five deep.
    TableRows<tagMaChaiEquipSet> equips_{
        store().m_MaChaiEquipSet,
        {equipRow(92001, 1, 1, {{92101, 5}}), equipRow(92002, 2, 1, {{92101, 1}, {92102, 2}}),
         equipRow(92003, 3, 1, {{92101, 1}, {92102, 1}, {92103, 1}}), equipRow(92101, 1, 1, {{92201, 3}}),
         equipRow(92102, 1, 1), equipRow(92103, 1, 1), piece(92201, 2),
         equipRow(92301, 1, 1, {{92302, 1}}), equipRow(92302, 1, 1, {{92303, 1}}), equipRow(92303, 1, 1, {{92304, 1}}),
         equipRow(92304, 1, 1, {{92305, 1}}), equipRow(92305, 1, 1, {{92102, 1}})}};
};

// The layout number equals the count of materials in the recipe; the three flags say which slots
// that layout uses.
struct LayoutCase {
    const char* name;
    int item, layout;
    bool left, middle, right;
};

class ComposeLayouts : public HenchmanComposeTest, public ::testing::WithParamInterface<LayoutCase> {};

// One material sits in the middle slot, two take the outer slots and three take all. Each slot is
// four nodes that must appear and vanish together: the suffix 2 belongs to the left, 3 to the
// middle and 4 to the right.
TEST_P(ComposeLayouts, ShowTheSlotsTheRecipeUses) {
    const LayoutCase& c = GetParam();
    MercenaryComposeEqMediator* s = open(c.item);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(controller()->materialLayout(), c.layout);
    for (const char* n : {"icon2", "count2", "if_left", "blackLt"}) EXPECT_EQ(shown(s->node(n)), c.left) << n;
    for (const char* n : {"icon3", "count3", "if_mid", "blackMid"}) EXPECT_EQ(shown(s->node(n)), c.middle) << n;
    for (const char* n : {"icon4", "count4", "if_right", "blackRt"}) EXPECT_EQ(shown(s->node(n)), c.right) << n;
    EXPECT_FALSE(shown(s->node("close")));
}

INSTANTIATE_TEST_SUITE_P(Screen, ComposeLayouts,
                         ::testing::Values(LayoutCase{"one", 92001, 1, false, true, false},
                                           LayoutCase{"two", 92002, 2, true, false, true},
                                           LayoutCase{"three", 92003, 3, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HenchmanComposeTest, IsDrawnFromItsLayout) {
    ASSERT_NE(open(92002), nullptr);
    ASSERT_TRUE(render());
    savePicture("henchman_compose_test");
    // The point lies inside the panel's 240..720 x 110..530 and below the slots at y 280, so only
    // the panel's own colour is expected there.
    EXPECT_EQ(pixel(700, 180), cocos2d::Color4B(40, 58, 74, 255)) << "the panel";
    EXPECT_NE(pixel(100, 600), cocos2d::Color4B(40, 58, 74, 255)) << "outside the panel";
}

TEST_F(HenchmanComposeTest, CountsAreRedWhenShortAndTheButtonWaitsForAll) {
    bag({{92101, 3, 0}});
    MercenaryComposeEqMediator* s = open(92001);
    ASSERT_NE(s, nullptr);
    // 92001 has a single material, so its count is in the middle slot. The label is kept across
    // the second show, which must refill it and not replace it.
    auto* count = dynamic_cast<cocos2d::Label*>(s->node("count3"));
    EXPECT_EQ(count->getString(), "3/5");
    EXPECT_EQ(count->getTextColor(), cocos2d::Color4B(255, 0, 0, 255));
    EXPECT_FALSE(buttonEnabled());
    // This sets the bag's count and does not add to it, as the text 5/5 further down shows. The
    // recipe is shown again so that the label and the button take up the new count.
    bag({{92101, 5, 0}});
    show(92001);
    EXPECT_EQ(count->getString(), "5/5");
    EXPECT_EQ(count->getTextColor(), cocos2d::Color4B(255, 255, 255, 255));
    EXPECT_TRUE(buttonEnabled());
    EXPECT_EQ(s->node("icon3")->getTag(), 92101);
}

TEST_F(HenchmanComposeTest, TheTrailPlacesFiveRecipesSixtyFiveApartAndWalksBackUp) {
    MercenaryComposeEqMediator* s = open(92301);
    ASSERT_NE(s, nullptr);
    // Each recipe here needs the next one, so four shows after the opening give a trail of five.
    for (int id : {92302, 92303, 92304, 92305}) show(id);
    ASSERT_EQ(s->trailFrames().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(s->trailIcons()[i]->getPositionX(), kTrailX + 65.0f * static_cast<float>(i)) << i;
        EXPECT_EQ(s->trailFrames()[i]->getTag(), 92301 + static_cast<int>(i)) << i;
    }
    EXPECT_EQ(manager()->m_composeTrail, (std::vector<int32_t>{92301, 92302, 92303, 92304, 92305}));
    tapAt(cocos2d::Vec2(kTrailX + 260, kTrailY));  // the item on show: nothing
    EXPECT_EQ(controller()->targetId(), 92305);
    // The second icon stands at 280 + 65 = 345. Going back to it cuts off what follows, so 92301
    // and 92302 remain and 92302 itself is the item on show.
    tapAt(cocos2d::Vec2(kTrailX + 65, kTrailY));
    EXPECT_EQ(controller()->targetId(), 92302);
    EXPECT_EQ(manager()->m_composeTrail, (std::vector<int32_t>{92301, 92302}));
    EXPECT_EQ(s->trailFrames().size(), 2u);
}

// With two materials the left slot holds the first of the recipe, 92101, and the right slot the
// second, 92102. Whether a material has a recipe of its own decides between going one step down
// and showing where it is found.
TEST_F(HenchmanComposeTest, AComposedMaterialWalksDownAndAPlainOneShowsItsSources) {
    MercenaryComposeEqMediator* s = open(92002);
    ASSERT_NE(s, nullptr);
    BusLog heard({1206});
    tapAt(kRight);  // 92102, no recipe
    ASSERT_EQ(heard.count(1206), 1);
    EXPECT_NE(town()->getMediator(84, false), nullptr);
    // The source screen has to be gone before the next tap, which is meant for the compose screen
    // beneath it.
    town()->releaseMediator(84);
    frames(3);
    tapAt(kLeft);  // 92101, made of pieces
    EXPECT_EQ(controller()->targetId(), 92101);
    EXPECT_EQ(manager()->m_composeTrail, (std::vector<int32_t>{92002, 92101}));
}

TEST_F(HenchmanComposeTest, ADeeperComposeAddsOneAndShowsTheParentAgain) {
    // Three 92201 are just enough for one 92101, and the two 92102 are what 92002 needs besides
    // it. So one compose at the lower step makes the upper recipe complete.
    bag({{92201, 3, 0}, {92102, 2, 0}});
    MercenaryComposeEqMediator* s = open(92002);
    ASSERT_NE(s, nullptr);
    show(92101);
    ASSERT_TRUE(controller()->canCompose());
    // Success comes in two halves. The materials leave the bag at once, 3 - 3 = 0, while the
    // touches are blocked and the effect shows; the made item and the step back up are checked
    // when the timeline has ended.
    answer(0);
    EXPECT_EQ(owned(92201), 0) << "the pieces are used";
    EXPECT_NE(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr) << "touches wait for the effect";
    EXPECT_TRUE(shown(s->node("Donghua1")));
    frames(60);  // the compose timeline ends
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
    EXPECT_FALSE(shown(s->node("Donghua1")));
    EXPECT_EQ(owned(92101), 1);
    EXPECT_EQ(controller()->targetId(), 92002);
    EXPECT_EQ(manager()->m_composeTrail, (std::vector<int32_t>{92002}));
    // The left slot of 92002 needs one 92101, and the one just made fills it, so the count was
    // read again after the item was added.
    EXPECT_EQ(text(s->node("count2")), "1/1");
    EXPECT_TRUE(controller()->canCompose());
}

// The trail holds only 92001, so there is no parent to return to: message 1226 goes out once and
// the screen releases itself.
TEST_F(HenchmanComposeTest, TheRootComposedTellsTheSlotAndCloses) {
    bag({{92101, 5, 0}});
    ASSERT_NE(open(92001), nullptr);
    BusLog made({1226});
    answer(0);
    frames(60);
    EXPECT_EQ(made.count(1226), 1);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(manager()->m_composeTrail.empty());
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
}

TEST_F(HenchmanComposeTest, ARefusedComposeChangesNothing) {
    bag({{92101, 5, 0}});
    MercenaryComposeEqMediator* s = open(92001);
    ASSERT_NE(s, nullptr);
    answer(3);
    // As many frames as a successful compose needs to finish, so that a change made late by the
    // timeline would be seen here too.
    frames(60);
    EXPECT_EQ(owned(92101), 5);
    EXPECT_EQ(screen(), s);
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
}

// A scene switch releases the screen halfway down a trail and during the effect: the next
// compose screen starts a trail of its own, and touches are not blocked any more.
TEST_F(HenchmanComposeTest, ReleasedByAnotherItTakesItsTrailAndItsBlockerAlong) {
    bag({{92201, 3, 0}, {92102, 2, 0}});
    ASSERT_NE(open(92002), nullptr);
    show(92101);
    answer(0);
    ASSERT_NE(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
    // No frame has run since the answer, so the timeline cannot have ended and lifted the blocker
    // itself. The release alone has to clear it, along with the two entries of the trail.
    town()->releaseMediator(87);
    EXPECT_TRUE(manager()->m_composeTrail.empty());
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
}

// The trail is two deep here. A touch outside closes the whole screen at once and does not go back
// one step.
TEST_F(HenchmanComposeTest, ATouchOutsideClosesAndEmptiesTheTrail) {
    ASSERT_NE(open(92002), nullptr);
    show(92101);
    tapAt(kOutside);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(manager()->m_composeTrail.empty());
}

TEST_F(HenchmanComposeTest, ATouchFromInsideToOutsideKeepsItOpen) {
    ASSERT_NE(open(92002), nullptr);
    // The touch begins on the middle slot and ends beyond the panel. Where it began counts: ending
    // outside alone must not close the screen.
    began(kMiddle.x, kMiddle.y);
    moved(kOutside.x, kOutside.y);
    ended(kOutsideToo.x, kOutsideToo.y);
    frames(3);
    EXPECT_NE(screen(), nullptr);
}

class HenchmanComposeOverServer : public OverLocalServer<HenchmanComposeTest> {};

TEST_F(HenchmanComposeOverServer, ADoubleTapSendsOneComposeUntilItsAnswer) {
    bag({{92101, 5, 0}});
    ASSERT_NE(open(92001), nullptr);
    ASSERT_TRUE(buttonEnabled());
    // Both clicks are sent before any answer can be taken in, so the second meets a compose still
    // under way and must send nothing.
    for (int tap = 0; tap < 2; ++tap) screen()->getView()->getDispatcher()->dispatchEventWith("onButtonClick");
    ASSERT_TRUE(pump([&] { return screen() == nullptr; }, 30000)) << "the root composed closes the screen";
    flushed();
    ASSERT_EQ(sent(175), 1u);
    MaChaiComposeRequest r;
    ASSERT_TRUE(r.ParseFromString(server_.receivedWithId(175).back().body));
    EXPECT_EQ(r.id(), 92001u);
}

TEST_F(HenchmanComposeOverServer, ARefusedComposeEndsTheWait) {
    SocialWorld w = server_.social().world();
    // The server is told to answer composes with 3. The world is read, changed in one field and
    // set back, which leaves its other settings as they were.
    w.equipComposeResult = 3;
    server_.social().setWorld(w);
    bag({{92101, 5, 0}});
    ASSERT_NE(open(92001), nullptr);
    DispatchRecorder answers;
    answers.listen(176);
    screen()->getView()->getDispatcher()->dispatchEventWith("onButtonClick");
    // The second click has to wait for the answer and not just for the request, since a click
    // before the answer sends nothing. Two requests in the end show that a refusal frees the
    // button again.
    ASSERT_TRUE(pump([&] { return answers.withId(176).size() == 1; }, 30000));
    ASSERT_NE(screen(), nullptr);
    screen()->getView()->getDispatcher()->dispatchEventWith("onButtonClick");
    flushed();
    EXPECT_EQ(sent(175), 2u);
}

}  // namespace

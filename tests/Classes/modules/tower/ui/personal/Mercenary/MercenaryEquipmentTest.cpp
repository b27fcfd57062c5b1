// The first-generation henchman equipment slot (town 86) from its sample layout, opened as the
// detail opens it, over the local game server: the state table, the attribute rows, the level
// line, the bag and compose messages, the four actions, wearing and its answers, closing and the
// guide hook.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "MaChaiInstallEquipRequest.pb.h"
#include "OldHenchmenFixture.h"
#include "engine/ControlButton.h"
#include "framework/game/LinkFixture.h"
#include "inc/GUILayer.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEquipmentMediator.h"
#include "support/OverLocalServer.h"

namespace {

using fightNS::MercenaryEquipmentControllor;
using fightNS::MercenaryEquipmentMediator;
using namespace oldhenchmen;

// The screens are reached by town id through this one manager: 86 is the equipment slot, 84 the
// source list, 87 the compose screen. The tests pass true to getMediator to open a screen and
// false to look one up, where null means it is not open.
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// The panel fills 240..720 x 110..530; the button sits at (480, 170).
const cocos2d::Vec2 kInside(480, 450), kOutside(100, 600), kOutsideToo(880, 60);
// The message payload, the bag rows and the equipment table row all carry this id, and the tests
// expect it back in messages 1206 and 1209.
constexpr int kPiece = 92001;

// Reads a local message's payload while it is dispatched.
class Heard {
public:
    Heard(int id, std::function<void(void*)> read) : id_(id), read_(std::move(read)) {
        TMessage::getInstance()->listenMsg(id_, handle_);
    }
    // Must name the same id and handle as the constructor. A listener left behind would call into
    // a dead object, and its reader into locals of a finished test.
    ~Heard() { TMessage::getInstance()->removeMsg(id_, handle_); }
    void on(TEvent* event) {
        ++count;
        // The payload is read here and not stored, because a sender may point at a local, as
        // open() does with its info.
        read_(event->data);
    }
    int count = 0;

private:
    int id_;
    std::function<void(void*)> read_;
    // The handle points at this object, so a Heard must stay where it was built and not be copied.
    // As a member with an initialiser it is ready before the constructor body registers it.
    TEventHandle<Heard> handle_{this, &Heard::on};
};

class HenchmanEquipmentTest : public OverLocalServer<OldHenchmenTest> {
protected:
    void TearDown() override {
        // The source list and the compose screen are opened on a node of the equipment panel, so
        // they go first and the panel last.
        for (unsigned id : {84u, 87u, 86u}) town()->releaseMediator(id);
        OverLocalServer<OldHenchmenTest>::TearDown();
    }
    // Call this before open(). The henchman becomes the manager's current one and 2 the touched
    // slot; the wear request later carries them as id 101101 and pos 2. The returned record stays
    // live, so a test can raise the level through it while the screen is open.
    fightNS::_MercenaryInfo* aka(int level) {
        fightNS::_MercenaryInfo* h = owned(101101, "Aka", level, 2);
        manager()->updateIterator(101101);
        manager()->m_touchedSlot = 2;
        return h;
    }
    // Puts the screen on the scene first and only then sends 1208, which brings the piece. The
    // defaults for hp, damage and defence are not zero, so all three attribute rows show unless a
    // test says otherwise. Returns null if the screen could not be made, and callers assert on
    // that.
    MercenaryEquipmentMediator* open(bool ready, int action, int count = 0, int hp = 10, int damage = 20, int defence = 30) {
        auto* s = dynamic_cast<MercenaryEquipmentMediator*>(town()->getMediator(86, true));
        if (s == nullptr) return nullptr;
        s->registerTarget(scene_);
        s->setVisible(true);
        fightNS::_MercenaryEquipInfo info;
        info.id = kPiece;
        info.name = "Blade";
        info.count = count;
        info.value1 = hp, info.value2 = damage, info.value3 = defence;
        info.ready = ready;
        info.action = action;
        TMessage::getInstance()->sendMsg(1208, &info);
        frames(6);
        return s;
    }
    MercenaryEquipmentMediator* screen() { return dynamic_cast<MercenaryEquipmentMediator*>(town()->getMediator(86, false)); }
    // Raises the click event on the view itself instead of touching the button, so it gets through
    // even when the button is disabled. The screen must be open, since the lookup is not checked
    // for null.
    void press() {
        screen()->getView()->getDispatcher()->dispatchEventWith("onButtonClick");
        frames(3);
    }
    void touch(cocos2d::Vec2 from, cocos2d::Vec2 to) {
        began(from.x, from.y);
        if (from != to) moved(to.x, to.y);
        ended(to.x, to.y);
        frames(6);
    }
    // Copies the server's whole world and changes one field, so everything else the fixture set up
    // is kept.
    void setWearResult(uint32_t result) {
        SocialWorld w = server_.social().world();
        w.wearResult = result;
        server_.social().setWorld(w);
    }
    // Joins the names of all faces that are visible, so a state that leaves an old face up fails
    // as well: "eq" and "ach" together give "eq+ach", which equals no expected value.
    static std::string faceShown(MercenaryEquipmentMediator* s) {
        std::string out;
        for (const char* face : {"eq", "ach", "compose", "eqed"})
            if (shown(s->node(face))) out += std::string(out.empty() ? "" : "+") + face;
        return out;
    }

    // The owned count is put into this text: a count of 2 reads "Owned 2".
    TableRows<tagChinese> equipTexts_{store().m_Chinese, {textRow(165, "Owned %d")}};
    // The 30 is the required level: a henchman at 40 passes, one at 25 sees the level line and a
    // disabled button.
    TableRows<tagMaChaiEquipSet> equips_{store().m_MaChaiEquipSet, {equipRow(kPiece, 2, 30, {{92101, 2}})}};
};

struct StateCase {
    const char* name;
    bool ready;
    int action;
    int state;
    const char* face;
};

class EquipmentStates : public HenchmanEquipmentTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(EquipmentStates, FollowTheReadyFlagAndTheAction) {
    const StateCase& c = GetParam();
    aka(40);
    MercenaryEquipmentMediator* s = open(c.ready, c.action, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->controller()->state(), c.state);
    EXPECT_EQ(faceShown(s), c.face);
    // The count is written into the prefix label as part of the sentence, and the separate count
    // label stays hidden.
    EXPECT_EQ(text(s->node("prefix")), "Owned 2");
    EXPECT_FALSE(shown(s->node("count")));
    EXPECT_FALSE(shown(s->node("close")));
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(s->node("name"))->getTextColor(), cocos2d::Color4B(246, 0, 255, 255));
    EXPECT_NE(s->node("iconFrame")->getChildByTag(100), nullptr);
}

// Action 1 gives wear (0) when the piece is ready and find (1) when it is not. Action 2 with a
// ready piece gives worn (3). Action 0 gives compose (2) whatever the flag says, which is why it
// has two rows.
INSTANTIATE_TEST_SUITE_P(Screen, EquipmentStates,
                         ::testing::Values(StateCase{"wear", true, 1, 0, "eq"}, StateCase{"find", false, 1, 1, "ach"},
                                           StateCase{"worn", true, 2, 3, "eqed"},
                                           StateCase{"composeReady", true, 0, 2, "compose"},
                                           StateCase{"composeShort", false, 0, 2, "compose"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
    const char* name;
    int hp, damage, defence;
    std::vector<const char*> places;  // the value labels in the layout's row places, top first
};

class AttributeRows : public HenchmanEquipmentTest, public ::testing::WithParamInterface<RowCase> {};

// A zero value drops its row and the rows below move up. With damage 0, hp stays at 260 and
// defence moves from its own 180 to 220; with only defence left it takes the top place at 260.
TEST_P(AttributeRows, ArePackedUpwards) {
    const RowCase& c = GetParam();
    aka(40);
    // The layout's rows: hp at y 260, damage 220, defence 180 (panel at (240, 110)).
    const float rowY[3] = {260, 220, 180};
    MercenaryEquipmentMediator* s = open(true, 1, 1, c.hp, c.damage, c.defence);
    ASSERT_NE(s, nullptr);
    for (size_t i = 0; i < c.places.size(); ++i) {
        cocos2d::Node* value = s->node(c.places[i]);
        EXPECT_TRUE(shown(value)) << c.places[i];
        EXPECT_FLOAT_EQ(value->getPositionY(), rowY[i]) << c.places[i];
    }
    // The loop above looks only at the rows that should be there; this count catches a zero row
    // left visible.
    int shownRows = 0;
    for (const char* n : {"hp", "damage", "defense"}) shownRows += shown(s->node(n)) ? 1 : 0;
    EXPECT_EQ(shownRows, static_cast<int>(c.places.size()));
}

INSTANTIATE_TEST_SUITE_P(Screen, AttributeRows,
                         ::testing::Values(RowCase{"all", 10, 20, 30, {"hp", "damage", "defense"}},
                                           RowCase{"noDamage", 10, 0, 30, {"hp", "defense"}},
                                           RowCase{"defenceOnly", 0, 0, 30, {"defense"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HenchmanEquipmentTest, BelowTheRequiredLevelTheButtonWaitsUntilTheLevelIsReached) {
    fightNS::_MercenaryInfo* h = aka(25);
    MercenaryEquipmentMediator* s = open(true, 1, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(shown(s->node("lv")));
    EXPECT_EQ(text(s->node("lv")), "30");
    EXPECT_FALSE(s->button()->isEnabled());
    // The click reaches the screen although the button is disabled, so the screen itself has to
    // refuse it.
    press();
    flushed();
    EXPECT_EQ(sent(165), 0u);
    // Exactly the required level, so 30 counts as reached. The screen is expected to follow once
    // 1222 arrives.
    h->level = 30;
    bag({{kPiece, 1, 0}});
    TMessage::getInstance()->sendMsg(1222, nullptr);
    EXPECT_TRUE(s->button()->isEnabled());
}

TEST_F(HenchmanEquipmentTest, WithoutARecordOfTheHenchmanTheButtonStaysDisabled) {
    // No henchman is set up and id 0 selects none, so there is no level to compare. The screen is
    // expected to show the level line and keep the button off.
    manager()->updateIterator(0);
    MercenaryEquipmentMediator* s = open(true, 1, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(shown(s->node("lv")));
    EXPECT_FALSE(s->button()->isEnabled());
}

TEST_F(HenchmanEquipmentTest, ThePieceArrivingInTheBagSwitchesToWearing) {
    aka(40);
    MercenaryEquipmentMediator* s = open(false, 1, 0);
    ASSERT_NE(s, nullptr);
    // The message has no payload, so the screen has to look into the bag itself. With no piece
    // there it must stay on find.
    TMessage::getInstance()->sendMsg(1222, nullptr);
    EXPECT_EQ(s->controller()->state(), MercenaryEquipmentControllor::kFind) << "still none in the bag";
    bag({{kPiece, 2, 0}});
    TMessage::getInstance()->sendMsg(1222, nullptr);
    EXPECT_EQ(s->controller()->state(), MercenaryEquipmentControllor::kWear);
    EXPECT_EQ(faceShown(s), "eq");
    EXPECT_EQ(text(s->node("prefix")), "Owned 2");
    EXPECT_TRUE(s->button()->isEnabled());
}

TEST_F(HenchmanEquipmentTest, AComposedPieceSwitchesToWearingWithOneMore) {
    aka(40);
    MercenaryEquipmentMediator* s = open(true, 0, 0);
    ASSERT_NE(s, nullptr);
    // The bag is never filled here, so the new count of 1 can come only from adding one to the 0
    // the screen was opened with.
    TMessage::getInstance()->sendMsg(1226, nullptr);
    EXPECT_EQ(s->controller()->state(), MercenaryEquipmentControllor::kWear);
    EXPECT_EQ(s->controller()->count(), 1);
    EXPECT_EQ(text(s->node("prefix")), "Owned 1");
    EXPECT_EQ(faceShown(s), "eq");
    EXPECT_FALSE(shown(s->node("lv")));
}

TEST_F(HenchmanEquipmentTest, WearingSendsTheHenchmanAndSlotAndClosesOnTheYes) {
    aka(40);
    ASSERT_NE(open(true, 1, 1), nullptr);
    // No frames run between this click and the next, so the second one falls while the first
    // request is still unanswered. A single request on the server shows that it was dropped.
    screen()->getView()->getDispatcher()->dispatchEventWith("onButtonClick");
    press();  // a double tap before the answer
    ASSERT_TRUE(pump([&] { return screen() == nullptr; }, 30000));
    flushed();
    EXPECT_EQ(sent(165), 1u);
    MaChaiInstallEquipRequest r;
    ASSERT_TRUE(r.ParseFromString(server_.receivedWithId(165).back().body));
    EXPECT_EQ(r.id(), 101101u);
    EXPECT_EQ(r.pos(), 2u);
}

TEST_F(HenchmanEquipmentTest, ARefusedWearKeepsThePanelOpen) {
    aka(40);
    setWearResult(7);
    ASSERT_NE(open(true, 1, 1), nullptr);
    // Listening starts before the press, so the answer cannot slip by unrecorded.
    DispatchRecorder answers;
    answers.listen(166);
    press();
    ASSERT_TRUE(pump([&] { return sent(165) == 1; }, 30000));
    flushed();
    frames(6);
    EXPECT_NE(screen(), nullptr);
    // The next press must wait for the answer: before it, the click would be swallowed like the
    // double tap in the test above.
    ASSERT_TRUE(pump([&] { return answers.withId(166).size() == 1; }, 30000));
    press();  // the refusal ends the wait: another try goes out
    flushed();
    EXPECT_EQ(sent(165), 2u);
}

TEST_F(HenchmanEquipmentTest, FindingOpensTheSourcesOnItsNodeForThePiece) {
    aka(40);
    MercenaryEquipmentMediator* s = open(false, 1, 0);
    ASSERT_NE(s, nullptr);
    int item = 0;
    // Message 1206 carries a structure with the item id in it, while 1209 for composing carries a
    // plain int.
    Heard sources(1206, [&](void* data) { item = static_cast<fightNS::MercenaryChipSource*>(data)->itemId; });
    press();
    EXPECT_EQ(sources.count, 1);
    EXPECT_EQ(item, kPiece);
    CMediator* list = town()->getMediator(84, false);
    ASSERT_NE(list, nullptr);
    // The list hangs on the panel's own node and not on the scene, which is why teardown releases
    // it before the panel.
    EXPECT_EQ(list->getTarget(), s->node("node2"));
}

TEST_F(HenchmanEquipmentTest, ComposingOpensTheComposeScreenOnItsNodeForThePiece) {
    aka(40);
    MercenaryEquipmentMediator* s = open(true, 0, 0);
    ASSERT_NE(s, nullptr);
    int item = 0;
    Heard recipe(1209, [&](void* data) { item = *static_cast<int*>(data); });
    press();
    EXPECT_EQ(recipe.count, 1);
    EXPECT_EQ(item, kPiece);
    CMediator* compose = town()->getMediator(87, false);
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(compose->getTarget(), s->node("node2"));
}

TEST_F(HenchmanEquipmentTest, TheWornFaceClosesWithoutARequest) {
    aka(40);
    ASSERT_NE(open(true, 2, 1), nullptr);
    press();
    // Checked straight after the press without waiting for the server, since closing the worn face
    // needs no answer.
    EXPECT_EQ(screen(), nullptr);
    flushed();
    EXPECT_EQ(sent(165), 0u);
}

TEST_F(HenchmanEquipmentTest, OnlyATouchOutsideFromStartToEndCloses) {
    aka(40);
    ASSERT_NE(open(true, 1, 1), nullptr);
    touch(kInside, kOutside);
    EXPECT_NE(screen(), nullptr);
    // The length of the drag does not matter, only its two ends: this one goes 780 across and 540
    // down and still closes.
    touch(kOutside, kOutsideToo);
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(HenchmanEquipmentTest, TheGuideHookFramesTheWearFaceAndThePressDropsIt) {
    aka(40);
    // Action 2 opens the panel on its worn face, and the hook still finds something to frame.
    MercenaryEquipmentMediator* s = open(true, 2, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->ClickButtonGuide(fightNS::GuiPareStruct{}));
    EXPECT_TRUE(s->guides().rectLayer);
    // Message 369 alone takes the frame down; no button click is raised here.
    TMessage::getInstance()->sendMsg(369, nullptr);
    EXPECT_FALSE(s->guides().rectLayer);
}

}  // namespace

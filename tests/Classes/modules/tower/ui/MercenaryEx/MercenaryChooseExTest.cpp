// The henchman chooser from its layout in the sample data, over a local game server: the cards
// each mode offers, what a card shows, the line-up change applied and sent as 161, the kind
// already placed, the answer that closes it, the close button and the card body's detail, and a
// chooser left open while the player's data are cleared.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HenchmanServerFixture.h"
#include "HenchmanRows.h"
#include "MaChaiListAnswer.pb.h"
#include "MaChaiPlayRequest.pb.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GUINode.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChooseEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryDetailEx.h"
#include "support/HolderRows.h"

namespace {

using fightNS::MercenaryChooseEx;
using fightNS::MercenaryChooseNodeEx;
using fightNS::MercenaryManagerEx;

// Returns a reference to the shared config object, because the row holders of the fixture below
// take its tables themselves as their first argument.
fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

// The first three ids go into the tables as kinds of dan 1, the last three as kinds of dan 2. They
// order by number, so on equal capacity kC is offered before kB.
constexpr int kA = 101001, kB = 101002, kC = 101003, kD = 102001, kE = 102002, kF = 102003;

// Counts a local message while alive.
struct LocalHeard {
    // Listening starts with construction, so a count covers just what is sent after that point.
    // The handle is bound to this object's address: the object must stay where it was made, and
    // the destructor has to unregister with the same id and handle.
    explicit LocalHeard(int id) : id_(id) { TMessage::getInstance()->listenMsg(id_, handle_); }
    ~LocalHeard() { TMessage::getInstance()->removeMsg(id_, handle_); }
    void heard(TEvent*) { ++count; }
    int id_;
    int count = 0;
    TEventHandle<LocalHeard> handle_{this, &LocalHeard::heard};
};

// Each test runs with one chooser at a time. The config rows are members, so they are in place
// before SetUp runs and before a test serves a record, and they stay until after TearDown.
class MercenaryChooseExTest : public HenchmanServerTest {
protected:
    // Gives back the reference taken in open() before the base class removes the children and
    // clears the manager. A test that has already released its chooser must set chooser_ to null,
    // or it would be released twice here.
    void TearDown() override {
        if (chooser_ != nullptr) chooser_->release();
        chooser_ = nullptr;
        HenchmanServerTest::TearDown();
    }

    // Creates the chooser, sets mode, target and slot, and only then adds it to parent_. The slot
    // counts from 0 within the dan. A second call overwrites chooser_, so the earlier chooser must
    // be removed and released first.
    MercenaryChooseEx* open(int dan, bool change, MercenaryInfoEx* target, int slot) {
        chooser_ = MercenaryChooseEx::create(dan);
        if (chooser_ == nullptr) return nullptr;
        // The extra reference keeps the chooser alive once it has removed itself from parent_.
        // Without it open() const and the later checks would read a freed node.
        chooser_->retain();
        chooser_->setChange(change);
        chooser_->setTarget(target);
        chooser_->setSlotIdx(slot);
        chooser_->setPosition(cocos2d::Vec2(480, 320));
        parent_->addChild(chooser_);
        frames(12);  // the opening effect
        return chooser_;
    }
    // Id and pos go together because two records can share a kind: kA 1 and kA 4 differ in pos
    // alone.
    std::vector<std::pair<int, int>> candidates() const {
        std::vector<std::pair<int, int>> out;
        for (const MercenaryInfoEx* r : chooser_->candidates()) out.emplace_back(r->id, r->pos);
        return out;
    }
    // Null for a card the strip has not laid out yet, as well as for an index past the offered
    // ones.
    MercenaryChooseNodeEx* card(int index) { return chooser_->card(index); }
    // Dispatches the button's event straight to the card's view, without a touch or a hit test.
    // The ASSERT leaves just this helper when the card is missing; the calling test goes on.
    void pick(int index) {
        MercenaryChooseNodeEx* c = card(index);
        ASSERT_NE(c, nullptr);
        c->view()->getDispatcher()->dispatchEventWith("onGetClick");
    }
    // Tells whether the chooser still hangs on a parent. It differs from the function above by its
    // empty argument list and relies on the reference that one took.
    bool open() const { return chooser_->getParent() != nullptr; }
    // Checks the first 161 sent in the test. The slot here counts from 0, while a record's
    // statepos counts from 1: the fourth slot is 3 in the message and 4 in the record. For a plain
    // add id2 and pos2 are 0, as nobody leaves.
    void expectPlay(uint32_t slot, uint32_t id, uint32_t pos, uint32_t id2, uint32_t pos2) {
        const MaChaiPlayRequest play = sentAt<MaChaiPlayRequest>(161, 0);
        ASSERT_EQ(play.slot_size(), 1);
        ASSERT_EQ(play.id_size(), 1);
        ASSERT_EQ(play.id2_size(), 1);
        EXPECT_EQ(play.slot(0), slot);
        EXPECT_EQ(play.id(0), id);
        EXPECT_EQ(play.pos(0), pos);
        EXPECT_EQ(play.id2(0), id2);
        EXPECT_EQ(play.pos2(0), pos2);
    }

    MercenaryChooseEx* chooser_ = nullptr;
    // Listens from the fixture's construction, so it counts every 2007 of the test, including
    // those sent while the chooser opens.
    LocalHeard lineUp_{2007};
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> henchmen_{
        store().m_MachaiExSet,
        {henchman(kA, 1, "Aka"), henchman(kB, 1, "Bel"), henchman(kC, 1, "Cor"), henchman(kD, 2, "Dun"),
         henchman(kE, 2, "Eir"), henchman(kF, 2, "Fen")}};
    HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> stars_{
        store().m_MachaiStarUpExSet, {star(0), star(1), star(2), star(3), star(4), star(5)}};
    HolderRows<ResMapTempete<tagMachaiExpExSet>, tagMachaiExpExSet> exp_{store().m_MachaiExpExSet, expRows()};
    // One tie, between Aka and Bel. Cor belongs to none, so placing Cor never completes a pair.
    HolderRows<ResMapTempete<tagMachaiQingyiExSet>, tagMachaiQingyiExSet> ties_{store().m_MachaiQingyiExSet,
                                                                                {tie(1, "Pair", kA, kB)}};
    HolderRows<ResMapTempete<tagMachaiYuanhuExSet>, tagMachaiYuanhuExSet> slots_{store().m_MachaiYuanhuExSet,
                                                                                slotRows(1, {1, 1, 1, 1, 1})};
    HolderRows<ResMapTempete<tagChinese>, tagChinese> texts_{store().m_Chinese, {textRow(598, "kind placed")}};
    HolderRows<ResMapTempete<tagTipAttribute>, tagTipAttribute> attrs_{store().m_TipAttribute, {attrName(1, "Life")}};
};

}  // namespace

TEST_F(MercenaryChooseExTest, AddModeOffersTheFreeOnesByCapacityThenIdDescending) {
    // Placed, on duty elsewhere and another dan's are left out; 30 and 30 go by the higher id.
    serve({{kA, 1, 1, 1, 50}, {kB, 2, 0, 0, 30}, {kC, 3, 0, 0, 30}, {kA, 4, 0, 0, 80}, {kB, 5, 2, 0, 99}, {kD, 6, 0, 0, 200}});
    // Slot 3 is the fourth of the dan. With change false and no target the chooser is in add mode
    // and offers free henchmen.
    ASSERT_NE(open(1, false, nullptr, 3), nullptr);
    // The strongest served records are the ones that must be missing: kB 5 with 99 is in state 2
    // and kD 6 with 200 belongs to dan 2. A lost filter would put one of them first.
    EXPECT_EQ(candidates(), (std::vector<std::pair<int, int>>{{kA, 4}, {kC, 3}, {kB, 2}}));
    MercenaryChooseNodeEx* first = card(0);
    ASSERT_NE(first, nullptr);
    // Compares pointers: the card holds the manager's own record, so a change to that record needs
    // no copying back.
    EXPECT_EQ(first->getData(), record(kA, 4));
    EXPECT_EQ(labelText(first->node("name1")), "Aka");
    EXPECT_EQ(labelText(first->node("lv1")), "Lv.3");
    EXPECT_EQ(labelText(first->node("Fight_num1")), "80");
    EXPECT_EQ(labelText(first->node("at")), "Life:");
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(first->node("star" + std::to_string(k))->isVisible(), k <= 2) << k;
    EXPECT_TRUE(first->node("shangzhen")->isVisible());
    EXPECT_FALSE(first->node("genghuan")->isVisible());
    EXPECT_EQ(chooser_->tableCellSizeForIndex(chooser_->strip(), 0).width, 256.0f);
    EXPECT_EQ(chooser_->tableCellSizeForIndex(chooser_->strip(), 0).height, chooser_->strip()->getViewSize().height);
    EXPECT_EQ(MercenaryChooseEx::Instance.back(), chooser_);
}

TEST_F(MercenaryChooseExTest, ChangeModeOffersThePlacedOnesInSlotOrderSkippingEmptySlots) {
    serve({{kB, 1, 1, 4, 10}, {kA, 2, 1, 1, 90}, {kC, 3, 0, 0, 50}});
    // The target is the free Cor, the one to be brought in, so the cards show the placed henchmen
    // who could make room.
    ASSERT_NE(open(1, true, record(kC, 3), 0), nullptr);
    EXPECT_EQ(candidates(), (std::vector<std::pair<int, int>>{{kA, 2}, {kB, 1}}));
    ASSERT_NE(card(1), nullptr);
    EXPECT_FALSE(card(1)->node("shangzhen")->isVisible());
    EXPECT_TRUE(card(1)->node("genghuan")->isVisible());
}

TEST_F(MercenaryChooseExTest, TheTieMarkLeavesTheTargetOut) {
    serve({{kB, 1, 1, 1, 10}, {kA, 2, 0, 0, 20}, {kC, 3, 1, 2, 10}});
    ASSERT_NE(open(1, false, nullptr, 3), nullptr);  // Bel placed: Aka completes the pair
    ASSERT_NE(card(0), nullptr);
    EXPECT_TRUE(card(0)->node("qy")->isVisible());
    // The first chooser has to be off parent_ and released before open() overwrites the pointer,
    // otherwise its reference would be lost and two choosers would stand on the screen.
    chooser_->removeFromParent();
    chooser_->release();
    ASSERT_NE(open(1, false, record(kB, 1), 0), nullptr);  // replacing Bel itself
    ASSERT_NE(card(0), nullptr);
    // The same Aka is on the first card as before, so the target alone explains the different
    // mark: with Bel leaving, Aka would have no partner in the line-up.
    EXPECT_EQ(card(0)->getData(), record(kA, 2));
    EXPECT_FALSE(card(0)->node("qy")->isVisible());
}

TEST_F(MercenaryChooseExTest, AddingFillsTheSlotAtOnceSendsItAndTheServersYesClosesTheChooser) {
    serve({{kA, 1, 1, 1, 10}, {kB, 2, 0, 0, 30}});
    ASSERT_NE(open(1, false, nullptr, 3), nullptr);
    pick(0);
    MercenaryInfoEx* b = record(kB, 2);
    // Read straight after the pick, with no frame run in between, so the state and slot come from
    // the local change and not from the server's answer.
    EXPECT_EQ(b->state, 1);
    EXPECT_EQ(b->statepos, 4);
    EXPECT_EQ(m()->getSupportList(1)[3], b);
    expectPlay(3, kB, 2, 0, 0);
    // The closing waits for the answer: the chooser is still there after the pick and goes once
    // the server has accepted.
    ASSERT_TRUE(pump([&] { return !open(); })) << "the chooser stayed";
    EXPECT_EQ(lineUp_.count, 1);
}

TEST_F(MercenaryChooseExTest, ARefusedChangeKeepsTheChooserOpen) {
    SocialWorld w = server_.social().world();
    // A result other than 0 makes the server refuse. It has to be set before the pick, since the
    // answer is formed from the world the server holds then.
    w.protectResult = 3;
    server_.social().setWorld(w);
    serve({{kB, 2, 0, 0, 30}});
    ASSERT_NE(open(1, false, nullptr, 0), nullptr);
    pick(0);
    expectPlay(0, kB, 2, 0, 0);
    // Gives the answer time to arrive and a closing effect time to finish. Checked at once, the
    // chooser would still be open even if the refusal closed it.
    flushed();
    frames(30);
    EXPECT_TRUE(open());
    EXPECT_EQ(lineUp_.count, 0);
}

TEST_F(MercenaryChooseExTest, AKindAlreadyPlacedIsRefusedWith598AndNothingIsSent) {
    // Add mode: Aka sits in slot 1. Change mode: the free Aka would join a dan that has one.
    struct Case {
        const char* name;
        bool change;
        // The pos of the target, always of kind kA; 0 stands for no target.
        int targetPos;
        int pickedIndex;
    };
    // In add mode the only card is the free Aka 4, while Aka 1 is placed. In change mode the cards
    // are Aka 1 and Bel 2 in slot order; picking Bel, index 1, would leave Aka 1 in place beside
    // the incoming Aka 4.
    for (const Case& c : {Case{"add", false, 0, 0}, Case{"change", true, 4, 1}}) {
        SCOPED_TRACE(c.name);
        serve({{kA, 1, 1, 1, 10}, {kB, 2, 1, 2, 10}, {kA, 4, 0, 0, 90}});
        ASSERT_NE(open(1, c.change, c.targetPos != 0 ? record(kA, c.targetPos) : nullptr, 3), nullptr);
        pick(c.pickedIndex);
        EXPECT_EQ(noticeText(), "kind placed");
        EXPECT_EQ(record(kA, 4)->state, 0);
        flushed();
        EXPECT_EQ(sentCount(161), 0u);
        EXPECT_TRUE(open());
        chooser_->removeFromParent();
        chooser_->release();
        // Set to null after the release, so that neither the next round nor TearDown touches this
        // chooser again.
        chooser_ = nullptr;
    }
}

TEST_F(MercenaryChooseExTest, ReplaceAndChangeSwapAtOnceAndSendTheGlobalSlot) {
    struct Case {
        const char* name;
        int dan;
        bool change;
        // The henchman handed to the chooser: in replace mode the placed one who leaves, in change
        // mode the free one who enters.
        int targetId, targetPos;
        int pickIndex, place;  // the card picked; the slot within the dan that changes
        uint32_t globalSlot;   // numbered across the dans, five to a dan
        int enteringId, enteringPos, leavingId, leavingPos;
    };
    // Replace: the free Aka takes the placed Aka's slot (the target is no duplicate of itself).
    // Change: the free Cor takes Bel's slot 2 (Bel, the pick, is no duplicate of itself).
    // On dan 2 Dun sits in its second slot and Eir in its third: the slots sent are 6 and 7.
    for (const Case& c : {Case{"replace", 1, false, kA, 1, 0, 1, 1, kA, 4, kA, 1},
                          Case{"change", 1, true, kC, 3, 1, 2, 2, kC, 3, kB, 2},
                          Case{"replaceOnDanTwo", 2, false, kD, 5, 0, 1, 6, kD, 8, kD, 5},
                          Case{"changeOnDanTwo", 2, true, kF, 7, 1, 2, 7, kF, 7, kE, 6}}) {
        SCOPED_TRACE(c.name);
        // The previous round swapped records and slots, so each case starts from an emptied
        // manager and the same served list.
        m()->clear();
        serve({{kA, 1, 1, 2, 10}, {kB, 2, 1, 3, 10}, {kC, 3, 0, 0, 10}, {kA, 4, 0, 0, 90},
               {kD, 5, 1, 7, 10}, {kE, 6, 1, 8, 10}, {kF, 7, 0, 0, 10}, {kD, 8, 0, 0, 90}});
        // The 161 messages of earlier rounds still count. Their number is the index of the one
        // this round sends.
        const size_t before = sentCount(161);
        // The slot passed is 0 in all four cases, yet 1, 2, 6 and 7 are expected: in a swap the
        // slot comes from the henchman who leaves, not from setSlotIdx.
        ASSERT_NE(open(c.dan, c.change, record(c.targetId, c.targetPos), 0), nullptr);
        // Change mode offers the placed in slot order; replace mode the strongest free first.
        ASSERT_EQ(card(c.pickIndex)->getData(), c.change ? record(c.leavingId, c.leavingPos)
                                                         : record(c.enteringId, c.enteringPos));
        pick(c.pickIndex);
        MercenaryInfoEx* entering = record(c.enteringId, c.enteringPos);
        MercenaryInfoEx* leaving = record(c.leavingId, c.leavingPos);
        // Eir has statepos 8, which is global slot 7. Dan 2 starts at global slot 5, so the place
        // within its own list is 7 - 5 = 2.
        EXPECT_EQ(m()->getSupportList(c.dan)[static_cast<size_t>(c.place)], entering);
        EXPECT_EQ(entering->state, 1);
        EXPECT_EQ(entering->statepos, static_cast<int>(c.globalSlot) + 1);
        EXPECT_EQ(leaving->state, 0);  // free before the answer
        EXPECT_EQ(leaving->statepos, 0);
        const MaChaiPlayRequest play = sentAt<MaChaiPlayRequest>(161, before);
        ASSERT_EQ(play.slot_size(), 1);
        EXPECT_EQ(play.slot(0), c.globalSlot);
        EXPECT_EQ(play.id(0), static_cast<uint32_t>(c.enteringId));
        EXPECT_EQ(play.pos(0), static_cast<uint32_t>(c.enteringPos));
        EXPECT_EQ(play.id2(0), static_cast<uint32_t>(c.leavingId));
        EXPECT_EQ(play.pos2(0), static_cast<uint32_t>(c.leavingPos));
        // Closing takes the chooser off parent_, so afterwards just the fixture's own reference
        // has to be released.
        ASSERT_TRUE(pump([&] { return !open(); }));
        chooser_->release();
        chooser_ = nullptr;
    }
}

TEST_F(MercenaryChooseExTest, ItClosesOnlyWhenTheTouchBeginsAndEndsOnTheCloseButton) {
    // An empty list is valid: the chooser opens without cards and can still be closed.
    serve({});
    ASSERT_NE(open(1, false, nullptr, 0), nullptr);
    began(895, 560);
    EXPECT_FLOAT_EQ(chooser_->view()->getRegisterNodeByName("close")->getScale(), 1.1f);
    // Pressed on the button but let go elsewhere, which cancels. The frames that follow would let
    // a wrongly started closing finish before the check.
    ended(700, 300);
    frames(30);
    EXPECT_TRUE(open());
    // The reverse case: the finger comes down beside the button and is lifted on it. The start of
    // the touch has to count too.
    began(600, 560);
    ended(895, 560);
    frames(30);
    EXPECT_TRUE(open());
    tap(895, 560);
    ASSERT_TRUE(pump([&] { return !open(); }));
}

TEST_F(MercenaryChooseExTest, TheCardBodyOpensTheDetailWithoutItsButtons) {
    serve({{kB, 2, 0, 0, 30}});
    ASSERT_NE(open(1, false, nullptr, 0), nullptr);
    tap(224, 360);  // the first card, above its button
    std::vector<fightNS::MercenaryDetailEx*> details;
    // The detail is added next to the chooser on parent_, not under it, so the search goes through
    // parent_'s direct children.
    for (cocos2d::Node* n : parent_->getChildren())
        if (auto* d = dynamic_cast<fightNS::MercenaryDetailEx*>(n)) details.push_back(d);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->mercenary(), record(kB, 2));
    EXPECT_FALSE(details[0]->node("qualityBt1")->isVisible());
    EXPECT_EQ(sentCount(161), 0u);
}

TEST_F(MercenaryChooseExTest, TheCardButtonPicksItsHenchman) {
    serve({{kB, 2, 0, 0, 30}});
    ASSERT_NE(open(1, false, nullptr, 2), nullptr);
    tap(224, 130);
    expectPlay(2, kB, 2, 0, 0);
}

TEST_F(MercenaryChooseExTest, TheGuideHookNeedsAFirstCard) {
    // The only henchman is already placed, so add mode has no card and the guide has nothing to
    // click.
    serve({{kA, 1, 1, 1, 10}});
    ASSERT_NE(open(1, false, nullptr, 1), nullptr);
    fightNS::GuiPareStruct guide{};
    EXPECT_FALSE(chooser_->ClickFirstNodeGuide(guide));
    chooser_->removeFromParent();
    chooser_->release();
    serve({{kA, 1, 1, 1, 10}, {kB, 2, 0, 0, 30}});
    ASSERT_NE(open(1, false, nullptr, 1), nullptr);
    EXPECT_TRUE(chooser_->ClickFirstNodeGuide(guide));
}

TEST_F(MercenaryChooseExTest, AfterThePlayersDataWasClearedACardPicksNothingAndOpensNothing) {
    serve({{kB, 2, 0, 0, 30}});
    ASSERT_NE(open(1, false, nullptr, 2), nullptr);
    // Made before the data are cleared, so that a 2002 from either tap would be counted.
    LocalHeard picked(2002);
    // The clearing drops the records while the cards stay on the screen, so neither the button nor
    // the body may act on the record a card was laid out with.
    fightNS::GameServerData::getInstance()->clear();  // back to login with the chooser open
    tap(224, 130);  // the first card's button
    tap(224, 360);  // its body
    flushed();
    EXPECT_EQ(picked.count, 0);
    EXPECT_EQ(sentCount(161), 0u);
    for (cocos2d::Node* n : parent_->getChildren()) EXPECT_EQ(dynamic_cast<fightNS::MercenaryDetailEx*>(n), nullptr);
    EXPECT_TRUE(chooser_->candidates().empty());
    EXPECT_TRUE(open());
}

TEST_F(MercenaryChooseExTest, CardsLaidOutAfterThePlayersDataWasClearedShowNothing) {
    // Five free ones: the strip shows three, the drag lays out the last two.
    serve({{kB, 1, 0, 0, 50}, {kB, 2, 0, 0, 40}, {kB, 3, 0, 0, 30}, {kB, 4, 0, 0, 20}, {kB, 5, 0, 0, 10}});
    ASSERT_NE(open(1, false, nullptr, 0), nullptr);
    // Confirms that the fifth card does not exist before the clearing. Otherwise the test would
    // look at a card laid out while its record was still there.
    ASSERT_EQ(card(4), nullptr);
    fightNS::GameServerData::getInstance()->clear();
    began(800, 360);
    // Seven moves of 100 points to the left pull the strip along far enough for the last cells to
    // come in; the frames afterwards let it settle.
    for (float x = 700; x >= 100; x -= 100) moved(x, 360);
    ended(100, 360);
    frames(60);
    MercenaryChooseNodeEx* last = card(4);
    ASSERT_NE(last, nullptr) << "the drag laid out no new card";
    // The cell is still laid out, but its record is gone: the card carries null and hides instead
    // of drawing a henchman.
    EXPECT_EQ(last->getData(), nullptr);
    EXPECT_FALSE(last->isVisible());
}

TEST_F(MercenaryChooseExTest, ATargetForgottenWithThePlayersDataChangesNothing) {
    // Replacing the placed Aka 1; the data come back without it and the free Aka 4 is picked.
    serve({{kA, 1, 1, 1, 10}, {kA, 4, 0, 0, 90}});
    ASSERT_NE(open(1, false, record(kA, 1), 0), nullptr);
    fightNS::GameServerData::getInstance()->clear();
    serve({{kA, 4, 0, 0, 90}});
    // Aka 1 is not in the new list, so the chooser must report no target rather than keep a
    // pointer to the dropped record.
    EXPECT_EQ(chooser_->target(), nullptr);
    // Slot 0 is empty now, so an add would be possible. The chooser was opened to replace
    // somebody, though, and with that henchman gone the pick must not turn into an add.
    pick(0);
    flushed();
    EXPECT_EQ(record(kA, 4)->state, 0);
    EXPECT_EQ(m()->getSupportList(1)[0], nullptr);
    EXPECT_EQ(sentCount(161), 0u);
}

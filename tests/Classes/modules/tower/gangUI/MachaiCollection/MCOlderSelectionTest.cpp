// The older henchman selection (town 119): its two layouts, three slots filled from the
// chooser, the older requests (370 with the level only, 384 with the target only, once), the
// answers 371 and 385 and the screens they release, and its opening from the older plunder
// panel (121).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Classes/modules/tower/gangUI/MachaiCollection/MCScreenFixture.h"
#include "CommonAnswer.pb.h"
#include "HijackAnswer.pb.h"
#include "HijackRequest.pb.h"
#include "ZhuizhaiRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "modules/common/ChoseMercenaryMediator.h"
#include "modules/common/ChoseMercenaryNode.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCHijackMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCSetMercenaryMVC.h"

namespace {

using fightNS::MCSetMercenaryMediator;

// Counts the posts of one message and keeps the last payload, read as an int, or 0 when the event
// carries no data. The cast is unchecked, so listen with it only to messages whose data is null or
// points to an int.
struct Heard {
    int count = 0, value = 0;
    void on(TEvent* e) {
        ++count;
        value = e != nullptr && e->data != nullptr ? *static_cast<int*>(e->data) : 0;
    }
};

// Fixture for town 119: three owned henchmen, counters on the messages 1544 to 1546, and helpers
// that drive the screens through touches, button events and posted answers.
class OlderSelection : public MCScreen {
protected:
    void SetUp() override {
        MCScreen::SetUp();
        // The tests answer the start and the plunder themselves: an answer of the server
        // arriving first would release the screens before them.
        server_.debt().setMode(370, AnswerMode::Withhold);
        // With both requests withheld, a test decides when 371 or 385 arrives, and can check the
        // state between request and answer.
        server_.debt().setMode(384, AnswerMode::Withhold);
        setTexts();
        clearHenchmen();
        // The last argument shows in the slot's name: Bo's 2 gives "Bo +2", while Ada's 0 leaves
        // the bare name.
        owned(101101, "Ada", 12, 3, 0);
        owned(101102, "Bo", 20, 5, 2);
        owned(101103, "Cy", 7, 1, 0);
        // The order matters: heard() and TearDown both find a counter or handle by its position,
        // 1544 first.
        for (int id : {1544, 1545, 1546}) {
            heard_.emplace_back();
            handles_.emplace_back(&heard_.back(), &Heard::on);
            TMessage::getInstance()->listenMsg(id, handles_.back());
        }
    }
    void TearDown() override {
        const int ids[] = {1544, 1545, 1546};
        // The handles point into this fixture, so they must leave the message table before it is
        // destroyed. The ids have to stay in the order SetUp used.
        for (size_t i = 0; i < handles_.size(); ++i) TMessage::getInstance()->removeMsg(ids[i], handles_[i]);
        townScreens()->releaseAll();
        clearHenchmen();
        // The player data is reached through a singleton, so a plunder outcome stored by one test
        // would otherwise still be there in the next.
        fightNS::GameServerData::getInstance()->getPlayerMyself()->clearHijackDatas();
        MCScreen::TearDown();
    }
    // The texts the screens show.
    void setTexts() {
        // The text ids do not run parallel to the result codes of 385: result 24 shows 327, 25
        // shows 325 and 26 shows 326.
        setRows(fightNS::GameConfigData::getInstance()->m_Chinese,
                {textRow(319, "run started"), textRow(322, "choose one"), textRow(325, "too weak"), textRow(326, "same guild"),
                 textRow(327, "not collecting")});
    }
    static fightNS::MercenaryManager* henchmen() { return fightNS::MercenaryManager::getInstance(); }
    // The manager holds bare pointers to the fixture's records, so its lists have to be emptied
    // before the fixture goes, and before a test adds its own henchmen.
    void clearHenchmen() {
        henchmen()->m_owned.clear();
        henchmen()->m_all.clear();
        henchmen()->updateIterator(0);
    }
    void owned(int id, const char* name, int level, int star, int qualityLevel) {
        records_.emplace_back();
        fightNS::_MercenaryInfo& h = records_.back();
        h.configId = id;
        h.name = name;
        h.level = level;
        h.star = star;
        h.quality = 2;
        // The "+n" after a name follows this field and not quality, which is 2 for all three
        // henchmen.
        h.trainLevel = qualityLevel;
        // Gives each henchman a different capacity, falling as the id rises: 101101 gets 1000 - 1
        // = 999 and 101103 gets 997.
        h.fightingCapacity = 1000 - id % 100;
        h.headIcon = "merc_head.png";
        henchmen()->m_all.push_back(&h);
        henchmen()->m_owned.push_back(&h);
    }

    // As the openers do it: registered, the kind and target set, shown, then 1542.
    MCSetMercenaryMediator* open(bool plunder, int level = 3, unsigned long long target = 0) {
        // With true the mediator is created when it is not there yet; live() and chooser() pass
        // false, so they return null once a screen has been released.
        auto* s = dynamic_cast<MCSetMercenaryMediator*>(townScreens()->getMediator(119, true));
        // An ASSERT cannot be used in a function that returns a value, so a failure is recorded
        // here and null returned. Callers must check the result before using it.
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        s->setIsHijack(plunder);
        if (plunder) s->setPlayerID(target);
        s->setVisible(true);
        // Only the argument that fits the kind is used: a plunder posts -1 whatever level is
        // passed, and a collection ignores the target.
        int v = plunder ? -1 : level;
        TMessage::getInstance()->sendMsg(1542, &v);
        frames(20);
        return s;
    }
    static MCSetMercenaryMediator* live() { return dynamic_cast<MCSetMercenaryMediator*>(townScreens()->getMediator(119, false)); }
    static fightNS::ChoseMercenaryMediator* chooser() {
        return dynamic_cast<fightNS::ChoseMercenaryMediator*>(townScreens()->getMediator(150, false));
    }
    // Takes the press and the release point separately, so a test can go down on one node and come
    // up on another.
    void touch(cocos2d::Vec2 from, cocos2d::Vec2 to) {
        began(from.x, from.y);
        ended(to.x, to.y);
        frames(12);
    }
    // A tap on the slot's frame and a pick of `id` in the chooser it opens.
    void choose(MCSetMercenaryMediator* s, int slot, int id) {
        touch(centreOf(s->slot(slot)->frame), centreOf(s->slot(slot)->frame));
        // A failing ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with the slot still empty.
        ASSERT_NE(chooser(), nullptr);
        pickCard(id);
    }
    static void pickCard(int id) {
        fightNS::ChoseMercenaryMediator* c = chooser();
        ASSERT_NE(c, nullptr);
        // Looks only at the first shownCards() entries, so an id that is not on show counts as
        // missing even if the chooser holds a card for it.
        for (size_t i = 0; i < c->shownCards(); ++i)
            if (c->cards()[i]->getMercenaryID() == id) {
                c->pick(c->cards()[i]);
                return;
            }
        ADD_FAILURE() << "no card " << id;
    }
    // Plays the server's answer to request 370. Result 0 starts the run; the tests use 9 as a
    // refusal.
    static void answerStart(uint32_t result) {
        CommonAnswer a;
        a.set_result(result);
        ServerTool::getInstance()->sendMsg(371, &a);
    }
    // Plays the server's answer to request 384: result 1 is a win, 0 a loss, and the higher codes
    // used here are refusals. Gold and experience are filled in whatever the result.
    static HijackAnswer plunderAnswer(uint32_t result) {
        HijackAnswer a;
        a.set_result(result);
        // The answer names two henchmen, yet the player's fighter and defender lists are expected
        // to stay empty, so these ids show that they are not taken over.
        a.mutable_machai1()->set_id(101101);
        a.mutable_machai2()->set_id(101909);
        a.set_gold(700);
        a.set_exp(40);
        return a;
    }
    // The plunder sent: "onGoClick" and the henchman list that follows it.
    void sendPlunder(MCSetMercenaryMediator* s) {
        // Counted before the press, so that the wait below ends on the new request and not on an
        // earlier one.
        const size_t before = sentCount(384);
        press(s->getView(), "onGoClick");
        TMessage::getInstance()->sendMsg(1211);
        ASSERT_TRUE(pump([&] { return sentCount(384) > before; }));
    }
    // The n-th request of an id, read even with required fields left out (the older requests
    // leave them out on purpose).
    template <class M>
    M sentPartial(uint16_t id, size_t index) {
        // The index counts from zero among the requests of this id. Callers pass the count taken
        // before their press: with none sent before, index 0 is the request that press caused.
        M m;
        EXPECT_TRUE(pump([&] { return sentCount(id) > index; })) << "no request " << id;
        const auto got = server_.receivedWithId(id);
        // The expectation above does not stop the function, so this check keeps a missing request
        // from reading past the end; the caller then gets an empty message.
        if (got.size() > index) {
            // A full parse fails when a required field is absent; the partial one succeeds, and
            // the has_ checks can then tell what was left out.
            EXPECT_TRUE(m.ParsePartialFromString(got[index].body));
        }
        return m;
    }
    // Valid only for 1544 to 1546, the ids SetUp listens to: 1545 gives index 1.
    int heard(int id) const { return heard_[static_cast<size_t>(id - 1544)].count; }

    // Deques, because adding at the end leaves the existing elements where they are: the manager
    // keeps pointers to the records and each handle one to its counter. The handles are declared
    // last and so destroyed first, before the counters they point to.
    std::deque<fightNS::_MercenaryInfo> records_;
    std::deque<Heard> heard_;
    std::deque<TEventHandle<Heard>> handles_;
};

TEST_F(OlderSelection, ACollectionTakesTheCollectionLayoutAndAPlunderKeepsTheLayouts) {
    for (bool plunder : {false, true}) {
        SCOPED_TRACE(plunder ? "plunder" : "collection");
        auto* s = dynamic_cast<MCSetMercenaryMediator*>(townScreens()->getMediator(119, true));
        ASSERT_NE(s, nullptr);
        s->registerTarget(parent_);
        cocos2d::Node* frame = s->node("rootFrame");
        // The measures are read before setIsHijack, because choosing a collection changes them; a
        // plunder is then compared with these values.
        const cocos2d::Size layoutSize = frame->getContentSize();
        const float buttonsY = s->node("button_node")->getPositionY();
        const float slotsY = s->node("node1")->getParent()->getPositionY();
        s->setIsHijack(plunder);
        EXPECT_EQ(s->model()->isHijack(), plunder);
        EXPECT_FLOAT_EQ(frame->getContentSize().width, layoutSize.width);
        EXPECT_FLOAT_EQ(frame->getContentSize().height, plunder ? layoutSize.height : 450.0f);
        EXPECT_FLOAT_EQ(s->node("button_node")->getPositionY(), plunder ? buttonsY : -143.0f);
        for (const char* slot : {"node1", "node2", "node3"})
            EXPECT_FLOAT_EQ(s->node(slot)->getParent()->getPositionY(), plunder ? slotsY : 38.0f) << slot;
        EXPECT_EQ(shown(s->node("check_node")), plunder);
        // Released so that the second round gets a fresh screen instead of one already changed to
        // the collection layout.
        townScreens()->releaseMediator(119);
    }
}

TEST_F(OlderSelection, ThreeSlotsTakeThreeHenchmenAndThePickerRefusesOneAlreadyPlaced) {
    MCSetMercenaryMediator* s = open(false);
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown(s->slot(i)->plus));
        EXPECT_FALSE(shown(s->slot(i)->node));
    }
    choose(s, 0, 101101);
    choose(s, 1, 101102);
    // The third slot's chooser knows the first two and does not hand them out again.
    touch(centreOf(s->slot(2)->frame), centreOf(s->slot(2)->frame));
    // Listens only from here, so the two earlier picks are not counted: the refused pick must post
    // no 1543 and the accepted one exactly one.
    Heard chosen;
    TEventHandle<Heard> handle(&chosen, &Heard::on);
    TMessage::getInstance()->listenMsg(1543, handle);
    pickCard(101101);
    EXPECT_EQ(chosen.count, 0);
    pickCard(101103);
    EXPECT_EQ(chosen.count, 1);
    // The handle is a local, so it has to be removed before the test returns.
    TMessage::getInstance()->removeMsg(1543, handle);
    const int expected[] = {101101, 101102, 101103};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->model()->mercenary(i), expected[i]) << i;
    // Slot 2 shows Bo: level, name with the quality level, five stars.
    MCSetMercenaryMediator::ListNode* bo = s->slot(1);
    EXPECT_TRUE(shown(bo->node));
    EXPECT_FALSE(shown(bo->plus));
    EXPECT_EQ(text(bo->level), "20");
    EXPECT_EQ(text(bo->name), "Bo +2");
    EXPECT_EQ(text(s->slot(0)->name), "Ada");
    // Bo has five stars, so of the ten star nodes 0 to 4 are shown and 5 to 9 hidden.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(shown(bo->stars[static_cast<size_t>(i)]), i < 5) << i;
    // A filled slot's frame opens nothing.
    townScreens()->releaseMediator(150);
    // The chooser was released just before, so one found after this touch could only have been
    // opened by it.
    touch(centreOf(bo->frame), centreOf(bo->frame));
    EXPECT_EQ(chooser(), nullptr);
}

// The slot's button of that tag (its index), wherever in the group the layout puts it.
cocos2d::Node* buttonTagged(cocos2d::Node* group, int tag) {
    // Searches depth first and returns null when nothing fits. The type is checked along with the
    // tag, since a node that is no button may carry the same tag.
    for (cocos2d::Node* child : group->getChildren()) {
        if (dynamic_cast<cocos2d::extension::ControlButton*>(child) != nullptr && child->getTag() == tag) return child;
        if (cocos2d::Node* below = buttonTagged(child, tag)) return below;
    }
    return nullptr;
}

TEST_F(OlderSelection, AnEmptiedSlotIsFilledAgainByTheNextChoice) {
    MCSetMercenaryMediator* s = open(false);
    ASSERT_NE(s, nullptr);
    choose(s, 1, 101102);
    cocos2d::Node* closeButton = buttonTagged(s->slot(1)->node, 1);
    ASSERT_NE(closeButton, nullptr);
    // The button goes along as the sender; nothing else in this call says which slot is to be
    // emptied.
    s->getView()->getDispatcher()->dispatchEventWith("onCloseClick", static_cast<cocos2d::Ref*>(closeButton));
    // An empty slot is held as -1 in the model.
    EXPECT_EQ(s->model()->mercenary(1), -1);
    EXPECT_TRUE(shown(s->slot(1)->plus));
    EXPECT_FALSE(shown(s->slot(1)->node));
    // The slot's plus opens the chooser for that slot again.
    cocos2d::Node* plusButton = buttonTagged(s->slot(1)->plus, 1);
    ASSERT_NE(plusButton, nullptr);
    s->getView()->getDispatcher()->dispatchEventWith("onPlusClick", static_cast<cocos2d::Ref*>(plusButton));
    frames(12);
    pickCard(101103);
    EXPECT_EQ(s->model()->mercenary(1), 101103);
    // The first slot is empty too and stays so: the choice goes to the slot whose plus was
    // pressed, not to the first free one.
    EXPECT_EQ(s->model()->mercenary(0), -1);
    EXPECT_EQ(text(s->slot(1)->name), "Cy");
}

TEST_F(OlderSelection, StartWithoutAHenchmanSaysSoAndWithOnlyTheThirdSendsTheLevelAlone) {
    MCSetMercenaryMediator* s = open(false, 4);
    ASSERT_NE(s, nullptr);
    const size_t before = sentCount(370);
    press(s->getView(), "onGoClick");
    EXPECT_EQ(noticeText(), "choose one");
    EXPECT_TRUE(s->isVisiable());
    choose(s, 2, 101102);
    press(s->getView(), "onGoClick");
    ZhuizhaiRequest r = sentPartial<ZhuizhaiRequest>(370, before);
    // One request after two presses: the press without a henchman sent nothing.
    EXPECT_EQ(sentCount(370), before + 1);
    EXPECT_EQ(r.level(), 4u);
    EXPECT_EQ(r.fightcap(), 0u);
    // A henchman was chosen, yet none of the henchman fields is set in the request.
    EXPECT_FALSE(r.has_machai());
    EXPECT_FALSE(r.has_machailv());
    EXPECT_FALSE(r.has_machaistar());
    EXPECT_FALSE(r.has_machaiquality());
    EXPECT_NE(live(), nullptr);  // hidden, still registered for the answer
}

TEST_F(OlderSelection, AStartedRunReleasesThePrepareScreenAndTheSelection) {
    // Created only so that its release can be observed when the run starts.
    ASSERT_NE(townScreens()->getMediator(117, true), nullptr);
    MCSetMercenaryMediator* s = open(false);
    ASSERT_NE(s, nullptr);
    choose(s, 0, 101101);
    const size_t before = sentCount(370);
    press(s->getView(), "onGoClick");
    ASSERT_TRUE(pump([&] { return sentCount(370) > before; }));
    answerStart(9);  // refused: all stays
    EXPECT_NE(live(), nullptr);
    EXPECT_NE(townScreens()->getMediator(117, false), nullptr);
    EXPECT_EQ(heard(1544), 0);
    setTexts();
    // The refusal was the answer: the run that starts is a go of its own.
    press(s->getView(), "onGoClick");
    ASSERT_TRUE(pump([&] { return sentCount(370) > before + 1; }));
    answerStart(0);
    EXPECT_EQ(noticeText(), "run started");
    EXPECT_EQ(heard(1544), 1);
    EXPECT_EQ(live(), nullptr);
    EXPECT_EQ(townScreens()->getMediator(117, false), nullptr);
    EXPECT_EQ(chooser(), nullptr);
}

// Both answers would release the selection if it were waiting for them. With no request sent, they
// must change nothing and post nothing.
TEST_F(OlderSelection, AnAnswerToNoRequestOfItsOwnIsLeftAlone) {
    MCSetMercenaryMediator* s = open(false);
    ASSERT_NE(s, nullptr);
    answerStart(0);
    HijackAnswer a = plunderAnswer(1);
    ServerTool::getInstance()->sendMsg(385, &a);
    EXPECT_NE(live(), nullptr);
    EXPECT_EQ(heard(1544) + heard(1545), 0);
}

TEST_F(OlderSelection, APlunderSendsTheTargetAloneOnceOnTheListAfterStart) {
    // The target is larger than 32 bits can hold (at most 4294967295), so a player id cut short on
    // its way into the request would show.
    MCSetMercenaryMediator* s = open(true, -1, 987654321012ull);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(shown(s->node("check_node")));
    const size_t before = sentCount(384);
    TMessage::getInstance()->sendMsg(1211);  // a list before the start asks for nothing
    choose(s, 0, 101103);
    sendPlunder(s);
    HijackRequest r = sentPartial<HijackRequest>(384, before);
    EXPECT_EQ(r.playerid(), 987654321012ull);
    EXPECT_FALSE(r.has_machai());
    // Later lists send no second plunder.
    TMessage::getInstance()->sendMsg(1211);
    frames(3);
    flushed();
    EXPECT_EQ(sentCount(384), before + 1);
}

// One answer to a plunder and what it must cause: skip says whether the skip box stays ticked, won
// and lost are the expected posts of 1545 and 1546, and an empty notice means that no text is
// shown.
struct PlunderCase {
    const char* name;
    uint32_t result;
    bool skip;
    int won, lost;
    const char* notice;
};

class OlderPlunderAnswer : public OlderSelection, public ::testing::WithParamInterface<PlunderCase> {};

TEST_P(OlderPlunderAnswer, PostsTheOutcomeOrShowsTheRefusalAndReleasesTheScreens) {
    const PlunderCase& c = GetParam();
    // The older plunder panel has to be there beforehand, or its release at the end would prove
    // nothing.
    ASSERT_NE(townScreens()->getMediator(121, true), nullptr);
    townScreens()->getMediator(121, false)->registerTarget(parent_);
    MCSetMercenaryMediator* s = open(true, -1, 55);
    ASSERT_NE(s, nullptr);
    choose(s, 0, 101101);
    // The box starts ticked, so a single touch clears it.
    if (!c.skip) touch(centreOf(s->node("checkFrame")), centreOf(s->node("checkFrame")));
    EXPECT_EQ(s->skipsFight(), c.skip);
    EXPECT_EQ(shown(s->node("check")), c.skip);
    sendPlunder(s);
    HijackAnswer a = plunderAnswer(c.result);
    // Three ids, two counts: only whole pairs are kept.
    for (uint32_t id : {70010u, 92001u, 8001u}) a.add_itemid(id);
    // Gives the pairs (70010, 4) and (92001, 2); 8001 has no count and is dropped.
    for (uint32_t n : {4u, 2u}) a.add_itemnum(n);
    ServerTool::getInstance()->sendMsg(385, &a);
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    // Any result other than 0 is stored as true, refusals such as 24 included. What tells a win
    // from a refusal is the 1545 post, not this flag.
    EXPECT_EQ(me->getHijackResult(), c.result != 0);
    EXPECT_TRUE(me->getHijackFighters().empty());
    EXPECT_TRUE(me->getHijackDefenders().empty());
    EXPECT_EQ(me->getHijackItems(), (std::vector<std::pair<int32_t, int32_t>>{{70010, 4}, {92001, 2}}));
    EXPECT_EQ(me->getHijackGold(), 700);
    EXPECT_EQ(me->getHijackExp(), 40);
    EXPECT_EQ(heard(1545), c.won);
    EXPECT_EQ(heard(1546), c.lost);
    EXPECT_EQ(noticeText(), c.notice);
    EXPECT_EQ(live(), nullptr);
    EXPECT_EQ(townScreens()->getMediator(121, false), nullptr);
    EXPECT_EQ(chooser(), nullptr);
}

// Code 31 stands for a refusal without a text of its own: the notice stays empty, but the screens
// are released all the same. The names become part of the test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Results, OlderPlunderAnswer,
                         ::testing::Values(PlunderCase{"wonSkipped", 1, true, 1, 0, ""},
                                           PlunderCase{"lostSkipped", 0, true, 0, 1, ""},
                                           PlunderCase{"notCollecting", 24, true, 0, 0, "not collecting"},
                                           PlunderCase{"tooWeak", 25, false, 0, 0, "too weak"},
                                           PlunderCase{"sameGuild", 26, true, 0, 0, "same guild"},
                                           PlunderCase{"otherRefusal", 31, true, 0, 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OlderSelection, TouchesOutsideTheWindowReturnAndTheSkipBoxTogglesOnlyWhenShown) {
    MCSetMercenaryMediator* s = open(true, -1, 55);
    ASSERT_NE(s, nullptr);
    cocos2d::Node* box = s->node("checkFrame");
    // Down on a slot, up on the box: nothing.
    touch(centreOf(s->slot(0)->frame), centreOf(box));
    EXPECT_TRUE(s->skipsFight());
    EXPECT_EQ(chooser(), nullptr);
    touch(centreOf(box), centreOf(box));
    EXPECT_FALSE(s->skipsFight());
    EXPECT_FALSE(shown(s->node("check")));
    touch(centreOf(box), centreOf(box));
    EXPECT_TRUE(s->skipsFight());
    // From outside into the window stays; outside to outside returns.
    touch(cocos2d::Vec2(20, 20), centreOf(s->node("rootFrame")));
    EXPECT_NE(live(), nullptr);
    // Opened by hand so that the touch below can be seen to release the chooser along with the
    // selection.
    ASSERT_NE(townScreens()->getMediator(150, true), nullptr);
    touch(cocos2d::Vec2(20, 20), cocos2d::Vec2(20, 20));
    EXPECT_EQ(live(), nullptr);
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(OlderSelection, TheOlderPlunderPanelOpensItForItsTarget) {
    Heard opened;
    TEventHandle<Heard> handle(&opened, &Heard::on);
    TMessage::getInstance()->listenMsg(1542, handle);
    auto* panel = dynamic_cast<fightNS::MCHijackMediator*>(townScreens()->getMediator(121, true));
    ASSERT_NE(panel, nullptr);
    panel->registerTarget(parent_);
    press(panel->getView(), "onJIelunClick");
    MCSetMercenaryMediator* s = live();
    ASSERT_NE(s, nullptr);
    // The selection takes over the panel's target and player id, and its level is -1, as in every
    // plunder.
    EXPECT_EQ(s->getTarget(), panel->getTarget());
    EXPECT_TRUE(s->model()->isHijack());
    EXPECT_EQ(s->model()->playerId(), panel->playerId());
    EXPECT_EQ(s->model()->clientLevel(), -1);
    EXPECT_EQ(opened.count, 1);
    EXPECT_TRUE(shown(s->node("check_node")));
    EXPECT_TRUE(s->getView()->isTouchEnabled());
    TMessage::getInstance()->removeMsg(1542, handle);
}

TEST_F(OlderSelection, IsPicturedWithTwoSlotsFilled) {
    MCSetMercenaryMediator* s = open(true, -1, 55);
    ASSERT_NE(s, nullptr);
    choose(s, 0, 101101);
    choose(s, 2, 101102);
    frames(30);
    // Without a rendered picture there are no pixels to read, so the test ends here without
    // failing.
    if (!render()) return;
    // The empty middle slot shows its plus over the slot's frame.
    const cocos2d::Vec2 plus = centreOf(s->slot(1)->plus->getChildren().front()) - cocos2d::Vec2(22, 22);  // off its "+"
    EXPECT_TRUE(near(pixel(static_cast<int>(plus.x), static_cast<int>(plus.y)), 80, 200, 120));
    savePicture("debt_older_selection");
}

// Two taps of go before the answer send one start or one plunder.
TEST_F(OlderSelection, ASecondGoBeforeTheAnswerSendsNothing) {
    struct GoCase {
        const char* name;
        bool plunder;
        uint16_t request;
    };
    for (const GoCase& c : {GoCase{"start", false, 370}, GoCase{"plunder", true, 384}}) {
        SCOPED_TRACE(c.name);
        // Level and target are both passed for either kind; open() uses the one that fits.
        MCSetMercenaryMediator* s = open(c.plunder, 3, 987654321012ull);
        ASSERT_NE(s, nullptr);
        choose(s, 0, 101103);
        const size_t before = sentCount(c.request);
        for (int tap = 0; tap < 2; ++tap) {
            press(s->getView(), "onGoClick");
            // Each tap gets its own henchman list, since a plunder goes out on the list and not on
            // the press. Without the second list, the second tap would have no chance to send
            // anything.
            if (c.plunder) TMessage::getInstance()->sendMsg(1211);
        }
        flushed();
        EXPECT_EQ(sentCount(c.request), before + 1);
        // The answer is withheld, so this selection would go on waiting; releasing it lets the
        // next case open a new one.
        townScreens()->releaseAll();
    }
}

}  // namespace

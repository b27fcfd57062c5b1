// The draw result over the sample layout and the local game server: the single prize and its
// effects, the henchman display, the again draw's checks, the notices of codes 9 and 13, the
// prizes' touch boxes, the close after single and five-prize draws, and the hand-back to the
// lottery of an answer that comes after the close.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "Classes/modules/common/PopupServerFixture.h"
#include "TenContinuousActiveBuyAnswer.pb.h"
#include "TenContinuousActiveBuyRequest.pb.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "game/MercenaryManager.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailController.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardMediator.h"
#include "modules/tower/ui/randomAward/RewardManager.h"
#include "support/BusLog.h"
#include "support/RequestReports.h"

namespace {

using fightNS::RandomAwardDetailController;
using fightNS::RandomAwardDetailMediator;
using fightNS::RandomAwardMediator;

// The blue and purple items get item rows of quality 1 and 2, and the henchman a row of its own
// table. kUnknown is given no row in SetUp, so it stands for a prize the client cannot look up.
constexpr int kBlue = 70101, kPurple = 70102, kHenchman = 101001, kUnknown = 60000;

// The row id selects the kind of draw and the price is what that draw costs, in tokens or
// diamonds.
tagTenActivityPriceSet priceRow(int id, int price) {
    tagTenActivityPriceSet r = tableRow<tagTenActivityPriceSet>(id);
    r.price = price;
    return r;
}
tagItemAttrSet itemRow(int id, int quality) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    r.quality = quality;
    return r;
}

// Builds a draw answer as the server would send it, with one item of count 1 per id, so the number
// of ids decides between a single and a five-prize result. The defaults mean success with no
// tokens and no luck.
TenContinuousActiveBuyAnswer answerOf(const std::vector<int>& ids, uint32_t result = 0, uint32_t tokens = 0,
                                      uint32_t lucky = 0) {
    TenContinuousActiveBuyAnswer a;
    a.set_result(result);
    for (int id : ids) {
        ShopItemData* item = a.add_items();
        item->set_id(static_cast<uint32_t>(id));
        item->set_count(1);
    }
    a.set_propnum(tokens);
    a.set_luckyval(lucky);
    return a;
}

// The henchman displays asked for, read while 1221 is out.
struct ObtainLog {
    // The handle keeps a pointer to this object. All members are built by the time the constructor
    // body runs, so a message can be taken from here on.
    ObtainLog() { TMessage::getInstance()->listenMsg(1221, handle); }
    // Without the removal the message bus would go on calling a destroyed log.
    ~ObtainLog() { TMessage::getInstance()->removeMsg(1221, handle); }
    // Copies the id and the name out at once, since the message data is meant to be read while
    // 1221 is being sent.
    void onMessage(TEvent* event) {
        const auto* m = static_cast<const fightNS::_ObtainEffectMsg*>(event->data);
        ids.push_back(m->id);
        names.push_back(m->name);
    }
    std::vector<int> ids;
    std::vector<std::string> names;
    TEventHandle<ObtainLog> handle{this, &ObtainLog::onMessage};
};

// Shows the result screen without a lottery draw before it: show() hands it a ready-made answer.
// The tables hold just what the screen and the henchman display read.
class DrawResult : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* store = fightNS::GameConfigData::getInstance();
        // Gold draws cost rows 1 and 2, that is 1 token for one prize and 5 for five. Diamond
        // draws cost rows 10 and 11, that is 99 and 450 diamonds.
        setRows(store->m_TenActivityPriceSet, {priceRow(1, 1), priceRow(2, 5), priceRow(10, 99), priceRow(11, 450)});
        setRows(store->m_ItemAttrSet, {itemRow(kBlue, 1), itemRow(kPurple, 2)});
        // Text 295 is the notice for too few tokens, 81 belongs to result code 9, 23 to code 13,
        // and 80 replaces the price of a free draw.
        setRows(store->m_Chinese, {textRow(295, "寻宝令不足"), textRow(19, "钻石不足，是否充值？"), textRow(23, "背包已满"),
                                   textRow(81, "今日次数已满"), textRow(80, "免费")});
        tagMachaiExSet henchman = tableRow<tagMachaiExSet>(kHenchman);
        std::strncpy(henchman.name, "赤焰", sizeof(henchman.name) - 1);
        henchman.level = 1;
        setRows(store->m_MachaiExSet, {henchman});
        // The henchman display reads the star rows of what it shows.
        std::vector<tagMachaiStarUpExSet> stars;
        for (int star = 0; star <= 5; ++star) stars.push_back(tableRow<tagMachaiStarUpExSet>(star));
        setRows(store->m_MachaiStarUpExSet, stars);
        // The henchman list asked for afterwards reads the experience rows of the world's henchmen.
        std::vector<tagMachaiExpExSet> levels;
        for (int level = 0; level <= 100; ++level) levels.push_back(tableRow<tagMachaiExpExSet>(level));
        setRows(store->m_MachaiExpExSet, levels);
        // Starts without diamonds, so a diamond draw is affordable only where a test sets them or
        // the draw is free.
        setAttr(fightNS::ATTR_DIAMOND, 0);
        // The helper is a singleton; dropping it here and in TearDown keeps what one test left in
        // it from reaching the next.
        fightNS::ActivityHelper::destroyInstance();
    }
    // The reward manager and the activity helper outlive a test, so both are emptied here, before
    // the base fixture takes its part down.
    void TearDown() override {
        fightNS::RewardManager::getInstance()->clear();
        fightNS::ActivityHelper::destroyInstance();
        PopupServer::TearDown();
    }
    // Screen 71 registered on the test's node and shown with `answer`, as the lottery does.
    RandomAwardDetailMediator* show(TenContinuousActiveBuyAnswer& answer, int type) {
        auto* s = dynamic_cast<RandomAwardDetailMediator*>(townScreens()->getMediator(RandomAwardDetailMediator::kTownScreen, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        // The type is set before the answer is sent, because the screen chooses its prices and
        // pictures by it when the answer arrives.
        s->setBuyType(type);
        s->registerTarget(parent_);
        // Message 344 carries a pointer to the caller's answer, not a copy, so the answer has to
        // stay alive during the send. The screen fills itself within this call: the tests read its
        // labels right after it.
        TMessage::getInstance()->sendMsg(344, &answer);
        return s;
    }
    static RandomAwardDetailController* controller(RandomAwardDetailMediator* s) { return s->getRandomAwardDetailController(); }
    static bool shown(cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
    // Runs at most 600 frames, 30 s at the default step, and asks the condition once more at the
    // end, so a condition that never holds gives false instead of an endless loop. It is called
    // many times and must not change anything.
    bool stepUntil(const std::function<bool()>& done, float dt = 0.05f) {
        for (int i = 0; i < 600 && !done(); ++i) frame(dt);
        return done();
    }
    // Looks the result screen up without making it; null means it is closed.
    static RandomAwardDetailMediator* result() {
        return dynamic_cast<RandomAwardDetailMediator*>(townScreens()->getMediator(RandomAwardDetailMediator::kTownScreen, false));
    }
};

// Runs the same steps for a purple and a blue prize, so that the halo and the shine are seen to
// depend on the quality and not just on the timeline.
TEST_F(DrawResult, ASinglePurplePrizeTurnsItsHaloAndShinesOnceAfterTheFirstTimeline) {
    for (int id : {kPurple, kBlue}) {
        SCOPED_TRACE(id);
        TenContinuousActiveBuyAnswer a = answerOf({id});
        RandomAwardDetailMediator* s = show(a, 2);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isVisiable());
        // Type 2 is a diamond draw, so the single price comes from row 10.
        EXPECT_EQ(labelText(s->node("dia_num1")), "99");
        EXPECT_TRUE(shown(s->node("pricePic1")));
        EXPECT_TRUE(shown(s->node("label1_2")));
        EXPECT_FALSE(shown(s->node("coinNode10")));
        EXPECT_EQ(s->node("icon1")->getTag(), id);
        EXPECT_FALSE(shown(s->node("effect2")));
        EXPECT_FALSE(controller(s)->isGuideReady());
        // 8 steps of 0.05 s make 0.4 s, past the end of the timeline. The halo and the guide flag
        // are off before this and change when it ends.
        frames(8, 0.05f);  // "Coin Timeline1" runs 0.3 s
        EXPECT_TRUE(controller(s)->isGuideReady());
        cocos2d::Node* halo = s->node("effect2");
        EXPECT_EQ(shown(halo), id == kPurple);
        // The shine is added as the icon's one child, and a blue icon gets none.
        EXPECT_EQ(s->node("icon1")->getChildrenCount(), id == kPurple ? 1u : 0u);
        if (id == kPurple) {
            const float before = halo->getRotation();
            // 30 steps of 0.1 s are 3 s, half of the 6 s turn, hence 180 degrees. That is also
            // long enough for the shine to have ended on its last frame.
            frames(30, 0.1f);
            EXPECT_NEAR(halo->getRotation() - before, 180.0f, 1.0f) << "360 degrees per 6 s";
            auto* shine = static_cast<cocos2d::Sprite*>(s->node("icon1")->getChildren().at(0));
            EXPECT_EQ(shine->getNumberOfRunningActions(), 0u) << "played once";
            EXPECT_TRUE(shine->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("shilc_07.png")));
            if (render()) savePicture("treasure_hunt_result_single");
        }
        townScreens()->releaseMediator(RandomAwardDetailMediator::kTownScreen);
    }
}

TEST_F(DrawResult, ASingleHenchmanStartsItsDisplayAtOnce) {
    // Has to listen before show(), because the display is asked for while the answer is being
    // handled.
    ObtainLog obtained;
    TenContinuousActiveBuyAnswer a = answerOf({kHenchman});
    RandomAwardDetailMediator* s = show(a, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(obtained.ids, std::vector<int>{kHenchman});
    EXPECT_EQ(obtained.names, std::vector<std::string>{"赤焰"});
    EXPECT_NE(townScreens()->getMediator(89, false), nullptr);
    EXPECT_EQ(labelText(s->node("dia_num1")), "1") << "a gold draw's price is row 1";
    EXPECT_TRUE(shown(s->node("goldPic1")));
    // Past the 0.3 s timeline again, after which the halo appears as it does for a purple item.
    frames(8, 0.05f);
    EXPECT_TRUE(shown(s->node("effect2"))) << "henchmen count as purple";
}

// One press of the again button: the number of prizes and the type shown, what the player owns,
// and what must follow. Tokens and luck come in with the answer, while diamonds are an attribute
// of the player.
struct AgainCase {
    const char* name;
    int count, type;
    uint32_t tokens;
    int diamonds, lucky;
    bool sends;
    bool prompt;  // town screen 94; otherwise notice 295 when nothing is sent
};

class DrawAgain : public DrawResult, public ::testing::WithParamInterface<AgainCase> {};

TEST_P(DrawAgain, SendsTheSameDrawOnlyWhenPaidForAndAShortageGivesTheButtonBack) {
    const AgainCase& c = GetParam();
    // The server keeps its answer back, so a draw that was sent stays open and the button cannot
    // come back through a reply.
    server_.playerWorld().setMode(245, AnswerMode::Withhold);
    setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
    std::vector<int> ids(static_cast<size_t>(c.count), kBlue);
    TenContinuousActiveBuyAnswer a = answerOf(ids, 0, c.tokens, static_cast<uint32_t>(c.lucky));
    RandomAwardDetailMediator* s = show(a, c.type);
    ASSERT_NE(s, nullptr);
    const size_t before = sentCount(245);
    // Pressed twice on purpose. When the draw is sent, the second press must add no request; when
    // it is refused for lack of funds, both presses must send nothing and leave the button on.
    press(s->getView(), "onBuy1Click");
    press(s->getView(), "onBuy1Click");
    flushed();
    if (c.sends) {
        ASSERT_EQ(sentCount(245), before + 1) << "one press per shown answer";
        const auto r = sentAt<TenContinuousActiveBuyRequest>(245, before);
        EXPECT_EQ(r.count(), static_cast<uint32_t>(c.count));
        EXPECT_EQ(r.type(), static_cast<uint32_t>(c.type));
        EXPECT_FALSE(controller(s)->isAgainEnabled());
        return;
    }
    EXPECT_EQ(sentCount(245), before);
    // Both outcomes are compared with the flag, so a diamond shortage must open screen 94 without
    // the token notice, and a token shortage must show the notice without the screen.
    EXPECT_EQ(townScreens()->getMediator(94, false) != nullptr, c.prompt);
    EXPECT_EQ(noticeText() == "寻宝令不足", !c.prompt);
    EXPECT_TRUE(controller(s)->isAgainEnabled()) << "a shortage leaves the again button working";
}

// Each price is tried exactly and one below. Luck makes the diamond draw of five free from 100 on:
// 150 with no diamonds sends, while 99 with 449 diamonds does not. A single draw stays at its
// price of 99 even at a luck of 100.
INSTANTIATE_TEST_SUITE_P(
    Checks, DrawAgain,
    ::testing::Values(AgainCase{"goldOneAtItsPrice", 1, 1, 1, 0, 0, true, false},
                      AgainCase{"goldOneShort", 1, 1, 0, 0, 0, false, false},
                      AgainCase{"diamondOneAtItsPrice", 1, 2, 0, 99, 0, true, false},
                      AgainCase{"diamondOneShortNeverFree", 1, 2, 0, 98, 100, false, true},
                      AgainCase{"goldFiveAtItsPrice", 5, 1, 5, 0, 0, true, false},
                      AgainCase{"goldFiveShort", 5, 1, 4, 0, 0, false, false},
                      AgainCase{"diamondFiveAtItsPrice", 5, 2, 0, 450, 0, true, false},
                      AgainCase{"diamondFiveShort", 5, 2, 0, 449, 99, false, true},
                      AgainCase{"diamondFiveFreeAtFullLuck", 5, 2, 0, 0, 150, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The again draw spends a token: a second press before the answer sends nothing, and every
// end of the draw that shows no answer (a refusal, its report after a drop) gives the button
// back.
TEST_F(DrawResult, AnAgainDrawIsOneDrawUntilItEnds) {
    PlayerWorld w = server_.playerWorld().world();
    // A nonzero result makes the server refuse the draw, so its answer 246 brings no prizes to
    // show.
    w.tenDrawResult = 5;
    server_.playerWorld().setWorld(w);
    heard_.listen(246);
    for (const SecondTapCase& c : kSecondTapCases) {
        SCOPED_TRACE(c.name);
        server_.playerWorld().setMode(245, firstTapMode(c.after));
        // Five tokens at a price of 1 pay for both presses, so a missing second request cannot
        // come from a shortage.
        TenContinuousActiveBuyAnswer a = answerOf({kBlue}, 0, 5);
        RandomAwardDetailMediator* s = show(a, 1);
        ASSERT_NE(s, nullptr);
        const size_t before = sentCount(245);
        // Counted before the press, because answers of earlier rounds are still in the log.
        const size_t answers = heard_.withId(246).size();
        press(s->getView(), "onBuy1Click");
        ASSERT_TRUE(pump([&] { return sentCount(245) == before + 1; }));
        // The refusal must have been heard before the button is checked, as it is what gives the
        // button back.
        if (c.after == SecondTapAfter::Refusal) {
            ASSERT_TRUE(pump([&] { return heard_.withId(246).size() > answers; }));
        }
        reportIfDropped(c.after, 245);
        // The button stays off only while the draw is still open, with neither an answer nor a
        // report that none will come.
        EXPECT_EQ(controller(s)->isAgainEnabled(), c.after != SecondTapAfter::Nothing);
        press(s->getView(), "onBuy1Click");
        flushed();
        EXPECT_EQ(sentCount(245), before + c.sentAfterTwo);
        // The next round shows a new screen, so its button starts working again whatever this
        // round left.
        townScreens()->releaseMediator(RandomAwardDetailMediator::kTownScreen);
        frame(0);
    }
}

// An again draw the endpoint refuses (the new link not logged in yet) gives the button back at
// once: the next press draws.
TEST_F(DrawResult, AnAgainDrawTheEndpointRefusesGivesTheButtonBackAtOnce) {
    PlayerWorld w = server_.playerWorld().world();
    w.tenDrawResult = 5;
    server_.playerWorld().setWorld(w);
    server_.playerWorld().setMode(245, AnswerMode::Withhold);
    TenContinuousActiveBuyAnswer a = answerOf({kBlue}, 0, 5);
    RandomAwardDetailMediator* s = show(a, 1);
    ASSERT_NE(s, nullptr);
    const size_t before = sentCount(245);
    {
        // The gate is closed for the length of this block only. The press inside it finds the draw
        // refused on the spot, with no wait for the server, so the button must be on again before
        // the block ends.
        LoginGateClosed refusing;
        press(s->getView(), "onBuy1Click");
        EXPECT_TRUE(controller(s)->isAgainEnabled());
    }
    press(s->getView(), "onBuy1Click");
    ASSERT_TRUE(pump([&] { return sentCount(245) == before + 1; }));
    // This time the request went out and its answer is withheld, so the button is off as in an
    // ordinary draw.
    EXPECT_FALSE(controller(s)->isAgainEnabled());
    reportNoAnswer(245, fightNS::HeldRequests::Fate::Superseded);  // nothing left out
    townScreens()->releaseMediator(RandomAwardDetailMediator::kTownScreen);
}

// Compares a luck over the limit with one below it. The screen cuts 150 down to 100, which is full
// and makes five prizes free; 40 stays as it is and the price of row 11 is shown.
TEST_F(DrawResult, AfterTheRevealTheFivePriceReadsTheFreeTextAtFullLuck) {
    for (uint32_t lucky : {150u, 40u}) {
        SCOPED_TRACE(lucky);
        // Listens before the screen is shown so that the end of the reveal, message 346, cannot be
        // missed.
        BusLog bus({346});
        TenContinuousActiveBuyAnswer a = answerOf({kBlue, kBlue, kBlue, kBlue, kBlue}, 0, 0, lucky);
        RandomAwardDetailMediator* s = show(a, 2);
        ASSERT_NE(s, nullptr);
        // The five-prize price stays hidden while the prizes are revealed, although its label is
        // already there.
        EXPECT_FALSE(shown(s->node("dia_num2")));
        EXPECT_TRUE(shown(s->node("label2_2")));
        EXPECT_EQ(controller(s)->getLuckyValue(), lucky > 100 ? 100 : static_cast<int>(lucky));
        ASSERT_TRUE(stepUntil([&] { return bus.count(346) == 1; }));
        EXPECT_TRUE(controller(s)->isGuideReady());
        EXPECT_EQ(controller(s)->getIcons().size(), 5u);
        EXPECT_TRUE(shown(s->node("dia_num2")));
        EXPECT_TRUE(shown(s->node("pricePic10")));
        EXPECT_EQ(labelText(s->node("dia_num2")), lucky >= 100 ? "免费" : "450");
        townScreens()->releaseMediator(RandomAwardDetailMediator::kTownScreen);
    }
}

// The null text marks the case in which no dialog may open, here result 0.
TEST_F(DrawResult, Codes9And13OpenTheirDialogAbout2SecondsLater) {
    struct Case { uint32_t result; const char* text; };
    for (const Case& c : {Case{9, "今日次数已满"}, Case{13, "背包已满"}, Case{0, nullptr}}) {
        SCOPED_TRACE(c.result);
        TenContinuousActiveBuyAnswer a = answerOf({kBlue}, c.result);
        RandomAwardDetailMediator* s = show(a, 1);
        ASSERT_NE(s, nullptr);
        // The code is kept in a global, so a case with 0 also checks that the 13 of the round
        // before was overwritten.
        EXPECT_EQ(fightNS::fullType, static_cast<int>(c.result));
        // 10 steps of 0.1 s make 1 s, when the dialog must not be up yet; the 25 steps after it
        // bring the total to 3.5 s, well past the 2 s.
        frames(10, 0.1f);
        EXPECT_EQ(townScreens()->getMediator(42, false), nullptr) << "not within the first second";
        frames(25, 0.1f);
        auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
        EXPECT_EQ(dialog != nullptr, c.text != nullptr);
        if (dialog != nullptr && dialog->getView() != nullptr) {
            EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("desc")), c.text);
        }
        // Takes down the dialog together with the result, since the next round expects screen 42
        // to be absent at first.
        townScreens()->releaseAll();
    }
}

// Five prizes with a purple one third and an unknown one fourth, touched near the corners of their
// boxes and across two neighbours.
TEST_F(DrawResult, APrizeShowsItsTipsOnlyWhenTheTouchStartsAndEndsOnIt) {
    BusLog bus({346});
    TenContinuousActiveBuyAnswer a = answerOf({kBlue, kBlue, kPurple, kUnknown, kBlue});
    RandomAwardDetailMediator* s = show(a, 2);
    ASSERT_NE(s, nullptr);
    // The icons are complete and at their places once 346 has been sent, so their positions are
    // read after it.
    ASSERT_TRUE(stepUntil([&] { return bus.count(346) == 1; }));
    frames(2);
    const auto& icons = controller(s)->getIcons();
    auto at = [](cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); };
    const cocos2d::Vec2 third = at(icons[2]), fourth = at(icons[3]);
    EXPECT_NEAR(fourth.x - third.x, 134.0f, 0.01f);
    // 42 points off the centre still belongs to the third prize, but the release is on the fourth,
    // 134 points away. Neither of the two may show its tips.
    began(third.x + 42, third.y - 42);
    ended(fourth.x, fourth.y);
    EXPECT_EQ(townScreens()->getMediator(74, false), nullptr) << "started on the third, ended on the fourth";
    began(fourth.x, fourth.y);
    ended(fourth.x, fourth.y);
    EXPECT_EQ(townScreens()->getMediator(74, false), nullptr) << "an unknown id has no tips";
    // Start and end differ by 84 points, yet both lie in the third prize's box, so this counts as
    // a touch on it.
    began(third.x - 42, third.y + 42);
    ended(third.x + 42, third.y);
    auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(townScreens()->getMediator(74, false));
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->getTips(), nullptr);
    // The controller remembers the panel it opened last, and that must be the one the layer holds,
    // also after a second panel has replaced the first.
    EXPECT_EQ(controller(s)->getLastTips(), layer->getTips());
    // A prize touched while a panel is up gets a panel of its own.
    controller(s)->showRewardTips(kBlue, icons[0]);
    layer = dynamic_cast<fightNS::TipNullLayerMediator*>(townScreens()->getMediator(74, false));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(controller(s)->getLastTips(), layer->getTips());
}

// Closes a five-prize and a single result and looks at the slots node afterwards. A child added by
// the test makes the difference visible: the five-prize close removes all children, the single one
// leaves them.
TEST_F(DrawResult, ClosingAfterFivePrizesClearsTheRevealAfterOneLeavesItsNode) {
    for (int count : {5, 1}) {
        SCOPED_TRACE(count);
        TenContinuousActiveBuyAnswer a = answerOf(std::vector<int>(static_cast<size_t>(count), kBlue));
        RandomAwardDetailMediator* s = show(a, 1);
        ASSERT_NE(s, nullptr);
        frames(4, 0.05f);
        cocos2d::Node* slots = s->node("coinNode10");
        // Keeps the node alive past the close of its screen, so that its children can still be
        // counted.
        slots->retain();
        cocos2d::Node* marker = cocos2d::Node::create();
        slots->addChild(marker);
        const size_t before = slots->getChildrenCount();
        press(s->getView(), "onCertainClick");
        EXPECT_EQ(result(), nullptr);
        EXPECT_EQ(slots->getChildrenCount(), count == 5 ? 0u : before);
        // The manager's slots are empty after either close.
        EXPECT_EQ(fightNS::RewardManager::getInstance()->getSlot(0), nullptr);
        slots->release();
        // The test opened no lottery itself, so finding screen 70 here shows that the close
        // brought it up.
        auto* hunt = dynamic_cast<RandomAwardMediator*>(townScreens()->getMediator(70, false));
        ASSERT_NE(hunt, nullptr);
        EXPECT_TRUE(hunt->isPending()) << "an answer still under way opens the result again";
        townScreens()->releaseAll();
    }
}

// Guide row 98 points at this screen's confirm button. Its call refuses until the timeline has
// ended, so the guide is not put over a prize that is still appearing.
TEST_F(DrawResult, TheConfirmGuideWaitsForThePrizeAndItsPressPosts918) {
    TenContinuousActiveBuyAnswer a = answerOf({kBlue});
    RandomAwardDetailMediator* s = show(a, 1);
    ASSERT_NE(s, nullptr);
    fightNS::GuiPareStruct guide;
    fightNS::GuidePosition* row = fightNS::findGuidePosition(98);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->call, nullptr);
    EXPECT_EQ(fightNS::guideScreenOf(*row), s);
    EXPECT_FALSE(row->call(s, guide, 98)) << "the prize is not shown yet";
    // 0.4 s, past the 0.3 s timeline that makes the guide ready.
    frames(8, 0.05f);
    EXPECT_TRUE(row->call(s, guide, 98));
    BusLog bus({918});
    press(s->getView(), "onCertainClick");
    EXPECT_EQ(bus.count(918), 1);
}

// Over the lottery and the server: the again draw's answer, and one that comes after the close.
class DrawResultOverLottery : public DrawResult {
protected:
    // Opens the lottery on the given server state. The state is set first, because message 343
    // makes the lottery ask for it with request 243. Returns null if the screen could not be made.
    RandomAwardMediator* openLottery(const PlayerWorld& world) {
        server_.playerWorld().setWorld(world);
        auto* s = dynamic_cast<RandomAwardMediator*>(townScreens()->getMediator(70, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        const size_t asked = sentCount(243);
        TMessage::getInstance()->sendMsg(343);
        // Waits for the request and for its effect: once the diamond label has left "0", the
        // lottery has taken the answer in and can be used for a draw.
        EXPECT_TRUE(pump([&] { return sentCount(243) > asked && labelText(s->node("diamond_num2")) != "0"; }));
        frames(40);
        return s;
    }
    // Nine tokens, a single gold draw giving one blue item.
    static PlayerWorld goldDrawWorld() {
        PlayerWorld w;
        w.tenPropNum = 9;
        w.tenDrawResult = 0;
        w.tenDrawItems = {{kBlue, 1}};
        return w;
    }
};

// The first draw goes through the lottery, which opens the result on message 344. The second is
// made from the result, which is closed before the answer arrives, so the lottery has to take that
// answer and open the result again.
TEST_F(DrawResultOverLottery, AnAgainAnswerAfterTheCloseReopensTheResultThroughTheLottery) {
    PlayerWorld w = goldDrawWorld();
    RandomAwardMediator* hunt = openLottery(w);
    ASSERT_NE(hunt, nullptr);
    BusLog bus({344});
    press(hunt->getView(), "onGoldBuy1Click");
    ASSERT_TRUE(pump([&] { return bus.count(344) == 1; }));
    RandomAwardDetailMediator* s = result();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(controller(s)->getItemCount(), 1);
    // Again, then confirm in the same frame: the answer is not in yet.
    const size_t sent = sentCount(245);
    // Both presses happen without a frame between them, so the request is on its way when the
    // screen goes.
    press(s->getView(), "onBuy1Click");
    press(s->getView(), "onCertainClick");
    EXPECT_EQ(result(), nullptr);
    // The second 344 comes from the lottery: it found itself pending and passes the answer on to a
    // new result screen. After that it waits for nothing more.
    ASSERT_TRUE(pump([&] { return bus.count(344) == 2; }));
    EXPECT_EQ(sentCount(245), sent + 1);
    ASSERT_NE(result(), nullptr);
    EXPECT_FALSE(hunt->isPending());
}

TEST_F(DrawResultOverLottery, TheResultsOwnDrawIsShownByItAndTheLotteryFollowsTheTokens) {
    PlayerWorld w = goldDrawWorld();
    RandomAwardMediator* hunt = openLottery(w);
    ASSERT_NE(hunt, nullptr);
    BusLog bus({344});
    press(hunt->getView(), "onGoldBuy1Click");
    ASSERT_TRUE(pump([&] { return bus.count(344) == 1; }));
    RandomAwardDetailMediator* s = result();
    ASSERT_NE(s, nullptr);
    // Lets the first prize finish its timeline before the again draw.
    frames(8, 0.05f);
    // The server changes between the two draws, so the new prize, count, tokens and luck can only
    // have come from the second answer.
    w.tenPropNum = 7;
    w.tenDrawItems = {{kPurple, 2}};
    w.tenDrawLucky = 150;
    server_.playerWorld().setWorld(w);
    press(s->getView(), "onBuy1Click");
    // The screen stays open and is filled anew, so the icon's tag turning purple is the sign that
    // the answer has been shown.
    ASSERT_TRUE(pump([&] { return s->node("icon1")->getTag() == kPurple; }));
    EXPECT_EQ(bus.count(344), 1) << "the result's own answer is not the lottery's";
    EXPECT_TRUE(controller(s)->isAgainEnabled());
    EXPECT_EQ(labelText(s->node("num")), "x2");
    EXPECT_EQ(controller(s)->getTokenCount(), 7);
    EXPECT_EQ(labelText(hunt->node("jinjun_num2")), "7") << "the lottery's tokens follow the answer";
    // One luck of 150 is kept in two ways: the lottery stores it as sent and limits only its
    // label, while the result screen stores 100.
    EXPECT_EQ(hunt->getLuckyValue(), 150) << "and its lucky display, unclamped";
    EXPECT_EQ(labelText(hunt->node("XIngyunzhi_num")), "100/100");
    EXPECT_EQ(controller(s)->getLuckyValue(), 100);
}

}  // namespace

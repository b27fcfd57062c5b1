// The summon confirmation (its prices and the summon it sends) and the city's boss notice (its
// text, countdown, button and the fight's answer), over the sample data's summoned boss Gorm
// (5 tickets of item 70011 or 100 diamonds a summon, 45 tickets for ten).
#include <gtest/gtest.h>

#include <string>

#include "BossRaidCreateAnswer.pb.h"
#include "BossRaidCreateRequest.pb.h"
#include "BossScreenFixture.h"
#include "BossSummonRequest.pb.h"
#include "CommonAnswer.pb.h"
#include "comm/TMessage.h"
#include "game/HeldRequests.h"
#include "comm/TEvent.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/ui/ChallengeBoss/BossTips1.h"
#include "modules/common/WaitUtil.h"
#include "modules/tower/ui/ChallengeBoss/CallBoss.h"
#include "modules/tower/ui/ChallengeBoss/BossTips2.h"
#include "modules/tower/ui/ChallengeBoss/WorldBoss.h"
#include "support/RequestReports.h"

namespace {

using fightNS::BossTips1Mediator;
using fightNS::BossTips2Mediator;

// Drives two small windows through the screen manager and checks them by label texts, by whether
// they are still registered, and by the requests the local server has received. The confirmation
// is opened over the summoned boss screen and leads to a shared prompt window, whose confirm
// button sends the summon. The notice is opened alone, and its answers come either from the server
// or straight into its model's handler. Both fixtures look a window up with false as the second
// argument, so a closed window reads as null.
constexpr int kGorm = 31;
constexpr uint32_t kTicket = 70011;

class SummonConfirm : public BossScreenTest {
protected:
    // Over the summoned boss screen, which sends the summon and hears its answer.
    BossTips1Mediator* open() {
        auto* bosses = dynamic_cast<fightNS::CallBossUIMediator*>(
            townScreens()->getMediator(fightNS::CallBossUIMediator::kScreen, true));
        if (bosses == nullptr) return nullptr;
        // The tests that summon repeatedly call open() again while this screen is still up. It is
        // set up just once, so the screen that sent the first summon is also the one asked for the
        // next.
        if (bosses->getView() == nullptr) bosses->inited(parent_);
        auto* s = dynamic_cast<BossTips1Mediator*>(townScreens()->getMediator(BossTips1Mediator::kScreen, true));
        if (s != nullptr) s->inited(parent_, kGorm);
        return s;
    }
    static fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    }
    static std::string dialogText() {
        fightNS::CommonTipsWindowMediator* d = dialog();
        // With no prompt up, the comparison fails with a readable text instead of going through a
        // null pointer.
        return d != nullptr ? labelText(d->getView()->getRegisterNodeByName("desc")) : "<no dialog>";
    }
};

TEST_F(SummonConfirm, ShowsThePricesOfOneAndOfTenSummons) {
    BossTips1Mediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(labelText(s->node("label1")), "召唤一次需5张召唤券或100钻石");
    // Ten summons cost 45 tickets, which is nine lots of 5, and a lot is worth 100 diamonds: 900,
    // where ten single summons would come to 1000.
    EXPECT_EQ(labelText(s->node("label2")), "召唤十次需900钻石") << "100 x 45 / 5";
}

struct ShortCase {
    const char* name;
    uint32_t tickets;  // 0: none in the bag
    const char* text;
};

class SummonOne : public SummonConfirm, public ::testing::WithParamInterface<ShortCase> {};

// One ticket is worth 100 / 5 = 20 diamonds. An empty bag lacks 5 tickets and is asked for 100, a
// bag of 3 lacks 2 and is asked for 40. From 5 tickets on the prompt names the price of 5 and no
// diamonds, however many more there are.
TEST_P(SummonOne, AsksForTheMissingTicketsInDiamonds) {
    const ShortCase& c = GetParam();
    // For 0 the bag is left as it is, so that case covers a missing ticket row and not a row with
    // a count of zero.
    if (c.tickets > 0) serveItems({{0, kTicket, c.tickets}});
    BossTips1Mediator* s = open();
    ASSERT_NE(s, nullptr);
    press(s->getView(), "onCall1Click");
    EXPECT_EQ(dialogText(), c.text);
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCertainClick");
    const auto r = sentAt<BossSummonRequest>(595, 0);
    EXPECT_EQ(r.id(), static_cast<uint32_t>(kGorm));
    // Type 0 is the single summon; the ten summons go out as type 1.
    EXPECT_EQ(r.type(), 0u);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(townScreens()->getMediator(BossTips1Mediator::kScreen, false), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Bags, SummonOne,
                         ::testing::Values(ShortCase{"none", 0, "拥有0张召唤券，是否补100钻石召唤？"},
                                           ShortCase{"three", 3, "拥有3张召唤券，是否补40钻石召唤？"},
                                           ShortCase{"enough", 5, "是否消耗5张召唤券召唤？"},
                                           ShortCase{"more", 8, "是否消耗5张召唤券召唤？"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancelling closes the prompt alone. The confirmation stays registered, which is why the same
// pointer can be pressed a second time.
TEST_F(SummonConfirm, TenSummonsAskOnceMoreAndCancelKeepsTheConfirmation) {
    BossTips1Mediator* s = open();
    ASSERT_NE(s, nullptr);
    press(s->getView(), "onCall2Click");
    EXPECT_EQ(dialogText(), "是否花费900钻石召唤十次？");
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCancelClick");
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_NE(townScreens()->getMediator(BossTips1Mediator::kScreen, false), nullptr);
    press(s->getView(), "onCall2Click");
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCertainClick");
    EXPECT_EQ(sentAt<BossSummonRequest>(595, 0).type(), 1u);
    flushed();
    // Counted after flushed(), so a request from the cancelled prompt would show up here as a
    // second one.
    EXPECT_EQ(sentCount(595), 1u);
}

// What reaches the client between two summons, and which summon the confirmation sends.
struct BetweenSummons {
    const char* name;
    const char* call;   // the confirmation's button
    int answerResult;   // the summon's answer (596) with this result, -1 for none
    int reportedId;     // a report after a drop naming this request, 0 for none
    size_t summons;     // what the server has after the second summon
};

class SummonOneOut : public SummonConfirm, public ::testing::WithParamInterface<BetweenSummons> {
protected:
    // Goes the whole way from opening to confirming, since a confirmed summon closes the
    // confirmation. A failed ASSERT leaves just this helper, and the calling test runs on.
    void summonOnce() {
        BossTips1Mediator* s = open();
        ASSERT_NE(s, nullptr);
        press(s->getView(), GetParam().call);
        ASSERT_NE(dialog(), nullptr);
        press(dialog()->getView(), "onCertainClick");
    }
};

// A summon spends tickets or diamonds: the confirmation goes with the tap, so one opened again
// before the answer must send nothing; the answer or the request's report after a drop opens it.
TEST_P(SummonOneOut, ASecondSummonBeforeTheAnswerSendsNothing) {
    const BetweenSummons& c = GetParam();
    // Ten tickets pay for two single summons, the most that a row of the table lets through.
    serveItems({{0, kTicket, 10}});
    // Set before the first summon, so that its request is still unanswered when the second one is
    // confirmed.
    server_.city().setMode(595, AnswerMode::Withhold);
    summonOnce();
    summonOnce();
    flushed();
    EXPECT_EQ(sentCount(595), 1u);
    // Result 0 would be an answer too, so "no answer" is marked by -1 and the test is for zero and
    // up.
    if (c.answerResult >= 0) {
        CommonAnswer a;
        a.set_result(static_cast<uint32_t>(c.answerResult));
        ASSERT_TRUE(server_.sendMessage(596, a));
        // The server withholds its own answer, so the test sends one. The end of the wait shows
        // that the client has handled it; a third summon pressed earlier would still meet the
        // unanswered first.
        ASSERT_TRUE(pump([] { return !fightNS::WaitUtil::waiting(); })) << "no summon answer";
    }
    if (c.reportedId != 0) reportNoAnswer(c.reportedId);
    summonOnce();
    flushed();
    // The third summon decides the row. With nothing in between, or a report naming 601, the count
    // stays at 1; after the refusal or the report naming 595 it reaches 2.
    EXPECT_EQ(sentCount(595), c.summons);
}

INSTANTIATE_TEST_SUITE_P(Between, SummonOneOut,
                         ::testing::Values(BetweenSummons{"OnceNothing", "onCall1Click", -1, 0, 1},
                                           BetweenSummons{"TenNothing", "onCall2Click", -1, 0, 1},
                                           BetweenSummons{"AnotherRequestsReport", "onCall1Click", -1, 601, 1},
                                           BetweenSummons{"ARefusal", "onCall1Click", 49, 0, 2},
                                           BetweenSummons{"ItsReportAfterADrop", "onCall2Click", -1, 595, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

class BossNotice : public BossScreenTest {
protected:
    BossTips2Mediator* open(int kind, const std::string& name, unsigned bossId, int secondsLeft) {
        auto* tip = dynamic_cast<BossTips2Mediator*>(townScreens()->getMediator(BossTips2Mediator::kScreen, true));
        if (tip == nullptr) return nullptr;
        tip->registerTarget(parent_);
        tip->setBossType(kind, name, bossId);
        tip->setVisible(true);
        // The seconds are not handed to the notice, they just decide whether its countdown is
        // started. 60 therefore means a counting notice and 300 one that stands still.
        if (secondsLeft <= 60) tip->startTimePlay();
        return tip;
    }
    static BossTips2Mediator* notice() {
        return dynamic_cast<BossTips2Mediator*>(townScreens()->getMediator(BossTips2Mediator::kScreen, false));
    }
};

// Kind 2 takes the name from the boss's row, so "ignored" must not appear. Kind 1 shows the name
// it is given and needs no boss id.
TEST_F(BossNotice, NamesTheSummonedBossFromItsRowAndTheWorldBossAsGiven) {
    BossTips2Mediator* tip = open(2, "ignored", kGorm, 60);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(labelText(tip->node("label1")), "Gorm已被召唤，快去挑战");
    EXPECT_TRUE(shown(tip->node("call_boss")));
    EXPECT_TRUE(shown(tip->node("label4")));
    EXPECT_FALSE(shown(tip->node("world_boss")));
    EXPECT_TRUE(tip->isVisiable());
    // Without the release the second open() would find the notice already set up for the summoned
    // boss.
    townScreens()->releaseMediator(BossTips2Mediator::kScreen);
    tip = open(1, "Ragnar", 0, 300);
    EXPECT_EQ(labelText(tip->node("label1")), "Ragnar即将出现");
    EXPECT_TRUE(shown(tip->node("world_boss")));
    EXPECT_FALSE(shown(tip->node("call_boss")));
}

// The limit of 59 bytes holds for the whole line. 25 characters are 75 bytes; 19 of them take 57,
// and a twentieth would need 60. The two bytes left over stay unused, and the words that normally
// follow the name are cut off too.
TEST_F(BossNotice, ALongNameIsCutBeforeACharacterThatDoesNotFit) {
    std::string name;
    for (int i = 0; i < 25; ++i) name += "龍";  // 3 bytes each
    BossTips2Mediator* tip = open(1, name, 0, 300);
    std::string nineteen;
    for (int i = 0; i < 19; ++i) nineteen += "龍";  // 57 of the 59 bytes
    EXPECT_EQ(labelText(tip->node("label1")), nineteen);
}

TEST_F(BossNotice, CountsDownFromSixtyAndClosesAtZero) {
    BossTips2Mediator* tip = open(1, "Ragnar", 0, 60);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(labelText(tip->node("time")), "60秒");
    // 59.5 seconds are left and the label drops the fraction, so it reads 59.
    frame(0.5f);
    EXPECT_EQ(labelText(tip->node("time")), "59秒");
    // 59.5 - 59.1 leaves 0.4 seconds: the label already reads 0, but the notice stays until the
    // time has really run out.
    frame(59.1f);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(labelText(tip->node("time")), "0秒") << "0.4 s left";
    frame(0.5f);
    // Looked up afresh, because the notice has closed and the old pointer must not be used any
    // more.
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(BossNotice, FiveMinutesAheadItDoesNotCount) {
    BossTips2Mediator* tip = open(1, "Ragnar", 0, 300);
    // Longer than the full 60 seconds, so a notice that was counting would have closed by now.
    frame(70.0f);
    ASSERT_EQ(notice(), tip);
    EXPECT_FALSE(tip->isCounting());
    EXPECT_EQ(labelText(tip->node("time")), "");
}

TEST_F(BossNotice, TheWorldBossButtonOpensTheWorldBossesAndCloses) {
    open(1, "Ragnar", 0, 300);
    ASSERT_NE(notice(), nullptr);
    press(notice()->getView(), "onMaterialUp");
    EXPECT_EQ(notice(), nullptr);
    auto* world = dynamic_cast<fightNS::WorldBossUIMediator*>(townScreens()->getMediator(167, false));
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getView()->getParent(), parent_);
}

TEST_F(BossNotice, TheSummonedBossButtonAsksForTheFightAndRefusalsClose) {
    BossTips2Mediator* tip = open(2, "", kGorm, 60);
    press(tip->getView(), "onMaterialUp");
    const auto r = sentAt<BossRaidCreateRequest>(597, 0);
    EXPECT_EQ(r.type(), 2u);
    EXPECT_EQ(r.id(), static_cast<uint32_t>(kGorm));
    ASSERT_EQ(notice(), tip) << "the notice waits for the answer";
    auto* model = static_cast<fightNS::BossTips2Model*>(tip->getModle());
    // Result 9 has no text and leaves the notice open, unlike the four refusals below.
    BossRaidCreateAnswer silent;
    silent.set_result(9);
    TEvent e;
    // The event carries a bare pointer to the answer, which has to outlive the handler call.
    e.data = &silent;
    model->onCreateAnswer(&e);
    ASSERT_EQ(notice(), tip);
    struct Refusal {
        uint32_t result;
        const char* text;
    };
    for (const Refusal& c : {Refusal{44, "膜拜冷却中"}, Refusal{48, "进入次数已满"}, Refusal{50, "首领已被击败"},
                             Refusal{51, "首领尚未开启"}}) {
        // Each refusal closes the notice, so every pass opens it again. 300 keeps the countdown
        // out of it.
        BossTips2Mediator* shownTip = open(2, "", kGorm, 300);
        BossRaidCreateAnswer a;
        a.set_result(c.result);
        e.data = &a;
        static_cast<fightNS::BossTips2Model*>(shownTip->getModle())->onCreateAnswer(&e);
        EXPECT_EQ(noticeText(), c.text) << c.result;
        EXPECT_EQ(notice(), nullptr) << c.result;
    }
}

}  // namespace

namespace {

// The fight spends one of the boss's entries: a second press of the notice's button before the
// fight's answer sends nothing; a refusal that leaves the notice up, or its report after a drop,
// lets it go again.
TEST_F(BossNotice, ASecondPressBeforeTheFightsAnswerSendsNothing) {
    BattleWorld w = server_.battle().world();
    w.bossCreateResult = 9;  // refused without a notice: the notice stays
    server_.battle().setWorld(w);
    BossTips2Mediator* tip = open(2, "", kGorm, 300);
    ASSERT_NE(tip, nullptr);
    // A refusal with result 9 changes nothing on the screen, so its arrival can be seen only by
    // listening for 598. The recorder has to listen before the first press.
    DispatchRecorder answers;
    answers.listen(598);
    for (const SecondTapCase& c : kSecondTapCases) {
        SCOPED_TRACE(c.name);
        server_.battle().setMode(597, firstTapMode(c.after));
        // One notice serves all the cases and the counts keep growing, so each case measures from
        // where it began.
        const size_t before = sentCount(597), heard = answers.withId(598).size();
        press(tip->getView(), "onMaterialUp");
        ASSERT_TRUE(await([&] { return sentCount(597) == before + 1; }));
        if (c.after == SecondTapAfter::Refusal) {
            ASSERT_TRUE(await([&] { return answers.withId(598).size() == heard + 1; }));
        }
        reportIfDropped(c.after, 597);
        press(tip->getView(), "onMaterialUp");
        flushed();
        EXPECT_EQ(sentCount(597), before + c.sentAfterTwo);
        if (c.after == SecondTapAfter::Refusal) {
            // After a refusal the second press is sent as well. Its answer is awaited here, or it
            // would be counted in the next case.
            ASSERT_TRUE(await([&] { return answers.withId(598).size() == heard + 2; }));
        }
        reportNoAnswer(597, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        ASSERT_EQ(notice(), tip);
    }
}

}  // namespace

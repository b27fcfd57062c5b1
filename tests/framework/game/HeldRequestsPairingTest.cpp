// How answers end the requests they answer, driven straight through the account of requests:
// each case sends and answers in a given order, then the link drops, and the requests that
// the drop reports are exactly those still out by the rule worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "game/HeldRequests.h"

namespace {

using fightNS::HeldRequests;

// Collects every report the account gives.
struct Reports {
    Reports() { TMessage::getInstance()->listenMsg(HeldRequests::kMsgNotResent, handle); }
    ~Reports() { TMessage::getInstance()->removeMsg(HeldRequests::kMsgNotResent, handle); }
    void on(TEvent* event) { tickets.push_back(static_cast<const HeldRequests::NoAnswer*>(event->data)->ticket); }
    std::vector<HeldRequests::Ticket> tickets;
    TEventHandle<Reports> handle{this, &Reports::on};
};

// 'S' a request of `id` goes out whole; 'A' an answer of `id` comes.
struct Step {
    char op;
    int id;
};

struct PairingCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<size_t> outAtTheDrop;  // the sends (by their place among the sends) still out
};

class Pairing : public ::testing::TestWithParam<PairingCase> {
protected:
    void SetUp() override { held().setInGame(true); }
    void TearDown() override {
        held().dropAll("test over");
        held().setInGame(false);
    }
    static HeldRequests& held() { return HeldRequests::instance(); }
};

// None of the ids below is asked again after a drop, so each one out is reported.
TEST_P(Pairing, TheDropReportsExactlyTheRequestsNoAnswerEnded) {
    const PairingCase& c = GetParam();
    std::vector<HeldRequests::Ticket> sent;
    for (const Step& s : c.steps) {
        if (s.op == 'S') {
            held().sendStarts();
            held().sent(s.id, std::string());
            sent.push_back(held().lastTicket());
        } else {
            held().arrived(s.id);
        }
    }
    EXPECT_EQ(held().outCount(), c.outAtTheDrop.size());
    std::vector<HeldRequests::Ticket> expected;
    for (size_t at : c.outAtTheDrop) expected.push_back(sent.at(at));
    Reports reports;
    held().onLinkLost({});
    EXPECT_EQ(reports.tickets, expected);
}

INSTANTIATE_TEST_SUITE_P(Orders, Pairing, ::testing::Values(
    PairingCase{"twoBagAsksAnsweredInTurn", {{'S', 26}, {'A', 27}, {'S', 26}, {'A', 27}}, {}},
    PairingCase{"twoBagAsksOutOneAnswered", {{'S', 26}, {'S', 26}, {'A', 27}}, {1}},
    PairingCase{"potionPurchasePotionInTheServersOrder",
                {{'S', 400}, {'S', 196}, {'S', 400}, {'A', 195}, {'A', 195}, {'A', 197}, {'A', 195}}, {}},
    PairingCase{"potionPurchasePotionThePurchaseHearing197First",
                {{'S', 400}, {'S', 196}, {'S', 400}, {'A', 195}, {'A', 197}, {'A', 195}, {'A', 195}}, {}},
    PairingCase{"potionPurchasePotionDropAfterTheFirstPotion",
                {{'S', 400}, {'S', 196}, {'S', 400}, {'A', 195}}, {1, 2}},
    PairingCase{"aPurchaseHalfAnsweredIsStillOut", {{'S', 196}, {'A', 197}}, {0}},
    PairingCase{"aPurchaseHeardOnly197EndsWhenTheNextHears197",
                {{'S', 196}, {'A', 197}, {'S', 196}, {'A', 197}, {'A', 195}}, {}},
    PairingCase{"anItemUseAnsweredAfterABagAskOfALaterSend",
                {{'S', 194}, {'S', 26}, {'A', 27}, {'A', 195}}, {}},
    PairingCase{"anUnansweredPotionIsOut", {{'S', 400}}, {0}},
    PairingCase{"theBagSortEndsWithTheBagPart", {{'S', 401}, {'A', 27}}, {}},
    PairingCase{"anUnansweredBagSortIsOut", {{'S', 401}}, {0}},
    PairingCase{"aBagAskAndABagSortShareTheBagPart", {{'S', 26}, {'S', 401}, {'A', 27}}, {1}},
    PairingCase{"theSkillBarSaveEndsWithItsAnswer", {{'S', 272}, {'A', 273}}, {}},
    PairingCase{"anUnansweredSkillBarSaveIsOut", {{'S', 272}}, {0}},
    PairingCase{"theTownBossRankingUnder604", {{'S', 607}, {'A', 604}}, {}},
    PairingCase{"theTownBossRankingUnder608", {{'S', 607}, {'A', 608}}, {}},
    PairingCase{"bothRankingsUnder604", {{'S', 603}, {'S', 607}, {'A', 604}, {'A', 604}}, {}},
    PairingCase{"theDragonPointUnderTheDragonList", {{'S', 177}, {'S', 179}, {'A', 178}}, {1}},
    PairingCase{"aBattleSyncIsNeverOut", {{'S', 686}, {'S', 684}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

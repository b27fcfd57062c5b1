// The reward-mail store against a local HTTP service: the list request's query, how a reply
// becomes mails (and which replies give none), the once-per-clear fetch, and the claims: in
// order, counted only on a whole 2xx reply, a failed one keeping its mail.
#include "../../../common/KitLog.h"
#include "RewardMailFixture.h"

namespace {

using namespace rewardmail;

using EmailDataCgiManageTest = RewardMailTest;

// fetch() returns only when no transfer is pending, so the request log and the list can both be
// read straight away. The query is compared as one string, which pins the order of its parameters
// as well as their values.
TEST_F(EmailDataCgiManageTest, TheListReplyBecomesOneMailWithItsGoldAndItsItem) {
    http_.answerJson(kListPath, kOneMail);
    const std::vector<EmailData>& list = fetch();
    const auto asked = http_.requestsFor(kListPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].query, "player_id=4242&channel=1000&server_id=3");
    ASSERT_EQ(list.size(), 1u);
    const EmailData& m = list[0];
    EXPECT_EQ(m.mailId, 7u);
    EXPECT_EQ(m.sendTime, 100u);
    // The reply holds two items. Item 83300 with amount 500 becomes gold and leaves no entry in
    // itemIds, while 10001 stays an item whose count of 1 sits at the same index in itemCounts.
    EXPECT_EQ(m.gold, 500);
    EXPECT_EQ(m.diamonds, 0);
    EXPECT_EQ(m.itemIds, std::vector<uint32_t>{10001});
    EXPECT_EQ(m.itemCounts, std::vector<uint32_t>{1});
    EXPECT_EQ(m.title, "Gift");
    EXPECT_EQ(m.senderName, "Staff");
    EXPECT_EQ(m.content, "Thanks");
    EXPECT_TRUE(m.fromHttp);
    EXPECT_EQ(m.attachmentState, 2);  // held until claimed
}

// The parser is called directly on a string, so this test needs neither the fixture nor a server.
TEST(RewardMailReplies, EachCurrencyIdSetsItsAmountAndTheLastRepeatWins) {
    std::vector<EmailData> list;
    ASSERT_TRUE(EmailDataCgiManage::readRewardMails(
        R"({"code":0,"reward":[{"id":1,"title":"","sender":"","msg":"","ts":5,"item":[)"
        R"({"item_id":83300,"item_num":1},{"item_id":83301,"item_num":2},{"item_id":83302,"item_num":3},)"
        R"({"item_id":83303,"item_num":4},{"item_id":87300,"item_num":5},{"item_id":83300,"item_num":9}]}]})",
        list));
    ASSERT_EQ(list.size(), 1u);
    // Item 83300 appears twice, first with 1 and at the end with 9. The amount is set and not
    // added up, so gold is 9 and not 10.
    EXPECT_EQ(list[0].gold, 9);
    EXPECT_EQ(list[0].dragonSouls, 2);
    EXPECT_EQ(list[0].stamina, 3);
    EXPECT_EQ(list[0].arenaCoins, 4);
    EXPECT_EQ(list[0].diamonds, 5);
    EXPECT_TRUE(list[0].itemIds.empty());
}

// Four entries are bad in different ways: an id given as text, no id at all, a negative item_id,
// and a bare number in place of a mail. One bad item drops its whole mail, yet the call still
// returns true and keeps mail 4.
TEST(RewardMailReplies, AMailWithAMemberMissingOrMistypedIsSkippedAndTheOthersKept) {
    std::vector<EmailData> list;
    ASSERT_TRUE(EmailDataCgiManage::readRewardMails(
        R"({"code":0,"reward":[{"id":"1","title":"","sender":"","msg":"","ts":5,"item":[]},)"
        R"({"title":"","sender":"","msg":"","ts":5,"item":[]},)"
        R"({"id":3,"title":"","sender":"","msg":"","ts":5,"item":[{"item_id":-4,"item_num":1}]},)"
        R"(7,)" + mailJson(4, 6) + "]}",
        list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].mailId, 4u);
}

struct BadListCase {
    const char* name;
    LocalHttpServer::Reply reply;
    const char* line;  // what the log says of it
};

class RewardMailBadLists : public EmailDataCgiManageTest, public ::testing::WithParamInterface<BadListCase> {};

// Each bad reply gives no mail and a line that says what was wrong with it.
TEST_P(RewardMailBadLists, GiveNoMails) {
    // The stalled case waits 2,500 ms, so a limit of one second makes it end as a timeout. The
    // limit has to be set before fetch() starts the transfer; TearDown puts the default back.
    fightNS::ServerManager::getInstance()->setTransferTimeout(1);
    KitLog log;
    http_.answer(kListPath, GetParam().reply);
    EXPECT_TRUE(fetch().empty());
    // One request is expected even after a failure, so a bad list reply is not asked for again by
    // itself.
    EXPECT_EQ(http_.requestsFor(kListPath).size(), 1u);
    EXPECT_TRUE(KitLog::has(std::string("reward mails: ") + GetParam().line)) << GetParam().line;
    // This is libcurl's own wording for a write callback that refuses data. An oversized reply has
    // to be logged with the store's reason and not with that misleading text about a disk.
    EXPECT_FALSE(KitLog::has("Failed writing received data to disk"));
}

LocalHttpServer::Reply reply(int status, const std::string& body, LocalHttpServer::Mode mode = LocalHttpServer::Mode::Whole) {
    LocalHttpServer::Reply r;
    r.status = status;
    r.body = body;
    r.mode = mode;
    r.stallMs = 2500;
    r.oversizeBytes = 2048;
    return r;
}

// Several cases carry a mail that would otherwise be accepted, so just one thing is wrong in each:
// the code in the first two, the status in notFound, the delay in the stalled one. 2,048 bytes is
// a single byte over the limit of 2,047.
INSTANTIATE_TEST_SUITE_P(Replies, RewardMailBadLists, ::testing::Values(
    BadListCase{"codeOne", reply(200, R"({"code":1,"reward":[)" + mailJson(7, 100) + "]}"), "the reply lists no mails"},
    BadListCase{"codeAsText", reply(200, R"({"code":"0","reward":[)" + mailJson(7, 100) + "]}"), "the reply lists no mails"},
    BadListCase{"notJson", reply(200, "<html>no</html>"), "the reply lists no mails"},
    BadListCase{"anArray", reply(200, "[1,2]"), "the reply lists no mails"},
    BadListCase{"notFound", reply(404, kOneMail), "HTTP status 404"},
    BadListCase{"stalledPastTheTimeout", reply(200, kOneMail, LocalHttpServer::Mode::Stall), "timed out"},
    BadListCase{"oneBytePastTheBuffer", reply(200, padded(2048)), "reply longer than 2047 bytes refused"},
    BadListCase{"farPastTheBuffer", reply(200, "", LocalHttpServer::Mode::Oversize), "reply longer than 2047 bytes refused"}),
    [](const auto& info) { return std::string(info.param.name); });

// A redirect is not followed and is no list or claim, though libcurl reports it as a transfer
// that went well; the error statuses are refused before the status is read.
struct StatusCase {
    const char* name;
    int status;
    bool taken;
};

// Two tests share this fixture, so each status below is run once against the list and once against
// a claim.
class RewardMailStatus : public EmailDataCgiManageTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(RewardMailStatus, OnlyA2xxReplyGivesTheList) {
    // The body is the good one-mail reply, which leaves the status as the only ground for refusing
    // it.
    http_.answer(kListPath, reply(GetParam().status, kOneMail));
    EXPECT_EQ(fetch().size(), GetParam().taken ? 1u : 0u);
    EXPECT_EQ(http_.requestsFor(kListPath).size(), 1u);
}

TEST_P(RewardMailStatus, OnlyA2xxReplyCountsAClaim) {
    http_.answerJson(kListPath, kOneMail);
    ASSERT_EQ(fetch().size(), 1u);
    // The list must already have arrived with a good reply, because the claim is judged by whether
    // its mail leaves the list. The body says code 0, so a refusal can come only from the status.
    http_.answer(kClaimPath, reply(GetParam().status, R"({"code":0})"));
    mails()->requestGetEmailCgi(7);
    settle();
    EXPECT_EQ(http_.requestsFor(kClaimPath).size(), 1u);
    EXPECT_EQ(mails()->getEmailList().size(), GetParam().taken ? 0u : 1u);
}

// 299 and 300 stand on either side of the upper end of the accepted range.
INSTANTIATE_TEST_SUITE_P(Statuses, RewardMailStatus, ::testing::Values(
    StatusCase{"ok", 200, true},
    StatusCase{"lastOfTheSuccesses", 299, true},
    StatusCase{"multipleChoices", 300, false},
    StatusCase{"found", 302, false},
    StatusCase{"notFound", 404, false},
    StatusCase{"unavailable", 503, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmailDataCgiManageTest, AReplyFillingTheBufferToItsLastByteIsRead) {
    // 2,047 bytes: the most the buffer keeps with its terminating zero.
    http_.answerJson(kListPath, padded(2047));
    EXPECT_EQ(fetch().size(), 1u);
}

// The second fetch() finds nothing pending and returns the list already held. clear() drops both
// the mails and the requested mark, so the third fetch() sends again and the total becomes two.
TEST_F(EmailDataCgiManageTest, ASecondRequestBeforeClearSendsNothing) {
    http_.answerJson(kListPath, kOneMail);
    fetch();
    fetch();
    EXPECT_EQ(http_.requestsFor(kListPath).size(), 1u);
    EXPECT_EQ(mails()->getEmailList().size(), 1u);
    mails()->clear();
    EXPECT_TRUE(mails()->getEmailList().empty());
    EXPECT_FALSE(mails()->isListRequested());
    fetch();
    EXPECT_EQ(http_.requestsFor(kListPath).size(), 2u);
}

TEST_F(EmailDataCgiManageTest, ClaimingAllSendsOneClaimPerMailInListOrderAndEmptiesTheList) {
    // The ids 9, 3 and 5 are in no sorted order, so claims sent by ascending or descending id
    // would not match the expected queries.
    http_.answerJson(kListPath, R"({"code":0,"reward":[)" + mailJson(9, 1) + "," + mailJson(3, 2) + "," +
                                    mailJson(5, 3) + "]}");
    ASSERT_EQ(fetch().size(), 3u);
    mails()->requestOneTimeGetAllEmail();
    settle();
    EXPECT_EQ(claimQueries(), (std::vector<std::string>{"channel=1000&player_id=4242&id=9&server_id=3",
                                                        "channel=1000&player_id=4242&id=3&server_id=3",
                                                        "channel=1000&player_id=4242&id=5&server_id=3"}));
    EXPECT_TRUE(mails()->getEmailList().empty());
    // Emptying the list through claims is not the same as clear(): the list still counts as
    // requested.
    EXPECT_TRUE(mails()->isListRequested());
}

TEST_F(EmailDataCgiManageTest, AFailedClaimKeepsItsMailAndADoneOneRemovesIt) {
    http_.answerJson(kListPath, R"({"code":0,"reward":[)" + mailJson(9, 1) + "," + mailJson(3, 2) + "]}");
    ASSERT_EQ(fetch().size(), 2u);
    http_.answer(kClaimPath, reply(500, "{}"));
    mails()->requestGetEmailCgi(9);
    settle();
    ASSERT_EQ(mails()->getEmailList().size(), 2u);
    // The status and the code in this reply both say success, but the body is cut short. The claim
    // must not count, or the mail would vanish on a reply that never fully arrived.
    http_.answer(kClaimPath, reply(200, R"({"code":0})", LocalHttpServer::Mode::Truncated));
    mails()->requestGetEmailCgi(9);
    settle();
    ASSERT_EQ(mails()->getEmailList().size(), 2u);
    http_.answerJson(kClaimPath, R"({"code":0})");
    mails()->requestGetEmailCgi(9);
    settle();
    ASSERT_EQ(mails()->getEmailList().size(), 1u);
    EXPECT_EQ(mails()->getEmailList()[0].mailId, 3u);
    // All three attempts reached the server, so a failed claim does not block a later one for the
    // same mail.
    EXPECT_EQ(http_.requestsFor(kClaimPath).size(), 3u);
}

// The claim succeeds through the fixture's default answer, and still the mail stays. Unlike
// requestGetEmailCgi, this call leaves the removal to its caller.
TEST_F(EmailDataCgiManageTest, ClaimingOneForTheAllPathKeepsTheList) {
    http_.answerJson(kListPath, R"({"code":0,"reward":[)" + mailJson(9, 1) + "]}");
    ASSERT_EQ(fetch().size(), 1u);
    mails()->requestAllGetEmailCgi(9);
    settle();
    EXPECT_EQ(http_.requestsFor(kClaimPath).size(), 1u);
    EXPECT_EQ(mails()->getEmailList().size(), 1u);
}

}  // namespace

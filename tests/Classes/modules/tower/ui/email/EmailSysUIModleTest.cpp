// The mail box's list: the game server's mails of a list answer merged with the reward mails,
// newest first; template mails worded from their send-mail row or left out without it; a
// template text kept within its limit at a character's start; a failed answer keeps the list.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "MailListAnswer.pb.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/email/EmailSysUIModle.h"
#include "support/TableRows.h"
#include "../social/RewardMailFixture.h"

namespace {

using fightNS::EmailSysUIModle;
using namespace rewardmail;

// Appends an unread mail of type 0, nothing received, to the answer and returns the entry inside
// it. The answer owns the entry, so a test can change it in place, as long as it does so before
// the model reads the answer.
MailEntry* serverMail(MailListAnswer& a, uint64_t id, uint32_t sent) {
    MailEntry* e = a.add_mailentry();
    e->set_mailid(id);
    e->set_sendtime(sent);
    e->set_attachreceived(0);
    e->set_readed(0);
    MailData* d = e->mutable_maildata();
    d->set_type(0);
    d->set_title("server " + std::to_string(id));
    return e;
}

// The title and content are fixed arrays in the row, so the copy is bounded by their size. Going
// through "%s" keeps percent signs as written: "100%%" enters the row with both signs and becomes
// "100%" only when the model words the mail.
tagSendMailSet templateRow(int id, const char* title, const char* content) {
    tagSendMailSet r = tableRow<tagSendMailSet>(id);
    std::snprintf(r.title, sizeof r.title, "%s", title);
    std::snprintf(r.content, sizeof r.content, "%s", content);
    return r;
}

using EmailListTest = RewardMailTest;

// The reward mail's time, 150, lies between the server's 100 and 200, so appending one list to the
// other could not give this order. The server mails are also added oldest first. The reward mail
// has to be fetched before the answer is handled, because the merge uses what is already held.
TEST_F(EmailListTest, ServerAndRewardMailsListNewestFirst) {
    http_.answerJson(kListPath, R"({"code":0,"reward":[)" + mailJson(7, 150) + "]}");
    ASSERT_EQ(fetch().size(), 1u);
    MailListAnswer a;
    a.set_result(0);
    serverMail(a, 1, 100);
    serverMail(a, 2, 200);
    EmailSysUIModle model;
    ASSERT_TRUE(model.onUpdateEmailList(a));
    const auto& list = model.getMailList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].sendTime, 200u);
    EXPECT_EQ(list[1].sendTime, 150u);
    EXPECT_TRUE(list[1].fromHttp);
    EXPECT_EQ(list[1].mailId, 7u);
    EXPECT_EQ(list[2].sendTime, 100u);
    EXPECT_FALSE(list[2].fromHttp);
}

// Each amount is different, so a value landing in the wrong field shows. Some names change on the
// way: power becomes stamina, competitivegold arenaCoins and dragonsoul dragonSouls.
TEST(EmailList, AServerMailKeepsItsStateCurrenciesAndItems) {
    mails()->clear();  // no reward mails
    MailListAnswer a;
    a.set_result(0);
    MailEntry* e = serverMail(a, 5, 10);
    e->set_readed(1);
    e->set_attachreceived(2);
    MailData* d = e->mutable_maildata();
    d->set_content("hello");
    d->set_sendername("ignored for a plain mail");
    d->set_gold(500);
    d->set_diamond(3);
    d->set_power(20);
    d->set_competitivegold(40);
    d->set_dragonsoul(60);
    // Ids and counts travel as two separate lists matched by position: 10001 goes with 2 and 70010
    // with 9.
    d->add_attachitemid(10001);
    d->add_attachitemnum(2);
    d->add_attachitemid(70010);
    d->add_attachitemnum(9);
    EmailSysUIModle model;
    ASSERT_TRUE(model.onUpdateEmailList(a));
    ASSERT_EQ(model.getMailList().size(), 1u);
    const fightNS::EmailData& m = model.getMailList()[0];
    EXPECT_EQ(m.mailId, 5u);
    EXPECT_EQ(m.readFlag, 1);
    EXPECT_EQ(m.attachmentState, 2);
    EXPECT_EQ(m.gold, 500);
    EXPECT_EQ(m.diamonds, 3);
    EXPECT_EQ(m.stamina, 20);
    EXPECT_EQ(m.arenaCoins, 40);
    EXPECT_EQ(m.dragonSouls, 60);
    EXPECT_EQ(m.content, "hello");
    EXPECT_EQ(m.title, "server 5");
    EXPECT_EQ(m.senderName, "");
    EXPECT_EQ(m.itemIds, (std::vector<uint32_t>{10001, 70010}));
    EXPECT_EQ(m.itemCounts, (std::vector<uint32_t>{2, 9}));
}

TEST(EmailList, ATemplateMailIsWordedFromItsRowOrLeftOutWithoutIt) {
    mails()->clear();  // no reward mails
    TableRows<tagSendMailSet> rows(fightNS::GameConfigData::getInstance()->m_SendMailSet,
                                   {templateRow(31, "Arena", "Dear %s, rank %s: 100%% yours")});
    MailListAnswer a;
    a.set_result(0);
    // Both mails are alike except for their row. Row 31 exists and its mail has id 131; row 32
    // does not, so mail 132 must be missing from the list.
    for (uint64_t row : {31u, 32u}) {
        MailEntry* e = serverMail(a, 100 + row, 50);
        MailData* d = e->mutable_maildata();
        d->set_type(1);
        d->set_mailid(row);
        d->set_sendername("System");
        // The mail's own content is filled with conversion marks to prove that it is not used: the
        // expected wording comes from the row's content alone.
        d->set_content("%n%s unused");
        // The arguments replace the row's "%s" marks in order, "Ann" first and "3" second.
        d->add_argv("Ann");
        d->add_argv("3");
    }
    EmailSysUIModle model;
    ASSERT_TRUE(model.onUpdateEmailList(a));
    ASSERT_EQ(model.getMailList().size(), 1u);
    const fightNS::EmailData& m = model.getMailList()[0];
    EXPECT_EQ(m.mailId, 131u);
    EXPECT_EQ(m.content, "Dear Ann, rank 3: 100% yours");
    EXPECT_EQ(m.title, "Arena");
    EXPECT_EQ(m.senderName, "System");
}

// With "%s" as the whole row, the worded text is the argument itself. Its first 4,095 bytes would
// end on the first byte of the three-byte character, so the cut moves back to 4,094 and the tail
// goes too.
TEST(EmailList, ATemplateTextPastItsLimitIsCutBeforeTheCharacterItWouldSplit) {
    mails()->clear();  // no reward mails
    TableRows<tagSendMailSet> rows(fightNS::GameConfigData::getInstance()->m_SendMailSet,
                                   {templateRow(31, "Long", "%s")});
    MailListAnswer a;
    a.set_result(0);
    MailEntry* e = serverMail(a, 9, 50);
    e->mutable_maildata()->set_type(1);
    e->mutable_maildata()->set_mailid(31);
    // 4,094 bytes, then a three-byte character across the 4,095-byte limit.
    e->mutable_maildata()->add_argv(std::string(4094, 'a') + "\xE4\xB8\xAD" + "tail");
    EmailSysUIModle model;
    ASSERT_TRUE(model.onUpdateEmailList(a));
    ASSERT_EQ(model.getMailList().size(), 1u);
    EXPECT_EQ(model.getMailList()[0].content, std::string(4094, 'a'));
}

TEST(EmailList, CuttingStopsAtACharactersStart) {
    // The literal is split before the c because a hex escape takes in every hex digit that
    // follows, and c is one.
    const std::string text = "ab\xE4\xB8\xAD" "c";  // a, b, a three-byte character, c
    EXPECT_EQ(fightNS::cutAtCharacter(text, 10), text);
    // The text has six bytes, the long character filling the third to the fifth. A limit of 5 ends
    // just after it and keeps it; 4 and 3 fall inside it and drop back to 2; 10 is past the end
    // and changes nothing.
    EXPECT_EQ(fightNS::cutAtCharacter(text, 5), "ab\xE4\xB8\xAD");
    EXPECT_EQ(fightNS::cutAtCharacter(text, 4), "ab");
    EXPECT_EQ(fightNS::cutAtCharacter(text, 3), "ab");
    EXPECT_EQ(fightNS::cutAtCharacter(text, 2), "ab");
}

TEST(EmailList, AFailedAnswerKeepsTheListAsItWas) {
    mails()->clear();  // no reward mails
    MailListAnswer a;
    a.set_result(0);
    serverMail(a, 1, 100);
    EmailSysUIModle model;
    ASSERT_TRUE(model.onUpdateEmailList(a));
    MailListAnswer failed;
    failed.set_result(4);
    // The failed answer carries a newer mail, so a model that read the entries in spite of the
    // result would show mail 2 here.
    serverMail(failed, 2, 300);
    EXPECT_FALSE(model.onUpdateEmailList(failed));
    ASSERT_EQ(model.getMailList().size(), 1u);
    EXPECT_EQ(model.getMailList()[0].mailId, 1u);
}

}  // namespace

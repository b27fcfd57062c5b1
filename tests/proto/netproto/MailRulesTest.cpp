/*
 * Checks the mail rules in two parts: filling a text template with string arguments, and reading a
 * mail list. The template cases run from a table through one parameterised test, which copies the
 * arguments into a protobuf repeated field before calling fillMailTemplate. The list tests build a
 * MailListAnswer with addMail and then check the order, the unread flag and the attachment flag.
 * Each test builds its own message, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MailListAnswer.pb.h"
#include "MailRules.h"

namespace {

// One row of the template table: the name becomes the test name suffix and must be unique, format
// and argv are the input, and shown is the exact text expected.
struct TemplateCase {
    const char* name;
    const char* format;
    std::vector<std::string> argv;
    const char* shown;
};

class MailTemplate : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(MailTemplate, FillsOnlyWithTheGivenStrings) {
    const TemplateCase& c = GetParam();
    google::protobuf::RepeatedPtrField<std::string> argv;
    for (const auto& a : c.argv) *argv.Add() = a;
    EXPECT_EQ(fillMailTemplate(c.format, argv), c.shown);
}

// With no arguments the text comes back untouched, so even "%%" stays doubled; with at least one
// argument "%%" turns into "%". Only "%s" takes an argument, and "%d" is left as it is. At most
// five are filled: the sixth mark stays although a sixth argument is given. Filled text is not
// scanned again, so the argument "%s%n" appears literally, and a lone "%" at the end is kept.
INSTANTIATE_TEST_SUITE_P(Texts, MailTemplate, ::testing::Values(
    TemplateCase{"noArgumentsKeepsMarks", "You got %s and %d%%", {}, "You got %s and %d%%"},
    TemplateCase{"inOrder", "%s beat %s", {"Ann", "Bo"}, "Ann beat Bo"},
    TemplateCase{"moreMarksThanArguments", "%s, %s and %s", {"Ann"}, "Ann, %s and %s"},
    TemplateCase{"atMostFive", "%s%s%s%s%s%s", {"1", "2", "3", "4", "5", "6"}, "12345%s"},
    TemplateCase{"percentAndOtherMarks", "%s won 50%% %d", {"Ann"}, "Ann won 50% %d"},
    TemplateCase{"argumentWithMarksIsNotReformatted", "%s!", {"%s%n"}, "%s%n!"},
    TemplateCase{"trailingPercent", "rate %s %", {"9"}, "rate 9 %"}),
    [](const auto& info) { return std::string(info.param.name); });

// Appends one mail holding just the four fields that these tests vary. The returned entry belongs
// to the answer, so the caller must not delete it.
MailEntry* addMail(MailListAnswer& a, uint64_t id, uint32_t sent, uint32_t readed, uint32_t attach) {
    MailEntry* m = a.add_mailentry();
    m->set_mailid(id);
    m->set_sendtime(sent);
    m->set_readed(readed);
    m->set_attachreceived(attach);
    return m;
}

// Mails 2 and 4 share the time 300 and must keep their order in the list, so the sort has to be
// stable on equal times. The times 100, 300, 200, 300 give the ids 2, 4, 3, 1.
TEST(MailList, NewestFirst) {
    MailListAnswer a;
    addMail(a, 1, 100, 1, 0);
    addMail(a, 2, 300, 1, 0);
    addMail(a, 3, 200, 1, 0);
    addMail(a, 4, 300, 1, 0);
    auto mails = mailsNewestFirst(a);
    ASSERT_EQ(mails.size(), 4u);
    EXPECT_EQ(mails[0]->mailid(), 2u);
    EXPECT_EQ(mails[1]->mailid(), 4u);
    EXPECT_EQ(mails[2]->mailid(), 3u);
    EXPECT_EQ(mails[3]->mailid(), 1u);
}

// A mail that was read but has attach 2 does not raise the flag; adding an unread one without
// attachments does. The attachment check is independent of reading: it is true for the value 2 on
// the read mail and false for 0 on the unread one.
TEST(MailList, RedPointOnlyForUnreadMail) {
    MailListAnswer a;
    addMail(a, 1, 100, 1, 2);
    EXPECT_FALSE(hasUnreadMail(a));
    addMail(a, 2, 100, 0, 0);
    EXPECT_TRUE(hasUnreadMail(a));
    EXPECT_TRUE(mailHoldsAttachments(a.mailentry(0)));
    EXPECT_FALSE(mailHoldsAttachments(a.mailentry(1)));
}

}  // namespace

/*
 * Passes JSON command texts to ZVDataEye::dataEye and compares the operation and typed arguments
 * that AnalyticsClient records. A command that reads something answers with the value, while the
 * others answer "SUCCESS" whether or not anything was forwarded, so the recorded calls are the
 * real evidence there. The client's record is static and is reset around each test, and between
 * the rows of the first table.
 */
#include <gtest/gtest.h>

#include "ZVDataEye.h"
#include "shell/AnalyticsClient.h"

namespace {

using Arg = AnalyticsClient::Arg;
using K = Arg::Kind;
Arg text(const char* t) { return {K::Text, t, 0}; }
// A JSON number under a key that is passed on as it stands keeps its kind and its digits as text:
// roomId 1 becomes number("1").
Arg number(const char* t) { return {K::Number, t, 0}; }
Arg integer(long long v) { return {K::Int, "", v}; }
// Uses the same field as integer(); only the kind differs, so a comparison also catches a value
// passed at the wrong width.
Arg longer(long long v) { return {K::Long, "", v}; }
// The default Arg, which is what an absent key gives where an object or text is expected.
Arg null() { return {}; }

class DataEye : public ::testing::Test {
protected:
    void SetUp() override { AnalyticsClient::reset(); }
    void TearDown() override { AnalyticsClient::reset(); }
};

// Integers are read from numbers or from a text's leading digits, so "12abc" gives 12; a missing
// key gives 0, and 99999999999 is held to 2147483647. Long values keep 5000000000 whole. A
// dictionary is written out again without spaces, and a "dic" that is no object becomes null.
TEST_F(DataEye, CommandsReachTheirOperationWithKeysReadAndConverted) {
    // Keys count exactly as spelled. The purchase has a single space as its type and takes 2 and
    // 30 from itemCnt and vituralCurrency, ignoring the 9s beside them. In the login,
    // accountTypeInt is not read, so the account type stays 0.
    const struct {
        const char* command;
        const char* operation;
        std::vector<Arg> args;
    } cases[] = {
        {R"({"type":"setLevel","accountLevel":"12"})", "setLevel:", {integer(12)}},
        {R"({"type":"setLevel","accountLevel":12})", "setLevel:", {integer(12)}},
        {R"({"type":"setLevel","accountLevel":"12abc"})", "setLevel:", {integer(12)}},
        {R"({"type":"setLevel"})", "setLevel:", {integer(0)}},
        {R"({"type":"login","accountId":"900","gameServer":"3","accountTypeInt":"1","accountAge":"20","accountLevel":"7"})",
         "loginWithAccountId:gameServer:accountType:accountGender:accountAge:accountLevel:",
         {text("900"), text("3"), integer(0), integer(0), integer(20), integer(7)}},
        {R"({"type":" ","itemId":"i","itemType":"t","itemCnt":2,"vituralCurrency":"30","itemCount":9,"virtualCurrency":9,"currencyType":"c","consumePoint":"p","levelId":"L"})",
         "buyInLevel:itemType:itemCount:virtualCurrency:currency:consumePoint:levelId:",
         {text("i"), text("t"), integer(2), integer(30), text("c"), text("p"), text("L")}},
        {R"({"type":"gainInLevel","reason":"r","coinType":"gold","gain":"5000000000","left":7})",
         "gainInLevel:coinType:gain:left:levelId:", {text("r"), text("gold"), longer(5000000000LL), longer(7), null()}},
        {R"({"type":"lost","roomId":1,"roomType":"x","currencyType":"c","loseOrGain":"-4","left":2})",
         "lost:roomType:currencyType:lost:left:", {number("1"), text("x"), text("c"), longer(-4), longer(2)}},
        {R"({"type":"onMuchEvent","eventId":"e","dic":{"a": 1}})", "onMuchEvent:dic:", {text("e"), {K::Object, R"({"a":1})", 0}}},
        {R"({"type":"onMuchEvent","eventId":"e","dic":"not an object"})", "onMuchEvent:dic:", {text("e"), null()}},
        {R"({"type":"setUploadInterval","second":99999999999})", "setUploadInterval:", {integer(2147483647)}},
        {R"({"type":"logout"})", "logout", {}},
    };
    for (const auto& c : cases) {
        // Without this, calls() would still hold the previous row's call and the count of one
        // would fail.
        AnalyticsClient::reset();
        EXPECT_EQ(ZVDataEye::dataEye(c.command), "SUCCESS") << c.command;
        ASSERT_EQ(AnalyticsClient::calls().size(), 1u) << c.command;
        EXPECT_EQ(AnalyticsClient::calls()[0].operation, c.operation) << c.command;
        EXPECT_TRUE(AnalyticsClient::calls()[0].args == c.args) << c.command;
    }
}

// Types match by exact case and must be texts, so "SETLEVEL" and 7 are unknown. So is
// "buyInLevel", though an operation's name begins that way.
TEST_F(DataEye, UnknownTypesAndTextsThatAreNoObjectForwardNothing) {
    for (const char* command : {R"({"type":"buyInLevel","itemId":"i"})", R"({"type":"SETLEVEL"})", R"({"accountLevel":1})",
                                R"([1,2])", "not json", "", R"({"type":7})"})
        EXPECT_EQ(ZVDataEye::dataEye(command), "SUCCESS") << command;
    EXPECT_EQ(ZVDataEye::dataEye(nullptr), "SUCCESS");
    EXPECT_TRUE(AnalyticsClient::calls().empty());
}

TEST_F(DataEye, ReadingCommandsAnswerTheValueRead) {
    AnalyticsClient::setParameter("on", "Yes");
    AnalyticsClient::setParameter("off", "0");
    AnalyticsClient::setParameter("neg", "-5");
    AnalyticsClient::setParameter("name", "north");
    // A stored value wins over the default: "neg" gives -5 and not 3. An absent key falls back to
    // the default, read as text or number, and with no default to "NO" or "0". The long default
    // 6000000000 comes back uncut although it exceeds 32 bits.
    const struct {
        const char* command;
        const char* answer;
    } cases[] = {
        {R"({"type":"getParameterBool","key":"on","defaultValue":"NO"})", "YES"},
        {R"({"type":"getParameterBool","key":"off","defaultValue":"YES"})", "NO"},
        {R"({"type":"getParameterBool","key":"absent","defaultValue":"true"})", "YES"},
        {R"({"type":"getParameterBool","key":"absent","defaultValue":0})", "NO"},
        {R"({"type":"getParameterBool","key":"absent"})", "NO"},
        {R"({"type":"getParameterInt","key":"neg","defaultValue":3})", "-5"},
        {R"({"type":"getParameterInt","key":"absent","defaultValue":"42"})", "42"},
        {R"({"type":"getParameterInt","key":"absent"})", "0"},
        {R"({"type":"getParameterLong","key":"absent","defaultValue":"6000000000"})", "6000000000"},
        {R"({"type":"getParamterString","key":"name","defaultValue":"d"})", "north"},
        {R"({"type":"getParamterString","key":"absent","defaultValue":"d"})", "d"},
        {R"({"type":"getUID"})", "analytics-uid-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZVDataEye::dataEye(c.command), c.answer) << c.command;
}

// The second command has no channelId and must pass null, which shows that "appstore" is not
// carried over from the first.
TEST_F(DataEye, InitTwiceStartsTheClientTwiceWithEachCommandsValues) {
    ZVDataEye::dataEye(R"({"type":"init","appId":"A1","channelId":"appstore"})");
    ZVDataEye::dataEye(R"({"type":"init","appId":"A2"})");
    ASSERT_EQ(AnalyticsClient::calls().size(), 2u);
    EXPECT_TRUE(AnalyticsClient::calls()[0].args == (std::vector<Arg>{text("A1"), text("appstore")}));
    EXPECT_TRUE(AnalyticsClient::calls()[1].args == (std::vector<Arg>{text("A2"), null()}));
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HttpServiceFixture.h"
#include "modules/login/CGIUtils.h"
#include "modules/login/HttpTransfer.h"

using fightNS::CGIUtils;
using fightNS::HttpTransfer;

namespace {

class CgiUrls : public HttpServiceTest {
protected:
    std::string host() const { return "127.0.0.1:" + std::to_string(server_.port()); }
};

struct UrlCase {
    // Printed on a failure, since all cases share one loop.
    const char* name;
    // Kept as a function so that the URL is built inside the loop, after the test has set the
    // state the builders read.
    std::function<std::string()> build;
    std::string afterHost;
};

}  // namespace

TEST_F(CgiUrls, BuildersGiveTheirServicesWithoutSchemeAndKeepTheirSlots) {
    // The space shows that the id is encoded: it comes out as g%201 in the record URLs.
    ServerTool::getInstance()->m_openId = "g 1";
    const UrlCase cases[] = {
        {"randomNameBeforeAServerIsChosen", [] { return CGIUtils::getRandNameCgiPath(); },
         "/cgi-bin/cgi_game_get_name?server_id=-1&sex=%d"},
        {"feedbackKeepsItsContentSlot",
         [] { return CGIUtils::getAdviceCgiPath("a%d&b=c", "ch/1", 7, 42); },
         "/newweb/game_manage/web/suggestion.php?openId=a%25d%26b%3Dc&channelId=ch%2F1&serverId=7&playerId=42&content=%s"},
        {"mailListPrintsTheWholeId",
         [] { return CGIUtils::getEmailCgiPath(9007199254740991ull, "c", 3); },
         "/cgi-bin/cgi_game_list_update_reward?player_id=9007199254740991&channel=c&server_id=3"},
        {"mailClaimKeepsAll64Bits",
         [] { return CGIUtils::getEmailRewardCgiPath(18446744073709551615ull, "c", 3, 12); },
         "/cgi-bin/cgi_game_get_update_reward?channel=c&player_id=18446744073709551615&id=12&server_id=3"},
        {"giftCodeKeepsItsCodeSlot",
         [] { return CGIUtils::getCDKeyCgiPath(4, 5, "c&d", 6, 7, "o=1", 8); },
         "/cgi-bin/cgi_game_cdkey_exchange?server_id=4&playerid=5&channel=c%26d&vip=6&level=7&cdkey=%s&open_id=o%3D1&zone=8"},
        {"recordRead", [] { return CGIUtils::getMyLoginServerRecord(); },
         "/cgi-bin/cgi_game_get_record?open_id=g%201&platform=IOS"},
        {"recordCommit", [] { return CGIUtils::getServerPostCgiPath(); },
         "/cgi-bin/cgi_game_commit_record?open_id=g%201&server_id=-1&platform=IOS"},
        {"monitorKeepsTagAndKeySlots", [] { return CGIUtils::getMonitorCgiPath(); },
         "/newweb/game_manage/web/user_monitor.php?tag=%d%s"},
    };
    for (const UrlCase& c : cases) EXPECT_EQ(c.build(), host() + c.afterHost) << c.name;
}

TEST_F(CgiUrls, TheServerListFormatsKeepTheSchemeAndTakeTheQuery) {
    // The two formats differ in their server: this one takes the port of server_, the next one
    // that of second_.
    EXPECT_EQ(CGIUtils::getServerIpCgiPath(), "http://" + host() + "/newweb/game_manage/web/server_list.php%s");
    EXPECT_EQ(CGIUtils::getServerListCgiPath(),
              "http://127.0.0.1:" + std::to_string(second_.port()) + "/newweb/game_manage/web/server_list.php%s");
}

TEST_F(CgiUrls, TheLoginCheckStartsWithRowTwoAndFallsBackToTheDefaultProgram) {
    // Read once per run, so this is the first look at it: a name that is no string is malformed.
    writeFile("login_cgi_name", "{\"login_cgi\": 5}");
    // With port 0 the expected URL has no ":port" after the host.
    fightNS::HttpServiceSettings::get().hostRow2Port = 0;
    // Both rows are filled with different names, so the result shows that the login check reads
    // row 2 and not row 1.
    writeHostTable({{1, "list.example.test"}, {2, "check.example.test"}});
    ServerTool* tool = ServerTool::getInstance();
    tool->m_rawOpenId = "u&1";
    tool->m_sessionId = "s=2";
    EXPECT_EQ(CGIUtils::getLoginCgiPath(), "check.example.test/cgi-bin/cgi_game_login?open_id=u%261&sid=s%3D2&channel=1&source=");
}

TEST_F(CgiUrls, AnOverlongLoginCheckIsRefusedWithoutLoggingTheSession) {
    ServerTool* tool = ServerTool::getInstance();
    tool->m_rawOpenId = "u1";
    // The session alone has 15 + 260 = 275 characters, so the URL is over 255 whatever surrounds
    // it.
    tool->m_sessionId = "secret-session-" + std::string(260, 's');
    testing::internal::CaptureStderr();
    EXPECT_EQ(CGIUtils::getLoginCgiPath(), "");
    const std::string log = testing::internal::GetCapturedStderr();
    // The log has to name the refusing method but must not hold any of the session.
    EXPECT_NE(log.find("getLoginCgiPath"), std::string::npos);
    EXPECT_EQ(log.find("secret-session"), std::string::npos);
}

TEST_F(CgiUrls, MissingRowsUnusableHostsAndOverlongUrlsGiveNothing) {
    // Only row 3 exists, so the server list finds no row 1 and the login check no row 2.
    writeHostTable({{3, "127.0.0.1"}});
    testing::internal::CaptureStderr();
    EXPECT_EQ(CGIUtils::getServerListCgiPath(), "");
    EXPECT_EQ(CGIUtils::getLoginCgiPath(), "");
    // A %s in the host would add a slot to a format, and a slash would move part of the host into
    // the path; both hosts are refused.
    writeHostTable({{1, "a%s.test"}, {2, "b/c"}});
    EXPECT_EQ(CGIUtils::getServerListCgiPath(), "");
    EXPECT_EQ(CGIUtils::getMyLoginServerRecord(), "");
    // The long text goes in as the open id of the first builder and as the channel of the second.
    const std::string longId(300, 'x');
    EXPECT_EQ(CGIUtils::getAdviceCgiPath(longId, "c", 1, 1), "");
    EXPECT_EQ(CGIUtils::getCDKeyCgiPath(1, 1, longId, 1, 1, "o", 1), "");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("host table row 1 missing"), std::string::npos);
    EXPECT_NE(log.find("the service host is not usable"), std::string::npos);
    // Both length texts must appear, so the refusals above do not share one limit.
    EXPECT_NE(log.find("URL longer than 511 characters refused"), std::string::npos);
    EXPECT_NE(log.find("URL longer than 255 characters refused"), std::string::npos);
}

// The prize-pool wheel has a host setting of its own.
TEST_F(CgiUrls, ThePrizePoolPathTakesTheWheelHostAndTheFlag) {
    fightNS::HttpServiceSettings& s = fightNS::HttpServiceSettings::get();
    // Port 0 leaves the port off, as in the second case. A host with a space and an empty host
    // both give an empty URL, even with a valid port.
    const struct {
        const char* host;
        int port;
        int flag;
        std::string url;
    } cases[] = {
        {"wheel.example.test", 8099, 4, "wheel.example.test:8099/cgi-bin/cgi_game_zhuanzhuan_get_prize_pool?query_flag=4"},
        {"wheel.example.test", 0, 1, "wheel.example.test/cgi-bin/cgi_game_zhuanzhuan_get_prize_pool?query_flag=1"},
        {"bad host", 80, 4, ""},
        {"", 80, 4, ""},
    };
    testing::internal::CaptureStderr();
    for (const auto& c : cases) {
        s.wheelHost = c.host;
        s.wheelPort = c.port;
        EXPECT_EQ(CGIUtils::getPrizePoolCgiPath(c.flag), c.url) << c.host << ":" << c.port;
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("getPrizePoolCgiPath: the service host is not usable"), std::string::npos);
}

TEST(UrlText, SlotsAreFilledLeftToRightWithoutReadingTheValues) {
    // The second value itself holds %s. It must come out as it went in, so the filling may not
    // scan text it has just inserted.
    EXPECT_EQ(HttpTransfer::fillSlots("a?tag=%d%s", {"3", "&k=%s"}), "a?tag=3&k=%s");
    // With fewer values than slots the remaining slot stays, so a format can be filled in stages.
    EXPECT_EQ(HttpTransfer::fillSlots("x=%s&y=%d", {"1"}), "x=1&y=%d");
    // A doubled percent sign becomes a single one and uses up no value.
    EXPECT_EQ(HttpTransfer::fillSlots("100%% of %s", {"%d"}), "100% of %d");
    // Percent-encoded values already in the text are no slots: "%40e" is "@e", not a padded "%e".
    EXPECT_EQ(HttpTransfer::fillSlots("open_id=a%40e.x%2F%3A&content=%s", {"hi"}), "open_id=a%40e.x%2F%3A&content=hi");
    // %5d is an encoded "]" here, although printf would read it as a number padded to five places.
    EXPECT_EQ(HttpTransfer::fillSlots("k=%5d&s=%s", {"v"}), "k=%5d&s=v");
    // Letters, digits and ~ . _ - stay as they are; the byte E4, above ASCII, becomes one escape
    // with upper-case digits.
    EXPECT_EQ(HttpTransfer::percentEncode("a%d&b=c ~._-Z9\xe4"), "a%25d%26b%3Dc%20~._-Z9%E4");
}

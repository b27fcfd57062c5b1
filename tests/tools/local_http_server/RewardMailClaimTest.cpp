// A reward mail claimed at the update-reward service is paid by the game server, told through
// its back office: the player's gold rises by the mail's 500 and the player is told (48) on its
// link, the list leaves the mail out, and a claim again pays nothing, across a restart of the
// game server too. A back office that cannot be reached pays nothing and says so.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "../local_game_server/FrameClient.h"
#include "EnterGameRequest.pb.h"
#include "LocalGameServer.h"
#include "LocalHttpServer.h"
#include "LoginSite.h"
#include "PlayerAddItemListRequest.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"

namespace {

namespace fs = std::filesystem;

// The gold's attribute id and the amount the fixture starts with; one paid mail makes it 19590.
constexpr uint32_t kGold = 37, kStartGold = 19090;
// The same player that the claim and list addresses name as player_id=10001.
constexpr uint64_t kRole = 10001;

size_t keep(char* data, size_t size, size_t n, void* target) {
    static_cast<std::string*>(target)->append(data, size * n);
    return size * n;
}

std::string get(const std::string& url) {
    std::string body;
    CURL* h = curl_easy_init();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 10L);
    // A failed transfer replaces whatever had arrived with a text that equals no expected JSON.
    // The HTTP status is not looked at.
    if (curl_easy_perform(h) != CURLE_OK) body = "<no answer>";
    curl_easy_cleanup(h);
    return body;
}

class RewardMailClaim : public LinkedServerTest {
protected:
    void SetUp() override {
        // Must come first: the steps below use server_ and client_, which this class does not
        // declare itself.
        LinkedServerTest::SetUp();
        char tmpl[] = "/tmp/reward_mail_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        fs::create_directory(root_ + "/notice");
        for (const char* page : {"page0.xml", "page1.ccbi", "page2.png"}) std::ofstream(root_ + "/notice/" + page) << page;
        // Works on a copy of the world and sets it back whole, so the other attributes keep their
        // values.
        PlayerWorld player = server_.playerWorld().world();
        player.attrs[kGold] = kStartGold;
        server_.playerWorld().setWorld(player);
        EnterGameRequest enter;
        enter.set_playerid(kRole);
        // Enters the game over the link as the player who will claim, and needs an answer before a
        // test goes on. The partial form of serializing skips the check for required fields, so
        // the player id alone is enough.
        ASSERT_FALSE(client_->ask(9, enter.SerializePartialAsString()).empty());
    }
    void TearDown() override {
        // The HTTP server stops before its folder is removed, so no request is served from a
        // half-deleted site.
        http_.stop();
        fs::remove_all(root_);
    }
    // Publishes the site with the back office's port, 0 for none, and then starts on a free port.
    // The address is known only after that, so claim() and list() need publish() first.
    void publish(uint16_t office) {
        ASSERT_TRUE(publishLoginSite(http_, root_, "appstore", "127.0.0.1", server_.port(), "acct", office));
        ASSERT_TRUE(http_.start(0));
    }
    std::string claim() { return get("http://" + http_.address() + "/cgi-bin/cgi_game_get_update_reward?channel=1&player_id=10001&id=7&server_id=1"); }
    std::string list() { return get("http://" + http_.address() + "/cgi-bin/cgi_game_list_update_reward?player_id=10001"); }
    uint32_t gold() { return server_.playerWorld().world().attrs.at(kGold); }
    // The gold the next attribute push on the link tells; 0 when none comes.
    uint32_t toldGold() {
        for (int i = 0; i < 5; ++i) {
            const Frame f = client_->next();
            // An id of 0xFFFF is taken as no further frame. Other frames are passed over, as is a
            // push that does not carry gold, up to five frames in all.
            if (f.id == 0xFFFF) return 0;
            PlayerAttrByIdAnswer a;
            if (f.id != 48 || !a.ParseFromString(f.body)) continue;
            for (const auto& attr : a.attr())
                if (attr.id() == kGold) return static_cast<uint32_t>(attr.value());
        }
        return 0;
    }
    std::string root_;
    LocalHttpServer http_;
};

TEST_F(RewardMailClaim, TheGameServerPaysTheMailsGoldOnceAndTellsThePlayer) {
    publish(server_.officePort());
    ASSERT_NE(list().find("\"id\":7"), std::string::npos);
    EXPECT_EQ(claim(), "{\"code\":0}");
    // The push must carry the new total, 19090 + 500 = 19590, not the 500 added. The next line
    // checks that the server's own world agrees with it.
    EXPECT_EQ(toldGold(), kStartGold + 500);
    EXPECT_EQ(gold(), kStartGold + 500);
    EXPECT_EQ(list(), "{\"code\":0,\"reward\":[]}");
    // The second claim gets a code other than 0, and the unchanged gold shows that it was not paid
    // behind that answer.
    EXPECT_EQ(claim(), "{\"code\":1}");
    EXPECT_EQ(gold(), kStartGold + 500);
}

TEST_F(RewardMailClaim, WithoutTheBackOfficeAClaimPaysNothingAndSaysSo) {
    publish(0);
    EXPECT_EQ(claim(), "{\"code\":1}");
    EXPECT_EQ(gold(), kStartGold);
    EXPECT_NE(list().find("\"id\":7"), std::string::npos) << "still to claim";
}

TEST_F(RewardMailClaim, TheBackOfficeRefusesWhatItDoesNotKnow) {
    EXPECT_EQ(LocalGameServer::tellOffice(server_.officePort(), 0xF00F, ""), LocalGameServer::kOfficeRefused);
    // The byte 0xFF announces a longer varint and nothing follows, so it cannot be parsed as a
    // message. The length is given explicitly to send exactly one byte.
    EXPECT_EQ(LocalGameServer::tellOffice(server_.officePort(), LocalGameServer::kOfficeMailClaim, std::string("\xFF", 1)),
              LocalGameServer::kOfficeRefused);
    // The claim's id from the game link pays nothing.
    PlayerAddItemListRequest pay;
    // The same fields that a valid claim carries in the restart test, so a refusal here is due to
    // the link it comes from and not to its content.
    pay.set_statisid(0), pay.set_rewardid(7), pay.add_ids(83300), pay.add_nums(500);
    client_->ask(LocalGameServer::kOfficeMailClaim, pay.SerializeAsString());
    EXPECT_EQ(gold(), kStartGold);
}

// A claim paid before a restart is paid still after it, and not again.
TEST(RewardMailRestart, AMailPaidBeforeARestartIsPaidNoMore) {
    char tmpl[] = "/tmp/reward_mail_state_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    // The folder is new and the file does not exist yet; useState() must accept that as a fresh
    // start.
    const std::string state = std::string(tmpl) + "/world.state";
    PlayerAddItemListRequest pay;
    pay.set_statisid(0), pay.set_rewardid(7), pay.add_ids(83300), pay.add_nums(500);
    uint32_t before = 0;
    {
        // The block ends the first server's life before the second one opens the same state file.
        LocalGameServer first;
        ASSERT_TRUE(first.useState(state));
        // No fixture sets the gold here, so the starting amount is read instead of assumed.
        before = first.playerWorld().world().attrs.at(kGold);
        ASSERT_TRUE(first.start(0));
        EXPECT_EQ(LocalGameServer::tellOffice(first.officePort(), LocalGameServer::kOfficeMailClaim, pay.SerializeAsString()), 0u);
        EXPECT_EQ(first.playerWorld().world().attrs.at(kGold), before + 500);
        first.stop();
    }
    LocalGameServer again;
    ASSERT_TRUE(again.useState(state));
    // Read before start(), so the amount can only come from the state file.
    EXPECT_EQ(again.playerWorld().world().attrs.at(kGold), before + 500);
    ASSERT_TRUE(again.start(0));
    // The same bytes that were paid with 0 before now get the answer for a repeated claim, so the
    // record of paid mails was kept along with the gold.
    EXPECT_EQ(LocalGameServer::tellOffice(again.officePort(), LocalGameServer::kOfficeMailClaim, pay.SerializeAsString()),
              LocalGameServer::kMailClaimedBefore);
    EXPECT_EQ(again.playerWorld().world().attrs.at(kGold), before + 500);
    again.stop();
    fs::remove_all(tmpl);
}

}  // namespace

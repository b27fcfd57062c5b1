#pragma once
// The reward-mail store over a local HTTP service standing for the update-reward service: its
// settings aimed at the server, a player (4242) on a server in no list (channel "1000"), the
// store cleared before and after, and claims answered {"code":0} unless a test says otherwise.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LocalHttpServer.h"
#include "comm/Network.h"
#include "game/ServerTool.h"
#include "modules/login/HttpServiceSettings.h"
#include "modules/login/ServerManager.h"
#include "modules/login/SideTransfers.h"
#include "modules/tower/ui/social/EmailDataCgiManage.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"

namespace rewardmail {

using fightNS::EmailData;
using fightNS::EmailDataCgiManage;

inline constexpr const char* kListPath = "/cgi-bin/cgi_game_list_update_reward";
inline constexpr const char* kClaimPath = "/cgi-bin/cgi_game_get_update_reward";
inline constexpr const char* kOneMail =
    R"({"code":0,"reward":[{"id":7,"title":"Gift","sender":"Staff","msg":"Thanks","ts":100,)"
    R"("item":[{"item_id":83300,"item_num":500},{"item_id":10001,"item_num":1}]}]})";

inline std::string mailJson(uint32_t id, uint32_t ts) {
    return R"({"id":)" + std::to_string(id) + R"(,"title":"t","sender":"s","msg":"m","ts":)" + std::to_string(ts) +
           R"(,"item":[]})";
}

// The one-mail reply padded with an unread member to `size` bytes.
inline std::string padded(size_t size) {
    std::string body = kOneMail;
    body.insert(body.size() - 1, ",\"pad\":\"" + std::string(size - body.size() - 9, 'p') + "\"");
    return body;
}

inline EmailDataCgiManage* mails() { return EmailDataCgiManage::getInstance(); }

class RewardMailTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(http_.start());
        fightNS::HttpServiceSettings& s = fightNS::HttpServiceSettings::get();
        saved_ = s;
        s.cgiHost = "127.0.0.1";
        s.cgiPort = http_.port();
        ServerTool* tool = ServerTool::getInstance();
        savedPlayer_ = tool->m_playerId;
        savedServer_ = tool->m_serverId;
        tool->m_playerId = 4242;
        tool->m_serverId = 3;  // in no server list: channel "1000"
        mails()->clear();
        http_.answerJson(kClaimPath, R"({"code":0})");
    }
    void TearDown() override {
        mails()->clear();
        fightNS::SideTransfers::cancelAll();
        fightNS::ServerManager::getInstance()->setTransferTimeout(fightNS::ServerManager::kDefaultTimeoutSeconds);
        http_.stop();
        fightNS::HttpServiceSettings::get() = saved_;
        ServerTool::getInstance()->m_playerId = savedPlayer_;
        ServerTool::getInstance()->m_serverId = savedServer_;
        OverLocalServer<ScreenTest>::TearDown();
    }
    // Fetches the list and waits for its ending.
    const std::vector<EmailData>& fetch() {
        mails()->requestEmailListCgi();
        EXPECT_TRUE(pump([] { return mails()->pendingTransfers() == 0; }, 30000));
        return mails()->getEmailList();
    }
    void settle() { EXPECT_TRUE(pump([] { return mails()->pendingTransfers() == 0; }, 30000)); }
    std::vector<std::string> claimQueries() const {
        std::vector<std::string> out;
        for (const auto& r : http_.requestsFor(kClaimPath)) out.push_back(r.query);
        return out;
    }

    LocalHttpServer http_;
    fightNS::HttpServiceSettings saved_;
    uint64_t savedPlayer_ = 0;
    int savedServer_ = -1;
};

}  // namespace rewardmail

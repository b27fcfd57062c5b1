// Re-login after a dropped link, bad input from the peer and a peer that stops reading, over
// loopback against the local game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <cstdlib>
#include <set>
#include <string>

#include "ChatNotify.pb.h"
#include "CommonRequest.pb.h"
#include "ChatRequest.pb.h"
#include "SyncActionDataRequest.pb.h"
#include "TransferSceneRequest.pb.h"
#include "EnterGameRequest.pb.h"
#include "LoginRequest.pb.h"
#include "PlayerAttrByIdRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "engine/FileUtils.h"
#include "game/AutoLoginManager.h"
#include "game/GameServerData.h"
#include "game/HeldRequests.h"
#include "framework/game/LinkFixture.h"
#include "support/ProcessTempDir.h"

namespace {

constexpr const char* kLoginKey = "LOGIN-KEY-5f3a9";
constexpr const char* kSessionId = "SESSION-ID-77c1e";

std::string header(uint16_t length, const std::string& rest) {
    std::string s;
    s.push_back(static_cast<char>(length >> 8));
    s.push_back(static_cast<char>(length & 0xFF));
    return s + rest;
}

// Plays the connecting screen: a lost link (906 with 1) asks for a connect, and the new link
// starts the automatic re-login.
class Relogin : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        tool_->m_loginType = "1";
        tool_->m_channel = "appstore";
        tool_->m_accountIdText = "4242";
        tool_->m_rawOpenId = "raw-user-9";
        tool_->m_sessionId = kSessionId;
        tool_->m_loginKey = kLoginKey;
        tool_->m_playerId = 10001;
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(10001);
        bus_.onLinkLost = [this] { tool_->connectServer(0); };
        bus_.onNetConnect = [] { fightNS::AutoLoginManager::getInstance()->initMsgHandle(); };
    }
    void TearDown() override {
        // The endpoint keeps a channel it found for the whole run; this test's run ends here.
        tool_->m_adChannel.clear();
        fightNS::AutoLoginManager::getInstance()->clearMsgHandle();
        fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(0);
        bus_.onLinkLost = nullptr;
        bus_.onNetConnect = nullptr;
        LinkFixture::TearDown();
    }

    // The first link of the session, then its drop by the server.
    void loginThenLoseTheLink() {
        tool_->connectServer(0);
        ASSERT_TRUE(pump([&] { return bus_.relogins == 1; })) << "first login did not finish";
        server_.closeClient();
        ASSERT_TRUE(pump([&] { return bus_.relogins == 2; })) << "re-login did not finish";
    }

    // Waits (stepping the main loop) until the server has `count` message frames of `link`.
    std::vector<LocalGameServer::Received> awaitOnLink(int link, size_t count) {
        pump([&] { return onLink(link).size() >= count; });
        return onLink(link);
    }

    // The frames of `link` without heartbeats and without the requests the own player sends
    // on every enter-game answer (the quest list, bag parts, wings, friends and so on), and the
    // renown reward request an attribute answer with renown sends whenever it comes in.
    std::vector<LocalGameServer::Received> onLink(int link) const {
        static const std::set<int> kEnterGameFollowUps = {90, 26, 145, 274, 293, 243, 619, 783, 792, 352, 190, 744};
        std::vector<LocalGameServer::Received> out;
        for (const auto& r : server_.received()) {
            if (r.connection == link && r.id != 0 && kEnterGameFollowUps.count(r.id) == 0) out.push_back(r);
        }
        return out;
    }

    BusRecorder bus_;
};

TEST_F(Relogin, ADroppedLinkLogsInEntersTheGameAndRefreshesThePlayer) {
    {
        auto line = std::make_unique<fightNS::ChatDataBase>();
        line->content = "old line";
        fightNS::GameServerData::getInstance()->getChatData()->getMsgList(0).push_back(std::move(line));
    }
    loginThenLoseTheLink();
    EXPECT_EQ(bus_.linkValues, std::vector<int>{1});
    const auto frames = awaitOnLink(2, 3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].id, 1);
    EXPECT_EQ(frames[1].id, 9);
    EXPECT_EQ(frames[2].id, 47);

    LoginRequest login;
    ASSERT_TRUE(login.ParseFromString(frames[0].body));
    EXPECT_EQ(login.openid(), "4242");
    EXPECT_EQ(login.key(), kLoginKey);
    EXPECT_EQ(login.channel(), 1u);
    EXPECT_EQ(login.raw_openid(), "raw-user-9");
    EXPECT_EQ(login.raw_sid(), kSessionId);
    EnterGameRequest enter;
    ASSERT_TRUE(enter.ParseFromString(frames[1].body));
    EXPECT_EQ(enter.playerid(), 10001u);
    EXPECT_EQ(enter.ad_channel(), 1u);
    EXPECT_EQ(enter.channel(), "appstore");
    EXPECT_EQ(enter.platform(), 1u);
    EXPECT_EQ(enter.open_id(), "raw-user-9");
    PlayerAttrByIdRequest attrs;
    ASSERT_TRUE(attrs.ParseFromString(frames[2].body));
    EXPECT_EQ(attrs.playerid(), 10001u);
    EXPECT_EQ(attrs.attrid_size(), 23);
    EXPECT_TRUE(fightNS::GameServerData::getInstance()->getChatData()->getMsgList(0).empty());
}

TEST_F(Relogin, ARaidToRestoreIsCreatedOnceAndForgotten) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(0);
    fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(1203);
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return bus_.relogins == 2; }));
    const auto frames = awaitOnLink(2, 3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2].id, 51);
    RaidCreateRequest raid;
    ASSERT_TRUE(raid.ParseFromString(frames[2].body));
    EXPECT_EQ(raid.raidid(), 1203u);
    EXPECT_EQ(raid.playerid(), 0u);
    EXPECT_EQ(fightNS::AutoLoginManager::getInstance()->getRestoreRaidId(), 0);
    EXPECT_EQ(fightNS::GameServerData::getInstance()->getPlayerMyself()->getSceneId(), 1203);
}

struct RefusalCase {
    const char* name;
    uint32_t loginResult;
    uint32_t enterResult;
    std::vector<int> sent;  // message ids the client sends on the refused link
};

class ReloginRefused : public Relogin, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ReloginRefused, StopsWithoutReportingSuccess) {
    server_.setLoginResult(GetParam().loginResult);
    server_.setEnterGameResult(GetParam().enterResult);
    DispatchRecorder answers;
    answers.listen(GetParam().sent.back() + 1);
    tool_->connectServer(0);
    // The refusing answer has been handled before anything is judged.
    ASSERT_TRUE(pump([&] { return !answers.entries.empty(); }));
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(bus_.relogins, 0);
    std::vector<int> ids;
    for (const auto& r : onLink(1)) ids.push_back(r.id);
    EXPECT_EQ(ids, GetParam().sent);

    // The next link with a willing server finishes the sequence.
    server_.setLoginResult(0);
    server_.setEnterGameResult(0);
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Answers, ReloginRefused, ::testing::Values(
    RefusalCase{"invalidSession", 36, 0, {1}},
    RefusalCase{"serverFull", 38, 0, {1}},
    RefusalCase{"accountFull", 39, 0, {1}},
    RefusalCase{"accountBanned", 43, 0, {1}},
    RefusalCase{"enterGameRefused", 0, 7, {1, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Relogin, NoSecretReachesTheLog) {
    ::testing::internal::CaptureStderr();
    loginThenLoseTheLink();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("AUTO_LOGIN"), std::string::npos);
    EXPECT_EQ(log.find(kLoginKey), std::string::npos);
    EXPECT_EQ(log.find(kSessionId), std::string::npos);
}

TEST_F(Relogin, TheLoginRequestCarriesTheAdvertisingChannel) {
    static int runs = 0;  // a folder of its own each run: the file is to be missing first
    const std::string dir = processTempDir() + "ad_channel_" + std::to_string(++runs) + "/";
    ASSERT_TRUE(cocos2d::FileUtils::getInstance()->createDirectory(dir));
    cocos2d::FileUtils::getInstance()->addSearchPath(dir, true);
    // Missing: empty, and looked for again next time.
    EXPECT_EQ(tool_->getTovraAdChannelId(), "");
    ASSERT_TRUE(cocos2d::FileUtils::getInstance()->createDirectory(dir + "tovra"));
    ASSERT_TRUE(cocos2d::FileUtils::getInstance()->writeStringToFile("{\"adChannel\":\"ad-17\",\"channel\":\"x\"}",
                                                                     dir + "tovra/adChannel.png"));
    EXPECT_EQ(tool_->getLoginCgiName(), "cgi_game_login");
    loginThenLoseTheLink();
    LoginRequest login;
    ASSERT_TRUE(login.ParseFromString(awaitOnLink(2, 1).at(0).body));
    EXPECT_EQ(login.source(), "ad-17");
}

struct BadInputCase {
    const char* name;
    std::string bytes;
};

class BadInput : public Relogin, public ::testing::WithParamInterface<BadInputCase> {};

// The stream is given up and the client logs in again on a new link; nothing is dispatched
// from the bad bytes and the receive buffer stays bounded.
TEST_P(BadInput, DropsTheLinkCleanlyAndLogsInAgain) {
    DispatchRecorder got;
    got.listen(25);
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    ASSERT_TRUE(server_.sendRaw(GetParam().bytes));
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return bus_.relogins == 2; }));
    EXPECT_EQ(bus_.linkValues, std::vector<int>{1});
    EXPECT_TRUE(got.withId(25).empty());
    std::lock_guard<std::mutex> lock(g_netbuffer_lock);
    // The buffer is the process's one and keeps its size: an earlier flood may have grown it
    // to its cap of four longest frames (262,140 bytes, 262,144 by doubling from 512).
    EXPECT_LE(tool_->getNetwork()->receiveBuffer().GetCapacity(), 262144);
}

INSTANTIATE_TEST_SUITE_P(Peers, BadInput, ::testing::Values(
    BadInputCase{"garbage", std::string("\x00\x03garbage-that-is-no-frame-at-all", 33)},
    BadInputCase{"lengthBelowHeader", header(5, std::string(20, 'x'))},
    BadInputCase{"longestLengthThenClose", header(65535, std::string(3000, 'y'))},
    BadInputCase{"halfAHeaderThenClose", header(40, "abc")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Relogin, ALengthBelowTheHeaderDropsTheLinkWithoutThePeerClosingIt) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    ASSERT_TRUE(server_.sendRaw(header(9, std::string(30, 'z'))));
    ASSERT_TRUE(pump([&] { return bus_.relogins == 2; }));
    EXPECT_EQ(server_.connections(), 2);
    EXPECT_EQ(bus_.linkValues, std::vector<int>{1});
}

TEST_F(Relogin, APeerThatStopsReadingIsDroppedInsteadOfFreezingTheThread) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    bus_.onLinkLost = nullptr;
    tool_->getNetwork()->setWriteTimeoutMs(300);
    server_.setReading(false);
    ChatNotify big;
    big.set_chattype(1);
    big.set_senderid(1);
    big.set_sendername("n");
    big.set_chatcontent(std::string(30000, 'c'));
    big.set_viplv(0);
    ASSERT_TRUE(pump([&] {
        tool_->send(25, big);
        return !bus_.linkValues.empty();
    }, 30000));
    EXPECT_FALSE(tool_->getNetwork()->isConnected());
    server_.setReading(true);
}

std::string chat(uint16_t seq, const std::string& text, bool damaged) {
    ChatNotify n;
    n.set_chattype(1);
    n.set_senderid(5);
    n.set_sendername("s");
    n.set_chatcontent(text);
    n.set_viplv(0);
    return LocalGameServer::makeFrame(25, seq, n.SerializeAsString(), damaged);
}

std::vector<std::string> chatTexts(const DispatchRecorder& got) {
    std::vector<std::string> texts;
    for (const auto& e : got.withId(25)) {
        ChatNotify n;
        n.ParsePartialFromString(e.body);
        texts.push_back(n.chatcontent());
    }
    return texts;
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Frames whose lengths cut garbage keep failing their CRC: the third in a row gives the stream
// up like a length below the header, and nothing behind it is dispatched.
TEST_F(Relogin, ThreeDamagedFramesInARowDropTheLinkAndLogInAgain) {
    DispatchRecorder got;
    got.listen(25);
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(server_.sendRaw(chat(1, "bad1", true) + chat(2, "bad2", true) + chat(3, "bad3", true) +
                                chat(4, "behind", false)));
    ASSERT_TRUE(pump([&] { return bus_.relogins == 2; }));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(occurrences(log, "in a row failed their CRC"), 1u);
    EXPECT_EQ(server_.connections(), 2);
    EXPECT_EQ(bus_.linkValues, std::vector<int>{1});
    EXPECT_TRUE(got.withId(25).empty());
}

// Damaged frames between good ones are only dropped: two in a row never lose the link.
TEST_F(Relogin, DamagedFramesBetweenGoodOnesAreOnlyDropped) {
    DispatchRecorder got;
    got.listen(25);
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    ASSERT_TRUE(server_.sendRaw(chat(1, "bad", true) + chat(2, "bad", true) + chat(3, "good1", false) +
                                chat(4, "bad", true) + chat(5, "good2", false) + chat(6, "bad", true) +
                                chat(7, "bad", true) + chat(8, "good3", false)));
    ASSERT_TRUE(pump([&] { return got.withId(25).size() >= 3; }));
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(chatTexts(got), (std::vector<std::string>{"good1", "good2", "good3"}));
    EXPECT_TRUE(tool_->getNetwork()->isConnected());
    EXPECT_EQ(server_.connections(), 1);
    EXPECT_TRUE(bus_.linkValues.empty());
}

// A peer that sends a last frame and closes: the socket thread has read both before any main
// loop step, and the frame still reaches its listener before the drop starts the re-login.
TEST_F(Relogin, AFrameBufferedWhenThePeerClosesIsDispatchedBeforeTheDrop) {
    DispatchRecorder got;
    got.listen(25);
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    size_t dispatchedAtDrop = 0;
    bus_.onLinkLost = [&] {
        dispatchedAtDrop = got.withId(25).size();
        tool_->connectServer(0);
    };
    ASSERT_TRUE(server_.sendRaw(chat(1, "last words", false)));
    server_.closeClient();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tool_->getNetwork()->isConnected() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(tool_->getNetwork()->isConnected());
    ASSERT_TRUE(pump([&] { return bus_.relogins == 2; }));
    EXPECT_EQ(chatTexts(got), std::vector<std::string>{"last words"});
    EXPECT_EQ(dispatchedAtDrop, 1u);
    EXPECT_EQ(bus_.linkValues, std::vector<int>{1});
}

// A link the client gives up is closed at once: the server sees the close although nobody
// asks for a new connect.
TEST_F(Relogin, AGivenUpStreamIsClosedAtOnce) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    bus_.onLinkLost = nullptr;
    ASSERT_TRUE(server_.sendRaw(header(9, std::string(30, 'z'))));
    ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    EXPECT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return !s.hasClient(); }, 3000));
    EXPECT_EQ(server_.connections(), 1);
}

// In the game, a dropped link keeps what never reached the server for the re-login.
class KeptRequests : public Relogin {
protected:
    void SetUp() override {
        Relogin::SetUp();
        fightNS::HeldRequests::instance().setInGame(true);
        TMessage::getInstance()->listenMsg(fightNS::HeldRequests::kMsgNotResent, notResent_);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(fightNS::HeldRequests::kMsgNotResent, notResent_);
        fightNS::HeldRequests::instance().dropAll("test over");
        fightNS::HeldRequests::instance().setInGame(false);
        Relogin::TearDown();
    }
    void onNotResent(TEvent* event) { notResentIds.push_back(*static_cast<int*>(event->data)); }

    void sendChat(const std::string& text) {
        ChatRequest chat;
        chat.set_chattype(1);
        chat.set_chattarget(0);
        chat.set_chatcontent(text);
        tool_->send(23, chat);
    }
    // The chat texts of `link`, in arrival order.
    std::vector<std::string> chatsOn(int link) const {
        std::vector<std::string> out;
        for (const auto& r : onLink(link)) {
            ChatRequest chat;
            if (r.id == 23 && chat.ParsePartialFromString(r.body)) out.push_back(chat.chatcontent());
        }
        return out;
    }

    std::vector<int> notResentIds;

private:
    TEventHandle<KeptRequests> notResent_{this, &KeptRequests::onNotResent};
};

// Sent while the link is down or while the re-login is under way: after the re-login the
// chats go out once, in their order, behind the re-login's own requests; the scene change and
// the battle action the re-login replaces are reported instead.
TEST_F(KeptRequests, RequestsSentWhileTheLinkIsDownGoOutAfterTheRelogin) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    bus_.onLinkLost = nullptr;
    // The first login's attribute ask must have reached the server: one still unwritten at the
    // close is kept and rightly asked again, which is not what this test counts.
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(47).size() == 1; }, 5000));
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    sendChat("while down 1");
    TransferSceneRequest transfer;
    transfer.set_sceneid(1002);
    tool_->send(13, transfer);
    SyncActionDataRequest action;
    tool_->send(15, action);
    sendChat("while down 2");
    bus_.onNetConnect = [this] {
        fightNS::AutoLoginManager::getInstance()->initMsgHandle();
        sendChat("during the re-login");
    };
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 2; }));
    const auto frames = awaitOnLink(2, 6);
    std::vector<int> ids;
    for (const auto& r : frames) ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 9, 47, 23, 23, 23}));
    EXPECT_EQ(chatsOn(2), (std::vector<std::string>{"while down 1", "while down 2", "during the re-login"}));
    EXPECT_EQ(notResentIds, (std::vector<int>{13, 15}));
    EXPECT_TRUE(fightNS::HeldRequests::instance().kept().empty());
}

// A frame queued after the link dropped but before the drop was reported never goes out on
// that link: it is sent again after the re-login, once.
TEST_F(KeptRequests, AFrameQueuedAsTheLinkDropsIsSentAgain) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    tool_->getNetwork()->ConnectDown();
    sendChat("queued at the drop");
    ASSERT_TRUE(pump([&] { return bus_.relogins == 2; }));
    EXPECT_TRUE(chatsOn(1).empty());
    pump([&] { return !chatsOn(2).empty(); });
    EXPECT_EQ(chatsOn(2), std::vector<std::string>{"queued at the drop"});
}

// Asks for lists the server took in but never answered before it closed the link: after the
// re-login each is asked again, once; an answered ask and a chat the server read are not.
TEST_F(KeptRequests, ListAsksLeftUnansweredByTheDropAreAskedAgain) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    bus_.onLinkLost = nullptr;
    DispatchRecorder answers;
    answers.listen(240);
    CommonRequest ask;
    tool_->send(239, ask);
    ASSERT_TRUE(pump([&] { return answers.withId(240).size() == 1; }));
    server_.setSilent(true);
    tool_->send(253, ask);
    tool_->send(105, ask);
    tool_->send(253, ask);
    sendChat("read before the drop");
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(23).size() == 1; }, 5000));
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    server_.setSilent(false);
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 2; }));
    const auto frames = awaitOnLink(2, 5);
    std::vector<int> ids;
    for (const auto& r : frames) ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 9, 47, 253, 105}));
    EXPECT_TRUE(notResentIds.empty());
}

// The peer stops reading: the frames queued behind the blocked write, and the one cut short,
// never reached it whole. After the re-login none has come twice, and each one the kept list
// held at the drop has come once. (A frame the kernel took before the drop counts as sent; on
// a loaded machine the closing link may lose it, so the test asks nothing of those.)
TEST_F(KeptRequests, FramesNotWrittenWholeWhenTheLinkDropsAreSentAgain) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    bus_.onLinkLost = nullptr;
    tool_->getNetwork()->setWriteTimeoutMs(300);
    server_.setReading(false);
    int sent = 0;
    ASSERT_TRUE(pump([&] {
        sendChat("chat " + std::to_string(sent++) + " " + std::string(30000, 'c'));
        return !bus_.linkValues.empty();
    }, 30000));
    std::vector<int> keptChats;
    for (const fightNS::HeldRequests::Request& r : fightNS::HeldRequests::instance().kept()) {
        ChatRequest chat;
        if (r.id == 23 && chat.ParsePartialFromString(r.body)) keptChats.push_back(std::stoi(chat.chatcontent().substr(5)));
    }
    ASSERT_FALSE(keptChats.empty());
    server_.setReading(true);
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return !s.hasClient(); }, 3000));
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 2; }));
    EXPECT_LE(keptChats.size(), fightNS::HeldRequests::kMaxKept);
    std::vector<int> seen(static_cast<size_t>(sent), 0);
    auto count = [&] {
        std::fill(seen.begin(), seen.end(), 0);
        for (int link : {1, 2}) {
            for (const std::string& text : chatsOn(link)) ++seen.at(static_cast<size_t>(std::stoi(text.substr(5))));
        }
        for (int k : keptChats) if (seen.at(static_cast<size_t>(k)) == 0) return false;
        return true;
    };
    pump(count, 30000);
    for (int k = 0; k < sent; ++k) EXPECT_LE(seen[static_cast<size_t>(k)], 1) << "chat " << k << " of " << sent;
    for (int k : keptChats) EXPECT_EQ(seen.at(static_cast<size_t>(k)), 1) << "kept chat " << k << " of " << sent;
    // The newest chat was behind the blocked write: it is among the kept.
    EXPECT_EQ(keptChats.back(), sent - 1);
    EXPECT_FALSE(chatsOn(2).empty());
}

}  // namespace

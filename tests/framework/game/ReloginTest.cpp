// Re-login after a dropped link, bad input from the peer and a peer that stops reading, over
// loopback against the local game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <cstdlib>
#include <set>
#include <thread>
#include <string>
#include <utility>

#include "ChatNotify.pb.h"
#include "CommonRequest.pb.h"
#include "ChatRequest.pb.h"
#include "SyncActionDataRequest.pb.h"
#include "TransferSceneRequest.pb.h"
#include "EnterGameRequest.pb.h"
#include "LoginRequest.pb.h"
#include "PlayerAttrByIdRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "comm/ProtoPackTool.h"
#include "engine/FileUtils.h"
#include "game/AnswerTable.h"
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

// Holds the socket thread in the first write of at least `least` bytes the kernel takes once
// armed, until released (or for two seconds, when the main thread is the one that waits).
struct HeldWrite {
    static std::atomic<int>& least() {
        static std::atomic<int> value{0};
        return value;
    }
    static std::atomic<bool>& entered() {
        static std::atomic<bool> value{false};
        return value;
    }
    static std::atomic<bool>& released() {
        static std::atomic<bool> value{false};
        return value;
    }
    static void probe(int bytes) {
        if (bytes < least().load() || entered().exchange(true)) return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!released().load() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    static void arm(int leastBytes = 0) {
        least().store(leastBytes);
        released().store(false);
        entered().store(false);
        Network::setWriteProbe(&HeldWrite::probe);
    }
    static void disarm() {
        Network::setWriteProbe(nullptr);
        released().store(true);
    }
};

// In the game, a dropped link keeps what never reached the server for the re-login.
class KeptRequests : public Relogin {
protected:
    void SetUp() override {
        Relogin::SetUp();
        fightNS::HeldRequests::instance().setInGame(true);
        TMessage::getInstance()->listenMsg(fightNS::HeldRequests::kMsgNotResent, notResent_);
    }
    void TearDown() override {
        HeldWrite::disarm();
        TMessage::getInstance()->removeMsg(fightNS::HeldRequests::kMsgNotResent, notResent_);
        fightNS::HeldRequests::instance().dropAll("test over");
        fightNS::HeldRequests::instance().setInGame(false);
        Relogin::TearDown();
    }
    void onNotResent(TEvent* event) {
        const auto* report = static_cast<const fightNS::HeldRequests::NoAnswer*>(event->data);
        notResentIds.push_back(report->id);
        reports.push_back(*report);
    }
    size_t reported(int id, fightNS::HeldRequests::Fate fate) const {
        return static_cast<size_t>(std::count_if(reports.begin(), reports.end(), [&](const auto& r) {
            return r.id == id && r.fate == fate;
        }));
    }
    // Sends an empty request of `id`'s own class.
    int sendEmpty(int id) {
        google::protobuf::MessageLite* prototype = ProtoPackTool::getPrototype(id);
        EXPECT_NE(prototype, nullptr) << "no class for " << id;
        if (prototype == nullptr) return -1;
        std::unique_ptr<google::protobuf::MessageLite> message(prototype->New());
        return tool_->send(id, *message);
    }
    static size_t keptOf(int id) {
        size_t n = 0;
        for (const auto& r : fightNS::HeldRequests::instance().kept()) n += r.id == id ? 1 : 0;
        return n;
    }
    size_t countOn(int link, int id) const {
        size_t n = 0;
        for (const auto& r : onLink(link)) n += r.id == id ? 1 : 0;
        return n;
    }
    // A chat sent now and waited for on `link`: what went out before it has arrived too.
    void flushThrough(int link, const std::string& marker) {
        sendChat(marker);
        ASSERT_TRUE(pump([&] {
            const auto chats = chatsOn(link);
            return std::find(chats.begin(), chats.end(), marker) != chats.end();
        })) << "marker " << marker << " not on link " << link;
    }
    // The first link logged in, then the server closes it; nobody reconnects yet.
    void loginThenDrop() {
        tool_->connectServer(0);
        ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
        bus_.onLinkLost = nullptr;
        ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(47).size() == 1; }, 5000));
        server_.closeClient();
        ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    }
    // The first link logged in; the server reads a request of `id` and answers nothing.
    void readUnanswered(int id) {
        tool_->connectServer(0);
        ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
        bus_.onLinkLost = nullptr;
        server_.setSilent(true);
        ASSERT_GT(sendEmpty(id), 0);
        ASSERT_TRUE(server_.waitUntil([id](const LocalGameServer& s) { return s.receivedWithId(id).size() == 1; }, 5000));
    }
    // Then the server closes the link; nobody reconnects yet.
    void readUnansweredThenDrop(int id) {
        ASSERT_NO_FATAL_FAILURE(readUnanswered(id));
        server_.closeClient();
        ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    }
    void reloginAgain() {
        tool_->connectServer(0);
        ASSERT_TRUE(pump([&] { return bus_.relogins == 2; }));
    }

    std::vector<fightNS::HeldRequests::NoAnswer> reports;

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
    // The scene change is reported at once; the battle's sync is never kept and waited for by none.
    EXPECT_EQ(reported(13, fightNS::HeldRequests::Fate::Superseded), 1u);
    for (int id : {15, 23}) EXPECT_EQ(std::count(notResentIds.begin(), notResentIds.end(), id), 0) << id;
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
    // The chat the server read but never answered may have been said: its sender is told.
    EXPECT_EQ(reported(23, fightNS::HeldRequests::Fate::Failed), 1u);
    // The second of two asks for the same list is replaced by the first, asked again: its
    // sender is told, so that no ticket is left out for good.
    EXPECT_EQ(std::count(notResentIds.begin(), notResentIds.end(), 105), 0);
    EXPECT_EQ(reported(253, fightNS::HeldRequests::Fate::Superseded), 1u);
    EXPECT_EQ(reported(253, fightNS::HeldRequests::Fate::Failed), 0u);
}

// The peer stops reading: the frames queued behind the blocked write, and the one cut short,
// never reached it whole. After the re-login none has come twice, each one the kept list held
// at the drop has come once, and every other chat was reported to its sender: a frame the
// kernel took before the drop counts as sent, and its answer never comes (on a loaded machine
// the closing link may even lose it, so the test asks no more of those).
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
    // Every chat is either delivered after the re-login or reported to its sender: the kept
    // ones beyond the cap and those the kernel took before the drop, which may never be answered.
    EXPECT_EQ(chatsOn(2).size() + reported(23, fightNS::HeldRequests::Fate::Failed), static_cast<size_t>(sent));
    for (int k = 0; k < sent; ++k) EXPECT_LE(seen[static_cast<size_t>(k)], 1) << "chat " << k << " of " << sent;
    for (int k : keptChats) EXPECT_EQ(seen.at(static_cast<size_t>(k)), 1) << "kept chat " << k << " of " << sent;
    // The newest chat was behind the blocked write: it is among the kept.
    EXPECT_EQ(keptChats.back(), sent - 1);
    EXPECT_FALSE(chatsOn(2).empty());
}


using Fate = fightNS::HeldRequests::Fate;

const std::vector<int> kListAsks = {105, 239, 253, 356, 637, 662, 676, 725, 731, 767};

std::string idName(const ::testing::TestParamInfo<int>& info) { return "id" + std::to_string(info.param); }

class ListAsk : public KeptRequests, public ::testing::WithParamInterface<int> {};

// An ask the server read but never answered, asked again and still queued when the link
// drops: after the re-login it is asked once, not once for each; the first ask's sender hears
// that the newer one replaces it.
TEST_P(ListAsk, AskedAgainAndStillQueuedAtTheDropIsSentOnce) {
    const int id = GetParam();
    ASSERT_NO_FATAL_FAILURE(readUnanswered(id));
    HeldWrite::arm();
    sendChat("holds the writer");
    ASSERT_TRUE(pump([] { return HeldWrite::entered().load(); }));
    ASSERT_GT(sendEmpty(id), 0);  // queued behind the held write
    tool_->getNetwork()->ConnectDown();
    HeldWrite::released().store(true);
    ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    server_.setSilent(false);
    reloginAgain();
    flushThrough(2, "after the asks");
    EXPECT_EQ(countOn(2, id), 1u);
    EXPECT_EQ(reported(id, Fate::Failed), 0u);
    EXPECT_EQ(reported(id, Fate::Superseded), 1u);
}

// An ask the server read but never answered before it closed the link is asked again after
// the re-login, once.
TEST_P(ListAsk, LeftUnansweredByTheDropIsAskedAgain) {
    const int id = GetParam();
    ASSERT_NO_FATAL_FAILURE(readUnansweredThenDrop(id));
    server_.setSilent(false);
    reloginAgain();
    flushThrough(2, "after the ask");
    EXPECT_EQ(countOn(2, id), 1u);
    EXPECT_EQ(reported(id, Fate::Failed) + reported(id, Fate::Superseded), 0u);
}

INSTANTIATE_TEST_SUITE_P(Asks, ListAsk, ::testing::ValuesIn(kListAsks), idName);

class KeptInABattle : public KeptRequests, public ::testing::WithParamInterface<int> {};

// A re-login that re-creates the raid sends what was kept behind its raid request, once.
TEST_P(KeptInABattle, IsSentAgainBehindTheRaidRequest) {
    const int id = GetParam();
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    bus_.onLinkLost = nullptr;
    fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(1203);
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    ASSERT_GT(sendEmpty(id), 0);
    reloginAgain();
    flushThrough(2, "after the raid");
    std::vector<int> ids;
    for (const auto& r : onLink(2))
        if (r.id == 51 || r.id == id) ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<int>{51, id}));
    EXPECT_EQ(reported(id, Fate::Failed) + reported(id, Fate::Superseded), 0u);
}

INSTANTIATE_TEST_SUITE_P(Requests, KeptInABattle, ::testing::Values(105, 159, 196, 239, 340), idName);

class Superseded : public KeptRequests, public ::testing::WithParamInterface<int> {};

// Sent while the link is down: the re-login re-creates the battle or raid it acted on, so it
// is refused and reported at once, never sent into the battle made anew.
TEST_P(Superseded, WhileTheLinkIsDownIsReportedAtOnceAndNeverSent) {
    const int id = GetParam();
    loginThenDrop();
    EXPECT_EQ(sendEmpty(id), 0);
    EXPECT_EQ(reported(id, Fate::Superseded), 1u);
    EXPECT_EQ(keptOf(id), 0u);
    reloginAgain();
    flushThrough(2, "after the re-login");
    EXPECT_EQ(countOn(2, id), 0u);
    EXPECT_EQ(reported(id, Fate::Superseded) + reported(id, Fate::Failed), 1u);
}

// Written before the drop with no answer: the battle it acted on is made anew; reported.
TEST_P(Superseded, WrittenWithoutAnswerIsReportedAtTheDrop) {
    const int id = GetParam();
    ASSERT_NO_FATAL_FAILURE(readUnansweredThenDrop(id));
    EXPECT_EQ(reported(id, Fate::Superseded), 1u);
    server_.setSilent(false);
    reloginAgain();
    flushThrough(2, "after the re-login");
    EXPECT_EQ(countOn(2, id), 0u);
}

INSTANTIATE_TEST_SUITE_P(BattleAndRaid, Superseded, ::testing::Values(790), idName);

// A fight's creation out at a drop: the re-login makes one raid, the player's own of the raid to
// restore, under 51. Only a creation of that very raid is superseded; any other fails, written or
// not, and none is sent again.
struct FightCreateCase {
    const char* name;
    int id;
    uint32_t raid;
    uint64_t player;
    int restore;  // the raid to restore as the drop finds it
    bool written;
    Fate fate;
    size_t onSecondLink;  // of `id`: only the re-login's own raid create
};

class FightCreate : public KeptRequests, public ::testing::WithParamInterface<FightCreateCase> {
protected:
    int sendCreate(const FightCreateCase& c) {
        if (c.id != 51 && c.id != 660) return sendEmpty(c.id);
        RaidCreateRequest request;
        request.set_raidid(c.raid);
        request.set_playerid(c.player);
        return tool_->send(c.id, request);
    }
};

TEST_P(FightCreate, IsSupersededOnlyWhenTheReloginMakesThatRaid) {
    const FightCreateCase& c = GetParam();
    if (c.written) {
        tool_->connectServer(0);
        ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
        bus_.onLinkLost = nullptr;
        server_.setSilent(true);
        ASSERT_GT(sendCreate(c), 0);
        ASSERT_TRUE(server_.waitUntil([&c](const LocalGameServer& s) { return s.receivedWithId(c.id).size() == 1; }, 5000));
        fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(c.restore);
        server_.closeClient();
        ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
        server_.setSilent(false);
    } else {
        loginThenDrop();
        fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(c.restore);
        EXPECT_EQ(sendCreate(c), 0);
    }
    const Fate other = c.fate == Fate::Failed ? Fate::Superseded : Fate::Failed;
    EXPECT_EQ(reported(c.id, c.fate), 1u);
    EXPECT_EQ(reported(c.id, other), 0u);
    EXPECT_EQ(keptOf(c.id), 0u);
    reloginAgain();
    flushThrough(2, "after the re-login");
    EXPECT_EQ(countOn(2, c.id), c.onSecondLink);
    EXPECT_EQ(reported(c.id, c.fate), 1u);
}

INSTANTIATE_TEST_SUITE_P(Creates, FightCreate, ::testing::Values(
    FightCreateCase{"stageStartWrittenOutsideABattle", 51, 1203, 0, 0, true, Fate::Failed, 0u},
    FightCreateCase{"stageStartSentWhileTheLinkIsDown", 51, 1203, 0, 0, false, Fate::Failed, 0u},
    FightCreateCase{"anotherStageThanTheRestored", 51, 1204, 0, 1203, true, Fate::Failed, 1u},
    FightCreateCase{"aFriendsRaidOfTheRestoredMap", 51, 1203, 7, 1203, true, Fate::Failed, 1u},
    FightCreateCase{"theRestoredRaidWritten", 51, 1203, 0, 1203, true, Fate::Superseded, 1u},
    FightCreateCase{"theRestoredRaidSentWhileTheLinkIsDown", 51, 1203, 0, 1203, false, Fate::Superseded, 1u},
    FightCreateCase{"bossRaidWritten", 597, 0, 0, 0, true, Fate::Failed, 0u},
    FightCreateCase{"bossRaidSentWhileTheLinkIsDown", 597, 0, 0, 0, false, Fate::Failed, 0u},
    FightCreateCase{"bossRaidUnderItsSecondId", 614, 0, 0, 0, true, Fate::Failed, 0u},
    FightCreateCase{"teamRaidOfTheRestoredMap", 660, 1203, 0, 1203, true, Fate::Failed, 0u},
    FightCreateCase{"teamRaidSentWhileTheLinkIsDown", 660, 1203, 0, 0, false, Fate::Failed, 0u}),
    [](const auto& info) { return std::string(info.param.name); });

class LostWithTheFight : public KeptRequests, public ::testing::WithParamInterface<bool> {};

// A paid relive goes out from a lost fight's failure screen, and a lost fight is never made
// anew: written or not, it fails at the drop and is never sent into the city the re-login
// enters.
TEST_P(LostWithTheFight, APaidReliveFailsAndIsNeverSentAgain) {
    if (GetParam()) {
        ASSERT_NO_FATAL_FAILURE(readUnansweredThenDrop(88));
        server_.setSilent(false);
    } else {
        loginThenDrop();
        EXPECT_EQ(sendEmpty(88), 0);
    }
    EXPECT_EQ(reported(88, Fate::Failed), 1u);
    EXPECT_EQ(reported(88, Fate::Superseded), 0u);
    EXPECT_EQ(keptOf(88), 0u);
    reloginAgain();
    flushThrough(2, "after the re-login");
    EXPECT_EQ(countOn(2, 88), 0u);
}

INSTANTIATE_TEST_SUITE_P(WrittenOrNot, LostWithTheFight, ::testing::Bool());

// The arena fight is the client's own: its completion sent while the link is down is kept and
// goes out after the re-login, once; nothing makes the fight anew.
TEST_F(KeptRequests, AnArenaCompletionSentWhileTheLinkIsDownGoesOutAfterTheRelogin) {
    loginThenDrop();
    EXPECT_GT(sendEmpty(224), 0);
    EXPECT_EQ(keptOf(224), 1u);
    reloginAgain();
    flushThrough(2, "after the completion");
    EXPECT_EQ(countOn(2, 224), 1u);
    EXPECT_EQ(reported(224, Fate::Failed) + reported(224, Fate::Superseded), 0u);
}

class WrittenUnanswered : public KeptRequests, public ::testing::WithParamInterface<int> {};

// Written whole before the drop and never answered: the server may have done it, so it is not
// sent again; the screen that sent it hears it failed.
TEST_P(WrittenUnanswered, IsReportedFailedAndNotSentAgain) {
    const int id = GetParam();
    ASSERT_NO_FATAL_FAILURE(readUnansweredThenDrop(id));
    EXPECT_EQ(reported(id, Fate::Failed), 1u);
    server_.setSilent(false);
    reloginAgain();
    flushThrough(2, "after the re-login");
    EXPECT_EQ(countOn(2, id), 0u);
}

INSTANTIATE_TEST_SUITE_P(Requests, WrittenUnanswered, ::testing::Values(82, 159, 196, 224, 340, 601), idName);

// The won stage's reward asked while the link is down: the re-login makes no stage anew once its
// outcome is known, so the ask is kept and goes out after it, once and unreported.
TEST_F(KeptRequests, TheRewardOfAWonStageSentWhileTheLinkIsDownGoesOutAfterTheRelogin) {
    loginThenDrop();
    fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(0);
    EXPECT_GT(sendEmpty(82), 0);
    EXPECT_EQ(keptOf(82), 1u);
    reloginAgain();
    flushThrough(2, "after the reward");
    EXPECT_EQ(countOn(2, 82), 1u);
    EXPECT_EQ(countOn(2, 51), 0u);
    EXPECT_EQ(reported(82, Fate::Failed) + reported(82, Fate::Superseded), 0u);
}

class BattleSync : public KeptRequests, public ::testing::WithParamInterface<int> {};

// The battle's own sync requests are never kept: a long fight with the link down leaves the
// chat sent before them to be sent again, not thrown out by the cap.
TEST_P(BattleSync, IsNeverKeptAndNeverCrowdsOutAChat) {
    const int id = GetParam();
    loginThenDrop();
    sendChat("before the fight");
    for (size_t i = 0; i < fightNS::HeldRequests::kMaxKept + 6; ++i) sendEmpty(id);
    EXPECT_EQ(keptOf(id), 0u);
    EXPECT_EQ(keptOf(23), 1u);
    reloginAgain();
    flushThrough(2, "after the fight");
    EXPECT_EQ(countOn(2, id), 0u);
    EXPECT_EQ(chatsOn(2), (std::vector<std::string>{"before the fight", "after the fight"}));
    EXPECT_EQ(reported(id, Fate::Failed) + reported(id, Fate::Superseded), 0u);
    EXPECT_EQ(reported(23, Fate::Failed), 0u);
}

INSTANTIATE_TEST_SUITE_P(Syncs, BattleSync, ::testing::Values(15, 17, 20, 438, 440, 684, 686, 688), idName);

// More kept than the cap: the oldest are reported failed, one report for each, and the rest
// go out; none is dropped unheard.
TEST_F(KeptRequests, BeyondTheCapTheOldestAreReportedFailed) {
    loginThenDrop();
    const size_t total = fightNS::HeldRequests::kMaxKept + 6;
    for (size_t i = 0; i < total; ++i) sendChat("kept " + std::to_string(i));
    EXPECT_EQ(reported(23, Fate::Failed), 6u);
    reloginAgain();
    flushThrough(2, "after the kept");
    const auto chats = chatsOn(2);
    ASSERT_EQ(chats.size(), fightNS::HeldRequests::kMaxKept + 1);
    EXPECT_EQ(chats.front(), "kept 6");
    EXPECT_EQ(chats[chats.size() - 2], "kept " + std::to_string(total - 1));
}

// A frame the kernel took is sent, even when the drop is decided before its write was counted.
TEST_F(KeptRequests, AFrameTheKernelTookIsNeverSentAgain) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    bus_.onLinkLost = nullptr;
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(47).size() == 1; }, 5000));
    server_.setSilent(true);
    // Larger than any heartbeat run: the write held is the chat's.
    HeldWrite::arm(1000);
    sendChat("taken by the kernel " + std::string(2000, 'k'));
    ASSERT_TRUE(pump([] { return HeldWrite::entered().load(); }));
    // The drop is decided on the main thread while the socket thread has written but not counted.
    tool_->getNetwork()->ConnectDown();
    ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    HeldWrite::released().store(true);
    server_.setSilent(false);
    reloginAgain();
    flushThrough(2, "after the drop");
    EXPECT_EQ(chatsOn(2), std::vector<std::string>{"after the drop"});
}

// Where a request is when the player goes back to the login screens.
enum class OutAt {
    LiveLink,        // written whole on a link still up, no answer yet
    DropUnreported,  // written whole, then the link dropped and no frame has run since
    DeadLink,        // queued onto a link that dropped, before the drop was reported
};
struct BackToLoginCase {
    const char* name;
    int id;
    OutAt at;
};

class BackToLogin : public KeptRequests, public ::testing::WithParamInterface<BackToLoginCase> {
protected:
    // Logged in on the first link; nobody reconnects after a drop.
    void loginAlone() {
        tool_->connectServer(0);
        ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
        bus_.onLinkLost = nullptr;
        ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(47).size() == 1; }, 5000));
    }
};

// No re-login follows the login screens: every request out there is reported failed to the
// screen that sent it, once, and a later drop of the link hands none of them back.
TEST_P(BackToLogin, EveryRequestOutIsReportedFailedOnce) {
    const BackToLoginCase& c = GetParam();
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    switch (c.at) {
        case OutAt::LiveLink:
            ASSERT_NO_FATAL_FAILURE(readUnanswered(c.id));
            break;
        case OutAt::DropUnreported:
            ASSERT_NO_FATAL_FAILURE(readUnanswered(c.id));
            tool_->getNetwork()->ConnectDown();
            break;
        case OutAt::DeadLink:
            ASSERT_NO_FATAL_FAILURE(loginAlone());
            tool_->getNetwork()->ConnectDown();
            ASSERT_GT(sendEmpty(c.id), 0);
            break;
    }
    held.dropAll("back to the login screens");
    held.setInGame(false);
    EXPECT_EQ(reported(c.id, Fate::Failed), 1u);
    EXPECT_EQ(reported(c.id, Fate::Superseded), 0u);
    if (c.at == OutAt::LiveLink) server_.closeClient();
    ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); })) << "the drop was never reported";
    EXPECT_EQ(reported(c.id, Fate::Failed), 1u);
    EXPECT_EQ(reported(c.id, Fate::Superseded), 0u);
}

INSTANTIATE_TEST_SUITE_P(Requests, BackToLogin, ::testing::Values(
    BackToLoginCase{"starUpOnALiveLink", 159, OutAt::LiveLink},
    BackToLoginCase{"mailboxOnALiveLink", 105, OutAt::LiveLink},
    BackToLoginCase{"paidReviveOnALiveLink", 88, OutAt::LiveLink},
    BackToLoginCase{"starUpOnADropNotYetReported", 159, OutAt::DropUnreported},
    BackToLoginCase{"mailboxOnADropNotYetReported", 105, OutAt::DropUnreported},
    BackToLoginCase{"starUpQueuedOnADeadLink", 159, OutAt::DeadLink},
    BackToLoginCase{"mailboxQueuedOnADeadLink", 105, OutAt::DeadLink}),
    [](const auto& info) { return std::string(info.param.name); });

// A link given up with its role (the drop reported, back to the login screens): what was
// queued onto it never goes out, neither on the next link nor after a later re-login.
TEST_F(KeptRequests, FramesOfALinkGivenUpAreNeverSentForTheNextRole) {
    loginThenDrop();
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    held.dropAll("back to the login screens");
    held.setInGame(false);
    sendChat("for the role that went");  // the old link's gate is still open
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 2; }));
    held.setInGame(true);
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(47).size() == 2; }, 5000));
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return bus_.linkValues.size() == 2; }));
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 3; }));
    flushThrough(3, "on the third link");
    for (int link : {1, 2, 3}) {
        const auto chats = chatsOn(link);
        EXPECT_EQ(std::count(chats.begin(), chats.end(), "for the role that went"), 0) << "link " << link;
    }
}

// Hears the re-login's refusal.
struct RefusalRecorder {
    RefusalRecorder() { TMessage::getInstance()->listenMsg(fightNS::AutoLoginManager::kMsgReloginRefused, handle); }
    ~RefusalRecorder() { TMessage::getInstance()->removeMsg(fightNS::AutoLoginManager::kMsgReloginRefused, handle); }
    void on(TEvent* event) {
        const auto* r = static_cast<const fightNS::AutoLoginManager::Refusal*>(event->data);
        heard.emplace_back(r->answerId, r->result);
    }
    std::vector<std::pair<int, int>> heard;
    TEventHandle<RefusalRecorder> handle{this, &RefusalRecorder::on};
};

struct RefusalCase {
    const char* name;
    uint32_t loginResult;
    uint32_t enterResult;
    std::vector<int> sent;  // message ids the client sends on the refused link
    std::pair<int, int> refusal;  // the answer that refused and its result
};

class ReloginRefused : public KeptRequests, public ::testing::WithParamInterface<RefusalCase> {};

// A chat kept over a drop, then the server refuses the re-login: the re-login ends as going
// back to the login screens does. The chat is reported failed once and never sent, nothing is
// held any more, nothing more goes onto the refused link, and the connecting screen is told.
TEST_P(ReloginRefused, EndsAsGoingBackToTheLoginScreens) {
    const RefusalCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(loginThenDrop());
    sendChat("kept over the drop");
    ASSERT_EQ(keptOf(23), 1u);
    server_.setLoginResult(c.loginResult);
    server_.setEnterGameResult(c.enterResult);
    RefusalRecorder refusals;
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return !refusals.heard.empty(); })) << "the refusal was not told";
    EXPECT_EQ(refusals.heard, (std::vector<std::pair<int, int>>{c.refusal}));
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    EXPECT_EQ(reported(23, Fate::Failed), 1u);
    EXPECT_TRUE(held.kept().empty());
    EXPECT_FALSE(held.holds(23));
    EXPECT_FALSE(fightNS::AutoLoginManager::getInstance()->isLoggingIn());
    ChatRequest later;
    later.set_chattype(1);
    later.set_chattarget(0);
    later.set_chatcontent("after the refusal");
    EXPECT_EQ(tool_->send(23, later), 0);
    EXPECT_TRUE(held.kept().empty());
    std::vector<int> ids;
    for (const auto& r : awaitOnLink(2, c.sent.size())) ids.push_back(r.id);
    EXPECT_EQ(ids, c.sent);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(reported(23, Fate::Failed), 1u);
    EXPECT_EQ(bus_.relogins, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReloginRefused, ::testing::Values(
    RefusalCase{"invalidSession", 36, 0, {1}, {2, 36}},
    RefusalCase{"serverFull", 38, 0, {1}, {2, 38}},
    RefusalCase{"accountFull", 39, 0, {1}, {2, 39}},
    RefusalCase{"accountBanned", 43, 0, {1}, {2, 43}},
    RefusalCase{"unknownLoginRefusal", 99, 0, {1}, {2, 99}},
    RefusalCase{"enterGameRefused", 0, 7, {1, 9}, {10, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PairCase {
    const char* name;
    int request;
    std::vector<int> answers;  // what the local server answers it with
};

class AnswerPair : public KeptRequests, public ::testing::WithParamInterface<PairCase> {};

// Answered under another id than its own + 1: the answer ends it, so a drop after it reports
// nothing of it.
TEST_P(AnswerPair, ItsAnswerEndsItAndTheDropReportsNothing) {
    const PairCase& c = GetParam();
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    bus_.onLinkLost = nullptr;
    DispatchRecorder heard;
    for (int a : c.answers) heard.listen(a);
    const size_t before = heard.entries.size();
    ASSERT_GT(sendEmpty(c.request), 0);
    ASSERT_TRUE(pump([&] {
        for (int a : c.answers)
            if (heard.withId(a).empty()) return false;
        return heard.entries.size() > before;
    })) << "not answered";
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    EXPECT_EQ(reported(c.request, Fate::Failed) + reported(c.request, Fate::Superseded), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pairs, AnswerPair, ::testing::Values(
    PairCase{"potionUnder195", 400, {195}},
    PairCase{"dragonPointUnder178", 179, {178}},
    PairCase{"vipDataUnder349", 352, {349}},
    PairCase{"bossRankingUnder604", 607, {604}},
    PairCase{"purchaseUnder197And195", 196, {197, 195}}),
    [](const auto& info) { return std::string(info.param.name); });

// A potion drunk and answered, then the link drops and the player drinks another while it is
// down: the new one is kept and goes out once after the re-login, and nothing is reported.
TEST_F(KeptRequests, APotionKeptOverADropIsSentOnceAndNotReported) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    bus_.onLinkLost = nullptr;
    DispatchRecorder heard;
    heard.listen(195);
    ASSERT_GT(sendEmpty(400), 0);
    ASSERT_TRUE(pump([&] { return !heard.withId(195).empty(); }));
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    ASSERT_GT(sendEmpty(400), 0);
    EXPECT_EQ(keptOf(400), 1u);
    reloginAgain();
    flushThrough(2, "after the potion");
    EXPECT_EQ(countOn(2, 400), 1u);
    EXPECT_EQ(reported(400, Fate::Failed) + reported(400, Fate::Superseded), 0u);
}

// A purchase answered with 195 and 197, then an item use the server read and never answered:
// the purchase's 195 ended the purchase, not the item use, so the drop reports the item use,
// once, and not the purchase. (The server answers in the order it reads: a request read after
// one it left unanswered is answered only once that one is.)
TEST_F(KeptRequests, AnItemUseLeftUnansweredIsReportedOnceThoughAPurchaseHeard195) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    bus_.onLinkLost = nullptr;
    DispatchRecorder heard;
    heard.listen(195);
    heard.listen(197);
    ASSERT_GT(sendEmpty(196), 0);
    ASSERT_TRUE(pump([&] { return !heard.withId(195).empty() && !heard.withId(197).empty(); }));
    server_.setSilentFrom(194);
    ASSERT_GT(sendEmpty(194), 0);
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(194).size() == 1; }, 5000));
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    EXPECT_EQ(reported(194, Fate::Failed), 1u);
    EXPECT_EQ(reported(196, Fate::Failed) + reported(196, Fate::Superseded), 0u);
}

size_t linesNaming(const std::string& log, int id) {
    const std::string a = "request " + std::to_string(id) + " ";
    size_t n = 0;
    for (size_t at = log.find(a); at != std::string::npos; at = log.find(a, at + 1)) ++n;
    return n;
}

enum class SessionEnd { LogOut, Drop };

class NeverAnswered : public KeptRequests, public ::testing::WithParamInterface<SessionEnd> {};

// Requests the server never answers (the guild boss's and the pet dealer's health syncs, a
// fight's record, the mail read mark) are never out: neither the player's own log-out nor a
// drop names them. A request read and unanswered twice is named in one line.
TEST_P(NeverAnswered, IsNeverNamedAndTheLogOutSaysNothingOfDrops) {
    ASSERT_NO_FATAL_FAILURE(readUnanswered(159));
    ASSERT_GT(sendEmpty(159), 0);
    for (int id : {789, 789, 789, 737, 437, 110}) ASSERT_GT(sendEmpty(id), 0);
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(110).size() == 1; }, 5000));
    ::testing::internal::CaptureStderr();
    if (GetParam() == SessionEnd::LogOut) {
        fightNS::HeldRequests::instance().dropAll("back to the login screens");
    } else {
        server_.closeClient();
        pump([&] { return !bus_.linkValues.empty(); });
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(GetParam() == SessionEnd::Drop && bus_.linkValues.empty());
    for (int id : {789, 737, 437, 110}) {
        EXPECT_EQ(linesNaming(log, id), 0u) << id;
        EXPECT_EQ(reported(id, Fate::Failed) + reported(id, Fate::Superseded), 0u) << id;
    }
    EXPECT_EQ(linesNaming(log, 159), 1u);
    EXPECT_EQ(reported(159, Fate::Failed), 2u);
    if (GetParam() == SessionEnd::LogOut) {
        EXPECT_EQ(log.find("link dropped"), std::string::npos) << log;
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, NeverAnswered, ::testing::Values(SessionEnd::LogOut, SessionEnd::Drop),
                         [](const auto& info) { return std::string(info.param == SessionEnd::LogOut ? "logOut" : "drop"); });

}  // namespace

namespace {

// The reports that named `id`, by their tickets.
std::vector<fightNS::HeldRequests::Ticket> ticketsOf(const std::vector<fightNS::HeldRequests::NoAnswer>& reports, int id) {
    std::vector<fightNS::HeldRequests::Ticket> out;
    for (const auto& r : reports)
        if (r.id == id) out.push_back(r.ticket);
    return out;
}

// Kept over a drop and sent again after the re-login, then read and left unanswered by a
// second drop: the report names the ticket the request got when its screen sent it.
TEST_F(KeptRequests, AKeptRequestSentAgainKeepsItsTicketAcrossASecondDrop) {
    loginThenDrop();
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    ASSERT_GT(sendEmpty(159), 0);
    const fightNS::HeldRequests::Ticket ticket = held.lastTicket();
    ASSERT_NE(ticket, 0u);
    ASSERT_EQ(keptOf(159), 1u);
    server_.setSilentFrom(159);
    reloginAgain();
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(159).size() == 1; }, 5000));
    bus_.onLinkLost = nullptr;
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return bus_.linkValues.size() >= 2; }));
    EXPECT_EQ(ticketsOf(reports, 159), std::vector<fightNS::HeldRequests::Ticket>{ticket});
    EXPECT_EQ(reported(159, Fate::Failed), 1u);
}

// Kept over a drop, then the re-login enters the game on a link whose gate is closed (a newer
// connect came between): the resend is refused, and the request is reported under its ticket.
TEST_F(KeptRequests, AKeptRequestTheGateRefusesWhenSentAgainIsReported) {
    loginThenDrop();
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    ASSERT_GT(sendEmpty(159), 0);
    const fightNS::HeldRequests::Ticket ticket = held.lastTicket();
    tool_->m_loginGate.store(false);
    held.enteredGame();
    held.resendAfterRelogin();
    EXPECT_EQ(ticketsOf(reports, 159), std::vector<fightNS::HeldRequests::Ticket>{ticket});
    EXPECT_EQ(reported(159, Fate::Failed), 1u);
    EXPECT_TRUE(held.kept().empty());
}

// On the login screens no re-login follows a drop: each request the server read and left
// unanswered is reported failed, whatever it would have met in the game (asked again,
// superseded, failed), once.
class OutOfTheGame : public KeptRequests, public ::testing::WithParamInterface<int> {};

TEST_P(OutOfTheGame, EveryRequestOutAtADropIsReportedFailed) {
    const int id = GetParam();
    fightNS::HeldRequests::instance().setInGame(false);
    ASSERT_NO_FATAL_FAILURE(readUnansweredThenDrop(id));
    EXPECT_EQ(ticketsOf(reports, id), std::vector<fightNS::HeldRequests::Ticket>{fightNS::HeldRequests::instance().newestTicketOf(id)});
    EXPECT_EQ(reported(id, Fate::Failed), 1u);
    EXPECT_TRUE(fightNS::HeldRequests::instance().kept().empty());
}

INSTANTIATE_TEST_SUITE_P(Requests, OutOfTheGame, ::testing::Values(3, 105, 159, 597), idName);

// A potion the server read and never answered is out, and the drop reports it.
TEST_F(KeptRequests, AnUnansweredPotionIsOutAndReportedAtTheDrop) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    bus_.onLinkLost = nullptr;
    flushThrough(1, "what the entering asked is answered");
    const size_t before = fightNS::HeldRequests::instance().outCount();
    server_.setSilentFrom(400);
    ASSERT_GT(sendEmpty(400), 0);
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(400).size() == 1; }, 5000));
    EXPECT_EQ(fightNS::HeldRequests::instance().outCount(), before + 1);
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    EXPECT_EQ(reported(400, Fate::Failed), 1u);
}

}  // namespace

namespace {

// Every request id, sent with an empty body through the real link to the local game server,
// each followed by a chat that marks where its answers end (the server answers in the order it
// reads) and more for what those answers made the client ask: a request the table names is no longer out once the server answered it with
// anything; one the server answers under its id + 1 is named by the table; and the drop after
// them all reports none of those the server answered.
TEST_F(KeptRequests, TheAnswerTableEndsEveryRequestTheLocalServerAnswers) {
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins == 1; }));
    bus_.onLinkLost = nullptr;
    std::set<int> answerIds, requestIds;
    std::size_t count = 0;
    const fightNS::AnswerRow* rows = fightNS::answerRows(count);
    for (std::size_t i = 0; i < count; ++i) {
        answerIds.insert(rows[i].answer);
        for (int r : rows[i].requests)
            if (r != 0) requestIds.insert(r);
    }
    flushThrough(1, "what the entering asked is answered");
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    DispatchRecorder heard;
    for (int id = 1; id <= ProtoPackTool::kMaxMessageId; ++id)
        if (ProtoPackTool::getPrototype(id) != nullptr) heard.listen(id);
    // 24 and 25 are the marking chats' answer and their notice to the chat.
    auto ofAMark = [](const DispatchRecorder::Entry& e) { return e.id == 24 || e.id == 25; };
    int marks = 0;
    // Marks follow until one brings nothing but itself; `took` is given what each other brought.
    // The server may answer a mark before a slower answer of what was asked before it, and what
    // the answers make the client ask is answered before the next mark (a compose asks the bag,
    // whose answer asks the henchmen).
    auto markUntilQuiet = [&](const std::string& after, const std::function<void()>& took) {
        for (int more = 0;; ++more) {
            ASSERT_LT(more, 8) << "the asks after " << after << " do not end";
            heard.entries.clear();
            sendChat("mark " + std::to_string(++marks));
            ASSERT_TRUE(pump([&] { return !heard.withId(24).empty(); })) << "no mark after the asks of " << after;
            if (std::all_of(heard.entries.begin(), heard.entries.end(), ofAMark)) return;
            if (took) took();
        }
    };
    // The server has read the entering's asks; their answers, and what those make the client
    // ask (a 48 naming the renown asks 744), come before a quiet mark.
    ASSERT_NO_FATAL_FAILURE(markUntilQuiet("the entering", nullptr));
    // What the local server leaves unanswered of the entering's own asks is not this test's.
    held.dropAll("before the sweep");
    // The login flow's own, the role's deletion and the chat that marks the answers' end.
    const std::set<int> kNotSent = {1, 3, 5, 7, 9, 13, 23};
    std::set<int> unanswered;
    std::set<fightNS::HeldRequests::Ticket> answered;
    std::vector<std::string> faults;
    for (int id = 1; id <= ProtoPackTool::kMaxMessageId; ++id) {
        if (kNotSent.count(id) != 0 || ProtoPackTool::getPrototype(id) == nullptr) continue;
        if (answerIds.count(id) != 0 && requestIds.count(id) == 0) continue;  // the server's own
        ASSERT_EQ(held.outCount(), 0u) << "before " << id;
        heard.entries.clear();
        ASSERT_GT(sendEmpty(id), 0) << id;
        const fightNS::HeldRequests::Ticket ticket = held.lastTicket();
        sendChat("after " + std::to_string(id));
        ASSERT_TRUE(pump([&] { return !heard.withId(24).empty(); })) << "no mark after " << id;
        std::vector<int> replies;
        auto takeReplies = [&] {
            for (const auto& e : heard.entries)
                if (!ofAMark(e)) replies.push_back(e.id);
        };
        takeReplies();
        // What comes with the marks counts as its replies too.
        ASSERT_NO_FATAL_FAILURE(markUntilQuiet(std::to_string(id), takeReplies));
        const bool named = requestIds.count(id) != 0;
        if (named && replies.empty()) {
            // Not answered with an empty body: forgotten, so that it takes no later answer.
            unanswered.insert(id);
            held.dropAll("left unanswered");
        } else if (named && held.outCount() > 0) {
            std::string seen;
            for (int r : replies) seen += " " + std::to_string(r);
            faults.push_back("request " + std::to_string(id) + " answered with" + seen + " is still out");
            held.dropAll("answered and still out");
        } else if (named) {
            answered.insert(ticket);
        } else if (std::count(replies.begin(), replies.end(), id + 1) != 0) {
            faults.push_back("request " + std::to_string(id) + " answered under " + std::to_string(id + 1) +
                             " has no row");
        }
        EXPECT_EQ(held.outCount(), 0u) << id;
    }
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
    EXPECT_GT(answered.size(), 100u);
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return !bus_.linkValues.empty(); }));
    for (const auto& r : reports) EXPECT_EQ(answered.count(r.ticket), 0u) << "request " << r.id << " answered and reported";
}

}  // namespace

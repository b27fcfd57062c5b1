// Chat lines, red packets and the friend lists over loopback: the local game server pushes 24,
// 25, 363, 292, 286 and 362 and answers 274 and 293.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "FriendListAnswer.pb.h"
#include "framework/game/HubLinkFixture.h"
#include "support/HolderRows.h"

namespace {

// Drives the chat, red packet and friend managers through the server link, then checks what they
// hold and which local messages they post. A test first shapes the server's data with setSocial,
// then uses pushed() for a notice or ask() for a request with its reply, and reads the managers
// last. The Chat and Friends fixtures put the managers in a known state in SetUp. Red points
// arrive as messages whose data pointer itself carries 0 or 1, so the tests cast it to an integer
// instead of dereferencing it. The suggestion test skips the link and hands its answer straight to
// the handler.
fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

class Chat : public HubLink {
protected:
    void SetUp() override {
        HubLink::SetUp();
        chat()->clear();
        // clear() empties the lists but does not lower the red flags, so the four are lowered one
        // by one. A flag left up would spoil the checks that expect one to be down.
        chat()->setWorldRedDisappear();
        chat()->setPrivateRedDisappear();
        chat()->setBangHuiRedDisappear();
        chat()->setTeamRedDisappear();
        hub_->getHongBaoDataManage()->clear();
    }
    fightNS::ChatData* chat() { return hub_->getChatData(); }
    // Sends one chat line through the link as notice 25. Sender 40001, name "talker" and VIP level
    // 3 are fixed, so tests vary only the type and the content. Wrap it in ASSERT_TRUE: a false
    // result means the notice did not come through and the lists say nothing.
    bool line(uint32_t type, const std::string& content) {
        setSocial([&](SocialWorld& w) { w.chat = {type, 40001, "talker", content, 3}; });
        return pushed(25);
    }
};

tagChinese textRow(int id, const char* text) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, text, sizeof(r.text) - 1);
    return r;
}

}  // namespace

TEST_F(Chat, ListsKeepAtMostThirtyOneLines) {
    // g0 to g31 are 32 lines, one more than the list holds, so the oldest, g0, is dropped and g1
    // becomes the front.
    for (int i = 0; i < 32; ++i) ASSERT_TRUE(line(1, "g" + std::to_string(i)));
    // Taken by reference, so the checks after g32 see the live list and not a copy of the earlier
    // one.
    auto& guild = chat()->getMsgList(1);
    ASSERT_EQ(guild.size(), 31u);
    EXPECT_EQ(guild.front()->content, "g1");
    EXPECT_EQ(guild.back()->content, "g31");
    ASSERT_TRUE(line(1, "g32"));
    EXPECT_EQ(guild.size(), 31u);
    EXPECT_EQ(guild.front()->content, "g2");
    EXPECT_TRUE(chat()->getBangPaiRed());
    EXPECT_FALSE(chat()->getWorldRed());
}

TEST_F(Chat, LinesGoToTheirChannelWithTheirFlagAndPost923WithTheValue) {
    LocalMessages posted({923});
    ASSERT_TRUE(line(3, "world three"));
    // Type 3 is stored in list 0, the world list, yet the line keeps its own type: chatType below
    // is still 3.
    ASSERT_EQ(chat()->getMsgList(0).size(), 1u);
    const fightNS::ChatDataBase& w = *chat()->getMsgList(0).front();
    EXPECT_EQ(w.content, "world three");
    EXPECT_EQ(w.senderName, "talker");
    EXPECT_EQ(w.senderId, 40001u);
    EXPECT_EQ(w.vipLevel, 3);
    EXPECT_EQ(w.chatType, 3);
    EXPECT_EQ(w.displayKind, 1);
    EXPECT_TRUE(chat()->getWorldRed());
    ASSERT_TRUE(line(4, "team"));
    ASSERT_EQ(chat()->getMsgList(4).size(), 1u);
    EXPECT_EQ(chat()->getMsgList(4).front()->displayKind, 2);
    EXPECT_TRUE(chat()->getTeamRed());
    ASSERT_TRUE(line(2, "private"));
    EXPECT_TRUE(chat()->getPrivateRed());
    ASSERT_EQ(posted.seen.size(), 3u);
    // The value 1 is stored in the pointer itself. It is not the address of an int and must not be
    // dereferenced.
    for (const auto& e : posted.seen) EXPECT_EQ(reinterpret_cast<intptr_t>(e.data), 1);
    // Types 3 and 7 share the very same list object as type 0, which is why addresses are compared
    // and not contents.
    EXPECT_EQ(&chat()->getMsgList(0), &chat()->getMsgList(3));
    EXPECT_EQ(&chat()->getMsgList(0), &chat()->getMsgList(7));
    chat()->clear();
    EXPECT_TRUE(chat()->getMsgList(4).empty());
    EXPECT_TRUE(chat()->getTeamRed());  // the flags stay
}

TEST_F(Chat, TheRedPointCheckLeavesTheTeamFlagOut) {
    LocalMessages posted({923});
    ASSERT_TRUE(line(4, "team"));
    // Drops the 923 that the team line itself posted, so that seen[0] is the one from the check.
    posted.seen.clear();
    // The team flag is up at this point, yet the check posts 0. Once the world flag is raised as
    // well, the same call posts 1.
    chat()->checkIsSetRedDisappear();
    ASSERT_EQ(posted.seen.size(), 1u);
    EXPECT_EQ(reinterpret_cast<intptr_t>(posted.seen[0].data), 0);
    chat()->setWorldRedAppear();
    chat()->checkIsSetRedDisappear();
    EXPECT_EQ(reinterpret_cast<intptr_t>(posted.seen[1].data), 1);
}

TEST_F(Chat, AFailedChatAnswerIsLogged) {
    // The result code 9 has to turn up in the log text as "return 9", so the log is captured only
    // around this one notice.
    setSocial([&](SocialWorld& w) { w.chatResult = 9; });
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(pushed(24));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("onAnswer "), std::string::npos) << log;
    EXPECT_NE(log.find(": return 9"), std::string::npos) << log;
}

// Shows how placeholders are filled. Arguments replace them in order, a placeholder without an
// argument becomes empty, and four arguments give an empty line. In the last case "100%% %d%s"
// with the single argument "%n%s" gives "100% %n%s": %% becomes %, %d takes the text as it is, and
// %s finds nothing left. The percent signs inside an argument are not expanded again, which
// matters because the arguments come from the server.
TEST_F(Chat, ARedPacketIsQueuedAndWritesAWorldLineFromItsTextRow) {
    HolderRows<ResMapTempete<tagChinese>, tagChinese> texts(
        store().m_Chinese, {textRow(1, "%s hands out gold"), textRow(2, "[%s|%s|%s]"), textRow(3, "100%% %d%s")});
    struct Case {
        const char* name;
        uint32_t msgId;
        std::vector<std::string> argv;
        std::string content;
    };
    const Case cases[] = {
        {"none", 1, {}, " hands out gold"},
        {"one", 1, {"Ann"}, "Ann hands out gold"},
        {"three", 2, {"a", "b", "c"}, "[a|b|c]"},
        {"four", 2, {"a", "b", "c", "d"}, ""},
        {"fewerThanPlaceholders", 2, {"a"}, "[a||]"},
        {"notAFormatForPrintf", 3, {"%n%s"}, "100% %n%s"},
    };
    uint32_t id = 7;  // a packet of its own each, so none is a repeat
    for (const Case& c : cases) {
        // Only the chat lines are cleared between cases. The packet queue keeps growing, so it
        // holds six packets after the loop.
        chat()->clear();
        // A new recorder for each case, so the exact comparison with 925 then 923 covers that
        // packet alone. The order counts: the packet is announced before the chat line.
        LocalMessages posted({925, 923});
        setSocial([&](SocialWorld& w) { w.redGift = {0, id++, 1, "giver", c.msgId, c.argv, 2}; });
        ASSERT_TRUE(pushed(363)) << c.name;
        ASSERT_EQ(chat()->getMsgList(0).size(), 1u) << c.name;
        const fightNS::ChatDataBase& l = *chat()->getMsgList(0).back();
        EXPECT_EQ(l.content, c.content) << c.name;
        EXPECT_EQ(l.chatType, 3) << c.name;
        // A red packet line has no sender id, only the giver's name, so code that looks up a
        // sender by id must cope with 0.
        EXPECT_EQ(l.senderId, 0u) << c.name;
        EXPECT_EQ(l.senderName, "giver") << c.name;
        EXPECT_EQ(l.vipLevel, 2) << c.name;
        EXPECT_EQ(posted.ids(), (std::vector<int>{925, 923})) << c.name;
        EXPECT_EQ(reinterpret_cast<intptr_t>(posted.seen[1].data), 1) << c.name;
    }
    // A reference to the live queue: it shrinks under the later checks when PopFirst and clear
    // run.
    const auto& queue = hub_->getHongBaoDataManage()->getPackets();
    ASSERT_EQ(queue.size(), 6u);
    EXPECT_EQ(queue[0]->id, 7);
    EXPECT_EQ(queue[1]->args, std::vector<std::string>{"Ann"});
    EXPECT_EQ(queue[1]->textId, 1);
    EXPECT_TRUE(chat()->getWorldRed());
    hub_->getHongBaoDataManage()->PopFirst();
    EXPECT_EQ(queue.size(), 5u);
    // The packet without arguments was at the front and is gone, so the "Ann" packet has moved up
    // from index 1 to 0.
    EXPECT_EQ(queue[0]->args, std::vector<std::string>{"Ann"});
    hub_->getHongBaoDataManage()->clear();
    hub_->getHongBaoDataManage()->PopFirst();  // empty: nothing
    EXPECT_TRUE(queue.empty());
}

// A notice for a packet already taken, still queued or popped since, adds no packet, no line and
// no post; after clear() the same id is a new packet.
TEST_F(Chat, ARepeatedRedPacketNoticeIsTakenOnce) {
    HolderRows<ResMapTempete<tagChinese>, tagChinese> texts(store().m_Chinese, {textRow(1, "%s hands out gold")});
    struct Step {
        const char* name;
        uint32_t id;
        bool popFirst, clearFirst;
        size_t queued, lines, posts;
    };
    // The steps build on each other, so their order matters. Popping 21 leaves the queue empty,
    // yet its repeat adds nothing: the ids already taken are remembered apart from the queue. Only
    // clear() forgets them, and then 21 is queued again and writes the third line. The chat is not
    // cleared on the way, so the lines add up from 1 to 3.
    const Step steps[] = {
        {"first", 21, false, false, 1, 1, 2},
        {"againWhileQueued", 21, false, false, 1, 1, 0},
        {"againAfterItsPop", 21, true, false, 0, 1, 0},
        {"anotherPacket", 22, false, false, 1, 2, 2},
        {"afterClear", 21, false, true, 1, 3, 2},
    };
    const auto& queue = hub_->getHongBaoDataManage()->getPackets();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.popFirst) hub_->getHongBaoDataManage()->PopFirst();
        if (s.clearFirst) hub_->getHongBaoDataManage()->clear();
        // Created after the pop and the clear, so posts holds only what the notice itself causes:
        // two messages for a new packet, none for a repeat.
        LocalMessages posted({925, 923});
        setSocial([&](SocialWorld& w) { w.redGift = {0, s.id, 1, "giver", 1, {"Ann"}, 2}; });
        ASSERT_TRUE(pushed(363));
        EXPECT_EQ(queue.size(), s.queued);
        EXPECT_EQ(chat()->getMsgList(0).size(), s.lines);
        EXPECT_EQ(posted.seen.size(), s.posts);
    }
}

TEST_F(Chat, ARedPacketLineIsCutTo254BytesWholeCharactersAndTheListIsNotTrimmed) {
    HolderRows<ResMapTempete<tagChinese>, tagChinese> texts(store().m_Chinese, {textRow(1, "x%s")});
    // Fills the world list to its limit of 31 with ordinary lines, so that the packet line becomes
    // number 32. It does not push out the oldest, unlike an ordinary line.
    for (int i = 0; i < 31; ++i) ASSERT_TRUE(line(0, "w"));
    std::string wide;
    for (int i = 0; i < 100; ++i) wide += "\xE7\xBA\xA2";  // three bytes a character
    setSocial([&](SocialWorld& w) { w.redGift = {0, 8, 1, "giver", 1, {wide}, 0}; });
    ASSERT_TRUE(pushed(363));
    EXPECT_EQ(chat()->getMsgList(0).size(), 32u);
    const std::string& content = chat()->getMsgList(0).back()->content;
    // The full text would be 1 + 300 bytes. 84 characters end at 1 + 84 * 3 = 253, and one more
    // would end at 256, past 254. The cut falls back to the character boundary, so no half
    // character is left at the end.
    EXPECT_EQ(content.size(), 253u);  // "x" + 84 whole characters
    EXPECT_EQ(content.substr(1, 3), "\xE7\xBA\xA2");
    setSocial([&](SocialWorld& w) { w.redGift.result = 4; });
    ASSERT_TRUE(pushed(363));
    EXPECT_EQ(hub_->getHongBaoDataManage()->getPackets().size(), 1u);
}

namespace {

// Builds row 15 with the limit written as raw float bytes at offset 16. The offset is tied to the
// layout of tagFormulaConstantSet: if fields before it change, the value lands somewhere else and
// the friend limit check fails. memcpy writes the bytes without breaking the aliasing rules.
tagFormulaConstantSet limitRow(float limit) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(15);
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + 16, &limit, sizeof(limit));
    return r;
}

// The job goes into robotId, the field that is matched against the player's job. Several rows may
// share a job.
tagRobotHelperSet robotRow(int id, const char* name, int job, int level, int power) {
    tagRobotHelperSet r = tableRow<tagRobotHelperSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.robotId = job;
    r.level = level;
    r.power = power;
    return r;
}

// State 0 means online. Any other state is the time used to order offline friends, the later the
// nearer to the front. A recv of 2 marks a gift waiting to be taken; 0 and 1 do not. The name
// follows from the id, so friend 3 is called "f3".
SocialWorld::Friend friendOf(uint64_t id, uint32_t fc, uint32_t state, uint32_t recv = 0) {
    return {id, "f" + std::to_string(id), fc, 10, state, 0, 0, recv, 1, 0};
}

class Friends : public HubLink {
protected:
    void SetUp() override {
        HubLink::SetUp();
        // Job 2 matches two of the robot rows below, so a good friend list also yields a robot
        // helper. Tests that count helpers rely on this.
        hub_->getPlayerMyself()->setAttr(fightNS::ATTR_JOB, 2);
        friends()->iniData();
        setSocial([&](SocialWorld& w) {
            w.friends = {};
            w.applications = {};
            w.sentApplications = {};
        });
        // Asks for the now empty applications, so that none is held when a test starts.
        ASSERT_TRUE(applications());
    }
    fightNS::FriendDataManage* friends() { return hub_->getFriendDataManage(); }
    // Sets the whole answer, with result, friends and the day's sent and received counts, then
    // sends request 274 for reply 275. The manager's friends and helpers are rebuilt from it.
    bool list(SocialWorld::FriendList l) {
        setSocial([&](SocialWorld& w) { w.friends = l; });
        return ask(275, [&] { sendCommon(274); });
    }
    bool applications() {
        return ask(294, [&] { sendCommon(293); });
    }
    std::vector<uint64_t> friendIds() const {
        std::vector<uint64_t> out;
        for (const auto& f : hub_->getFriendDataManage()->getFriends()) out.push_back(f.playerId);
        return out;
    }
    // Both row holders are members, so the tables are in place before SetUp runs and stay for the
    // whole test.
    HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> limit_{store().m_FormulaConstant, {limitRow(10.9f)}};
    HolderRows<ResMapTempete<tagRobotHelperSet>, tagRobotHelperSet> robots_{
        store().m_RobotHelperSet, {robotRow(1, "robot1", 1, 5, 50), robotRow(2, "robot2", 2, 6, 60), robotRow(3, "robot2b", 2, 7, 70)}};
};

}  // namespace

TEST_F(Friends, OnlineByCapacityThenOfflineLatestFirstAndTheRobotHelperLast) {
    // The table holds 10.9 and the limit is 10: the fraction is cut off, not rounded.
    EXPECT_EQ(friends()->getFriendLimit(), 10);
    ASSERT_TRUE(list({0,
                      {friendOf(1, 100, 1700000000), friendOf(2, 300, 0), friendOf(3, 900, 1700000500),
                       friendOf(4, 500, 0), friendOf(5, 50, 1690000000)},
                      2,
                      3}));
    // 4 and 2 are online, with capacities 500 and 300. Then come 3, 1 and 5 by falling offline
    // time. Friend 3 has the highest capacity, 900, but being offline it still ranks behind both
    // online ones.
    EXPECT_EQ(friendIds(), (std::vector<uint64_t>{4, 2, 3, 1, 5}));
    const auto& helpers = friends()->getHelpers();
    ASSERT_EQ(helpers.size(), 6u);
    EXPECT_EQ(helpers[0].playerId, 4u);
    EXPECT_EQ(helpers[4].playerId, 5u);
    EXPECT_EQ(helpers[5].playerId, 2u);  // the robot of job 2: the first matching row
    EXPECT_EQ(helpers[5].name, "robot2");
    EXPECT_EQ(helpers[5].level, 6u);
    EXPECT_EQ(helpers[5].fightingCapacity, 60u);
    EXPECT_EQ(helpers[5].state, 0u);
    EXPECT_EQ(friends()->getPowerSendToday(), 2);
    EXPECT_EQ(friends()->getPowerRecvToday(), 3);
    EXPECT_EQ(friends()->getFriendNameBy(3), "f3");
    EXPECT_EQ(friends()->getFriendNameBy(9), "");

    hub_->getPlayerMyself()->setAttr(fightNS::ATTR_JOB, 4);
    // The job change takes effect in the helpers with the next list answer, which rebuilds them.
    ASSERT_TRUE(list({0, {friendOf(1, 100, 0)}, 0, 0}));
    EXPECT_EQ(friends()->getHelpers().size(), 1u);  // no robot of job 4
}

TEST_F(Friends, AFailedListLeavesFriendsAndHelpersEmpty) {
    ASSERT_TRUE(list({0, {friendOf(1, 100, 0)}, 0, 0}));
    ::testing::internal::CaptureStderr();
    // The refused answer still carries a friend. It is not taken, the friend from the answer
    // before is dropped, and not even the robot helper is added.
    ASSERT_TRUE(list({5, {friendOf(1, 100, 0)}, 0, 0}));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("onFriendListBack"), std::string::npos) << log;
    EXPECT_TRUE(friends()->getFriends().empty());
    EXPECT_TRUE(friends()->getHelpers().empty());
}

TEST_F(Friends, RedPointCases) {
    LocalMessages posted({924});
    auto last = [&] { return reinterpret_cast<intptr_t>(posted.seen.back().data); };
    setSocial([&](SocialWorld& w) { w.applications = {0, {friendOf(70, 1, 0)}, 0, 0}; });
    ASSERT_TRUE(applications());
    // Ten gifts received today equals the limit of 10, so the red point stays off although an
    // application and a gift both wait.
    ASSERT_TRUE(list({0, {friendOf(1, 100, 0, 2)}, 0, 10}));
    EXPECT_EQ(last(), 0);  // the day's gifts are all taken, applications or not
    ASSERT_TRUE(list({0, {friendOf(1, 100, 0, 1)}, 0, 3}));
    EXPECT_EQ(last(), 1);  // an application
    setSocial([&](SocialWorld& w) { w.applications = {}; });
    ASSERT_TRUE(applications());
    // Received count 3 is below the limit and recv 1 is not a waiting gift. With the application
    // gone, nothing is left to light the red point.
    ASSERT_TRUE(list({0, {friendOf(1, 100, 0, 1)}, 0, 3}));
    EXPECT_EQ(last(), 0);
    ASSERT_TRUE(list({0, {friendOf(1, 100, 0, 2)}, 0, 3}));
    EXPECT_EQ(last(), 1);  // a gift waits
    EXPECT_TRUE(friends()->isHavePhyCanGet());
    friends()->setFriendPower_recv(1, 0);
    // The check does two things: it returns whether the red point is needed and also posts 924
    // with the same value.
    EXPECT_FALSE(friends()->checkIsNeedShowRed());
    EXPECT_EQ(last(), 0);
}

TEST_F(Friends, ApplicationsAreRebuiltAndRemovingOneRepostsTheRedPoint) {
    setSocial([&](SocialWorld& w) {
        w.applications = {0, {friendOf(70, 1, 0), friendOf(71, 2, 5)}, 0, 0};
        w.sentApplications = {0, {friendOf(80, 3, 0)}, 0, 0};
    });
    ASSERT_TRUE(applications());
    ASSERT_TRUE(pushed(292));
    EXPECT_EQ(friends()->getApplications().size(), 2u);
    EXPECT_EQ(friends()->getApplications()[1].job, 1u);
    EXPECT_EQ(friends()->getApplyFriendNameBy(71), "f71");
    EXPECT_TRUE(friends()->isInHavaApplyFriend(80));
    EXPECT_EQ(friends()->getSentApplications()[0].job, 0u);  // not read for sent ones
    // An empty friend list with zero counts: no gift can light the red point and the daily limit
    // cannot hide it, so the applications alone decide the posts below.
    ASSERT_TRUE(list({0, {}, 0, 0}));
    // Recording starts after the list answer, so the first entry belongs to the first removal.
    // With 71 left it posts 1, and after the second removal 0.
    LocalMessages posted({924});
    friends()->delApllyListById(70);
    ASSERT_EQ(posted.seen.size(), 1u);
    EXPECT_EQ(reinterpret_cast<intptr_t>(posted.seen[0].data), 1);
    friends()->delApllyListById(71);
    EXPECT_EQ(reinterpret_cast<intptr_t>(posted.seen[1].data), 0);
    // The refused answer brings application 70, which must not be stored.
    setSocial([&](SocialWorld& w) { w.applications = {2, {friendOf(70, 1, 0)}, 0, 0}; });
    ASSERT_TRUE(applications());
    EXPECT_TRUE(friends()->getApplications().empty());
}

TEST_F(Friends, SuggestionsLeaveOutFriendsAndPlayersAlreadyAsked) {
    ASSERT_TRUE(list({0, {friendOf(1, 100, 0)}, 0, 0}));
    setSocial([&](SocialWorld& w) { w.sentApplications = {0, {friendOf(80, 3, 0)}, 0, 0}; });
    ASSERT_TRUE(pushed(292));
    FriendListAnswer a;
    a.set_result(0);
    // The answer's fields are parallel arrays joined by index. Friend 1 and the already asked 80
    // drop out, but 90 and 91 must keep their own capacities, 3 and 9, so the index has to run
    // over all ids and not just those kept.
    for (uint64_t id : {1u, 80u, 90u, 91u}) a.add_playerid(id);
    a.add_name("one");  // the other names are missing: they read empty
    a.add_fc(1);
    a.add_fc(2);
    a.add_fc(3);
    a.add_fc(9);
    a.set_power_send_count(0);
    a.set_power_recv_count(0);
    // The event only points at the local answer, so the handler is called while that answer is
    // still in scope.
    TEvent event(nullptr, &a);
    friends()->onSuggestFriendListBack(&event);
    const auto& s = friends()->getSuggestions();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].playerId, 91u);  // the stronger first
    EXPECT_EQ(s[1].playerId, 90u);
    EXPECT_EQ(s[1].name, "");
}

TEST_F(Friends, ANewFriendNoticePostsTheRedPointWhateverItsResultAndClearEmptiesFriendsOnly) {
    LocalMessages posted({924});
    setSocial([&](SocialWorld& w) { w.newFriendResult = 7; });
    ASSERT_TRUE(pushed(362));
    ASSERT_EQ(posted.seen.size(), 1u);
    EXPECT_EQ(reinterpret_cast<intptr_t>(posted.seen[0].data), 1);
    ASSERT_TRUE(pushed(286));  // handled by nobody's state
    setSocial([&](SocialWorld& w) { w.applications = {0, {friendOf(70, 1, 0)}, 0, 0}; });
    ASSERT_TRUE(applications());
    ASSERT_TRUE(list({0, {friendOf(1, 100, 0)}, 0, 0}));
    friends()->clear();
    EXPECT_TRUE(friends()->getFriends().empty());
    EXPECT_EQ(friends()->getApplications().size(), 1u);
    // Friend 1 and the robot of job 2 are still there: clear() does not rebuild the helpers, so
    // they outlast the friends they came from.
    EXPECT_EQ(friends()->getHelpers().size(), 2u);
}

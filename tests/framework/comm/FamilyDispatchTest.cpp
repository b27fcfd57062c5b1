// The endpoint's receive rule for the battle, social, raid and guild messages: a received
// frame reaches the listeners of its id with the fields it carried, also when a required
// record is missing; ids that share a class reach only their own listeners; and a chat line
// the client builds itself and dispatches under 25 reaches the very listeners a received
// line reaches.
#include <gtest/gtest.h>

#include <google/protobuf/stubs/logging.h>

#include <string>
#include <utility>
#include <vector>

#include "ChatNotify.pb.h"
#include "ChatRules.h"
#include "GuildBossCommonRequest.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "comm/FrameCodec.h"
#include "comm/ProtoPackTool.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TEventManager.h"
#include "game/ServerTool.h"
#include "inc/Buffer.h"

namespace {

// Seals `message` under `id` as the server would send it and appends it to `buffer`.
void receive(CBuffer& buffer, int id, google::protobuf::MessageLite& message) {
    char* frame = nullptr;
    int length = 0;
    ASSERT_EQ(ProtoPackTool::getByteFromProto(id, &message, &frame, length), 1);
    std::string copy(frame, size_t(length));
    ASSERT_EQ(FrameCodec::sealFrame(reinterpret_cast<uint8_t*>(&copy[0]), 3), size_t(length));
    buffer.WriteData(copy.data(), int(copy.size()));
}

void deliver(CBuffer& buffer) {
    TEvent event(nullptr, &buffer);
    SERVER_TOOL->onDataBack(&event);
}

// Records what reached it, copying each message while the dispatch runs.
struct Listener {
    std::vector<int> ids;
    std::vector<std::string> bodies;
    std::vector<std::string> types;
    void onMessage(TEvent* event) {
        int id = 0;
        event->getType(id);
        ids.push_back(id);
        auto* m = static_cast<google::protobuf::MessageLite*>(event->data);
        types.push_back(m ? m->GetTypeName() : "");
        bodies.push_back(m ? m->SerializePartialAsString() : "");
    }
};

class FamilyDispatch : public ::testing::Test {
protected:
    // The endpoint keeps its own copy of the handle; an equal one removes it again.
    void listen(int id, Listener& l) {
        listening_.push_back({id, TEventHandle<Listener>(&l, &Listener::onMessage)});
        SERVER_TOOL->listenMsg(id, listening_.back().second);
    }
    void TearDown() override {
        for (auto& [id, handle] : listening_) SERVER_TOOL->removeMsg(id, handle);
        // Free the removed listeners now rather than at some later test's frame.
        TEventManager::getInstance()->update(0.0f);
    }
    CBuffer buffer_{4096};

private:
    std::vector<std::pair<int, TEventHandle<Listener>>> listening_;
};

TEST_F(FamilyDispatch, OwnChatLineReachesTheListenersOfReceivedLines) {
    Listener chat;
    listen(25, chat);
    ChatNotify received = makeOwnChatLine(kChatWorld, 4294967297ull, "other", "hello", 2);
    receive(buffer_, 25, received);
    deliver(buffer_);
    ChatNotify own = makeOwnChatLine(kChatPrivate, 42, "partner", "mine", 5);
    SERVER_TOOL->sendMsg(25, &own);
    ASSERT_EQ(chat.ids, (std::vector<int>{25, 25}));
    EXPECT_EQ(chat.types, (std::vector<std::string>{"ChatNotify", "ChatNotify"}));
    EXPECT_EQ(chat.bodies[0], received.SerializeAsString());
    EXPECT_EQ(chat.bodies[1], own.SerializeAsString());
}

TEST_F(FamilyDispatch, AnswerWithoutItsGuildStillReachesItsListener) {
    google::protobuf::LogSilencer quiet;
    Listener guild;
    listen(305, guild);
    GuildListNumberAnswer noGuild;
    noGuild.set_result(19);  // no member list, no guild record
    receive(buffer_, 305, noGuild);
    deliver(buffer_);
    ASSERT_EQ(guild.ids, (std::vector<int>{305}));
    GuildListNumberAnswer seen;
    EXPECT_FALSE(seen.ParseFromString(guild.bodies[0]));
    EXPECT_EQ(seen.result(), 19u);
}

TEST_F(FamilyDispatch, SharedClassReachesOnlyTheListenersOfItsId) {
    Listener encourage, attack, list;
    listen(785, encourage);
    listen(787, attack);
    listen(802, list);
    for (int id : {787, 802, 787}) {
        GuildBossCommonRequest r;
        r.set_domainid(uint32_t(id));
        receive(buffer_, id, r);
    }
    deliver(buffer_);
    EXPECT_TRUE(encourage.ids.empty());
    EXPECT_EQ(attack.ids, (std::vector<int>{787, 787}));
    ASSERT_EQ(list.ids, (std::vector<int>{802}));
    GuildBossCommonRequest seen;
    ASSERT_TRUE(seen.ParseFromString(list.bodies[0]));
    EXPECT_EQ(seen.domainid(), 802u);
    EXPECT_EQ(buffer_.GetDataLen(), 0);
}

}  // namespace

#pragma once
// Battle sync against the local game server over loopback: the client connected and past the
// login gate, and the battle's services of BattleSync in their slots.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleSyncFixture.h"
#include "EntityDoAction.h"
#include "framework/game/LinkFixture.h"

#include "FightCheckData.pb.h"
#include "LoginRequest.pb.h"
#include "SyncActionDataRequest.pb.h"

class SyncLink : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        BusRecorder bus;
        connect(bus);
        // Requests other than the login go out once a login has been sent.
        LoginRequest login;
        ASSERT_GT(tool_->send(1, login), 0);
        ASSERT_TRUE(pump([this] { return !server_.receivedWithId(1).empty(); }));
        sync_ = std::make_unique<BattleSync>();
        other_ = &sync_->add(200);
    }
    void TearDown() override {
        sync_.reset();
        LinkFixture::TearDown();
    }

    // Everything sent before this call has arrived once the marker (437) has.
    void flush() {
        FightCheckData marker;
        tool_->send(437, marker);
        ASSERT_TRUE(pump([this] { return !server_.receivedWithId(437).empty(); }));
    }
    std::vector<SyncActionDataRequest> actions() const {
        std::vector<SyncActionDataRequest> out;
        for (const auto& r : server_.receivedWithId(686)) {
            out.emplace_back();
            out.back().ParsePartialFromString(r.body);
        }
        return out;
    }
    size_t count(uint16_t id) const { return server_.receivedWithId(id).size(); }
    fightNS::EntityDoAction& hero() { return *sync_->hero_->m_doAction; }
    fightNS::BattleSender& sender() { return sync_->brains_.getSender(); }
    void damageBy(uint64_t attacker) {
        sender().sendDamageData(3, 1, 5, attacker, 200, 0, 10, {0, 0}, {0, 0, 0}, 0);
    }

    // Sends `message` from the server and steps frames until the client has dispatched it.
    void deliver(uint16_t id, const google::protobuf::MessageLite& message) {
        DispatchRecorder heard;
        heard.listen(id);
        ASSERT_TRUE(server_.sendMessage(id, message));
        ASSERT_TRUE(pump([&] { return !heard.entries.empty(); }));
    }

    std::unique_ptr<BattleSync> sync_;
    fightNS::Entity* other_ = nullptr;
};


#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>

#include "CommonRequest.pb.h"
#include "LocalGameServer.h"
#include "comm/Network.h"
#include "game/ServerTool.h"
#include "support/StillLinkClock.h"

// A screen fixture (anything with frame()) with the endpoint linked to a local game server on
// loopback and the login gate opened by hand, so the server answers without a login. The link
// is made after the fixture's own set-up and dropped before its own tear-down.
template <class Base>
class OverLocalServer : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        tool_ = ServerTool::getInstance();
        tool_->m_main_thread_id = std::this_thread::get_id();
        ASSERT_TRUE(server_.start(0, LocalGameServer::Family::V4));
        tool_->m_host = "127.0.0.1";
        tool_->m_port = server_.port();
        tool_->connectServer(0);
        ASSERT_TRUE(pump([this] { return server_.hasClient() && tool_->getNetwork()->isConnected(); }));
        tool_->m_loginGate.store(true);
    }
    void TearDown() override {
        if (tool_ != nullptr) {
            server_.stop();
            pump([this] { return !tool_->getNetwork()->isConnected(); });
            tool_->m_loginGate.store(false);
        }
        Base::TearDown();
    }

    // Frames (2 ms apart) until `done` holds; false once timeoutMs have gone by without it.
    bool pump(const std::function<bool()>& done, int timeoutMs = 10000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            this->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // A request nobody answers after the step; once the server has it, anything sent before is
    // there too. The game clock stands still meanwhile: on a loaded machine the round trip takes
    // many frames, and a timer moved by them could send what a test checks is not sent yet.
    void flushed() {
        static constexpr uint16_t kMarker = 65000;
        const size_t before = server_.receivedWithId(kMarker).size();
        CommonRequest marker;
        tool_->send(kMarker, marker);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (server_.receivedWithId(kMarker).size() <= before) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the server never had the marker";
            this->frame(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    size_t sent(uint16_t id) const { return server_.receivedWithId(id).size(); }

    ServerTool* tool_ = nullptr;
    StillLinkClock linkClock_;
    LocalGameServer server_;
};

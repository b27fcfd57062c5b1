#pragma once
#include <gtest/gtest.h>
#include <google/protobuf/message_lite.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LocalGameServer.h"
#include "comm/EnterFrameManager.h"
#include "comm/Network.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "game/ServerTool.h"
#include "inc/Buffer.h"
#include "support/TableRows.h"

// Records what the endpoint dispatches under the ids it listens to (the body re-serialised,
// since a dispatched message lives only during the call) and the frame in which it came.
class DispatchRecorder {
public:
    struct Entry {
        int id;
        bool hasData;
        std::string body;
        unsigned frame;
    };

    ~DispatchRecorder() {
        for (int id : ids_) ServerTool::getInstance()->removeMsg(id, handle_);
    }
    void listen(int id) {
        ids_.push_back(id);
        ServerTool::getInstance()->listenMsg(id, handle_);
    }
    void onMessage(TEvent* event) {
        int id = 0;
        event->getType(id);
        Entry e{id, event->data != nullptr, std::string(), cocos2d::Director::getInstance()->getTotalFrames()};
        if (event->data != nullptr) {
            static_cast<google::protobuf::MessageLite*>(event->data)->SerializePartialToString(&e.body);
        }
        entries.push_back(e);
    }
    std::vector<Entry> withId(int id) const {
        std::vector<Entry> out;
        for (const Entry& e : entries) {
            if (e.id == id) out.push_back(e);
        }
        return out;
    }

    std::vector<Entry> entries;

private:
    std::vector<int> ids_;
    TEventHandle<DispatchRecorder> handle_{this, &DispatchRecorder::onMessage};
};

// Counts local messages on the global bus: "net_connect", 906 (with its value) and 308.
class BusRecorder {
public:
    BusRecorder() {
        TMessage::getInstance()->listenMsg(Network::NET_CONNECTED, connected_);
        TMessage::getInstance()->listenMsg(906, link_);
        TMessage::getInstance()->listenMsg(308, relogin_);
    }
    ~BusRecorder() {
        TMessage::getInstance()->removeMsg(Network::NET_CONNECTED, connected_);
        TMessage::getInstance()->removeMsg(906, link_);
        TMessage::getInstance()->removeMsg(308, relogin_);
    }
    void onConnected(TEvent*) {
        ++netConnects;
        if (onNetConnect) onNetConnect();
    }
    void onLink(TEvent* event) {
        linkValues.push_back(event->data != nullptr ? *static_cast<int*>(event->data) : -1);
        if (onLinkLost && !linkValues.empty() && linkValues.back() == 1) onLinkLost();
    }
    void onRelogin(TEvent*) { ++relogins; }

    int netConnects = 0;
    int relogins = 0;
    std::vector<int> linkValues;
    std::function<void()> onNetConnect;
    std::function<void()> onLinkLost;

private:
    TEventHandle<BusRecorder> connected_{this, &BusRecorder::onConnected};
    TEventHandle<BusRecorder> link_{this, &BusRecorder::onLink};
    TEventHandle<BusRecorder> relogin_{this, &BusRecorder::onRelogin};
};

// A settable seconds clock for the socket thread's input watch.
struct FakeSeconds {
    static std::atomic<int64_t>& now() {
        static std::atomic<int64_t> value{1000000};
        return value;
    }
    static int64_t read() { return now().load(); }
};

// A local game server on a free loopback port and the client's endpoint pointed at it. The
// main loop is stepped by hand: pump() runs frames until a condition holds or 10 s pass.
class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        tool_ = ServerTool::getInstance();
        // The link's per-frame delivery may have been made under a director an earlier test
        // replaced.
        EnterFrameManager::followDirector();
        tool_->m_main_thread_id = std::this_thread::get_id();
        Network::setClock(&FakeSeconds::read);
        tool_->getNetwork()->setWriteTimeoutMs(Network::kDefaultWriteTimeoutMs);
        ASSERT_TRUE(server_.start(0, LocalGameServer::Family::V4));
        tool_->m_host = "127.0.0.1";
        tool_->m_port = server_.port();
    }

    void TearDown() override {
        server_.stop();
        pump([this] { return !tool_->getNetwork()->isConnected(); });
        for (int i = 0; i < 3; ++i) step();  // lets the drop be reported before the next test
        Network::setClock(nullptr);
    }

    static void step() {
        cocos2d::Director::getInstance()->mainLoop(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    static bool pump(const std::function<bool()>& done, int timeoutMs = 10000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
        }
        return true;
    }

    // Connects and waits for "net_connect".
    void connect(BusRecorder& bus) {
        const int before = bus.netConnects;
        tool_->connectServer(0);
        ASSERT_TRUE(pump([&] { return bus.netConnects > before; })) << "no net_connect";
    }

    // Connects and logs in (the login answer arrives and is dispatched).
    void connectAndLogin(BusRecorder& bus, DispatchRecorder& answers);

    ServerTool* tool_ = nullptr;
    LocalGameServer server_;
    // Entering the game reads the VIP function's row (29); out of reach for the test roles.
    TableRows<tagUISet> uiRows_{fightNS::GameConfigData::getInstance()->m_UISet, {vipFunctionRow()}};

private:
    static tagUISet vipFunctionRow() {
        tagUISet r = tableRow<tagUISet>(29);
        r.openLevel = 1000;
        return r;
    }
};

#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Classes/modules/battle/mapAI/StageBattleFixture.h"
#include "LocalGameServer.h"
#include "CommonRequest.pb.h"
#include "LoginRequest.pb.h"
#include "comm/Network.h"
#include "engine/FrameCapture.h"
#include "engine/GLContext.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "framework/game/LinkFixture.h"
#include "game/ServerTool.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/TestPaths.h"

// A result screen's test: the stage battle of StageBattleTest (the own hero first in the
// entity manager, the map row of kSceneId), logged in to a local game server on loopback, and
// the battle's root layer as the screens' target. With a GL context the frame can be drawn,
// read back and saved under <build>/pictures. pump() steps frames until a condition holds.
class SettlementTest : public StageBattleTest {
protected:
    void SetUp() override {
        StageBattleTest::SetUp();
        if (HasFatalFailure()) return;
        if (cocos2d::GLContext::getInstance()->isAvailable()) {
            view_ = cocos2d::GLView::createWithRect("settlement", cocos2d::Rect(0, 0, 960, 640));
            cocos2d::Director::getInstance()->setOpenGLView(view_);
        }
        tool_ = ServerTool::getInstance();
        EnterFrameManager::followDirector();
        tool_->m_main_thread_id = std::this_thread::get_id();
        Network::setClock(&FakeSeconds::read);
        tool_->getNetwork()->setWriteTimeoutMs(Network::kDefaultWriteTimeoutMs);
        ASSERT_TRUE(server_.start(0, LocalGameServer::Family::V4));
        tool_->m_host = "127.0.0.1";
        tool_->m_port = server_.port();
        answers_.listen(2);
        const int before = bus_.netConnects;
        tool_->connectServer(0);
        ASSERT_TRUE(pump([&] { return bus_.netConnects > before; })) << "no net_connect";
        LoginRequest login;
        login.set_channel(1);
        login.set_openid("open");
        login.set_key("k");
        login.set_source("");
        login.set_raw_openid("raw");
        login.set_raw_sid("sid");
        ASSERT_GT(tool_->send(1, login), 0);
        ASSERT_TRUE(pump([&] { return !answers_.withId(2).empty(); })) << "no login answer";
    }
    void TearDown() override {
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        // Item tips open the main city's tips layer (town 74) over this test's scene.
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        // A set-up that failed before the link leaves no endpoint to wait for.
        if (tool_ != nullptr) {
            server_.stop();
            pump([this] { return !tool_->getNetwork()->isConnected(); });
            for (int i = 0; i < 3; ++i) frame();
        }
        Network::setClock(nullptr);
        if (frame_) frame_->release();
        frame_ = nullptr;
        StageBattleTest::TearDown();
    }

    bool pump(const std::function<bool()>& done, int timeoutMs = 30000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Waits until the server has `count` frames of `id`.
    bool waitSent(uint16_t id, size_t count) {
        return server_.waitUntil([&](const LocalGameServer& s) { return s.receivedWithId(id).size() >= count; }, 30000);
    }
    size_t sent(uint16_t id) const { return server_.receivedWithId(id).size(); }
    template <class M>
    M lastSent(uint16_t id) const {
        M m;
        const auto frames = server_.receivedWithId(id);
        if (!frames.empty()) m.ParsePartialFromString(frames.back().body);
        return m;
    }
    // Waits until the client has dispatched `answerId` `count` times.
    bool waitAnswer(int answerId, size_t count) {
        if (std::find(listened_.begin(), listened_.end(), answerId) == listened_.end()) {
            listened_.push_back(answerId);
            answers_.listen(answerId);
        }
        return pump([&] { return answers_.withId(answerId).size() >= count; });
    }
    // Everything sent so far has reached the server (a marker request nobody answers).
    void flushed() {
        constexpr uint16_t kMarker = 65000;
        const size_t markers = sent(kMarker);
        CommonRequest marker;
        tool_->send(kMarker, marker);
        ASSERT_TRUE(waitSent(kMarker, markers + 1));
    }
    template <class Change>
    void settlementWorld(Change change) {
        SettlementWorld w = server_.settlement().world();
        change(w);
        server_.settlement().setWorld(w);
    }

    bool drawing() const { return view_ != nullptr; }
    // Draws a frame of no time and keeps it; false without drawing.
    bool render() {
        if (!drawing()) return false;
        cocos2d::Director::getInstance()->mainLoop(0);
        if (frame_) frame_->release();
        frame_ = cocos2d::FrameCapture::captureFrame();
        if (frame_) frame_->retain();
        return frame_ != nullptr;
    }
    cocos2d::Color4B pixel(int x, int y) const {
        if (!frame_) return cocos2d::Color4B();
        const unsigned char* p = frame_->pixelAt(x, frame_->getHeight() - 1 - y);
        return p ? cocos2d::Color4B(p[0], p[1], p[2], p[3]) : cocos2d::Color4B();
    }
    void savePicture(const std::string& name) {
        if (!frame_) return;
        const std::string dir = std::string(gameTestBinaryDir()) + "/pictures";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        frame_->saveToFile(dir + "/" + name + ".png", false);
    }

    ServerTool* tool_ = nullptr;
    LocalGameServer server_;
    BusRecorder bus_;
    DispatchRecorder answers_;
    std::vector<int> listened_;
    cocos2d::GLView* view_ = nullptr;
    cocos2d::Image* frame_ = nullptr;
    TableRows<tagUISet> uiRows_{fightNS::GameConfigData::getInstance()->m_UISet, {vipRow()}};

private:
    static tagUISet vipRow() {
        tagUISet r = tableRow<tagUISet>(29);
        r.openLevel = 1000;
        return r;
    }
};

#pragma once
// The item popups' fixture: the screen fixture with the endpoint linked to a local game server
// (the login gate opened by hand), a parent node on the running scene, the notices' layer,
// table rows set per test, requests as the server got them and the bag as the server serves it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CommonRequest.pb.h"
#include "LocalGameServer.h"
#include "engine/Label.h"
#include "framework/game/LinkFixture.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "comm/Network.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/ScreenFixture.h"
#include "support/StillLinkClock.h"
#include "support/TableRows.h"
#include "AttrIdDefine.h"

inline fightNS::TowerMediatorManager* townScreens() { return fightNS::TowerMediatorManager::getInstance(); }
inline fightNS::BattleMediatorManager* battleScreens() { return fightNS::BattleMediatorManager::getInstance(); }

inline tagChinese textRow(int id, const char* value) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, value, sizeof(r.text) - 1);
    return r;
}
inline std::string labelText(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}
// Writes a 32-bit field at a byte offset of a record, as the table files hold it.
template <class T>
void putField(T& record, size_t offset, int32_t value) {
    std::memcpy(reinterpret_cast<char*>(&record) + offset, &value, sizeof(value));
}

class PopupServer : public ScreenTest {
protected:
    static constexpr uint16_t kMarker = 65000;  // nothing answers it

    void SetUp() override {
        ScreenTest::SetUp();
        fightNS::GameServerData::getInstance()->inTown = true;
        tool_ = ServerTool::getInstance();
        tool_->m_main_thread_id = std::this_thread::get_id();
        ASSERT_TRUE(server_.start(0, LocalGameServer::Family::V4));
        tool_->m_host = "127.0.0.1";
        tool_->m_port = server_.port();
        tool_->connectServer(0);
        ASSERT_TRUE(pump([this] { return server_.hasClient() && tool_->getNetwork()->isConnected(); }));
        tool_->m_loginGate.store(true);
        parent_ = cocos2d::Node::create();
        scene_->addChild(parent_);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        for (int id : {195, 209}) heard_.listen(id);
        // Nobody enters the game here, so the server sends the role's attributes under id 0: the
        // own player must be that role, whatever id an earlier test gave it.
        fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
        savedId_ = me->getId();
        // A test that enters a town changes the own scene; a later town must not be built there.
        savedScene_ = me->getSceneId();
        // A VIP flag answer naming a card raises the stamina cap of every later test.
        savedCards_ = {me->m_timedCardActive, me->m_lifetimeCardOwned};
        me->setId(0);
    }
    void TearDown() override {
        townScreens()->releaseAll();
        battleScreens()->releaseAll();
        fightNS::GameServerData::getInstance()->inTown = true;
        fightNS::GameServerData::getInstance()->getBagItems()->ClearBagItem();
        server_.stop();
        pump([this] { return !tool_->getNetwork()->isConnected(); });
        tool_->m_loginGate.store(false);
        while (!rows_.empty()) rows_.pop_back();  // the last set gives back first
        fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) me->setAttr(it->first, it->second);
        me->setId(savedId_);
        me->setSceneId(savedScene_);
        me->m_timedCardActive = savedCards_.first;
        me->m_lifetimeCardOwned = savedCards_.second;
        ScreenTest::TearDown();
    }
    bool pump(const std::function<bool()>& done) { return stepUntil(done, 1.0f / 60.0f); }
    // Until `done`, in frames of no time: a wait for the server takes as many frames as the
    // machine's load makes it, and none of them may move the clock a test has set.
    bool await(const std::function<bool()>& done) { return stepUntil(done, 0); }
    bool stepUntil(const std::function<bool()>& done, float dt) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Rows of a table for this test only.
    template <class T>
    void setRows(ResMapTempete<T>& table, std::vector<T> rows) {
        rows_.push_back(std::make_shared<TableRows<T>>(table, std::move(rows)));
    }
    // A marker request after the step: once the server has it, anything sent before is there too.
    void flushed() {
        const size_t markers = server_.receivedWithId(kMarker).size();
        CommonRequest marker;
        tool_->send(kMarker, marker);
        ASSERT_TRUE(server_.waitUntil(
            [&](const LocalGameServer& s) { return s.receivedWithId(kMarker).size() > markers; }, 30000));
    }
    // The n-th request of an id as the server got it.
    template <class M>
    M sentAt(uint16_t id, size_t index) {
        M m;
        EXPECT_TRUE(server_.waitUntil([&](const LocalGameServer& s) { return s.receivedWithId(id).size() > index; },
                                      30000))
            << "no request " << id;
        const auto got = server_.receivedWithId(id);
        if (got.size() > index) {
            EXPECT_TRUE(m.ParseFromString(got[index].body));
        }
        return m;
    }
    size_t sentCount(uint16_t id) const { return server_.receivedWithId(id).size(); }
    // Until the client has taken `count` answers of the id (195 or 209) in all.
    void waitHeard(int id, size_t count) {
        ASSERT_TRUE(await([&] { return heard_.withId(id).size() >= count; })) << "answer " << id << " not in";
    }
    // The item bag as the server serves it (26 -> 27), once the client holds it.
    void serveItems(const std::vector<HoldingsWorld::Item>& items) {
        HoldingsWorld w = server_.holdings().world();
        w.bags[1].items = items;
        server_.holdings().setWorld(w);
        fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
        bag->ClearBagItem();
        bag->RequestBagData(1);
        // The items need rows of the item table to be kept.
        ASSERT_TRUE(pump([&] {
            for (const auto& i : items)
                if (bag->getItemById(i.id).id == 0) return false;
            return true;
        })) << "no bag";
    }
    // Given back at the end of the test.
    void setAttr(int attr, int value) {
        fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
        saved_.emplace_back(attr, me->getAttr(attr));
        me->setAttr(attr, value);
    }
    // The text of the floating notice shown last; empty when none shows.
    static std::string noticeText() {
        GUINode* notice = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        if (!notice || !notice->isVisible()) return "";
        return labelText(notice->getRegisterNodeByName("desc"));
    }
    static void press(GUILayer* view, const char* selector) {
        ASSERT_NE(view, nullptr);
        view->getDispatcher()->dispatchEventWith(selector);
    }

    ServerTool* tool_ = nullptr;
    uint64_t savedId_ = 0;  // the own player's id before the test
    uint32_t savedScene_ = 0;
    std::pair<bool, bool> savedCards_{false, false};  // the timed and the lifetime card
    StillLinkClock linkClock_;
    LocalGameServer server_;
    DispatchRecorder heard_;
    cocos2d::Node* parent_ = nullptr;
    std::vector<std::shared_ptr<void>> rows_;
    std::vector<std::pair<int, double>> saved_;
};

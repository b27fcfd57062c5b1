#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleManager.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

// How a heard message's payload is read: not at all, or as the value it points to in the width
// the message carries. A one-byte flag read as an int would read past it, into the poster's stack.
enum class Payload { None, Byte, Int32 };

// A message to hear and how to read its payload; a bare id leaves the payload unread.
struct Hear {
    Hear(int messageId, Payload kind = Payload::None) : id(messageId), payload(kind) {}
    int id;
    Payload payload;
};

// Notes the local messages of the given ids in the order they are posted, with the value their
// payload points to, read as its Hear says (0 when unread or without one).
class HeardMessages {
public:
    explicit HeardMessages(std::vector<Hear> hears) : hears_(std::move(hears)) {
        for (const Hear& h : hears_) TMessage::getInstance()->listenMsg(h.id, handle_);
    }
    ~HeardMessages() {
        for (const Hear& h : hears_) TMessage::getInstance()->removeMsg(h.id, handle_);
    }
    void onMessage(TEvent* e) {
        int id = 0;
        e->getType(id);
        heard.emplace_back(id, e->data != nullptr ? read(payloadOf(id), e->data) : 0);
    }
    std::vector<int> order() const {
        std::vector<int> out;
        for (const auto& h : heard) out.push_back(h.first);
        return out;
    }
    std::vector<std::pair<int, int32_t>> heard;

private:
    Payload payloadOf(int id) const {
        for (const Hear& h : hears_)
            if (h.id == id) return h.payload;
        return Payload::None;
    }
    static int32_t read(Payload kind, const void* data) {
        switch (kind) {
            case Payload::Byte: return *static_cast<const unsigned char*>(data);
            case Payload::Int32: return *static_cast<const int32_t*>(data);
            case Payload::None: break;
        }
        return 0;
    }

    std::vector<Hear> hears_;
    TEventHandle<HeardMessages> handle_{this, &HeardMessages::onMessage};
};

// The battle interface's sample layout on the running scene, the player on a map of the
// test's own (kind, time limit, activity) and the displays registered on their anchors.
class HudTest : public ScreenTest {
protected:
    static constexpr int kMapId = 7001;

    void SetUp() override {
        ScreenTest::SetUp();
        EnterFrameManager::followDirector();
        layer_ = new GUILayer();
        layer_->loadCCBI("ui/CombatInterface/Combatlnterface.ccbi", "CombatInterface", scene_, cocos2d::Size(960, 640));
        layer_->release();
        me()->setSceneId(kMapId);
    }
    void TearDown() override {
        // A restart from a result screen starts loading the battle again on this test's layer;
        // left running, its end would build the battle on the freed layer in a later test.
        fightNS::BattleManager::getInstance()->exitBattle();
        maps_.reset();
        activities_.reset();
        me()->setSceneId(0);
        ScreenTest::TearDown();
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    // The current map's row; activity 0 puts it in no activity.
    void onMap(int kind, int timeLimit, int activity = 0) {
        tagMapSet map{};
        map.id = kMapId;
        map.type = kind;
        map.timeLimit = timeLimit;
        maps_ = std::make_unique<TableRows<tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet,
                                                       std::vector<tagMapSet>{map});
        tagActivitySet act{};
        act.id = activity;
        act.raidCount = activity != 0 ? 1 : 0;
        act.raidIds[0] = kMapId;
        activities_ = std::make_unique<TableRows<tagActivitySet>>(
            fightNS::GameConfigData::getInstance()->m_ActivitySet, std::vector<tagActivitySet>{act});
    }
    void noMapRow() {
        maps_ = std::make_unique<TableRows<tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet,
                                                       std::vector<tagMapSet>{});
    }
    cocos2d::Node* anchor(const std::string& name) { return layer_->getRegisterNodeByName(name); }

    GUILayer* layer_ = nullptr;
    std::unique_ptr<TableRows<tagMapSet>> maps_;
    std::unique_ptr<TableRows<tagActivitySet>> activities_;
};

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

// Notes the local messages of the given ids in the order they are posted, with the 32-bit
// value their payload points to (0 without one).
class HeardMessages {
public:
    explicit HeardMessages(std::vector<int> ids) : ids_(std::move(ids)) {
        for (int id : ids_) TMessage::getInstance()->listenMsg(id, handle_);
    }
    ~HeardMessages() {
        for (int id : ids_) TMessage::getInstance()->removeMsg(id, handle_);
    }
    void onMessage(TEvent* e) {
        int id = 0;
        e->getType(id);
        heard.emplace_back(id, e->data != nullptr ? *static_cast<const int32_t*>(e->data) : 0);
    }
    std::vector<int> order() const {
        std::vector<int> out;
        for (const auto& h : heard) out.push_back(h.first);
        return out;
    }
    std::vector<std::pair<int, int32_t>> heard;

private:
    std::vector<int> ids_;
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

#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CommonRequest.pb.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "LocalGameServer.h"
#include "comm/Network.h"
#include "comm/ServerTimeManager.h"
#include "comm/VAzoChannel.h"
#include "engine/Label.h"
#include "AttrIdDefine.h"
#include "game/ServerTool.h"
#include "modules/battle/BattleMediatorManager.h"
#include "inc/GUINode.h"
#include "modules/battle/ui/BattleOutcome.h"
#include "modules/common/CommonTipsManage.h"
#include "Classes/modules/battle/ui/HudFixture.h"
#include "support/OverLocalServer.h"

// What the battle's displays answer to 622 (the fight is over), posted during the post as
// they do: 623 the longest combo, 624 the player's HP, 625 the start second, 626 the damage,
// 627 the watched monster's HP.
class FakeDisplays {
public:
    FakeDisplays() { TMessage::getInstance()->listenMsg(622, handle_); }
    ~FakeDisplays() { TMessage::getInstance()->removeMsg(622, handle_); }
    void onFightOver(TEvent*) {
        ++asked;
        int32_t combo = maxCombo, hp = currentHp, monster = monsterHp;
        uint64_t start = startSecond;
        uint32_t damage = totalDamage;
        TMessage* bus = TMessage::getInstance();
        bus->sendMsg(623, &combo);
        bus->sendMsg(624, &hp);
        bus->sendMsg(625, &start);
        bus->sendMsg(626, &damage);
        bus->sendMsg(627, &monster);
    }
    int maxCombo = 12;
    int currentHp = 1000;
    uint64_t startSecond = 0;
    uint32_t totalDamage = 4321;
    int monsterHp = 100;
    int asked = 0;

private:
    TEventHandle<FakeDisplays> handle_{this, &FakeDisplays::onFightOver};
};

// The battle interface's layout with its outcome handler over a map of the test's kind, the
// player's fighter (HP 1000 of 1000, attack 210, defence 55, dodge 7, critical 9) attached to
// the battle, and the endpoint linked to a local game server on loopback (the login gate
// opened by hand). The fight figures come from FakeDisplays; the analytics records and the
// notices are kept.
class ResultTest : public OverLocalServer<HudTest> {
protected:
    void SetUp() override {
        OverLocalServer<HudTest>::SetUp();
        if (HasFatalFailure()) return;
        VAzoChannel::setObserver([this](const VAzoChannel::Record& r) { records_.push_back(r); });
        savedManager_ = fightNS::IBattleInterface::entityManager;
        manager_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = manager_.get();
        fightNS::EntityJudge* j = hero_.m_judge;
        j->m_hp = j->m_maxHp = 1000;
        j->m_attack = 210;
        j->m_defence = 55;
        j->m_dodge = 7;
        j->m_crit = 9;
        manager_->getEntityList().push_back(&hero_);
        manager_->attachPlayer(&hero_);
        me()->setAttr(fightNS::ATTR_MAX_HP, 1000);
        me()->setReliveTimes(0);
        displays_.startSecond = fightNS::ServerTimeManager::getInstance()->getNowTimeSec() - 40;
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        outcome_ = std::make_unique<fightNS::BattleOutcome>(layer_);
        outcome_->start();
    }
    void TearDown() override {
        outcome_.reset();
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        manager_->deathPlayer();
        manager_->getEntityList().clear();
        fightNS::IBattleInterface::entityManager = savedManager_;
        manager_.reset();
        VAzoChannel::setObserver(nullptr);
        OverLocalServer<HudTest>::TearDown();
    }
    // The current map's row replaced (the earlier rows are given back first).
    void useMap(int kind, int activity = 0) {
        maps_.reset();
        activities_.reset();
        onMap(kind, 0, activity);
    }
    template <class M>
    M lastReceived(uint16_t id) {
        M m;
        auto got = server_.receivedWithId(id);
        if (!got.empty()) m.ParsePartialFromString(got.back().body);
        return m;
    }
    std::vector<VAzoChannel::Record> recordsOf(const std::string& type) const {
        std::vector<VAzoChannel::Record> out;
        for (const auto& r : records_)
            if (r.at("type") == type) out.push_back(r);
        return out;
    }
    static std::string text(cocos2d::Node* node) {
        auto* label = dynamic_cast<cocos2d::Label*>(node);
        return label ? label->getString() : "<none>";
    }
    // The floating text notice shown now, empty while none is.
    static std::string notice() {
        GUINode* tips = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        if (!tips || !tips->isVisible()) return "";
        return text(tips->getRegisterNodeByName("desc"));
    }
    static fightNS::BattleMediatorManager* screens() { return fightNS::BattleMediatorManager::getInstance(); }

    std::vector<VAzoChannel::Record> records_;
    FakeDisplays displays_;
    fightNS::EntityMonster hero_;
    std::unique_ptr<fightNS::EntityManager> manager_;
    fightNS::EntityManager* savedManager_ = nullptr;
    std::unique_ptr<fightNS::BattleOutcome> outcome_;
};

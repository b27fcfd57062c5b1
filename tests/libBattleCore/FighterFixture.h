#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AnimationGroup.h"
#include "BattleConfig.h"
#include "EntityController.h"
#include "EntityJudge.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "ToolDataWriter.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"

// Fighters playing a role built in code (weight 50): "stand" (level 0), "hurt_head",
// "hurt_body", "air_hurt", "get_up", "die" and "guard" (level 3), with hit property 0 given by
// the test. Off shared maps unless a test sets the host type; local messages recorded.
class FighterTest : public ::testing::Test {
protected:
    void SetUp() override {
        fightNS::BattleConfig::initConfig();
        fightNS::IBattleInterface::entityManager = nullptr;
        fightNS::IMapInterFace::mapManager = nullptr;
        const char* names[] = {"stand", "hurt_head", "hurt_body", "air_hurt", "get_up", "die", "guard"};
        for (int i = 0; i < 7; ++i) {
            auto& act = tooldata_writer::addAct(role_, i, names[i]);
            tooldata_writer::addImage(act, i + 1, "", 1, 10, {});
            if (i == 6) act.set_level(3);
        }
        group_ = new fightNS::AnimationGroup();
        for (const auto& act : role_.acts()) group_->createAnimationDataByData(act);
        group_->m_config.weight = 50;
        group_->m_config.rolewidth = 86;
        group_->m_config.hpy = 100;
        me()->setHostType(0);
        me()->setSpecialMapType(fightNS::SPECIAL_MAP_NONE);
        for (int id : {650, 613}) TMessage::getInstance()->listenMsg(id, handle_);
    }
    void TearDown() override {
        for (int id : {650, 613}) TMessage::getInstance()->removeMsg(id, handle_);
        for (auto& f : fighters_) f->reset();
        fighters_.clear();
        group_->release();
        me()->setHostType(0);
        me()->setSpecialMapType(fightNS::SPECIAL_MAP_NONE);
    }

    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

    // A fighter of the role standing at (x, 0, z), facing right, with numbers that make every
    // hit land and never crit.
    fightNS::EntityMonster& fighter(float x = 100, float z = 100) {
        fighters_.push_back(std::make_unique<fightNS::EntityMonster>());
        fightNS::EntityMonster& f = *fighters_.back();
        f.init();
        f.m_checkWalk = 0;
        f.setData(group_);
        f.setPixPosXZ(x, z);
        fightNS::EntityJudge& j = *f.m_judge;
        j.setSeed(7);
        j.m_hp = j.m_maxHp = 1000;
        j.m_attack = 300;
        j.m_defence = 100;
        j.m_hit = 100;
        j.m_dodge = 0;
        f.changeState(fightNS::STATE_STAND);
        f.onEnterFrame();
        return f;
    }
    // A hit of 100 % damage and nothing else, unless the test sets more.
    toolData::actionDataSet::HitRectProperSetD& property() {
        if (role_.hitrectpropers_size() == 0) role_.add_hitrectpropers()->set_hitdamage(100);
        return *role_.mutable_hitrectpropers(0);
    }
    void onMessage(TEvent* event) {
        int id = 0;
        event->getType(id);
        heard_.push_back(id);
    }
    int heardCount(int id) const {
        int n = 0;
        for (int h : heard_) n += h == id;
        return n;
    }

    toolData::ERoleSetD role_;
    fightNS::AnimationGroup* group_ = nullptr;
    std::vector<std::unique_ptr<fightNS::EntityMonster>> fighters_;
    std::vector<int> heard_;
    TEventHandle<FighterTest> handle_{this, &FighterTest::onMessage};
};

/*
 * Builds bare entities and acts in code, without a manager or files, and records the events the
 * entities dispatch. The fixture owns what it hands out and keeps it until teardown.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AnimationAct.h"
#include "BattleConfig.h"
#include "Entity.h"
#include "EntityController.h"
#include "FramePlayer.h"
#include "IBattleInterface.h"
#include "ToolDataWriter.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"

// Entities made ready to play acts built in code, with the events of their dispatchers
// recorded.
class EntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        fightNS::BattleConfig::initConfig();
        // No manager from an earlier test may be reached from here.
        fightNS::IBattleInterface::entityManager = nullptr;
    }
    void TearDown() override {
        // Entities let go first, as one may still be playing an act released next.
        for (auto& e : entities_) e->reset();
        for (fightNS::AnimationAct* act : acts_) act->release();
    }

    fightNS::Entity& entity(int objectType = 1) {
        // Held by pointer, so references handed out earlier survive growth of the vector.
        entities_.push_back(std::make_unique<fightNS::Entity>());
        fightNS::Entity& e = *entities_.back();
        e.objectType = objectType;
        e.init();
        e.m_checkWalk = 0;
        return e;
    }

    // An act whose main-layer key frames have the given spans (from, count), frames from 1.
    fightNS::AnimationAct* act(const std::vector<std::pair<int, int>>& spans, int hitGroup = -1) {
        // The act points into this data, so it is kept as long as the act.
        datas_.push_back(std::make_unique<toolData::actionDataSet::ActSetD>(tooldata_writer::act(5, "act")));
        auto& data = *datas_.back();
        int idx = 1;
        for (auto [from, count] : spans) tooldata_writer::addImage(data, idx++, "", from, count, {});
        // Group 0 is a real one; only a negative number means no hit box.
        if (hitGroup >= 0) tooldata_writer::addHitRect(data, 1, 3, 0, {0, 10, 10, 10}).set_manageridx(hitGroup);
        // Starts with one reference, which teardown gives back.
        auto* a = new fightNS::AnimationAct();
        a->init(data);
        acts_.push_back(a);
        return a;
    }

    void listen(fightNS::Entity& e, int key) {
        TEventHandle<EntityTest> handle(this, &EntityTest::onEvent);
        e.getEventDispathcher()->addEventListener(key, handle);
    }
    void onEvent(TEvent* event) {
        int key = 0;
        event->getType(key);
        events.push_back({key, event->data});
    }

    struct Heard {
        int key;
        void* data;
    };
    std::vector<Heard> events;
    std::vector<std::unique_ptr<fightNS::Entity>> entities_;
    std::vector<std::unique_ptr<toolData::actionDataSet::ActSetD>> datas_;
    std::vector<fightNS::AnimationAct*> acts_;
};

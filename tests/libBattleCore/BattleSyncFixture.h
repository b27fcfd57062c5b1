#pragma once
// Battle sync on a hand-set server clock: an entity manager with the own hero and other
// fighters (controllers made, no role files), the brain group, its sender and the sync pools in
// their slots, and the own player's host and special map types.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleServerData.h"
#include "BrainGroup.h"
#include "Entity.h"
#include "EntityController.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "FightCompressData.h"
#include "IBattleInterface.h"
#include "SyncActionData.h"
#include "framework/comm/FakeClock.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"

class BattleSync {
public:
    static constexpr uint64_t kOwnId = 7777;
    static constexpr uint64_t kHeroId = 100;
    static constexpr uint64_t kStartMs = 1700000000000ull;
    // Fighters made here belong to no pool of the entity cache: freeing one only deactivates it.
    static constexpr int kUnpooled = 2;

    BattleSync() {
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(kOwnId);
        fightNS::IBattleInterface::entityManager = &manager_;
        fightNS::IBattleInterface::battleSyncStruct = &pools_;
        fightNS::IBattleInterface::brainGroup = &brains_;
        fightNS::IBattleInterface::fightCompressData = &record_;
        fightNS::GameServerData::getInstance()->inTown = false;
        heroJudge_.m_ownerId = kOwnId;
        hero_ = &add(kHeroId, &heroJudge_);
        manager_.m_player = hero_;
    }
    ~BattleSync() {
        brains_.clear();
        record_.endRecord();
        setMode(0, 0);
        for (auto& e : entities_) e->reset();
        // The fighters go before the manager: it must not walk them when it is cleared.
        manager_.m_entityList.clear();
        manager_.deathPlayer();
        fightNS::GameServerData::getInstance()->inTown = true;
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(0);
        fightNS::IBattleInterface::entityManager = nullptr;
        fightNS::IBattleInterface::battleSyncStruct = nullptr;
        fightNS::IBattleInterface::brainGroup = nullptr;
        fightNS::IBattleInterface::fightCompressData = nullptr;
    }

    static void setMode(int hostType, int specialMapType) {
        fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
        me->setHostType(static_cast<uint32_t>(hostType));
        me->setSpecialMapType(static_cast<fightNS::SpecialMapType>(specialMapType));
    }

    // A listed, active fighter in the stand state at (x, depth) = (0, 0).
    fightNS::Entity& add(uint64_t id, fightNS::EntityJudge* judge = nullptr) {
        entities_.push_back(std::make_unique<fightNS::Entity>());
        fightNS::Entity& e = *entities_.back();
        e.init();
        e.objectType = kUnpooled;
        e.m_checkWalk = 0;
        e.m_entityId = id;
        e.m_judge = judge;
        e.m_controller->m_curState = fightNS::STATE_STAND;
        manager_.m_entityList.push_back(&e);
        return e;
    }

    // An action record from the pool, as the sender fills one.
    fightNS::SyncActionData* action(uint64_t entity, int actId, int toState, int dir, int x, int y, uint64_t at,
                                    int fromState = fightNS::STATE_STAND) {
        fightNS::SyncActionData* r = pools_.actionPool.getObject();
        r->entityid = entity;
        r->actid = actId;
        r->tostate = toState;
        r->fromstate = fromState;
        r->dir = dir;
        r->pieposx = x;
        r->pieposy = y;
        r->timestamp = at;
        return r;
    }

    FakeClock clock_{kStartMs};
    fightNS::EntityManager manager_;
    fightNS::BattleServerData pools_;
    fightNS::BrainGroup brains_;
    fightNS::FightCompressData record_;
    fightNS::EntityJudge heroJudge_;
    fightNS::Entity* hero_ = nullptr;
    std::vector<std::unique_ptr<fightNS::Entity>> entities_;
};

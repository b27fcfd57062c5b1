/*
 * Puts the player, the device clock and the main city into a known state, so that a competition
 * test can work out capacities, places and remaining seconds by hand. A test builds a notice with
 * an offset from the fixed second, stores it in the player record and opens a window, which reads
 * the record. The lookups then fetch the open window or its controller, or null once it is closed.
 * The player record is shared by the whole process, so SetUp saves the fields it or a test changes
 * and TearDown writes them back.
 */
#pragma once
// The competition screens' fixture: the popup fixture with the main city on the parent node,
// the zone pinned, the device clock at a fixed second, the player's own side set, and the
// stored notice, challenger record and pending flag given back at the end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../common/PopupServerFixture.h"
#include "FightInfoNotify.pb.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/competitionFightCap/CompetitionDetailMVC.h"
#include "modules/tower/ui/competitionFightCap/CompetitionRewardMVC.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "support/TzGuard.h"

inline fightNS::PlayerMyself* competitor() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// In seconds, as the notice's fight time is; the device clock takes milliseconds, hence the factor
// of 1000 where it is set.
constexpr uint64_t kNow = 1700000000;
constexpr uint64_t kChallenger = 9001;
constexpr int kOwnCapacity = 5000;

class CompetitionScreens : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        clock_.set(kNow * 1000);
        fightNS::PlayerMyself* me = competitor();
        // Saved before the first change, since TearDown can only give back what was copied here.
        savedNotice_ = me->m_fightInfo;
        savedOn_ = me->m_competitionOn;
        savedChallenger_ = me->m_competitionPlayer;
        savedName_ = me->getName();
        me->setName("Eirik");
        setAttr(fightNS::ATTR_LEVEL, 12);
        setAttr(fightNS::ATTR_JOB, 1);
        setAttr(fightNS::ATTR_FIGHTING_CAPACITY, kOwnCapacity);
        // The city is made before any competition window and hung on the parent node, because the
        // tests look at its competition button and open the windows on the same parent.
        city_ = dynamic_cast<fightNS::MainCityUIMediator*>(townScreens()->getMediator(0, true));
        ASSERT_NE(city_, nullptr);
        city_->registerTarget(parent_);
    }
    void TearDown() override {
        // The windows go first, while the record still holds the test's values, so none of them is
        // open when the notice and the pending flag change back.
        townScreens()->releaseAll();
        fightNS::PlayerMyself* me = competitor();
        me->m_fightInfo = savedNotice_;
        me->m_competitionOn = savedOn_;
        me->m_competitionPlayer = savedChallenger_;
        me->setName(savedName_);
        PopupServer::TearDown();
    }
    static FightInfoNotify notice(uint32_t status, int64_t fightTsFromNow, uint32_t fc, uint32_t rewardid = 1) {
        FightInfoNotify n;
        n.set_result(0);
        // The sum is made in signed 64 bits so that a negative offset works, and is narrowed
        // afterwards: -300 gives 1699999700.
        n.set_fight_ts(static_cast<uint32_t>(int64_t(kNow) + fightTsFromNow));
        n.set_count(1);
        n.set_status(status);
        n.set_playerid(kChallenger);
        n.set_fc(fc);
        n.set_rewardid(rewardid);
        return n;
    }
    // The stored notice, as the player record keeps a pushed one, with the competition pending.
    static void store(const FightInfoNotify& n) {
        competitor()->m_fightInfo = n;
        competitor()->m_competitionOn = true;
    }
    // Passing false looks the window up without making it, so null means that it is not open.
    // Passing true here would create the window whose absence a test wants to prove.
    static fightNS::CompetitionDetailMediator* detail() {
        return dynamic_cast<fightNS::CompetitionDetailMediator*>(
            townScreens()->getMediator(fightNS::CompetitionDetailMediator::kScreen, false));
    }
    static fightNS::CompetitionDetailController* detailControl() {
        return detail() ? static_cast<fightNS::CompetitionDetailController*>(detail()->getControler()) : nullptr;
    }
    static fightNS::CompetitionRewardMediator* reward() {
        return dynamic_cast<fightNS::CompetitionRewardMediator*>(
            townScreens()->getMediator(fightNS::CompetitionRewardMediator::kScreen, false));
    }
    static fightNS::CompetitionRewardController* rewardControl() {
        return reward() ? static_cast<fightNS::CompetitionRewardController*>(reward()->getControler()) : nullptr;
    }
    // Whether the sprite shows the frame of that name.
    static bool shows(cocos2d::Node* node, const char* frame) {
        auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
        cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        return sprite != nullptr && f != nullptr && sprite->isFrameDisplayed(f);
    }
    static bool visible(cocos2d::Node* node) { return node != nullptr && node->isVisible(); }
    void tapNode(cocos2d::Node* node) {
        ASSERT_NE(node, nullptr);
        const cocos2d::Vec2 at = centreOf(node);
        tap(at.x, at.y);
    }

    TzGuard zone_{"Asia/Shanghai"};
    fightNS::MainCityUIMediator* city_ = nullptr;
    FightInfoNotify savedNotice_;
    bool savedOn_ = false;
    PlayerBaseInfo savedChallenger_;
    std::string savedName_;
};

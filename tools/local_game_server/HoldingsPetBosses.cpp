/*
 * Plays pet-boss and renown requests against the shared world in two steps: apply changes the
 * state and leaves its outcome in lastPetBossResult, then answer turns that outcome into frames.
 * apply has to run first, with no other request applied in between, or the answer reports someone
 * else's result. Diamonds are the caller's to deduct, as apply is told how many there are and
 * returns the price. The ranking and the health reports do not touch the outcome.
 */
#include "HoldingsPetBosses.h"

#include <algorithm>

#include "CommonAnswer.pb.h"
#include "PetDealerFightAnswer.pb.h"
#include "PetDealerFightRequest.pb.h"
#include "PetDealerGetRewardRequest.pb.h"
#include "PetDealerSyncHpRequest.pb.h"
#include "RenownRankAnswer.pb.h"
#include "RenownRewardGetRewardRequest.pb.h"

namespace holdings_pet_bosses {
namespace {

std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

constexpr uint16_t kCall = 733, kCalled = 734, kFight = 735, kFought = 736, kBuy = 740, kBought = 741, kReward = 742,
                   kRewarded = 743, kRenownClaim = 746, kRenownClaimed = 747, kRanking = 748, kRanks = 749,
                   kHitHp = 737, kEndHp = 738;

std::string ranking(const HoldingsWorld& w) {
    RenownRankAnswer a;
    // Places count from 1 in the order the world stores the ranks; nothing is sorted by score
    // here.
    uint32_t place = 0;
    for (const HoldingsWorld::RenownRank& r : w.renownRanks) {
        RenownRankData* d = a.add_rank_list();
        d->set_playerid(r.playerId);
        d->set_num(++place);
        d->set_score(r.score);
        d->set_name(r.name);
        d->set_level(r.level);
        d->set_job(r.job);
        d->set_viplv(r.vip);
        d->set_guildname(r.guild);
        d->set_avatarid(0);
        d->set_wingid(0);
        d->set_fc(r.fc);
        for (const auto& [item, count] : r.rewards) {
            ItemData* x = d->add_reward();
            x->set_itemid(item);
            x->set_itemnum(count);
        }
    }
    return bytesOf(a);
}

std::vector<HoldingsWorld::Dealer>::iterator dealer(HoldingsWorld& w, uint32_t uid) {
    return std::find_if(w.dealers.begin(), w.dealers.end(), [&](const HoldingsWorld::Dealer& d) { return d.uid == uid; });
}

// Refuses through the shared outcome and not the return value, since a free action costs 0 too. A
// price of 50 with 30 diamonds returns 0 and sets kShortOfDiamonds; with exactly 50 it returns 50.
uint32_t pay(HoldingsWorld& w, uint32_t price, uint32_t diamonds) {
    if (price > diamonds) {
        w.lastPetBossResult = HoldingsWorld::kShortOfDiamonds;
        return 0;
    }
    return price;
}

}  // namespace

bool handles(uint16_t requestId) {
    return requestId == kCall || requestId == kFight || requestId == kBuy || requestId == kReward || requestId == kRenownClaim ||
           requestId == kRanking || requestId == kHitHp || requestId == kEndHp;
}

// Narrower than handles: the health reports 737 and 738 are accepted there but not listed here.
std::vector<uint16_t> requestIds() { return {kCall, kFight, kBuy, kReward, kRenownClaim, kRanking}; }

uint32_t apply(HoldingsWorld& w, uint16_t requestId, const std::string& body, uint32_t diamonds) {
    if (requestId == kRanking) return 0;
    if (requestId == kHitHp || requestId == kEndHp) {
        // The fight's health left stays with the dealer: one beaten lies dead in the list.
        PetDealerSyncHpRequest r;
        r.ParsePartialFromString(body);
        auto d = dealer(w, r.uid());
        // Health can only fall: a dealer at 400 told 250 goes to 250, and a later 300 leaves it
        // there. An unknown uid is ignored.
        if (d != w.dealers.end()) d->curHp = std::min(d->curHp, r.curhp());
        return 0;
    }
    if (requestId == kRenownClaim) {
        RenownRewardGetRewardRequest r;
        r.ParsePartialFromString(body);
        w.lastPetBossResult = w.renownRewardResult;
        // A reward index can be claimed once; the successful claim is remembered below, and a
        // repeat is refused.
        const bool claimed = std::find(w.renownGot.begin(), w.renownGot.end(), r.index()) != w.renownGot.end();
        if (w.lastPetBossResult == 0 && claimed) w.lastPetBossResult = HoldingsWorld::kNotStrengthened;
        if (w.lastPetBossResult == 0) w.renownGot.push_back(r.index());
        return 0;
    }
    // Starts from a fresh outcome, so a refusal of an earlier request does not carry over; the
    // cases below may still replace a 0.
    w.lastPetBossResult = requestId == kFight ? w.petFightResult : w.petBossResult;
    if (w.lastPetBossResult != 0) return 0;
    switch (requestId) {
        case kBuy: {
            const uint32_t paid = pay(w, w.actionPrice, diamonds);
            if (w.lastPetBossResult != 0) return 0;
            // Buying refills to the maximum; it does not add to what is left.
            w.actionValue = w.actionMax;
            ++w.actionBuyUsed;
            return paid;
        }
        case kCall: {
            const uint32_t paid = pay(w, w.callPrice, diamonds);
            if (w.lastPetBossResult != 0) return 0;
            ++w.manualRefreshCount;
            // Replaces the whole list, so beaten dealers whose reward was not fetched go with it.
            w.dealers = w.calledDealers;
            return paid;
        }
        case kReward: {
            PetDealerGetRewardRequest r;
            r.ParsePartialFromString(body);
            auto d = dealer(w, r.uid());
            // A reward needs a dealer that is present and dead; erasing it below stops the same
            // kill from paying twice.
            if (d == w.dealers.end() || d->curHp != 0) {
                w.lastPetBossResult = HoldingsWorld::kNoDealer;
                return 0;
            }
            w.dealers.erase(d);
            ++w.rewardGetCount;
            return 0;
        }
        default: {
            PetDealerFightRequest r;
            r.ParsePartialFromString(body);
            auto d = dealer(w, r.uid());
            const auto cost = w.petFightCosts.find(r.mode());
            if (d == w.dealers.end() || d->curHp == 0 || cost == w.petFightCosts.end()) {
                w.lastPetBossResult = HoldingsWorld::kNoDealer;
                return 0;
            }
            // Keeps the subtraction below from going under 0: 10 action against a cost of 15 is
            // refused, while 15 against 15 leaves 0.
            if (w.actionValue < cost->second) {
                w.lastPetBossResult = HoldingsWorld::kShortOfAction;
                return 0;
            }
            w.actionValue -= cost->second;
            return 0;
        }
    }
}

std::vector<AnswerFrame> answer(HoldingsWorld& w, uint16_t requestId, const std::string& body, AnswerMode mode) {
    // The fight's result (739) is the settlement's answer.
    if (mode == AnswerMode::Withhold || requestId == kHitHp || requestId == kEndHp) return {};
    if (requestId == kRanking) return PlayerWorldAnswers::framesFor(kRanks, ranking(w), mode);
    if (requestId == kFight) {
        PetDealerFightRequest r;
        r.ParsePartialFromString(body);
        PetDealerFightAnswer a;
        a.set_result(w.lastPetBossResult);
        a.set_uid(r.uid());
        a.set_mode(r.mode());
        return PlayerWorldAnswers::framesFor(kFought, bytesOf(a), mode);
    }
    CommonAnswer a;
    a.set_result(w.lastPetBossResult);
    // The last branch stands for the renown claim, so a new request id needs its own branch or it
    // would answer 747.
    const uint16_t id = requestId == kCall ? kCalled : requestId == kBuy ? kBought : requestId == kReward ? kRewarded : kRenownClaimed;
    return PlayerWorldAnswers::framesFor(id, bytesOf(a), mode);
}

}  // namespace holdings_pet_bosses

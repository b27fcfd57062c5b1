/*
 * Answers the city's requests from a CityWorld held in memory and builds the bodies of the notices
 * pushed on demand. CityAnswers::answer switches on the request id, has a file-local helper read
 * the body and serialize the answer, and wraps the result with framesFor. The helpers take the
 * world by reference and do no locking, so they rely on the lock their public caller holds on
 * m_mutex. Some of them change the world, so a mail taken, read or deleted shows as such in the
 * next mail list. Rewards leave through givePurse.
 */
#include "CityWorld.h"

#include <algorithm>
#include <ctime>

#include "BossRaidInfoAnswer.pb.h"
#include "BossRaidInfoRequest.pb.h"
#include "BossRaidRankAnswer.pb.h"
#include "BossRaidRankRequest.pb.h"
#include "BossSummonRaidOpenNotify.pb.h"
#include "CarnivalDrawHitNotify.pb.h"
#include "CommonAnswer.pb.h"
#include "FunctionAvailableNotify.pb.h"
#include "MailDelRequest.pb.h"
#include "MailGetAttachAnswer.pb.h"
#include "SampleTowerAwards.h"
#include "MailGetAttachRequest.pb.h"
#include "MailListAnswer.pb.h"
#include "MailReadRequest.pb.h"
#include "ThousandTowerPrevRankAnswer.pb.h"
#include "UpgradeAttrNotify.pb.h"

namespace {

// The partial form skips the check for required fields, so an answer with one unset is still
// serialized instead of failing.
std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

std::string mailList(const CityWorld& w) {
    MailListAnswer a;
    a.set_result(w.mailResult);
    for (const CityWorld::Mail& m : w.mails) {
        MailEntry* e = a.add_mailentry();
        e->set_mailid(m.id);
        e->set_sendtime(m.sendTime);
        e->set_attachreceived(m.attachState);
        e->set_readed(m.read);
        MailData* d = e->mutable_maildata();
        d->set_sendername(m.sender);
        d->set_content(m.content);
        d->set_title(m.title);
        d->set_type(m.type);
        // A template mail (type 1) sends its template row here, any other its own id. The entry's
        // outer mailid is the mail's own id in both cases, and that is the one taking, reading and
        // deleting compare with.
        d->set_mailid(m.type == 1 ? m.templateId : m.id);
        d->set_gold(m.gold);
        d->set_exp(0);
        d->set_diamond(m.diamond);
        d->set_power(m.power);
        d->set_competitivegold(m.competitiveGold);
        d->set_dragonsoul(m.dragonSoul);
        for (const CityWorld::Mail::Item& item : m.items) {
            d->add_attachitemid(item.id);
            d->add_attachitemnum(item.count);
        }
        for (const std::string& arg : m.argv) d->add_argv(arg);
    }
    return bytesOf(a);
}

// The mail a request names (0: all); a body that does not parse names none.
template <class Request>
bool namedMail(const std::string& body, uint64_t& id) {
    Request r;
    // `id` is written only on success, so a caller that starts it at 0 must test the return value
    // too: 0 alone could pass for a request for every mail.
    if (!r.ParseFromString(body)) return false;
    id = r.mailid();
    return true;
}

// Moves each matching mail from attachState 2 to 1 and sums what it held into `taken`; paying is
// left to the caller. The state change stops a second payment: a repeated request finds no mail in
// state 2 and gets an empty id list.
std::string takeAttachments(CityWorld& w, const std::string& body, PurseReward& taken) {
    MailGetAttachAnswer a;
    a.set_result(w.mailTakeResult);
    uint64_t id = 0;
    const bool named = namedMail<MailGetAttachRequest>(body, id);
    a.set_multi(id == 0 ? 1 : 0);
    if (!named) a.set_result(1);
    // A refusal leaves before the loop, so no mail changes and `taken` stays empty. A body that
    // does not parse ends here with result 1, whatever mailTakeResult says.
    if (a.result() != 0) return bytesOf(a);
    for (CityWorld::Mail& m : w.mails)
        if ((id == 0 || m.id == id) && m.attachState == 2) {
            m.attachState = 1;
            a.add_mailid(m.id);
            taken.gold += m.gold;
            taken.diamonds += m.diamond;
            for (const CityWorld::Mail::Item& item : m.items) taken.add(item.id, item.count);
        }
    return bytesOf(a);
}

// Matches the exact id only: 0 does not stand for every mail here, unlike in taking and deleting.
void markRead(CityWorld& w, const std::string& body) {
    uint64_t id = 0;
    if (!namedMail<MailReadRequest>(body, id)) return;
    for (CityWorld::Mail& m : w.mails)
        if (m.id == id) m.read = 1;
}

std::string deleteMails(CityWorld& w, const std::string& body) {
    CommonAnswer a;
    a.set_result(w.mailDeleteResult);
    uint64_t id = 0;
    if (!namedMail<MailDelRequest>(body, id)) a.set_result(1);
    if (a.result() != 0) return bytesOf(a);
    auto& mails = w.mails;
    // With id 0 a mail in state 2 is kept, while a named mail goes whatever its state. Of mails 5
    // (state 2) and 6 (state 1), id 0 removes only 6, and id 5 removes 5 along with its
    // attachment.
    mails.erase(std::remove_if(mails.begin(), mails.end(),
                               [id](const CityWorld::Mail& m) { return id == 0 ? m.attachState != 2 : m.id == id; }),
                mails.end());
    return bytesOf(a);
}

// The raids of the asked type; a request that does not parse asks for type 0.
std::string bossRaids(const CityWorld& w, const std::string& body) {
    BossRaidInfoRequest request;
    // A failed parse can leave some fields filled, so the type is read only after a success.
    const uint32_t type = request.ParseFromString(body) ? request.type() : 0;
    BossRaidInfoAnswer a;
    a.set_result(w.bossRaidResult);
    a.set_type(type);
    // The type is only echoed; the loop lists each raid of the world. The lists run in parallel,
    // entry i of each describing the same raid, so a raid must add one value to every list, zeros
    // included.
    for (const CityWorld::BossRaid& r : w.bossRaids) {
        a.add_id(r.id);
        a.add_state(r.state);
        a.add_timestamp(r.timestamp);
        a.add_playercallnum(r.calls);
        a.add_playerjoinnum(r.joins);
        a.add_bosscallallnum(r.allCalls);
        a.add_summonplayerid(r.summoner);
    }
    return bytesOf(a);
}

std::string bossRank(const CityWorld& w, const std::string& body) {
    BossRaidRankRequest request;
    // The outcome is not checked: fields that were not read keep their defaults, and the ranking
    // is answered all the same.
    request.ParsePartialFromString(body);
    BossRaidRankAnswer a;
    a.set_result(0);
    a.set_id(request.id());
    a.set_type(request.type());
    a.set_bosshp(w.bossRankHp);
    for (uint32_t i = 0; i < w.bossRankLines; ++i) {
        BossRankData* d = a.add_data();
        d->set_id(i == 0 ? w.bossRankPlayer : 50000 + i);
        d->set_rank(i);
        d->set_name(i == 0 ? "me" : "fighter" + std::to_string(i));
        d->set_lv(20);
        d->set_job(1 + i % 4);
        d->set_hurt(100);
        d->set_reward(10);
        d->set_gift(0);
        if (i == 0) *a.mutable_myrank() = *d;
    }
    for (BossRankData* d : {a.mutable_myrank(), a.mutable_lastattack()}) {
        if (d->has_name()) continue;
        d->set_id(0);
        d->set_rank(0);
        d->set_name("");
        d->set_lv(0);
        d->set_job(0);
        d->set_hurt(0);
        d->set_reward(0);
        d->set_gift(0);
    }
    return bytesOf(a);
}

}  // namespace

std::vector<CityWorld::TowerAward> CityWorld::sampleTowerAwards() {
    std::vector<TowerAward> awards;
    for (const sample_data::TowerRankAward& r : sample_data::kTowerRankAwards) {
        TowerAward award{static_cast<uint32_t>(r.from), static_cast<uint32_t>(r.to), {}};
        for (int i = 0; i < r.count; ++i)
            award.reward.add(static_cast<uint32_t>(r.items[i].itemId), static_cast<uint32_t>(r.items[i].amount));
        awards.push_back(award);
    }
    return awards;
}

std::vector<CityAnswers::Frame> CityAnswers::answer(uint16_t requestId, const std::string& body) {
    // Held for the whole request, so that checking the world, changing it and paying are one step
    // to other threads.
    std::lock_guard<std::mutex> lock(m_mutex);
    CityWorld& w = m_world;
    switch (requestId) {
        case 105: return PlayerWorldAnswers::framesFor(106, mailList(w), modeOf(requestId));
        case 107: {
            PurseReward taken;
            // Has to run before givePurse, because it fills `taken`; after a refusal the purse is
            // handed an empty reward.
            std::string answer = takeAttachments(w, body, taken);
            givePurse(taken);
            return PlayerWorldAnswers::framesFor(108, std::move(answer), modeOf(requestId));
        }
        case 110: markRead(w, body); return {};
        case 111: return PlayerWorldAnswers::framesFor(112, deleteMails(w, body), modeOf(requestId));
        case 196: {
            CommonAnswer a;
            a.set_result(w.staminaBuyResult);
            return PlayerWorldAnswers::framesFor(197, bytesOf(a), modeOf(requestId));
        }
        case 601: return PlayerWorldAnswers::framesFor(602, bossRaids(w, body), modeOf(requestId));
        case 595: {
            CommonAnswer a;
            a.set_result(w.bossSummonResult);
            return PlayerWorldAnswers::framesFor(596, bytesOf(a), modeOf(requestId));
        }
        case 607: return PlayerWorldAnswers::framesFor(w.bossRankAnswerId, bossRank(w, body), modeOf(requestId));
        case 635: {
            CommonAnswer a;
            // A set failure wins over the claimed mark; only when neither applies is the claim
            // granted and the world changed.
            a.set_result(w.towerClaimResult != 0 ? w.towerClaimResult
                         : w.towerAwardClaimed   ? CityWorld::kTowerAwardClaimed
                                                 : 0);
            if (a.result() == 0) {
                w.towerAwardClaimed = true;
                w.towerTs = static_cast<uint32_t>(std::time(nullptr));
                // Ranks count from 0 and award places from 1, with both ends included: rank 9 is
                // place 10, which a range of 4 to 10 holds. The first range that fits pays and
                // ends the search. A place outside every range pays nothing, yet the claim still
                // counts as made.
                const uint32_t place = w.towerRank + 1;
                for (const CityWorld::TowerAward& award : w.towerAwards)
                    if (place >= award.from && place <= award.to) {
                        givePurse(award.reward);
                        break;
                    }
            }
            return PlayerWorldAnswers::framesFor(636, bytesOf(a), modeOf(requestId));
        }
        case 637: {
            ThousandTowerPrevRankAnswer a;
            a.set_result(w.towerRankResult);
            a.set_rank(w.towerRank);
            a.set_reward(w.towerReward);
            a.set_ts(w.towerTs);
            return PlayerWorldAnswers::framesFor(638, bytesOf(a), modeOf(requestId));
        }
        default: return {};
    }
}

// The previous figures must be read before the gains are added, as both sets come from the
// caller's map: with the default gain, HP 500 is told as 500, then 560. operator[] inserts a
// missing attribute as 0, so all five keys exist afterwards. The lock covers the world's gain, not
// `attrs`, which no other thread may touch during the call.
std::string CityAnswers::levelUp(std::map<uint32_t, uint32_t>& attrs) const {
    constexpr uint32_t kHp = 1, kAttack = 2, kDefence = 3, kPower = 39, kLevel = 41;
    std::lock_guard<std::mutex> lock(m_mutex);
    const CityWorld::LevelGain& gain = m_world.levelGain;
    UpgradeAttrNotify n;
    n.set_result(0);
    n.set_prew_power(attrs[kPower]);
    n.set_prew_hp(attrs[kHp]);
    n.set_prew_attack(attrs[kAttack]);
    n.set_prew_defence(attrs[kDefence]);
    n.set_prew_level(attrs[kLevel]);
    attrs[kPower] += gain.power;
    attrs[kHp] += gain.hp;
    attrs[kAttack] += gain.attack;
    attrs[kDefence] += gain.defence;
    attrs[kLevel] += gain.level;
    n.set_cur_power(attrs[kPower]);
    n.set_cur_hp(attrs[kHp]);
    n.set_cur_attack(attrs[kAttack]);
    n.set_cur_defence(attrs[kDefence]);
    n.set_cur_level(attrs[kLevel]);
    return bytesOf(n);
}

// `body` is written only for a known id; when the result is false it keeps what the caller had in
// it.
bool CityAnswers::notice(uint16_t id, std::string& body) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const CityWorld& w = m_world;
    switch (id) {
        case 698: {
            BossSummonRaidOpenNotify n;
            n.set_result(0);
            n.set_bossid(w.summonedBoss);
            n.set_bosstype(w.summonedType);
            n.set_name(w.summonedName);
            body = bytesOf(n);
            return true;
        }
        case 780: {
            CarnivalDrawHitNotify n;
            n.set_activityid(w.rainActivity);
            n.set_playerid(w.rainPlayer);
            n.set_playername(w.rainPlayerName);
            n.set_rewardpercent(w.rainPercent);
            n.set_rewarddiamond(w.rainDiamonds);
            body = bytesOf(n);
            return true;
        }
        case 193: {
            FunctionAvailableNotify n;
            n.set_result(0);
            for (uint32_t type : w.redPointTypes) {
                n.add_type(type);
                n.add_ts(0);
            }
            body = bytesOf(n);
            return true;
        }
        default: return false;
    }
}

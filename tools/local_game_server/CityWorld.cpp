#include "CityWorld.h"

#include "BossRaidInfoAnswer.pb.h"
#include "BossRaidInfoRequest.pb.h"
#include "BossSummonRaidOpenNotify.pb.h"
#include "CarnivalDrawHitNotify.pb.h"
#include "CommonAnswer.pb.h"
#include "FunctionAvailableNotify.pb.h"
#include "MailListAnswer.pb.h"
#include "ThousandTowerPrevRankAnswer.pb.h"
#include "UpgradeAttrNotify.pb.h"

namespace {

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
        e->set_sendtime(0);
        e->set_attachreceived(0);
        e->set_readed(m.read);
        MailData* d = e->mutable_maildata();
        d->set_sendername(m.sender);
        d->set_content("");
        d->set_title(m.title);
        d->set_type(0);
        d->set_mailid(m.id);
        d->set_gold(0);
        d->set_exp(0);
        d->set_diamond(0);
        d->set_power(0);
        d->set_competitivegold(0);
        d->set_dragonsoul(0);
    }
    return bytesOf(a);
}

// The raids of the asked type; a request that does not parse asks for type 0.
std::string bossRaids(const CityWorld& w, const std::string& body) {
    BossRaidInfoRequest request;
    const uint32_t type = request.ParseFromString(body) ? request.type() : 0;
    BossRaidInfoAnswer a;
    a.set_result(w.bossRaidResult);
    a.set_type(type);
    for (const CityWorld::BossRaid& r : w.bossRaids) {
        a.add_id(r.id);
        a.add_state(r.state);
        a.add_timestamp(r.timestamp);
        a.add_playercallnum(r.calls);
        a.add_playerjoinnum(r.joins);
    }
    return bytesOf(a);
}

}  // namespace

std::vector<CityAnswers::Frame> CityAnswers::answer(uint16_t requestId, const std::string& body) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const CityWorld& w = m_world;
    switch (requestId) {
        case 105: return PlayerWorldAnswers::framesFor(106, mailList(w), modeOf(requestId));
        case 196: {
            CommonAnswer a;
            a.set_result(w.staminaBuyResult);
            return PlayerWorldAnswers::framesFor(197, bytesOf(a), modeOf(requestId));
        }
        case 601: return PlayerWorldAnswers::framesFor(602, bossRaids(w, body), modeOf(requestId));
        case 637: {
            ThousandTowerPrevRankAnswer a;
            a.set_result(0);
            a.set_rank(w.towerRank);
            a.set_reward(w.towerReward);
            a.set_ts(w.towerTs);
            return PlayerWorldAnswers::framesFor(638, bytesOf(a), modeOf(requestId));
        }
        default: return {};
    }
}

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
        case 353: {
            UpgradeAttrNotify n;
            n.set_result(0);
            n.set_prew_power(w.powerBefore);
            n.set_prew_hp(w.hpBefore);
            n.set_prew_attack(w.attackBefore);
            n.set_prew_defence(w.defenceBefore);
            n.set_cur_power(w.powerAfter);
            n.set_cur_hp(w.hpAfter);
            n.set_cur_attack(w.attackAfter);
            n.set_cur_defence(w.defenceAfter);
            n.set_prew_level(w.levelBefore);
            n.set_cur_level(w.levelAfter);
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

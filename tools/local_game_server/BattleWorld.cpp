/*
 * Answers the client's battle requests out of one configurable world and remembers which raid is
 * under way. A request is parsed, its configured result and mode decide whether the world changes,
 * and the reply is serialized and framed, sometimes followed by a push the client did not ask for.
 * The raid id links separate requests: creating a raid sets it, the battle-begun request compares
 * it with the configured stages to choose what to announce, and leaving or finishing clears it.
 * Stamina and sweep gains go straight through movePurse, while skill gold waits in the world's
 * charges until takeCharges. Public calls that touch this state take the area's lock, so the
 * helpers above them expect it to be held already.
 */
#include "BattleWorld.h"

#include <algorithm>

#include "CompetitiveNumberListAnswer.pb.h"
#include "CompetitiveStartRequest.pb.h"
#include "RaidGetRewardAnswer.pb.h"

#include <ctime>

#include "BossRaidCreateAnswer.pb.h"
#include "BossRaidCreateRequest.pb.h"
#include "BossRaidRankAnswer.pb.h"
#include "BossRaidRefreshMonsterNotify.pb.h"
#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "RaidAiCommandNotify.pb.h"
#include "RaidActivitResetRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidOccupyGetSelfAnswer.pb.h"
#include "RaidOccupyListAnswer.pb.h"
#include "RaidSectionStarGiftGetRequest.pb.h"
#include "RaidSectionStarGiftQueryAnswer.pb.h"
#include "RaidRoomSurpluAnswer.pb.h"
#include "RaidRoomSurpluRequest.pb.h"
#include "RaidSweepAnswer.pb.h"
#include "RaidSweepRequest.pb.h"
#include "RaidHelperAnswer.pb.h"
#include "RaidStartNotify.pb.h"
#include "RaidSurpluNotify.pb.h"
#include "SampleStageStamina.h"
#include "SkillConfig.pb.h"
#include "SkillListAnswer.pb.h"
#include "SkillUpgradeRequest.pb.h"
#include "SyncCreateEntityNotify.pb.h"

namespace {

constexpr uint32_t kSweepGoldAttr = 37, kStaminaAttr = 39, kExpAttr = 40;

// Serializes without protobuf's required-field check, so a message that leaves such fields unset
// still goes out.
std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

std::string common(uint32_t result) {
    CommonAnswer a;
    a.set_result(result);
    return bytesOf(a);
}

std::string created(const BattleWorld::Monster& m) {
    SyncCreateEntityNotify n;
    n.set_entityid(m.entityId);
    n.set_monsterid(m.monsterId);
    n.set_posx(m.x);
    n.set_posy(m.y);
    n.set_camptype(m.camp);
    n.set_showtype(m.showType);
    n.set_timestamp(0);
    n.set_seed(m.seed);
    n.set_hpdegree(m.hpDegree);
    n.set_defencedegree(m.defenceDegree);
    n.set_attackdegree(m.attackDegree);
    return bytesOf(n);
}

// The claim of chest `num` of a chapter: granted on `giftResult` 0 for a chest not claimed yet.
std::string claimStarGift(BattleWorld& w, const RaidSectionStarGiftGetRequest& r, AnswerMode mode) {
    RaidSectionStarGiftQueryAnswer a;
    uint32_t result = w.giftResult;
    // Chest numbers map to the bits of a 32-bit mask, so anything outside 1 to 32 is refused here,
    // before the shift below could reach an undefined width.
    if (result == 0 && (r.num() < 1 || r.num() > 32)) result = 1;
    BattleWorld::StarGift* row = nullptr;
    for (BattleWorld::StarGift& g : w.starGifts)
        if (g.mapType == r.maptype() && g.section == r.sectionid()) row = &g;
    // Chest 3 gives 1 shifted by 2, which is 4. A refused claim gets 0 and skips the shift.
    const uint32_t bit = result == 0 ? 1u << (r.num() - 1) : 0;
    if (result == 0 && row != nullptr && (row->claimed & bit) != 0) result = 1;
    if (result == 0 && mode != AnswerMode::Withhold) {
        if (row == nullptr) {
            // A chapter without a row gets one with 0 stars on its first granted claim. The
            // pointer is taken after push_back because growing the vector may move its rows.
            w.starGifts.push_back({r.maptype(), r.sectionid(), 0, 0});
            row = &w.starGifts.back();
        }
        row->claimed |= bit;
    }
    a.set_result(result);
    // The rows go out whatever the result, as four parallel lists in which one index describes one
    // chapter. A refused or withheld claim shows them unchanged.
    for (const BattleWorld::StarGift& g : w.starGifts) {
        a.add_maptype(g.mapType);
        a.add_sectionid(g.section);
        a.add_star(g.stars);
        a.add_rewardnum(g.claimed);
    }
    return bytesOf(a);
}

// Used both for the push that follows an activity reset and for the notice sent on request, so the
// two report the same counters.
std::string surplus(const BattleWorld& w) {
    RaidSurpluNotify n;
    n.set_result(w.surplusResult);
    for (const BattleWorld::ActivityTries& a : w.activityTries) {
        RaidSurpluData* d = n.add_activ_raid();
        d->set_id(a.id);
        d->set_count(a.used);
        d->set_reset(a.reset);
        d->set_ts(a.ts);
    }
    return bytesOf(n);
}

std::string bossRefresh(const BattleWorld::Boss& b) {
    BossRaidRefreshMonsterNotify n;
    n.set_result(b.result);
    n.set_uuid(b.uuid);
    n.set_id(b.id);
    n.set_hp(b.hp);
    n.set_pointx(b.x);
    n.set_pointy(b.y);
    n.set_maxhp(b.maxHp);
    n.set_timestamp(b.timestamp);
    return bytesOf(n);
}

// Fills a record that the caller already owns through its parent message, so one routine serves
// the player's own line, the last hit and the ranking rows.
BossRankData* fillRank(BossRankData* r, const BattleWorld::RankLine& line) {
    r->set_id(line.id);
    r->set_rank(line.rank);
    r->set_name(line.name);
    r->set_lv(line.lv);
    r->set_job(line.job);
    r->set_hurt(line.hurt);
    r->set_reward(line.reward);
    r->set_gift(line.gift);
    return r;
}

// The learned skills are listed even when the result is not 0, so a refused upgrade still tells
// the client what the role has.
std::string skillList(const BattleWorld& w, uint32_t result, uint64_t role) {
    SkillListAnswer a;
    a.set_result(result);
    a.set_playerid(role);
    for (uint32_t s : w.learnedSkills) a.add_skilllist(s);
    a.set_propnum(0);
    a.set_cdpropnum(0);
    return bytesOf(a);
}

// The learned id of the new one's family gives way to it; a family not learned yet is added.
void learn(BattleWorld& w, uint32_t newId) {
    // The family is the id divided by 1000: with 2001 learned, 2002 replaces it in its position,
    // while 3001 belongs to family 3 and is appended. The search stops at the first match, so the
    // list should hold one id per family. The new id need not be higher than the old one.
    for (uint32_t& s : w.learnedSkills)
        if (s / 1000 == newId / 1000) {
            s = newId;
            return;
        }
    w.learnedSkills.push_back(newId);
}

}  // namespace

std::map<uint32_t, uint32_t> BattleWorld::sampleStageStamina() {
    return {{3002, sample_data::kSoloStageStamina},
            {3202, sample_data::kSoloEliteStageStamina},
            {3203, sample_data::kSoloEliteStageStamina}};
}

std::vector<uint32_t> BattleAnswers::takeCharges() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint32_t> taken;
    // The swap leaves the world's list empty, so a charge is returned once. Stamina and sweep
    // amounts do not appear here, since movePurse has already handled them.
    taken.swap(m_world.charges);
    return taken;
}

// Holds the lock for the whole request, so a reply and the state change behind it are seen
// together. Code in here must not call this class's public locking methods. An unreadable body
// ends in an empty answer, and so does an unknown id.
std::vector<BattleAnswers::Frame> BattleAnswers::answer(uint16_t requestId, const std::string& body, uint64_t role) {
    std::lock_guard<std::mutex> lock(m_mutex);
    BattleWorld& w = m_world;
    const Mode mode = modeOf(requestId);
    std::vector<Frame> out;
    auto add = [&out](const std::vector<Frame>& frames) { out.insert(out.end(), frames.begin(), frames.end()); };
    switch (requestId) {
        case 51: {
            RaidCreateRequest r;
            if (!r.ParsePartialFromString(body)) return {};
            // The first 51 after entering again that names the raid under way puts the role back
            // into the fight it paid for; any other accepted 51 is a new fight.
            const bool restore = m_restorable && r.raidid() == m_raid;
            // The chance to restore is spent by the first readable 51, even if that one is
            // refused, withheld or names another raid. With raid 3002 under way, a 51 for 3202
            // uses it up, and a later 51 for 3002 pays again. An unreadable body returns earlier
            // and leaves the chance intact.
            m_restorable = false;
            add(PlayerWorldAnswers::framesFor(52, common(w.raidResult), mode));
            // A refused or withheld creation stops before the raid id is replaced, so the earlier
            // raid stays the current one and no stamina is taken.
            if (w.raidResult != 0 || mode == Mode::Withhold) return out;
            m_raid = r.raidid();
            // The restore flag was worked out above because both values it depends on have been
            // overwritten by now. A stage without a row in stageStamina is free. The cost is
            // widened to a signed 64-bit value before negation, since negating it as unsigned
            // would give a huge positive amount.
            if (const auto cost = w.stageStamina.find(r.raidid()); cost != w.stageStamina.end() && !restore)
                movePurse(kStaminaAttr, -static_cast<int64_t>(cost->second));
            RaidStartNotify n;
            n.set_hosttype(w.hostType);
            n.set_camp_type(w.campType);
            n.set_raid_id(r.raidid());
            // Sent in Normal mode, so the mode set for 51 shapes the 52 reply but not this push.
            add(PlayerWorldAnswers::framesFor(77, bytesOf(n), Mode::Normal));
            return out;
        }
        case 64: {
            RaidRoomSurpluRequest r;
            if (!r.ParsePartialFromString(body)) return {};
            RaidRoomSurpluAnswer a;
            a.set_result(w.triesResult);
            a.set_flag(static_cast<uint32_t>(r.flag()));
            a.set_sweepcount(0);
            ActivDataInfo* activity = a.mutable_activ_raid();
            // The id is echoed just for the kind that was asked about, and the other kind gets 0.
            // The activity and elite counters go out for any flag, so the client has to pick the
            // part that matches its request.
            activity->set_activ_id(r.flag() == 3 ? static_cast<uint32_t>(r.id()) : 0);
            activity->set_activ_count(w.activityUsed);
            activity->set_reset_count(w.activityResets);
            activity->set_cooling_time(w.coolingTime);
            for (uint32_t raid : w.activityRaids) {
                ActivRaidDataInfo* entry = activity->add_raid();
                entry->set_raid_id(raid);
                entry->set_count(0);
            }
            EliteRaidDataInfo* elite = a.mutable_elite_raid();
            elite->set_raid_id(r.flag() == 2 ? static_cast<uint32_t>(r.id()) : 0);
            elite->set_count(w.eliteUsed);
            elite->set_reset_count(w.eliteResets);
            AnabasisDataInfo* anabasis = a.mutable_anabasis_raid();
            // The anabasis part carries the hero challenge's record for flag 6 and zeros
            // otherwise.
            const bool hero = r.flag() == 6;
            anabasis->set_reset_count(hero ? w.heroResets : 0);
            anabasis->set_serial_num(hero ? w.heroSerial : 0);
            anabasis->set_reward_state(hero ? w.heroRewardState : 0);
            anabasis->set_raid(hero ? w.heroStage : 0);
            anabasis->set_level(hero ? w.heroLevel : 0);
            return PlayerWorldAnswers::framesFor(65, bytesOf(a), mode);
        }
        case 388: {
            RaidHelperAnswer a;
            a.set_result(w.helperResult);
            // One index across the three lists describes one helper, so they must be filled
            // together.
            for (const BattleWorld::HelperCoolDown& h : w.helperCoolDowns) {
                a.add_playerid(h.playerId);
                a.add_helper_ts(h.ts);
                a.add_helper_count(h.count);
            }
            // Removes just the last count: two helpers then go out as two ids, two times and one
            // count. The size test matters because RemoveLast on an empty field is not allowed.
            if (w.helperListsUneven && a.helper_count_size() > 0) a.mutable_helper_count()->RemoveLast();
            return PlayerWorldAnswers::framesFor(389, bytesOf(a), mode);
        }
        case 66: {
            RaidActivitResetRequest r;
            if (!r.ParsePartialFromString(body)) return {};
            if (w.resetResult == 0 && mode != Mode::Withhold) {
                // A hero reset starts the record again but keeps heroLevel. Further down, type 3
                // counts as an activity and every remaining type as an elite reset.
                if (r.activittype() == 6) {
                    ++w.heroResets;
                    w.heroSerial = 0;
                    w.heroRewardState = 0;
                    w.heroStage = 0;
                } else {
                    ++(r.activittype() == 3 ? w.activityResets : w.eliteResets);
                }
                if (r.activittype() == 3) {
                    // The activity's own row is counted besides the total above. An id with no row
                    // raises only the total, and the 264 push then shows no change.
                    for (BattleWorld::ActivityTries& a : w.activityTries) {
                        if (a.id != r.flagid()) continue;
                        ++a.reset;
                    }
                }
            }
            // The reply goes into the list before the 264 push, and the push is built after the
            // counters changed, so it carries the new reset count.
            add(PlayerWorldAnswers::framesFor(67, common(w.resetResult), mode));
            if (w.resetResult == 0 && r.activittype() == 3 && mode != Mode::Withhold)
                add(PlayerWorldAnswers::framesFor(264, surplus(w), Mode::Normal));
            return out;
        }
        case 247: {
            RaidGetRewardAnswer a;
            a.set_result(w.heroRewardResult);
            RewardData* reward = a.mutable_reward();
            // A refused claim still sends a complete reward record, with gold and soul at 0.
            reward->set_gold(w.heroRewardResult == 0 ? w.heroRewardGold : 0);
            reward->set_exp(0);
            reward->set_dragonsoul(w.heroRewardResult == 0 ? w.heroRewardSoul : 0);
            reward->set_lieminggold(0);
            a.set_crit(0);
            a.set_exp_double(0);
            a.set_playerid(0);
            a.set_name("");
            a.set_hurt(0);
            a.set_playerviplv(0);
            // This reply has no field for the reward state, so the client sees the chest as taken
            // in the next 65 answer for flag 6.
            if (w.heroRewardResult == 0 && mode != Mode::Withhold) w.heroRewardState = 0;
            return PlayerWorldAnswers::framesFor(248, bytesOf(a), mode);
        }
        case 265: {
            CompetitiveNumberListAnswer a;
            a.set_result(w.opponentsResult);
            a.set_rank(0);
            a.set_highest(0);
            // The list depends on heroOpponents alone, not on the result. The rivals share one
            // fixed look and differ only by id.
            for (uint64_t id : w.heroOpponents) {
                UserInfo* u = a.add_playerinfo();
                u->set_playerid(id);
                u->set_score(0);
                u->set_name("Rival");
                u->set_level(12);
                u->set_job(1);
                u->set_type(0);
                u->set_wing(0);
                u->set_avataid(1);
                u->set_exp(0);
                u->set_viplevel(0);
                u->set_state(0);
            }
            return PlayerWorldAnswers::framesFor(266, bytesOf(a), mode);
        }
        case 267: {
            CompetitiveStartRequest r;
            if (!r.ParsePartialFromString(body)) return {};
            return PlayerWorldAnswers::framesFor(268, common(w.duelResult), mode);
        }
        case 80: {
            RaidSweepRequest r;
            if (!r.ParsePartialFromString(body)) return {};
            RaidSweepAnswer a;
            a.set_result(w.sweepResult);
            a.set_raidid(r.raidid());
            // The smaller of the two numbers wins unless sweepRounds is 0, which means no limit:
            // 10 asked with a limit of 3 gives 3, 2 asked with a limit of 5 gives 2, and 10 asked
            // with 0 gives 10.
            const uint32_t rounds = w.sweepRounds != 0 && w.sweepRounds < r.times() ? w.sweepRounds : r.times();
            a.set_times(rounds);
            // Every round of a sweep costs what fighting the stage once does.
            if (const auto cost = w.stageStamina.find(r.raidid());
                w.sweepResult == 0 && mode != Mode::Withhold && cost != w.stageStamina.end())
                movePurse(kStaminaAttr, -static_cast<int64_t>(cost->second) * std::min<uint32_t>(rounds, 100));
            // The limit of 100 bounds the reply however many rounds the client asks for. The
            // stamina charge above uses the same limit, and the two must stay equal so that the
            // rounds paid for match the rounds rewarded: 250 rounds would cost and reward 100.
            for (uint32_t i = 0; w.sweepResult == 0 && i < rounds && i < 100; ++i) {
                // Each round's gold and experience join the role as the round shows them.
                if (mode != Mode::Withhold) {
                    movePurse(kSweepGoldAttr, w.sweepGold);
                    movePurse(kExpAttr, w.sweepExp);
                }
                RewardData* round = a.add_reward();
                round->set_gold(w.sweepGold);
                round->set_exp(w.sweepExp);
                round->set_dragonsoul(0);
                round->set_lieminggold(0);
                a.add_crit(1);
            }
            return PlayerWorldAnswers::framesFor(81, bytesOf(a), mode);
        }
        case 346: {
            RaidSectionStarGiftGetRequest r;
            if (!r.ParsePartialFromString(body)) return {};
            // The mode is passed twice on purpose: once so that a withheld claim is not recorded,
            // and once to shape the frames.
            return PlayerWorldAnswers::framesFor(347, claimStarGift(w, r, mode), mode);
        }
        case 394: {
            RaidOccupyGetSelfAnswer a;
            a.set_result(0);
            a.set_occupy_ts(0);
            a.set_account_ts(0);
            a.set_rent_gold(0);
            a.set_raidid(w.ownStage);
            return PlayerWorldAnswers::framesFor(395, bytesOf(a), mode);
        }
        case 86: return PlayerWorldAnswers::framesFor(87, common(w.battleDataResult), mode);
        case 605: return PlayerWorldAnswers::framesFor(606, common(w.bossDataResult), mode);
        case 133: return PlayerWorldAnswers::framesFor(134, skillList(w, w.skillListResult, role), mode);
        case 135: {
            SkillUpgradeRequest r;
            if (!r.ParsePartialFromString(body)) return {};
            if (w.skillUpgradeResult == 0 && mode != Mode::Withhold) {
                // The skill is learned before the list is built, so 136 already shows it. With the
                // default world, upgrading to 2002 turns the list from 2001 into 2002 and queues a
                // charge of 200. A skill without a cost row, or with cost 0, is learned without a
                // charge.
                learn(w, r.newskillid());
                auto cost = w.skillUpgradeGold.find(r.newskillid());
                if (cost != w.skillUpgradeGold.end() && cost->second > 0) w.charges.push_back(cost->second);
            }
            return PlayerWorldAnswers::framesFor(136, skillList(w, w.skillUpgradeResult, role), mode);
        }
        case 272: {
            SkillConfig c;
            if (!c.ParsePartialFromString(body)) return {};
            if (w.skillConfigResult == 0 && mode != Mode::Withhold)
                w.savedSkillConf.assign(c.skillconf().begin(), c.skillconf().end());
            return PlayerWorldAnswers::framesFor(273, common(w.skillConfigResult), mode);
        }
        // 82, 78 and 678 are answered by the battle end's (ResultWorld.h); here they end the raid.
        case 82:
        case 78:
        case 678:
            // Both values are cleared together; a restorable flag left standing would let a later
            // 51 naming raid 0 pass as a restore. The empty return adds no frames from this area.
            m_raid = 0;
            m_restorable = false;
            return {};
        case 599:
            // A world-boss leave ends the raid in the same way, whatever bossLeaveResult or the
            // mode says; these shape only the reply.
            m_raid = 0;
            m_restorable = false;
            return PlayerWorldAnswers::framesFor(600, common(w.bossLeaveResult), mode);
        case 597: {
            BossRaidCreateRequest r;
            if (!r.ParsePartialFromString(body)) return {};
            BossRaidCreateAnswer a;
            a.set_result(w.bossCreateResult);
            a.set_id(r.id());
            a.set_type(r.type());
            // The raid under way becomes the configured stage, not the id in the request, because
            // the 693 branch compares against that stage. No stamina is charged on this path.
            if (w.bossCreateResult == 0 && mode != Mode::Withhold) m_raid = w.bossRaidStage;
            return PlayerWorldAnswers::framesFor(598, bytesOf(a), mode);
        }
        case 693: {
            // The body is not read: what goes out depends only on the raid under way. Nothing
            // records that it was sent, so a second 693 in the same raid brings the same
            // announcement again.
            if (mode == Mode::Withhold) return {};
            // A boss raid's battle has begun: its boss, made a while ago.
            if (w.bossRaidStage != 0 && m_raid == w.bossRaidStage) {
                // Works on a copy, so the timestamp computed here does not replace the configured
                // one that the 612 notice sends.
                BattleWorld::Boss boss = w.boss;
                const auto now = static_cast<uint32_t>(std::time(nullptr));
                // At server second 1700000000 an age of 61 gives 1699999939. The comparison keeps
                // an age larger than the clock from wrapping round and gives 0 instead.
                boss.timestamp = now > w.bossAge ? now - w.bossAge : 0;
                out.push_back({612, bossRefresh(boss), false});
                return out;
            }
            // The battle has begun: on the announced stage its monsters, then the host notice.
            if (w.announcedStage == 0 || m_raid != w.announcedStage) return {};
            // Reached only on the announced stage; the check above also rules out 0, so having no
            // raid never matches having no stage. The monsters go first, one frame each, in the
            // order they are configured.
            for (const BattleWorld::Monster& m : w.monsters) out.push_back({18, created(m), false});
            out.push_back({609, bytesOf(CommonRequest()), false});
            return out;
        }
        default: return {};
    }
}

// Builds a push without changing the world or looking at the raid under way, so a notice can be
// produced at any time. For an unknown id it returns false and leaves body as it was.
bool BattleAnswers::notice(uint16_t id, std::string& body) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const BattleWorld& w = m_world;
    switch (id) {
        case 393: {
            RaidOccupyListAnswer a;
            a.set_result(w.occupyResult);
            for (const BattleWorld::Occupier& o : w.occupiers) {
                a.add_raid(o.raid);
                a.add_playerid(o.playerId);
                a.add_name(o.name);
                a.add_hurt(o.hurt);
                a.add_job(o.job);
                a.add_level(o.level);
                a.add_viplevel(o.vip);
            }
            body = bytesOf(a);
            return true;
        }
        case 264: body = surplus(w); return true;
        case 410:
        case 609: body = bytesOf(CommonRequest()); return true;
        case 612: body = bossRefresh(w.boss); return true;
        case 613: {
            BossRaidRankAnswer a;
            a.set_result(w.rank.result);
            a.set_id(w.rank.id);
            a.set_type(w.rank.type);
            // The own line and the last hit are always present in the message, with zeros and an
            // empty name when the world does not set them.
            fillRank(a.mutable_myrank(), w.rank.own);
            fillRank(a.mutable_lastattack(), w.rank.lastHit);
            for (const BattleWorld::RankLine& line : w.rank.lines) fillRank(a.add_data(), line);
            a.set_bosshp(w.rank.bossHp);
            body = bytesOf(a);
            return true;
        }
        case 692: {
            RaidAiCommandNotify n;
            n.set_id(w.command.id);
            for (int32_t p : w.command.params) n.add_param(p);
            body = bytesOf(n);
            return true;
        }
        default: return false;
    }
}

void BattleAnswers::enteredGame() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Evaluated afresh on every entry, so entering again gives a raid still under way another free
    // restore, even if an earlier one was used. With no raid it clears the flag.
    m_restorable = m_raid != 0;
}

uint32_t BattleAnswers::currentRaid() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy taken under the lock; another request may change the raid right after, so
    // callers should treat the value as a snapshot.
    return m_raid;
}

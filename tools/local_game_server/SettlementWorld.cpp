/*
 * Answers the requests that end a fight and pays what the fight earned, all from one
 * SettlementWorld guarded by m_mutex. answer picks the case by request id, pays through the purse
 * first and then builds the frames from the same world fields, so the amounts shown and paid
 * agree. Guild coins take another way: they pile up in m_guildCoins until takeGuildCoins collects
 * them. arenaFightStarted has to be called for each granted challenge, or the next arena fight
 * pays nothing.
 */
#include "SettlementWorld.h"

#include "SampleFightPrices.h"

#include <utility>

#include "CommonAnswer.pb.h"
#include "CompetitiveCompleteRequest.pb.h"
#include "CompetitiveRankNotify.pb.h"
#include "GuildBossFightRewardAnswer.pb.h"
#include "GuildBossSyncHpRequest.pb.h"
#include "NoticeTextNotify.pb.h"
#include "PetDealerFightRewardAnswer.pb.h"
#include "PetDealerSyncHpRequest.pb.h"
#include "RaidOccupyGetSelfAnswer.pb.h"

namespace {

constexpr uint32_t kArenaCoinAttr = 48, kRenownAttr = 63, kExpAttr = 40;

// The partial form serializes a message even when some required field is not set.
std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

}  // namespace

void SettlementAnswers::arenaFightStarted() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Opens the payment again; answer closes it at the first paid 224.
    m_world.arenaFightPaid = false;
}

uint32_t SettlementAnswers::takeGuildCoins() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reads and zeroes in one step under the lock, so coins are handed over once: two paid dealer
    // fights at the default 12 give 24, and the next call gives 0.
    return std::exchange(m_guildCoins, 0u);
}

std::vector<SettlementAnswers::Frame> SettlementAnswers::answer(uint16_t requestId, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A reference, not a copy: changes made through m_world below show in w. The mutex stays held
    // during the purse calls, so nothing they call may lock it again.
    const SettlementWorld& w = m_world;
    const Mode mode = modeOf(requestId);
    std::vector<Frame> out;
    auto add = [&out](const std::vector<Frame>& frames) { out.insert(out.end(), frames.begin(), frames.end()); };
    switch (requestId) {
        case 224: {
            CompetitiveCompleteRequest r;
            if (!r.ParsePartialFromString(body)) return {};
            // A completion sent again for the same fight is answered as the first, and pays nothing.
            if (mode != Mode::Withhold && !w.arenaFightPaid) {
                // State 1 asks the tables for one amount and every other state for the other. A
                // withheld request neither pays nor sets the flag, so a later 224 can still pay.
                movePurse(kArenaCoinAttr, sample_data::arenaCoins(r.state() == 1));
                m_world.arenaFightPaid = true;
            }
            CommonAnswer a;
            a.set_result(0);
            add(PlayerWorldAnswers::framesFor(225, bytesOf(a), mode));
            // The rank notice follows the common answer in the same batch, and is sent for a
            // repeated completion too.
            CompetitiveRankNotify n;
            n.set_result(w.rankResult);
            n.set_rank(w.rank);
            n.set_highest(w.highest);
            add(PlayerWorldAnswers::framesFor(238, bytesOf(n), mode));
            return out;
        }
        case 790: {
            // The body is parsed only to turn away a malformed one; the answer comes wholly from
            // the world's fields and pays nothing.
            GuildBossSyncHpRequest r;
            if (!r.ParsePartialFromString(body)) return {};
            GuildBossFightRewardAnswer a;
            a.set_result(w.guildResult);
            a.set_guilddonate(w.guildDonate);
            a.set_score(w.guildScore);
            return PlayerWorldAnswers::framesFor(791, bytesOf(a), mode);
        }
        case 738: {
            PetDealerSyncHpRequest r;
            if (!r.ParsePartialFromString(body)) return {};
            // By default this pays 150 gold, 200 experience, two of item 70010 and one of 105001.
            // A non-zero result or a withheld answer pays nothing.
            if (w.petResult == 0 && mode != Mode::Withhold) {
                PurseReward paid;
                paid.gold = w.petGold;
                for (const SettlementWorld::Item& item : w.petDrops) paid.add(item.id, item.count);
                givePurse(paid);
                movePurse(kRenownAttr, w.petRenown);
                movePurse(kExpAttr, w.petExp);
                m_guildCoins += w.petGuildCoin;
            }
            PetDealerFightRewardAnswer a;
            a.set_result(w.petResult);
            a.set_exp(w.petExp);
            a.set_gold(w.petGold);
            a.set_renown(w.petRenown);
            a.set_guildcoin(w.petGuildCoin);
            for (const SettlementWorld::Item& item : w.petDrops) {
                ItemData* d = a.add_dropitems();
                d->set_itemid(item.id);
                d->set_itemnum(item.count);
            }
            return PlayerWorldAnswers::framesFor(739, bytesOf(a), mode);
        }
        default: return {};
    }
}

bool SettlementAnswers::notice(uint16_t id, std::string& body) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const SettlementWorld& w = m_world;
    switch (id) {
        case 348: {
            NoticeTextNotify n;
            n.set_result(w.noticeResult);
            for (const SettlementWorld::Notice& e : w.notices) {
                NoticeTextData* d = n.add_data();
                // An entry carries either its text id or its item's id, never both; its parameters
                // follow in order, as their position is all that identifies them.
                if (e.hasId) d->set_id(e.id);
                else d->set_id_param(e.itemId);
                for (const std::string& p : e.params) d->add_txt_param(p);
            }
            body = bytesOf(n);
            return true;
        }
        case 395: {
            RaidOccupyGetSelfAnswer a;
            a.set_result(w.occupyResult);
            a.set_occupy_ts(0);
            a.set_account_ts(0);
            a.set_rent_gold(0);
            a.set_raidid(w.occupiedRaid);
            body = bytesOf(a);
            return true;
        }
        // The caller's body is left untouched for an id not handled here.
        default: return false;
    }
}

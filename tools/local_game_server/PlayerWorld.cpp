/*
 * Turns request ids and protobuf bodies into answer frames built from one in-memory player world,
 * applying what a granted request changes. PlayerWorldAnswers::answer takes the lock and
 * dispatches: some ids go to member handlers, others to a table of builders, and the dragon ids to
 * player_dragon. Quest rewards, draw costs and gift prices are not written to the world's
 * attributes here; they are queued until the take calls drain them, whereas a rename lowers the
 * stored diamonds directly. The answer to a request passes through framesFor, which repeats, cuts,
 * marks or drops it according to the request's mode.
 */
#include "PlayerWorld.h"

#include "PlayerDragon.h"
#include "SampleCapacityWeights.h"
#include "SampleDragonPoints.h"
#include "SampleQuestRewards.h"
#include "SampleRoleLevels.h"
#include "SampleVipGifts.h"
#include "StaminaRegeneration.h"

#include <algorithm>
#include <functional>

#include "BattleTipsAnswer.pb.h"
#include "CommonAnswer.pb.h"
#include "DailyQuestListAnswer.pb.h"
#include "EnterGameAnswer.pb.h"
#include "GetUserDetailAnswer.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "PlayerAttrByIdRequest.pb.h"
#include "PetFollowRequest.pb.h"
#include "PlayerRenameRequest.pb.h"
#include "QuestFinishRequest.pb.h"
#include "QuestListAnswer.pb.h"
#include "TenContinuousActiveBuyAnswer.pb.h"
#include "TenContinuousActiveBuyRequest.pb.h"
#include "TenContinuousActiveListAnswer.pb.h"
#include "VipGetFlagAnswer.pb.h"
#include "VipGetGiftAnswer.pb.h"
#include "VipGetGiftRequest.pb.h"

namespace {

// Partial serialization skips the check for required fields, so a message with some of them unset
// still yields bytes.
std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

using Builder = std::function<std::string(PlayerWorld&, const std::string& request, uint64_t playerId)>;

std::string questListWith(const PlayerWorld& w, uint32_t result) {
    QuestListAnswer a;
    a.set_result(result);
    for (const PlayerWorld::Quest& q : w.quests) {
        QuestData* d = a.add_questentry();
        d->set_id(q.id);
        d->set_state(q.state);
        d->set_progress(q.progress);
    }
    // The elite entry is filled with explicit zeros so that the submessage is present in the
    // answer even though the world keeps no elite quest.
    QuestData* elite = a.mutable_eliteentry();
    elite->set_id(0);
    elite->set_state(0);
    elite->set_progress(0);
    return bytesOf(a);
}

std::string questList(const PlayerWorld& w, const std::string&, uint64_t) { return questListWith(w, 0); }
std::string questAccepted(const PlayerWorld& w, const std::string&, uint64_t) {
    return questListWith(w, w.questAcceptResult);
}

std::string dailyListWith(const PlayerWorld& w, uint32_t result) {
    DailyQuestListAnswer a;
    a.set_result(result);
    for (const PlayerWorld::Quest& q : w.dailyQuests) {
        QuestData* d = a.add_quest();
        d->set_id(q.id);
        d->set_state(q.state);
        d->set_progress(q.progress);
    }
    return bytesOf(a);
}
std::string dailyList(const PlayerWorld& w, const std::string&, uint64_t) { return dailyListWith(w, w.dailyListResult); }

std::string evaluation(const PlayerWorld& w, const std::string&, uint64_t) {
    const PlayerWorld::Evaluation& e = w.evaluation;
    BattleTipsAnswer a;
    a.set_result(e.result);
    a.set_equip(e.equip);
    a.set_mingge(e.mingge);
    a.set_dragon(e.dragon);
    a.set_machai(e.machai);
    a.set_wing(e.wing);
    a.set_skill(e.skill);
    return bytesOf(a);
}

// The player's attributes with its fighting capacity (43), the weighted sum the tables give,
// worked out from what it holds now rather than kept beside it.
std::map<uint32_t, uint32_t> withCapacity(const std::map<uint32_t, uint32_t>& attrs) {
    // Attributes without a weight add nothing, and weighted attributes the player lacks are
    // skipped. The sum reads `attrs`, not the copy made below.
    float sum = 0.0f;
    for (int i = 0; i < sample_data::kCapacityWeightCount; ++i) {
        const auto it = attrs.find(static_cast<uint32_t>(sample_data::kCapacityAttrs[i]));
        if (it != attrs.end()) sum += sample_data::kCapacityWeights[i] * static_cast<float>(it->second);
    }
    std::map<uint32_t, uint32_t> all = attrs;
    // Any value already stored under 43 is replaced. The fraction is dropped, so 152.9 becomes
    // 152, and a sum of zero or less becomes 0 because converting a negative float to an unsigned
    // integer is undefined.
    all[43] = sum > 0.0f ? static_cast<uint32_t>(sum) : 0u;
    return all;
}

}  // namespace

uint32_t PlayerWorldAnswers::capacityOf(const PlayerWorld& world) { return withCapacity(world.attrs)[43]; }

std::string PlayerWorldAnswers::nameOf(const PlayerWorld& world, uint64_t playerId) {
    return world.name.empty() ? "role" + std::to_string(playerId) : world.name;
}

namespace {

std::string attributes(const PlayerWorld& w, const std::string& request, uint64_t playerId) {
    // A partial parse whose result is ignored: a malformed request is answered from whatever
    // fields could be read, not refused.
    PlayerAttrByIdRequest r;
    r.ParsePartialFromString(request);
    PlayerAttrByIdAnswer a;
    a.set_result(0);
    a.set_playerid(r.has_playerid() ? r.playerid() : playerId);
    // Capacity and the stamina refresh time go into a local copy, so asking for attributes leaves
    // the world as it was.
    std::map<uint32_t, uint32_t> attrs = withCapacity(w.attrs);
    attrs[stamina_regeneration::kRefreshAttr] = stamina_regeneration::refreshTime(w.staminaDue, sample_data::kStaminaInterval);
    // The answer follows the request's order and has one entry per id asked for. An id asked for
    // twice is answered twice, and one the player does not hold is answered with 0 instead of
    // being left out.
    for (uint32_t id : r.attrid()) {
        auto it = attrs.find(id);
        PlayerAttr* attr = a.add_attr();
        attr->set_id(id);
        attr->set_value(it == attrs.end() ? 0.0f : static_cast<float>(it->second));
    }
    return bytesOf(a);
}

std::string tenDrawInfo(const PlayerWorld& w, const std::string&, uint64_t) {
    TenContinuousActiveListAnswer a;
    a.set_result(0);
    a.set_glod_count(0);
    a.set_glod_ts(0);
    a.set_diamond_ts(w.tenDiamondTs);
    a.set_propnum(w.tenPropNum);
    a.set_luckyid(w.luckyId);
    a.set_frist(w.tenDrawFirst);
    a.set_reset_time(0);
    a.set_lucky_value(w.tenLuckyValue);
    return bytesOf(a);
}

std::string rechargeFlags(const PlayerWorld& w, const std::string&, uint64_t) {
    VipGetFlagAnswer a;
    a.set_result(0);
    a.set_flag(w.vipFreeGiftFlags);
    a.set_totaldiamond(0);
    for (uint32_t id : w.rechargeIds) a.add_idlist(id);
    a.set_rewardflag(w.vipGiftFlags);
    a.set_ts(w.rechargeTs);
    return bytesOf(a);
}

// The request is ignored: whichever player is asked about, the answer is the one fixed rival, with
// only the name taken from the world.
std::string competitionPlayer(const PlayerWorld& w, const std::string&, uint64_t) {
    GetUserDetailAnswer a;
    a.set_result(0);
    PlayerBaseInfo* info = a.mutable_info();
    info->set_playerid(20002);
    info->set_name(w.competitionPlayerName);
    info->set_camptype(0);
    info->set_master(0);
    return bytesOf(a);
}

std::string rename(PlayerWorld& w, const std::string& request, uint64_t) {
    PlayerRenameRequest r;
    r.ParsePartialFromString(request);
    // A nonzero preset result leaves both name and diamonds unchanged. A cost above the balance
    // stops at 0: with 120 diamonds and a cost of 200, the subtraction alone would wrap to a huge
    // unsigned value.
    if (w.renameResult == 0) {
        w.name = r.name();
        uint32_t& diamonds = w.attrs[38];
        diamonds = diamonds > w.renameCost ? diamonds - w.renameCost : 0;
    }
    CommonAnswer a;
    a.set_result(w.renameResult);
    return bytesOf(a);
}

// What this area answers, by request id. Requests entering the game sends whose models are
// not kept yet (bag parts, wings, friends, gem slots, guild, VIP data) are recorded only.
struct Route {
    uint16_t request;
    uint16_t answer;
    Builder build;
};
const std::vector<Route>& routes() {
    // Built once, on first use. Builder passes a mutable world, which rename needs; the other
    // builders take it as const and so can share the same signature.
    static const std::vector<Route> kRoutes = {
        {90, 91, questList},
        {92, 93, questAccepted},
        {239, 240, dailyList},
        {253, 254, evaluation},
        {47, 48, attributes},
        {243, 244, tenDrawInfo},
        {190, 191, rechargeFlags},
        {356, 357, competitionPlayer},
        {442, 443, rename},
    };
    return kRoutes;
}

}  // namespace

// Must stay in step with the branches of answer(): table rows are picked up automatically, but an
// id with its own handler has to be added here by hand.
std::vector<uint16_t> PlayerWorldAnswers::requestIds() {
    std::vector<uint16_t> ids;
    for (const Route& r : routes()) ids.push_back(r.request);
    ids.push_back(kQuestFinish);
    ids.push_back(kDailyFinish);
    ids.push_back(kPetFollow);
    ids.push_back(kTenDraw);
    ids.push_back(kClaimVipGift);
    ids.push_back(kBuyVipGift);
    for (uint16_t id : player_dragon::requestIds()) ids.push_back(id);
    return ids;
}

std::vector<PlayerWorld::DragonPoint> PlayerWorld::samplePoints() {
    std::vector<DragonPoint> points;
    for (const sample_data::DragonPointRow& p : sample_data::kDragonPoints)
        points.push_back({static_cast<uint32_t>(p.id), static_cast<uint32_t>(p.prevId), static_cast<uint32_t>(p.level),
                          static_cast<uint32_t>(p.soulCost), static_cast<uint32_t>(p.gold)});
    return points;
}

std::vector<PlayerWorldAnswers::Frame> PlayerWorldAnswers::answer(uint16_t requestId, const std::string& body,
                                                                  uint64_t playerId) {
    // Held until the frames are built, so a request's checks and changes are one step to other
    // threads. The mutex is not recursive: handlers called from here must not call members that
    // lock, such as world() or takeDiamondCharges().
    std::lock_guard<std::mutex> lock(m_mutex);
    if (requestId == kPetFollow) return petFollow(body, playerId);
    if (requestId == kQuestFinish || requestId == kDailyFinish) return handIn(requestId, body);
    if (requestId == kTenDraw) return tenDraw(body);
    if (requestId == kClaimVipGift || requestId == kBuyVipGift) return vipGift(requestId, body);
    for (const Route& r : routes()) {
        if (r.request != requestId) continue;
        const Mode mode = modeOf(requestId);
        // Checked before the builder runs, so a withheld rename changes neither the name nor the
        // diamonds.
        if (mode == Mode::Withhold) return {};
        return framesFor(r.answer, r.build(m_world, body, playerId), mode);
    }
    if (player_dragon::handles(requestId)) return player_dragon::answer(m_world, requestId, body, playerId, modeOf(requestId));
    return {};
}

std::map<uint32_t, PurseReward> PlayerWorld::sampleQuestRewards() {
    PurseReward healer;
    healer.gold = sample_data::kHealerQuestGold;
    healer.diamonds = sample_data::kHealerQuestDiamonds;
    for (const sample_data::QuestRewardItem& item : sample_data::kHealerQuestBundle)
        healer.add(static_cast<uint32_t>(item.itemId), static_cast<uint32_t>(item.count));
    return {{static_cast<uint32_t>(sample_data::kHealerQuest), healer}};
}

std::map<uint32_t, PurseReward> PlayerWorld::sampleDailyRewards() {
    std::map<uint32_t, PurseReward> rewards;
    // Indexing creates the reward on first sight of an id. Only gold is set, so the diamonds stay
    // 0 and the item list empty.
    for (const sample_data::DailyQuestReward& d : sample_data::kDailyQuestRewards)
        rewards[static_cast<uint32_t>(d.id)].gold = static_cast<uint32_t>(d.gold);
    return rewards;
}

namespace {

// The finished quest (state 2) of `id` in `quests`, or their end.
std::vector<PlayerWorld::Quest>::iterator finished(std::vector<PlayerWorld::Quest>& quests, uint32_t id) {
    return std::find_if(quests.begin(), quests.end(), [id](const PlayerWorld::Quest& q) { return q.id == id && q.state == 2; });
}

}  // namespace

std::vector<PlayerWorldAnswers::Frame> PlayerWorldAnswers::handIn(uint16_t requestId, const std::string& body) {
    const Mode mode = modeOf(requestId);
    // Leaving here, before either pay function runs, means a withheld hand-in pays nothing and can
    // still be granted later.
    if (mode == Mode::Withhold) return {};
    // The payment is an argument, so it runs before the list is encoded, and the answer shows the
    // state after it. With the default dailies, handing in 5001 pays its reward and returns a list
    // of 5002, 5003 and 5009.
    if (requestId == kQuestFinish) return framesFor(kQuestFinish + 1, questListWith(m_world, payQuest(body)), mode);
    return framesFor(kDailyFinish + 1, dailyListWith(m_world, payDailyQuest(body)), mode);
}

// A granted hand-in of a finished quest pays its reward, once.
uint32_t PlayerWorldAnswers::payQuest(const std::string& body) {
    QuestFinishRequest r;
    // A preset failure wins over every other check, so the body is not even parsed and nothing is
    // paid.
    if (m_world.questFinishResult != 0) return m_world.questFinishResult;
    if (!r.ParseFromString(body) || finished(m_world.quests, r.id()) == m_world.quests.end()) return PlayerWorld::kNotFinished;
    const auto reward = m_world.questRewards.find(r.id());
    std::vector<uint32_t>& paid = m_world.questsPaid;
    // A paid main quest stays in the list in state 2, so `questsPaid` is what prevents a second
    // payment. Handing it in again still answers 0, as does a finished quest that has no reward.
    if (reward == m_world.questRewards.end() || std::find(paid.begin(), paid.end(), r.id()) != paid.end()) return 0;
    paid.push_back(r.id());
    givePurse(reward->second);
    return 0;
}

// A granted daily hand-in pays the quest's reward and takes it off the list: it is done for the day.
uint32_t PlayerWorldAnswers::payDailyQuest(const std::string& body) {
    QuestFinishRequest r;
    if (m_world.dailyFinishResult != 0) return m_world.dailyFinishResult;
    std::vector<PlayerWorld::Quest>& daily = m_world.dailyQuests;
    // A body that fails to parse is treated like an unknown quest: both end up at the end iterator
    // and are refused as not finished.
    const auto quest = r.ParseFromString(body) ? finished(daily, r.id()) : daily.end();
    if (quest == daily.end()) return PlayerWorld::kNotFinished;
    // Erasing is the guard against a second payment, since the next hand-in no longer finds the
    // quest. It also invalidates `quest`, so the reward is looked up by the request's id.
    daily.erase(quest);
    const auto reward = m_world.dailyRewards.find(r.id());
    if (reward != m_world.dailyRewards.end()) givePurse(reward->second);
    return 0;
}

std::vector<PlayerWorldAnswers::Frame> PlayerWorldAnswers::petFollow(const std::string& body, uint64_t playerId) {
    const Mode mode = modeOf(kPetFollow);
    PetFollowRequest r;
    r.ParsePartialFromString(body);
    CommonAnswer a;
    a.set_result(m_world.followResult);
    const std::vector<Frame> answer = framesFor(kPetFollow + 1, bytesOf(a), mode);
    // Nothing is stored or pushed when the answer is withheld or the follow is refused; a refusal
    // still sends its result.
    if (mode == Mode::Withhold || m_world.followResult != 0) return answer;
    m_world.attrs[kFollowedPetAttr] = r.id();
    PlayerAttrByIdAnswer pushed;
    pushed.set_result(0);
    pushed.set_playerid(playerId);
    PlayerAttr* attr = pushed.add_attr();
    attr->set_id(kFollowedPetAttr);
    attr->set_value(static_cast<float>(r.id()));
    // The attribute first: the client's answer handler tells the city, which reads it.
    std::vector<Frame> frames = {{48, bytesOf(pushed), false}};
    frames.insert(frames.end(), answer.begin(), answer.end());
    return frames;
}

std::vector<PlayerWorldAnswers::Frame> PlayerWorldAnswers::tenDraw(const std::string& body) {
    const Mode mode = modeOf(kTenDraw);
    TenContinuousActiveBuyRequest r;
    r.ParsePartialFromString(body);
    const uint32_t result = m_world.tenDrawResult;
    TenContinuousActiveBuyAnswer a;
    a.set_result(result);
    for (const auto& [id, count] : m_world.tenDrawItems) {
        ShopItemData* item = a.add_items();
        item->set_id(id);
        item->set_count(count);
        item->set_boughtcount(0);
    }
    a.set_propnum(m_world.tenPropNum);
    a.set_machaiid(0);
    a.set_luckyval(m_world.tenDrawLucky);
    // Only a successful draw of type 2 is charged. The cost is queued once per request, so a
    // repeated, cut or damaged answer still charges a single time.
    if (result == 0 && mode != Mode::Withhold && r.type() == 2 && m_world.tenDrawDiamonds > 0)
        m_diamondCharges.push_back(m_world.tenDrawDiamonds);
    return framesFor(static_cast<uint16_t>(kTenDraw + 1), bytesOf(a), mode);
}

std::map<uint32_t, uint32_t> PlayerWorld::sampleVipGiftPrices() {
    std::map<uint32_t, uint32_t> prices;
    // The upper bound is included, and each level is its own key, matching the level a gift
    // request carries.
    for (int level = 1; level <= sample_data::kVipTop; ++level)
        prices[static_cast<uint32_t>(level)] = static_cast<uint32_t>(sample_data::vipGiftPrice(level));
    return prices;
}

std::vector<PlayerWorldAnswers::Frame> PlayerWorldAnswers::vipGift(uint16_t requestId, const std::string& body) {
    const Mode mode = modeOf(requestId);
    VipGetGiftRequest r;
    r.ParsePartialFromString(body);
    const bool buying = requestId == kBuyVipGift;
    // A reference, so the bit set below lands in the world, and the answer's buyflag reads the
    // updated value.
    uint32_t& flags = buying ? m_world.vipGiftFlags : m_world.vipFreeGiftFlags;
    const uint32_t level = r.level();
    // Level 1 maps to bit 0, so level 3 gives 1 << 2 = 4. Levels 0 and 33 upward give 0, which is
    // refused below; shifting a 32-bit value by 32 or more would be undefined.
    const uint32_t bit = level >= 1 && level <= 32 ? 1u << (level - 1) : 0;
    // Free claims cost 0, and so does a bought gift whose level has no entry in the price table.
    const uint32_t price = buying && m_world.vipGiftPrices.count(level) ? m_world.vipGiftPrices.at(level) : 0;
    uint32_t result = m_world.vipGiftResult;
    // The order decides which refusal is reported: a gift that is both taken already and too dear
    // answers 1, not 2. A price equal to the diamonds held is accepted.
    if (result == 0 && (bit == 0 || (flags & bit) != 0 || level > m_world.attrs[31])) result = 1;
    if (result == 0 && price > m_world.attrs[38]) result = 2;
    // Withheld requests leave the flag clear and queue no charge, so the same gift can be asked
    // for again.
    if (result == 0 && mode != Mode::Withhold) {
        flags |= bit;
        if (price > 0) m_diamondCharges.push_back(price);
    }
    VipGetGiftAnswer a;
    a.set_result(result);
    a.set_level(level);
    a.set_buyflag(flags);
    return framesFor(static_cast<uint16_t>(requestId + 1), bytesOf(a), mode);
}

std::vector<uint32_t> PlayerWorldAnswers::takeDiamondCharges() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint32_t> charges;
    // Swapping with an empty vector under the lock hands each charge out exactly once; one queued
    // later waits for the next call.
    charges.swap(m_diamondCharges);
    return charges;
}

std::vector<PlayerWorldAnswers::Frame> PlayerWorldAnswers::framesFor(uint16_t answerId, std::string body, Mode mode) {
    if (mode == Mode::Withhold) return {};
    // Halving rounds down: 7 bytes become 3, and a single byte becomes an empty body. It must
    // happen before the frame copies the body.
    if (mode == Mode::Cut) body.resize(body.size() / 2);
    // Damage leaves the bytes intact and only sets the flag on the frame.
    Frame f{answerId, body, mode == Mode::Damage};
    if (mode == Mode::Repeat) return {f, f};
    return {f};
}

std::string PlayerWorldAnswers::enterGameBody(uint64_t playerId, uint32_t result) const {
    // Takes the lock itself, so it must not be called while the lock is already held. nameOf and
    // withCapacity take none and can be used inside.
    std::lock_guard<std::mutex> lock(m_mutex);
    EnterGameAnswer a;
    a.set_result(result);
    a.set_posx(m_world.posx);
    a.set_posy(m_world.posy);
    a.set_sceneid(m_world.sceneId);
    PlayerBaseInfo* p = a.mutable_playerinfo();
    p->set_playerid(playerId);
    p->set_name(nameOf(m_world, playerId));
    // Ids and values travel as two parallel lists, paired by position, so both must be appended in
    // the same step. They run in ascending id order and include the computed capacity.
    for (const auto& [id, value] : withCapacity(m_world.attrs)) {
        p->add_attrid(id);
        p->add_attrval(value);
    }
    p->set_camptype(1);
    p->set_master(0);
    for (uint32_t step : m_world.guideSteps) a.add_guideinfo(step);
    a.set_create_time(m_world.createTime);
    return bytesOf(a);
}

/*
 * Plays the server's side of the player's belongings over one `HoldingsWorld`, guarded by
 * `m_mutex`. A request first goes to `apply` (priced in gold) or `buy` (in diamonds), which checks
 * the settings, changes the bags, stores a last result and returns the price. `answer` then finds
 * the request in the route table and builds the reply from that stored result, so it must come
 * second. Titles, achievements and the two reward claims change the world inside `answer` instead.
 * Stones, pets, wings, fashions and guild requests go to their own modules while the lock is held,
 * and `notice` builds message bodies from the same state.
 */
#include "HoldingsWorld.h"
#include "HoldingsGuild.h"
#include "HoldingsPetBosses.h"
#include "HoldingsPets.h"
#include "HoldingsStones.h"
#include "HoldingsFashions.h"
#include "HoldingsWings.h"
#include "SampleItemIds.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>

#include "CommonAnswer.pb.h"
#include "ComposeAnswer.pb.h"
#include "EquipComposeRequest.pb.h"
#include "EquipBetterNotify.pb.h"
#include "EquipDecomposeAnswer.pb.h"
#include "EquipDecomposeRequest.pb.h"
#include "InstallEquipRequest.pb.h"
#include "PropBuyRequest.pb.h"
#include "PropSellRequest.pb.h"
#include "GuildBossCommonRequest.pb.h"
#include "GuildBossInfoAnswer.pb.h"
#include "GuildEncourageAnswer.pb.h"
#include "GuildRules.h"
#include "GuildStoreListAnswer.pb.h"
#include "JewelryHoleActiveAnswer.pb.h"
#include "JewelryHoleActiveRequest.pb.h"
#include "JewelryHoleListAnswer.pb.h"
#include "JewelryHoleListRequest.pb.h"
#include "LevelRewardNotify.pb.h"
#include "AchievementListAnswer.pb.h"
#include "AchievementReceiveRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "MaChaiComposeRequest.pb.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "SampleGemDust.h"
#include "SampleGuildEncouragements.h"
#include "SampleHenchmanEquips.h"
#include "PetDealerListAnswer.pb.h"
#include "PetListAnswer.pb.h"
#include "PowerPotionNumNotify.pb.h"
#include "PropUseAnswer.pb.h"
#include "PropUseByIdRequest.pb.h"
#include "PropUseRequest.pb.h"
#include "LevelRewardGiveRequest.pb.h"
#include "RechargeRewardListAnswer.pb.h"
#include "RenownRewardInitAnswer.pb.h"
#include "TitleInstallRequest.pb.h"
#include "LevelupEquipRequest.pb.h"
#include "UpgradeEquipAnswer.pb.h"
#include "UpgradeEquipRequest.pb.h"
#include "SampleTopUpGifts.h"
#include "VipGetGiftAnswer.pb.h"
#include "VipOnlineTimeNotify.pb.h"
#include "WingGetAnswer.pb.h"

namespace {

constexpr uint32_t kStaminaItem = 1, kTempBag = 13;
constexpr uint16_t kEncourage = 785;

// Partial serialization does not insist on required fields, so a message with some of them unset
// still gives its bytes.
std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

using Builder = std::function<std::string(HoldingsWorld&, const std::string& request)>;

// The one place a bag becomes a message: the list request, the item bag notice and `bagAnswer` go
// through it, so a new kind of entry has to be added here to reach them.
std::string bagPart(const HoldingsWorld& w, const std::string& request) {
    ListBagRequest r;
    r.ParsePartialFromString(request);
    ListBagAnswer a;
    a.set_bagtype(r.bagtype());
    auto it = w.bags.find(r.bagtype());
    // A bag type the world lacks is answered as a default, empty part; using find rather than
    // operator[] keeps a mere listing from adding bags to the map.
    const HoldingsWorld::BagPart part = it == w.bags.end() ? HoldingsWorld::BagPart() : it->second;
    a.set_result(part.result);
    a.set_validitembagnum(part.capacity);
    for (const auto& i : part.items) {
        BagItemProp* p = a.add_item();
        p->set_pos(i.pos);
        p->set_id(i.id);
        p->set_num(i.num);
    }
    for (const auto& e : part.equips) {
        EquipItemProp* p = a.add_equip();
        p->set_pos(e.pos);
        EquipProp* q = p->mutable_equipprop();
        q->set_id(e.id);
        q->set_uuid(e.uuid);
        q->set_strengthenlevel(e.strengthen);
        q->set_upgradelevel(e.upgrade);
    }
    for (const auto& s : part.stones) {
        BagMinggeProp* p = a.add_mingge();
        p->set_pos(s.pos);
        p->set_id(s.id);
        p->set_level(s.level);
        p->set_exp(s.exp);
        p->set_locked(s.locked);
    }
    for (const auto& t : part.titles) {
        TitleData* p = a.add_title();
        p->set_id(t.id);
        p->set_status(t.status);
        p->set_ts(t.ts);
    }
    for (const auto& j : part.jewels) {
        JewelryProp* p = a.add_jewelry();
        p->set_id(j.id);
        p->set_pos(j.pos);
        for (uint32_t v : j.attrIds) p->add_attrid(v);
        for (uint32_t v : j.attrValues) p->add_attrval(v);
        for (uint32_t v : j.addIds) p->add_addattrid(v);
        for (uint32_t v : j.addValues) p->add_addattrval(v);
    }
    for (const auto& c : part.chips) {
        MachaiBagGrid* p = a.add_chip();
        p->set_id(c.id);
        p->set_num(c.num);
        p->set_pos(c.pos);
        p->set_ts(c.ts);
    }
    return bytesOf(a);
}

std::string common(uint32_t result) {
    CommonAnswer a;
    a.set_result(result);
    return bytesOf(a);
}

// An id without an entry is worn at position 0, so two such pieces replace each other there.
uint32_t wornAt(const HoldingsWorld& w, uint32_t id) {
    auto it = w.wornPositions.find(id);
    return it == w.wornPositions.end() ? 0 : it->second;
}

// The wear's result: its setting, or refused when an inheritance costs more gold than held.
uint32_t installResultOf(const HoldingsWorld& w, const std::string& request, uint32_t gold) {
    // The setting wins over the gold check. Gold matters only when the request asks for the
    // inheritance: at a price of 500, 499 gold is refused and 500 is enough.
    if (w.installResult != 0) return w.installResult;
    InstallEquipRequest r;
    r.ParsePartialFromString(request);
    return r.inherit() == 1 && w.inheritance.gold > gold ? HoldingsWorld::kShortOfGold : 0;
}

// The result `apply` settled for the last wear: its setting, or a refused inheritance.
std::string installEquip(const HoldingsWorld& w, const std::string&) { return common(w.lastInstallResult); }
// The setting is the whole result here, so no last result is kept; a position with nothing worn
// changes nothing and is answered the same way.
std::string unloadEquip(const HoldingsWorld& w, const std::string&) { return common(w.unloadResult); }

std::string levelUpEquip(const HoldingsWorld& w, const std::string&) { return common(w.lastLevelUpResult); }

// Strengthening and starring up share this reply. Position and bag are echoed from the request;
// result and level are those `raise` stored, with level 0 after a refusal.
std::string upgradeAnswer(const std::string& request, uint32_t result, uint32_t level) {
    UpgradeEquipRequest r;
    r.ParsePartialFromString(request);
    UpgradeEquipAnswer a;
    a.set_result(result);
    a.set_pos(r.pos());
    a.set_newlevel(level);
    a.set_bagtype(r.bagtype());
    return bytesOf(a);
}
std::string strengthenEquip(const HoldingsWorld& w, const std::string& request) {
    return upgradeAnswer(request, w.lastStrengthenResult, w.lastStrengthenLevel);
}
std::string starUpEquip(const HoldingsWorld& w, const std::string& request) {
    return upgradeAnswer(request, w.lastStarUpResult, w.lastStarUpLevel);
}

// The piece a request names by position and bag (3 or 4); null for none.
HoldingsWorld::Equip* pieceAt(HoldingsWorld& w, uint32_t bagType, uint32_t pos) {
    // The check comes before operator[], which would otherwise create a bag for whatever type the
    // request names. The returned pointer holds only until that bag's list gains or loses a piece.
    if (bagType != 3 && bagType != 4) return nullptr;
    for (auto& e : w.bags[bagType].equips)
        if (e.pos == pos) return &e;
    return nullptr;
}

// One level more of `level` (strengthen or stars) up to the rule's cap; its gold, or 0 refused.
uint32_t raise(HoldingsWorld& w, const HoldingsWorld::Strengthening& rule, const std::string& body, bool stars,
               uint32_t& result, uint32_t& reached) {
    // Strengthening and starring up differ only in the rule, the counter raised and where the
    // outcome is stored, so both run through here and `stars` picks the counter.
    UpgradeEquipRequest r;
    r.ParsePartialFromString(body);
    // Both outputs are written before the first return, so a refusal never leaves the previous
    // request's level for the answer to repeat.
    result = rule.result;
    reached = 0;
    if (result != 0) return 0;
    HoldingsWorld::Equip* piece = pieceAt(w, r.bagtype(), r.pos());
    uint32_t* level = piece == nullptr ? nullptr : stars ? &piece->upgrade : &piece->strengthen;
    // The cap itself can be reached but not passed: with a cap of 10, level 9 becomes 10 and level
    // 10 is refused. A missing piece gets the same refusal.
    if (level == nullptr || *level >= rule.cap) {
        result = HoldingsWorld::kNotStrengthened;
        return 0;
    }
    // `level` points into the bag, so this raises the piece itself and later bag lists show the
    // new level.
    reached = ++*level;
    std::printf("local_game_server: %s bag %u position %u to %u\n", stars ? "starred up" : "strengthened", r.bagtype(),
                r.pos(), reached);
    std::fflush(stdout);
    return rule.gold;
}
std::string installJewel(const HoldingsWorld& w, const std::string&) { return common(w.jewelInstallResult); }
std::string unloadJewel(const HoldingsWorld& w, const std::string&) { return common(w.jewelUnloadResult); }

// The pairs are split into two parallel lists, and entry k of the ids belongs to entry k of the
// numbers.
std::string returnsOf(const HoldingsWorld::Returns& g) {
    EquipDecomposeAnswer a;
    a.set_result(g.result);
    a.set_gold(g.gold);
    a.set_diamond(g.diamond);
    for (const auto& i : g.items) {
        a.add_ids(i.first);
        a.add_num(i.second);
    }
    return bytesOf(a);
}
std::string equipDecompose(const HoldingsWorld& w, const std::string&) { return returnsOf(w.equipDecompose); }
std::string itemSell(const HoldingsWorld& w, const std::string&) { return returnsOf(w.itemSell); }

std::string gemSlots(const HoldingsWorld& w, const std::string& request) {
    JewelryHoleListRequest r;
    r.ParsePartialFromString(request);
    JewelryHoleListAnswer a;
    a.set_result(w.gemResult);
    for (const auto& g : w.gemSlots) {
        // Position 255 asks for the slots of every position; another value keeps only the entries
        // that match it.
        if (r.position() != 255 && r.position() != g.position) continue;
        JewelryHoleData* d = a.add_data();
        d->set_position(g.position);
        for (uint32_t v : g.holes) d->add_pos(v);
        for (uint32_t v : g.levels) d->add_lv(v);
        for (uint32_t v : g.states) d->add_state(v);
    }
    return bytesOf(a);
}

// Reports the outcome `apply` stored for request 42; nothing is made or taken here.
std::string composed(const HoldingsWorld& w, const std::string& request) {
    EquipComposeRequest r;
    r.ParsePartialFromString(request);
    ComposeAnswer a;
    a.set_result(w.lastComposeResult);
    auto recipe = w.recipes.find(r.compose_id());
    // The request names a recipe, while the reply names what the recipe makes. An id without a
    // recipe is echoed back.
    a.set_id(recipe != w.recipes.end() ? recipe->second.product : r.compose_id());
    return bytesOf(a);
}

std::string gemRaised(const HoldingsWorld& w, const std::string&) {
    JewelryHoleActiveAnswer a;
    a.set_result(w.lastGemRaiseResult);
    a.set_type(0);
    return bytesOf(a);
}

// Answers a purchase with the message the item uses also send (195), but leaves its gain lists
// empty; the result is the one `buy` stored.
std::string purchased(const HoldingsWorld& w, const std::string& request) {
    PropBuyRequest r;
    r.ParsePartialFromString(request);
    PropUseAnswer a;
    a.set_result(w.lastPurchaseResult);
    a.set_id(r.id());
    a.set_num(r.count());
    return bytesOf(a);
}

// The list is sent in full whatever the result says, so a refusing `wingResult` still travels with
// the wings held.
std::string wingList(const HoldingsWorld& w, const std::string&) {
    WingGetAnswer a;
    a.set_result(w.wingResult);
    a.set_playerid(0);
    for (const auto& x : w.wings) {
        WingData* d = a.add_data();
        d->set_id(x.id);
        d->set_state(x.state);
        d->set_star_lv(x.star);
        d->set_quality_lv(x.quality);
    }
    return bytesOf(a);
}

// Copies the pets as they stand; the total comes from the world's `petFc()`, not from a sum made
// here.
std::string petList(const HoldingsWorld& w, const std::string&) {
    PetListAnswer a;
    a.set_fc(w.petFc());
    for (const auto& p : w.pets) {
        PetData* d = a.add_pet_list();
        d->set_id(p.id);
        d->set_degree(p.degree);
        d->set_fc(p.fc);
        for (const auto& at : p.attrs) {
            ::PetAttr* x = d->add_attr();
            x->set_id(at.id);
            x->set_base_value(at.base);
            x->set_addition_value(at.addition);
        }
    }
    return bytesOf(a);
}

// A plain snapshot of the dealers and of the refresh, action and reward counters; building it
// moves none of them.
std::string petBossList(const HoldingsWorld& w, const std::string&) {
    PetDealerListAnswer a;
    for (const auto& d : w.dealers) {
        PetDealerData* x = a.add_dealer_list();
        x->set_uid(d.uid);
        x->set_config_id(d.configId);
        x->set_cur_hp(d.curHp);
        x->set_fc(d.fc);
        x->set_escape_ts(d.escapeTs);
        for (const auto& [id, value] : d.attrs) {
            PlayerAttr* at = x->add_attr();
            at->set_id(id);
            at->set_value(value);
        }
    }
    a.set_auto_refresh_ts(w.autoRefreshTs);
    a.set_manual_refresh_count(w.manualRefreshCount);
    a.set_action_value(w.actionValue);
    a.set_action_buy_used(w.actionBuyUsed);
    a.set_action_revert_ts(w.actionRevertTs);
    a.set_reward_id(w.rewardId);
    a.set_reward_get_count(w.rewardGetCount);
    return bytesOf(a);
}

std::string renown(const HoldingsWorld& w, const std::string&) {
    RenownRewardInitAnswer a;
    a.set_reward_level(w.renownLevel);
    for (uint32_t id : w.renownGot) a.add_got_reward(id);
    return bytesOf(a);
}

void fillDomain(const HoldingsWorld::Domain& d, GuildBossDomainData* x) {
    x->set_domainid(d.domainId);
    x->set_openedboss(d.openedBoss);
    x->set_openedbosshp(d.bossHp);
    x->set_openedbosscurhp(d.bossCurHp);
    x->set_openedbosslock(d.bossLock);
    x->set_encouragecount(d.encourageCount);
    for (uint32_t v : d.encourageIds) x->add_encourageattrid(v);
    for (uint32_t v : d.encourageValues) x->add_encourageattrvalue(v);
    x->set_guildattackedbosscount(d.guildAttackCount);
    x->set_attackedbosscount(d.attackCount);
}

std::string guildBoss(const HoldingsWorld& w, const std::string&) {
    GuildBossInfoAnswer a;
    a.set_result(w.guildBossResult);
    for (const auto& d : w.domains) fillDomain(d, a.add_list());
    return bytesOf(a);
}

// An encouragement of a place costs the price row after the ones bought, as the chapter screen
// shows it; bought, the place counts one more.
uint32_t encouragementBought(HoldingsWorld& w, const std::string& request, uint32_t diamonds) {
    // The reply is built later by `encourage`, so the outcome has to stay in `lastEncourageResult`
    // and the raised count in the domain itself.
    GuildBossCommonRequest r;
    r.ParsePartialFromString(request);
    w.lastEncourageResult = w.encourageResult;
    if (w.lastEncourageResult != 0) return 0;
    for (HoldingsWorld::Domain& d : w.domains) {
        if (d.domainId != r.domainid()) continue;
        constexpr uint32_t kRows = std::size(sample_data::kGuildEncouragePrices);
        // The row number counts from 1, so it is lowered by one to index the array: row 1 is
        // element 0.
        const uint32_t price = static_cast<uint32_t>(sample_data::kGuildEncouragePrices[guildNextPriceRow(d.encourageCount, kRows) - 1]);
        // A price equal to the diamonds held is accepted. The check stands before the count is
        // raised, so a refusal leaves the place as it was.
        if (price > diamonds) {
            w.lastEncourageResult = HoldingsWorld::kShortOfDiamonds;
            return 0;
        }
        ++d.encourageCount;
        return price;
    }
    return 0;
}

// Reads the count after `encouragementBought` has run, so an accepted request shows the raised
// number. A domain the world lacks is answered with count 0 and no attributes.
std::string encourage(const HoldingsWorld& w, const std::string& request) {
    GuildBossCommonRequest r;
    r.ParsePartialFromString(request);
    GuildEncourageAnswer a;
    a.set_result(w.lastEncourageResult);
    a.set_domainid(r.domainid());
    a.set_encouragecount(0);
    for (const auto& d : w.domains) {
        if (d.domainId != r.domainid()) continue;
        a.set_encouragecount(d.encourageCount);
        for (uint32_t v : d.encourageIds) a.add_encourageattrid(v);
        for (uint32_t v : d.encourageValues) a.add_encourageattrvalue(v);
        break;
    }
    return bytesOf(a);
}

std::string storage(const HoldingsWorld& w, const std::string&) {
    GuildStoreListAnswer a;
    a.set_result(w.storeResult);
    for (const auto& s : w.storage) {
        GuildStoreItemData* x = a.add_list();
        x->set_pos(s.pos);
        x->set_itemid(s.itemId);
        x->set_itemnum(s.num);
        x->set_starttime(s.startTime);
        x->set_expiretime(s.expireTime);
        x->set_demandnum(s.demandNum);
        x->set_isdemand(s.isDemand);
    }
    a.set_demandchance(w.demandChance);
    return bytesOf(a);
}

std::string vipOnlineTime(const HoldingsWorld& w, const std::string&) {
    VipOnlineTimeNotify a;
    a.set_result(w.vipResult);
    a.set_ts(w.vipTs);
    a.set_score(w.vipScore);
    a.set_daily_score(w.vipDailyScore);
    return bytesOf(a);
}

std::string achievementList(const HoldingsWorld& w, const std::string&) {
    AchievementListAnswer a;
    a.set_result(w.achievementResult);
    // Id 0 marks a plain listing; the collecting reply uses the same message and puts the
    // collected achievement there.
    a.set_id(0);
    for (const auto& e : w.achievements) {
        a.add_data(e.id);
        a.add_state(e.state);
        a.add_process(e.process);
    }
    return bytesOf(a);
}

// A finished achievement (state 1) is collected (state 3); the answer names it and lists them
// all. Another id or state is refused with 1 and changes nothing.
std::string achievementCollect(HoldingsWorld& w, const std::string& request) {
    AchievementReceiveRequest r;
    r.ParsePartialFromString(request);
    uint32_t result = 1;
    // Only state 1 qualifies, so collecting the same achievement again finds state 3 and is
    // refused. `answer` pays the reward on result 0, so this check is also what keeps it from
    // being paid twice.
    for (HoldingsWorld::Achievement& e : w.achievements)
        if (e.id == r.id() && e.state == 1) {
            e.state = 3;
            result = 0;
            break;
        }
    AchievementListAnswer a;
    a.set_result(result);
    a.set_id(r.id());
    for (const auto& e : w.achievements) {
        a.add_data(e.id);
        a.add_state(e.state);
        a.add_process(e.process);
    }
    return bytesOf(a);
}

// Reports only the setting, with no gold or diamonds. Request 719 has no step in `apply`, so it
// removes nothing from the bags handled there.
std::string decompose(const HoldingsWorld& w, const std::string&) {
    EquipDecomposeAnswer a;
    a.set_result(w.decomposeResult);
    a.set_gold(0);
    a.set_diamond(0);
    return bytesOf(a);
}

// Shared by the use by position and the use by id. The gains come from the world's setting and do
// not depend on the item or on the number used.
std::string propUseAnswer(const HoldingsWorld& w, uint32_t id, uint32_t num) {
    PropUseAnswer a;
    a.set_result(w.propUse.result);
    a.set_id(id);
    a.set_num(num);
    for (const auto& g : w.propUse.gains) {
        a.add_itemid(g.first);
        a.add_itemnum(g.second);
    }
    return bytesOf(a);
}

// The request knows only a position, so the id is looked up in bag 1; an empty position is
// answered with id 0.
std::string propUse(const HoldingsWorld& w, const std::string& request) {
    PropUseRequest r;
    r.ParsePartialFromString(request);
    uint32_t id = 0;
    auto it = w.bags.find(1);
    if (it != w.bags.end()) {
        for (const auto& i : it->second.items)
            if (i.pos == r.pos()) id = i.id;
    }
    // A request without a number counts as one use, while a number that is present is echoed as it
    // is, even 0.
    return propUseAnswer(w, id, r.has_num() ? r.num() : 1);
}

std::string propUseById(const HoldingsWorld& w, const std::string& request) {
    PropUseByIdRequest r;
    r.ParsePartialFromString(request);
    return propUseAnswer(w, r.id(), r.num());
}

std::string commonAnswer(uint32_t result) {
    CommonAnswer a;
    a.set_result(result);
    return bytesOf(a);
}

// Only one title is worn: wearing one takes the others off.
std::string titleWear(HoldingsWorld& w, const std::string& request) {
    // The titles change here, while the reply is built, and not in `apply`. A withheld answer
    // therefore leaves them as they were.
    TitleInstallRequest r;
    r.ParsePartialFromString(request);
    if (w.titleWearResult == 0)
        for (HoldingsWorld::Title& t : w.bags[8].titles) t.status = t.id == r.id() ? 1 : 0;
    return commonAnswer(w.titleWearResult);
}

std::string titleTakeOff(HoldingsWorld& w, const std::string& request) {
    TitleInstallRequest r;
    r.ParsePartialFromString(request);
    // A setting other than 0 refuses the request before any title is touched; only the named title
    // is cleared, the others keep their status.
    if (w.titleTakeOffResult == 0)
        for (HoldingsWorld::Title& t : w.bags[8].titles)
            if (t.id == r.id()) t.status = 0;
    return commonAnswer(w.titleTakeOffResult);
}

// Ties a request to its answer's number and builder. The builder receives a mutable world because
// wearing or taking off a title and collecting an achievement do their work while building; the
// other builders take it const.
struct Route {
    uint16_t request;
    uint16_t answer;
    Builder build;
};
// The answer's number is spelled out because it does not always follow the request's: 194, 196 and
// 400 are all answered with 195, and 352 with 349. `answer` stops at the first row that matches,
// so a request should stand here once.
const std::vector<Route>& routes() {
    static const std::vector<Route> kRoutes = {
        {26, 27, bagPart},       {32, 33, installEquip},  {619, 620, gemSlots}, {621, 622, gemRaised}, {196, 195, purchased}, {42, 43, composed}, {145, 146, wingList},
        {725, 726, petList},     {731, 732, petBossList}, {744, 745, renown},   {783, 784, guildBoss},
        {kEncourage, 786, encourage},   {792, 793, storage},     {352, 349, vipOnlineTime},
        {216, 217, achievementList}, {218, 219, achievementCollect}, {719, 720, decompose}, {194, 195, propUse},
        {400, 195, propUseById},
        {34, 35, unloadEquip},   {615, 616, installJewel}, {617, 618, unloadJewel},
        {44, 45, equipDecompose}, {198, 199, itemSell},
        {200, 201, titleWear},   {202, 203, titleTakeOff},
        {36, 37, strengthenEquip}, {40, 41, levelUpEquip}, {38, 39, starUpEquip},
    };
    return kRoutes;
}

// One message serves both gift notices, 189 for the special gift and 351 for the VIP gift; only
// the state handed in differs.
std::string vipGift(const HoldingsWorld::VipGift& g) {
    VipGetGiftAnswer a;
    a.set_result(g.result);
    a.set_level(g.level);
    a.set_buyflag(g.buyFlag);
    return bytesOf(a);
}

// The smallest position no entry of the list holds.
template <class T>
uint32_t freePos(const std::vector<T>& list) {
    // Gaps are filled first: positions 0, 1 and 3 give 2, and an empty list gives 0. The loop ends
    // because a list of n entries cannot take all of 0 to n.
    for (uint32_t p = 0;; ++p) {
        bool taken = false;
        for (const T& e : list) taken = taken || e.pos == p;
        if (!taken) return p;
    }
}

// Returns end() when the position is empty, so callers compare before they use it. The first match
// wins, which is why positions within one list have to stay distinct.
template <class T>
typename std::vector<T>::iterator atPos(std::vector<T>& list, uint32_t pos) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->pos == pos) return it;
    return list.end();
}

// A bag piece worn at its position; the one worn there goes to the bag at the piece's place.
template <class T>
bool wear(HoldingsWorld& w, std::vector<T>& bag, std::vector<T>& worn, uint32_t bagPos, T* wornNow = nullptr,
          T* before = nullptr) {
    // Nothing is touched until the piece is found, so an empty bag position returns false with
    // both lists and both outputs unchanged.
    auto piece = atPos(bag, bagPos);
    if (piece == bag.end()) return false;
    // Copied out first, because erasing invalidates the iterator.
    T moved = *piece;
    bag.erase(piece);
    // The place on the body comes from the piece's id, not from the request; from here on
    // `moved.pos` counts in the worn list instead of the bag.
    moved.pos = wornAt(w, moved.id);
    auto old = atPos(worn, moved.pos);
    if (old != worn.end()) {
        T back = *old;
        if (before != nullptr) *before = back;
        worn.erase(old);
        // The old piece takes the place just vacated, so the bag keeps its size and no position is
        // used twice: a piece taken from bag position 1 leaves the replaced one at position 1.
        back.pos = bagPos;
        bag.push_back(back);
    }
    worn.push_back(moved);
    // The outputs are optional. `before` is written only when a piece was replaced, so a caller
    // must give it a value to start from.
    if (wornNow != nullptr) *wornNow = moved;
    return true;
}

// The piece cannot keep its number, since worn and bag positions are counted separately; it gets
// the lowest free one in the bag. An empty worn position changes nothing.
template <class T>
void takeOff(std::vector<T>& worn, std::vector<T>& bag, uint32_t wornPos) {
    auto piece = atPos(worn, wornPos);
    if (piece == worn.end()) return;
    T moved = *piece;
    worn.erase(piece);
    moved.pos = freePos(bag);
    bag.push_back(moved);
}

// Drops the whole entry, so a stack goes with its full number. An empty position is left alone.
template <class T>
void removeAt(std::vector<T>& list, uint32_t pos) {
    auto it = atPos(list, pos);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// Returns the gold the request costs; 0 stands for a free request as well as a refused one. Which
// of the two it was is told by the stored result, not by this value.
uint32_t HoldingsAnswers::apply(uint16_t requestId, const std::string& body, uint32_t gold) {
    std::lock_guard<std::mutex> lock(m_mutex);
    HoldingsWorld& w = m_world;
    // Stones are only priced here: `cost` takes the world const, so whatever a stone request
    // changes is left to its `answer`.
    if (holdings_stones::handles(requestId)) return holdings_stones::cost(w, requestId, body);
    if (holdings_pets::handles(requestId)) return holdings_pets::apply(w, requestId, body, gold);
    if (holdings_wings::handles(requestId)) return holdings_wings::apply(w, requestId, body, gold);
    if (holdings_fashions::handles(requestId)) return holdings_fashions::apply(w, requestId, body, gold);
    // Requests 32, 34, 615 and 617 read this same message. It is declared before the switch
    // because C++ does not let a case label jump past its initialization.
    InstallEquipRequest install;
    switch (requestId) {
        case 32: {
            install.ParsePartialFromString(body);
            // Settled and stored before any piece moves, so a refused inheritance leaves bag and
            // body as they were and `installEquip` can still report it.
            w.lastInstallResult = installResultOf(w, body, gold);
            if (w.lastInstallResult != 0) return 0;
            HoldingsWorld::Equip now{}, before{};
            if (!wear(w, w.bags[3].equips, w.bags[4].equips, install.pos(), &now, &before)) return 0;
            if (install.inherit() != 1) return 0;
            // The levels come from the inheritance setting, not from the replaced piece. The new
            // piece is found again by its worn position, because `wear` handed back only a copy.
            for (auto& e : w.bags[4].equips) {
                if (e.pos != now.pos) continue;
                e.strengthen = w.inheritance.strengthen;
                e.upgrade = w.inheritance.upgrade;
            }
            for (auto& e : w.bags[3].equips) {
                // The replaced piece now lies at the bag position the new one came from, and it
                // gives up its levels. Comparing the id as well makes sure the piece reset is the
                // one that came off.
                if (e.pos != install.pos() || e.id != before.id) continue;
                e.strengthen = 0;
                e.upgrade = 0;
            }
            // The only wear that costs gold: a plain one, or one from an empty bag position, has
            // already returned 0.
            return w.inheritance.gold;
        }
        case 36: return raise(w, w.strengthening, body, false, w.lastStrengthenResult, w.lastStrengthenLevel);
        case 38: return raise(w, w.starUp, body, true, w.lastStarUpResult, w.lastStarUpLevel);
        case 40: {
            LevelupEquipRequest r;
            r.ParsePartialFromString(body);
            w.lastLevelUpResult = w.levelUp.result;
            if (w.lastLevelUpResult != 0) return 0;
            HoldingsWorld::Equip* piece = pieceAt(w, r.bagtype(), r.pos());
            // A missing piece is mapped to end(), so the single check below refuses both a piece
            // that is not there and one with no next level.
            auto next = piece != nullptr ? w.levelUp.next.find(piece->id) : w.levelUp.next.end();
            if (next == w.levelUp.next.end()) {
                w.lastLevelUpResult = HoldingsWorld::kNotStrengthened;
                return 0;
            }
            // Only the id is replaced. The uuid, the position and both levels stay, so the piece
            // grows where it lies, worn or in the bag.
            piece->id = next->second;
            return w.levelUp.gold;
        }
        case 34:
            install.ParsePartialFromString(body);
            if (w.unloadResult == 0) takeOff(w.bags[4].equips, w.bags[3].equips, install.pos());
            return 0;
        case 615:
            install.ParsePartialFromString(body);
            if (w.jewelInstallResult == 0) wear(w, w.bags[10].jewels, w.bags[11].jewels, install.pos());
            return 0;
        // Jewels move like equipment, with bag 11 as the worn list and bag 10 as the one they
        // return to, and use the same two helpers.
        case 617:
            install.ParsePartialFromString(body);
            if (w.jewelUnloadResult == 0) takeOff(w.bags[11].jewels, w.bags[10].jewels, install.pos());
            return 0;
        case 44: {
            EquipDecomposeRequest r;
            r.ParsePartialFromString(body);
            if (w.equipDecompose.result != 0) return 0;
            // Only the unworn lists are touched, 3 for equipment and 10 for jewels; a request
            // naming another bag removes nothing. The gains are told by `equipDecompose` from the
            // setting.
            if (r.bagtype() == 3) removeAt(w.bags[3].equips, r.pos());
            if (r.bagtype() == 10) removeAt(w.bags[10].jewels, r.pos());
            return 0;
        }
        case 621: {
            JewelryHoleActiveRequest r;
            r.ParsePartialFromString(body);
            w.lastGemRaiseResult = w.gemRaise.result;
            if (w.lastGemRaiseResult != 0) return 0;
            for (HoldingsWorld::GemSlots& g : w.gemSlots) {
                // In this message `id` is the slot's position and `pos` the hole within it.
                if (g.position != r.id()) continue;
                // Holes and levels are parallel lists, and the loop stops at the shorter one so
                // that a hole without a level is never indexed.
                for (size_t k = 0; k < g.holes.size() && k < g.levels.size(); ++k) {
                    if (g.holes[k] != r.pos()) continue;
                    ++g.levels[k];
                    return w.gemRaise.gold;
                }
            }
            // Reached only when no hole matched, since a raised one has returned its price
            // already. It replaces the 0 stored above with a refusal.
            w.lastGemRaiseResult = HoldingsWorld::kNotStrengthened;
            return 0;
        }
        case 42: {
            EquipComposeRequest r;
            r.ParsePartialFromString(body);
            w.lastComposeResult = w.composeResult;
            auto recipe = w.recipes.find(r.compose_id());
            if (w.lastComposeResult != 0 || recipe == w.recipes.end()) return 0;
            const HoldingsWorld::Recipe& made = recipe->second;
            std::vector<HoldingsWorld::Item>& items = w.bags[1].items;
            auto held = std::find_if(items.begin(), items.end(),
                                     [&](const HoldingsWorld::Item& i) { return i.id == made.material; });
            // Gold is judged before material, so a player short of both hears of the gold. Both
            // checks come before the first change, so a refusal costs nothing.
            if (gold < made.gold) {
                w.lastComposeResult = HoldingsWorld::kShortOfGold;
                return 0;
            }
            if (held == items.end() || held->num < made.count) {
                w.lastComposeResult = HoldingsWorld::kShortOfMaterial;
                return 0;
            }
            held->num -= made.count;
            // A used-up stack gives its place free. Erasing may shift the entries, so `held` is
            // dead from here and the product is searched for only afterwards.
            if (held->num == 0) items.erase(held);
            auto product = std::find_if(items.begin(), items.end(),
                                        [&](const HoldingsWorld::Item& i) { return i.id == made.product; });
            if (product != items.end()) {
                ++product->num;
            } else {
                // The new stack takes the lowest free position. With the sample bag's 0, 1 and 2
                // taken it gets 3; had the recipe used up the two of 83301 at position 1, it would
                // get 1.
                uint32_t free = 0;
                while (std::any_of(items.begin(), items.end(), [&](const HoldingsWorld::Item& i) { return i.pos == free; }))
                    ++free;
                items.push_back({free, made.product, 1});
            }
            return made.gold;
        }
        case 198: {
            PropSellRequest r;
            r.ParsePartialFromString(body);
            // Only the item bag sells, and the whole stack goes. The gain is not returned, as this
            // function reports costs; it stands in the reply built from `itemSell`.
            if (w.itemSell.result == 0 && r.bagtype() == 1) removeAt(w.bags[1].items, r.pos());
            return 0;
        }
        default: return 0;
    }
}

// The default price is the sample item table's.
static_assert(HoldingsWorld::Purchase{}.diamondsPerUnit == sample_data::kGemDustDiamonds, "the gem dust's price");

// The diamond counterpart of `apply`: it stores the outcome for the reply and returns the price, 0
// when nothing is charged here. Each branch takes the lock itself, so an id not served returns
// without waiting for it.
uint32_t HoldingsAnswers::buy(uint16_t requestId, const std::string& body, uint32_t diamonds) {
    if (holdings_pet_bosses::handles(requestId)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return holdings_pet_bosses::apply(m_world, requestId, body, diamonds);
    }
    if (requestId == kEncourage) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return encouragementBought(m_world, body, diamonds);
    }
    if (requestId != 196) return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    HoldingsWorld& w = m_world;
    PropBuyRequest r;
    r.ParsePartialFromString(body);
    // Multiplied in 64 bits, since 100 diamonds times 50,000,000 units is 5,000,000,000, which 32
    // bits would wrap to 705,032,704 and make look affordable.
    const uint64_t cost = r.id() == kStaminaItem ? 0 : uint64_t{w.purchase.diamondsPerUnit} * r.count();
    w.lastPurchaseResult = w.purchase.result;
    if (w.lastPurchaseResult == 0 && cost > diamonds) w.lastPurchaseResult = HoldingsWorld::kShortOfDiamonds;
    // Item 1 is stamina, not a bag item: the shop area charges and gives it.
    if (w.lastPurchaseResult != 0 || r.count() == 0 || r.id() == kStaminaItem) return 0;
    std::vector<HoldingsWorld::Item>& items = w.bags[1].items;
    auto held = std::find_if(items.begin(), items.end(), [&](const HoldingsWorld::Item& i) { return i.id == r.id(); });
    // A kind already held grows its stack; only a new kind needs a free position, the lowest one.
    if (held != items.end()) {
        held->num += r.count();
    } else {
        uint32_t free = 0;
        while (std::any_of(items.begin(), items.end(), [&](const HoldingsWorld::Item& i) { return i.pos == free; })) ++free;
        items.push_back({free, r.id(), r.count()});
    }
    // The cast loses nothing: a cost above the 32-bit `diamonds` has been refused before.
    return static_cast<uint32_t>(cost);
}

std::vector<HoldingsWorld::StoreItem> HoldingsWorld::defaultStorage() {
    return {{0, static_cast<uint32_t>(sample_data::kStrengthenStone), 5, 1700000000, 1800000000, 1, 0}};
}

std::map<uint32_t, HoldingsWorld::BagPart> HoldingsWorld::defaultBags() {
    std::map<uint32_t, BagPart> bags;
    bags[1].capacity = 60;
    // Each item is position, id, number. Positions within a bag must differ, because lookups by
    // position stop at the first match.
    bags[1].items = {{0, static_cast<uint32_t>(sample_data::kStrengthenStone), 5}, {1, 83301, 2}, {2, 105000, 3}};
    bags[3].capacity = 40;
    // 10004: a weapon that may take over the worn weapon's levels.
    bags[3].equips = {{0, 10001, 900001, 3, 1}, {1, 10004, 900004, 0, 0}};
    // The uuids go on from those of bag 3 and none repeats. `giveItems` numbers new pieces after
    // the highest it finds, so the first one given to this sample gets 900005.
    bags[4].equips = {{0, 10002, 900002, 5, 2}, {1, 10003, 900003, 1, 0}};
    bags[5].capacity = 24;
    // Stones of the sample's stone table, each with its sheet: the junk, a purple stone at level 3
    // and an orange one worn.
    bags[5].stones = {{0, 8001, 1, 10, 0}, {1, 8310, 3, 0, 1}};
    bags[6].capacity = 8;
    bags[6].stones = {{0, 8410, 1, 0, 0}};
    bags[7].capacity = 12;
    bags[8].titles = {{6001, 1, 4294967295u}};
    bags[10].jewels = {{70001, 0, {1, 0}, {30, 9}, {}, {}}};
    bags[11].jewels = {{70002, 0, {2}, {15}, {3}, {4}}};
    bags[12].items = {{0, 105001, 4}};
    bags[13].capacity = 10;
    bags[14].capacity = 5;
    bags[14].items = {{0, 120001, 1}};
    // The first-generation henchman bag: a time-limited item, a potion, two chips (one used
    // up) and a piece of henchman equipment.
    bags[9].chips = {{78150, 1, 0, 2000000000u}, {91100, 3, 1, 0}, {78101, 2, 2, 0}, {78102, 0, 3, 0}, {92001, 1, 4, 0}};
    return bags;
}

namespace {

// A grid that has run down to 0 is still found, so callers check the number as well. The pointer
// is lost when a chip is added to the bag.
HoldingsWorld::Chip* henchmanGrid(HoldingsWorld& w, uint32_t id) {
    for (HoldingsWorld::Chip& c : w.bags[9].chips)
        if (c.id == id) return &c;
    return nullptr;
}

bool composeHenchmanEquip(HoldingsWorld& w, uint32_t id) {
    const sample_data::HenchmanEquipRow* recipe = sample_data::henchmanEquip(static_cast<int>(id));
    // Ids without a row, and rows whose first material is 0, cannot be composed.
    if (recipe == nullptr || recipe->materials[0][0] == 0) return false;
    // This pass only checks; the next one takes. One missing material thus refuses the whole
    // composition before anything is used. Materials with id 0 are unused places of the row.
    for (const auto& m : recipe->materials) {
        if (m[0] == 0) continue;
        const HoldingsWorld::Chip* held = henchmanGrid(w, static_cast<uint32_t>(m[0]));
        if (held == nullptr || held->num < static_cast<uint32_t>(m[1])) return false;
    }
    // The lookups need no null check here, since the pass above has found a grid for each
    // material. A grid emptied by this stays in the bag with number 0.
    for (const auto& m : recipe->materials)
        if (m[0] != 0) henchmanGrid(w, static_cast<uint32_t>(m[0]))->num -= static_cast<uint32_t>(m[1]);
    if (HoldingsWorld::Chip* made = henchmanGrid(w, id)) {
        ++made->num;
        return true;
    }
    // One past the highest position in use: the sample's chips stand at 0 to 4, so the first new
    // piece goes to 5.
    uint32_t pos = 0;
    for (const HoldingsWorld::Chip& c : w.bags[9].chips) pos = std::max(pos, c.pos + 1);
    // Chips are written id, number, position, time, while items start with their position.
    w.bags[9].chips.push_back({id, 1, pos, 0});
    return true;
}

}  // namespace

void HoldingsAnswers::addTempItems(const std::vector<std::pair<uint32_t, uint32_t>>& items) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<HoldingsWorld::Item>& held = m_world.bags[kTempBag].items;
    // The list's size serves as the next position, which works because this bag is only filled at
    // the end and emptied as a whole. Equal ids are not stacked here.
    for (const auto& [id, num] : items) held.push_back({static_cast<uint32_t>(held.size()), id, num});
}

namespace {

constexpr uint32_t kItemBag = 1, kEquipBag = 3, kPetBag = 12;

// Both ends of the ranges count: 10000 to 56999 go to bag 3 and 105001 to 109900 to bag 12. So
// 105001 is a pet bag item, while 105000, one below, falls to the item bag like other ids.
uint32_t bagOfItem(uint32_t id) {
    if (id >= 10000 && id <= 56999) return kEquipBag;
    if (id >= 105001 && id <= 109900) return kPetBag;
    return kItemBag;
}

// The first place no entry of the bag takes.
template <class Entry>
uint32_t freePlace(const std::vector<Entry>& entries) {
    // Goes one past the highest position and leaves gaps open: 0, 1 and 3 give 4, where `freePos`
    // would give 2.
    uint32_t place = 0;
    for (const Entry& e : entries) place = std::max(place, e.pos + 1);
    return place;
}

}  // namespace

std::map<uint32_t, PurseReward> HoldingsWorld::sampleLevelRewardGifts() {
    std::map<uint32_t, PurseReward> gifts;
    // Rows with the same package id are gathered into one gift, so a package may hold several
    // items.
    for (const sample_data::LevelPackage& p : sample_data::kLevelPackages)
        gifts[static_cast<uint32_t>(p.id)].add(static_cast<uint32_t>(p.amount.itemId), static_cast<uint32_t>(p.amount.count));
    return gifts;
}

PurseReward HoldingsWorld::sampleFirstTopUpGift() {
    PurseReward gift;
    for (const sample_data::GiftItem& g : sample_data::kFirstTopUpGift)
        gift.add(static_cast<uint32_t>(g.itemId), static_cast<uint32_t>(g.count));
    return gift;
}

// Returns the bags that received something, each once and in the order first touched, so a caller
// can send one list per bag however many items went in.
std::vector<uint32_t> HoldingsAnswers::giveItems(const std::vector<std::pair<uint32_t, uint32_t>>& items) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint32_t> joined;
    for (const auto& [id, num] : items) {
        const uint32_t bag = bagOfItem(id);
        HoldingsWorld::BagPart& part = m_world.bags[bag];
        if (bag == kEquipBag) {
            uint64_t uuid = 900000;
            // Every bag is searched, the worn pieces included, so a new uuid cannot repeat one
            // that is in use. The search runs again for each entry and so counts the pieces the
            // earlier ones added.
            for (const auto& [type, p] : m_world.bags)
                for (const HoldingsWorld::Equip& e : p.equips) uuid = std::max(uuid, e.uuid);
            // Equipment does not stack: a number of 3 makes three pieces, each with its own place
            // and uuid and with both levels at 0.
            for (uint32_t k = 0; k < num; ++k) part.equips.push_back({freePlace(part.equips), id, ++uuid, 0, 0});
        } else {
            // The capture copies `id` under its own name because a structured binding could not be
            // captured directly before C++20.
            auto held = std::find_if(part.items.begin(), part.items.end(), [id = id](const HoldingsWorld::Item& i) { return i.id == id; });
            if (held != part.items.end())
                held->num += num;
            else
                part.items.push_back({freePlace(part.items), id, num});
        }
        if (std::find(joined.begin(), joined.end(), bag) == joined.end()) joined.push_back(bag);
    }
    return joined;
}

// Makes up the request a client would send, so the body has exactly the form of the answer to
// request 26.
std::string HoldingsAnswers::bagAnswer(uint32_t bagType) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    ListBagRequest r;
    r.set_bagtype(bagType);
    return bagPart(m_world, bytesOf(r));
}

void HoldingsAnswers::emptyTempBag() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the items go; the bag and its capacity stay, and the next items added start again at
    // position 0.
    m_world.bags[kTempBag].items.clear();
}

// Tells whether the request was carried out; false means nothing changed, which covers any id
// besides 175 and 157.
bool HoldingsAnswers::applyHenchmanBag(uint16_t requestId, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (requestId == 175) {
        MaChaiComposeRequest r;
        // The strict parse also fails on a missing required field, and the && then keeps the
        // composition from running on a half-read request.
        return r.ParseFromString(body) && composeHenchmanEquip(m_world, r.id());
    }
    if (requestId == 157) {
        MaChaiUpgradeRequest r;
        if (!r.ParsePartialFromString(body)) return false;
        HoldingsWorld::Chip* potion = henchmanGrid(m_world, r.propid());
        if (potion == nullptr || potion->num == 0) return false;
        // The grid stays in the bag at 0 instead of being erased. The sample's three of 91100
        // allow three uses, and the fourth is refused by the check above.
        --potion->num;
        return true;
    }
    return false;
}

namespace {

// Used both for the notice 403 and for the frame that follows an accepted claim, so the two show
// the state in the same form.
std::string rechargeState(const HoldingsWorld& w) {
    RechargeRewardListAnswer n;
    n.set_result(w.recharge.result);
    n.set_totalrmb(w.recharge.totalRmb);
    n.set_dayrmb(w.recharge.dayRmb);
    n.set_flag(w.recharge.flag);
    return bytesOf(n);
}

// The first-recharge gift (406 -> 407): claimed once after a recharge, which sets the flag and
// tells the recharge state (403) after the answer; refused with 1 before a recharge or once
// claimed, changing nothing.
constexpr uint16_t kFirstTopUpClaim = 406, kFirstTopUpAnswer = 407, kRechargeState = 403;
constexpr uint32_t kFirstTopUpRefused = 1;

std::vector<AnswerFrame> firstTopUpClaim(HoldingsWorld& w, AnswerMode mode, PurseReward& paid) {
    const uint32_t result = w.recharge.totalRmb == 0 || w.recharge.flag != 0 ? kFirstTopUpRefused : 0;
    std::vector<AnswerFrame> frames = PlayerWorldAnswers::framesFor(kFirstTopUpAnswer, commonAnswer(result), mode);
    // A withheld claim stops here as well: the flag stays unset and `paid` empty, so the gift can
    // still be claimed later.
    if (mode == AnswerMode::Withhold || result != 0) return frames;
    // Set before the state below is built, because that frame has to carry the new flag.
    w.recharge.flag = 1;
    paid = w.firstTopUpGift;
    // The follow-up goes out in normal mode whatever mode the answer itself was given.
    for (AnswerFrame& f : PlayerWorldAnswers::framesFor(kRechargeState, rechargeState(w), AnswerMode::Normal))
        frames.push_back(std::move(f));
    return frames;
}

std::string levelRewardState(const HoldingsWorld& w) {
    LevelRewardNotify n;
    n.set_result(w.levelReward.result);
    n.set_id(w.levelReward.id);
    n.set_lastid(w.levelReward.lastId);
    return bytesOf(n);
}

// A level-reward package claimed (299 -> 300): only the ready one, which becomes the last
// claimed with none ready after it, told as the level-reward state (301) after the answer; any
// other id is refused with 1, changing nothing.
constexpr uint16_t kAchievementCollect = 218;
constexpr uint16_t kLevelRewardClaim = 299, kLevelRewardAnswer = 300, kLevelRewardState = 301;
constexpr uint32_t kLevelRewardRefused = 1;

std::vector<AnswerFrame> levelRewardClaim(HoldingsWorld& w, const std::string& body, AnswerMode mode, PurseReward& paid) {
    LevelRewardGiveRequest r;
    r.ParsePartialFromString(body);
    // Id 0 means no package is ready, so it is excluded first; otherwise a request without an id
    // could match it.
    const uint32_t result = w.levelReward.id != 0 && r.id() == w.levelReward.id ? 0 : kLevelRewardRefused;
    std::vector<AnswerFrame> frames = PlayerWorldAnswers::framesFor(kLevelRewardAnswer, commonAnswer(result), mode);
    if (mode == AnswerMode::Withhold || result != 0) return frames;
    // Looked up while the ready id is still there, as it is cleared below. A package with no gift
    // entry is still accepted but pays nothing.
    const auto gift = w.levelRewardGifts.find(w.levelReward.id);
    if (gift != w.levelRewardGifts.end()) paid = gift->second;
    // Copied before the next line clears it; the other order would record 0 as the last one
    // claimed. With ready id 5, the state sent afterwards says last 5 and ready 0.
    w.levelReward.lastId = w.levelReward.id;
    w.levelReward.id = 0;
    for (AnswerFrame& f : PlayerWorldAnswers::framesFor(kLevelRewardState, levelRewardState(w), AnswerMode::Normal))
        frames.push_back(std::move(f));
    return frames;
}

// What achievement `id`'s job bundle gives the role of `job`.
PurseReward jobBundleShare(const HoldingsWorld& w, uint32_t id, uint32_t job) {
    // An achievement without a bundle gives an empty reward, so the caller can pay it without a
    // check of its own.
    const auto bundle = w.achievementJobBundles.find(id);
    return bundle == w.achievementJobBundles.end() ? PurseReward{} : jobShare(bundle->second, job);
}

}  // namespace

std::vector<uint16_t> HoldingsAnswers::requestIds() {
    // The two claims are listed by hand because they are not in the route table: they can send a
    // second frame and pay a reward, which a plain builder does not do.
    std::vector<uint16_t> ids{kFirstTopUpClaim, kLevelRewardClaim};
    for (const Route& r : routes()) ids.push_back(r.request);
    for (uint16_t id : holdings_stones::requestIds()) ids.push_back(id);
    for (uint16_t id : holdings_guild::requestIds()) ids.push_back(id);
    for (uint16_t id : holdings_pets::requestIds()) ids.push_back(id);
    for (uint16_t id : holdings_pet_bosses::requestIds()) ids.push_back(id);
    for (uint16_t id : holdings_wings::requestIds()) ids.push_back(id);
    for (uint16_t id : holdings_fashions::requestIds()) ids.push_back(id);
    return ids;
}

std::vector<HoldingsAnswers::Frame> HoldingsAnswers::answer(uint16_t requestId, const std::string& body, uint32_t job) {
    // The lock is held to the end, also while `modeOf`, `givePurse` and the modules run. A
    // std::mutex cannot be locked twice by one thread, so none of them may take it again.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (requestId == kFirstTopUpClaim || requestId == kLevelRewardClaim) {
        PurseReward paid;
        std::vector<Frame> frames = requestId == kFirstTopUpClaim ? firstTopUpClaim(m_world, modeOf(requestId), paid)
                                                                  : levelRewardClaim(m_world, body, modeOf(requestId), paid);
        // After a refused or withheld claim `paid` is still empty.
        givePurse(paid);
        return frames;
    }
    // The modules are asked before the route table, so an id that one of them handles never
    // reaches a row of the same number.
    if (holdings_stones::handles(requestId)) return holdings_stones::answer(m_world, requestId, body, modeOf(requestId));
    if (holdings_guild::handles(requestId)) return holdings_guild::answer(m_world, requestId, body, modeOf(requestId));
    if (holdings_pets::handles(requestId)) return holdings_pets::answer(m_world, requestId, body, modeOf(requestId));
    if (holdings_pet_bosses::handles(requestId))
        return holdings_pet_bosses::answer(m_world, requestId, body, modeOf(requestId));
    if (holdings_wings::handles(requestId)) return holdings_wings::answer(m_world, requestId, body, modeOf(requestId));
    if (holdings_fashions::handles(requestId))
        return holdings_fashions::answer(m_world, requestId, body, modeOf(requestId));
    for (const Route& r : routes()) {
        if (r.request != requestId) continue;
        const Mode mode = modeOf(requestId);
        // Leaves before the builder runs, so a withheld title or achievement request changes
        // nothing in the world.
        if (mode == Mode::Withhold) return {};
        const std::string built = r.build(m_world, body);
        if (requestId == kAchievementCollect) {
            AchievementListAnswer collected;
            // The builder hands back only bytes, so the outcome is read out of them again. Only
            // result 0 pays, and by then the achievement already stands at state 3.
            if (collected.ParsePartialFromString(built) && collected.result() == 0) {
                // Two rewards may be due: one that is the same for each role and the share of the
                // role's job. Either may be missing. The job comes from the caller.
                auto reward = m_world.achievementRewards.find(collected.id());
                if (reward != m_world.achievementRewards.end()) givePurse(reward->second);
                givePurse(jobBundleShare(m_world, collected.id(), job));
            }
        }
        return PlayerWorldAnswers::framesFor(r.answer, built, mode);
    }
    // An id nobody serves gives no frames, which looks the same to the caller as a withheld
    // answer.
    return {};
}

// Fills `body` with the present state for a message sent without a request. For an id not listed
// it returns false and leaves `body` untouched.
bool HoldingsAnswers::notice(uint16_t id, std::string& body) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const HoldingsWorld& w = m_world;
    switch (id) {
        case 27: {
            ListBagRequest items;
            // This notice always lists the item bag; other bags are available through `bagAnswer`.
            items.set_bagtype(1);
            body = bagPart(w, bytesOf(items));
            return true;
        }
        case 46: {
            EquipBetterNotify n;
            n.set_result(w.suggestion.result);
            n.set_pos(w.suggestion.pos);
            n.set_id(w.suggestion.id);
            n.set_inherit(w.suggestion.inherit);
            n.set_bagtype(w.suggestion.bagType);
            body = bytesOf(n);
            return true;
        }
        case 189: body = vipGift(w.specialGift); return true;
        case 351: body = vipGift(w.vipGift); return true;
        case 301: body = levelRewardState(w); return true;
        case 391: {
            PowerPotionNumNotify n;
            n.set_result(w.potions.result);
            n.set_big_bottle(w.potions.big);
            n.set_mid_bottle(w.potions.mid);
            n.set_min_bottle(w.potions.min);
            n.set_count(w.potions.count);
            body = bytesOf(n);
            return true;
        }
        case 403: body = rechargeState(w); return true;
        default: return false;
    }
}

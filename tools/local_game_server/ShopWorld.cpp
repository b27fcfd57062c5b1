/*
 * Serves the mall lists and the counted exchanges of gold, hunting draws and dragon soul from one
 * ShopWorld under m_mutex. answer sends a request to goldAnswer, countedAnswer or its own mall
 * code, which change the counts and queue what the player owes or receives as attribute and amount
 * pairs. Nothing here touches the purse: the caller has to collect the queues with takeCharges and
 * takeGains after answering. purchased feeds the same queues for a stamina purchase that was
 * accepted elsewhere.
 */
#include "ShopWorld.h"

#include <cstdio>

#include "ClickGoldCountAnswer.pb.h"
#include "ClickGoldExchangeRequest.pb.h"
#include "MallBuyRequest.pb.h"
#include "MallListAnswer.pb.h"
#include "MallRequest.pb.h"
#include "PropBuyRequest.pb.h"
#include "SampleGoldExchange.h"
#include "ShopItemData.pb.h"

namespace {

// For each request here the answer's id is one higher, which is why some replies below are
// computed as requestId + 1.
constexpr uint16_t kList = 204, kRefresh = 206, kBuy = 208, kGoldCount = 249, kGoldExchange = 251;
constexpr uint16_t kHuntCount = 259, kHuntExchange = 261, kSoulCount = 585, kSoulExchange = 587;
constexpr uint32_t kGoldAttr = 37, kDiamondAttr = 38, kStaminaAttr = 39, kStaminaBoughtAttr = 46;
constexpr uint32_t kDragonSoulAttr = 49;
constexpr uint32_t kStaminaItem = 1;

std::string listOf(const ShopWorld& w, uint32_t result, uint32_t flag) {
    MallListAnswer a;
    a.set_result(result);
    a.set_flag(flag);
    a.set_refreshcount(w.refreshCount);
    a.set_prevtime(w.prevTime);
    // Looked up with find, since w is const and asking for an unknown flag should not create a
    // list. Such a flag, like a failed result, is answered without goods but still with the
    // refresh count and time.
    auto it = w.lists.find(flag);
    if (result == 0 && it != w.lists.end())
        for (const ShopWorld::Good& g : it->second) {
            ShopItemData* d = a.add_item();
            d->set_id(g.id);
            d->set_count(g.count);
            d->set_boughtcount(g.boughtCount);
        }
    std::string s;
    a.SerializePartialToString(&s);
    return s;
}

// The three repeated fields run in parallel: entry i of each belongs to exchange i, so all three
// must be added together. A plain count request passes an empty list.
std::string goldCount(uint32_t result, uint32_t count, const std::vector<ShopWorld::Exchange>& done) {
    ClickGoldCountAnswer a;
    a.set_result(result);
    a.set_count(count);
    for (const ShopWorld::Exchange& e : done) {
        a.add_multiple(e.multiple);
        a.add_diamonds(e.diamonds);
        a.add_gold(e.gold);
    }
    std::string s;
    a.SerializePartialToString(&s);
    return s;
}

// The n-th exchange of the day as the sample tables price it for a player of `level`.
ShopWorld::Exchange sampleExchange(uint32_t n, uint32_t level) {
    using namespace sample_data;
    // Multiplied in 64 bits, so the product cannot overflow int before it is narrowed for the
    // message.
    const int64_t gold = int64_t{goldExchangeLevelGold(static_cast<int>(level))} * kGoldExchangeMultiple;
    return {static_cast<uint32_t>(kGoldExchangeMultiple), static_cast<uint32_t>(goldExchangePrice(static_cast<int>(n))),
            static_cast<uint32_t>(gold)};
}

}  // namespace

std::map<uint32_t, std::vector<ShopWorld::Good>> ShopWorld::defaultLists() {
    // Each row is id, count, bought count, gold and diamonds: good 1 has 5 left at 90 gold, good 2
    // has 3 left at 18 diamonds, and good 3 has none.
    return {{1, {{1, 5, 0, 90, 0}, {2, 3, 0, 0, 18}, {3, 0, 0, 50, 0}, {4, 9, 0, 80, 0}, {5, 2, 0, 0, 15}, {6, 1, 0, 180, 0}}}};
}

std::vector<ShopAnswers::Frame> ShopAnswers::answer(uint16_t requestId, const std::string& body, uint32_t level) {
    // Handed over before the lock is taken, because goldAnswer and countedAnswer lock the same
    // non-recursive mutex themselves.
    if (requestId == kGoldCount || requestId == kGoldExchange) return goldAnswer(requestId, body, level);
    if (requestId == kHuntCount || requestId == kHuntExchange || requestId == kSoulCount || requestId == kSoulExchange)
        return countedAnswer(requestId, body);
    if (requestId != kList && requestId != kRefresh && requestId != kBuy) return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    if (requestId == kBuy) {
        MallBuyRequest r;
        if (!r.ParsePartialFromString(body)) {
            std::fprintf(stderr, "local_game_server: mall purchase refused (bad body)\n");
            return {};
        }
        // An unknown flag gives an empty list here, so nothing is bought. Buying good 2 of the
        // default list takes its count from 3 to 2, its bought count from 0 to 1, and queues 18
        // diamonds.
        if (m_world.buyResult == 0)
            for (ShopWorld::Good& g : m_world.lists[r.flag()])
                if (g.id == r.id() && g.count > 0) {
                    --g.count;
                    ++g.boughtCount;
                    // A price of 0 means the good does not cost that currency, so no empty charge
                    // is queued.
                    if (g.gold > 0) m_world.charges.emplace_back(kGoldAttr, g.gold);
                    if (g.diamonds > 0) m_world.charges.emplace_back(kDiamondAttr, g.diamonds);
                }
        return PlayerWorldAnswers::framesFor(209, listOf(m_world, m_world.buyResult, r.flag()), modeOf(requestId));
    }
    MallRequest r;
    if (!r.ParsePartialFromString(body)) {
        std::fprintf(stderr, "local_game_server: mall list %u refused (bad body)\n", requestId);
        return {};
    }
    const uint32_t result = requestId == kList ? m_world.listResult : m_world.refreshResult;
    // Counted before the list is built, so the answer already shows the new number.
    if (requestId == kRefresh && result == 0) ++m_world.refreshCount;
    return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), listOf(m_world, result, r.flag()), modeOf(requestId));
}

std::vector<std::pair<uint32_t, uint32_t>> ShopAnswers::takeCharges() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::pair<uint32_t, uint32_t>> taken;
    // The swap empties the queue as it is read, under one lock, so each charge is handed over once
    // and one added meanwhile waits for the next call.
    taken.swap(m_world.charges);
    return taken;
}

std::vector<ShopAnswers::Frame> ShopAnswers::goldAnswer(uint16_t requestId, const std::string& body, uint32_t level) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ShopWorld& w = m_world;
    if (requestId == kGoldCount)
        return PlayerWorldAnswers::framesFor(250, goldCount(w.goldCountResult, w.goldExchanges, {}), modeOf(requestId));
    ClickGoldExchangeRequest r;
    // One request makes 1 to 10 exchanges; any other count gets no answer and changes nothing.
    if (!r.ParsePartialFromString(body) || r.count() == 0 || r.count() > 10) {
        std::fprintf(stderr, "local_game_server: gold exchange refused (bad body)\n");
        return {};
    }
    std::vector<ShopWorld::Exchange> done;
    if (w.goldExchangeResult == 0) {
        for (uint32_t i = 0; i < r.count(); ++i) {
            if (!w.exchanges.empty()) {
                // The world's own entries are used up first, and each is removed once used.
                done.push_back(w.exchanges.front());
                w.exchanges.erase(w.exchanges.begin());
            } else {
                // goldExchanges still holds the count before this request. With 3 made today and a
                // count of 2, these are the 4th and 5th; had the first come from the world's
                // entries, the second would still be priced as the 5th.
                done.push_back(sampleExchange(w.goldExchanges + i + 1, level));
            }
        }
        // Raised only after the loop, whose numbering depends on the old value.
        w.goldExchanges += r.count();
        uint32_t diamonds = 0, gold = 0;
        for (const ShopWorld::Exchange& e : done) {
            diamonds += e.diamonds;
            gold += e.gold;
        }
        // The whole request is queued as one sum per currency, and a sum of 0 is not queued.
        if (diamonds > 0) w.charges.emplace_back(kDiamondAttr, diamonds);
        if (gold > 0) w.gains.emplace_back(kGoldAttr, gold);
    }
    return PlayerWorldAnswers::framesFor(252, goldCount(w.goldExchangeResult, w.goldExchanges, done), modeOf(requestId));
}

std::vector<std::pair<uint32_t, uint32_t>> ShopAnswers::takeGains() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::pair<uint32_t, uint32_t>> taken;
    taken.swap(m_world.gains);
    return taken;
}

std::vector<ShopAnswers::Frame> ShopAnswers::countedAnswer(uint16_t requestId, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The two kinds share this code and differ in the counters they use and in whether the gain
    // reaches the purse.
    const bool hunts = requestId == kHuntCount || requestId == kHuntExchange;
    ShopWorld::Counted& c = hunts ? m_world.hunts : m_world.souls;
    if (requestId == kHuntCount || requestId == kSoulCount)
        return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), goldCount(c.countResult, c.made, {}), modeOf(requestId));
    ClickGoldExchangeRequest r;
    if (!r.ParsePartialFromString(body) || r.count() == 0 || r.count() > 10) {
        std::fprintf(stderr, "local_game_server: purchase %u refused (bad body)\n", requestId);
        return {};
    }
    std::vector<ShopWorld::Exchange> done;
    if (c.exchangeResult == 0) {
        uint32_t diamonds = 0, gained = 0;
        for (uint32_t i = 0; i < r.count(); ++i) {
            // The fallback is a copy, so plain keeps its figures however often it is used.
            ShopWorld::Exchange e = c.plain;
            if (!c.exchanges.empty()) {
                e = c.exchanges.front();
                c.exchanges.erase(c.exchanges.begin());
            }
            done.push_back(e);
            // With the default entries, 3 hunting purchases cost 30 diamonds and report 42 draws;
            // 3 soul purchases cost 60 and give 150.
            diamonds += e.diamonds;
            gained += e.gold;
        }
        c.made += r.count();
        if (diamonds > 0) m_world.charges.emplace_back(kDiamondAttr, diamonds);
        // Draws are kept by the hunting area, not the purse: only dragon soul is given here.
        if (gained > 0 && !hunts) m_world.gains.emplace_back(kDragonSoulAttr, gained);
    }
    return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), goldCount(c.exchangeResult, c.made, done), modeOf(requestId));
}

void ShopAnswers::purchased(const std::string& body) {
    PropBuyRequest r;
    // Other goods are ignored here, and the parsing needs no lock as it touches nothing shared.
    if (!r.ParsePartialFromString(body) || r.id() != kStaminaItem) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The price is for the purchase, not for each unit: a count of 60 charges 50 diamonds, gives
    // 60 stamina and raises the bought counter by 1.
    if (m_world.staminaPrice > 0) m_world.charges.emplace_back(kDiamondAttr, m_world.staminaPrice);
    m_world.gains.emplace_back(kStaminaAttr, r.count());
    m_world.gains.emplace_back(kStaminaBoughtAttr, 1);
}

#include "HoldingsStones.h"

#include <algorithm>

#include "CommonAnswer.pb.h"
#include "LieMingAnswer.pb.h"
#include "LieMingLevelAnswer.pb.h"
#include "LieMingRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "MinggeAnswer.pb.h"
#include "MinggeLockBuyRequest.pb.h"
#include "MinggePickupRequest.pb.h"
#include "MinggeSellAnswer.pb.h"
#include "MinggeSellRequest.pb.h"

namespace holdings_stones {
namespace {

constexpr uint32_t kStoneBag = 5, kField = 7, kAll = 255;
constexpr uint32_t kFieldPlaces = 18, kBagPlaces = 24, kJunk = 8001;

using Stones = std::vector<HoldingsWorld::Stone>;

std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

AnswerFrame bagFrame(const HoldingsWorld& w, uint32_t type) {
    ListBagAnswer a;
    a.set_bagtype(type);
    a.set_result(0);
    auto it = w.bags.find(type);
    if (it != w.bags.end()) {
        a.set_validitembagnum(it->second.capacity);
        for (const HoldingsWorld::Stone& s : it->second.stones) {
            BagMinggeProp* p = a.add_mingge();
            p->set_pos(s.pos);
            p->set_id(s.id);
            p->set_level(s.level);
            p->set_exp(s.exp);
            p->set_locked(s.locked);
        }
    }
    return {27, bytesOf(a), false};
}

// The smallest place below `places` no stone holds; `places` when all are taken.
uint32_t freePlace(const Stones& stones, uint32_t places) {
    for (uint32_t p = 0; p < places; ++p)
        if (std::none_of(stones.begin(), stones.end(), [p](const HoldingsWorld::Stone& s) { return s.pos == p; }))
            return p;
    return places;
}

void addData(MinggeAnswer& a, const HoldingsWorld::Stone& s) {
    MinggeData* d = a.add_data();
    d->set_pos(s.pos);
    d->set_id(s.id);
    d->set_lv(s.level);
}

std::vector<AnswerFrame> hunt(HoldingsWorld& w, const std::string& body) {
    LieMingRequest r;
    r.ParsePartialFromString(body);
    LieMingAnswer a;
    a.set_result(w.hunting.huntResult);
    a.set_level(w.hunting.litMask);
    a.set_num(0);
    a.set_pos(0);
    if (w.hunting.huntResult != 0) return {{114, bytesOf(a), false}};
    Stones& field = w.bags[kField].stones;
    for (const auto& [id, level] : w.hunting.seeds) {
        const uint32_t p = freePlace(field, kFieldPlaces);
        if (p == kFieldPlaces) break;
        field.push_back({p, id, level, 0, 0});
        a.set_num(a.num() + 1);
    }
    return {{114, bytesOf(a), false}, bagFrame(w, kField)};
}

// Junk stays on the field for the sale; the rest goes to the bag while it has room.
std::vector<AnswerFrame> pickUp(HoldingsWorld& w, const std::string& body) {
    MinggePickupRequest r;
    r.ParsePartialFromString(body);
    MinggeAnswer a;
    Stones& field = w.bags[kField].stones;
    Stones& bag = w.bags[kStoneBag].stones;
    a.set_result(w.hunting.pickUpResult);
    if (a.result() == 0 && bag.size() >= kBagPlaces) a.set_result(HoldingsWorld::kStoneBagFull);
    if (a.result() != 0) return {{116, bytesOf(a), false}};
    for (auto it = field.begin(); it != field.end();) {
        const bool wanted = (r.pos() == kAll || it->pos == r.pos()) && it->id != kJunk;
        if (!wanted || bag.size() >= kBagPlaces) {
            ++it;
            continue;
        }
        addData(a, *it);
        HoldingsWorld::Stone moved = *it;
        moved.pos = freePlace(bag, kBagPlaces);
        bag.push_back(moved);
        it = field.erase(it);
    }
    return {{116, bytesOf(a), false}, bagFrame(w, kStoneBag), bagFrame(w, kField)};
}

std::vector<AnswerFrame> sell(HoldingsWorld& w, const std::string& body) {
    MinggeSellRequest r;
    r.ParsePartialFromString(body);
    MinggeSellAnswer a;
    a.set_result(w.hunting.sellResult);
    a.set_gold(w.hunting.sellGold);
    if (a.result() != 0) return {{126, bytesOf(a), false}};
    Stones& field = w.bags[kField].stones;
    for (auto it = field.begin(); it != field.end();) {
        if (r.pos() != kAll && it->pos != r.pos()) {
            ++it;
            continue;
        }
        MinggeData* d = a.add_data();
        d->set_pos(it->pos);
        d->set_id(it->id);
        d->set_lv(it->level);
        it = field.erase(it);
    }
    return {{126, bytesOf(a), false}, bagFrame(w, kField)};
}

std::vector<AnswerFrame> levels(HoldingsWorld& w, const std::string&) {
    LieMingLevelAnswer a;
    a.set_result(w.hunting.levelResult);
    a.set_level(w.hunting.litMask);
    return {{128, bytesOf(a), false}};
}

std::vector<AnswerFrame> unlock(HoldingsWorld& w, const std::string& body) {
    MinggeLockBuyRequest r;
    r.ParsePartialFromString(body);
    CommonAnswer a;
    a.set_result(w.hunting.unlockResult);
    if (a.result() == 0 && r.level() >= 1 && r.level() <= 5) w.hunting.litMask |= 1u << (r.level() - 1);
    return {{132, bytesOf(a), false}};
}

// Better stones first: quality is the client's business, so the server orders by id, then level.
std::vector<AnswerFrame> sortBag(HoldingsWorld& w, const std::string&) {
    Stones& bag = w.bags[kStoneBag].stones;
    std::stable_sort(bag.begin(), bag.end(), [](const HoldingsWorld::Stone& a, const HoldingsWorld::Stone& b) {
        return a.id != b.id ? a.id > b.id : a.level > b.level;
    });
    for (uint32_t p = 0; p < bag.size(); ++p) bag[p].pos = p;
    return {bagFrame(w, kStoneBag)};
}

struct Route {
    uint16_t request;
    std::vector<AnswerFrame> (*build)(HoldingsWorld&, const std::string&);
};
constexpr Route kRoutes[] = {{113, hunt}, {115, pickUp}, {125, sell}, {127, levels}, {131, unlock}, {401, sortBag}};

}  // namespace

bool handles(uint16_t requestId) {
    return std::any_of(std::begin(kRoutes), std::end(kRoutes), [requestId](const Route& r) { return r.request == requestId; });
}

std::vector<AnswerFrame> answer(HoldingsWorld& w, uint16_t requestId, const std::string& body, AnswerMode mode) {
    for (const Route& r : kRoutes) {
        if (r.request != requestId) continue;
        if (mode == AnswerMode::Withhold) return {};
        std::vector<AnswerFrame> frames = r.build(w, body);
        if (mode == AnswerMode::Normal || frames.empty()) return frames;
        std::vector<AnswerFrame> out = PlayerWorldAnswers::framesFor(frames[0].id, frames[0].body, mode);
        out.insert(out.end(), frames.begin() + 1, frames.end());
        return out;
    }
    return {};
}

uint32_t cost(const HoldingsWorld& w, uint16_t requestId, const std::string& body) {
    if (requestId != 113 || w.hunting.huntResult != 0) return 0;
    LieMingRequest r;
    r.ParsePartialFromString(body);
    auto it = w.hunting.huntGold.find(r.level());
    return it == w.hunting.huntGold.end() ? 0 : it->second;
}

std::vector<uint16_t> requestIds() {
    std::vector<uint16_t> ids;
    for (const Route& r : kRoutes) ids.push_back(r.request);
    return ids;
}

}  // namespace holdings_stones

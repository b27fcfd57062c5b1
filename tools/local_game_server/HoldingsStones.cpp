/*
 * Runs stone requests against three bags of the world: the field where hunted stones land, the
 * stone bag and the worn places. A route picks the builder, which reads the body and settles a
 * result code; builders that change a bag also return its fresh list. A stone's place is its pos
 * field and not its index in the vector, so lookups search by pos and the code has to keep places
 * within a bag distinct. Gold is not deducted here; cost tells the caller the price of a hunt.
 */
#include "HoldingsStones.h"

#include <algorithm>

#include "CommonAnswer.pb.h"
#include "LieMingAnswer.pb.h"
#include "LieMingLevelAnswer.pb.h"
#include "LieMingRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "MinggeAnswer.pb.h"
#include "MinggeInstallAnswer.pb.h"
#include "MinggeInstallRequest.pb.h"
#include "MinggeLockerRequest.pb.h"
#include "MinggeMergeAnswer.pb.h"
#include "MinggeMergeRequest.pb.h"
#include "MinggeMoveRequest.pb.h"
#include "MinggeUninstallAnswer.pb.h"
#include "MinggeUninstallRequest.pb.h"
#include "MinggeLockBuyRequest.pb.h"
#include "MinggePickupRequest.pb.h"
#include "MinggeSellAnswer.pb.h"
#include "MinggeSellRequest.pb.h"

namespace holdings_stones {
namespace {

// kAll is a requested position that means the whole bag; it lies above the place counts below, so
// it cannot collide with a real place.
constexpr uint32_t kStoneBag = 5, kWorn = 6, kField = 7, kAll = 255;
constexpr uint32_t kFieldPlaces = 18, kBagPlaces = 24, kWornPlaces = 8, kJunk = 8001;

using Stones = std::vector<HoldingsWorld::Stone>;

std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

// Sends the whole bag and not a change, so it has to be built after the bag was edited. A type the
// world lacks gives an empty list without a capacity.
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
        // A full field ends the hunt early without an error: with 16 of 18 places taken and 4
        // seeds, 2 stones land and num is 2.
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
    // A bag is refused only if full at the start. One that fills up midway leaves the remaining
    // stones on the field: with 23 of 24 places used and 255 asked, one stone moves and the result
    // stays 0.
    if (a.result() == 0 && bag.size() >= kBagPlaces) a.set_result(HoldingsWorld::kStoneBagFull);
    if (a.result() != 0) return {{116, bytesOf(a), false}};
    for (auto it = field.begin(); it != field.end();) {
        const bool wanted = (r.pos() == kAll || it->pos == r.pos()) && it->id != kJunk;
        if (!wanted || bag.size() >= kBagPlaces) {
            ++it;
            continue;
        }
        // Recorded before the move, so the answer names the place on the field and not the one in
        // the bag.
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
    // The gold is an amount set in the world, sent with a refusal too and not summed from the
    // stones sold.
    a.set_gold(w.hunting.sellGold);
    if (a.result() != 0) return {{126, bytesOf(a), false}};
    Stones& field = w.bags[kField].stones;
    for (auto it = field.begin(); it != field.end();) {
        // Unlike pickUp this has no junk test, so 255 clears the whole field.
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
    // Level 1 is bit 0, so level 3 adds 4 to the mask. The range test keeps the shift count valid,
    // and a level already lit stays lit.
    if (a.result() == 0 && r.level() >= 1 && r.level() <= 5) w.hunting.litMask |= 1u << (r.level() - 1);
    return {{132, bytesOf(a), false}};
}

// Better stones first: quality is the client's business, so the server orders by id, then level.
std::vector<AnswerFrame> sortBag(HoldingsWorld& w, const std::string&) {
    Stones& bag = w.bags[kStoneBag].stones;
    // Stones equal in both keep their order. Id 5 level 1, id 9 level 2 and id 9 level 4 become
    // 9/4, 9/2, 5/1.
    std::stable_sort(bag.begin(), bag.end(), [](const HoldingsWorld::Stone& a, const HoldingsWorld::Stone& b) {
        return a.id != b.id ? a.id > b.id : a.level > b.level;
    });
    // The new order shows only through pos, so places are renumbered from 0, which also closes
    // gaps.
    for (uint32_t p = 0; p < bag.size(); ++p) bag[p].pos = p;
    return {bagFrame(w, kStoneBag)};
}


// The stone at a place of a bag, or null.
HoldingsWorld::Stone* stoneAt(HoldingsWorld& w, uint32_t type, uint32_t pos) {
    for (HoldingsWorld::Stone& s : w.bags[type].stones)
        if (s.pos == pos) return &s;
    return nullptr;
}

// Gives 0 for the field and unknown types, which makes the place checks of merge and move refuse
// them.
uint32_t placesOf(uint32_t type) { return type == kWorn ? kWornPlaces : type == kStoneBag ? kBagPlaces : 0; }

// Moves the stone at `from` of one bag to the empty place `to` of another.
void carry(HoldingsWorld& w, uint32_t fromType, uint32_t from, uint32_t toType, uint32_t to) {
    // The target place is not tested here; callers do it, since a taken one would leave two stones
    // on the same pos.
    Stones& source = w.bags[fromType].stones;
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (it->pos != from) continue;
        HoldingsWorld::Stone moved = *it;
        moved.pos = to;
        // The stone was copied first because erase invalidates the iterator; for the same reason
        // the function returns without going on with the loop.
        source.erase(it);
        w.bags[toType].stones.push_back(moved);
        return;
    }
}

// The source must hold a stone, and the target place must be empty and within its bag. These
// checks come before carry, so a refusal changes no bag.
template <class Answer>
std::vector<AnswerFrame> carryAnswer(HoldingsWorld& w, uint16_t answerId, uint32_t result, uint32_t fromType,
                                     uint32_t from, uint32_t toType, uint32_t to) {
    Answer a;
    a.set_bagtype(toType);
    if (result == 0 && (stoneAt(w, fromType, from) == nullptr || stoneAt(w, toType, to) != nullptr || to >= placesOf(toType)))
        result = HoldingsWorld::kBadStonePlace;
    a.set_result(result);
    if (result != 0) return {{answerId, bytesOf(a), false}};
    carry(w, fromType, from, toType, to);
    return {{answerId, bytesOf(a), false}, bagFrame(w, kStoneBag), bagFrame(w, kWorn)};
}

std::vector<AnswerFrame> install(HoldingsWorld& w, const std::string& body) {
    MinggeInstallRequest r;
    r.ParsePartialFromString(body);
    return carryAnswer<MinggeInstallAnswer>(w, 118, w.hunting.installResult, kStoneBag, r.src_pos(), kWorn, r.dst_pos());
}

// Makes the checks of carryAnswer with the bags reversed; the bag type answered is the one the
// stone goes to, on a refusal too.
std::vector<AnswerFrame> uninstall(HoldingsWorld& w, const std::string& body) {
    MinggeUninstallRequest r;
    r.ParsePartialFromString(body);
    MinggeUninstallAnswer a;
    a.set_bagtype(kStoneBag);
    uint32_t result = w.hunting.uninstallResult;
    if (result == 0 && (stoneAt(w, kWorn, r.src_pos()) == nullptr || stoneAt(w, kStoneBag, r.dst_pos()) != nullptr ||
                        r.dst_pos() >= kBagPlaces))
        result = HoldingsWorld::kBadStonePlace;
    a.set_result(result);
    if (result != 0) return {{120, bytesOf(a), false}};
    carry(w, kWorn, r.src_pos(), kStoneBag, r.dst_pos());
    return {{120, bytesOf(a), false}, bagFrame(w, kStoneBag), bagFrame(w, kWorn)};
}

// Every source (all unlocked stones of the source bag but the target for 255) feeds the target.
std::vector<AnswerFrame> merge(HoldingsWorld& w, const std::string& body) {
    MinggeMergeRequest r;
    r.ParsePartialFromString(body);
    MinggeMergeAnswer a;
    a.set_bagtype(r.dst_bagtype());
    uint32_t result = w.hunting.mergeResult;
    HoldingsWorld::Stone* target = placesOf(r.dst_bagtype()) ? stoneAt(w, r.dst_bagtype(), r.dst_pos()) : nullptr;
    const bool all = r.src_pos() == kAll;
    // Refuses a missing target, a source bag without places, a named source place that is empty,
    // and a stone fed to itself. With 255, having nothing to feed is no error: the merge succeeds
    // and gains 0.
    if (result == 0 && (target == nullptr || placesOf(r.src_bagtype()) == 0 ||
                        (!all && stoneAt(w, r.src_bagtype(), r.src_pos()) == nullptr) ||
                        (r.src_bagtype() == r.dst_bagtype() && r.src_pos() == r.dst_pos())))
        result = HoldingsWorld::kBadStonePlace;
    a.set_result(result);
    if (result != 0) return {{122, bytesOf(a), false}};
    // Copied because erasing sources from the target's own bag shifts the vector, after which
    // target may point at another stone; the loop is followed by a new search by place.
    const HoldingsWorld::Stone kept = *target;
    int32_t gained = 0;
    Stones& sources = w.bags[r.src_bagtype()].stones;
    for (auto it = sources.begin(); it != sources.end();) {
        const bool isTarget = r.src_bagtype() == r.dst_bagtype() && it->pos == kept.pos;
        const bool fed = all ? !it->locked && !isTarget : it->pos == r.src_pos();
        if (!fed) {
            ++it;
            continue;
        }
        // Sources with 30 and 10 exp and a mergeExp of 5 give 35 + 15 = 50 in total.
        gained += static_cast<int32_t>(it->exp + w.hunting.mergeExp);
        it = sources.erase(it);
    }
    if (HoldingsWorld::Stone* t = stoneAt(w, r.dst_bagtype(), kept.pos)) t->exp += static_cast<uint32_t>(gained);
    return {{122, bytesOf(a), false}, bagFrame(w, kStoneBag), bagFrame(w, kWorn)};
}

std::vector<AnswerFrame> lock(HoldingsWorld& w, const std::string& body) {
    MinggeLockerRequest r;
    r.ParsePartialFromString(body);
    CommonAnswer a;
    uint32_t result = w.hunting.lockResult;
    HoldingsWorld::Stone* stone = stoneAt(w, kStoneBag, r.pos());
    if (result == 0 && stone == nullptr) result = HoldingsWorld::kBadStonePlace;
    a.set_result(result);
    if (result != 0) return {{124, bytesOf(a), false}};
    // A toggle, so the same request sent twice restores the lock. stone cannot be null here, as a
    // null one was refused above.
    stone->locked = stone->locked ? 0 : 1;
    return {{124, bytesOf(a), false}, bagFrame(w, kStoneBag)};
}

std::vector<AnswerFrame> move(HoldingsWorld& w, const std::string& body) {
    MinggeMoveRequest r;
    r.ParsePartialFromString(body);
    CommonAnswer a;
    uint32_t result = w.hunting.moveResult;
    const uint32_t places = placesOf(r.bagtype());
    HoldingsWorld::Stone* source = places ? stoneAt(w, r.bagtype(), r.src_pos()) : nullptr;
    // A taken target place is allowed, unlike in install, because the two stones trade places.
    if (result == 0 && (source == nullptr || r.dst_pos() >= places)) result = HoldingsWorld::kBadStonePlace;
    a.set_result(result);
    if (result != 0) return {{130, bytesOf(a), false}};
    // Looked up before source moves, or the search could find source itself. Moving 2 to 7 puts
    // the stone from 7 on 2; moving a stone onto its own place changes nothing.
    if (HoldingsWorld::Stone* taken = stoneAt(w, r.bagtype(), r.dst_pos())) taken->pos = r.src_pos();
    source->pos = r.dst_pos();
    return {{130, bytesOf(a), false}, bagFrame(w, r.bagtype())};
}

struct Route {
    uint16_t request;
    std::vector<AnswerFrame> (*build)(HoldingsWorld&, const std::string&);
};
constexpr Route kRoutes[] = {{113, hunt},   {115, pickUp},  {117, install}, {119, uninstall}, {121, merge}, {123, lock},
                             {125, sell},   {127, levels},  {129, move},    {131, unlock},    {401, sortBag}};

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
        // The mode applies to the first frame alone, and the bag lists after it go out as built.
        // The builder has already run, so its changes to the world stand whatever becomes of the
        // answer.
        std::vector<AnswerFrame> out = PlayerWorldAnswers::framesFor(frames[0].id, frames[0].body, mode);
        out.insert(out.end(), frames.begin() + 1, frames.end());
        return out;
    }
    return {};
}

// Hunting (113) alone has a price, looked up by the level asked for; a refused hunt or a level
// without an entry costs 0. Nothing is changed, so asking does not start a hunt.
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

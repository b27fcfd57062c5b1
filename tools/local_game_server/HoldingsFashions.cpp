/*
 * Handles the fashion requests against a HoldingsWorld in two steps: apply makes the change and
 * returns the gold to charge, then answer builds the frames from the changed world. The outcome
 * travels between them in lastFashionResult, so apply has to run first for each request. Wearing
 * is the exception: it changes nothing here, is judged by wearResult, and reports the new look
 * through lookAfter. Materials come from one bag, which is sent again after each successful
 * change.
 */
#include "HoldingsFashions.h"

#include <algorithm>

#include "CommonAnswer.pb.h"
#include "ListBagAnswer.pb.h"
#include "SkinCommonAnswer.pb.h"
#include "SkinCommonRequest.pb.h"
#include "SkinEquipIntensifyRequest.pb.h"
#include "SkinInitAnswer.pb.h"
#include "SkinMaterialComposeRequest.pb.h"

namespace holdings_fashions {
namespace {

// Each answer's id is its request's plus one, which answer relies on when it builds the id.
constexpr uint16_t kList = 804, kActivate = 806, kStarUp = 808, kPiece = 810, kWear = 812, kCompose = 814;
constexpr uint16_t kBagList = 27;
constexpr uint32_t kSkinBag = 14;

template <class M>
std::string bytesOf(const M& m) {
    std::string out;
    m.SerializePartialToString(&out);
    return out;
}

uint32_t skinOf(const std::string& body) {
    SkinCommonRequest r;
    r.ParsePartialFromString(body);
    return r.skinid();
}

// A template so that a const world gives a const pointer and a mutable one a pointer apply can
// write through. The pointer goes into w.fashions and does not outlive an addition to it.
template <class World>
auto* owned(World& w, uint32_t id) {
    auto it = std::find_if(w.fashions.begin(), w.fashions.end(), [&](const HoldingsWorld::Fashion& f) { return f.id == id; });
    return it != w.fashions.end() ? &*it : nullptr;
}

// Creates the bag, empty, if the world has none yet. skinBag works on a const world and has to
// look it up instead.
std::vector<HoldingsWorld::Item>& skinItems(HoldingsWorld& w) { return w.bags[kSkinBag].items; }

// Adds up all stacks of the item, since the same item may lie in several positions.
uint32_t held(HoldingsWorld& w, uint32_t itemId) {
    uint32_t n = 0;
    for (const HoldingsWorld::Item& i : skinItems(w)) n += i.id == itemId ? i.num : 0;
    return n;
}

// Empties stacks from the front and removes those that reach 0: taking 7 from stacks of 5 and 4
// erases the first and leaves 2 in the second. It stops quietly when the bag runs out, so pay
// checks held beforehand.
void take(HoldingsWorld& w, uint32_t itemId, uint32_t count) {
    std::vector<HoldingsWorld::Item>& items = skinItems(w);
    for (auto it = items.begin(); it != items.end() && count > 0;) {
        if (it->id != itemId) {
            ++it;
            continue;
        }
        const uint32_t n = std::min(count, it->num);
        it->num -= n;
        count -= n;
        it = it->num == 0 ? items.erase(it) : it + 1;
    }
}

// Adds to the first stack of the item, or opens a new one.
void give(HoldingsWorld& w, uint32_t itemId, uint32_t count) {
    std::vector<HoldingsWorld::Item>& items = skinItems(w);
    for (HoldingsWorld::Item& i : items)
        if (i.id == itemId) {
            i.num += count;
            return;
        }
    // Finds the lowest unused position: with 0, 1 and 3 taken the new stack goes to 2. The search
    // ends because n stacks can fill at most n positions.
    uint32_t free = 0;
    while (std::any_of(items.begin(), items.end(), [&](const HoldingsWorld::Item& i) { return i.pos == free; })) ++free;
    items.push_back({free, itemId, count});
}

// The step's gold and `times` its material, or the refusal that leaves everything as it was.
uint32_t pay(HoldingsWorld& w, const HoldingsWorld::FashionStep& step, uint32_t gold, uint64_t times = 1) {
    // Multiplied in 64 bits because the request chooses the number of times: 3 pieces times
    // 2000000000 would wrap in 32 bits and pass as a small need. The casts below lose nothing, as
    // both amounts have been checked against 32-bit holdings.
    const uint64_t material = uint64_t{step.count} * times, cost = uint64_t{step.gold} * times;
    // Gold is checked first, so a player short of both is told about the gold. Both checks come
    // before take, and the gold itself is not deducted here but returned for the caller to charge.
    if (gold < cost) {
        w.lastFashionResult = HoldingsWorld::kShortOfGold;
        return 0;
    }
    if (held(w, step.material) < material) {
        w.lastFashionResult = HoldingsWorld::kShortOfMaterial;
        return 0;
    }
    take(w, step.material, static_cast<uint32_t>(material));
    return static_cast<uint32_t>(cost);
}

// Pieces are sent as levels without their ids, so their order in f.pieces is what tells them
// apart.
void protoOf(const HoldingsWorld::Fashion& f, ProtoSkinData* d) {
    d->set_skinid(f.id);
    d->set_starlevel(f.star);
    for (const HoldingsWorld::FashionPiece& p : f.pieces) d->add_equiplevel(p.level);
    d->set_effect1(f.effect);
    d->set_fc(f.fc);
}

std::string skinBag(const HoldingsWorld& w) {
    ListBagAnswer a;
    a.set_result(0);
    a.set_bagtype(kSkinBag);
    auto it = w.bags.find(kSkinBag);
    a.set_validitembagnum(it == w.bags.end() ? 0 : it->second.capacity);
    if (it != w.bags.end())
        for (const HoldingsWorld::Item& i : it->second.items) {
            BagItemProp* p = a.add_item();
            p->set_pos(i.pos);
            p->set_id(i.id);
            p->set_num(i.num);
        }
    return bytesOf(a);
}

// Id 0 stands for wearing no fashion and needs no ownership. Both answer and lookAfter ask this,
// so the reply and the look cannot disagree.
uint32_t wearResult(const HoldingsWorld& w, uint32_t id) {
    if (w.fashionResult != 0) return w.fashionResult;
    return id == 0 || owned(w, id) != nullptr ? 0 : HoldingsWorld::kNoSuchFashion;
}

}  // namespace

// Has to name the same ids as requestIds below. apply treats an id it does not recognise as a
// compose request, so callers should ask this first.
bool handles(uint16_t id) {
    return id == kList || id == kActivate || id == kStarUp || id == kPiece || id == kWear || id == kCompose;
}

std::vector<uint16_t> requestIds() { return {kList, kActivate, kStarUp, kPiece, kWear, kCompose}; }

uint32_t apply(HoldingsWorld& w, uint16_t requestId, const std::string& body, uint32_t gold) {
    // Starts from the result the test has set, which clears the previous request's outcome. If it
    // is a refusal, the request stops below with no change and no cost.
    w.lastFashionResult = w.fashionResult;
    if (requestId == kList || requestId == kWear || w.lastFashionResult != 0) return 0;
    const auto none = [&] {
        w.lastFashionResult = HoldingsWorld::kNoSuchFashion;
        return 0u;
    };
    if (requestId == kActivate || requestId == kStarUp) {
        const uint32_t id = skinOf(body);
        HoldingsWorld::Fashion* f = owned(w, id);
        // Activating needs a fashion not yet owned, a star up one that is; the other two
        // combinations are refused.
        if ((requestId == kActivate) != (f == nullptr)) return none();
        // Steps are keyed by the star they lead to: activation uses star 0, and a fashion at star
        // 2 looks for star 3. A missing entry means there is no further step, and the request is
        // refused.
        const auto step = w.fashionSteps.find({id, f != nullptr ? f->star + 1 : 0});
        if (step == w.fashionSteps.end()) return none();
        const uint32_t cost = pay(w, step->second, gold);
        // Success is read from the result and not from the cost, because a step may be free and
        // return 0 as well.
        if (w.lastFashionResult != 0) return 0;
        if (f != nullptr) ++f->star;
        else w.fashions.push_back({id, 0, {}, 0, 0});
        return cost;
    }
    if (requestId == kPiece) {
        SkinEquipIntensifyRequest r;
        r.ParsePartialFromString(body);
        HoldingsWorld::Fashion* f = owned(w, r.skinid());
        if (f == nullptr) return none();
        auto piece = std::find_if(f->pieces.begin(), f->pieces.end(),
                                  [&](const HoldingsWorld::FashionPiece& p) { return p.id == r.equipid(); });
        if (piece == f->pieces.end()) return none();
        // Keyed by piece id and the level being reached, so a piece at level 4 needs an entry for
        // 5. The level is raised after the payment has gone through.
        const auto step = w.pieceSteps.find({piece->id, piece->level + 1});
        if (step == w.pieceSteps.end()) return none();
        const uint32_t cost = pay(w, step->second, gold);
        if (w.lastFashionResult != 0) return 0;
        ++piece->level;
        return cost;
    }
    SkinMaterialComposeRequest r;
    r.ParsePartialFromString(body);
    const auto recipe = w.fashionRecipes.find(r.id());
    // A count of 0 would pay nothing and still open an empty stack, so it is refused like an
    // unknown recipe.
    if (recipe == w.fashionRecipes.end() || r.num() == 0) return none();
    // Composing is all or nothing: a recipe of 3 material and 100 gold made twice needs 6 and 200,
    // and being short of either makes none.
    const uint32_t cost = pay(w, recipe->second, gold, r.num());
    if (w.lastFashionResult != 0) return 0;
    give(w, r.id(), r.num());
    return cost;
}

std::vector<AnswerFrame> answer(const HoldingsWorld& w, uint16_t requestId, const std::string& body, AnswerMode mode) {
    if (mode == AnswerMode::Withhold) return {};
    if (requestId == kList) {
        SkinInitAnswer a;
        a.set_result(w.lastFashionResult);
        if (a.result() == 0)
            for (const HoldingsWorld::Fashion& f : w.fashions) protoOf(f, a.add_list());
        return PlayerWorldAnswers::framesFor(805, bytesOf(a), mode);
    }
    if (requestId == kWear) {
        CommonAnswer a;
        a.set_result(wearResult(w, skinOf(body)));
        return PlayerWorldAnswers::framesFor(813, bytesOf(a), mode);
    }
    std::vector<AnswerFrame> frames;
    if (requestId == kActivate || requestId == kStarUp) {
        SkinCommonAnswer a;
        a.set_result(w.lastFashionResult);
        // The data block is filled on a refusal too. A fashion just activated is found because
        // apply has added it already; one that is not owned is sent as star 0 without pieces.
        const uint32_t id = skinOf(body);
        if (const HoldingsWorld::Fashion* f = owned(w, id)) protoOf(*f, a.mutable_data());
        else protoOf({id, 0, {}, 0, 0}, a.mutable_data());
        frames = PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), bytesOf(a), mode);
    } else {
        CommonAnswer a;
        a.set_result(w.lastFashionResult);
        frames = PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), bytesOf(a), mode);
    }
    // A success has spent material or added an item, so the whole bag follows the answer. A
    // refusal changed nothing and sends no bag.
    if (w.lastFashionResult == 0) frames.push_back({kBagList, skinBag(w), false});
    return frames;
}

// Gives the look to show after an accepted wear request, and nothing for other requests or a
// refusal. Id 0, or a fashion without an avatar entry, falls back to the plain avatar.
std::optional<Look> lookAfter(const HoldingsWorld& w, uint16_t requestId, const std::string& body) {
    if (requestId != kWear) return std::nullopt;
    const uint32_t id = skinOf(body);
    if (wearResult(w, id) != 0) return std::nullopt;
    const auto avatar = w.fashionAvatars.find(id);
    return Look{id, id != 0 && avatar != w.fashionAvatars.end() ? avatar->second : w.plainAvatar};
}

}  // namespace holdings_fashions

/*
 * Activates pets and raises their degree in two steps: apply checks and carries out the request,
 * and answer, called next, reports the outcome kept in lastPetResult with the pet as it then
 * stands. A step found by pet id and current degree sets the gold and materials. Materials leave
 * the world's bags here, while the gold is returned for the caller to deduct.
 */
#include "HoldingsPets.h"

#include <algorithm>

#include "PetActivateAnswer.pb.h"
#include "PetActivateRequest.pb.h"
#include "PetUpgradeDegreeAnswer.pb.h"
#include "PetUpgradeDegreeRequest.pb.h"

namespace holdings_pets {
namespace {

constexpr uint16_t kActivate = 727, kActivated = 728, kRaise = 729, kRaised = 730;
constexpr uint32_t kPetItemMin = 105001, kPetItemMax = 109900;

std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

uint32_t idOf(uint16_t requestId, const std::string& body) {
    if (requestId == kActivate) {
        PetActivateRequest r;
        r.ParsePartialFromString(body);
        return r.id();
    }
    PetUpgradeDegreeRequest r;
    r.ParsePartialFromString(body);
    return r.id();
}

// The pointer goes into the pets vector, so adding a pet may invalidate it.
HoldingsWorld::Pet* owned(HoldingsWorld& w, uint32_t id) {
    auto it = std::find_if(w.pets.begin(), w.pets.end(), [&](const HoldingsWorld::Pet& p) { return p.id == id; });
    return it != w.pets.end() ? &*it : nullptr;
}

// Ids 105001 to 109900, both ends included, are kept in bag 12 and the rest in bag 1.
std::vector<HoldingsWorld::Item>& bagOf(HoldingsWorld& w, uint32_t itemId) {
    return w.bags[itemId >= kPetItemMin && itemId <= kPetItemMax ? 12 : 1].items;
}

// An item may be spread over several stacks, so they are summed: stacks of 3 and 4 count as 7.
uint32_t held(HoldingsWorld& w, uint32_t itemId) {
    uint32_t n = 0;
    for (const HoldingsWorld::Item& i : bagOf(w, itemId)) n += i.id == itemId ? i.num : 0;
    return n;
}

// Empties stacks from the front and erases those that reach 0: taking 5 from stacks of 3 and 4
// leaves one of 2. A shortage is not reported, so held is asked first.
void take(HoldingsWorld& w, uint32_t itemId, uint32_t count) {
    std::vector<HoldingsWorld::Item>& items = bagOf(w, itemId);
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

}  // namespace

bool handles(uint16_t requestId) { return requestId == kActivate || requestId == kRaise; }

std::vector<uint16_t> requestIds() { return {kActivate, kRaise}; }

uint32_t apply(HoldingsWorld& w, uint16_t requestId, const std::string& body, uint32_t gold) {
    const uint32_t id = idOf(requestId, body);
    HoldingsWorld::Pet* pet = owned(w, id);
    w.lastPetResult = w.petResult;
    // An activation of an owned pet, or a raise of one not owned, has no step.
    const bool known = (requestId == kActivate) == (pet == nullptr);
    // Degree 0 stands for a pet not yet owned: {id, 0} is the activation step and {id, 2} the
    // raise from 2 to 3.
    const auto step = w.petSteps.find({id, pet != nullptr ? pet->degree : 0});
    if (w.lastPetResult == 0 && (!known || step == w.petSteps.end())) w.lastPetResult = HoldingsWorld::kNotStrengthened;
    // Past this line step is a real entry, which the uses of step->second rely on.
    if (w.lastPetResult != 0) return 0;
    if (gold < step->second.gold) {
        w.lastPetResult = HoldingsWorld::kShortOfGold;
        return 0;
    }
    // The materials are all checked before the first is taken, so a refusal leaves the bags
    // untouched.
    for (const auto& [item, count] : step->second.materials)
        if (held(w, item) < count) {
            w.lastPetResult = HoldingsWorld::kShortOfMaterial;
            return 0;
        }
    for (const auto& [item, count] : step->second.materials) take(w, item, count);
    if (pet != nullptr) ++pet->degree;
    else w.pets.push_back({id, 1, step->second.attrs, step->second.fc});
    return step->second.gold;
}

std::vector<AnswerFrame> answer(HoldingsWorld& w, uint16_t requestId, const std::string& body, AnswerMode mode) {
    if (mode == AnswerMode::Withhold) return {};
    const uint32_t id = idOf(requestId, body);
    PetData data;
    data.set_id(id);
    data.set_degree(0);
    data.set_fc(0);
    // A pet not owned, as after a refused activation, is answered with degree 0 and fc 0.
    if (const HoldingsWorld::Pet* pet = owned(w, id)) {
        data.set_degree(pet->degree);
        data.set_fc(pet->fc);
        for (const HoldingsWorld::PetAttr& at : pet->attrs) {
            ::PetAttr* x = data.add_attr();
            x->set_id(at.id);
            x->set_base_value(at.base);
            x->set_addition_value(at.addition);
        }
    }
    if (requestId == kActivate) {
        PetActivateAnswer a;
        a.set_result(w.lastPetResult);
        *a.mutable_data() = data;
        a.set_fc(w.petFc());
        return PlayerWorldAnswers::framesFor(kActivated, bytesOf(a), mode);
    }
    PetUpgradeDegreeAnswer a;
    a.set_result(w.lastPetResult);
    *a.mutable_data() = data;
    a.set_fc(w.petFc());
    return PlayerWorldAnswers::framesFor(kRaised, bytesOf(a), mode);
}

}  // namespace holdings_pets

#include "game/st_particleEx.h"

#include "game/ParticleSystemEx.h"

namespace {

bool putInFirstFree(ParticleSystemEx* (&slots)[st_particleEx::kSlots], ParticleSystemEx* system) {
    for (ParticleSystemEx*& slot : slots) {
        if (slot == nullptr) {
            slot = system;
            return true;
        }
    }
    return false;
}

}  // namespace

bool st_particleEx::addChildParticleSystem(ParticleSystemEx* system) {
    return putInFirstFree(childSystems, system);
}

bool st_particleEx::addFollowerParticleSystem(ParticleSystemEx* system) {
    return putInFirstFree(followers, system);
}

void st_particleEx::removeChildParticleSystem(ParticleSystemEx* system) {
    for (int i = 0; i < kSlots; ++i) {
        if (childSystems[i] == system) childSystems[i] = nullptr;
        if (followers[i] == system) followers[i] = nullptr;
    }
}

void st_particleEx::dispatchEndMsgToParticleSystem() {
    // Each system leaves the slots as it is told, so the slots are walked from a copy.
    ParticleSystemEx* told[2 * kSlots];
    for (int i = 0; i < kSlots; ++i) {
        told[i] = childSystems[i];
        told[kSlots + i] = followers[i];
    }
    clearSlots();
    for (ParticleSystemEx* system : told)
        if (system != nullptr) system->onParentParticleEnd(pos);
}

void st_particleEx::updateParentParticle() {
    for (int i = 0; i < kSlots; ++i) {
        if (childSystems[i] != nullptr) childSystems[i]->m_parentParticle = this;
        if (followers[i] != nullptr) followers[i]->m_parentParticle = this;
    }
}

void st_particleEx::clearSlots() {
    for (int i = 0; i < kSlots; ++i) childSystems[i] = followers[i] = nullptr;
}

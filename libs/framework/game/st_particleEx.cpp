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
    return links != nullptr && putInFirstFree(links->childSystems, system);
}

bool st_particleEx::addFollowerParticleSystem(ParticleSystemEx* system) {
    return links != nullptr && putInFirstFree(links->followers, system);
}

void st_particleEx::removeChildParticleSystem(ParticleSystemEx* system) {
    if (links == nullptr) return;
    for (int i = 0; i < kSlots; ++i) {
        if (links->childSystems[i] == system) links->childSystems[i] = nullptr;
        if (links->followers[i] == system) links->followers[i] = nullptr;
    }
}

void st_particleEx::dispatchEndMsgToParticleSystem() {
    if (links == nullptr) return;
    // Each system leaves the slots as it is told, so the slots are walked from a copy.
    const st_particleLinks told = *links;
    clearSlots();
    for (int i = 0; i < kSlots; ++i) {
        if (told.childSystems[i] != nullptr) told.childSystems[i]->onParentParticleEnd(pos);
        if (told.followers[i] != nullptr) told.followers[i]->onParentParticleEnd(pos);
    }
}

void st_particleEx::moveFrom(const st_particleEx& from) {
    st_particleLinks* mine = links;
    *this = from;
    links = mine;
    if (links != nullptr && from.links != nullptr) *links = *from.links;
    updateParentParticle();
}

void st_particleEx::updateParentParticle() {
    if (links == nullptr) return;
    for (int i = 0; i < kSlots; ++i) {
        if (links->childSystems[i] != nullptr) links->childSystems[i]->m_parentParticle = this;
        if (links->followers[i] != nullptr) links->followers[i]->m_parentParticle = this;
    }
}

void st_particleEx::clearSlots() {
    if (links == nullptr) return;
    for (int i = 0; i < kSlots; ++i) links->childSystems[i] = links->followers[i] = nullptr;
}

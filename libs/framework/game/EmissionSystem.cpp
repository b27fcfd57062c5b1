/*
 * Builds the emitters of one emission, hangs them under the group node and updates them every
 * frame until none is left. The list here holds plain pointers, while the node owns the emitters,
 * so an emitter has to leave through removeParticleSystem before it is freed.
 */
#include "game/EmissionSystem.h"

#include "game/EmissionGroupEx.h"
#include "game/ParticleSystemQuadEx.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"

EmissionSystem::EmissionSystem(EmissionGroupEx* group)
    : m_dispatcher(TEventManager::createEventDsipathcer()), m_group(group) {}

EmissionSystem::~EmissionSystem() {
    // Emitters can outlive this object under the group node, so their way back to it is cut first.
    for (ParticleSystemEx* system : m_particleSystems) system->forgetEmissionSystem();
    m_particleSystems.clear();
    TEventManager::releaseEventDsipathcer(m_dispatcher);
}

void EmissionSystem::initEmission(const toolData::particleData::particleSystem::EmissionSetD* emission,
                                  st_particleEx* parent, int) {
    createParticleGroup(emission, parent);
}

void EmissionSystem::createParticleGroup(const toolData::particleData::particleSystem::EmissionSetD* emission,
                                         st_particleEx* parent) {
    for (const auto& set : emission->particles()) {
        auto* system = new ParticleSystemQuadEx(m_group, emission, parent, this);
        if (!system->initParticleSystem(&set)) {
            delete system;  // leaves this list and its parent particle's slots itself
            continue;
        }
        m_particleSystems.push_back(system);
        m_group->addChild(system);
        system->release();  // the group node holds the only reference
    }
}

void EmissionSystem::removeParticleSystem(ParticleSystemEx* system) {
    m_particleSystems.remove(system);
}

void EmissionSystem::onEnterFrame(float dt) {
    // An emission whose last emitter went during the previous update ends in this one.
    if (m_particleSystems.empty()) {
        m_dispatcher->dispatchEventWith(kEndedEvent);
        // The group deletes this object in the call, so no member may be used afterwards.
        m_group->removeEmissionSystem(this);
        return;
    }
    for (auto it = m_particleSystems.begin(); it != m_particleSystems.end();) {
        // The iterator moves on before the update, because an emitter that ends during it may
        // erase its own list node.
        ParticleSystemEx* system = *it++;
        system->onEnterFrame(dt);
    }
}

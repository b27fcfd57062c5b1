#pragma once
#include <list>

#include "EmissionSetD.pb.h"

class EmissionGroupEx;
class ParticleSystemEx;
class TEventDispathcher;
struct st_particleEx;

// One running instance of an emission: its emitters, children of the group node (which holds
// their only reference). On the first update after its last emitter is gone it announces
// 2000001 (no data) on its own dispatcher and has the group delete it.
class EmissionSystem {
public:
    static constexpr int kEndedEvent = 2000001;

    explicit EmissionSystem(EmissionGroupEx* group);
    ~EmissionSystem();

    // Builds one emitter per particle set; a set the emitter cannot run is left out.
    void initEmission(const toolData::particleData::particleSystem::EmissionSetD* emission, st_particleEx* parent,
                      int start);
    void removeParticleSystem(ParticleSystemEx* system);
    void onEnterFrame(float dt);

    TEventDispathcher* getDispatcher() const { return m_dispatcher; }
    const std::list<ParticleSystemEx*>& getParticleSystems() const { return m_particleSystems; }

private:
    void createParticleGroup(const toolData::particleData::particleSystem::EmissionSetD* emission,
                             st_particleEx* parent);

    TEventDispathcher* m_dispatcher;
    EmissionGroupEx* m_group;
    std::list<ParticleSystemEx*> m_particleSystems;
};

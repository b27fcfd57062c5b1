#pragma once
#include <list>
#include <memory>
#include <string>

#include "EmissionGroupSetD.pb.h"
#include "engine/Node.h"

class EmissionSystem;
class EnterFrameCallSystem;
struct st_particleEx;

// A particle effect: the node that plays one particle file ("map/" + resurl + "d"). It starts
// the file's listed emissions, and every particle starts the emissions its set lists. It runs
// on its own per-frame callback (paused until start) and works on every second call only, with
// that call's frame time: effects advance one frame time per two frames. Main thread only.
class EmissionGroupEx : public cocos2d::Node {
public:
    // Null when the file is missing, empty or not a particle file. Autoreleased.
    static EmissionGroupEx* create(std::string& file, int start);

    EmissionGroupEx();
    ~EmissionGroupEx() override;

    bool initWithFile(std::string& file, int start);
    void start();
    void stop();
    // An emission id the file lacks is skipped with a log line.
    void createEmissionSystem(int id, st_particleEx* parent, int start);
    void removeEmissionSystem(EmissionSystem* system);
    void onEnterFrame(float dt);

    const toolData::particleData::particleSystem::EmissionSetD* getEmissionSet(int id) const;

    // Particles of all the group's stores together are bounded, so that a file whose particles
    // start emissions that start emissions cannot exhaust memory: an emitter that would pass
    // the bound is left out (log line). Capacity is given back when an emitter goes.
    static constexpr int kMaxGroupParticles = 1 << 18;
    // Likewise the running emission systems of one group (each particle may start several).
    static constexpr size_t kMaxEmissionSystems = 4096;
    bool takeCapacity(int particles);
    void giveCapacity(int particles) { m_capacityLeft += particles; }
    const std::list<EmissionSystem*>& getEmissionSystems() const { return m_emissionSystems; }

private:
    void clearEmissionSytem();

    int m_frameToggle = 1;
    std::unique_ptr<toolData::particleData::EmissionGroupSetD> m_data;
    std::list<EmissionSystem*> m_emissionSystems;
    EnterFrameCallSystem* m_call = nullptr;
    int m_capacityLeft = kMaxGroupParticles;
    bool m_boundLogged = false;
};

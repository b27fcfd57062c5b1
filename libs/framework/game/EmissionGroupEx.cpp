/*
 * Loads a particle file and runs its emission systems, which the group owns through raw pointers
 * in one list. Loading creates a system for each listed id, and further ones can be added with a
 * parent particle. Frames reach the systems through the group's own callback, and a system leaves
 * through removeEmissionSystem or with the group. Two bounds, on systems and on particles, limit
 * what one group can hold.
 */
#include "game/EmissionGroupEx.h"

#include "game/EmissionSystem.h"
#include "ToolDataFile.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"

EmissionGroupEx* EmissionGroupEx::create(std::string& file, int start) {
    auto* group = new EmissionGroupEx();
    if (!group->initWithFile(file, start)) {
        delete group;
        return nullptr;
    }
    group->autorelease();
    return group;
}

EmissionGroupEx::EmissionGroupEx() : m_call(EnterFrameManager::createCall()) {}

// The systems go before m_data because initEmission handed them pointers into it.
EmissionGroupEx::~EmissionGroupEx() {
    m_call->pause();
    EnterFrameManager::releaseCall(m_call);
    clearEmissionSytem();
    // The emitters go with the node's children; they must not reach a deleted emission system.
    removeAllChildren();
    m_data.reset();
}

bool EmissionGroupEx::initWithFile(std::string& file, int start) {
    auto data = std::make_unique<toolData::particleData::EmissionGroupSetD>();
    std::string error;
    const toolData::ReadResult r = toolData::readToolDataFile(file, *data, &error);
    if (r != toolData::ReadResult::Ok) {
        if (r != toolData::ReadResult::Refused)
            GameDebugger::sendLog("cocos2d-x debug info", 0, "particle file %s: %s", file.c_str(), error.c_str());
        return false;
    }
    // Must be set before the loop, since getEmissionSet reads m_data without a null check.
    m_data = std::move(data);
    for (int id : m_data->emissionidlist()) createEmissionSystem(id, nullptr, start);
    m_call->callBack = [this](float dt) { onEnterFrame(dt); };
    return true;
}

void EmissionGroupEx::start() {
    m_call->start();
}

void EmissionGroupEx::stop() {
    m_call->pause();
}

const toolData::particleData::particleSystem::EmissionSetD* EmissionGroupEx::getEmissionSet(int id) const {
    for (const auto& emission : m_data->emissions())
        if (emission.idx() == id) return &emission;
    return nullptr;
}

void EmissionGroupEx::createEmissionSystem(int id, st_particleEx* parent, int start) {
    const auto* emission = getEmissionSet(id);
    if (emission == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "particle file has no emission %d", id);
        return;
    }
    if (m_emissionSystems.size() >= kMaxEmissionSystems) {
        if (!m_boundLogged)
            GameDebugger::sendLog("cocos2d-x debug info", 0, "particle effect: more than %zu emissions at once",
                                  kMaxEmissionSystems);
        m_boundLogged = true;
        return;
    }
    auto* system = new EmissionSystem(this);
    // Listed before initEmission runs, so the system already counts towards the bound during its
    // own setup.
    m_emissionSystems.push_back(system);
    system->initEmission(emission, parent, start);
}

void EmissionGroupEx::removeEmissionSystem(EmissionSystem* system) {
    m_emissionSystems.remove(system);
    delete system;
}

void EmissionGroupEx::onEnterFrame(float dt) {
    // The toggle starts at 1: the first call only raises it to 2, the second does the work and
    // sets it back to 1. The skipped call's dt is dropped.
    if (m_frameToggle % 2 != 0) {
        ++m_frameToggle;
        return;
    }
    for (auto it = m_emissionSystems.begin(); it != m_emissionSystems.end();) {
        // The iterator moves on first, so a system may remove itself while it runs. Systems
        // appended meanwhile are still reached in this pass, unless the running one was the last.
        EmissionSystem* system = *it++;
        system->onEnterFrame(dt);
    }
    m_frameToggle = 1;
}

bool EmissionGroupEx::takeCapacity(int particles) {
    // All or nothing: with 100 left, a request for 101 takes none.
    if (particles > m_capacityLeft) return false;
    m_capacityLeft -= particles;
    return true;
}

void EmissionGroupEx::clearEmissionSytem() {
    // A system's destructor must not call removeEmissionSystem, which would change the list during
    // this walk.
    for (EmissionSystem* system : m_emissionSystems) delete system;
    m_emissionSystems.clear();
}

#pragma once
#include <string>

namespace fightNS {

class EntityController;

// Drives one fighter by a behaviour tree of the monster-AI family. Here only what the fighter
// calls: the tree's name, whether it runs and whether it may.
class MonsterAI {
public:
    void setTarget(EntityController* controller) { m_controller = controller; }
    // Starts the named tree and allows the AI; the name it already runs changes nothing.
    void runAI(const std::string& name) {
        if (name == m_treeName) return;
        m_treeName = name;
        m_active = true;
        m_running = true;
    }
    void startAI() { m_running = true; }
    void stopAI() { m_running = false; }
    void resetAI() {
        m_active = false;
        m_running = false;
        m_treeName.clear();
    }

    bool m_active = false;
    bool m_running = false;
    std::string m_treeName;
    EntityController* m_controller = nullptr;
};

}  // namespace fightNS

#pragma once
#include <vector>

namespace fightNS {

class EntityAction;
class EntityController;

// The timed visual effects of one entity's current act. Here only the list of the key-frame
// sets handed to it since the act started; the effects themselves are not run yet.
class RunTimeManager {
public:
    explicit RunTimeManager(EntityController* controller) : m_controller(controller) {}
    void reset() { m_added.clear(); }
    void excuse() {}

    void addObjectAlpha(EntityAction* set, float timeScale) { add(set, timeScale); }
    void addObjectAngle(EntityAction* set, float timeScale) { add(set, timeScale); }
    void addObjectSize(EntityAction* set, float timeScale) { add(set, timeScale); }
    void addPauseFrame(EntityAction* set, float timeScale) { add(set, timeScale); }
    void addColorBlend(EntityAction* set, float timeScale) { add(set, timeScale); }
    void addRemainShadow(EntityAction* set, float timeScale) { add(set, timeScale); }
    void addScreenShake(EntityAction* set, float timeScale) { add(set, timeScale); }
    void addCameraFrame(EntityAction* set, float timeScale) { add(set, timeScale); }

    struct Added {
        EntityAction* set;
        float timeScale;
    };
    EntityController* m_controller;
    std::vector<Added> m_added;

private:
    void add(EntityAction* set, float timeScale) { m_added.push_back({set, timeScale}); }
};

}  // namespace fightNS

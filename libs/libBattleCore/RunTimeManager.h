#pragma once

namespace fightNS {

class EntityController;

// The timed visual effects of one entity's current act.
class RunTimeManager {
public:
    explicit RunTimeManager(EntityController* controller) : m_controller(controller) {}
    void reset() {}
    void excuse() {}

    EntityController* m_controller;
};

}  // namespace fightNS

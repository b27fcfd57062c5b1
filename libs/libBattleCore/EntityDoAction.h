#pragma once

namespace fightNS {

class EntityController;

// Records the entity's actions for synchronisation.
class EntityDoAction {
public:
    void init(EntityController* controller) { m_controller = controller; }

    EntityController* m_controller = nullptr;
};

}  // namespace fightNS

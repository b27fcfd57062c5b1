#pragma once
#include <cstddef>
#include <string>

#include "MapBehaviorManager.h"
#include "comm/TEventHandle.h"
#include "inc/BehaviorManager.h"

class EnterFrameCallSystem;
class TEvent;

namespace fightNS {

class EntityController;

// The monster-AI action ids, one row each (the row type of the stage-script table); a row names
// its class's create() once the class is built, and until then a tree naming the id is refused.
extern const MapActionRow kMonsterAiActionRows[];
extern const size_t kMonsterAiActionRowCount;

// Drives one fighter by a tree of "MONSTER_AI/MONSTER_AI.airBehaviorD", with the fighter's
// controller as the tree's target. When the root reports, the tree is entered again from its
// root once the counted frame times reach the interval (at most 33 ms a frame), for as long as
// the AI is active. Owned by its fighter; main thread only.
class MonsterAI : public BehaviorManager {
public:
    static constexpr int kMaxFrameMs = 33;

    MonsterAI();
    ~MonsterAI() override;

    void setTarget(EntityController* controller) { m_controller = controller; }
    // Sets the AI active and starts the first tree of that name; the name already set changes
    // nothing, a name the file lacks starts nothing.
    void runAI(const std::string& name);
    // Restarts a stopped tree from its root on the next frame; nothing while running.
    void startAI();
    // Interrupts the running branch (moving nodes stop) and the restart loop; the tree stays.
    void stopAI();
    // Forgets the tree and clears the active flag.
    void resetAI();
    void praseBehaviorNode(const toolData::behavior::BehaviorBNodeSetD& reference, BaseBNode* parent) override;
    void onAiFinish(TEvent* event);
    void onEnterFrame(float dt);

    bool m_active = false;
    bool m_running = false;
    std::string m_treeName;
    int m_elapsed = 0;
    int m_interval = 0;
    EnterFrameCallSystem* m_frameCall;
    EntityController* m_controller = nullptr;

private:
    TEventHandle<MonsterAI> finishHandle();
};

}  // namespace fightNS

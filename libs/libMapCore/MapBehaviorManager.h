#pragma once
#include <cstddef>
#include <string>

#include "comm/TEventHandle.h"
#include "inc/BehaviorManager.h"

class TEvent;

namespace fightNS {

// One row of the stage-script action table: the action id the tree files name and the class's
// create(), null while the class is not built (a tree naming the id is then refused).
struct MapActionRow {
    int id;
    const char* className;
    BehaviorAction* (*create)();
};

// Runs stage scripts, the trees of "MAP_AI/MAP_AI.airBehaviorD", with the map manager's script
// record as their target, and counts the fighters that die while it lives. When a script's tree
// ends, whatever its result, the tree is stopped and the newbie guide is told; the guide may
// delete this manager from inside that call. Owned by the battle session and by the newbie
// guide. Main thread only.
class MapBehaviorManager : public BehaviorManager {
public:
    static constexpr int kMonsterDead = 636;

    MapBehaviorManager();
    ~MapBehaviorManager() override;

    // Logs the name and starts the first tree of that name; a name the file lacks starts nothing.
    void runMapAI(std::string& name);
    void praseBehaviorNode(const toolData::behavior::BehaviorBNodeSetD& reference, BaseBNode* parent) override;
    // Uninstalls and releases the tree: a running action gets onUnistall, not onExit.
    void stopMapAI();
    int getDeadMonsterNum();
    void onAIFinish(TEvent* event);
    void onMonsterDead(TEvent* event);

    // Filled once at start-up by the game modules, which hold the action classes and the guide:
    // the action table registered by every new manager, and the guide's end-of-script call.
    static void installActionTable(const MapActionRow* rows, size_t count);
    static void (*newBieAIFinish)();

private:
    TEventHandle<MapBehaviorManager> finishHandle();
    TEventHandle<MapBehaviorManager> deadHandle();

    int m_deadMonsterNum = 0;
};

}  // namespace fightNS

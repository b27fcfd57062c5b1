// Feeds arbitrary bytes to every top-level tool-data reader; none may crash or read out of
// bounds, whatever the file holds.
#include <cstddef>
#include <cstdint>

#include "ActSetD.pb.h"
#include "BehaviorTreeData.pb.h"
#include "ERoleSetD.pb.h"
#include "EmissionGroupSetD.pb.h"
#include "MapSetD.pb.h"
#include "MonsterDataSetD.pb.h"
#include "ToolDataFile.h"
#include "ToolDataRules.h"

// The messages and the command table are locals, so each input starts from empty ones and nothing
// registered for one input reaches the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    toolData::ERoleSetD role;
    // Only a role that reads as Ok goes on to the walk over its commands and acts. For a refused
    // one, the read itself was the test.
    if (toolData::parseToolData(data, size, role) == toolData::ReadResult::Ok) {
        toolData::CommandKeyTable table;
        for (const auto& c : role.commands()) table.registerCommand(c);
        // Each act is asked for 33 kinds, -1 to 31, so a negative kind is tried too. The counts
        // are dropped, since only the reads behind them matter.
        for (const auto& act : role.acts())
            for (int kind = -1; kind <= 31; ++kind) toolData::countEntriesOfKind(act, kind);
    }
    toolData::actionDataSet::ActSetD act;
    toolData::parseToolData(data, size, act);
    toolData::mapData::MapSetD map;
    toolData::parseToolData(data, size, map);
    toolData::mapData::monster::MonsterDataSetD monsters;
    toolData::parseToolData(data, size, monsters);
    toolData::behavior::BehaviorsSetD trees;
    toolData::parseToolData(data, size, trees);
    toolData::behavior::BehaviorDefineSetD defines;
    toolData::parseToolData(data, size, defines);
    toolData::particleData::EmissionGroupSetD particles;
    // Each particle's alpha curve is sampled once, at 0.5. A curve with few or odd key points
    // therefore reaches the interpolation as well as the parser.
    if (toolData::parseToolData(data, size, particles) == toolData::ReadResult::Ok) {
        for (const auto& e : particles.emissions())
            for (const auto& p : e.particles())
                toolData::keyPointCurveValue(toolData::keyPoints(p.alphadata().lifealpha()), 0.5f);
    }
    return 0;
}

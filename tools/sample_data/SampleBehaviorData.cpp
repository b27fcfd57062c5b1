/*
 * Converts the JSON descriptions listed in kTreeFiles into tool-data files under the given root.
 * One schema serves every conversion, so it has to load first. The first failure returns false at
 * once, and nothing here removes the files written before it.
 */
#include "SampleBehaviorData.h"

#include "ToolDataJson.h"

namespace sample_data {
namespace {

struct TreeFile {
    const char* type;
    const char* path;  // relative to the resource root; its description is trees/<file name>.json
    const char* description;
};

const TreeFile kTreeFiles[] = {
    {"toolData.behavior.BehaviorsSetD", "MAP_AI/MAP_AI.airBehaviorD", "MAP_AI.airBehaviorD.json"},
    {"toolData.behavior.BehaviorDefineSetD", "MAP_AI/MAP_AI.airDefD", "MAP_AI.airDefD.json"},
    {"toolData.behavior.BehaviorsSetD", "MONSTER_AI/MONSTER_AI.airBehaviorD", "MONSTER_AI.airBehaviorD.json"},
    {"toolData.behavior.BehaviorDefineSetD", "MONSTER_AI/MONSTER_AI.airDefD", "MONSTER_AI.airDefD.json"},
};

}  // namespace

bool writeSampleBehaviorTrees(const std::string& root, std::string& error) {
    tooldata_writer::ToolDataSchema schema;
    if (!schema.load(tooldata_writer::ToolDataSchema::defaultFolder(), error)) return false;
    for (const TreeFile& f : kTreeFiles) {
        // The first entry, for example, reads MAP_AI.airBehaviorD.json from SAMPLE_TREES_DIR and
        // writes MAP_AI/MAP_AI.airBehaviorD under root.
        if (!tooldata_writer::writeToolDataFromJson(schema, f.type, std::string(SAMPLE_TREES_DIR "/") + f.description,
                                                    root + "/" + f.path, error))
            return false;
    }
    return true;
}

}  // namespace sample_data

#include "modules/tower/ui/activitiesUI/TeamCopyStage.h"

#include <cstdlib>
#include <cstring>

#include "inc/GameConfigData.h"

namespace fightNS {

const tagMultiRaidSet* teamCopyRow(int teamCopyId) {
    return GameConfigData::getInstance()->m_MultiRaidSet.getDataById(teamCopyId);
}

const tagMapSet* teamCopyStage(int teamCopyId) {
    const tagMultiRaidSet* copy = teamCopyRow(teamCopyId);
    return copy == nullptr ? nullptr : GameConfigData::getInstance()->m_MapSet.getDataById(copy->mapId);
}

const tagUnLockCond* stageLevelCondition(const tagMapSet& stage) {
    for (const tagUnLockCond& c : stage.unlock)
        if (c.type == 1) return &c;
    return nullptr;
}

std::string stageName(const tagMapSet& stage) { return std::string(stage.name, strnlen(stage.name, sizeof stage.name)); }

uint64_t stageIconId(const tagMapSet& stage) {
    const std::string text(stage.icon, strnlen(stage.icon, sizeof stage.icon));
    return std::strtoull(text.c_str(), nullptr, 10);
}

}  // namespace fightNS

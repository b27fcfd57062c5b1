#pragma once
#include <cstdint>
#include <string>

struct tagMapSet;
struct tagMultiRaidSet;
struct tagUnLockCond;

namespace fightNS {

// What the team-copy screens read of a copy's rows.
// The copy's table row and its stage's row; null when either is missing.
const tagMultiRaidSet* teamCopyRow(int teamCopyId);
const tagMapSet* teamCopyStage(int teamCopyId);
// The stage's first level condition (kind 1); null when it has none.
const tagUnLockCond* stageLevelCondition(const tagMapSet& stage);
// The stage's name and the icon id its picture field names.
std::string stageName(const tagMapSet& stage);
uint64_t stageIconId(const tagMapSet& stage);

}  // namespace fightNS

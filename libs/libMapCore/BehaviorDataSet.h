#pragma once
#include "BehaviorTreeData.pb.h"

namespace fightNS {

// The parsed files of one behaviour-tree family: its trees and its catalogue of action kinds.
struct BehaviorDataSet {
    toolData::behavior::BehaviorsSetD behaviors;
    toolData::behavior::BehaviorDefineSetD defines;
};

// Stage scripts ("MAP_AI") and monster AI ("MONSTER_AI").
struct MapAIDataSet : BehaviorDataSet {};
struct MonsterAiDataSet : BehaviorDataSet {};

}  // namespace fightNS

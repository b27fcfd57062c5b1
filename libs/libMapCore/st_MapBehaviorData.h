#pragma once
#include "MapSetD.pb.h"

namespace fightNS {

// What stage scripts work on: the part of the map manager that begins with the current map's
// parsed file (null while no map is built).
struct st_MapBehaviorData {
    toolData::mapData::MapSetD* m_mapData = nullptr;
};

}  // namespace fightNS

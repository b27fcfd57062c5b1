#pragma once
#include "modules/active/ui/CarnivalRecordList.h"
#include "modules/active/ui/LSDataNode.h"

namespace fightNS {

// The item winners of the player's own server, 280 x 115, rows of 260 x 55.
class LocalServerNode : public CarnivalRecordList<LSDataNode, LocalServerData> {
public:
    LocalServerNode() : CarnivalRecordList(&ZhuanzhuanManage::localServerRecords, cocos2d::Size(280, 115), cocos2d::Size(260, 55)) {}
};

}  // namespace fightNS

#pragma once
#include "modules/active/ui/CSDataNode.h"
#include "modules/active/ui/CarnivalRecordList.h"

namespace fightNS {

// The jackpot winners of all servers, 280 x 250, rows of 260 x 90.
class CrossServerNode : public CarnivalRecordList<CSDataNode, CrossServerData> {
public:
    CrossServerNode() : CarnivalRecordList(&ZhuanzhuanManage::crossServerRecords, cocos2d::Size(280, 250), cocos2d::Size(260, 90)) {}
};

}  // namespace fightNS

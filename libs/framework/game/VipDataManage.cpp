#include "game/VipDataManage.h"

#include "CommonRequest.pb.h"
#include "game/ServerTool.h"

namespace fightNS {

namespace {
constexpr int kVipDataRequest = 352;
constexpr int kVipFlagRequest = 190;
}  // namespace

void VipDataManage::requestVipData() {
    CommonRequest request;
    ServerTool::getInstance()->send(kVipDataRequest, request);
    ServerTool::getInstance()->send(kVipFlagRequest, request);
}

}  // namespace fightNS

#include "game/PlayerMyself.h"

#include "PlayerAttrByIdRequest.pb.h"
#include "game/ServerTool.h"

namespace fightNS {

namespace {
constexpr int kPlayerAttrByIdRequestId = 47;
constexpr uint32_t kLeftHeadAttrIds[] = {42, 33, 34, 31, 37, 38, 40, 39, 43, 49, 50, 48,
                                         46, 52, 45, 57, 58, 47, 60, 61, 63, 62, 64};
}  // namespace

void PlayerMyself::sendLeftHeadAttrRequest() {
    PlayerAttrByIdRequest request;
    request.set_playerid(m_id);
    for (uint32_t id : kLeftHeadAttrIds) request.add_attrid(id);
    ServerTool::getInstance()->send(kPlayerAttrByIdRequestId, request);
}

}  // namespace fightNS

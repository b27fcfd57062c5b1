#include "game/BagItems.h"

#include "ListBagRequest.pb.h"
#include "game/ServerTool.h"

namespace fightNS {

void BagItems::RequestBagData(uint32_t bagType) {
    ListBagRequest request;
    request.set_bagtype(bagType);
    ServerTool::getInstance()->send(kListBagRequest, request);
}

}  // namespace fightNS

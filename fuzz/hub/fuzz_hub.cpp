// The data hub's models on arbitrary bodies: the first byte picks one of the ids they listen
// to, the rest is parsed into that id's message as the endpoint parses it (an incomplete
// parse keeps what was read) and dispatched to the listeners. Every model must stay within
// its bounds whatever arrives.
#include <google/protobuf/message_lite.h>
#include <google/protobuf/stubs/logging.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "HubFuzzIds.h"
#include "comm/ProtoPackTool.h"
#include "engine/Log.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace {

// Entering the game reads the VIP function's row; the hub exists before the first body. The
// store is loaded first (to nothing here), so an answer error does not load it again over
// the row.
void setUp() {
    google::protobuf::SetLogHandler(nullptr);
    // The models say a line for nearly every odd body; millions of them only fill the disk.
    cocos2d::setLogQuiet(true);
    fightNS::GameConfigData* store = fightNS::GameConfigData::getInstance();
    store->loadData();
    tagUISet* row = new tagUISet[1];
    std::memset(row, 0, sizeof(tagUISet));
    row->id = 29;
    row->openLevel = 1000;
    store->m_UISet.m_records.reset(row);
    store->m_UISet.m_pData = row;
    store->m_UISet.m_iCount = 1;
    store->m_UISet.m_mapData[29] = row;
    fightNS::GameServerData::getInstance();
    fightNS::MercenaryManager::getInstance();
    fightNS::GangManager::getInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        setUp();
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const int id = kHubFuzzIds[data[0] % kHubFuzzIdCount];
    // The body goes into a message of the prototype's class made for this input alone: the
    // prototype would keep what the largest body made it hold, which the leak check cannot
    // tell from a leak.
    char* prototype = nullptr;
    ProtoPackTool::getProtoFromByte(id, "", 0, &prototype);
    if (prototype == nullptr) return 0;
    google::protobuf::MessageLite* message = reinterpret_cast<google::protobuf::MessageLite*>(prototype)->New();
    message->ParsePartialFromArray(data + 1, static_cast<int>(size - 1));
    ServerTool::getInstance()->sendMsg(id, message);
    delete message;
    // Queued enter-city work reports its end at once; the way back bounds the timers.
    fightNS::EnterTowerCallback::getInstance()->runEnterTowerCallback(INT_MAX);
    // Each input starts from an empty hub, so nothing one input stored outlives it.
    fightNS::GameServerData::getInstance()->clear();
    return 0;
}

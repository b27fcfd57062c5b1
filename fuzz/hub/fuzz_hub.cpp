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

#include "comm/ProtoPackTool.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"

namespace {

constexpr int kListened[] = {10,  48,  353, 134, 136, 77,  91,  93,  95,  96,  193, 50,  264, 269, 271,
                             345, 355, 357, 409, 244, 422, 468, 191, 668, 638, 46,  27,  33,  146, 301,
                             391, 620, 726, 732, 745, 784, 786, 793, 349, 189, 351, 403, 11,  12,  24,
                             25,  275, 286, 292, 294, 362, 363, 413, 156, 158, 160, 162, 172};

// Entering the game reads the VIP function's row; the hub exists before the first body. The
// store is loaded first (to nothing here), so an answer error does not load it again over
// the row.
void setUp() {
    google::protobuf::SetLogHandler(nullptr);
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        setUp();
        return true;
    }();
    (void)ready;
    static unsigned inputs = 0;
    if (size == 0) return 0;
    const int id = kListened[data[0] % (sizeof(kListened) / sizeof(kListened[0]))];
    char* message = nullptr;
    ProtoPackTool::getProtoFromByte(id, data + 1, static_cast<int>(size - 1), &message);
    if (message != nullptr) ServerTool::getInstance()->sendMsg(id, message);
    // Queued enter-city work reports its end at once; the way back bounds the timers.
    fightNS::EnterTowerCallback::getInstance()->runEnterTowerCallback(INT_MAX);
    if (++inputs % 512 == 0) fightNS::GameServerData::getInstance()->clear();
    return 0;
}

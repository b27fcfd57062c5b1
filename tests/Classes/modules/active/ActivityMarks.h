#pragma once
#include <cstdint>
#include <initializer_list>

#include "FunctionAvailableNotify.pb.h"
#include "comm/TMessage.h"
#include "game/ServerTool.h"
#include "modules/active/ActivityHelper.h"

// The activity marks as they reach the service: the monthly card's from the player's function
// list (local message 370), the others from the server's function notification (463).
inline void monthlyCardMark(bool on) {
    fightNS::ActivityHelper::getInstance();
    uint32_t stamp = on ? 1u : 0u;
    TMessage::getInstance()->sendMsg(370, &stamp);
}

inline void functionMarks(std::initializer_list<uint32_t> functions, uint32_t result = 0) {
    fightNS::ActivityHelper::getInstance();
    FunctionAvailableNotify notify;
    notify.set_result(result);
    for (uint32_t f : functions) notify.add_type(f);
    ServerTool::getInstance()->sendMsg(463, &notify);
}

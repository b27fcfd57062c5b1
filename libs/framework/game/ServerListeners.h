#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "game/ServerTool.h"

class TEvent;

namespace fightNS {

// Registers `owner`'s handlers on the server endpoint in the order given, keeping the handles
// in `handles` (the models hear their messages for the life of the process).
template <class T>
void listenServerMessages(T* owner, std::vector<TEventHandle<T>>& handles,
                          std::initializer_list<std::pair<int, void (T::*)(TEvent*)>> table) {
    handles.reserve(handles.size() + table.size());
    for (const auto& [id, handler] : table) {
        handles.emplace_back(owner, handler);
        ServerTool::getInstance()->listenMsg(id, handles.back());
    }
}

}  // namespace fightNS

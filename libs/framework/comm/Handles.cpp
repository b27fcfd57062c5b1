#include "comm/Handles.h"

#include <cstring>

#include "comm/TEventManager.h"

void Handles::reset() {
    ObjectPool<TEventExcuser>* pool = getExcuserPool();
    for (TEventExcuser* excuser : list) pool->freeObject(excuser);
    list.clear();
    calls.clear();
    PoolItem::reset();
}

void Handles::append(TEventExcuser* excuser) {
    Call call{};
    call.invoker = excuser->invoker();
    call.removed = excuser->m_removed;
    std::memcpy(call.handle, excuser->handleCopy(), sizeof(call.handle));
    list.push_back(excuser);
    calls.push_back(call);
}

void Handles::setRemoved(std::size_t i, bool removed) {
    list[i]->m_removed = removed;
    calls[i].removed = removed;
}

bool Handles::freeRemoved(ObjectPool<TEventExcuser>* pool) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->m_removed) {
            pool->freeObject(list[i]);
        } else {
            list[kept] = list[i];
            calls[kept] = calls[i];
            ++kept;
        }
    }
    list.resize(kept);
    calls.resize(kept);
    return kept == 0;
}

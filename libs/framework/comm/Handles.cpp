#include "comm/Handles.h"

#include "comm/TEventManager.h"

std::size_t Handles::skipRemoved(TEventDispathcher&, const Call* from, const Call* end, TEvent*, bool) {
    const Call* it = from + 1;
    while (it != end && it->run == &skipRemoved) ++it;
    return static_cast<std::size_t>(end - it);
}

void Handles::reset() {
    ObjectPool<TEventExcuser>* pool = getExcuserPool();
    for (TEventExcuser* excuser : list) pool->freeObject(excuser);
    list.clear();
    calls.clear();
    runners.clear();
    PoolItem::reset();
}

void Handles::append(TEventExcuser* excuser, const Call& call) {
    list.push_back(excuser);
    calls.push_back(call);
    runners.push_back(call.run);
    if (excuser->m_removed) calls.back().run = &skipRemoved;
}

void Handles::setRemoved(std::size_t i, bool removed) {
    list[i]->m_removed = removed;
    calls[i].run = removed ? &skipRemoved : runners[i];
}

bool Handles::freeRemoved(ObjectPool<TEventExcuser>* pool) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->m_removed) {
            pool->freeObject(list[i]);
        } else {
            list[kept] = list[i];
            calls[kept] = calls[i];
            runners[kept] = runners[i];
            ++kept;
        }
    }
    list.resize(kept);
    calls.resize(kept);
    runners.resize(kept);
    return kept == 0;
}

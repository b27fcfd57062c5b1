/*
 * Keeps three parallel arrays in step for one list of listeners. Marking a listener swaps its
 * active record for skip, and the saved live record restores it when the mark is cleared.
 */
#include "comm/Handles.h"

#include "comm/TEventManager.h"

void Handles::skip(void*, TEvent*) {}

void Handles::reset() {
    ObjectPool<TEventExcuser>* pool = getExcuserPool();
    for (TEventExcuser* excuser : list) pool->freeObject(excuser);
    list.clear();
    calls.clear();
    liveCalls.clear();
    PoolItem::reset();
}

void Handles::append(TEventExcuser* excuser, const Call& call) {
    list.push_back(excuser);
    // An excuser that arrives already marked starts with skip, yet its real call is still saved
    // below.
    calls.push_back(excuser->m_removed ? Call{&skip, nullptr} : call);
    liveCalls.push_back(call);
}

void Handles::setRemoved(std::size_t i, bool removed) {
    list[i]->m_removed = removed;
    calls[i] = removed ? Call{&skip, nullptr} : liveCalls[i];
}

bool Handles::freeRemoved(ObjectPool<TEventExcuser>* pool) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->m_removed) {
            pool->freeObject(list[i]);
        } else {
            // kept never passes i, so survivors slide down in order without overwriting an unread
            // entry: with entry 1 of 0 to 2 marked, entry 2 moves to slot 1.
            list[kept] = list[i];
            calls[kept] = calls[i];
            liveCalls[kept] = liveCalls[i];
            ++kept;
        }
    }
    list.resize(kept);
    calls.resize(kept);
    liveCalls.resize(kept);
    return kept == 0;
}

#pragma once
#include <cstddef>
#include <vector>

#include "comm/ObjectPool.h"
#include "comm/PoolItem.h"
#include "comm/TEventExcuser.h"

// The listeners of one key, in registration order. Pooled: reset() gives every excuser back to
// the excuser pool and empties the list.
//
// Beside the list of excusers it keeps what a dispatch reads of each one (its invoker, a copy of
// its handle and its removed mark) in one contiguous array, so that a dispatch to many listeners
// walks memory in order instead of visiting every excuser. calls[i] mirrors list[i]; only the
// functions below change either.
class Handles : public PoolItem {
public:
    // A handle is an int, an object pointer and a member-function pointer: 32 bytes on the
    // 64-bit targets, so a call record is 48 and a long key list stays small.
    static const int kCallHandle = 32;
    struct Call {
        TEventExcuser::Invoker invoker;
        alignas(void*) unsigned char handle[kCallHandle];
        bool removed;
    };

    void reset() override;

    // Appends an excuser whose handle is already copied and bound.
    void append(TEventExcuser* excuser);
    // Sets or clears the removed mark of the i-th listener.
    void setRemoved(std::size_t i, bool removed);
    // Gives the marked excusers back to `pool`; true when none is left.
    bool freeRemoved(ObjectPool<TEventExcuser>* pool);

    std::vector<TEventExcuser*> list;
    std::vector<Call> calls;
};

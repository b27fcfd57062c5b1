#pragma once
#include <cstddef>
#include <vector>

#include "comm/ObjectPool.h"
#include "comm/PoolItem.h"
#include "comm/TEventExcuser.h"

class TEvent;

// The listeners of one key, in registration order. Pooled: reset() gives every excuser back to
// the excuser pool and empties the list.
//
// Beside the list of excusers it keeps what a dispatch reads of each one in one contiguous
// array: a function and the object it is called with, so that a dispatch to many listeners is
// one indirect call each over memory read in order. A marked listener's record calls skip.
// calls[i] mirrors list[i]; only the functions below change either.
class Handles : public PoolItem {
public:
    using Function = void (*)(void* object, TEvent* event);
    struct Call {
        Function function;
        void* object;
    };

    // The call of a marked listener: does nothing.
    static void skip(void* object, TEvent* event);

    void reset() override;

    // Appends an excuser whose handle is already copied and bound; `call` is its record while
    // the listener is live.
    void append(TEventExcuser* excuser, const Call& call);
    // Sets or clears the removed mark of the i-th listener.
    void setRemoved(std::size_t i, bool removed);
    // Gives the marked excusers back to `pool`; true when none is left.
    bool freeRemoved(ObjectPool<TEventExcuser>* pool);

    std::vector<TEventExcuser*> list;
    std::vector<Call> calls;
    // The live record of each listener, for when its mark is cleared.
    std::vector<Call> liveCalls;
};

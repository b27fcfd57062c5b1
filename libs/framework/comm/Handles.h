#pragma once
#include <cstddef>
#include <vector>

#include "comm/ObjectPool.h"
#include "comm/PoolItem.h"
#include "comm/TEventExcuser.h"

class TEvent;
class TEventDispathcher;

// The listeners of one key, in registration order. Pooled: reset() gives every excuser back to
// the excuser pool and empties the list.
//
// Beside the list of excusers it keeps what a dispatch reads of each one in one contiguous
// array, so that a dispatch to many listeners walks memory in order instead of visiting every
// excuser: the runner of its handle's class (skipRemoved while it is marked removed) and its
// object and member function. calls[i] mirrors list[i]; only the functions below change either.
class Handles : public PoolItem {
public:
    // An object pointer and a member-function pointer: 24 bytes on the 64-bit targets, so a
    // call record is 32 and a long key list stays small.
    static const int kCallTarget = 24;
    struct Call;
    // Calls the listeners from `from` on, up to `end`, for as long as they are live and of the
    // runner's own class (TEventDispathcher's walk). Returns how many are left from where the
    // dispatch goes on to `end`, or kStopped when stopAtFirst was met.
    using Runner = std::size_t (*)(TEventDispathcher& dispatcher, const Call* from, const Call* end, TEvent* event,
                                   bool stopAtFirst);
    struct Call {
        Runner run;
        alignas(void*) unsigned char target[kCallTarget];
    };
    static constexpr std::size_t kStopped = static_cast<std::size_t>(-1);

    // The runner of marked listeners: passes them and those right behind them.
    static std::size_t skipRemoved(TEventDispathcher& dispatcher, const Call* from, const Call* end, TEvent* event,
                                   bool stopAtFirst);

    void reset() override;

    // Appends an excuser whose handle is already copied and bound; `call` is its record, whose
    // runner is used while the listener is live.
    void append(TEventExcuser* excuser, const Call& call);
    // Sets or clears the removed mark of the i-th listener.
    void setRemoved(std::size_t i, bool removed);
    // Gives the marked excusers back to `pool`; true when none is left.
    bool freeRemoved(ObjectPool<TEventExcuser>* pool);

    std::vector<TEventExcuser*> list;
    std::vector<Call> calls;
    // The live runner of each listener, for when its mark is cleared.
    std::vector<Runner> runners;
};

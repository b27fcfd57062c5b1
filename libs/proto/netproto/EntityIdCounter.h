#pragma once
#include <cstdint>

// Entity ids of one battle. A creation that names an id keeps it; one given id 0 takes the
// battle's next automatic id, counted from 10000 after the battle's entities were cleared.
// The counter is 32 bits wide and its value is sign-extended into the 64-bit id, so a counter
// that ran past 2^31 - 1 gives ids with the top bits set, as the sync records carry them.
class EntityIdCounter {
public:
    static constexpr int32_t kFirstAutomaticId = 10000;

    uint64_t take(uint64_t requested) { return requested != 0 ? requested : widen(next()); }
    // The counter's value, then one more; it wraps at 32 bits.
    int32_t next() {
        const int32_t value = static_cast<int32_t>(next_);
        next_ += 1u;
        return value;
    }
    void reset() { next_ = static_cast<uint32_t>(kFirstAutomaticId); }
    static uint64_t widen(int32_t id) { return static_cast<uint64_t>(static_cast<int64_t>(id)); }

private:
    uint32_t next_ = static_cast<uint32_t>(kFirstAutomaticId);
};

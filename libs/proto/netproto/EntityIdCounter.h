#pragma once
#include <cstdint>

// Entity ids of one battle. A creation that names an id keeps it; one given id 0 takes the
// battle's next automatic id, counted from 10000 after the battle's entities were cleared.
class EntityIdCounter {
public:
    static constexpr uint64_t kFirstAutomaticId = 10000;

    uint64_t take(uint64_t requested) { return requested != 0 ? requested : next_++; }
    void reset() { next_ = kFirstAutomaticId; }

private:
    uint64_t next_ = kFirstAutomaticId;
};

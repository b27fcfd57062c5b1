#pragma once
#include <cstdint>

#include "comm/Network.h"

// Holds the clock the socket thread counts a silent server by at one second for the life of
// the object. That clock is otherwise the game's, which screen tests move by frames and set by
// hand: many quick frames while a busy machine keeps the server waiting, or a test putting the
// clock forward, made a server that was only slow look silent for 20 s, and the link dropped
// in the middle of a test. The silence drop has its own tests, on a clock they move.
class StillLinkClock {
public:
    StillLinkClock() { Network::setClock(&read); }
    ~StillLinkClock() { Network::setClock(nullptr); }
    StillLinkClock(const StillLinkClock&) = delete;
    StillLinkClock& operator=(const StillLinkClock&) = delete;

private:
    static int64_t read() { return 1000000; }
};

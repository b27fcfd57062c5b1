#pragma once
#include <cstdint>
#include <map>

// The role's stamina as the server counts it up on its own clock: one point each `interval`
// seconds while the stamina (attribute 39) is below `cap`, never past it. A purchase or a gift
// moves 39 directly and may go past the cap; the count then waits until the role is below the
// cap again, and starts a whole interval (less a few seconds) from that moment.
//
// `due` is the server time of the next point, 0 while none comes. The point of second `due`
// is counted once that second is over, so the client's ticker, which counts it at `due`
// itself, never lags the server.
//
// Attribute 57 (the stamina refresh time) tells the client when the next point comes: its
// ticker takes |now - 57| modulo the interval as the time left, so 57 must be a time to come
// on the points' grid. An attribute travels as a 32-bit float, which holds a time of these
// years only to 128 s; the points therefore fall on 8-second marks (the interval is a whole
// number of them), and 57 is the first point from `due` on that a float holds exactly. 0 while
// none comes. It is worked out when told, never kept: a restarted server counts from its own
// start and answers the rest as the first did.
namespace stamina_regeneration {

constexpr uint32_t kStaminaAttr = 39, kRefreshAttr = 57;

// Counts the points due by `now` into attrs[39] and starts or stops the count in `due`. An
// interval of 0 counts nothing. True when 39 or `due` changed.
bool regenerate(std::map<uint32_t, uint32_t>& attrs, uint32_t& due, uint32_t cap, uint32_t interval, uint32_t now);

// Attribute 57 for `due`: the first time of due, due + interval, ... (at most 64 of them) that
// a float holds exactly, `due` itself when none does; 0 while no point comes.
uint32_t refreshTime(uint32_t due, uint32_t interval);

}  // namespace stamina_regeneration

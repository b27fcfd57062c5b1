#pragma once
#include <cstdint>
#include <unordered_map>

class SyncActionDataRequest;

// Keeps the actions of the fighters this client drives from flooding the shared map. Per
// entity it remembers the last state sent, the server second it was sent at and its direction.
// A skill always passes and is not remembered. When the new state equals the remembered one a
// stand is dropped, and a run in the remembered direction is dropped while fewer than 20
// seconds have passed since the remembered second (a clock gone back sends it again).
// Everything else passes and becomes the remembered entry.
class ActionRepeatFilter {
public:
    static constexpr uint32_t kRunRepeatSeconds = 20;

    // True when `action` should be sent; `serverSecond` is the server time in whole seconds.
    bool pass(const SyncActionDataRequest& action, uint64_t serverSecond);

    // A new battle forgets every entity.
    void clear() { last_.clear(); }

private:
    struct Sent {
        uint32_t state;
        uint64_t second;
        uint32_t dir;
    };
    std::unordered_map<uint64_t, Sent> last_;
};

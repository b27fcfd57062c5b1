#pragma once

namespace fightNS {

// The fighters other clients drive: their queued remote actions are applied once per battle
// frame, before the logic steps.
class BrainGroup {
public:
    void excuseCommandData() {}
};

}  // namespace fightNS

#pragma once

namespace fightNS {

// The AI that moves the other players of the town; made once by the login's delayed set-up.
// Its behaviour comes with the town's other players.
class OtherPlayerAi {
public:
    static OtherPlayerAi* getInstance();

private:
    OtherPlayerAi() = default;
};

}  // namespace fightNS

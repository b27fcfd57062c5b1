#pragma once

namespace fightNS {

struct st_OtherPlayerInfo;

// The AI that moves the other players of the town; made once by the login's delayed set-up.
// Its behaviour comes with the town's other players.
class OtherPlayerAi {
public:
    static OtherPlayerAi* getInstance();
    // Places the player's figure next to a random character of the town; nothing while the
    // town has no characters or the player no figure.
    void initPosToRandNpc(st_OtherPlayerInfo* player);

private:
    OtherPlayerAi() = default;
};

}  // namespace fightNS

#pragma once
#include <cstdint>
#include <ctime>
#include <vector>

class EnterFrameCallSystem;

namespace fightNS {

class Entity;
struct st_OtherPlayerInfo;

// Pet distances, loaded from formula constant row 66 by the first pet step that finds its
// owner: beyond the distance a pet follows, under half of it the following pet waits; a
// random walk lasts the frame count.
extern float TOO_FAR_FROM_OWER_DISTANCE;
extern float PET_RAND_MOVE_FRAMES;

// Makes the town look alive: every other player walks to a random town character each 10 to
// 30 s (at most one starts per frame, in id order), and every player's pet follows, waits or
// walks about; outside towns only the own pet moves. The own pet speaks its talk group at the
// intervals its lines give. Made once at the first login scene; runs each frame while the
// scene is loaded. Times of day come from the game's wall clock.
class OtherPlayerAi {
public:
    static OtherPlayerAi* getInstance();

    void onEnterFrame(float dt);
    // A plain walk of `walker` to a random character; nothing without walker or characters.
    void runAiAction(Entity* walker);
    // The player's entity up to 50 px either side of a random character, up to 50 px nearer.
    void initPosToRandNpc(st_OtherPlayerInfo* player);
    void runPetAi(st_OtherPlayerInfo* player);
    void petMoveToOwner(st_OtherPlayerInfo* player);
    void petAiChangeToRandmoveState(st_OtherPlayerInfo* player);
    void petAiChangeToWaitState(st_OtherPlayerInfo* player);
    float getOwnerDistanceSquare(st_OtherPlayerInfo* player);

    EnterFrameCallSystem* getFrameCall() const { return m_enterFrameCall; }

private:
    OtherPlayerAi();
    static time_t now();

    EnterFrameCallSystem* m_enterFrameCall = nullptr;
    // The other players' ids as a frame starts, kept between frames so a frame allocates
    // nothing; each is looked up again, as a step may remove a player.
    std::vector<uint64_t> m_walkers;
};

}  // namespace fightNS

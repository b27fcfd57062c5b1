#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "PlayerWorld.h"

// The leaderboards as the local game server tells them: a rank request (137) is answered
// with 138, or with 416 for a kind the world names, carrying the world's entries and the
// player's own place; a result a test sets goes out with no entries. Nothing is answered until
// the world says so. While `placesPlayer` is set, the role in the game stands in every 138 list
// where its value (its level under kind 6, its fighting capacity elsewhere) places it among
// the world's entries, which are numbered anew around it, and its own place is that row's;
// otherwise the world's `ownPlace` is sent. The champions of the worship screen (654 -> 655),
// a worship (656 -> 657, which stamps the champion worshipped now and counts it) and a
// published award (658 -> 659) are answered always. Safe on any thread.
struct RankWorld {
    struct Entry {
        uint64_t playerid = 0;
        uint32_t num = 0;  // the place shown
        uint32_t score = 0, level = 1, job = 1, avatarid = 0, wingid = 0;
        std::string name, guildname;
    };
    bool answers = false;
    uint32_t result = 0;
    uint32_t ownPlace = 0;
    bool placesPlayer = false;
    std::vector<Entry> entries;
    std::set<uint32_t> henchmanKinds;  // kinds answered under 416

    struct Champion {
        uint32_t kind = 1;  // the ranking the champion heads
        uint64_t playerid = 0;  // 0: nobody
        std::string name;
        uint32_t job = 1, wing = 0, costume = 0;
        uint32_t worship = 0, ts = 0, flag = 0;
        uint32_t diamond = 0, receivediamond = 0, earndiamond = 0;
    };
    std::vector<Champion> champions;
    uint32_t championsResult = 0, worshipResult = 0, publishResult = 0;
    // What a worship earns.
    std::vector<uint32_t> worshipItems = {70010};
    uint32_t worshipDiamond = 10, worshipGive = 5, worshipMonth = 0, worshipSerial = 1;

    // The fighting-capacity competition the server pushes (355): status 0 announced, 1 running.
    struct Competition {
        uint32_t result = 0, status = 0, fight_ts = 0, count = 1, fc = 0, rewardid = 1;
        uint64_t playerid = 0;  // the challenger
        // The answers to the challenge taken (358 -> 359) and to the reward claimed (360 -> 361).
        uint32_t answerResult = 0, claimResult = 0;
        // What a granted claim (360) gives: the first place's with a capacity above `fc`, else
        // the second's.
        PurseReward firstPlace, secondPlace;
        // This competition's reward has been paid: a later claim is answered kRewardClaimed and
        // pays nothing.
        bool rewardClaimed = false;
        static constexpr uint32_t kRewardClaimed = 1;
        // Not 0: a challenge taken (an accepted 358) starts the competition anew, its reward not
        // yet claimed, so that it ends that many seconds after the answer; later pushes tell it
        // running.
        uint32_t endsAfterTaken = 0;
    };
    Competition competition;

    // What ./run enters: three leaderboard entries, the champions of rankings 1, 5 and 6 and an
    // announced competition.
    static RankWorld sample();
};

class RankAnswers : public AreaAnswers<RankWorld> {
public:
    // `player` is the role in the game (playerid 0: none), its score its fighting capacity (43),
    // which places it in the lists and the competition.
    std::vector<Frame> answer(uint16_t requestId, const std::string& body, const RankWorld::Entry& player = {});
    // The body of the competition notice (355) from the world; false for another id.
    bool notice(uint16_t id, std::string& body) const;
};

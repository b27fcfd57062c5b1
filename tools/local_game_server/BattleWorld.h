#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PlayerWorld.h"

// The battles as the local game server runs them: 51 creates a raid (52, then 77 naming it) and
// takes its stage's stamina, but not when it restores the raid under way after a re-login;
// 64, 66 and 80 answer a stage's tries, reset and sweep (65, 67, 81), 346 claims a chapter's
// star gift (347), 394 asks for the player's own stage (395) and 393 pushes the occupiers,
// 86 and 605 give the battle data (87, 606), and once the client says its battle has begun
// (693) on the team stage the server announces the stage's monsters (18) and names this client
// host (609); on a boss raid made by 597 its 693 brings the boss (612). 133 gives the role's learned skills (134), 135 upgrades one (136 and, taken, the gold off the purse), 272 keeps the battle skill slots (273); the world boss's leave request 599 is
// answered with 600 (78 and 678 are answered by ResultWorld.h), a boss raid's creation 597 with 598. 264 (the
// activities' tries) goes out on request and after an accepted activity reset. The boss-raid and stage notices (609, 612, 613, 692) go out on request. A test
// sets a world of its own; the default one is the sample team stage ./run plays. Safe on any
// thread.
struct BattleWorld {
    // The sample solo stage's and its elite twins' stamina costs, by stage.
    static std::map<uint32_t, uint32_t> sampleStageStamina();
    // The sample data's team stage (a map row of type 11) and its monster of group 11.
    static constexpr uint32_t kTeamStage = 3001;
    static constexpr int32_t kTeamMonster = 2001;
    static constexpr uint64_t kTeamMonsterEntity = 500011;

    struct Monster {
        uint64_t entityId;
        int32_t monsterId;  // row of the monster table
        int32_t x, y;       // map pixels
        uint32_t camp;
        int32_t showType;
        int32_t seed;
        float hpDegree, defenceDegree, attackDegree;
    };
    struct Boss {
        uint32_t result;
        uint64_t uuid;
        uint32_t id, hp, x, y, maxHp, timestamp;
    };
    struct RankLine {
        uint64_t id = 0;
        uint32_t rank = 0;
        std::string name;
        uint32_t lv = 0, job = 0, hurt = 0, reward = 0, gift = 0;
    };
    struct Rank {
        uint32_t result, id, type, bossHp;
        RankLine own = {}, lastHit = {};
        std::vector<RankLine> lines = {};
    };
    struct StageCommand {
        uint32_t id;
        std::vector<int32_t> params;
    };

    uint32_t raidResult = 0;        // 52; 77 follows only for 0
    // The stamina an accepted 51, or each round of a granted sweep (80), takes by stage (the
    // sample stage rows' costs); a stage not named costs none.
    std::map<uint32_t, uint32_t> stageStamina = sampleStageStamina();
    uint32_t hostType = 2;          // 77
    uint32_t campType = 1;          // 77
    uint32_t battleDataResult = 0;  // 87
    uint32_t bossDataResult = 0;    // 606
    // The stage whose 693 brings `monsters` (18 each) and then 609; 0 for none.
    uint32_t announcedStage = kTeamStage;
    std::vector<Monster> monsters = {{kTeamMonsterEntity, kTeamMonster, 420, 300, 2, 0, 17, 1.0f, 1.0f, 1.0f}};
    Boss boss = {0, 4294967296ull + 7, 7001, 5000, 600, 300, 8000, 1700000000};  // 612
    Rank rank = {0, 7001, 1, 0};                                                // 613
    StageCommand command = {1, {0, 100, 100}};                                   // 692
    // 133: the entered role's learned skills (134).
    uint32_t skillListResult = 0;
    std::vector<uint32_t> learnedSkills = {2001};
    // 135 (136 with the role's skills): on 0 the new id takes the place of its family's learned
    // one and its gold is charged; the costs by new id are those of the sample skill rows.
    uint32_t skillUpgradeResult = 0;
    std::map<uint32_t, uint32_t> skillUpgradeGold = {{2001, 100}, {2002, 200}, {3001, 150}, {3002, 300}, {4001, 120}};
    // 272 (273): the slots the last accepted one carried, in order.
    uint32_t skillConfigResult = 0;
    std::vector<uint32_t> savedSkillConf;
    // Gold the answers took, in order; the server takes it off the one purse and tells the role (48).
    std::vector<uint32_t> charges;
    // Leaving a world-boss battle: 599 (600).
    uint32_t bossLeaveResult = 0;
    // Creating a boss raid from a waiting city: 597 (598 with the request's id and type). A
    // created raid is on `bossRaidStage`, whose 693 brings its boss (612, `boss`), made
    // `bossAge` seconds before, so past the minute it waits unseen when that is over 60.
    uint32_t bossCreateResult = 0;
    uint32_t bossRaidStage = 3003;
    uint32_t bossAge = 61;
    // The tries of an elite stage (64 flag 2) or an activity (flag 3), answered with 65; a
    // reset bought (66, 67) adds one to the kind's resets.
    uint32_t triesResult = 0;
    uint32_t eliteUsed = 0, eliteResets = 0;
    uint32_t activityUsed = 0, activityResets = 0, coolingTime = 0;  // server seconds
    std::vector<uint32_t> activityRaids;  // the activity's raids in the answer (count 0 each)
    uint32_t resetResult = 0;
    // The activities' own counters the push 264 carries (`activ_raid`), by activity id: tries
    // used, resets bought and the server second of the last try. An accepted activity reset (66
    // with kind 3) adds one to the activity's resets, and 264 follows 67.
    struct ActivityTries {
        uint32_t id, used, reset, ts;
    };
    std::vector<ActivityTries> activityTries = {{1, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}, {9, 0, 0, 0}};
    uint32_t surplusResult = 0;
    // The helpers' cool-downs (388, answered with 389): by helper id the server second it last
    // helped and how often; the three lists of the answer go in step unless a test cuts one.
    struct HelperCoolDown {
        uint64_t playerId;
        uint32_t ts, count;
    };
    uint32_t helperResult = 0;
    std::vector<HelperCoolDown> helperCoolDowns;
    bool helperListsUneven = false;  // drops the last count
    // The hero challenge's record (65 with flag 6), its chest (248) and its duel (266, 268). The
    // current mission's stage stands drawn as the sample's solo stage, whose map is drawn.
    uint32_t heroResets = 0, heroSerial = 0, heroRewardState = 0, heroStage = 3002, heroLevel = 12;
    uint32_t heroRewardResult = 0, heroRewardGold = 100, heroRewardSoul = 10;
    uint32_t opponentsResult = 0, duelResult = 0;
    std::vector<uint64_t> heroOpponents = {0x100000002ull};
    // A sweep (80, 81): per round `sweepGold` and `sweepExp`, crit 1; the rounds asked, or at
    // most `sweepRounds` when that is not 0 (a server that had fewer tries left).
    uint32_t sweepResult = 0, sweepRounds = 0;
    uint32_t sweepGold = 100, sweepExp = 50;
    // The chapter star gifts: one row per chapter of a stage kind, `claimed` bit k-1 for chest
    // k. A claim (346) answered with 0 sets its chest's bit and 347 carries every row; another
    // `giftResult` changes nothing. A chest claimed already is refused with 1.
    struct StarGift {
        uint32_t mapType, section, stars, claimed;
    };
    std::vector<StarGift> starGifts = {{1, 1, 27, 0}};
    uint32_t giftResult = 0;
    // The stages' occupiers (393, pushed, `occupyResult` its result). 394 asks for the player's
    // own stage (395 with `ownStage`, 0 for none).
    struct Occupier {
        uint32_t raid;
        uint64_t playerId;
        std::string name;
        uint32_t hurt, job, level, vip;
    };
    uint32_t occupyResult = 0;
    std::vector<Occupier> occupiers = {{3002, 90001, "Keeper", 4321, 1, 25, 2}};
    uint32_t ownStage = 0;
};

class BattleAnswers : public AreaAnswers<BattleWorld> {
public:
    // `role` is the role that entered the game (the skill list names it).
    std::vector<Frame> answer(uint16_t requestId, const std::string& body, uint64_t role = 0);
    // The gold charges of the answers so far (see BattleWorld::charges), taken out.
    std::vector<uint32_t> takeCharges();
    // The body of a notice this area pushes (393, 410, 609, 612, 613, 692); false for another id.
    bool notice(uint16_t id, std::string& body) const;
    // The raid under way: the last one 51 created, until the reward (82) or a leave (78, 599,
    // 678) ends it; 0 for none.
    uint32_t currentRaid() const;
    // The role entered the game (9): a raid under way may be restored by its next 51, free.
    void enteredGame();

private:
    mutable uint32_t m_raid = 0;     // under the area's lock
    bool m_restorable = false;       // the next 51 naming m_raid restores it
};

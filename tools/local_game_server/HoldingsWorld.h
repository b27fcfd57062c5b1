#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "PlayerWorld.h"

// What the player holds, as the local game server answers it: every bag part by bag type,
// gem slots, wings, pets and pet bosses, renown, guild domains and storage, VIP state, and the
// notices it pushes on demand (27 of the item bag, 46, 189, 301, 351, 391, 403). A test sets a world of its own; the
// default one is what ./run enters. Answers go out as PlayerWorldAnswers' modes say. Safe on
// any thread.
struct HoldingsWorld {
    struct Item {
        uint32_t pos, id, num;
    };
    struct Equip {
        uint32_t pos, id;
        uint64_t uuid;
        uint32_t strengthen, upgrade;
    };
    struct Stone {
        uint32_t pos, id, level, exp, locked;
    };
    struct Title {
        uint32_t id, status, ts;
    };
    struct Jewel {
        uint32_t id, pos;
        std::vector<uint32_t> attrIds, attrValues, addIds, addValues;
    };
    struct Chip {
        uint32_t id, num, pos, ts;
    };
    // One bag type's answer (27).
    struct BagPart {
        uint32_t result = 0;
        uint32_t capacity = 0;
        std::vector<Item> items;
        std::vector<Equip> equips;
        std::vector<Stone> stones;
        std::vector<Title> titles;
        std::vector<Jewel> jewels;
        std::vector<Chip> chips;
    };
    struct GemSlots {
        uint32_t position;
        std::vector<uint32_t> holes, levels, states;
    };
    struct Wing {
        uint32_t id, state, star, quality;
    };
    struct PetAttr {
        uint32_t id;
        float base, addition;
    };
    struct Pet {
        uint32_t id, degree;
        std::vector<PetAttr> attrs;
        uint32_t fc;
    };
    struct Dealer {
        uint32_t uid, configId, curHp;
        std::vector<std::pair<uint32_t, float>> attrs;
        uint32_t fc, escapeTs;
    };
    struct Domain {
        uint32_t domainId, openedBoss;
        float bossHp;
        uint32_t bossCurHp, bossLock, encourageCount;
        std::vector<uint32_t> encourageIds, encourageValues;
        uint32_t guildAttackCount, attackCount;
    };
    struct StoreItem {
        uint32_t pos, itemId, num, startTime, expireTime, demandNum, isDemand;
    };
    struct LevelReward {
        uint32_t result, id, lastId;
    };
    struct Potions {
        uint32_t result, big, mid, min, count;
    };
    struct VipGift {
        uint32_t result, level, buyFlag;
    };
    struct Recharge {
        uint32_t result, totalRmb, dayRmb, flag;
    };
    struct Achievement {
        uint32_t id, state, process;
    };

    std::map<uint32_t, BagPart> bags = defaultBags();
    uint32_t gemResult = 0;
    // Hole numbers are not list places: the run's hole 2 sits second, not opened yet.
    std::vector<GemSlots> gemSlots = {{0, {0, 2, 1, 3}, {1, 0, 1, 0}, {1, 0, 0, 0}}};
    // Opening or raising a gem hole (621 -> 622): on result 0 the hole of that number at the
    // position gains a quality and `gold` is charged; a number the position does not hold is
    // refused with `kNotStrengthened` and charges nothing.
    struct GemRaise {
        uint32_t result = 0, gold = 0;
    };
    GemRaise gemRaise;
    uint32_t lastGemRaiseResult = 0;  // set by the server as each comes in
    // Buying items for diamonds (196 -> 195, then the city's 197): on result 0 `count` of the
    // item joins the item bag and `diamondsPerUnit` a unit is charged (by default the gem dust's
    // price, the item the run buys); short of diamonds it is refused with `kShortOfDiamonds` and
    // moves nothing. Item 1 is stamina, left to the shop area.
    static constexpr uint32_t kShortOfDiamonds = 7;
    struct Purchase {
        uint32_t result = 0, diamondsPerUnit = 5;
    };
    Purchase purchase;
    uint32_t lastPurchaseResult = 0;  // set by the server as each comes in
    uint32_t installResult = 0;
    uint32_t wingResult = 0;
    std::vector<Wing> wings = {{3001, 1, 2, 1}};
    // The wardrobe (804 -> 805): each owned fashion at its star with its pieces' levels. The server
    // keeps no fashion table: `fashionSteps` names what reaching (fashion, star) costs (star 0
    // the activation, 806 -> 807; a star up 808 -> 809), `pieceSteps` (piece, level) for a piece's
    // level (810 -> 811), `fashionRecipes` one made material's inputs (814 -> 815), and
    // `fashionAvatars` the figure a fashion wears (812 -> 813; 0 takes it off, back to
    // `plainAvatar`). Materials come from the skin bag (14). A result in `fashionResult` refuses
    // them all and the list; an unnamed step, a fashion not owned (or owned, for an activation)
    // kNoSuchFashion; short of gold or material kShortOfGold or kShortOfMaterial.
    struct FashionPiece {
        uint32_t id, level;
    };
    struct Fashion {
        uint32_t id, star;
        std::vector<FashionPiece> pieces;
        uint32_t effect = 0, fc = 0;
    };
    struct FashionStep {
        uint32_t gold = 0, material = 0, count = 0;
    };
    static constexpr uint32_t kNoSuchFashion = 13;
    std::vector<Fashion> fashions = {{58001, 2, {{59001, 1}, {59002, 0}}, 30, 900}};
    std::map<std::pair<uint32_t, uint32_t>, FashionStep> fashionSteps = {
        {{58002, 0}, {500, 120001, 1}}, {{58003, 0}, {500, 120001, 1}}, {{58001, 3}, {1500, 120001, 3}}};
    std::map<std::pair<uint32_t, uint32_t>, FashionStep> pieceSteps = {{{59002, 1}, {400, 120001, 1}}};
    std::map<uint32_t, FashionStep> fashionRecipes;
    std::map<uint32_t, uint32_t> fashionAvatars = {{58001, 3}, {58002, 3}, {58003, 3}};
    uint32_t plainAvatar = 1;
    uint32_t fashionResult = 0;
    uint32_t lastFashionResult = 0;  // set by the server as each comes in
    std::vector<Pet> pets = {{301, 2, {{2, 40.0f, 5.5f}}, 800}};
    // The pets' total capacity the pet answers carry: what the pets held add up to.
    uint32_t petFc() const {
        uint32_t total = 0;
        for (const Pet& p : pets) total += p.fc;
        return total;
    }
    // Activating (727 -> 728) and raising a degree (729 -> 730) by the step `petSteps` names for
    // (pet id, degree; 0 for the activation): on result 0 its materials leave bag 12 (pet items)
    // or bag 1, its gold is charged and the pet joins `pets` at degree 1 (with the step's
    // attributes and capacity) or gains a degree; short of gold or of a material it is refused with
    // kShortOfGold or kShortOfMaterial, a step it does not name with kNotStrengthened.
    struct PetStep {
        uint32_t gold = 0;
        std::vector<std::pair<uint32_t, uint32_t>> materials;
        std::vector<PetAttr> attrs;
        uint32_t fc = 0;
    };
    // The sample's second pet, activated for three bones; the first raised from degree 2 for four.
    std::map<std::pair<uint32_t, uint32_t>, PetStep> petSteps = {
        {{302, 0}, {1000, {{105001, 3}}, {{1, 200.0f, 0.0f}}, 300}},
        {{301, 2}, {1000, {{105001, 4}}, {}, 0}}};
    uint32_t petResult = 0;
    uint32_t lastPetResult = 0;  // set by the server as each comes in
    // The sample pet boss (3301) at 90 % of its 1000 HP, escaping long after any run.
    std::vector<Dealer> dealers = {{7001, 3301, 900, {{1, 1000.0f}}, 1500, 4000000000u}};
    uint32_t autoRefreshTs = 1700000000, manualRefreshCount = 1, actionValue = 5, actionBuyUsed = 0,
             actionRevertTs = 1700000600, rewardId = 0, rewardGetCount = 0;
    // Pet bosses. Buying action value (740 -> 741) on result 0 fills it to `actionMax`, counts
    // the purchase and charges `actionPrice` diamonds; a call (733 -> 734) counts, charges
    // `callPrice` and lists `calledDealers` instead; short of diamonds either is refused with
    // kShortOfDiamonds. A kill reward (742 -> 743) of a dead dealer counts towards the bounty and
    // takes it off the list. A fight (735 -> 736) of a live dealer takes the mode's cost from the
    // action value. A uid the list lacks, or a dealer in the wrong state, is refused with
    // kNoDealer; a fight the action value does not cover with kShortOfAction.
    static constexpr uint32_t kNoDealer = 71, kShortOfAction = 72;
    uint32_t actionMax = 20, actionPrice = 10, callPrice = 20;
    uint32_t petBossResult = 0, petFightResult = 0;
    uint32_t lastPetBossResult = 0;  // set by the server as each comes in
    std::map<uint32_t, uint32_t> petFightCosts = {{1, 1}, {2, 2}, {3, 3}};
    std::vector<Dealer> calledDealers = {{7002, 3301, 1000, {{1, 1000.0f}}, 1600, 4000000000u}};
    uint32_t renownLevel = 1;
    std::vector<uint32_t> renownGot;
    // Renown: a claim (746 -> 747) of a row not claimed yet joins `renownGot`; one claimed already
    // is refused with kNotStrengthened, and `renownRewardResult` refuses any. The ranking
    // (748 -> 749) lists `renownRanks` in their order, numbered from 1.
    uint32_t renownRewardResult = 0;
    struct RenownRank {
        uint64_t playerId;
        uint32_t score;
        std::string name;
        uint32_t level, job, vip;
        std::string guild;
        uint32_t fc;
        std::vector<std::pair<uint32_t, uint32_t>> rewards;  // item id, count
    };
    std::vector<RenownRank> renownRanks = {{90001, 5200, "青龙", 40, 1, 5, "天下", 98000, {{70030, 2}, {105001, 5}, {70001, 1}}},
                                           {90002, 4100, "白虎", 38, 2, 3, "", 87000, {{70030, 1}, {105001, 3}}},
                                           {90003, 3000, "朱雀", 35, 3, 0, "天下", 65000, {{105001, 2}}},
                                           {90004, 1200, "玄武", 30, 1, 0, "", 40000, {{105001, 1}}}};
    uint32_t guildBossResult = 0;
    // The run's guild boss: place 1's third chapter opened at 5 % (400 of 8000 HP, which the
    // run's hero beats in a few seconds), one encouragement bought.
    std::vector<Domain> domains = {{1, 9103, 0.05f, 400, 0, 1, {1}, {10}, 2, 1},
                                   {2, 0, 1.0f, 0, 0, 0, {}, {}, 0, 0},
                                   {3, 0, 1.0f, 0, 0, 0, {}, {}, 0, 0}};
    // An encouragement (785 -> 786) on result 0 charges the place's next price in diamonds and
    // counts one more; short of diamonds it is refused with `kShortOfDiamonds`.
    uint32_t encourageResult = 0;
    uint32_t lastEncourageResult = 0;  // set by the server as each comes in
    uint32_t storeResult = 0;
    std::vector<StoreItem> storage = defaultStorage();
    uint32_t demandChance = 1;
    // A demand (794 -> 795) on result 0 marks the item at its position demanded, counts it and
    // takes a chance; with no chance left it is refused with `kNoDemandChance`. A distribution
    // (798 -> 799) on result 0 takes the item out; the one-time allocation (800 -> 801) on result
    // 0 empties the storage. 796 answers the demanders listed for a position (797).
    static constexpr uint32_t kNoDemandChance = 69;
    struct Demander {
        uint64_t id;
        std::string name;
        uint32_t vip, damage, office;
    };
    uint32_t demandResult = 0, distributeResult = 0, shareResult = 0;
    std::map<uint32_t, std::vector<Demander>> demanders;
    // A boss fight asked for (787 -> 788): the result, and the boss's hit points of that place.
    uint32_t bossAttackResult = 0;
    // The boss place's challengers (802 -> 803) and the guild's attacks used on it.
    struct Challenger {
        uint64_t id;
        std::string name;
        uint32_t level, job, office, vip, attacks, encouragements;
    };
    uint32_t challengersResult = 0, guildAttacksUsed = 0;
    std::vector<Challenger> challengers;
    uint32_t vipResult = 0, vipTs = 0, vipScore = 120, vipDailyScore = 3;
    LevelReward levelReward = {0, 2, 1};
    // What a granted level-reward claim (299) gives, by package id, and the first-recharge gift
    // (406); by default the sample rows'.
    std::map<uint32_t, PurseReward> levelRewardGifts = sampleLevelRewardGifts();
    PurseReward firstTopUpGift = sampleFirstTopUpGift();
    Potions potions = {0, 1, 2, 3, 0};
    VipGift specialGift = {0, 1, 1};  // 189
    VipGift vipGift = {0, 1, 1};      // 351
    Recharge recharge = {0, 0, 0, 0};
    uint32_t achievementResult = 0;  // 217
    uint32_t decomposeResult = 0;    // 720
    uint32_t composeResult = 0;      // 43, the answer to a compound (42)
    // Composing (42 -> 43) by a recipe `recipes` names: on result 0 it takes `count` of the
    // material from the item bag, gives one product there and charges `gold`, answering the
    // product's id; short of either it is refused with `kShortOfGold` or `kShortOfMaterial` and
    // changes nothing. A compose id it does not name is answered with that id and changes nothing.
    static constexpr uint32_t kShortOfMaterial = 12;
    struct Recipe {
        uint32_t material = 0, count = 1, product = 0, gold = 0;
    };
    std::map<uint32_t, Recipe> recipes;
    uint32_t lastComposeResult = 0;  // set by the server as each compose comes in
    // The answer (195) to an item use, by bag position (194) or by id (400): its result and
    // what it gains; its id is the used item's (0 for a position holding nothing).
    struct PropUse {
        uint32_t result = 0;
        std::vector<std::pair<uint32_t, uint32_t>> gains;
    };
    PropUse propUse;
    // Wearing (32 -> 33, 615 -> 616) and taking off (34 -> 35, 617 -> 618) move the piece between
    // the bag (3, 10) and the worn part (4, 11) when their result is 0: worn at the position its
    // id has here, the piece worn there before going to the bag at the new one's place. A wear
    // with `inherit` 1 gives the new piece `inheritance`'s levels, takes the old one's, and
    // charges its gold; short of gold it is refused with `kShortOfGold` and moves nothing.
    static constexpr uint32_t kShortOfGold = 5;
    std::map<uint32_t, uint32_t> wornPositions = {{10001, 0}, {10002, 0}, {10003, 1}, {70001, 0}, {70002, 0}};
    struct Inheritance {
        uint32_t gold, strengthen, upgrade;
    };
    Inheritance inheritance = {0, 0, 0};
    uint32_t lastInstallResult = 0;  // set by the server as each wear comes in
    uint32_t unloadResult = 0, jewelInstallResult = 0, jewelUnloadResult = 0;
    // Decomposing (44 -> 45, bag 3 or 10) and selling (198 -> 199, bag 1) take the entry out of
    // its bag when their result is 0 and answer what it gave.
    struct Returns {
        uint32_t result = 0, gold = 0, diamond = 0;
        std::vector<std::pair<uint32_t, uint32_t>> items;
    };
    Returns equipDecompose, itemSell;
    // The better-equipment notice (46) the server pushes on demand.
    struct Suggestion {
        uint32_t result, pos, id, inherit, bagType;
    };
    Suggestion suggestion = {0, 0, 10001, 0, 3};
    // Strengthening (36 -> 37): on result 0 the piece at the request's position of its bag (3 or
    // 4) gains a level, up to `cap`, and `gold` is charged; at the cap, or for a position holding
    // nothing, it is refused with `kNotStrengthened` and charges nothing.
    static constexpr uint32_t kNotStrengthened = 6;
    struct Strengthening {
        uint32_t result = 0, gold = 10, cap = 10;
    };
    Strengthening strengthening;
    // Star-up (38 -> 39) likewise, the piece gaining a star up to `cap`.
    Strengthening starUp = {0, 20, 10};
    uint32_t lastStarUpResult = 0, lastStarUpLevel = 0;
    uint32_t lastStrengthenResult = 0, lastStrengthenLevel = 0;  // set by the server as each comes in
    // Levelling up (40 -> 41): on result 0 the piece at the request's position of its bag (3 or
    // 4) becomes the id `next` names for it and `gold` is charged; a piece `next` does not name,
    // or a position holding nothing, is refused with `kNotStrengthened` and charges nothing.
    struct LevelUp {
        uint32_t result = 0, gold = 0;
        std::map<uint32_t, uint32_t> next;
    };
    LevelUp levelUp;
    uint32_t lastLevelUpResult = 0;
    // Wearing (200 -> 201) and taking off (202 -> 203) a title of bag 8: on result 0 the title
    // is the one worn, or none is.
    uint32_t titleWearResult = 0;
    uint32_t titleTakeOffResult = 0;
    std::vector<Achievement> achievements = {{31, 1, 0}, {32, 2, 3}};
    // What collecting an achievement (218) gives, by its id; one not listed gives nothing.
    std::map<uint32_t, PurseReward> achievementRewards;
    // Achievements whose bundle the role's job chooses, by id: entry j - 1 is what job j (1 to 4)
    // gets beside the achievement's reward; a job with no entry gets none of it.
    std::map<uint32_t, JobBundle> achievementJobBundles;
    // Hunting fate stones: a hunt puts `seeds` (id, level) on the field (bag 7) at its free places
    // and charges `huntGold` of its level; picking up moves field stones but the junk 8001 into the
    // stone bag (5) while it holds fewer than 24, refusing a full bag with kStoneBagFull; a sale
    // takes them off the field for `sellGold` each; `litMask` answers the lit levels, and an
    // unlock lights its level.
    static constexpr uint32_t kStoneBagFull = 11;
    struct Hunting {
        uint32_t huntResult = 0, pickUpResult = 0, sellResult = 0, levelResult = 0, unlockResult = 0;
        uint32_t litMask = 3;
        std::vector<std::pair<uint32_t, uint32_t>> seeds = {{8210, 1}, {8001, 1}, {8310, 1}};
        std::map<uint32_t, uint32_t> huntGold = {{1, 500}, {2, 1000}, {3, 2000}, {4, 4000}, {5, 8000}};
        uint32_t sellGold = 100;
        // The life grid's operations: wearing (117), taking off (119), merging (121: the sources'
        // gathered experience plus `mergeExp` each go to the target), locking (123) and moving
        // (129, a taken place swaps); a wrong place is refused with kBadStonePlace.
        uint32_t installResult = 0, uninstallResult = 0, mergeResult = 0, lockResult = 0, moveResult = 0;
        uint32_t mergeExp = 10;
    };
    static constexpr uint32_t kBadStonePlace = 2;
    Hunting hunting;

    static std::map<uint32_t, BagPart> defaultBags();
    // The guild storage's five strengthening stones.
    static std::vector<StoreItem> defaultStorage();
    static std::map<uint32_t, PurseReward> sampleLevelRewardGifts();
    static PurseReward sampleFirstTopUpGift();
};

class HoldingsAnswers : public AreaAnswers<HoldingsWorld> {
public:
    // The answer frames to a request; none when the id is not one of this area's or withheld.
    // A request that succeeds is applied to the world first. `job` is the role's in the game
    // (0: none), which chooses what a job bundle pays.
    std::vector<Frame> answer(uint16_t requestId, const std::string& body, uint32_t job = 0);
    // The body of a notice the server pushes on demand (27 of the item bag, 189, 301, 351, 391,
    // 403); false for
    // another id.
    bool notice(uint16_t id, std::string& body) const;

    static std::vector<uint16_t> requestIds();

    // What a request changes in the world once answered (the wear, take-off, decompose and sell
    // requests), with the gold the player holds; the gold it costs comes back (0 for none).
    uint32_t apply(uint16_t requestId, const std::string& body, uint32_t gold);
    // A purchase (196, the guild boss's encouragement 785, and the pet bosses' 733, 735, 740,
    // 742) applied with the diamonds the player holds; the diamonds it costs come back (0 for
    // none or another request).
    uint32_t buy(uint16_t requestId, const std::string& body, uint32_t diamonds);
    // The henchman bag (9) after an accepted first-generation request: a compose (175) takes the
    // sample recipe's materials and adds the piece when the bag holds them all, a potion (157)
    // takes one of its kind when held; false when nothing changed.
    bool applyHenchmanBag(uint16_t requestId, const std::string& body);
    // The temporary bag (13): won items join it at the next places; a move into the bags
    // empties it.
    void addTempItems(const std::vector<std::pair<uint32_t, uint32_t>>& items);
    void emptyTempBag();
    // Claimed items join their bags: a piece of equipment (10000 to 56999) the equipment bag (3)
    // as a new piece, a pet item (105001 to 109900) the pet bag (12), any other the item bag (1),
    // on the entry of the same id when there is one. The bag types they joined come back in
    // order, each once.
    std::vector<uint32_t> giveItems(const std::vector<std::pair<uint32_t, uint32_t>>& items);
    // The list answer (27) of one bag type as it stands.
    std::string bagAnswer(uint32_t bagType) const;
};

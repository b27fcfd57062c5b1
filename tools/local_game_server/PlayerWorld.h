#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// The gold (37) and diamonds (38) a claim gives the player, and its items.
struct PurseReward {
    uint32_t gold = 0, diamonds = 0;
    // Items that go to the bags: (item id, count).
    std::vector<std::pair<uint32_t, uint32_t>> items = {};

    // Adds `count` of item `id`: the gold (83300) and diamond (87300) items go into the purse,
    // every other item to the bags.
    PurseReward& add(uint32_t id, uint32_t count) {
        if (id == 83300)
            gold += count;
        else if (id == 87300)
            diamonds += count;
        else if (count != 0)
            items.emplace_back(id, count);
        return *this;
    }
    PurseReward& add(const PurseReward& other) {
        gold += other.gold;
        diamonds += other.diamonds;
        items.insert(items.end(), other.items.begin(), other.items.end());
        return *this;
    }
};

// A bundle the role's job chooses from: entry j - 1 is what job j (1 to 4) gets.
using JobBundle = std::vector<std::pair<uint32_t, uint32_t>>;

// What `bundle` gives the role of `job`: that job's one entry; a job with no entry gets nothing.
inline PurseReward jobShare(const JobBundle& bundle, uint32_t job) {
    constexpr uint32_t kJobs = 4;
    PurseReward share;
    if (job < 1 || job > kJobs || job > bundle.size()) return share;
    return share.add(bundle[job - 1].first, bundle[job - 1].second);
}

// The own player's world the local game server answers from: the enter-game answer and what
// entering the game asks for next. A test sets a world of its own; the default one is what
// ./run enters. Each answer can be withheld, sent twice, damaged (bad CRC) or cut (the body
// shortened, so the client reads it partly). Safe on any thread.
struct PlayerWorld {
    struct Quest {
        uint32_t id, state, progress;
    };
    // Attribute id -> value, sent in the enter-game answer and, asked for, in 48: the fighter's
    // HP 1000, attack 100 and the seed of its dice, the sample hero's avatar (1), level 12, job 1
    // and the holdings.
    std::map<uint32_t, uint32_t> attrs = {{1, 1000}, {2, 100}, {26, 12345}, {35, 1}, {41, 12}, {42, 1}, {37, 5000},
                                          {38, 120}, {39, 60}, {31, 0}, {32, 1}, {49, 3000}};
    uint32_t sceneId = 1;
    uint32_t posx = 100;
    uint32_t posy = 200;
    uint32_t createTime = 1700000000;
    // The server time the role's next point of stamina comes (0: none comes); see StaminaRegeneration.h.
    uint32_t staminaDue = 0;
    // A follow setting (781 -> 782): on result 0 the pet asked for (0: none) becomes attribute
    // 64, pushed (48) just before the answer.
    uint32_t followResult = 0;
    std::vector<uint32_t> guideSteps;
    std::vector<Quest> quests = {{1001, 1, 0}};
    // The result of the quest accept (92 -> 93) and hand-in (94 -> 95) answers; both carry the
    // quest list as it is. A hand-in of a quest the list does not hold finished (state 2) is
    // refused with `kNotFinished` and pays nothing.
    static constexpr uint32_t kNotFinished = 1;
    uint32_t questAcceptResult = 0;
    uint32_t questFinishResult = 0;
    // What handing in a finished quest (state 2) gives, by quest id, paid once a quest; by
    // default the sample healer quest's gold, diamonds and bundle.
    std::map<uint32_t, PurseReward> questRewards = sampleQuestRewards();
    std::vector<uint32_t> questsPaid;
    static std::map<uint32_t, PurseReward> sampleQuestRewards();
    // The daily list (239 -> 240) and the daily hand-in (241 -> 242), both the list as it is. A
    // granted daily hand-in pays the quest's reward (by default the sample rows' gold) and takes
    // the quest off the list; one not finished is refused as a main quest's is.
    std::vector<Quest> dailyQuests = {{5001, 2, 5}, {5002, 1, 3}, {5003, 1, 0}, {5009, 0, 0}};
    uint32_t dailyListResult = 0;
    uint32_t dailyFinishResult = 0;
    std::map<uint32_t, PurseReward> dailyRewards = sampleDailyRewards();
    static std::map<uint32_t, PurseReward> sampleDailyRewards();
    // The combat-power evaluation (253 -> 254): result, then the scores by area.
    struct Evaluation {
        uint32_t result, equip, mingge, dragon, machai, wing, skill;
    } evaluation = {0, 60, 40, 30, 150, 20, 80};
    uint32_t tenDrawFirst = 1;
    uint32_t luckyId = 0;
    // The treasure hunt's state in 244: the last free diamond draw's time, the draw tokens and
    // the lucky value. A draw (245 -> 246) answers `tenDrawResult` with the prizes (id, count)
    // and `tenDrawLucky`, and a diamond draw of result 0 takes `tenDrawDiamonds` from the purse.
    uint32_t tenDiamondTs = 0;
    uint32_t tenPropNum = 0;
    uint32_t tenLuckyValue = 0;
    uint32_t tenDrawResult = 0;
    std::vector<std::pair<uint32_t, uint32_t>> tenDrawItems;
    uint32_t tenDrawLucky = 0;
    uint32_t tenDrawDiamonds = 0;
    std::vector<uint32_t> rechargeIds;  // 191's idlist
    uint32_t rechargeTs = 0;
    uint32_t vipFreeGiftFlags = 0;  // 191's flag
    uint32_t vipGiftFlags = 0;      // 191's rewardflag
    // The VIP gifts of levels 1 to 32: a free gift claimed (188 -> 189) or a VIP gift bought
    // (350 -> 351) sets bit level - 1 of its flags, the answer's buyflag. A gift taken already
    // or above the VIP level (attribute 31) is refused with 1, a VIP gift dearer than the
    // diamonds with 2; a bought one costs its price from the purse. `vipGiftResult` other than
    // 0 answers both instead.
    uint32_t vipGiftResult = 0;
    std::map<uint32_t, uint32_t> vipGiftPrices = sampleVipGiftPrices();
    std::string competitionPlayerName = "rival";
    // The role's name in the enter-game answer; empty: "role<id>".
    std::string name;
    // The rename (442 -> 443): its result, and the diamonds (attribute 38) a success takes.
    uint32_t renameResult = 0;
    uint32_t renameCost = 0;
    // The dragon pattern (177, 179 -> 178): the points it knows with their prerequisite and
    // prices, the lit ones in lighting order, and a result that answers both instead (0: none).
    struct DragonPoint {
        uint32_t id, prev, level, soul, gold;
    };
    std::vector<DragonPoint> dragonPoints = samplePoints();
    std::vector<uint32_t> dragonLit;
    uint32_t dragonResult = 0;

    static std::vector<DragonPoint> samplePoints();
    static std::map<uint32_t, uint32_t> sampleVipGiftPrices();
};

// How one request's answer goes out, and one frame of it.
enum class AnswerMode { Normal, Withhold, Repeat, Damage, Cut };
struct AnswerFrame {
    uint16_t id;
    std::string body;
    bool damaged;
};


// What every area of answers keeps: its world, and how each of its requests is answered, under
// one lock.
template <class World>
class AreaAnswers {
public:
    using Mode = AnswerMode;
    using Frame = AnswerFrame;

    void setWorld(const World& world) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_world = world;
    }
    World world() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_world;
    }
    // How the answer to request `requestId` goes out from now on.
    void setMode(uint16_t requestId, Mode mode) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_modes[requestId] = mode;
    }
    // What this area's answers since the last call moved in the player's purse, as (attribute,
    // change) in order: the server moves its one purse by them and tells the role (48).
    std::vector<std::pair<uint32_t, int64_t>> takePurseMoves() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::pair<uint32_t, int64_t>> taken;
        taken.swap(m_purseMoves);
        return taken;
    }
    // The items this area's answers since the last call gave, as (item id, count) in order: the
    // server puts them into the bags and tells the bags they joined (27).
    std::vector<std::pair<uint32_t, uint32_t>> takeItemGains() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::pair<uint32_t, uint32_t>> taken;
        taken.swap(m_itemGains);
        return taken;
    }

protected:
    // The caller holds the lock.
    void movePurse(uint32_t attrId, int64_t change) {
        if (change != 0) m_purseMoves.emplace_back(attrId, change);
    }
    void givePurse(const PurseReward& reward) {
        movePurse(37, reward.gold);
        movePurse(38, reward.diamonds);
        for (const auto& [id, count] : reward.items)
            if (count != 0) m_itemGains.emplace_back(id, count);
    }

    // The caller holds the lock.
    Mode modeOf(uint16_t requestId) const {
        auto it = m_modes.find(requestId);
        return it == m_modes.end() ? Mode::Normal : it->second;
    }

    mutable std::mutex m_mutex;
    World m_world;
    std::map<uint16_t, Mode> m_modes;
    std::vector<std::pair<uint32_t, int64_t>> m_purseMoves;
    std::vector<std::pair<uint32_t, uint32_t>> m_itemGains;
};

class PlayerWorldAnswers : public AreaAnswers<PlayerWorld> {
public:
    // The answer frames to a request (none when the id is not one of this area's, or is
    // withheld); `playerId` is the role that entered the game. A request that succeeds is
    // applied to the world first (a rename takes the name and its diamonds).
    std::vector<Frame> answer(uint16_t requestId, const std::string& body, uint64_t playerId);
    // The enter-game answer's body for a role (result 0; the server sets a failing result).
    std::string enterGameBody(uint64_t playerId, uint32_t result) const;
    // The role's name as the enter-game answer gives it, and its fighting capacity (43): the
    // weighted sum of its attributes the tables give.
    static std::string nameOf(const PlayerWorld& world, uint64_t playerId);
    static uint32_t capacityOf(const PlayerWorld& world);

    // The requests of this area, in the order the table lists them.
    static std::vector<uint16_t> requestIds();
    // The frames one built answer goes out as under `mode` (withheld: none; cut: the body's
    // first half; repeated: twice; damaged: marked for a wrong CRC).
    static std::vector<Frame> framesFor(uint16_t answerId, std::string body, Mode mode);
    // The diamonds the answers since the last call took, for the server's one purse.
    std::vector<uint32_t> takeDiamondCharges();

private:
    static constexpr uint16_t kClaimVipGift = 188, kBuyVipGift = 350;
    static constexpr uint16_t kPetFollow = 781;
    static constexpr uint16_t kTenDraw = 245;
    static constexpr uint16_t kQuestFinish = 94, kDailyFinish = 241;
    static constexpr uint32_t kFollowedPetAttr = 64;
    // The caller holds the lock.
    std::vector<Frame> petFollow(const std::string& body, uint64_t playerId);
    std::vector<Frame> vipGift(uint16_t requestId, const std::string& body);
    std::vector<Frame> tenDraw(const std::string& body);
    // A hand-in (94 or 241): its result, the reward paid when it is granted.
    std::vector<Frame> handIn(uint16_t requestId, const std::string& body);
    uint32_t payQuest(const std::string& body);
    uint32_t payDailyQuest(const std::string& body);
    std::vector<uint32_t> m_diamondCharges;
};

#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BattleWorld.h"
#include "HoldingsWorld.h"
#include "CityWorld.h"
#include "ActivityWorld.h"
#include "DailyRewardWorld.h"
#include "GuildWorld.h"
#include "SocialWorld.h"
#include "PlayerWorld.h"
#include "RankWorld.h"
#include "ServerState.h"
#include "SettlementWorld.h"
#include "ArenaWorld.h"
#include "ResultWorld.h"
#include "TeamWorld.h"
#include "DebtWorld.h"
#include "ShopWorld.h"
#include "TownWorld.h"

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// A small game server on loopback for the tests and ./run. It speaks the real frame format
// with framing code of its own (10-byte big-endian header, TEA under the key setting, CRC-32
// of the body), answers heartbeats and the login flow (1 -> 2, 3 -> 4, 5 -> 6, 9 -> 10; the
// role list only for the account service's open id that this link's login carried), and
// can be told to misbehave: go silent, stop reading, close the link, damage, split or merge
// frames. One client at a time: a new connection waits until the link before it has ended
// (its client hung up, or closeClient), then takes it. A client dialling in again hangs up its
// old link first; a stray one (another program's client, still dialling this port after its
// own server here was killed) never ends the link of the client under test. Of several
// waiting, the newest is kept. Every method may be called from any thread.
class LocalGameServer {
public:
    enum class Family { V4, V6, Both };
    enum class WriteMode { Whole, Split, Merge };

    struct Received {
        int connection;  // 1 for the first accepted link
        uint16_t id;
        uint16_t seq;
        std::string body;
    };

    static constexpr uint32_t kAccountId = 4242;
    static constexpr uint64_t kFirstPlayerId = 10001;
    // The role-list answer's result for an open id that is not the login's.
    static constexpr uint32_t kUnknownAccount = 1;

    LocalGameServer();
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    // Listens on loopback (`port` 0: any free one), and on a free loopback port of its own for
    // the back office. False when no socket could be bound.
    bool start(uint16_t port = 0, Family family = Family::V4);
    void stop();
    uint16_t port() const { return m_port; }

    // The back office: what the side services tell the game server, one frame of the server's
    // own framing a connection, answered by one frame of the same id + 1 carrying a
    // CommonAnswer, then closed. A reward mail claimed at the update-reward service arrives as
    // kOfficeMailClaim with a PlayerAddItemListRequest (`rewardid` the mail's id, `ids` and
    // `nums` its items): the world's player is paid what the mail holds (gold and diamonds into
    // the purse, the rest into the bags), told on the current link (48, 27), and the claim kept
    // in the state; result 0, or kMailClaimedBefore for a mail paid before, kOfficeRefused for
    // a body or id it does not know. The same id from the game link is no claim.
    static constexpr uint16_t kOfficeMailClaim = 0xF001;
    static constexpr uint32_t kMailClaimedBefore = 1, kOfficeRefused = 2;
    uint16_t officePort() const { return m_officePort; }
    // The back office's port from the next start on (0, the default: any free one), so a server
    // started again answers where the side services tell.
    void setOfficePort(uint16_t port) { m_officePort = port; }
    // Sends one back-office frame to the office on `port` and gives the result its answer
    // carries; kOfficeRefused when no answer came within `timeoutMs`.
    static uint32_t tellOffice(uint16_t port, uint16_t id, const std::string& body, int timeoutMs = 2000);

    // The result codes of the login and enter-game answers (0 success; 36, 38, 39, 43 ...).
    void setLoginResult(uint32_t result);
    void setEnterGameResult(uint32_t result);
    // One role of an account, as the role list answer carries it; the role last entered has the
    // level its world reached.
    struct Role {
        uint64_t id;
        std::string name;
        uint32_t job;
        uint32_t level;
    };
    // The account (the account service's open id) holds `count` roles from now on, named
    // "role<id>", jobs 1 to 4 in turn, levels 10, 11, ...; earlier roles of it are dropped.
    void setRoles(const std::string& account, int count);
    std::vector<Role> roles(const std::string& account) const;
    // The creation answer's result (0, or 3, 38, 39 ...); a refused creation makes no role.
    void setCreateResult(uint32_t result);
    // The creation requests seen, in order.
    std::vector<Role> createRequests() const;
    // Silent: frames are read and recorded, nothing is answered (heartbeats included).
    void setSilent(bool silent);
    // Falls silent on reading the next request of `id` (0: never): that one is recorded, not
    // answered; once answering again, later ones are answered.
    void setSilentFrom(uint16_t id);
    bool isSilent() const;
    // Not reading: the link's input is left unread, so the client's writes back up.
    void setReading(bool reading);
    // How answers are written: whole frames, each frame in two writes with a pause between,
    // or held back until flushMerged() writes them all at once.
    void setWriteMode(WriteMode mode);
    void flushMerged();
    // The next answer goes out with a wrong CRC.
    void damageNextFrame();
    // Closes the current link.
    void closeClient();
    // Sends a frame of the server's own making, or raw bytes, on the current link (`mode`
    // as for answers); false without a link.
    bool sendMessage(uint16_t id, const google::protobuf::MessageLite& message, WriteMode mode = WriteMode::Whole);
    bool sendFrames(const std::vector<std::string>& frames, WriteMode mode);
    bool sendRaw(const std::string& bytes);

    // What arrived so far, in order.
    std::vector<Received> received() const;
    int connections() const;
    bool hasClient() const;
    // Waits up to `timeoutMs` for `condition` (checked without the server's lock).
    bool waitUntil(const std::function<bool(const LocalGameServer&)>& condition, int timeoutMs) const;
    // The received frames of `id`.
    std::vector<Received> receivedWithId(uint16_t id) const;

    // The own player's world and how its answers go out (see PlayerWorld.h).
    PlayerWorldAnswers& playerWorld() { return m_world; }
    // What the player holds and how those answers go out (see HoldingsWorld.h).
    HoldingsAnswers& holdings() { return m_holdings; }
    // Other players, chat, red packets, friends and henchmen (see SocialWorld.h).
    SocialAnswers& social() { return m_social; }
    // The server's clock in seconds: the wall clock, or the time a test set (0: the wall clock again).
    void setNow(uint32_t seconds) { m_fixedNow = seconds; }
    uint32_t now() const;
    // The main city's notices and answers (see CityWorld.h).
    CityAnswers& city() { return m_city; }
    // Raids, battle data and battle notices (see BattleWorld.h).
    BattleAnswers& battle() { return m_battle; }
    // The arena's, guild boss's and pet dealer's fight ends, 348 and 395 (see SettlementWorld.h).
    SettlementAnswers& settlement() { return m_settlement; }
    // The arena's opponents, tries, challenges and purchases (see ArenaWorld.h).
    ArenaAnswers& arena() { return m_arena; }
    // Rewards, relives, leaving, rankings and tower history at a battle's end (see ResultWorld.h).
    ResultAnswers& results() { return m_results; }
    // The transfer between scenes in town (see TownWorld.h).
    TownAnswers& town() { return m_town; }
    // The guilds, the player's own and its members (see GuildWorld.h).
    GuildAnswers& guild() { return m_guild; }
    // The sign-in and login-day reward status (see DailyRewardWorld.h).
    DailyRewardAnswers& dailyRewards() { return m_dailyRewards; }
    // The activity service's settings, ranks, lottery wheel and rates (see ActivityWorld.h).
    ActivityAnswers& activities() { return m_activities; }
    // The leaderboards (see RankWorld.h).
    RankAnswers& ranks() { return m_ranks; }
    // The team copies' rooms and records (see TeamWorld.h).
    TeamAnswers& teams() { return m_teams; }
    // Debt collection: the own state, collectors, rewards, records and purchases (see DebtWorld.h).
    DebtAnswers& debt() { return m_debt; }
    // The mall's lists, refreshes and purchases (see ShopWorld.h).
    ShopAnswers& shop() { return m_shop; }
    // Pushes one of the holdings' notices (27, 46, 189, 301, 351, 391, 403), the social area's, the
    // battle's (264, 609, 612, 613, 692), the city's (698, 780, 353, 193) or the guild's (412) built from
    // the current world, the activity area's function notice (463) and recharge result (187) or
    // the competition (355);
    // false for another id or without a link.
    bool pushNotice(uint16_t id);

    // Keeps the world in the file at `path` across a restart (see ServerState.h): the requests
    // it holds are taken again now, with no link and nothing answered, and every request taken
    // from now on is added and the file written anew before the request is answered. A file
    // that is not a state is refused with one line and the server starts fresh; a missing one
    // starts fresh too. False when the file was refused. Before start().
    bool useState(const std::string& path);
    // Writes the state file now (at exit); false with a line when it cannot be written.
    bool saveState();
    // The requests the state holds so far.
    size_t stateRequests() const;

    // The server's own framing: a sealed, enciphered frame, and the inverse for tests.
    static std::string makeFrame(uint16_t id, uint16_t seq, const std::string& body, bool damageCrc = false);
    // Deciphers a whole frame; false when the length or the CRC is wrong.
    static bool openFrame(const std::string& frame, uint16_t& id, uint16_t& seq, std::string& body);

private:
    void run();
    void acceptOne(int listener);
    // Reads one back-office frame from a new office connection and answers it.
    void serveOffice(int listener);
    // Pays a reward mail claimed at the side services (see kOfficeMailClaim); its result.
    uint32_t payMailClaim(const std::string& body);
    void readClient();
    void handleFrame(uint16_t id, uint16_t seq, const std::string& body);
    // Adds a taken request to the state and writes its file.
    void keepTaken(uint16_t id, const std::string& body);
    // The player's one purse: takes `amount` of gold and tells the role its new gold (48).
    PlayerWorldAnswers::Frame spendGold(uint32_t amount, uint64_t role);
    // The same for any attribute of the purse (gold 37, diamonds 38).
    PlayerWorldAnswers::Frame spend(uint32_t attrId, uint32_t amount, uint64_t role);
    // The one step every purchase, claim and reward goes through: moves an attribute of the
    // purse by `change` (never below 0) and tells the role its new value (48).
    PlayerWorldAnswers::Frame movePurse(uint32_t attrId, int64_t change, uint64_t role);
    void giveClaimedItems(std::vector<PlayerWorldAnswers::Frame>& answers);
    // The role's stamina counted up to now (StaminaRegeneration.h); the attributes it moved
    // (39, 57) told to the role (48) when `tell` says so for what changed.
    enum class TellStamina { Points, PointsOrCount };
    void regenerateStamina(std::vector<PlayerWorldAnswers::Frame>& answers, uint64_t role, TellStamina tell);
    // The role in the game as the leaderboards and the competition place it (0: none entered).
    RankWorld::Entry rankedPlayer(uint64_t role) const;
    // What a claim's pay hangs on: the role's job and its effective VIP level (the greater of
    // its VIP and temporary VIP levels).
    struct RoleTraits {
        uint32_t job, vipLevel;
    };
    RoleTraits roleTraits() const;
    // After a carnival draw (771) or a temporary bag move (763): the holdings' bag 13 follows.
    void carnivalTempBag(uint16_t id);
    // The experience of the next level's start (48), then the level-up it earns; nothing at the
    // top sample level.
    bool pushLevelUp();
    // The level-up notice (353) and the attributes after it (48), the level raised in the world.
    std::vector<PlayerWorldAnswers::Frame> levelUp();
    // Each level the experience now reaches, one level-up at a time, after the answers.
    void levelUpsByExperience(std::vector<PlayerWorldAnswers::Frame>& answers);
    // The name role `id` was created or renamed with; none for a role no account holds. The
    // caller holds m_mutex.
    std::optional<std::string> nameOfRoleLocked(uint64_t id) const;
    // A rename of role `id` is its name in the role list too.
    void keepRoleName(uint64_t id, const std::string& name);
    // Role `id` is of `level` in the role list (0: left as it is). The caller holds m_mutex.
    void keepRoleLevelLocked(uint64_t id, uint32_t level);
    void answer(uint16_t id, const google::protobuf::MessageLite& message);
    bool writeFrames(const std::vector<std::string>& frames, WriteMode mode);
    bool writeAll(const std::string& bytes);
    // Ends the link; the connection waiting, if any, takes it.
    void dropClientLocked();
    void takeLinkLocked(int fd);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::mutex m_writeMutex;  // one write sequence at a time on the link
    std::vector<int> m_listeners;
    int m_officeListener = -1;
    uint16_t m_officePort = 0;
    std::vector<uint32_t> m_paidMails;  // the reward mails the office paid
    int m_client = -1;
    int m_waiting = -1;  // a connection accepted while the link was live
    int m_wakePipe[2] = {-1, -1};
    uint16_t m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<uint32_t> m_fixedNow{0};

    uint32_t m_loginResult = 0;
    uint32_t m_enterGameResult = 0;
    bool m_silent = false;
    uint16_t m_silentFrom = 0;
    bool m_reading = true;
    bool m_damageNext = false;
    WriteMode m_mode = WriteMode::Whole;
    std::vector<std::string> m_merged;
    uint16_t m_sequence = 0;
    int m_connections = 0;
    std::string m_input;
    std::vector<Received> m_received;
    std::map<std::string, std::vector<Role>> m_roles;  // by account
    std::vector<Role> m_createRequests;
    uint32_t m_createResult = 0;
    PlayerWorldAnswers m_world;
    HoldingsAnswers m_holdings;
    SocialAnswers m_social;
    CityAnswers m_city;
    BattleAnswers m_battle;
    SettlementAnswers m_settlement;
    ArenaAnswers m_arena;
    ResultAnswers m_results;
    TownAnswers m_town;
    GuildAnswers m_guild;
    DailyRewardAnswers m_dailyRewards;
    ActivityAnswers m_activities;
    RankAnswers m_ranks;
    TeamAnswers m_teams;
    DebtAnswers m_debt;
    ShopAnswers m_shop;
    uint64_t m_enteredRole = 0;
    // The role the player's world is: the last one entered, across a restart too (its level
    // in the role list is the world's).
    uint64_t m_worldRole = 0;
    std::string m_loginRawOpenId;  // raw_openid of the current link's login request
    uint64_t m_nextRole = kFirstPlayerId;
    mutable std::mutex m_stateMutex;  // the state's requests and its file
    std::string m_statePath;          // empty: no state kept
    std::vector<ServerState::Request> m_taken;
    bool m_replaying = false;         // the state's requests are being taken again
};

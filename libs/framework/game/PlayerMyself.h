#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CaishenjiadaoRewardNotify.pb.h"
#include "FightInfoNotify.pb.h"
#include "FightMachaiData.pb.h"
#include "PlayerBaseInfo.pb.h"
#include "RaidSectionStarGiftQueryAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "game/ServerData.h"
#include "game/st_OtherPlayerInfo.h"

class TEvent;

namespace fightNS {

// A skill bound to a battle command bit.
struct CommandSkillStruct {
    uint32_t skillId = 0;
    uint32_t actionId = 0;
    uint32_t commandBit = 0;
};

struct _TeamInvitePlayer {
    int32_t id = 0;
    uint64_t roomId = 0;
    std::string name;
};

struct _OccupyPlayer {
    uint64_t id = 0;
    uint32_t damage = 0;
    uint32_t coins = 0;
    std::string name;
};

struct quest_entry {
    int32_t id = 0;
    int32_t state = 0;
    int32_t progress = 0;
};

// The enter-city callback a competition notice queues: while the competition flag is still set
// it posts 362 (running) or 361 (over) by the kept notice's status; it always reports its end,
// so a logout in between cannot hold up the queue.
void onCompetitionFightCapOpen(unsigned long long value, int tag);

enum SpecialMapType { SPECIAL_MAP_NONE = 0, SPECIAL_MAP_WORLD_BOSS = 1, SPECIAL_MAP_TEAM = 2 };

// The logged-in player: the public record extended by the private state the server reports
// (guide steps, quests, stage records and entries left, skill slots and their bound commands,
// red points, invitations, recharge cards, the competition, mammon broadcasts) and values the
// feature screens hand to one another. Owned by the data hub, created once; its server
// listeners stay for the process. Main thread only.
class PlayerMyself : public st_OtherPlayerInfo {
public:
    // Reports the entered player to the account service: (player id, server id, level, 1, 1).
    // The core fills it at start-up; unset, nothing is reported.
    using EnterGameReporter = void (*)(long long playerId, int serverId, int level, int, int);
    static void setEnterGameReporter(EnterGameReporter reporter);

    PlayerMyself();
    PlayerMyself(const PlayerMyself&) = delete;
    PlayerMyself& operator=(const PlayerMyself&) = delete;

    // 47 with the head panel's 23 attribute ids; 47 with the character screens' 12 ids.
    void sendLeftHeadAttrRequest();
    void sendPersonalInfoAttrRequest();

    bool isUiShouldOpen(int uiId) const;
    bool isFriendOpen(int serverId) const;
    bool isMainQuestAcceped(int questId) const;
    bool checkRedPointType(int type) const { return type >= 0 && type < 64 && ((m_redPointMask >> type) & 1u); }
    // Types outside 0..63 change nothing.
    void setRedPointType(int type, bool on) {
        if (type < 0 || type >= 64) return;
        if (on) m_redPointMask |= uint64_t(1) << type;
        else m_redPointMask &= ~(uint64_t(1) << type);
    }
    int getMercenrySupportOpenNum() const;
    int getSHVCurrentSerial() const;
    int findBindSkill(int skillId, uint64_t playerId) const;
    void resetBattleSkillBind(uint64_t playerId);
    bool checkInvitation(int id, uint64_t roomId) const;
    void deleteInvitation(int id, uint64_t roomId);
    void uploadMyData();
    void delayCompetitionFightCap(int status);
    void delayRedPoint(int type, int);
    void UpdateMachaiInfo() {}
    void setCurrentRaidStar(int) {}
    // Back to login: resets exactly the fields the way back clears; the rest stays.
    void clearPlayerMyself();

    void setPosX(float x) { m_attr.values.set(ATTR_POS_X, x); }
    void setPosY(float y) { m_attr.values.set(ATTR_POS_Y, y); }

    const std::set<uint32_t>& getGuideInfo() const { return m_guideSteps; }
    // Records a finished guide step; false when it was already recorded.
    bool addGuideInfo(uint32_t step) { return m_guideSteps.insert(step).second; }
    int getHeroMissionIdx() const { return m_heroMissionIdx; }
    void setHeroMissionIdx(int v) { m_heroMissionIdx = v; }
    int getTownIdBeforeTeamRaid() const { return m_townBeforeTeamRaid; }
    void setTownIdBeforeTeamRaid(int v) { m_townBeforeTeamRaid = v; }
    bool canRecSHVAward() const { return m_towerAwardClaimable; }
    void setRecSHVAward(bool v) { m_towerAwardClaimable = v; }
    bool isRaidFail() const { return m_raidFail; }
    void setRaidFail(bool v) { m_raidFail = v; }
    int getRaidId() const { return m_raidId; }
    void setRaidId(int v) { m_raidId = v; }
    int getRankNum() const { return m_rankNum; }
    void setRankNum(int v) { m_rankNum = v; }
    bool isNeedPower() const { return m_needPower; }
    void setNeedPower(bool v) { m_needPower = v; }
    bool isUnReadMail() const { return m_unreadMail; }
    void setUnReadMail(bool v) { m_unreadMail = v; }
    int getRaidRestTimes() const { return m_raidRestTimes; }
    void setRaidRestTimes(int v) { m_raidRestTimes = v; }
    int getRaidChannel() const { return m_raidChannel; }
    void setRaidChannel(int v) { m_raidChannel = v; }
    int getCurrentTask() const { return m_currentTask; }
    void setCurrentTask(int v) { m_currentTask = v; }
    bool getHijackResult() const { return m_hijackResult; }
    void setHijackResult(bool v) { m_hijackResult = v; }
    const std::vector<FightMachaiData>& getHijackFighters() const { return m_hijackFighters; }
    void addHijackFighter(const FightMachaiData& d) { m_hijackFighters.push_back(d); }
    const std::vector<FightMachaiData>& getHijackDefenders() const { return m_hijackDefenders; }
    void addHijackDefender(const FightMachaiData& d) { m_hijackDefenders.push_back(d); }
    int getHijackGold() const { return m_hijackGold; }
    void setHijackGold(int v) { m_hijackGold = v; }
    int getHijackExp() const { return m_hijackExp; }
    void setHijackExp(int v) { m_hijackExp = v; }
    const std::vector<std::pair<int32_t, int32_t>>& getHijackItems() const { return m_hijackItems; }
    void addHijackItems(int32_t itemId, int32_t count) { m_hijackItems.emplace_back(itemId, count); }
    void clearHijackDatas();
    bool getArenaRecordNotify() const { return m_arenaRecordNotify; }
    void setArenaRecordNotify(bool v) { m_arenaRecordNotify = v; }
    int getReliveTimes() const { return m_reliveTimes; }
    void setReliveTimes(int v) { m_reliveTimes = v; }
    std::list<CaishenjiadaoRewardNotify> getMammonRecList() const { return m_mammonList; }
    bool isMammonBufferFull() const { return m_mammonFull; }
    uint32_t getHostType() const { return m_hostType; }
    void setHostType(uint32_t v) { m_hostType = v; }
    SpecialMapType getSpecialMapType() const { return m_specialMapType; }
    void setSpecialMapType(SpecialMapType v) { m_specialMapType = v; }

    // Handlers of the server messages and of local 906.
    void onEnterGameAnswer(TEvent* event);
    void onAttrAnswer(TEvent* event);
    void onLevelUp(TEvent* event);
    void onSkillListCallBack(TEvent* event);
    void onRaidStartNotify(TEvent* event);
    void onTaskListBack(TEvent* event);
    void onRedPointNotifyListBack(TEvent* event);
    void onRaidRecordBack(TEvent* event);
    void onRaidSurpluNotify(TEvent* event);
    void onDailyTaskNotify(TEvent* event);
    void onConfigListBack(TEvent* event);
    void onRaidSectionGiftNotify(TEvent* event);
    void onCompetitionFightCapNotify(TEvent* event);
    void onCompetitionPlayerInfo(TEvent* event);
    void onArenaBattleRecordNotify(TEvent* event);
    void onAwardListBack(TEvent* event);
    void onCaishenjiadaoRewardNotify(TEvent* event);
    void onVipFlagNotify(TEvent* event);
    void onInviteNotify(TEvent* event);
    void onGetInfoData(TEvent* event);
    void onLoginServer(TEvent* event);

    // 1 account creation time (server seconds)
    uint32_t m_createTime = 0;
    // 2 stage id -> the record the server keeps
    std::map<int32_t, int32_t> m_raidRecords;
    // 3
    std::set<uint32_t> m_guideSteps;
    // 4, 5
    int32_t m_mainQuestId = 0;
    int32_t m_mainQuestState = 0;
    int32_t m_mainQuestProgress = 0;
    std::vector<quest_entry> m_quests;
    // 6 to 8
    int32_t m_heroMissionIdx = 0;
    int32_t m_heroReturnPoint = -1;
    int32_t m_heroChallengeLevel = 0;
    // 9, 10: every pending timer id is kept, so the way back cancels them all
    uint64_t m_redPointMask = 0;
    std::vector<int> m_redPointTimers;
    // 11
    int32_t m_townBeforeTeamRaid = 0;
    // 12 to 15
    std::map<int32_t, int32_t> m_raidEntriesLeft;
    std::map<int32_t, int32_t> m_activityEntriesLeft;
    std::map<int32_t, int32_t> m_activityTimes;
    std::map<int32_t, int32_t> m_activityResets;
    // 16 to 20
    std::map<int32_t, int32_t> m_skillSlots;
    std::map<int32_t, CommandSkillStruct> m_boundCommands;
    std::map<int32_t, int32_t> m_viewedSkillSlots;
    std::map<int32_t, CommandSkillStruct> m_viewedBoundCommands;
    int32_t m_viewedJob = 1;
    // 21, 22
    int32_t m_heroChallengeAi = 0;
    // set while the hero challenge screen is in use; the opponent of its last duel
    bool m_heroChallengeOpen = false;
    uint64_t m_heroChallengeOpponent = 0;  // all 64 bits: sent back in 267
    bool m_towerAwardClaimable = false;
    // 23 to 27
    std::vector<_TeamInvitePlayer> m_invitations;
    bool m_timedCardActive = false;
    bool m_lifetimeCardOwned = false;
    bool m_raidFail = false;
    bool m_autoShowTopUp = true;
    // 28 to 34
    int32_t m_raidId = 0;
    int32_t m_rankNum = 0;
    bool m_needPower = false;
    bool m_unreadMail = false;
    int32_t m_raidRestTimes = 999;
    int32_t m_raidChannel = 0;
    int32_t m_currentTask = 0;
    // 35: hunting value, last shown capacity (two words), VIP cache, VIP-tip counter, VIP score
    // at the first VIP answer, VIP experience baseline
    int32_t m_screenValues[7] = {0, 0, 0, 0, 0, 0, 0};
    // 36 to 40
    RaidSectionStarGiftQueryAnswer m_starGiftQuery;
    uint64_t m_enterGameTime = 0;
    FightInfoNotify m_fightInfo;
    bool m_competitionOn = false;
    PlayerBaseInfo m_competitionPlayer;
    // 41 to 44
    bool m_hijackResult = false;
    std::vector<FightMachaiData> m_hijackFighters;
    std::vector<FightMachaiData> m_hijackDefenders;
    int32_t m_hijackGold = 0;
    int32_t m_hijackExp = 0;
    std::vector<std::pair<int32_t, int32_t>> m_hijackItems;
    // 45 to 47
    bool m_arenaRecordNotify = false;
    _OccupyPlayer m_occupier;
    int32_t m_reliveTimes = 0;
    // 48 to 50
    std::list<CaishenjiadaoRewardNotify> m_mammonList;
    bool m_mammonFull = false;
    int32_t m_tenDrawFirst = 0;
    int32_t m_luckyMachaiId = 0;
    // 51 to 54
    uint32_t m_ownPetTimer = 0;
    std::vector<ServerData> m_serverRecords;
    uint32_t m_hostType = 0;
    SpecialMapType m_specialMapType = SPECIAL_MAP_NONE;

private:
    void listen();
    void rebuildSkillDefaults(uint32_t job, std::map<int32_t, int32_t>& slots) const;

    std::vector<TEventHandle<PlayerMyself>> m_handles;
    TEventHandle<PlayerMyself> m_loginServerHandle;
};

}  // namespace fightNS

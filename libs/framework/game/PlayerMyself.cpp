/*
 * Holds the state of the local player and keeps it in step with the server. The constructor
 * registers the handlers, the answer to entering the game fills the basic attributes and sends a
 * round of further requests, and later answers replace their own part of the state. Handlers then
 * post local messages, so that listeners find the new values in place. The query methods combine
 * this state with the configuration tables to decide what is open, accepted or bound.
 * clearPlayerMyself cancels pending timers and resets the session's flags.
 */
#include "game/PlayerMyself.h"

#include <array>
#include <climits>
#include <limits>
#include <optional>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "DailyTaskFunctionNotify.pb.h"
#include "EnterGameAnswer.pb.h"
#include "FunctionAvailableNotify.pb.h"
#include "GetUserDetailAnswer.pb.h"
#include "GrowthRules.h"
#include "JewelryHoleListRequest.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "PlayerAttrByIdRequest.pb.h"
#include "QuestListAnswer.pb.h"
#include "RaidRecordAnswer.pb.h"
#include "RaidRoomInviteNotify.pb.h"
#include "RaidRules.h"
#include "RaidStartNotify.pb.h"
#include "RaidSurpluNotify.pb.h"
#include "SkillConfig.pb.h"
#include "SkillListAnswer.pb.h"
#include "TenContinuousActiveListAnswer.pb.h"
#include "ThousandTowerPrevRankAnswer.pb.h"
#include "TowerWeek.h"
#include "UpgradeAttrNotify.pb.h"
#include "VipGetFlagAnswer.pb.h"
#include "WingGetRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Log.h"
#include "game/DailyTaskPowerManager.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/GlobalScheduler.h"
#include "game/ServerTool.h"
#include "game/TimeTickManager.h"
#include "game/UtilTool.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";

// Requests.
constexpr int kQuestListRequest = 90;
constexpr int kAttrRequest = 47;
constexpr int kWingGetRequest = 145;
constexpr int kFriendListRequest = 274;
constexpr int kFriendApplyRequest = 293;
constexpr int kTenDrawInfoRequest = 243;
constexpr int kGemSlotRequest = 619;
constexpr int kGuildBossRequest = 783;
constexpr int kGuildStoreRequest = 792;
constexpr int kRenownRewardRequest = 744;
constexpr int kCompetitionPlayerRequest = 356;
constexpr uint32_t kAllGemSlots = 255;
constexpr uint32_t kBagEquipment = 4, kBagItems = 1, kBagPetPieces = 12;

// Local messages.
constexpr int kGameEntered = 4;
constexpr int kCompetitionOver = 361, kCompetitionRunning = 362;
constexpr int kRedPoint28 = 370;
constexpr int kGoldChanged = 374, kDiamondChanged = 375;
constexpr int kInvitationAdded = 377;
constexpr int kLevelUp = 609;
constexpr int kTitleChanged = 629, kStaminaChanged = 630, kVipChanged = 653;
constexpr int kAttrsChanged = 900;
constexpr int kRefreshRedPoints = 908, kDelayedRedPoint = 910;
constexpr int kConnectResult = 906;

constexpr int kVipUiRow = 29;
constexpr int kFriendUi = 12;
constexpr int kHiddenQuest = 9999;
constexpr int kMainLineQuest = 1;
constexpr int kSkillSlotCount = 4;
constexpr int kMaxDefaultSkills = 50;
constexpr int kSupportSlots = 5;
constexpr float kMammonMinRate = 1.5f;
constexpr size_t kMammonKept = 11;

constexpr uint32_t kLeftHeadAttrIds[] = {42, 33, 34, 31, 37, 38, 40, 39, 43, 49, 50, 48,
                                         46, 52, 45, 57, 58, 47, 60, 61, 63, 62, 64};
constexpr uint32_t kPersonalInfoAttrIds[] = {1, 2, 6, 8, 3, 7, 9, 40, 58, 47, 60, 61};

// Null until setEnterGameReporter is called; uploadMyData makes no report while it is null.
PlayerMyself::EnterGameReporter g_enterGameReporter = nullptr;

GameConfigData& tables() { return *GameConfigData::getInstance(); }

void sendCommon(int id) {
    CommonRequest request;
    ServerTool::getInstance()->send(id, request);
}

void post(int id, void* data = nullptr) { TMessage::getInstance()->sendMsg(id, data); }

template <class M>
const M* messageOf(TEvent* event) {
    // Unchecked cast: M must be the type that belongs to the message id of the calling handler.
    return event == nullptr ? nullptr : static_cast<const M*>(event->data);
}

// The VIP privileges the handlers read, 0 where the player's VIP row is missing.
struct VipPrivileges {
    float first = 0.0f;
    float second = 0.0f;
    int32_t activity9Resets = 0;
};
VipPrivileges vipPrivilegesOf(const PlayerMyself& player) {
    VipPrivileges p;
    const tagVIPSet* row = tables().m_VIPSet.getDataById(static_cast<int>(player.getVipLevel()));
    // A missing row leaves all privileges at 0, so the callers' tests for a value above 0 fail and
    // they carry on as for a player without privileges.
    if (row == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "%s: no VIP row %u", "PlayerMyself", player.getVipLevel());
        return p;
    }
    p.first = row->noRaidCooldown;
    p.second = row->noArenaCooldown;
    p.activity9Resets = row->anabasisResetTimes;
    return p;
}

// Status values other than 0 and 1 post nothing.
void postCompetitionStatus(uint32_t status) {
    if (status == 1) post(kCompetitionRunning);
    if (status == 0) post(kCompetitionOver);
}
}  // namespace

// Runs when its turn comes in the tower callback queue. It reads the status from m_fightInfo at
// that moment, so a newer notification wins over the one that queued it.
void onCompetitionFightCapOpen(unsigned long long, int tag) {
    PlayerMyself* player = GameServerData::getInstance()->getPlayerMyself();
    if (player->m_competitionOn) postCompetitionStatus(player->m_fightInfo.status());
    // Always hands the queue on, also after a logout cleared the flag.
    EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

void PlayerMyself::setEnterGameReporter(EnterGameReporter reporter) { g_enterGameReporter = reporter; }

PlayerMyself::PlayerMyself() : m_loginServerHandle(this, &PlayerMyself::onLoginServer) {
    // The slots exist from the start, numbered from 1, with 0 for an empty one.
    for (int slot = 1; slot <= kSkillSlotCount; ++slot) m_skillSlots[slot] = 0;
    listen();
}

void PlayerMyself::listen() {
    using H = void (PlayerMyself::*)(TEvent*);
    static const struct {
        int id;
        H handler;
    } kListeners[] = {
        {10, &PlayerMyself::onEnterGameAnswer},
        {48, &PlayerMyself::onAttrAnswer},
        {353, &PlayerMyself::onLevelUp},
        {134, &PlayerMyself::onSkillListCallBack},
        {136, &PlayerMyself::onSkillListCallBack},
        {77, &PlayerMyself::onRaidStartNotify},
        {91, &PlayerMyself::onTaskListBack},
        {93, &PlayerMyself::onTaskListBack},
        {95, &PlayerMyself::onTaskListBack},
        {96, &PlayerMyself::onTaskListBack},
        {193, &PlayerMyself::onRedPointNotifyListBack},
        {50, &PlayerMyself::onRaidRecordBack},
        {264, &PlayerMyself::onRaidSurpluNotify},
        {269, &PlayerMyself::onDailyTaskNotify},
        {271, &PlayerMyself::onConfigListBack},
        {345, &PlayerMyself::onRaidSectionGiftNotify},
        {355, &PlayerMyself::onCompetitionFightCapNotify},
        {357, &PlayerMyself::onCompetitionPlayerInfo},
        {409, &PlayerMyself::onArenaBattleRecordNotify},
        {244, &PlayerMyself::onAwardListBack},
        {422, &PlayerMyself::onCaishenjiadaoRewardNotify},
        {468, &PlayerMyself::onCaishenjiadaoRewardNotify},
        {191, &PlayerMyself::onVipFlagNotify},
        {668, &PlayerMyself::onInviteNotify},
        {638, &PlayerMyself::onGetInfoData},
    };
    ServerTool* endpoint = ServerTool::getInstance();
    // Reserving the full number keeps the vector from growing in the loop. Growth would move
    // handles that have already been passed to listenMsg.
    m_handles.reserve(sizeof(kListeners) / sizeof(kListeners[0]));
    for (const auto& l : kListeners) {
        m_handles.emplace_back(this, l.handler);
        endpoint->listenMsg(l.id, m_handles.back());
    }
    // The connection result is a local message, not a server one, so it has its own handle and is
    // registered with TMessage.
    TMessage::getInstance()->listenMsg(kConnectResult, m_loginServerHandle);
}

// The answer comes back to onAttrAnswer, which accepts it because it carries the player's own id.
void PlayerMyself::sendLeftHeadAttrRequest() {
    PlayerAttrByIdRequest request;
    request.set_playerid(m_playerId);
    for (uint32_t id : kLeftHeadAttrIds) request.add_attrid(id);
    ServerTool::getInstance()->send(kAttrRequest, request);
}

void PlayerMyself::sendPersonalInfoAttrRequest() {
    PlayerAttrByIdRequest request;
    request.set_playerid(m_playerId);
    for (uint32_t id : kPersonalInfoAttrIds) request.add_attrid(id);
    ServerTool::getInstance()->send(kAttrRequest, request);
}

bool PlayerMyself::isFriendOpen(int serverId) const {
    // The value is read as signed, so 0xFFFFFFFF becomes -1 and means closed. A server without a
    // record counts as open.
    for (const ServerData& s : m_serverRecords)
        if (s.id == static_cast<uint32_t>(serverId)) return static_cast<int32_t>(s.friendFunc) > 0;
    return true;
}

// Level and main quest must both be reached; after that either the VIP level or the age of the
// character in days is enough. With openVip 3 and openDays 7, a VIP 3 player gets in on the first
// day and a VIP 0 player from day 7.
bool PlayerMyself::isUiShouldOpen(int uiId) const {
    if (uiId == kFriendUi && !isFriendOpen(ServerTool::getInstance()->m_serverId)) return false;
    const tagUISet* row = tables().m_UISet.getDataById(uiId);
    if (row == nullptr) return false;
    const int32_t openLevel = row->openLevel, openQuest = row->openQuest, openVip = row->openVip, openDays = row->openDays;
    if (getLevel() < static_cast<uint32_t>(openLevel) || !isMainQuestAcceped(openQuest)) return false;
    if (getVipLevel() >= static_cast<uint32_t>(openVip)) return true;
    // The result of daysDiff is negated to get an age that grows: -7 counts as 7 days.
    return -ServerTimeManager::getInstance()->daysDiff(m_createTime) >= openDays;
}

// Tells whether the main line has reached the given quest, by walking back from the current one
// along preQuest. With the chain 1, 2, 3 and quest 3 accepted, asking for 1 visits 3, 2, 1 and
// succeeds, while asking for 4 runs off the start of the chain and fails.
bool PlayerMyself::isMainQuestAcceped(int questId) const {
    // Quest 0 stands for no condition. Id and state both 0 mean that no main quest is known, and
    // then every quest counts as accepted.
    if (questId == 0 || (m_mainQuestId == 0 && m_mainQuestState == 0)) return true;
    const ResMapTempete<tagQuestSet>& quests = tables().m_QuestSet;
    int current = m_mainQuestId;
    // In state 0 the current quest does not count as accepted yet, so the walk starts at its
    // predecessor: with quest 3 in state 0, quest 2 is accepted and 3 is not.
    if (m_mainQuestState == 0) {
        const tagQuestSet* offered = quests.getDataById(current);
        if (offered == nullptr) return false;
        current = offered->preQuest;
    }
    // The walk is bounded by the table's size, so a chain that loops ends.
    for (int step = 0;; ++step) {
        if (current == questId) return true;
        if (step >= quests.getCount()) return false;
        const tagQuestSet* record = quests.getDataById(current);
        if (record == nullptr) return false;
        current = record->preQuest;
    }
}

int PlayerMyself::getMercenrySupportOpenNum() const {
    int open = 0;
    for (int row = 1; row <= kSupportSlots; ++row) {
        const tagMaChaiSupportOpenSet* r = tables().m_MaChaiSupportOpenSet.getDataById(row);
        if (r == nullptr) continue;
        const int32_t level = r->openLevel;
        // The comparison is unsigned, so a negative level in the table becomes a huge number and
        // the slot stays closed.
        if (static_cast<uint32_t>(level) <= getLevel()) ++open;
    }
    return open;
}

// Returns the id of the first tower row whose scene is the present one, or 0 when the player is in
// none of them.
int PlayerMyself::getSHVCurrentSerial() const {
    const ResMapTempete<tagThousandTowerSet>& tower = tables().m_ThousandTowerSet;
    for (int i = 0; i < tower.getCount(); ++i) {
        const tagThousandTowerSet& r = tower.getData()[i];
        const int32_t sceneId = r.sceneId;
        if (static_cast<uint32_t>(sceneId) == getSceneId()) return r.id;
    }
    return 0;
}

int PlayerMyself::findBindSkill(int skillId, uint64_t playerId) const {
    // Any id but the player's own reads the viewed player's slots, which hold the last
    // configuration received for someone else.
    const std::map<int32_t, int32_t>& slots = playerId == m_playerId ? m_skillSlots : m_viewedSkillSlots;
    for (const auto& [slot, skill] : slots)
        if (skill == skillId) return slot;
    // 0 can stand for not bound because the slots count from 1.
    return 0;
}

// Rebuilds the table from command bit to skill out of the skill table, the slots, the job and the
// level. It is derived data, so it has to be run again after one of these changes.
void PlayerMyself::resetBattleSkillBind(uint64_t playerId) {
    const bool own = playerId == m_playerId;
    std::map<int32_t, CommandSkillStruct>& bound = own ? m_boundCommands : m_viewedBoundCommands;
    bound.clear();
    const int job = own ? static_cast<int>(getJob()) : m_viewedJob;
    const ResMapTempete<tagSkillSet>& skills = tables().m_SkillSet;
    for (int i = 0; i < skills.getCount(); ++i) {
        const tagSkillSet& r = skills.getData()[i];
        const int32_t id = r.id, hidden = r.hidden, sJob = r.iJob, kind = r.bindable, need = r.needLevel;
        // Keeps the bindable, visible skills of the job. Of each thousand ids only the round one
        // passes: 12000 does, 12003 does not.
        if (id == 1 || hidden == 1 || sJob != job || id % 1000 != 0 || kind != 1) continue;
        const int slot = findBindSkill(r.bindSlot, playerId);
        // Command bits live in the upper half of a 32-bit mask: slots 1 to 7 fit.
        if (slot < 1 || slot > 7 || getLevel() < static_cast<uint32_t>(need)) continue;
        // Each slot takes two bit positions: slot 1 gives bit 18 and slot 7 gives bit 30. Slot 8
        // would shift a 32-bit value by 32, which is undefined.
        const uint32_t bit = 1u << (16 + 2 * slot);
        bound[static_cast<int32_t>(bit)] = {static_cast<uint32_t>(id), static_cast<uint32_t>(r.bindValue), bit};
    }
}

bool PlayerMyself::checkInvitation(int id, uint64_t roomId) const {
    for (const _TeamInvitePlayer& i : m_invitations)
        if (i.id == id && i.roomId == roomId) return true;
    return false;
}

void PlayerMyself::deleteInvitation(int id, uint64_t roomId) {
    for (auto it = m_invitations.begin(); it != m_invitations.end(); ++it) {
        if (it->id == id && it->roomId == roomId) {
            // Erasing invalidates the iterator, so the loop must end here. One removal is enough,
            // as onInviteNotify refuses an invitation that is already listed.
            m_invitations.erase(it);
            return;
        }
    }
}

void PlayerMyself::uploadMyData() {
    const int serverId = ServerTool::getInstance()->m_serverId;
    GameDebugger::sendLog(kLogTag, 0, "%s %d: playerID[%llu] rolename[%s] serverId[%d]", "uploadMyData", __LINE__,
                          static_cast<unsigned long long>(m_playerId), m_attr.name.c_str(), serverId);
    if (g_enterGameReporter != nullptr)
        g_enterGameReporter(static_cast<long long>(m_playerId), serverId, static_cast<int>(getLevel()), 1, 1);
}

void PlayerMyself::delayCompetitionFightCap(int status) {
    if (status == 0 || status == 1) postCompetitionStatus(static_cast<uint32_t>(status));
}

void PlayerMyself::delayRedPoint(int type, int) {
    // Shifting a 64-bit value by a negative count or by 64 and more is undefined, so such types
    // are dropped.
    if (type < 0 || type >= 64) return;
    m_redPointMask |= uint64_t(1) << type;
    // The data is the address of a parameter, so a receiver must read the type during the call and
    // not keep the pointer.
    post(kDelayedRedPoint, &type);
}

void PlayerMyself::clearHijackDatas() {
    m_hijackFighters.clear();
    m_hijackDefenders.clear();
    m_hijackItems.clear();
}

void PlayerMyself::clearPlayerMyself() {
    m_attr.values.clear();
    setSceneId(0);
    m_raidRecords.clear();
    GlobalScheduler::getInstance()->clear();
    m_enterGameTime = 0;
    for (int32_t& v : m_screenValues) v = 0;
    // Pending timers have to be cancelled before their ids are forgotten. One that still fired
    // would call delayRedPoint and light a point in the mask cleared below.
    for (int id : m_redPointTimers) TimeTickManager::getInstance()->clearTimeOut(id);
    m_redPointTimers.clear();
    for (int slot = 1; slot <= kSkillSlotCount; ++slot) m_skillSlots[slot] = 0;
    // With the flag off, a callback still waiting in the tower queue posts no competition status.
    m_competitionOn = false;
    m_timedCardActive = false;
    m_lifetimeCardOwned = false;
    m_unreadMail = false;
    m_towerAwardClaimable = false;
    m_redPointMask = 0;
    m_invitations.clear();
    // This also pauses the pet manager's periodic requests.
    GameServerData::getInstance()->getPetManage()->clear();
}

void PlayerMyself::onEnterGameAnswer(TEvent* event) {
    const EnterGameAnswer* a = messageOf<EnterGameAnswer>(event);
    if (a == nullptr) return;
    // A refused entry leaves the present state untouched.
    if (a->result() != 0) {
        GameDebugger::sendLog(kLogTag, 0, "enterGame fail:%d", static_cast<int>(a->result()));
        return;
    }
    GameMusicTool::clearLoginBGM();
    m_guideSteps.clear();
    const PlayerBaseInfo& info = a->playerinfo();
    // Ids and values come as two parallel lists; the shorter one sets the limit, so no index runs
    // past either.
    const int pairs = info.attrid_size() < info.attrval_size() ? info.attrid_size() : info.attrval_size();
    for (int i = 0; i < pairs; ++i) setAttr(info.attrid(i), info.attrval(i));
    m_createTime = a->create_time();
    setSceneId(a->sceneid());
    setPosX(static_cast<float>(a->posx()));
    setPosY(static_cast<float>(a->posy()));
    // Needed before the later answers arrive: onAttrAnswer and onSkillListCallBack drop messages
    // whose player id differs from this one.
    m_playerId = info.playerid();
    m_attr.name = info.name();
    for (uint32_t step : a->guideinfo())
        if (step != 0) m_guideSteps.insert(step);
    GameDebugger::sendLog(kLogTag, 0, "enterGame playerId:%d", static_cast<int>(m_playerId));
    // Posted once attributes, scene, position, id and name are set, so listeners can read them.
    post(kGameEntered);

    GameServerData* hub = GameServerData::getInstance();
    sendCommon(kQuestListRequest);
    hub->getBagItems()->RequestBagData(kBagEquipment);
    WingGetRequest wings;
    wings.set_playerid(0);
    ServerTool::getInstance()->send(kWingGetRequest, wings);
    hub->getFriendDataManage()->iniData();
    sendCommon(kFriendListRequest);
    sendCommon(kFriendApplyRequest);
    sendCommon(kTenDrawInfoRequest);
    hub->getBagItems()->RequestBagData(kBagItems);
    // The pet manager picks up this bag's answer in its onListBag.
    hub->getBagItems()->RequestBagData(kBagPetPieces);
    JewelryHoleListRequest gems;
    gems.set_position(kAllGemSlots);
    ServerTool::getInstance()->send(kGemSlotRequest, gems);
    sendCommon(kGuildBossRequest);
    sendCommon(kGuildStoreRequest);

    if (const tagUISet* uiset = tables().m_UISet.getDataById(kVipUiRow)) {
        if (getLevel() > static_cast<uint32_t>(uiset->openLevel)) hub->getVipDataManage()->requestVipData();
    } else {
        cocos2d::log("enter game: no UISet row %d, no VIP data asked for", kVipUiRow);
    }
    // Marks the session as entered; onLoginServer and clearPlayerMyself set it back to 0.
    m_enterGameTime = ServerTimeManager::getInstance()->getNowTimeSec();
}

void PlayerMyself::onAttrAnswer(TEvent* event) {
    const PlayerAttrByIdAnswer* a = messageOf<PlayerAttrByIdAnswer>(event);
    // Answers about other players arrive under the same message id and are left alone here.
    if (a == nullptr || a->playerid() != m_playerId || a->result() != 0) return;
    for (const PlayerAttr& attr : a->attr()) {
        // The messages below go out only for attributes for which setAttr returns true.
        if (!setAttr(attr.id(), attr.value())) continue;
        switch (attr.id()) {
            // The pointer is converted to the base type before it becomes void*. A receiver casts
            // it back to st_OtherPlayerInfo, and without this step the address could be wrong if
            // the base does not start the object.
            case ATTR_TITLE_ID: post(kTitleChanged, static_cast<st_OtherPlayerInfo*>(this)); break;
            case ATTR_TMP_VIP_LEVEL:
            case ATTR_VIP_LEVEL: post(kVipChanged, static_cast<st_OtherPlayerInfo*>(this)); break;
            case ATTR_POWER:
                // The scheduler gets the new stamina before the message goes out, so both show the
                // same value.
                GlobalScheduler::getInstance()->setStrength(static_cast<int>(attrToUnsigned(attr.value())));
                post(kStaminaChanged, static_cast<st_OtherPlayerInfo*>(this));
                break;
            case ATTR_GOLD: post(kGoldChanged); break;
            case ATTR_DIAMOND: post(kDiamondChanged); break;
            // Fame decides which renown rewards can be claimed, so the reward state is asked for
            // again; PetManage::onFameListBack works out the red point from the answer.
            case ATTR_FAME_NUM: sendCommon(kRenownRewardRequest); break;
            case ATTR_POWER_REFRESH_TIME:
                GlobalScheduler::getInstance()->resetTimeInterval();
                GlobalScheduler::getInstance()->start();
                post(kStaminaChanged, static_cast<st_OtherPlayerInfo*>(this));
                break;
            default: break;
        }
    }
    // Sent once per answer, after all its attributes are stored, and not once per attribute.
    post(kAttrsChanged);
    // Level and job are attributes too and decide which skills can be bound, so the commands are
    // rebuilt after the loop.
    resetBattleSkillBind(m_playerId);
}

void PlayerMyself::onLevelUp(TEvent* event) {
    const UpgradeAttrNotify* n = messageOf<UpgradeAttrNotify>(event);
    if (n == nullptr) return;
    // The message interface takes a non-const pointer. The notification still belongs to the
    // event, so receivers should only read it.
    post(kLevelUp, const_cast<UpgradeAttrNotify*>(n));
    uploadMyData();
}

void PlayerMyself::onSkillListCallBack(TEvent* event) {
    const SkillListAnswer* a = messageOf<SkillListAnswer>(event);
    // Skill lists of other players come with the same ids and must not overwrite the player's own
    // skills.
    if (a == nullptr || a->playerid() != m_playerId) return;
    // Completed on a copy: the other players' model hears the same message after this one.
    SkillListAnswer completed(*a);
    judgeSkillList(&completed);
    // Cleared first, so a shorter list leaves no old skills behind in the higher places.
    for (uint32_t& s : m_skills) s = 0;
    const std::vector<uint32_t> kept = keptSkills(completed);
    // Skills beyond kSkillSlots are dropped, as the array has no room for them.
    for (size_t i = 0; i < kept.size() && i < static_cast<size_t>(kSkillSlots); ++i) m_skills[i] = kept[i];
}

void PlayerMyself::onRaidStartNotify(TEvent* event) {
    const RaidStartNotify* n = messageOf<RaidStartNotify>(event);
    if (n != nullptr) m_campType = static_cast<int32_t>(n->camp_type());
}

void PlayerMyself::onTaskListBack(TEvent* event) {
    const QuestListAnswer* a = messageOf<QuestListAnswer>(event);
    if (a == nullptr) return;
    // If the answer holds no main line quest, id and state stay 0, which isMainQuestAcceped takes
    // as all quests accepted.
    m_mainQuestId = m_mainQuestState = m_mainQuestProgress = 0;
    m_quests.clear();
    for (const QuestData& q : a->questentry()) {
        const tagQuestSet* record = tables().m_QuestSet.getDataById(static_cast<int>(q.id()));
        // A quest unknown to the table is logged and skipped, because its type cannot be told.
        if (record == nullptr) {
            GameDebugger::sendLog(kLogTag, 0, "%s: no quest %u", "onTaskListBack", q.id());
            continue;
        }
        // This quest is left out of the list and never becomes the main quest either.
        if (record->id == kHiddenQuest) continue;
        const quest_entry e{static_cast<int32_t>(q.id()), static_cast<int32_t>(q.state()), static_cast<int32_t>(q.progress())};
        if (record->questType == kMainLineQuest) {
            m_mainQuestId = e.id;
            m_mainQuestState = e.state;
            m_mainQuestProgress = e.progress;
        }
        m_quests.push_back(e);
    }
}

void PlayerMyself::onRedPointNotifyListBack(TEvent* event) {
    const FunctionAvailableNotify* n = messageOf<FunctionAvailableNotify>(event);
    if (n == nullptr) return;
    m_redPointMask = 0;
    const VipPrivileges vip = vipPrivilegesOf(*this);
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    if (n->result() != 0) {
        UtilTool::logOutError(static_cast<int>(n->result()));
        return;
    }
    // Ids of timers that already ran are dropped; every pending one is kept for clearing.
    TimeTickManager* timers = TimeTickManager::getInstance();
    std::vector<int> pending;
    for (int id : m_redPointTimers)
        if (timers->hasTimeOut(id)) pending.push_back(id);
    m_redPointTimers.swap(pending);
    const bool inTown = GameServerData::getInstance()->inTown;
    // Types and timestamps are parallel lists; an entry missing its partner is ignored.
    const int count = n->type_size() < n->ts_size() ? n->type_size() : n->ts_size();
    for (int i = 0; i < count; ++i) {
        const uint32_t t = n->type(i);
        uint32_t ts = n->ts(i);
        // The mask has 64 bits, so larger types cannot be stored.
        if (t >= 64) {
            GameDebugger::sendLog(kLogTag, 0, "%s: red point type %u out of range", "onRedPointNotifyListBack", t);
            continue;
        }
        if (t == 10 || t == 11 || t == 15 || t == 16) {
            // With the privilege the waiting time is dropped: a timestamp of 0 is never in the
            // future, so the point lights at once below.
            if (vip.first > 0.0f) ts = 0;
        } else if (t == 2) {
            // Outside the town this type is neither lit nor timed.
            if (!inTown) continue;
            if (vip.second > 0.0f) ts = 0;
        } else if (t == 28) {
            // The receiver gets the address of a loop variable, valid only during the call.
            post(kRedPoint28, &ts);
        }
        // A time still to come gets a timer instead of a lit point: with now at 1000 and a
        // timestamp of 1005 the delay is 5000 ms. A time already reached lights the point
        // directly.
        if (static_cast<uint64_t>(ts) > now) {
            const uint64_t ms = (static_cast<uint64_t>(ts) - now) * 1000;
            // The timer takes an int, which ends at about 24.8 days in milliseconds. Without the
            // limit a longer wait could turn negative in the cast.
            const int delay = ms > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(ms);
            const int type = static_cast<int>(t);
            // The type is captured by value because the loop variable is gone when the timer
            // fires. The object itself is held as a bare pointer, so the id is kept for clearing.
            m_redPointTimers.push_back(timers->setTimeOut(delay, [this, type] { delayRedPoint(type, 0); }, -1));
        } else {
            m_redPointMask |= uint64_t(1) << t;
        }
    }
    post(kRefreshRedPoints);
}

void PlayerMyself::onRaidRecordBack(TEvent* event) {
    const RaidRecordAnswer* a = messageOf<RaidRecordAnswer>(event);
    if (a == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    std::map<uint32_t, uint32_t> grades;
    applyRaidRecords(*a, grades);
    // Only the raids in this answer are overwritten; the grades of others stay.
    for (const auto& [raid, grade] : grades) m_raidRecords[static_cast<int32_t>(raid)] = static_cast<int32_t>(grade);
}

void PlayerMyself::onRaidSurpluNotify(TEvent* event) {
    const RaidSurpluNotify* n = messageOf<RaidSurpluNotify>(event);
    if (n == nullptr) return;
    if (n->result() != 0) {
        UtilTool::logOutError(static_cast<int>(n->result()));
        return;
    }
    const VipPrivileges vip = vipPrivilegesOf(*this);
    // The counting is done by rebuildRemainingEntries, which gets table values and privileges
    // through these lookups instead of reading them itself.
    RemainingEntryLookups lookups;
    lookups.stageEntriesPerDay = [](uint32_t raidId) -> int64_t {
        const tagMapSet* map = tables().m_MapSet.getDataById(static_cast<int>(raidId));
        if (map == nullptr) {
            GameDebugger::sendLog(kLogTag, 0, "%s: no map %u", "onRaidSurpluNotify", raidId);
            // A missing map yields no entries at all, while a missing activity below yields an
            // empty optional, which differs from a real count of 0.
            return 0;
        }
        return map->dailyLimit;
    };
    lookups.activityEntriesPerReset = [](uint32_t activityId) -> std::optional<int64_t> {
        const tagActivitySet* a = tables().m_ActivitySet.getDataById(static_cast<int>(activityId));
        if (a == nullptr) return std::nullopt;
        return a->timesPerReset;
    };
    lookups.vipWaivesCooldown = vip.first > 0.0f;
    lookups.vipHeroChallengeResets = vip.activity9Resets;
    const RemainingEntryTables t = rebuildRemainingEntries(*n, lookups);
    // The answer replaces the earlier tables, so stages and activities it no longer lists
    // disappear.
    m_raidEntriesLeft.clear();
    for (const auto& [id, left] : t.perStage) m_raidEntriesLeft[static_cast<int32_t>(id)] = static_cast<int32_t>(left);
    m_activityTimes.clear();
    m_activityResets.clear();
    m_activityEntriesLeft.clear();
    // The three activity maps are filled from the same entries and therefore always hold the same
    // keys.
    for (const auto& [id, c] : t.perActivity) {
        m_activityTimes[static_cast<int32_t>(id)] = static_cast<int32_t>(c.cooldownStart);
        m_activityResets[static_cast<int32_t>(id)] = static_cast<int32_t>(c.resets);
        m_activityEntriesLeft[static_cast<int32_t>(id)] = static_cast<int32_t>(c.remaining);
    }
}

void PlayerMyself::onDailyTaskNotify(TEvent* event) {
    const DailyTaskFunctionNotify* n = messageOf<DailyTaskFunctionNotify>(event);
    if (n == nullptr || n->result() != 0) return;
    DailyTaskPowerManager* daily = DailyTaskPowerManager::getInstance();
    // Old tasks go first, so the list matches the notification. With no task in it the manager is
    // cleared and not started.
    daily->clear();
    for (uint32_t id : n->taskid()) daily->addTask(static_cast<int>(id));
    if (n->taskid_size() > 0) daily->start();
}

// Fills the slots with the job's default skills in table order. With two suitable rows, slots 1
// and 2 get them and slots 3 and 4 get 0; rows after the fourth find no slot.
void PlayerMyself::rebuildSkillDefaults(uint32_t job, std::map<int32_t, int32_t>& slots) const {
    std::vector<uint32_t> defaults;
    const ResMapTempete<tagSkillSet>& skills = tables().m_SkillSet;
    for (int i = 0; i < skills.getCount() && defaults.size() < static_cast<size_t>(kMaxDefaultSkills); ++i) {
        const tagSkillSet& r = skills.getData()[i];
        const int32_t id = r.id, hidden = r.hidden, sJob = r.iJob, kind = r.bindable, need = r.needLevel;
        if (hidden == 1 || static_cast<uint32_t>(sJob) != job || id % 1000 != 0 || kind == 5) continue;
        if (getLevel() < static_cast<uint32_t>(need)) continue;
        // What is stored is the row's bindSlot value, the same value resetBattleSkillBind looks up
        // with findBindSkill.
        defaults.push_back(static_cast<uint32_t>(r.bindSlot));
    }
    slots.clear();
    for (int slot = 1; slot <= kSkillSlotCount; ++slot)
        slots[slot] = slot <= static_cast<int>(defaults.size()) ? static_cast<int32_t>(defaults[slot - 1]) : 0;
}

void PlayerMyself::onConfigListBack(TEvent* event) {
    const SkillConfig* c = messageOf<SkillConfig>(event);
    if (c == nullptr) return;
    if (c->result() != 0) {
        UtilTool::logOutError(static_cast<int>(c->result()));
        return;
    }
    // One message serves both the player and a viewed one; the id decides which set of slots is
    // written.
    const bool own = c->player_id() == m_playerId;
    std::map<int32_t, int32_t>& slots = own ? m_skillSlots : m_viewedSkillSlots;
    // The defaults are written first because skillBarOf needs them as input beside the received
    // configuration.
    rebuildSkillDefaults(c->job(), slots);
    if (!own) m_viewedJob = static_cast<int32_t>(c->job());
    std::array<uint32_t, 4> defaults{};
    // The map counts slots from 1 and the array from 0, so slot 4 sits at index 3.
    for (int slot = 1; slot <= kSkillSlotCount; ++slot) defaults[slot - 1] = static_cast<uint32_t>(slots[slot]);
    const std::array<uint32_t, 4> bar = skillBarOf(*c, defaults);
    for (int slot = 1; slot <= kSkillSlotCount; ++slot) slots[slot] = static_cast<int32_t>(bar[slot - 1]);
    // Comes last, since it reads the viewed slots and the viewed job set above.
    if (!own) resetBattleSkillBind(c->player_id());
}

void PlayerMyself::onRaidSectionGiftNotify(TEvent* event) {
    const RaidSectionStarGiftQueryAnswer* a = messageOf<RaidSectionStarGiftQueryAnswer>(event);
    // A failed answer keeps the last good one.
    if (a != nullptr && a->result() == 0) m_starGiftQuery = *a;
}

void PlayerMyself::onCompetitionFightCapNotify(TEvent* event) {
    const FightInfoNotify* n = messageOf<FightInfoNotify>(event);
    if (n == nullptr) return;
    if (n->result() != 0) {
        UtilTool::logOutError(static_cast<int>(n->result()));
        return;
    }
    // Stored before the branch below, because the queued callback reads the status from here.
    m_fightInfo = *n;
    // Without a player id only the competition player is asked for: no status is posted and no
    // callback queued.
    if (n->playerid() == 0) {
        sendCommon(kCompetitionPlayerRequest);
        return;
    }
    m_competitionOn = true;
    if (GameServerData::getInstance()->inTown) postCompetitionStatus(n->status());
    // Queued in town as well as outside it; the callback posts the status when its turn comes, if
    // the competition is still on.
    EnterTowerCallback::getInstance()->addEnterTowerCallback(&onCompetitionFightCapOpen, 0, 0, 0, 0);
}

void PlayerMyself::onCompetitionPlayerInfo(TEvent* event) {
    const GetUserDetailAnswer* a = messageOf<GetUserDetailAnswer>(event);
    if (a != nullptr && a->result() == 0) m_competitionPlayer = a->info();
}

void PlayerMyself::onArenaBattleRecordNotify(TEvent* event) {
    const CommonAnswer* a = messageOf<CommonAnswer>(event);
    if (a == nullptr || a->result() != 0) return;
    m_arenaRecordNotify = true;
    post(kRefreshRedPoints);
}

void PlayerMyself::onAwardListBack(TEvent* event) {
    const TenContinuousActiveListAnswer* a = messageOf<TenContinuousActiveListAnswer>(event);
    if (a == nullptr || a->result() != 0) return;
    m_tenDrawFirst = static_cast<int32_t>(a->frist());
    m_luckyMachaiId = static_cast<int32_t>(a->luckyid());
}

void PlayerMyself::onCaishenjiadaoRewardNotify(TEvent* event) {
    const CaishenjiadaoRewardNotify* n = messageOf<CaishenjiadaoRewardNotify>(event);
    // The negated comparison also rejects a rate that is not a number. 1.5 passes, 1.4 does not.
    if (n == nullptr || !(n->rate() >= kMammonMinRate)) return;
    m_mammonList.push_back(*n);
    // Taken before the list is trimmed: the eleventh entry leaves it false, the twelfth sets it,
    // and it stays set after that because each new entry brings the size back to 12.
    m_mammonFull = m_mammonList.size() > kMammonKept;
    while (m_mammonList.size() > kMammonKept) m_mammonList.pop_front();
}

void PlayerMyself::onVipFlagNotify(TEvent* event) {
    const VipGetFlagAnswer* a = messageOf<VipGetFlagAnswer>(event);
    if (a == nullptr || a->result() != 0) return;
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    for (uint32_t id : a->idlist()) {
        const tagVIPRechargeSet* r = tables().m_VIPRechargeSet.getDataById(static_cast<int>(id));
        if (r == nullptr) {
            GameDebugger::sendLog(kLogTag, 0, "%s: no recharge row %u", "onVipFlagNotify", id);
            continue;
        }
        const int32_t kind = r->cardKind;
        // Only ever switched on here; clearPlayerMyself is what resets it.
        if (kind == 2) m_lifetimeCardOwned = true;
        // Compared with the one expiry time of the answer, so a card that has run out switches the
        // flag off again. An answer without such a card leaves the flag as it was.
        if (kind == 1) m_timedCardActive = now < a->ts();
    }
    if (m_lifetimeCardOwned || m_timedCardActive) post(kAttrsChanged);
}

void PlayerMyself::onInviteNotify(TEvent* event) {
    const RaidRoomInviteNotify* n = messageOf<RaidRoomInviteNotify>(event);
    // An invitation already listed for the same id and room is not added twice.
    if (n == nullptr || checkInvitation(static_cast<int>(n->id()), n->uuid())) return;
    const tagMultiRaidSet* copy = tables().m_MultiRaidSet.getDataById(static_cast<int>(n->id()));
    if (copy == nullptr) return;
    const tagMapSet* map = tables().m_MapSet.getDataById(copy->mapId);
    if (map == nullptr) return;
    const int32_t conditions = map->unlockCount;
    // At most the first two conditions are read, even if the table states a larger count.
    for (int i = 0; i < conditions && i < 2; ++i) {
        const tagUnLockCond cond = map->unlock[i];
        // Type 1 asks for a level: with value 30 a player at level 29 never sees the invitation.
        // Conditions of other types are not checked here.
        if (cond.type == 1 && static_cast<uint32_t>(cond.value) > getLevel()) return;
    }
    m_invitations.push_back({static_cast<int32_t>(n->id()), n->uuid(), n->name()});
    post(kInvitationAdded);
}

void PlayerMyself::onGetInfoData(TEvent* event) {
    const ThousandTowerPrevRankAnswer* a = messageOf<ThousandTowerPrevRankAnswer>(event);
    if (a == nullptr || a->result() != 0) return;
    // The place shown counts from 1; a rank past the int range stays at its top, not wrapped.
    constexpr uint32_t kTop = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
    m_rankNum = a->rank() >= kTop ? static_cast<int32_t>(kTop) : static_cast<int32_t>(a->rank()) + 1;
    const ServerTimeManager* clock = ServerTimeManager::getInstance();
    // The week start is worked out from the time with and without the zone, so that it can be
    // compared with the claim time in the answer.
    const int64_t weekStart = towerWeekStartEpoch(static_cast<int64_t>(clock->getNowTimeSecWithTimezone()),
                                                  static_cast<int64_t>(clock->getNowTimeSec()));
    if (!towerRewardClaimed(a->ts(), weekStart)) {
        // Set before the message, so a listener that refreshes its red points sees the claimable
        // reward.
        setRecSHVAward(true);
        post(kRefreshRedPoints);
    } else {
        setRecSHVAward(false);
    }
}

void PlayerMyself::onLoginServer(TEvent* event) {
    const int* result = static_cast<const int*>(event != nullptr ? event->data : nullptr);
    // Only a non-zero result clears the entry time; a message without data changes nothing.
    if (result != nullptr && *result != 0) m_enterGameTime = 0;
}

}  // namespace fightNS

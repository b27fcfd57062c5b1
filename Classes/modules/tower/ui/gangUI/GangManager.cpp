/*
 * Keeps the client's picture of the guilds and turns the server's guild answers into it. The
 * request methods fill a protobuf message, send it and return at once; results arrive later at the
 * handlers wired in setDefaultListeners. A handler writes its result into the guild list, the
 * current guild or the countdown first and posts a local message afterwards, because the listeners
 * read that state. Many successful changes do not patch the guild held but ask for it again, and
 * that answer replaces _currentGang as a whole. Pointers to guilds, members or applicants
 * therefore must not be kept across answers.
 */
#include "modules/tower/ui/gangUI/GangManager.h"

#include <algorithm>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "GuildAddApplyRequest.pb.h"
#include "GuildAddRequest.pb.h"
#include "GuildBoxingUpgradeRequest.pb.h"
#include "GuildCreateRequest.pb.h"
#include "GuildDescRequest.pb.h"
#include "GuildDonateTimesAnswer.pb.h"
#include "GuildDonationRequest.pb.h"
#include "GuildExpelRequest.pb.h"
#include "GuildListAnswer.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "GuildOfficeRequest.pb.h"
#include "GuildPlayerList.pb.h"
#include "GuildSetRequest.pb.h"
#include "GuildSkillUpgradeRequest.pb.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/WallClock.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/CMediator.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangEntryMVC.h"
#include "modules/tower/ui/gangUI/GangScreenShow.h"

namespace fightNS {
namespace {

constexpr unsigned kEntryScreen = 101, kMainScreen = 102;
constexpr int kMsgEntryShown = 1500, kMsgNoParent = 1501, kMsgMainShown = 1502, kMsgListReady = 1503;
constexpr int kFormulaMCCooldown = 18;
constexpr int kNoticeDonated = 238, kNoticeCooldown = 266;
constexpr int kMsgRedPoints = 908;
constexpr const char* kDebugTag = "cocos2d-x debug info";

// The cast is unchecked: the type named by a handler has to match the message number it is
// registered for in setDefaultListeners. A missing event and an event without data both come out
// as null.
template <class T>
const T* messageOf(TEvent* event) {
    return event ? static_cast<const T*>(event->data) : nullptr;
}

void post(int id, void* data = nullptr) { TMessage::getInstance()->sendMsg(id, data); }

void sendCommon(int id) {
    CommonRequest request;
    ServerTool::getInstance()->send(id, request);
}

// Client clock, used for the join cooldown; the debt countdown reads the server's time instead.
int64_t wallSeconds() {
    timeval now{};
    getClientNowTime(now);
    return static_cast<int64_t>(now.tv_sec);
}

uint64_t ownPlayerId() { return GameServerData::getInstance()->getPlayerMyself()->getId(); }

// A row missing from the job table gives an empty title rather than a failure.
std::string officeTitle(int row) {
    const tagGuildJobSet* job = GameConfigData::getInstance()->m_GuildJobSet.getDataById(row);
    return job ? fieldText(job->name) : std::string();
}

// The result of a plain answer, or false when the event carries none.
bool resultOf(TEvent* event, uint32_t& result) {
    // On false `result` is left untouched, so callers must return before reading it; their initial
    // 0 would otherwise pass for success.
    const CommonAnswer* answer = messageOf<CommonAnswer>(event);
    if (answer == nullptr) return false;
    result = answer->result();
    return true;
}

}  // namespace

// The configuration has to exist before any answer comes in, since the current-guild handlers
// dereference _config without a check.
GangManager::GangManager() : _config(std::make_unique<GangSystemConfig>()) { setDefaultListeners(); }

// A guild already held is not rebuilt here. The level limit and the role map are read while a 305
// answer is turned into records, so new values take effect with the next one.
void GangManager::reloadConfig() { _config = std::make_unique<GangSystemConfig>(); }

void GangManager::setDefaultListeners() {
    using Handler = void (GangManager::*)(TEvent*);
    // Answers carry the number after their request's, for instance 306 is answered by 307 and 701
    // by 702. A new request needs its row here, or its answer never reaches this class. 412 is
    // different: it is a notice whose content the handler ignores.
    const struct {
        int id;
        Handler handler;
    } answers[] = {
        {303, &GangManager::onGetGangListAns},     {305, &GangManager::onGetCurrentGang},
        {307, &GangManager::onCreateGangAns},      {309, &GangManager::onDetachGangAns},
        {311, &GangManager::onJoinAns},            {313, &GangManager::onGetApplyListAns},
        {315, &GangManager::onHandlingApplyAns},   {317, &GangManager::onQuitAns},
        {319, &GangManager::onBanMemberAns},       {321, &GangManager::onUpgradePostAns},
        {323, &GangManager::onGangUpdateAns},      {325, &GangManager::onDonateAns},
        {327, &GangManager::onSkillUpgradeAns},    {329, &GangManager::onUseSkillAns},
        {331, &GangManager::onWorkshopUpgradeAns}, {333, &GangManager::onPublishSummaryAns},
        {335, &GangManager::onGangConfigAns},      {337, &GangManager::onGetDonateChanceAns},
        {412, &GangManager::onNewPersonalRecordNotify}, {702, &GangManager::onUpdateSchoolAns},
    };
    for (const auto& a : answers) {
        // Each handle lives in its own heap block, so its address stays the same when the vector
        // grows while later rows are added.
        _handles.push_back(std::make_unique<TEventHandle<GangManager>>(this, a.handler));
        ServerTool::getInstance()->listenMsg(a.id, *_handles.back());
    }
}

// ---------------------------------------------------------------- requests

void GangManager::sendGetGangListRequest() { sendCommon(kRequestGangList); }
// The answer does more than refresh data: it ends in enterLayer with _layerParent, so asking for
// the guild can also bring up a screen.
void GangManager::sendGetCurrentGangInfo() { sendCommon(kRequestCurrentGang); }
void GangManager::sendDetachGangRequest() { sendCommon(308); }
void GangManager::sendGetApplyList() { sendCommon(312); }
void GangManager::sendQuitRequest() { sendCommon(316); }
void GangManager::sendGetDonateChances() { sendCommon(336); }

// Goes out through the lock _createOut, which onCreateGangAns opens on success and refusal alike.
// Donating, using a skill and the two upgrades below follow the same pattern with a lock each.
void GangManager::sendCreateGangRequest(const std::string& name, uint32_t iconId) {
    GuildCreateRequest request;
    request.set_guildname(name);
    request.set_iconid(iconId);
    _createOut.send(306, request);
}

void GangManager::sendJoinRequest(int, uint32_t gangId) {
    GuildAddRequest request;
    request.set_id(gangId);
    ServerTool::getInstance()->send(310, request);
}

void GangManager::sendHandlingApply(uint64_t playerId, uint32_t oper) {
    GuildAddApplyRequest request;
    request.set_playerid(playerId);
    request.set_oper(oper);
    ServerTool::getInstance()->send(314, request);
}

void GangManager::sendBanMember(uint64_t playerId) {
    GuildExpelRequest request;
    request.set_playerid(playerId);
    ServerTool::getInstance()->send(318, request);
}

void GangManager::sendUpgradePost(uint64_t playerId, uint32_t position) {
    GuildOfficeRequest request;
    request.set_playerid(playerId);
    request.set_position(position);
    ServerTool::getInstance()->send(320, request);
}

void GangManager::sendDonate(uint32_t id) {
    GuildDonationRequest request;
    request.set_id(id);
    _donateOut.send(324, request);
}

// The message type is named for a skill upgrade, but the number decides the handler: 328 is
// answered by 329, which reaches onUseSkillAns and opens _useSkillOut. onSkillUpgradeAns serves
// 327 and touches no lock.
void GangManager::sendUseSkill(uint32_t skillId) {
    GuildSkillUpgradeRequest request;
    request.set_skillid(skillId);
    _useSkillOut.send(328, request);
}

void GangManager::sendPublishSummary(const std::string& text) {
    GuildDescRequest request;
    request.set_desc(text);
    ServerTool::getInstance()->send(332, request);
}

// All three parameters have the same type, so swapped arguments still compile; the order here also
// differs from the order in which the fields are set.
void GangManager::sendConfigReq(uint32_t needapply, uint32_t iconId, uint32_t levelLimit) {
    GuildSetRequest request;
    request.set_iconid(iconId);
    request.set_levellimit(levelLimit);
    request.set_needapply(needapply);
    ServerTool::getInstance()->send(334, request);
}

void GangManager::sendUpdateSchool() {
    GuildBoxingUpgradeRequest request;
    request.set_id(0);
    _hallUpOut.send(701, request);
}

void GangManager::sendGangUpdateReq() {
    CommonRequest request;
    _levelUpOut.send(322, request);
}

// ---------------------------------------------------------------- queries

GangInfo* GangManager::searchGang(uint32_t id) const {
    // The list keeps ownership. The pointer dies when the next list answer clears _gangList, so
    // look the guild up again by id instead of storing it. An unknown id gives null.
    for (const auto& g : _gangList)
        if (g->GangId == id) return g.get();
    return nullptr;
}

bool GangManager::isGangApplyed(const GangInfo* gang) const {
    // The ids are filled from the server's requestjoinlist, together with the guild list, in
    // onGetGangListAns. A null guild counts as not applied for.
    return gang != nullptr &&
           std::find(_appliedGangIds.begin(), _appliedGangIds.end(), gang->GangId) != _appliedGangIds.end();
}

GangMemberInfo* GangManager::getMyselfGangMemberInfo() const {
    // Null both without a guild and when the member list lacks the player, so callers must check.
    // The record belongs to _currentGang and goes with it at the next guild answer.
    if (_currentGang == nullptr) return nullptr;
    const uint64_t me = ownPlayerId();
    for (const auto& m : _currentGang->MembersList)
        if (m->playerId == me) return m.get();
    return nullptr;
}

std::string GangManager::getGangPostString(const GangMemberInfo* member) const {
    // A null member is titled like an ordinary one. The numbers below are rows of the job table,
    // not office values, and an unknown office falls back to row 1.
    const uint32_t office = member ? member->office : kGuildOfficeMember;
    switch (office) {
        case kGuildOfficePresident: return officeTitle(3);
        case kGuildOfficeVicePresident: return officeTitle(2);
        case kGuildOfficeFourth: return officeTitle(4);
        default: return officeTitle(1);
    }
}

std::string GangManager::getGangPostStringByType(int office) const {
    // Unlike the member's own title, the fourth office reads as a member here.
    if (office == kGuildOfficePresident) return officeTitle(3);
    if (office == kGuildOfficeVicePresident) return officeTitle(2);
    return officeTitle(1);
}

// ---------------------------------------------------------------- top screens

void GangManager::enterLayer(int type, cocos2d::Node* parent) {
    // Without a parent no screen is touched and only 1501 goes out. This is how an answer that
    // arrives after the screen was closed updates the data without reopening it. The test comes
    // before the type check, so it holds for any type.
    if (parent == nullptr) {
        post(kMsgNoParent);
        return;
    }
    if (type != kEntryLayer && type != kMainLayer) return;
    CMediator* screen = TowerMediatorManager::getInstance()->getMediator(type == kEntryLayer ? kEntryScreen : kMainScreen, true);
    if (screen == nullptr) return;
    // The parent is registered and the refresh message posted before the screen is shown. For the
    // main screen the message makes it read the current guild, so callers must have finished
    // building that guild by now.
    screen->registerTarget(parent);
    post(type == kEntryLayer ? kMsgEntryShown : kMsgMainShown);
    showGangScreen(screen);
}

// ---------------------------------------------------------------- join cooldown

void GangManager::startJoinCooldown() {
    // Create and join share this one cooldown: a cooldown refusal of either request starts it for
    // both.
    _joinCooldown.start(wallSeconds());
    _joinCooldownOn = true;
}

bool GangManager::isJoinCooldownRunning() {
    // No timer ends the cooldown. The first query after the wait has passed clears the flag, and
    // later ones return here without reading the clock; that is why the query cannot be const.
    if (!_joinCooldownOn) return false;
    if (_joinCooldown.refuses(wallSeconds())) return true;
    _joinCooldownOn = false;
    return false;
}

// ---------------------------------------------------------------- answers

void GangManager::onGetGangListAns(TEvent* event) {
    const GuildListAnswer* answer = messageOf<GuildListAnswer>(event);
    if (answer == nullptr) return;
    // Done only once the event is known to carry an answer, so an empty event leaves the previous
    // list in place. Clearing destroys the old guild records.
    _gangList.clear();
    _appliedGangIds.clear();
    for (const GuildCommonInfo* info : orderedGuildList(*answer)) _gangList.push_back(GangInfo::fromList(*info));
    _appliedGangIds.assign(answer->requestjoinlist().begin(), answer->requestjoinlist().end());
    _currentGangId = answer->myguildid();
    // Posted last, when the list, the applied ids and the own guild id all belong to the same
    // answer.
    post(kMsgListReady);
}

void GangManager::buildMembers(const GuildListNumberAnswer& answer) {
    GangInfo& gang = *_currentGang;
    const uint64_t me = ownPlayerId();
    for (const GuildPlayer& p : answer.player().player())
        if (p.office() == kGuildOfficePresident) {
            // Needs a pass of its own before the members are built, because the ordering below
            // takes the system-guild flag as input. If no president is listed, the flag keeps the
            // value it had from fromCurrent.
            gang.IsSystemGang = isSystemGuild(p.playerid());
            break;
        }
    for (const GuildPlayer* p : orderedGuildMembers(answer.player(), me, gang.IsSystemGang)) {
        auto m = std::make_unique<GangMemberInfo>();
        m->playerName = p->name();
        m->playerId = p->playerid();
        m->job = p->job();
        m->level = p->level();
        m->fightCap = p->fight_cap();
        m->office = p->office();
        m->contribute = p->donate();
        m->vip = p->vip();
        m->lastLogoutTime = p->last_logout_time();
        auto role = _config->roleMap.find(p->office());
        // An office without an entry in the role map is tolerated; the member then keeps the role
        // it was constructed with.
        if (role != _config->roleMap.end()) m->setRole(role->second);
        // The answer's extra part holds these two values once, for the asking player, so they go
        // to the own record only; other members keep their defaults.
        if (m->playerId == me) {
            m->usedSkill = answer.extra().usedskill();
            m->freeSetSkillTimes = answer.extra().freesetskilltimes();
        }
        gang.MembersList.push_back(std::move(m));
    }
}

void GangManager::onGetCurrentGang(TEvent* event) {
    const GuildListNumberAnswer* answer = messageOf<GuildListNumberAnswer>(event);
    if (answer == nullptr) return;
    // Only a definite answer changes the guild: a refused refresh must not pull the records
    // from under the guild screens that are open.
    if (answer->result() == kResultNoGang) {
        // Dropped before the entry screen is entered, so its listeners already find no current
        // guild.
        _currentGang.reset();
        enterLayer(kEntryLayer, _layerParent);
        return;
    }
    if (answer->result() != 0) {
        GameDebugger::sendLog(kDebugTag, 0, "current guild refused: %u, the guild held stays", answer->result());
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // Frees the old guild with its members and applicants. The new one is incomplete until
    // buildMembers has run, so nothing may be posted between the two calls.
    _currentGang = GangInfo::fromCurrent(answer->extra(), _config->minLevelLimit);
    buildMembers(*answer);
    _mcStartTime = answer->extra().zhuizhaistarttime();
    // A start time of 0 means there is nothing to count. The block is set while a countdown runs,
    // so the frequent guild refreshes do not start it over.
    if (!_mcTimerBlocked && _mcStartTime != 0) startMCCDTimer();
    enterLayer(kMainLayer, _layerParent);
}

void GangManager::onCreateGangAns(TEvent* event) {
    uint32_t result = 0;
    if (!resultOf(event, result)) return;
    // Opened before the result is examined, so a refusal does not leave the lock closed.
    _createOut.release();
    switch (result) {
        case 0: post(1507); break;
        case 20: post(1506); break;
        case kResultCooldown:
            // The notice is shown right here, while a refused join leaves the display to the
            // listeners of 1535.
            CommonTipsManage::getInstance()->playAnimTipsText(kNoticeCooldown);
            startJoinCooldown();
            break;
        case 27: post(1538); break;
        default: UtilTool::logOutError(static_cast<int>(result));
    }
}

void GangManager::onDetachGangAns(TEvent* event) {
    uint32_t result = 0;
    if (!resultOf(event, result)) return;
    // Only a dissolve the server made is told: its listeners close the guild's screens.
    if (result != 0) {
        UtilTool::logOutError(static_cast<int>(result));
        return;
    }
    post(1508);
}

void GangManager::onJoinAns(TEvent* event) {
    uint32_t result = 0;
    if (!resultOf(event, result)) return;
    if (result == 0) {
        post(1509);
    } else if (result == kResultCooldown) {
        startJoinCooldown();
        post(1535);
    } else {
        UtilTool::logOutError(static_cast<int>(result));
    }
}

void GangManager::onGetApplyListAns(TEvent* event) {
    const GuildPlayerList* answer = messageOf<GuildPlayerList>(event);
    if (answer == nullptr) return;
    // The old applicants go even when the answer is a refusal. Rows still pointing at them must be
    // renewed or dropped, which is what the 1513 or 1536 that follows is for.
    if (_currentGang) _currentGang->ReleaseApplyList();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        post(1536);
        return;
    }
    // Without a guild there is nowhere to keep the applicants; 1513 is still posted.
    if (_currentGang)
        for (const GuildPlayer& p : answer->player()) {
            auto m = std::make_unique<GangMemberInfo>();
            m->playerName = p.name();
            m->playerId = p.playerid();
            m->fightCap = p.fight_cap();
            m->job = p.job();
            m->level = p.level();
            _currentGang->ApplyList.push_back(std::move(m));
        }
    post(1513);
}

// A plain answer: opens the lock of the request it answers (if any), and on success posts
// `message` (0: none) and asks for the guild again.
void GangManager::plainAnswer(TEvent* event, int message, RequestLock* answered) {
    // For example, a 702 with result 0 opens _hallUpOut, posts 1552 and requests the guild; with
    // result 5 it opens the lock, reports the error and stops. An event without an answer does
    // nothing and leaves the lock as it was.
    uint32_t result = 0;
    if (!resultOf(event, result)) return;
    if (answered != nullptr) answered->release();
    if (result != 0) {
        UtilTool::logOutError(static_cast<int>(result));
        return;
    }
    // Listeners of this message still see the guild as it was before the change; the new figures
    // come with the answer to the request below.
    if (message != 0) post(message);
    sendGetCurrentGangInfo();
}

void GangManager::onBanMemberAns(TEvent* event) { plainAnswer(event, 1517); }
void GangManager::onGangUpdateAns(TEvent* event) { plainAnswer(event, 1516, &_levelUpOut); }
void GangManager::onSkillUpgradeAns(TEvent* event) { plainAnswer(event, 1529); }
void GangManager::onUseSkillAns(TEvent* event) { plainAnswer(event, 1528, &_useSkillOut); }
void GangManager::onWorkshopUpgradeAns(TEvent* event) { plainAnswer(event, 1530); }
void GangManager::onPublishSummaryAns(TEvent* event) { plainAnswer(event, 0); }
void GangManager::onGangConfigAns(TEvent* event) { plainAnswer(event, 1519); }
void GangManager::onUpdateSchoolAns(TEvent* event) { plainAnswer(event, 1552, &_hallUpOut); }

void GangManager::onHandlingApplyAns(TEvent* event) {
    uint32_t result = 0;
    if (!resultOf(event, result)) return;
    if (result != 0) {
        UtilTool::logOutError(static_cast<int>(result));
        return;
    }
    // Not done through plainAnswer because the applicants have to be fetched as well. The guild is
    // requested first: its answer replaces _currentGang, and the applicant list is stored inside
    // that object.
    post(1514);
    sendGetCurrentGangInfo();
    sendGetApplyList();
}

void GangManager::onQuitAns(TEvent* event) {
    uint32_t result = 0;
    if (!resultOf(event, result)) return;
    if (result != 0) {
        UtilTool::logOutError(static_cast<int>(result));
        return;
    }
    // The guild is gone before 1515 is posted, so listeners must not follow pointers into it.
    // onDetachGangAns differs: it posts 1508 with the guild still held.
    _currentGang.reset();
    post(1515);
}

void GangManager::onUpgradePostAns(TEvent* event) {
    uint32_t result = 0;
    if (!resultOf(event, result)) return;
    // The member screen tells the two refusals apart by the number it is handed.
    int refusal = 0;
    switch (result) {
        case 0:
            post(1523);
            sendGetCurrentGangInfo();
            return;
        // Result 21 is passed on as 2 and result 71 as 3; other refusals are only reported and
        // post nothing.
        case 21: refusal = 2; break;
        case 71: refusal = 3; break;
        default: UtilTool::logOutError(static_cast<int>(result)); return;
    }
    // The data is the address of a local variable, valid only until this handler returns. A
    // listener has to copy the number, not keep the pointer.
    post(1524, &refusal);
}

void GangManager::onDonateAns(TEvent* event) {
    uint32_t result = 0;
    if (!resultOf(event, result)) return;
    _donateOut.release();
    if (result != 0) {
        UtilTool::logOutError(static_cast<int>(result));
        return;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(kNoticeDonated);
    post(1525);
    // Guild first, chances second: buildMembers creates a new own record without donation chances,
    // and the second answer fills them in.
    sendGetCurrentGangInfo();
    sendGetDonateChances();
}

void GangManager::onGetDonateChanceAns(TEvent* event) {
    const GuildDonateTimesAnswer* answer = messageOf<GuildDonateTimesAnswer>(event);
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        post(1536);
        return;
    }
    // Without the own record there is nothing to write, and nothing new to show.
    GangMemberInfo* me = getMyselfGangMemberInfo();
    if (me == nullptr) return;
    // Overwrites the contribution taken from the member list with the figure sent in this answer.
    me->contribute = answer->contribution();
    me->donateChances.clear();
    const auto& kinds = GameConfigData::getInstance()->m_GuildDonateSet;
    for (int i = 0; i < kinds.getCount(); ++i) {
        const tagGuildDonateSet& kind = kinds.getData()[i];
        const int32_t id = kind.id;
        // The table value is signed, so a negative count is turned into 0 before the cast below;
        // -1 would otherwise become 4294967295 donations a day.
        const int32_t daily = kind.dailyCount;
        if (id < 0) continue;  // no position of `times` to read
        // The kind's id serves twice, as the map key and as the position in `times`. emplace keeps
        // the first entry if two rows share an id.
        me->donateChances.emplace(id, static_cast<uint32_t>(donationsLeft(daily > 0 ? uint32_t(daily) : 0u,
                                                                          uint32_t(id), answer->times())));
    }
    post(1532);
}

void GangManager::onNewPersonalRecordNotify(TEvent*) { setHasNewRecord(true); }

// ---------------------------------------------------------------- debt collection

void GangManager::setIsMCDone(bool done) {
    // The flag is written before both messages, since listeners may ask for it at once. They go
    // out even if the value did not change.
    _isMCDone = done;
    post(1549);
    post(kMsgRedPoints);
}

// Same order as in setIsMCDone: first the flag, then its own message, then the general red-point
// message 908.
void GangManager::setHasNewRecord(bool on) {
    _hasNewRecord = on;
    post(1550);
    post(kMsgRedPoints);
}

void GangManager::startMCCDTimer() {
    // Stays set until stepMCCountdown finishes, which keeps onGetCurrentGang from restarting a
    // running countdown.
    _mcTimerBlocked = true;
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    // Limits the wait to one full cooldown when the server clock reads earlier than the start.
    // With start 1000 and cooldown 300, a clock of 900 gives 300 seconds left, not 400.
    const uint64_t effective = std::max(now, _mcStartTime);
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kFormulaMCCooldown);
    // A missing row means no cooldown, so the countdown ends as soon as time has advanced.
    const float seconds = row ? row->floatValue(8) : 0.0f;
    // A damaged row must not wrap the count: a value beyond the int range counts as none.
    const int32_t cooldown = (seconds > -2.0e9f && seconds < 2.0e9f) ? static_cast<int32_t>(seconds) : 0;
    // Computed in signed numbers so that an overdue end turns negative instead of wrapping. With
    // start 1000 and cooldown 300, a clock of 1100 leaves 200 and one of 1500 leaves -200, which
    // finishes at the first step.
    _mcRemaining = static_cast<double>(static_cast<int64_t>(_mcStartTime) + cooldown - static_cast<int64_t>(effective));
    if (_mcTimer == nullptr) {
        _mcTimer = EnterFrameManager::createCall();
        // The callback captures this manager, so the manager must outlive the running timer.
        _mcTimer->callBack = [this](float dt) { stepMCCountdown(dt); };
    }
    _mcTimer->start();
}

void GangManager::stepMCCountdown(float dt) {
    _mcRemaining -= dt;
    // Exactly 0 still counts as running; the countdown ends on the first step that goes below it.
    if (_mcRemaining >= 0) return;
    GameDebugger::sendLog(kDebugTag, 0, "Zhuizhai Done");
    setIsMCDone(true);
    _mcTimerBlocked = false;
    // This runs inside the timer's own callback, so nothing after the release may use the timer.
    // Clearing the pointer makes the next startMCCDTimer create a new one.
    _mcTimer->release();
    _mcTimer = nullptr;
}

// ---------------------------------------------------------------- red points

bool GangManager::isNeedShowGangBossRed() const {
    // Without a guild there is no level to judge by, so no red point is shown.
    if (_currentGang == nullptr) return false;
    return GameServerData::getInstance()->getGangDataManage()->isNeedShowGangBossRed(static_cast<int>(_currentGang->GangLevel));
}

bool GangManager::isNeddShowStoreRed() const {
    // The decision is made from the president's name, which exists only while a guild is held.
    if (_currentGang == nullptr) return false;
    return GameServerData::getInstance()->getGangDataManage()->isNeddShowStoreRed(_currentGang->PresidentName);
}

}  // namespace fightNS

/*
 * Turns the server's list answers into the vectors handed out to callers, and derives the sort
 * order, the helpers and the red point from them. An answer replaces its whole list, and one with
 * an error code leaves that list empty. Changes to a single player go through the setters and
 * delete methods, which take the first entry with the id. Suggestions are filtered against the
 * friends and the sent applications, so those lists have to be filled before the suggestions are
 * read.
 */
#include "game/FriendDataManage.h"

#include <algorithm>
#include <cstdint>

#include "FriendListAnswer.pb.h"
#include "FriendRows.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/ServerListeners.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr int kFriendLimitRow = 15;
constexpr int kFriendRedPoint = 924;
constexpr uint32_t kGiftWaiting = 2;

void postRedPoint(bool on) { TMessage::getInstance()->sendMsg(kFriendRedPoint, reinterpret_cast<void*>(intptr_t{on ? 1 : 0})); }

const FriendListAnswer* listOf(TEvent* event) {
    return event == nullptr ? nullptr : static_cast<const FriendListAnswer*>(event->data);
}

// The pointer leads into the vector and is good only until the next insert or erase, so callers
// use it at once.
template <class T>
T* firstWithId(std::vector<T>& list, uint64_t id) {
    for (T& e : list)
        if (e.playerId == id) return &e;
    return nullptr;
}

template <class T>
const T* firstWithId(const std::vector<T>& list, uint64_t id) {
    for (const T& e : list)
        if (e.playerId == id) return &e;
    return nullptr;
}

template <class T>
void eraseFirst(std::vector<T>& list, uint64_t id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.playerId == id; });
    if (it != list.end()) list.erase(it);
}

// Online first, strongest first; then the offline ones re-sorted by logout time, latest first.
template <class T, class Later>
void twoStageSort(std::vector<T>& list, Later later) {
    // This sort puts state 0 in one block at the front, which the search for the first offline
    // entry relies on. States 500, 0 and 900 become 0, 500, 900, and the second sort turns the
    // last two into 900, 500.
    std::sort(list.begin(), list.end());
    auto offline = std::find_if(list.begin(), list.end(), [](const T& e) { return e.state != 0; });
    std::sort(offline, list.end(), later);
}
}  // namespace

bool comparisonFuncion(const FrendData& a, const FrendData& b) { return a.state > b.state; }
bool comparisonFuncion1(const HelperData& a, const HelperData& b) { return a.state > b.state; }

FriendDataManage::FriendDataManage() {
    listenServerMessages(this, m_handles, {
        {275, &FriendDataManage::onFriendListBack},
        {294, &FriendDataManage::onApplyFriendList},
        {292, &FriendDataManage::onHaveApplyList},
        {286, &FriendDataManage::onFrienOperatorNotify},
        {362, &FriendDataManage::newFriendNotify},
    });
}

void FriendDataManage::iniData() {
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kFriendLimitRow);
    // Without the row the limit keeps its value, which is 0 at first, and a limit of 0 keeps the
    // red point check off for any received count from 0 up.
    if (row == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "%s: no formula row %d", "FriendDataManage::iniData", kFriendLimitRow);
        return;
    }
    m_dailyLimit = static_cast<int>(row->floatValue(4));
}

void FriendDataManage::onFriendListBack(TEvent* event) {
    const FriendListAnswer* a = listOf(event);
    if (a == nullptr) return;
    // Both lists are emptied before the result is looked at, so a failed answer leaves no friends
    // or helpers, while the day's counters keep their values.
    m_friends.clear();
    m_helpers.clear();
    if (a->result() != 0) {
        GameDebugger::sendLog(kLogTag, 0, "%s %d: return %d", "onFriendListBack", __LINE__, static_cast<int>(a->result()));
        return;
    }
    for (const FriendRow& r : readFriendRows(*a)) {
        // Both structs are filled by position and differ in order: level comes before vipLevel in
        // FrendData and after it in HelperData. The numbers share one type, so a swap would
        // compile unnoticed.
        m_friends.push_back({r.playerid, r.name, r.fc, r.lv, r.viplevel, r.state, r.exp, r.powerSend, r.powerRecv, r.job});
        m_helpers.push_back({r.playerid, r.name, r.fc, r.viplevel, r.lv, r.job, r.state});
    }
    sortFriend();
    // The counters are set before the red point check, which compares the received count with the
    // limit.
    m_sendToday = static_cast<int32_t>(a->power_send_count());
    m_recvToday = static_cast<int32_t>(a->power_recv_count());
    checkIsNeedShowRed();
}

// Shared by the application and suggestion answers; true only for a good one. A null event or
// missing data leaves the list untouched, an error code leaves it empty. Without withJob the job
// stays 0, and the VIP level and gift states stay 0 in either case.
bool FriendDataManage::readList(TEvent* event, const char* handler, std::vector<FrendData>& list, bool withJob,
                                bool skipKnown) {
    const FriendListAnswer* a = listOf(event);
    if (a == nullptr) return false;
    list.clear();
    if (a->result() != 0) {
        GameDebugger::sendLog(kLogTag, 0, "%s %d: return %d", handler, __LINE__, static_cast<int>(a->result()));
        return false;
    }
    for (const FriendRow& r : readFriendRows(*a)) {
        // Leaves out players who are already friends or have been sent an application.
        if (skipKnown && (isHaveThisFriend(r.playerid) || isInHavaApplyFriend(r.playerid))) continue;
        FrendData d;
        d.playerId = r.playerid;
        d.name = r.name;
        d.level = r.lv;
        d.state = r.state;
        d.fightingCapacity = r.fc;
        d.exp = r.exp;
        if (withJob) d.job = r.job;
        list.push_back(d);
    }
    return true;
}

void FriendDataManage::onApplyFriendList(TEvent* event) { readList(event, "onApplyFriendList", m_received, true, false); }

void FriendDataManage::onHaveApplyList(TEvent* event) { readList(event, "onHaveApplyList", m_sent, false, false); }

void FriendDataManage::onSuggestFriendListBack(TEvent* event) {
    if (readList(event, "onSuggestFriendListBack", m_suggestions, true, true)) sortSuggestFriend();
}

// Lights the point at once without looking at the daily limit; the next checkIsNeedShowRed settles
// it again.
void FriendDataManage::newFriendNotify(TEvent*) { postRedPoint(true); }

void FriendDataManage::sortFriend() {
    twoStageSort(m_friends, comparisonFuncion);
    twoStageSort(m_helpers, comparisonFuncion1);
    const uint32_t job = GameServerData::getInstance()->getPlayerMyself()->getJob();
    const ResMapTempete<tagRobotHelperSet>& robots = GameConfigData::getInstance()->m_RobotHelperSet;
    for (int i = 0; i < robots.getCount(); ++i) {
        const tagRobotHelperSet& r = robots.getData()[i];
        if (static_cast<uint32_t>(r.robotId) != job) continue;
        // The robot is appended after the sort and so stays last, however strong it is. Its player
        // id is the job number, and the first matching row ends the search.
        HelperData robot;
        robot.playerId = static_cast<uint64_t>(job);
        robot.name = recordText(r.name);
        robot.level = static_cast<uint32_t>(r.level);
        robot.fightingCapacity = static_cast<uint32_t>(r.power);
        robot.job = static_cast<uint32_t>(r.robotId);
        m_helpers.push_back(robot);
        return;
    }
}

// One sort only, so offline players come with the smaller logout time first: 500 stands before
// 900, the reverse of the friend list.
void FriendDataManage::sortSuggestFriend() { std::sort(m_suggestions.begin(), m_suggestions.end()); }

bool FriendDataManage::isHavePhyCanGet() const {
    if (m_recvToday >= m_dailyLimit) return false;
    return std::any_of(m_friends.begin(), m_friends.end(), [](const FrendData& f) { return f.powerRecv == kGiftWaiting; });
}

bool FriendDataManage::checkIsNeedShowRed() {
    // Once the daily limit is reached the point is off even with applications waiting. Below it,
    // one application or one waiting gift is enough.
    const bool on = m_recvToday < m_dailyLimit && (!m_received.empty() || isHavePhyCanGet());
    postRedPoint(on);
    return on;
}

bool FriendDataManage::isHaveThisFriend(uint64_t id) const { return firstWithId(m_friends, id) != nullptr; }
// Searches the applications sent, whereas getApplyFriendNameBy searches those received.
bool FriendDataManage::isInHavaApplyFriend(uint64_t id) const { return firstWithId(m_sent, id) != nullptr; }

void FriendDataManage::setFriendPower_send(uint64_t id, uint32_t state) {
    if (FrendData* f = firstWithId(m_friends, id)) f->powerSend = state;
}

void FriendDataManage::setFriendPower_recv(uint64_t id, uint32_t state) {
    if (FrendData* f = firstWithId(m_friends, id)) f->powerRecv = state;
}

std::string FriendDataManage::getFriendNameBy(uint64_t id) const {
    const FrendData* f = firstWithId(m_friends, id);
    return f == nullptr ? std::string() : f->name;
}

std::string FriendDataManage::getApplyFriendNameBy(uint64_t id) const {
    const FrendData* f = firstWithId(m_received, id);
    return f == nullptr ? std::string() : f->name;
}

void FriendDataManage::delFriendListById(uint64_t id) { eraseFirst(m_friends, id); }

void FriendDataManage::delApllyListById(uint64_t id) {
    eraseFirst(m_received, id);
    // Waiting applications light the point, so removing the last one turns it off unless a gift
    // still waits.
    checkIsNeedShowRed();
}

}  // namespace fightNS

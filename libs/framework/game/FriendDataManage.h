#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// One player of the friend, application and suggestion lists.
struct FrendData {
    uint64_t playerId = 0;
    std::string name;
    uint32_t fightingCapacity = 0;
    uint32_t level = 0;
    uint32_t vipLevel = 0;
    uint32_t state = 0;  // 0 online, else the last logout time
    uint32_t exp = 0;
    uint32_t powerSend = 0;
    uint32_t powerRecv = 0;  // 2: a stamina gift from this friend waits
    uint32_t job = 0;

    // The smaller state first, then the greater capacity.
    bool operator<(const FrendData& o) const {
        return state != o.state ? state < o.state : fightingCapacity > o.fightingCapacity;
    }
};

struct HelperData {
    uint64_t playerId = 0;
    std::string name;
    uint32_t fightingCapacity = 0;
    uint32_t vipLevel = 0;
    uint32_t level = 0;
    uint32_t job = 0;
    uint32_t state = 0;

    bool operator<(const HelperData& o) const {
        return state != o.state ? state < o.state : fightingCapacity > o.fightingCapacity;
    }
};

// The greater state first.
bool comparisonFuncion(const FrendData& a, const FrendData& b);
bool comparisonFuncion1(const HelperData& a, const HelperData& b);

// The player's friends (275), received (294) and sent (292) applications, suggestions (298,
// handed in by the suggestion screens), helpers with the robot helper of the own job last, the
// day's stamina-gift counters and the friend red point (924, the value itself as the data
// pointer). Sends nothing. Owned by the data hub; listeners stay for the process. Main thread only.
class FriendDataManage {
public:
    FriendDataManage();
    FriendDataManage(const FriendDataManage&) = delete;
    FriendDataManage& operator=(const FriendDataManage&) = delete;

    // The daily receive limit from formula row 15 (+16, truncated).
    void iniData();
    // Empties the friends only.
    void clear() { m_friends.clear(); }

    void onSuggestFriendListBack(TEvent* event);
    void sortFriend();
    void sortSuggestFriend();
    bool checkIsNeedShowRed();
    bool isHavePhyCanGet() const;
    bool isHaveThisFriend(uint64_t id) const;
    bool isInHavaApplyFriend(uint64_t id) const;
    void setFriendPower_send(uint64_t id, uint32_t state);
    void setFriendPower_recv(uint64_t id, uint32_t state);
    std::string getFriendNameBy(uint64_t id) const;
    std::string getApplyFriendNameBy(uint64_t id) const;
    void delFriendListById(uint64_t id);
    void delApllyListById(uint64_t id);

    int getFriendLimit() const { return m_dailyLimit; }
    const std::vector<FrendData>& getFriends() const { return m_friends; }
    const std::vector<FrendData>& getApplications() const { return m_received; }
    const std::vector<FrendData>& getSentApplications() const { return m_sent; }
    const std::vector<FrendData>& getSuggestions() const { return m_suggestions; }
    const std::vector<HelperData>& getHelpers() const { return m_helpers; }
    int32_t getPowerRecvToday() const { return m_recvToday; }
    int32_t getPowerSendToday() const { return m_sendToday; }

private:
    void onFriendListBack(TEvent* event);
    void onApplyFriendList(TEvent* event);
    void onHaveApplyList(TEvent* event);
    void onFrienOperatorNotify(TEvent*) {}
    void newFriendNotify(TEvent* event);
    bool readList(TEvent* event, const char* handler, std::vector<FrendData>& list, bool withJob, bool skipKnown);

    std::vector<FrendData> m_friends;
    std::vector<FrendData> m_received;
    std::vector<FrendData> m_sent;
    std::vector<FrendData> m_suggestions;
    std::vector<HelperData> m_helpers;
    int32_t m_recvToday = 0;
    int32_t m_sendToday = 0;
    int32_t m_dailyLimit = 0;
    std::vector<TEventHandle<FriendDataManage>> m_handles;
};

}  // namespace fightNS

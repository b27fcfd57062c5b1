#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// One jackpot win of any server, as the carnival's records carry it.
struct CrossServerData {
    uint32_t srvid = 0;
    std::string serverid;
    uint64_t playerid = 0;
    std::string playername;
    uint32_t diamondnum = 0;
    uint32_t time = 0;  // server clock, seconds
};

// One item win of the player's own server.
struct LocalServerData {
    uint64_t playerid = 0;
    std::string playername;
    uint32_t itemid = 0;
    uint32_t itemnum = 0;
    uint32_t time = 0;
};

// The carnival's recent winners, oldest first: the init answer (768) replaces both lists
// without a limit, a pushed record (778 jackpot, 779 item) drops the oldest of its list once
// that holds ten or more. Every change posts local message 380. A failed or damaged answer
// changes nothing. Listens for its whole life; main thread.
class ZhuanzhuanManage {
public:
    static constexpr size_t kPushedKeep = 10;

    ZhuanzhuanManage();
    ~ZhuanzhuanManage();
    ZhuanzhuanManage(const ZhuanzhuanManage&) = delete;
    ZhuanzhuanManage& operator=(const ZhuanzhuanManage&) = delete;

    void clear();
    const std::deque<CrossServerData>& crossServerRecords() const { return m_jackpots; }
    const std::deque<LocalServerData>& localServerRecords() const { return m_items; }

    void onInitData(TEvent* event);
    void onCSRecordListNotify(TEvent* event);
    void onLSRecordListNotify(TEvent* event);

private:
    std::deque<CrossServerData> m_jackpots;
    std::deque<LocalServerData> m_items;
    TEventHandle<ZhuanzhuanManage> m_initHandle{this, &ZhuanzhuanManage::onInitData};
    TEventHandle<ZhuanzhuanManage> m_jackpotHandle{this, &ZhuanzhuanManage::onCSRecordListNotify};
    TEventHandle<ZhuanzhuanManage> m_itemHandle{this, &ZhuanzhuanManage::onLSRecordListNotify};
};

}  // namespace fightNS

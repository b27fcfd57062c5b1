#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// One red packet as announced.
struct HongBaoBase {
    int32_t id = 0;
    int32_t type = 0;
    int32_t textId = 0;
    int32_t vipLevel = 0;
    std::string senderName;
    std::vector<std::string> args;
};

// The red packets announced (363), oldest first. Each one also writes a world chat line built
// from its text row and arguments, then posts 925 and 923 with 1. A notice for a packet taken
// since the last clear(), queued or already popped, is a repeat and changes nothing. Owned by
// the data hub. Main thread only.
class HongBaoDataManage {
public:
    HongBaoDataManage();
    HongBaoDataManage(const HongBaoDataManage&) = delete;
    HongBaoDataManage& operator=(const HongBaoDataManage&) = delete;

    // Removes the oldest; nothing when empty.
    void PopFirst();
    // Nothing taken is a repeat any more, nor waits to be taken again.
    void clear();
    const std::vector<std::unique_ptr<HongBaoBase>>& getPackets() const { return m_packets; }

private:
    void onHongBaoNotify(TEvent* event);

    std::vector<std::unique_ptr<HongBaoBase>> m_packets;
    // The bar pops a packet as it shows it, so the queue alone cannot tell a repeat.
    std::unordered_set<int32_t> m_taken;
    TEventHandle<HongBaoDataManage> m_handle;
};

}  // namespace fightNS

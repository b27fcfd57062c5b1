#pragma once
#include <cstdint>
#include <memory>
#include <string>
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
// from its text row and arguments, then posts 925 and 923 with 1. Owned by the data hub.
// Main thread only.
class HongBaoDataManage {
public:
    HongBaoDataManage();
    HongBaoDataManage(const HongBaoDataManage&) = delete;
    HongBaoDataManage& operator=(const HongBaoDataManage&) = delete;

    // Removes the oldest; nothing when empty.
    void PopFirst();
    void clear() { m_packets.clear(); }
    const std::vector<std::unique_ptr<HongBaoBase>>& getPackets() const { return m_packets; }

private:
    void onHongBaoNotify(TEvent* event);

    std::vector<std::unique_ptr<HongBaoBase>> m_packets;
    TEventHandle<HongBaoDataManage> m_handle;
};

}  // namespace fightNS

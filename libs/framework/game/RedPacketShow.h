#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// The red packet the bar has on show, as a dropped link finds it. A packet counts as seen once
// the bar shows it, but the one on show when the link drops (906 with 1) may have gone unseen
// behind the reconnect screens: the server's notice of it after the re-login is taken again,
// once. A show is over when its time runs out or its packet is grabbed. One for the process;
// main thread only.
class RedPacketShow {
public:
    static RedPacketShow& instance();
    RedPacketShow();
    ~RedPacketShow();
    RedPacketShow(const RedPacketShow&) = delete;
    RedPacketShow& operator=(const RedPacketShow&) = delete;

    void shown(int32_t id);
    void over() { m_onShow = false; }
    // True, once, for the packet that was on show at the last drop.
    bool takeAgain(int32_t id);

private:
    void onLinkLost(TEvent* event);

    int32_t m_id = 0;  // on show, or last shown
    bool m_onShow = false;
    int32_t m_lostId = 0;  // on show at the last drop
    bool m_lost = false;
    TEventHandle<RedPacketShow> m_lostHandle{this, &RedPacketShow::onLinkLost};
};

}  // namespace fightNS

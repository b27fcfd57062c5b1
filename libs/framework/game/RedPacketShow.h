#pragma once
#include <cstdint>
#include <set>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// The red packets the bar showed where the player may not have seen them. A packet counts as
// seen once the bar shows it with the link up; the one on show when the link drops (906 with
// 1), and every one the bar shows until the link is back (906 with 0), went unseen behind the
// reconnect screens: the server's notice of such a packet after the re-login is taken again,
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
    // True, once, for a packet that went unseen behind a lost link.
    bool takeAgain(int32_t id);
    // The packets are cleared: none is taken again. Until a packet comes there is no show, and
    // one comes only over a link, so the link counts as up.
    void forget();

private:
    void onLinkResult(TEvent* event);

    int32_t m_id = 0;  // on show, or last shown
    bool m_onShow = false;
    bool m_linkDown = false;  // from a drop until the link is back
    std::set<int32_t> m_unseen;
    TEventHandle<RedPacketShow> m_linkHandle{this, &RedPacketShow::onLinkResult};
};

}  // namespace fightNS

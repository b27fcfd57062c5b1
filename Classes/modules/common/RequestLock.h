#pragma once
#include "comm/TEventHandle.h"

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

class TEvent;

namespace fightNS {

// Keeps a confirm from sending its request again before the answer. Locked from a send the
// link took until release() (the screen heard its answer), and opened again by a refused send
// or a dropped link (906), so no screen waits for ever. One lock per confirm; main thread only.
class RequestLock {
public:
    RequestLock();
    ~RequestLock();
    RequestLock(const RequestLock&) = delete;
    RequestLock& operator=(const RequestLock&) = delete;

    // Sends `request` under `id` unless locked; true when it went out (the lock is then held).
    bool send(int id, google::protobuf::MessageLite& request);
    bool locked() const { return m_locked; }
    void release() { m_locked = false; }

private:
    void onLinkChanged(TEvent* event);

    bool m_locked = false;
    TEventHandle<RequestLock> m_link{this, &RequestLock::onLinkChanged};
};

}  // namespace fightNS

#pragma once
#include <functional>

#include "modules/common/RequestsOut.h"

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

namespace fightNS {

// Keeps a confirm from sending its request again before the answer: the one request a confirm
// may have out (RequestsOut's rule). Locked from a send the endpoint took until release() (the
// screen heard its answer); a request kept over a dropped link to be sent again keeps it
// locked; its report after a drop (superseded or failed) opens it and calls the handler given
// to onNoAnswer. A send the endpoint refuses never locks and calls that handler at once, inside
// send(), as a failure (superseded when the re-login makes it anew), so a screen gives back
// what it took for the request on one path; the handler may let go of the lock's owner. Without
// a handler, a failure shows the lost link's text as a floating notice. One lock per confirm;
// main thread only.
class RequestLock {
public:
    RequestLock();
    RequestLock(const RequestLock&) = delete;
    RequestLock& operator=(const RequestLock&) = delete;

    // Sends `request` under `id` unless locked; true when it went out (the lock is then held).
    // False when locked (nothing happens) or refused (the handler has run).
    bool send(int id, google::protobuf::MessageLite& request);
    bool locked() const { return m_out.size() != 0; }
    // The answer came.
    void release();
    void onNoAnswer(std::function<void(const HeldRequests::NoAnswer&)> f);
    // The notice a failure shows unless the screen handles it.
    static constexpr int kNoAnswerText = 65;
    // Shows that notice for a request that failed (at a drop, or refused); a superseded one is
    // made anew by the re-login and says nothing. The default handler, and a screen's own handler, call it.
    static void tellNoAnswer(const HeldRequests::NoAnswer& report);

private:
    using Handler = std::function<void(const HeldRequests::NoAnswer&)>;

    RequestsOut m_out{0};
    Handler m_onNoAnswer = &RequestLock::tellNoAnswer;
};

}  // namespace fightNS

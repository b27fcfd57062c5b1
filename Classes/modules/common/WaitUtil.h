#pragma once
#include "game/HeldRequests.h"

class GUILayer;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The waiting indicator shown while a request is outstanding: one view at a time
// ("ui/CommonRes/Loading1.ccbi", z order 10000, centred, timeline "loopAni"), on the given
// parent or the current scene. The indicator is held by a reference of its own as well as by
// its parent, so a parent that goes first (a scene switch mid-wait) leaves it detached, never
// freed under it. A wait for a request ends with its answer (the screen stops it), with the
// request's report after a drop (933 naming the newest request of its id: the failure is
// shown; the report of an older one of that id is stale), or with the drop
// itself (906) unless the request is kept to be sent again. A wait for no request (a download)
// does not hear the link. Main thread only.
class WaitUtil {
public:
    static constexpr int kNoRequest = 0;

    // A second start only restarts the timeline and waits for the newer request. Touches reach
    // the controls below unless `swallow` is set.
    static void startWaiting(bool swallow, cocos2d::Node* parent, int requestId);
    static void startWaiting(bool swallow, cocos2d::Node* parent) { startWaiting(swallow, parent, kNoRequest); }
    // Nothing when none is shown.
    static void stopWaiting();
    static bool waiting() { return _layer != nullptr; }
    static int waitingFor() { return _requestId; }
    // Whether a report after a drop names the request waited for.
    static bool waitsFor(const HeldRequests::NoAnswer& report) {
        return _requestId != kNoRequest && report.id == _requestId &&
               report.ticket == HeldRequests::instance().newestTicketOf(report.id);
    }

    static GUILayer* _layer;

private:
    static void dropLayer();
    static int _requestId;
};

}  // namespace fightNS

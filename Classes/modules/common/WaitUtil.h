#pragma once

class GUILayer;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The waiting indicator shown while a request is outstanding: one view at a time
// ("ui/CommonRes/Loading1.ccbi", z order 10000, centred, timeline "loopAni"), on the given
// parent or the current scene. The indicator is held by a reference of its own as well as by
// its parent, so a parent that goes first (a scene switch mid-wait) leaves it detached, never
// freed under it. Main thread only.
class WaitUtil {
public:
    // A second start only restarts the timeline. Touches reach the controls below unless
    // `swallow` is set.
    static void startWaiting(bool swallow, cocos2d::Node* parent);
    // Nothing when none is shown.
    static void stopWaiting();

    static GUILayer* _layer;

private:
    static void dropLayer();
};

}  // namespace fightNS

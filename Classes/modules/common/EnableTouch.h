#pragma once

class GUILayer;
class TEvent;

namespace fightNS {

// The touch blocker: while it is up, a full-screen layer on the main-city (or battle)
// interface swallows every touch, and a touch-ended is forwarded to the level-up window
// (town screen 137) so that it can still be dismissed. Made on first use; main thread only.
class EnableTouch {
public:
    static EnableTouch* getInstance();

    // Nothing while one is up; without an interface screen the blocker is kept unattached.
    void Disable();
    // Takes the blocker down; nothing when none is up.
    void Enable();
    void onTouchUp(TEvent* event);

    GUILayer* getBlocker() const { return m_node; }

private:
    GUILayer* m_node = nullptr;  // retained while up
};

}  // namespace fightNS

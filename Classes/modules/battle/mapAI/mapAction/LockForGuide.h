#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/BehaviorAction.h"

class GUILayer;
class TEvent;

namespace fightNS {

class CommonTipsWindowMediator;

// Puts up the guide lock: one layer over the running scene (z order 20) that swallows every
// touch, so only the guide's highlights and dialogs above it can be touched; two taps less
// than 300 ms apart (server clock) offer to leave the guide. The layer outlives the step and
// goes with UnLockForGuide or with the destruction of any LockForGuide action; a second lock
// while one stands changes nothing but the action's own fields. Ends at once with success.
class LockForGuide : public BehaviorAction {
public:
    static constexpr int kLeaveText = 348;
    // The one lock layer, null while unlocked; the highlight steps take it away while a
    // main-city animation plays and put it back.
    static GUILayer* m_layer;
    // Takes the lock layer off its parent and destroys it; nothing without one.
    static void removeLock();

    ~LockForGuide() override;
    void onEnter() override;
    void onExit() override {}
    void onTouchEnded(TEvent* event);
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);
    CommonTipsWindowMediator* getLeaveDialog() const { return m_dialog; }

private:
    void closeDialog();
    TEventHandle<LockForGuide> touchHandle() { return TEventHandle<LockForGuide>(this, &LockForGuide::onTouchEnded); }

    uint64_t m_lastTouch = 0;
    CommonTipsWindowMediator* m_dialog = nullptr;
};

}  // namespace fightNS

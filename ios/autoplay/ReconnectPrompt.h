#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"

class EnterFrameCallSystem;

class TEvent;

// What the player does when the town, a battle or the plunder fight says the link is lost: a
// second after a lost link (906 with 1) outside the login scene, with the link still down, it
// confirms the scene's reconnect dialog (town 160, battle and plunder fight 48) when that dialog
// is up, does nothing when the scene's connecting screen is already up, and otherwise opens the
// scene's connecting screen (town 67, battle 11) and posts 7, which connects and logs in again.
// After a refused re-login (kMsgReloginRefused) the scene asks again with that dialog, and the
// player goes back to the login screens by its other button, where the run plays the login again.
// Its second runs on the wall clock in a frame callback that runs while the frames are paused
// too, as the plunder fight pauses them behind its dialog. Main thread only.
class ReconnectPrompt {
public:
    static constexpr int kConfirmMs = 1000;

    ReconnectPrompt();
    ~ReconnectPrompt();
    ReconnectPrompt(const ReconnectPrompt&) = delete;
    ReconnectPrompt& operator=(const ReconnectPrompt&) = delete;

private:
    void onLinkResult(TEvent* event);
    void onRefused(TEvent*) { m_refused = true; }
    void onFrame();
    void confirm();

    EnterFrameCallSystem* m_frame = nullptr;
    uint64_t m_dueMs = 0;  // 0: no confirm due
    bool m_refused = false;  // the last re-login was refused: the dialog is answered "back"
    TEventHandle<ReconnectPrompt> m_linkHandle{this, &ReconnectPrompt::onLinkResult};
    TEventHandle<ReconnectPrompt> m_refusedHandle{this, &ReconnectPrompt::onRefused};
};

#pragma once
#include "comm/TEventHandle.h"

class TEvent;

// What the player does when the town or battle says the link is lost: a second after a lost
// link (906 with 1) outside the login scene, with the link still down, it confirms the scene's
// reconnect dialog (town 160, battle 48) when that dialog is up, does nothing when the scene's
// connecting screen is already up, and otherwise opens the scene's connecting screen (town 67,
// battle 11) and posts 7, which connects and logs in again. Main thread only.
class ReconnectPrompt {
public:
    static constexpr int kConfirmMs = 1000;

    ReconnectPrompt();
    ~ReconnectPrompt();
    ReconnectPrompt(const ReconnectPrompt&) = delete;
    ReconnectPrompt& operator=(const ReconnectPrompt&) = delete;

private:
    void onLinkResult(TEvent* event);
    void confirm();

    int m_timeOut = -1;
    TEventHandle<ReconnectPrompt> m_linkHandle{this, &ReconnectPrompt::onLinkResult};
};

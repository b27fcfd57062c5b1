#pragma once
#include "comm/TEventHandle.h"

class EnterFrameCallSystem;
class TEvent;

namespace fightNS {

// The connecting screen's work without its view, and the scenes' reconnect prompt confirmed
// on its own, for the running client until those screens exist (they replace this class).
// A lost link (906 with 1) is confirmed a second later by posting 7; 7 connects; on
// "net_connect" outside the login scene the automatic re-login starts; 308 (re-entered) or a
// failed connect closes the connect and posts 906 with the result (0 connected, 1 failed), so
// a failed connect is tried again a second later. Main thread only.
class ConnectLoadingController {
public:
    static constexpr int kMsgConnectRequest = 7;
    static constexpr int kMsgLinkResult = 906;
    static constexpr int kMsgReentered = 308;
    static constexpr int kPromptConfirmMs = 1000;

    ConnectLoadingController();
    ~ConnectLoadingController();
    ConnectLoadingController(const ConnectLoadingController&) = delete;
    ConnectLoadingController& operator=(const ConnectLoadingController&) = delete;

    void onShow(TEvent* event);
    void onConnected(TEvent* event);
    void onBackToTown(TEvent* event);
    void playAnimation(float dt);
    void connectServer();
    void close();

    // Whether a connect is under way (the screen would be showing).
    bool isShowing() const { return m_showing; }

private:
    void onLinkResult(TEvent* event);
    void confirmPromptLater();

    int m_result = 1;  // 1 until connected (also: failed), 0 once connected
    bool m_showing = false;
    int m_promptTimeOut = -1;  // the prompt's confirmation, while pending
    bool m_closing = false;
    EnterFrameCallSystem* m_enterFrame = nullptr;
    TEventHandle<ConnectLoadingController> m_showHandle;
    TEventHandle<ConnectLoadingController> m_connectedHandle;
    TEventHandle<ConnectLoadingController> m_backHandle;
    TEventHandle<ConnectLoadingController> m_linkHandle;
};

}  // namespace fightNS

#pragma once
#include "comm/TEventHandle.h"
#include "game/AutoLoginManager.h"
#include "inc/CControler.h"
#include "inc/CModle.h"

class EnterFrameCallSystem;
class TEvent;

namespace fightNS {

// The connecting screen asks nothing itself.
class ConnectLoadingModel : public CModle {};

// The connecting screen's work: 7 connects; "net_connect" in the login scene closes with 0,
// elsewhere it starts the automatic re-login and waits for 308; a failed connect closes with
// 1; 308 and 906 close it. A re-login the server refuses closes it with 1, and while that 906
// goes out the refusal can be taken, so the scene's dialog says the refusal's own text; one
// nobody takes shows that text as a floating notice. Closing posts 906 with the result and
// releases the screen from all three registries.
class ConnectLoadingController : public CControler {
public:
    static constexpr int kMsgConnectRequest = 7;
    static constexpr int kMsgLinkResult = 906;
    static constexpr int kMsgReentered = 308;
    static constexpr int kLoginScreen = 8;
    static constexpr int kTownScreen = 67;
    static constexpr int kBattleScreen = 11;
    static constexpr int kLoginAgainText = 500;

    ~ConnectLoadingController() override;
    void initModle() override { m_modle = new ConnectLoadingModel(); }
    void inited() override;

    void onShow(TEvent* event);
    void onConnected(TEvent* event);
    void onBackToTown(TEvent* event);
    void onReloginRefused(TEvent* event);
    // What a refused re-login tells the player: the login answer's full-server, account-full
    // and banned texts, any other refusal asks for a new login; only a full server may take the
    // player on a later try, so only it offers connecting again.
    struct RefusalAdvice {
        int text;
        bool reconnect;
    };
    static RefusalAdvice refusalAdvice(int answerId, int result);
    // The refusal a connecting screen is closing for, while its 906 goes out: true once, for the
    // scene that shows it; false at any other time.
    static bool takeClosingRefusal(AutoLoginManager::Refusal& out);
    // What a scene's reconnect dialog says for a 906 of 1: the refused re-login's advice while
    // the connecting screen closes for it (taken then), otherwise `lostLinkText`, with
    // connecting again.
    static RefusalAdvice lostLinkAdvice(int lostLinkText);
    void playAnimation(float dt);
    void connectServer();
    void close();

    int getResult() const { return m_result; }

private:
    int m_result = 1;  // 1 until connected (also: failed), 0 once connected
    int m_serverId = -1;
    bool m_closed = false;
    EnterFrameCallSystem* m_enterFrame = nullptr;
    TEventHandle<ConnectLoadingController> m_showHandle{this, &ConnectLoadingController::onShow};
    TEventHandle<ConnectLoadingController> m_connectedHandle{this, &ConnectLoadingController::onConnected};
    TEventHandle<ConnectLoadingController> m_backHandle{this, &ConnectLoadingController::onBackToTown};
    TEventHandle<ConnectLoadingController> m_refusedHandle{this, &ConnectLoadingController::onReloginRefused};
};

}  // namespace fightNS

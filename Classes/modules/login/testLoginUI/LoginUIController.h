#pragma once
#include <memory>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class EnterFrameCallSystem;
class TEvent;

namespace fightNS {

class UpdateHelper;

// The testers' login's input: the wait for the list host, the server shown and picked, the
// login button, the connection's result and the update display.
class LoginUIController : public CControler {
public:
    static constexpr float kHostWaitSeconds = 5.0f;
    static constexpr int kMsgShowServerList = 5;
    static constexpr int kMsgServerChosen = 6;
    static constexpr int kMsgConnect = 7;
    static constexpr int kMsgUpdateProgress = 8;
    static constexpr int kMsgUpdateDone = 10;
    static constexpr int kMsgConnectResult = 906;
    static constexpr int kServerListScreen = 5;
    static constexpr int kConnectingScreen = 8;
    static constexpr int kWarningScreen = 15;
    static constexpr int kNoServerText = 444;
    static constexpr int kConnectFailedText = 65;
    static constexpr int kNoServer = 100000;

    ~LoginUIController() override;
    void initModle() override;
    void inited() override;

    void checkServerDns(float dt);
    void initServerData();
    void onLoginClick(TEvent* event);
    void onSwitchServerClick(TEvent* event);
    void onServerChosen(TEvent* event);
    void onConnectResult(TEvent* event);
    void onUpdateProgress(TEvent* event);
    void onUpdateDone(TEvent* event);
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);
    void saveServerInfo();

    int serverInUse() const { return m_serverId; }
    bool waiting() const { return m_waitCall != nullptr && !m_waitPaused; }

private:
    // Shows the list entry `id` in "userServer" and makes it the connection's target.
    void useServer(int id, bool withName);

    int m_serverId = -1;
    std::unique_ptr<UpdateHelper> m_update;
    EnterFrameCallSystem* m_waitCall = nullptr;
    bool m_waitPaused = false;
    float m_elapsed = 0;
    // Lives as long as the controller: a list that ends later finds it gone.
    std::shared_ptr<LoginUIController*> m_self = std::make_shared<LoginUIController*>(this);
    TEventHandle<LoginUIController> m_loginHandle{this, &LoginUIController::onLoginClick};
    TEventHandle<LoginUIController> m_switchHandle{this, &LoginUIController::onSwitchServerClick};
    TEventHandle<LoginUIController> m_chosenHandle{this, &LoginUIController::onServerChosen};
    TEventHandle<LoginUIController> m_resultHandle{this, &LoginUIController::onConnectResult};
    TEventHandle<LoginUIController> m_progressHandle{this, &LoginUIController::onUpdateProgress};
    TEventHandle<LoginUIController> m_doneHandle{this, &LoginUIController::onUpdateDone};
    TEventHandle<LoginUIController> m_cancelHandle{this, &LoginUIController::onCancelClick};
    TEventHandle<LoginUIController> m_certainHandle{this, &LoginUIController::onCertainClick};
};

}  // namespace fightNS

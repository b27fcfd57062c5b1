#pragma once
#include "comm/TEventHandle.h"
#include "inc/CModle.h"

class TEvent;

namespace fightNS {

// The testers' login's requests: the login check under the typed name and the game login with
// the source "winTest".
class LoginUIModle : public CModle {
public:
    static constexpr int kLoginAnswer = 2;
    static constexpr int kTestLoginScreen = 2;
    static constexpr int kRoleListScreen = 3;
    static constexpr int kMsgLoggedIn = 1;
    static constexpr int kCheckFailedText = 362;
    static constexpr unsigned kChannel = 65535;

    ~LoginUIModle() override;
    void inited() override;
    // Only when no check runs.
    void login();
    void parseReply(const char* reply);
    void onLoginBack(TEvent* event);
    void clearBusy() { m_busy = false; }
    bool busy() const { return m_busy; }

private:
    bool m_busy = false;
    unsigned m_check = 0;  // the check under way
    TEventHandle<LoginUIModle> m_answerHandle{this, &LoginUIModle::onLoginBack};
};

}  // namespace fightNS

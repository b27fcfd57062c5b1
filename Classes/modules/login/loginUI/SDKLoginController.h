#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class TEvent;

namespace fightNS {

// The account login's button and the account service's answer (local message 11 with a
// pointer to an int, non-zero for a login).
class SDKLoginController : public CControler {
public:
    static constexpr int kMsgAccountLogin = 11;

    ~SDKLoginController() override;
    void initModle() override;
    void inited() override;

    void onLoginBtnClick(TEvent* event);
    // Opens the account service's login anew; a login check may then start again.
    static void sdkLoginOpen();
    void onSDKLoginBack(TEvent* event);
    void sdkLoginFinish();

private:
    TEventHandle<SDKLoginController> m_clickHandle{this, &SDKLoginController::onLoginBtnClick};
    TEventHandle<SDKLoginController> m_backHandle{this, &SDKLoginController::onSDKLoginBack};
};

}  // namespace fightNS

#pragma once
#include <memory>

#include "comm/TEventHandle.h"
#include "inc/CModle.h"

class TEvent;

namespace fightNS {

class UpdateHelper;

// The start screen's requests: the version check 200 ms after opening (with its update
// dialog, login screen 6), the login request once connected, and the login answer (wire 2):
// on success the role list (login screen 3) takes this screen's place and local message 1 is
// posted; a refusal shows its notice.
class IndexUIModle : public CModle {
public:
    static constexpr int kLoginAnswer = 2;
    static constexpr int kVersionDelayMs = 200;
    static constexpr int kMsgLoggedIn = 1;
    static constexpr int kUpdateDialog = 6;
    static constexpr int kStartScreen = 1;
    static constexpr int kRoleListScreen = 3;

    ~IndexUIModle() override;
    void inited() override;

    static void login();
    void onLoginBack(TEvent* event);
    void delayVersionUpdate();
    // The version check's outcome (0 failed, 1 nothing new, 2 an update announced); posts 10.
    void versionChecked(int result);
    void onNewVersionCancelClick(TEvent* event);
    void onNewVersionCertainClick(TEvent* event);

    UpdateHelper* getUpdateHelper() const { return m_update.get(); }

private:
    std::unique_ptr<UpdateHelper> m_update;
    int m_versionTimeOut = -1;
    TEventHandle<IndexUIModle> m_answerHandle{this, &IndexUIModle::onLoginBack};
    TEventHandle<IndexUIModle> m_cancelHandle{this, &IndexUIModle::onNewVersionCancelClick};
    TEventHandle<IndexUIModle> m_certainHandle{this, &IndexUIModle::onNewVersionCertainClick};
};

}  // namespace fightNS

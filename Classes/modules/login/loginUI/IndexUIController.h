#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class TEvent;
namespace cocos2d {
class Touch;
}

namespace fightNS {

// The start screen's input: the login button, the server area, a chosen server (local 6),
// update progress and its end (8, 10), the connection result (906) and the warning dialog.
class IndexUIController : public CControler {
public:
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
    static constexpr int kServerClosedText = 362;
    static constexpr int kConnectFailedText = 65;
    static constexpr int kUpdateSizeFloor = 1048576;
    static constexpr float kAreaHalfWidth = 400;
    static constexpr float kAreaHalfHeight = 30;

    ~IndexUIController() override;
    void initModle() override;
    void inited() override;

    void onLoginBtnClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void selectServer(TEvent* event);
    void updateVersion(TEvent* event);
    void updateVersionComplete(TEvent* event);
    void onLoginServer(TEvent* event);
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);

    bool checkServerStatus(int id);
    bool checkTouchDown(cocos2d::Touch* touch);
    bool checkTouchUp(cocos2d::Touch* touch);
    void switchServer();
    // Fills the version labels, asks for the server list and shows the server.
    static void updateVersionShow();
    void showWarningDialog(int textId);

private:
    bool inServerArea(cocos2d::Touch* touch);
    void showLoginGroup(bool shown);

    bool m_touchInside = false;
    int m_lastServerId = 0;
    TEventHandle<IndexUIController> m_loginHandle{this, &IndexUIController::onLoginBtnClick};
    TEventHandle<IndexUIController> m_downHandle{this, &IndexUIController::onTouchDown};
    TEventHandle<IndexUIController> m_upHandle{this, &IndexUIController::onTouchEnd};
    TEventHandle<IndexUIController> m_chosenHandle{this, &IndexUIController::selectServer};
    TEventHandle<IndexUIController> m_progressHandle{this, &IndexUIController::updateVersion};
    TEventHandle<IndexUIController> m_doneHandle{this, &IndexUIController::updateVersionComplete};
    TEventHandle<IndexUIController> m_resultHandle{this, &IndexUIController::onLoginServer};
    TEventHandle<IndexUIController> m_cancelHandle{this, &IndexUIController::onCancelClick};
    TEventHandle<IndexUIController> m_certainHandle{this, &IndexUIController::onCertainClick};
};

}  // namespace fightNS

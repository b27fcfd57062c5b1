#pragma once
#include <memory>
#include <string>

#include "comm/TEventHandle.h"
#include "StepDeadline.h"
#include "engine/TouchInjector.h"

class TEvent;
class TutorialRun;
class UIView;
class ZVLoginView;
namespace cocos2d {
class Node;
}

// Plays the login as a player would: it reads the running scene's node tree only to see which
// screen is up and where its buttons are, acts only through touches (and, once a tap opened
// the name box, through its keyboard), and pictures each screen into `pictureDir`: the
// announcements (once their dots are aligned; it pages once to the right and confirms), the
// account login (its button), the account SDK's login screen over the game (its register
// button), registration (a new account typed in, its button, the success alert's button; when
// the service already knows the account, the refusal's button, registration's back button and
// the login screen's login with the account), the
// welcome screen counting down to the game under the new name, the start screen (it opens the server list by the server area),
// the server list (it picks the server the start screen showed), the start screen again (it
// presses login), the connecting screen while it shows, then the role list (it enters with
// the selected role) or, for an account without roles, role creation: one turn to job 1, the
// create button (a random name), the dice (another), a name typed into the box, confirm. A new
// player's entry leads into the tutorial raid first, which TutorialRun plays. It is
// done when the main city (scene 1002) runs, failed when a screen does not come within its
// time. Main thread only; call eachFrame() after every frame.
class LoginDriver {
public:
    enum class Step { Announcements, AccountLogin, SdkLogin, SdkRegister, SdkWelcome, StartScreen, ServerList, StartLogin, Connecting, Roles, Entering, Tutorial, Done, Failed };
    // What the run types into the name box: three characters of display width 6.
    static constexpr const char* kTypedName = "旅人甲";
    // The account the run registers on a fresh account service, and logs in with on one that
    // already knows it (the refusal's reason is the service's kAccountTaken).
    static constexpr const char* kAccount = "Runner01";
    static constexpr const char* kAccountTaken = "账号已存在";
    static constexpr const char* kPassword = "pass1234";

    // `again`: the login played once more after the game went back to the login screens (a
    // drop while the city was still loading): from the account login, the SDK's login screen
    // logs in with the account the run registered (its button; the fields typed only when
    // empty), the welcome screen, the start screen's login button and the role list's enter.
    // Its pictures are named "again_" and the first road's name.
    explicit LoginDriver(std::string pictureDir, bool again = false);
    ~LoginDriver();
    LoginDriver(const LoginDriver&) = delete;
    LoginDriver& operator=(const LoginDriver&) = delete;

    void eachFrame();
    Step step() const { return m_step; }

private:
    static constexpr int kScreenWaitFrames = 1200;  // 20 s at 60 frames a second
    static constexpr int kTutorialWaitFrames = 3600;

    // The login scene's screen number of the announcement window.
    static constexpr unsigned kAnnouncementWindow = 9;
    static constexpr int kTouchAgainFrames = 30;
    enum class AnnouncementSettling { NotTurned, Scrolling, Settled };

    void announcements();
    AnnouncementSettling announcementSettling();
    void accountLogin();
    void sdkLogin();
    void sdkLoginAgain(ZVLoginView* login);
    void sdkRegister();
    void sdkWelcome();
    void startScreen();
    void serverList();
    void startLogin();
    void connecting();
    void roles();
    void roleCreation();
    void entering();
    void tutorial();
    void moveTo(Step next);
    bool settledFor(double seconds);
    void fail(const char* what);
    void picture(const char* name, const char* what);
    bool touch(cocos2d::Node* node, const char* name);
    void touchView(UIView* view);
    void onLoggedIn(TEvent* event);
    void onLoginAnswer(TEvent* event);

    std::string m_pictureDir;
    bool m_again = false;
    bool m_accountKnown = false;  // the registration was refused: the service knows the account
    Step m_step = Step::Announcements;
    int m_framesInStep = 0;
    StepDeadline m_screenWait;  // for the current step's screen or answer
    int m_phase = 0;
    int m_retryFrame = -1;  // the frame of the step the connect-refused dialog was first seen; -1: not up
    int m_phaseFrame = 0;
    double m_phaseStart = 0;
    size_t m_alertsBefore = 0;
    std::string m_serverName;
    std::string m_nameBefore;  // the naming layer's name before the dice
    cocos2d::TouchInjector m_touches;
    std::unique_ptr<TutorialRun> m_tutorial;
    TEventHandle<LoginDriver> m_loggedInHandle{this, &LoginDriver::onLoggedIn};
    TEventHandle<LoginDriver> m_answerHandle{this, &LoginDriver::onLoginAnswer};
};

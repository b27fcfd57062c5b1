#include "LoginDriver.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "LoginAnswer.pb.h"
#include "ZVRootView.h"
#include "ZVSDK_delegate_oc.h"
#include "ZVServer.h"
#include "ZVUIKit/ZVAppKit.h"
#include "ZVUIKit/ZVEntryScreen.h"
#include "ZVUIKit/ZVLoginView.h"
#include "ZVUIKit/ZVRegister.h"
#include "RunScene.h"
#include "TutorialRun.h"
#include "comm/Network.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/FrameCapture.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "game/ServerTool.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/announcementUI/AnnouncementControllor.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"
#include "shell/UIAlertView.h"
#include "shell/UIButton.h"
#include "shell/UILabel.h"
#include "shell/UIClock.h"
#include "shell/UIWindowLayer.h"

namespace {

constexpr int kMsgLoggedIn = 1;
constexpr int kLoginAnswer = 2;

using runscene::find;
using runscene::findShown;
using runscene::labelText;
using runscene::scene;
using runscene::shown;
using runscene::shownNamed;

cocos2d::Node* findIn(const char* parent, const char* name) { return find(find(scene(), parent), name); }

cocos2d::ui::EditBox* nameBox() { return runscene::shownEditBox(); }

// The box puts a blank before every name it is given, which the creation trims off again: the
// name proposed is what follows it.
std::string proposedName(cocos2d::ui::EditBox* box) {
    const std::string& text = box->getText();
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// The first view under `top` (itself included), depth first, that `wanted` accepts.
template <class Wanted>
UIView* firstView(UIView* top, const Wanted& wanted) {
    std::vector<UIView*> todo{top};
    while (!todo.empty()) {
        UIView* v = todo.back();
        todo.pop_back();
        if (wanted(v)) return v;
        for (UIView* c : v->subviews()) todo.push_back(c);
    }
    return nullptr;
}

UIButton* buttonTitled(UIView* top, const std::string& title) {
    UIView* found = firstView(top, [&title](UIView* v) {
        auto* b = dynamic_cast<UIButton*>(v);
        return b != nullptr && b->title(UIControlState::Normal) == title;
    });
    return static_cast<UIButton*>(found);
}

// Whether a view of the account screens is still up over the game.
bool accountScreensShown() {
    UIView* root = ZVRootView();
    if (root == nullptr) return false;
    for (UIView* v : root->subviews())
        if (!v->isHidden()) return true;
    return false;
}

UIView* labelTitled(UIView* top, const std::string& text) {
    return firstView(top, [&text](UIView* v) {
        auto* l = dynamic_cast<UILabel*>(v);
        return l != nullptr && l->text() == text;
    });
}

}  // namespace

LoginDriver::LoginDriver(std::string pictureDir, bool again)
    : m_pictureDir(std::move(pictureDir)), m_again(again), m_step(again ? Step::AccountLogin : Step::Announcements) {
    TMessage::getInstance()->listenMsg(kMsgLoggedIn, m_loggedInHandle);
    ServerTool::getInstance()->listenMsg(kLoginAnswer, m_answerHandle);
    m_screenWait.start(kScreenWaitFrames);
}

LoginDriver::~LoginDriver() {
    TMessage::getInstance()->removeMsg(kMsgLoggedIn, m_loggedInHandle);
    ServerTool::getInstance()->removeMsg(kLoginAnswer, m_answerHandle);
}

void LoginDriver::eachFrame() {
    ++m_framesInStep;
    ++m_phaseFrame;
    m_screenWait.tick();
    switch (m_step) {
        case Step::Announcements: return announcements();
        case Step::AccountLogin: return accountLogin();
        case Step::SdkLogin: return sdkLogin();
        case Step::SdkRegister: return sdkRegister();
        case Step::SdkWelcome: return sdkWelcome();
        case Step::StartScreen: return startScreen();
        case Step::ServerList: return serverList();
        case Step::StartLogin: return startLogin();
        case Step::Connecting: return connecting();
        case Step::Roles: return roles();
        case Step::Entering: return entering();
        case Step::Tutorial: return tutorial();
        default: return;
    }
}

void LoginDriver::moveTo(Step next) {
    m_step = next;
    m_framesInStep = 0;
    m_screenWait.start(kScreenWaitFrames);
    m_phase = 0;
    m_phaseFrame = 0;
}

void LoginDriver::fail(const char* what) {
    std::fprintf(stderr, "game_client: login play: %s\n", what);
    m_step = Step::Failed;
}

void LoginDriver::picture(const char* name, const char* what) {
    const std::string file = m_again ? std::string("again_") + name : std::string(name);
    runscene::picture(m_pictureDir, file.c_str(), what, "login play");
}

bool LoginDriver::touch(cocos2d::Node* node, const char* name) { return runscene::touch(m_touches, node, name, "login play"); }

// The shell's views take the finger before the game, as on the device.
void LoginDriver::touchView(UIView* view) {
    const cocos2d::Vec2 w = m_touches.windowPointFor(UIWindowLayer::locationOf(view));
    m_touches.tap(w.x, w.y);
}

// Where the announcement window stands after "next": the second page is pictured only once it is
// the window's page and the window's slide to it has ended.
LoginDriver::AnnouncementSettling LoginDriver::announcementSettling() {
    auto* window = dynamic_cast<fightNS::AnnouncementMediator*>(
        fightNS::LoginMediatorManager::getInstance()->getMediator(kAnnouncementWindow, false));
    fightNS::AnnouncementControllor* controllor = window != nullptr ? window->getControllor() : nullptr;
    if (controllor == nullptr || controllor->currentPage != 1) return AnnouncementSettling::NotTurned;
    const cocos2d::extension::ScrollView* pager = window->getPageWindow();
    if (pager != nullptr && pager->getContainer()->getNumberOfRunningActions() > 0) return AnnouncementSettling::Scrolling;
    return AnnouncementSettling::Settled;
}

// The window waits for the announcement file and its pages; its dots are aligned once every
// page that can be made is made.
void LoginDriver::announcements() {
    cocos2d::Node* confirm = find(scene(), "skipover");
    // The company images play over the game's start: nothing of the window is seen under them.
    if (ZVSDK_delegate_oc::splashCovers()) {
        m_framesInStep = 0;
        m_screenWait.start(kScreenWaitFrames);
        return;
    }
    if (m_phase == 0) {
        const bool aligned = shown(find(scene(), "spot_back_1"));
        if (shown(confirm) && (aligned || m_framesInStep > kScreenWaitFrames / 2)) {
            int pages = 0;
            for (int k = 1; k <= 8; ++k) pages += shown(find(scene(), "spot_back_" + std::to_string(k))) ? 1 : 0;
            std::printf("game_client: login play: the announcements show %d pages\n", pages);
            picture("login_announcements.png", "announcements, page 1");
            if (touch(find(scene(), "next"), "next")) {
                m_phase = 1;
                m_phaseFrame = 0;
                return;
            }
            m_phase = 2;
        } else if (m_screenWait.passed()) {
            return fail("the announcement window did not show");
        }
        return;
    }
    if (m_phase == 1) {
        const AnnouncementSettling settling = announcementSettling();
        if (settling == AnnouncementSettling::NotTurned) {
            // Before its pages are counted the window turns no page: "next" is touched again, now
            // and then rather than every frame.
            if (m_screenWait.passed()) return fail("the announcements did not turn to page 2");
            if (m_phaseFrame % kTouchAgainFrames == 0) touch(find(scene(), "next"), "next");
            return;
        }
        if (settling == AnnouncementSettling::Scrolling) return;
        picture("login_announcements_page2.png", "announcements, page 2");
        m_phase = 2;
        return;
    }
    if (!touch(confirm, "skipover")) return fail("the announcements' confirm button is gone");
    moveTo(Step::AccountLogin);
}

// The account login's layout has no server name; the start screen's has.
void LoginDriver::accountLogin() {
    cocos2d::Node* button = find(scene(), "loginBtn");
    if (!shown(button) || find(scene(), "area_name") != nullptr) {
        if (m_screenWait.passed()) fail("the account login did not show");
        return;
    }
    if (m_phase == 0) {
        m_phase = 1;
        m_phaseFrame = 0;
        return;
    }
    if (m_phaseFrame < 5) return;
    picture("login_account.png", "account login");
    touch(button, "loginBtn");
    moveTo(Step::SdkLogin);
}

// True once the screen being waited for has shown for `seconds`: its first sight starts the clock.
bool LoginDriver::settledFor(double seconds) {
    if (m_phase == 0) {
        m_phase = 1;
        m_phaseStart = UIClock::now();
        return false;
    }
    return UIClock::now() - m_phaseStart >= seconds;
}

// The SDK's login screen is a view of the host, drawn over the game: once its entrance has
// ended it is pictured and its register button touched.
void LoginDriver::sdkLogin() {
    ZVLoginView* login = ZVAppKit::getInst()->getLoginView();
    if (m_again || m_accountKnown) return sdkLoginAgain(login);
    UIButton* reg = login != nullptr ? buttonTitled(login->screenView(), "注册账号") : nullptr;
    if (reg == nullptr || login->screenView()->superview() == nullptr) {
        if (m_screenWait.passed()) fail("the account SDK's login screen did not show");
        return;
    }
    if (!settledFor(0.6)) return;
    std::printf("game_client: login play: the account SDK's login screen shows; its register button opens registration\n");
    picture("sdk_login.png", "the account SDK's login screen over the game");
    touchView(reg);
    moveTo(Step::SdkRegister);
}

// The account registered on the first road (or by an earlier start) logs in by the login screen's button.
void LoginDriver::sdkLoginAgain(ZVLoginView* login) {
    // The kept login may greet the player at once.
    const auto& kept = ZVAppKit::getInst()->keptScreens();
    if (!kept.empty() && dynamic_cast<ZVAccountCenterBinded*>(kept.back().get()) != nullptr) return moveTo(Step::SdkWelcome);
    UIButton* button = login != nullptr ? buttonTitled(login->screenView(), "登录") : nullptr;
    if (button == nullptr || login->screenView()->superview() == nullptr || login->acInput() == nullptr ||
        login->pwInput() == nullptr) {
        if (m_screenWait.passed()) fail("the account SDK's login screen did not show again");
        return;
    }
    if (!settledFor(0.6)) return;
    if (login->acInput()->text().empty()) {
        touchView(login->acInput());
        login->acInput()->type(kAccount);
        touchView(login->pwInput());
        login->pwInput()->type(kPassword);
    }
    std::printf("game_client: login play: the account SDK's login screen shows again; \"%s\" logs in\n",
                login->acInput()->text().c_str());
    picture("sdk_login.png", "the account SDK's login screen over the game");
    touchView(button);
    moveTo(Step::SdkWelcome);
}

// Registration on the fresh account service: the fields are touched and typed into, a touch on
// the title closes the keyboard, the register button sends it and the success alert's button
// logs in with the new account.
void LoginDriver::sdkRegister() {
    const auto& kept = ZVAppKit::getInst()->keptScreens();
    auto* reg = kept.empty() ? nullptr : dynamic_cast<ZVRegister*>(kept.back().get());
    if (reg == nullptr || reg->acInput() == nullptr || reg->pwInput() == nullptr || reg->pwInput2() == nullptr) {
        if (m_screenWait.passed()) fail("the account SDK's registration did not show");
        return;
    }
    switch (m_phase) {
        case 0:
            m_phase = 1;
            m_phaseStart = UIClock::now();
            return;
        case 1:
            if (UIClock::now() - m_phaseStart < 0.4) return;  // its 0.3 s entrance
            touchView(reg->acInput());
            reg->acInput()->type(kAccount);
            touchView(reg->pwInput());
            reg->pwInput()->type(kPassword);
            touchView(reg->pwInput2());
            reg->pwInput2()->type(kPassword);
            if (UIView* title = labelTitled(reg->screenView(), "注册账号")) touchView(title);
            std::printf("game_client: login play: registration typed the account \"%s\"\n", kAccount);
            m_phase = 2;
            m_phaseStart = UIClock::now();
            return;
        case 2: {
            if (UIClock::now() - m_phaseStart < 0.1) return;
            picture("sdk_register.png", "the account SDK's registration");
            UIButton* ok = buttonTitled(reg->screenView(), "注册");
            if (ok == nullptr) return fail("registration has no register button");
            // Nothing would be asked, so no answer could be called a refusal.
            if (!ZVServer::serviceSet())
                return fail("the account service is not set (GAME_ACCOUNT_ROOT is empty): no registration was asked");
            m_alertsBefore = UIAlertView::shown().size();
            touchView(ok);
            m_phase = 3;
            return;
        }
        default: {
            const auto& alerts = UIAlertView::shown();
            if (alerts.size() <= m_alertsBefore) {
                if (m_screenWait.passed()) fail("registration was not answered");
                return;
            }
            if (alerts[m_alertsBefore].title != "注册成功") {
                // An earlier start against this service registered the account: it logs in instead.
                if (alerts[m_alertsBefore].message != kAccountTaken) return fail("the account service refused the registration");
                UIButton* back = buttonTitled(reg->screenView(), "返回");
                if (back == nullptr) return fail("registration has no back button");
                std::printf("game_client: login play: the account service already knows \"%s\"; the login screen logs in with it\n",
                            kAccount);
                UIAlertView::press(m_alertsBefore, 0);
                touchView(back);
                m_accountKnown = true;
                moveTo(Step::SdkLogin);
                return;
            }
            std::printf("game_client: login play: registered; the success alert's button logs in\n");
            UIAlertView::press(m_alertsBefore, 0);
            moveTo(Step::SdkWelcome);
            return;
        }
    }
}

// The login's answer brings the welcome screen under the new name, whose countdown hands over
// to the game.
void LoginDriver::sdkWelcome() {
    const auto& kept = ZVAppKit::getInst()->keptScreens();
    auto* welcome = kept.empty() ? nullptr : dynamic_cast<ZVAccountCenterBinded*>(kept.back().get());
    if (welcome == nullptr || welcome->screenView()->superview() == nullptr || welcome->visitorSecond() == 0) {
        if (m_screenWait.passed()) fail("the account SDK's welcome screen did not show");
        return;
    }
    if (!settledFor(0.4)) return;  // its 0.3 s entrance
    std::printf("game_client: login play: the welcome screen greets \"%s\" and counts down (%d) to the game\n",
                welcome->username().c_str(), welcome->visitorSecond());
    picture("sdk_welcome.png", "the account SDK's welcome screen");
    moveTo(Step::StartScreen);
}

// The login group shows once the version check has run and the account screens' countdown
// has closed them (until then they take every touch); the server area opens the list.
void LoginDriver::startScreen() {
    cocos2d::Node* button = findIn("login_node", "loginBtn");
    m_serverName = labelText(find(scene(), "area_name"));
    if (!shown(button) || m_serverName.empty() || accountScreensShown()) {
        if (m_screenWait.passed()) fail("the start screen did not show a server and its login button");
        return;
    }
    if (m_phase == 0) {
        m_phase = 1;
        m_phaseFrame = 0;
        return;
    }
    if (m_phaseFrame < 5) return;
    std::printf("game_client: login play: the start screen shows server \"%s\" (%s:%d)\n", m_serverName.c_str(),
                ServerTool::getInstance()->m_host.c_str(), ServerTool::getInstance()->m_port);
    picture("login_start.png", "start screen");
    if (m_again) {
        // The server is the one chosen on the first road.
        moveTo(Step::StartLogin);
        m_phaseFrame = 5;
        return;
    }
    if (!touch(find(scene(), "switchPic"), "switchPic")) return fail("the start screen has no server area");
    moveTo(Step::ServerList);
}

// The list shows the server's district (or the player's own servers); its cell is picked.
void LoginDriver::serverList() {
    const std::string wanted = m_serverName;
    cocos2d::Node* name = findShown(scene(), [&wanted](cocos2d::Node* n) {
        return n->getName() == "area_name" && labelText(n) == wanted && n->getParent() != nullptr &&
               n->getParent()->getName() != "left";
    });
    if (name == nullptr) {
        if (m_screenWait.passed()) fail("the server list did not show the server");
        return;
    }
    if (m_phase == 0) {
        m_phase = 1;
        m_phaseFrame = 0;
        return;
    }
    if (m_phaseFrame < 5) return;
    picture("login_server_list.png", "server list");
    touch(name, "area_name");
    moveTo(Step::StartLogin);
}

void LoginDriver::startLogin() {
    cocos2d::Node* button = findIn("login_node", "loginBtn");
    if (!shown(button) || find(scene(), "scroll1") != nullptr) {
        if (m_screenWait.passed()) fail("the start screen did not come back from the server list");
        return;
    }
    if (m_phaseFrame < 5) return;
    std::printf("game_client: login play: the start screen shows server \"%s\" again\n",
                labelText(find(scene(), "area_name")).c_str());
    touch(button, "loginBtn");
    moveTo(Step::Connecting);
}

void LoginDriver::connecting() {
    if (m_phase == 0 && shown(find(scene(), "spinner"))) {
        picture("login_connecting.png", "connecting");
        m_phase = 1;
    }
    // A server not listening yet (started again after it went) refuses the connect, and the
    // start screen asks whether to try again: the player says yes until it answers or the
    // step's time is out.
    // The dialog answered shrinks away for a moment: its button is not pressed twice.
    if (cocos2d::Node* retry = runscene::windowLeaving() ? nullptr : shownNamed("sureBtn")) {
        if (m_retryFrame < 0) m_retryFrame = m_framesInStep;
        if (m_framesInStep - m_retryFrame >= 5) {
            std::printf("game_client: login play: the connect was refused; trying again\n");
            touch(retry, "sureBtn");
            m_retryFrame = -1;
        }
    }
    if (!m_screenWait.passed()) return;
    // Nothing ever answered the connect: the server is not there, not silent.
    ServerTool* tool = ServerTool::getInstance();
    if (tool->getNetwork()->failedConnectsInARow() > 0) {
        const std::string what = "the game server " + tool->m_host + ":" + std::to_string(tool->m_port) + " could not be reached";
        return fail(what.c_str());
    }
    fail("the login was not answered");
}

void LoginDriver::onLoginAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const LoginAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    std::printf("game_client: login play: LoginAnswer result %u\n", answer->result());
    // On a fast machine the connecting screen goes in the frame after the link is made, before
    // the next check: the last drawn frame still holds it.
    if (m_step == Step::Connecting && m_phase == 0) {
        picture("login_connecting.png", "connecting, as the link is made");
        m_phase = 1;
    }
    if (answer->result() != 0 && m_step == Step::Connecting) fail("the game server refused the login");
}

void LoginDriver::onLoggedIn(TEvent*) {
    if (m_step != Step::Connecting) return;
    std::printf("game_client: login play: logged in (1); the role screens follow\n");
    moveTo(Step::Roles);
}

// The role list for an account with roles, role creation without.
void LoginDriver::roles() {
    if (shownNamed("middleNode") != nullptr) return roleCreation();
    cocos2d::Node* enter = shownNamed("enterBtn");
    if (shownNamed("roleList") == nullptr || enter == nullptr) {
        if (m_screenWait.passed()) fail("neither the role list nor role creation showed");
        return;
    }
    if (m_phase == 0) {
        m_phase = 1;
        m_phaseFrame = 0;
        return;
    }
    if (m_phaseFrame < 10) return;
    picture("login_role_list.png", "role list");
    touch(enter, "enterBtn");
    moveTo(Step::Entering);
}

void LoginDriver::roleCreation() {
    switch (m_phase) {
        case 0:
            m_phase = 1;
            m_phaseFrame = 0;
            return;
        case 1:
            // The carousel has settled; one turn brings job 1 to the front.
            if (m_phaseFrame < 10) return;
            picture("login_role_creation.png", "role creation");
            touch(shownNamed("left"), "left");
            m_phase = 2;
            m_phaseFrame = 0;
            return;
        case 2:
            if (m_phaseFrame < 20) return;
            if (!touch(shownNamed("createRoleBtn"), "createRoleBtn")) return fail("role creation has no create button");
            m_phase = 3;
            m_phaseFrame = 0;
            return;
        case 3: {
            cocos2d::ui::EditBox* box = nameBox();
            if (box == nullptr || box->getText().empty()) {
                if (m_phaseFrame > kScreenWaitFrames / 4) fail("the naming layer showed no random name");
                return;
            }
            // The dice is refused for half a second after the last name.
            if (m_phaseFrame < 40) return;
            m_nameBefore = proposedName(box);
            std::printf("game_client: login play: the random name is \"%s\"\n", m_nameBefore.c_str());
            touch(shownNamed("diceBtn"), "diceBtn");
            m_phase = 4;
            m_phaseFrame = 0;
            return;
        }
        case 4: {
            cocos2d::ui::EditBox* box = nameBox();
            if (box == nullptr) return fail("the name box is gone");
            // The new name comes over the name service, in its own time; a press the service
            // found too soon after the last name is pressed again, as a player would.
            if (proposedName(box) == m_nameBefore) {
                if (m_phaseFrame > kScreenWaitFrames) return fail("the dice gave no other name");
                if (m_phaseFrame % 60 == 59) touch(shownNamed("diceBtn"), "diceBtn");
                return;
            }
            std::printf("game_client: login play: the dice gave \"%s\"\n", proposedName(box).c_str());
            touch(box, "name box");
            m_phase = 5;
            m_phaseFrame = 0;
            return;
        }
        case 5: {
            cocos2d::ui::EditBox* box = nameBox();
            if (box == nullptr || !box->isEditing()) {
                if (m_phaseFrame > 30) fail("a tap did not open the name box's keyboard");
                return;
            }
            while (box->deleteBackward()) {
            }
            box->insertText(kTypedName);
            box->closeKeyboard();
            std::printf("game_client: login play: typed the name \"%s\"\n", kTypedName);
            m_phase = 6;
            m_phaseFrame = 0;
            return;
        }
        default:
            if (m_phaseFrame < 5) return;
            picture("login_naming.png", "naming");
            touch(shownNamed("certainBtn"), "certainBtn");
            moveTo(Step::Entering);
            return;
    }
}

// Entering ends in the main city.
void LoginDriver::entering() {
    if (GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_TOWER) {
        std::printf("game_client: login play: in the game, scene %d\n", SCENE_TOWER);
        moveTo(Step::Done);
        return;
    }
    if (TutorialRun::running()) {
        std::printf("game_client: login play: a new player's entry led into the tutorial raid\n");
        m_tutorial = std::make_unique<TutorialRun>(m_touches, m_pictureDir);
        moveTo(Step::Tutorial);
        // The raid's talk and wave take longer than a screen.
        m_screenWait.start(kTutorialWaitFrames);
        return;
    }
    if (m_screenWait.passed()) fail("the game was not entered");
}

void LoginDriver::tutorial() {
    if (m_tutorial->eachFrame()) {
        m_tutorial.reset();
        moveTo(Step::Entering);
        return;
    }
    if (m_screenWait.passed()) fail("the tutorial raid did not lead to the main city");
}

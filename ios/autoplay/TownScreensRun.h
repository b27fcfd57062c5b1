#pragma once
#include <string>

#include <optional>

#include "comm/TEventHandle.h"
#include "AnsweredOutCheck.h"
#include "PurseCheck.h"
#include "StepDeadline.h"
#include "engine/TouchInjector.h"

class TEvent;
namespace cocos2d {
class Node;
}

// The city's button holding the function (on the main layer or in the button menu), or null
// when it is not placed; `inMenu` says which.
cocos2d::Node* cityFunctionButton(int function, bool& inMenu);
// Whether the city's button menu stands open.
bool cityButtonMenuOpen();

// The run's tour of the main city's screens, once the client is in the city: the quest screen
// (pictured), its daily tab, the claim of the finished daily quest through the game server
// (241, pictured once 242 has rebuilt the list), the get-stronger guide (pictured once the
// server's rating, 254, is in), the settings (pictured) with the music switched off (pictured)
// and on again, one feedback typed into the form and sent to the feedback service (pictured
// once it is counted): then it has toured. Asked afterwards, outside the city (a battle's
// result screen) it first goes back by the back-to-city button, then the log out from the
// settings back to the account login (pictured) ends it; the run's last step. Each screen
// is opened by a touch on its button of the city's interface (the quest and settings buttons
// where the function table placed them, the button menu opened first when needed, the
// get-stronger button of the main layer); inside the screens it acts only through touches and
// the form's keyboard; a screen that does not open fails the tour. Pictures go to `pictureDir` as town_*.png. Fails
// when a screen or an answer does not come within its time. Main thread only; call eachFrame()
// after every frame once start() was called.
class TownScreensRun {
public:
    enum class Step {
        Idle, Quests, DailyTab, Claim, CloseQuests, Guide, Settings, Music, Feedback, Toured, BackToCity, LogOut,
        Done, LeftOut, Failed
    };
    static constexpr const char* kFeedbackText = "城里的任务很好玩";

    explicit TownScreensRun(std::string pictureDir);
    ~TownScreensRun();
    TownScreensRun(const TownScreensRun&) = delete;
    TownScreensRun& operator=(const TownScreensRun&) = delete;

    // The tour, in the main city.
    void start();
    bool started() const { return m_step != Step::Idle; }
    bool toured() const { return m_step == Step::Toured; }
    // After the tour: outside the city (a battle's result screen) its back-to-city button
    // first, then in the city the settings opened again for the log out. Without a way back
    // within the wait the log out is left out, with a line saying so.
    void logOut();
    void eachFrame();
    bool finished() const { return m_step == Step::Done || m_step == Step::LeftOut || m_step == Step::Failed; }
    // Done, or toured with no way back to the city for the log out.
    bool succeeded() const { return m_step == Step::Done || m_step == Step::LeftOut; }

private:
    static constexpr int kWaitFrames = 600;  // 10 s at 60 frames a second
    static constexpr int kSettleFrames = 60;

    void quests();
    void dailyTab();
    void claim();
    void closeQuests();
    void guide();
    void settings();
    void music();
    void feedback();
    // Presses the city's button of the function, opening the button menu first when the
    // button lies in its closed menu; true once pressed. A button that is not placed fails the
    // tour; `waitingFor` is said when the screen then does not come.
    bool pressFunction(int function, const char* what, const char* waitingFor);
    bool openSettings();
    bool settingsShown() const;
    void backToCity();
    void loggingOut();
    void moveTo(Step next);
    void fail(const char* what);
    bool touch(cocos2d::Node* node, const char* name);
    bool touchNamed(const char* name);
    void picture(const char* file, const char* what);
    void onAnswer(TEvent* event);

    std::string m_pictureDir;
    Step m_step = Step::Idle;
    int m_frames = 0;
    StepDeadline m_deadline;  // for the current step's screen
    StepDeadline m_answerWait;  // for the feedback service's answer
    int m_phase = 0;
    int m_phaseFrames = 0;
    int m_dailyAnswers = 0;
    // The purse check of the daily claim: the purse the city showed before it and the gold the
    // quest's detail said it gives.
    std::optional<pursecheck::Purse> m_purseBefore;
    pursecheck::Purse m_purseSaid;
    int m_ratings = 0;
    int m_sentBefore = 0;
    bool m_menuAsked = false;
    const char* m_waitingFor = nullptr;
    cocos2d::TouchInjector m_touches;
    AnsweredOutCheck m_givenUp;  // the log-out gives up no answered request
    TEventHandle<TownScreensRun> m_answer{this, &TownScreensRun::onAnswer};
};

/*
 * Drives the tour as a state machine: eachFrame() advances the counters, checks the step's
 * deadline and calls the method of the current step, which does a little and returns. Within a
 * step, m_phase says which touch or wait is next, and m_phaseFrames counts from the last change so
 * that effects can settle before a picture or another touch. moveTo() starts a step with fresh
 * counters and deadline, while fail() ends the run. The server's answers come in through
 * onAnswer() as counts, which the waiting steps compare on later frames. start() leads through to
 * Toured, and logOut() goes on from there, by way of the city if another scene is running.
 */
#include "TownScreensRun.h"

#include <cstdio>
#include <string>
#include <utility>

#include "RunScene.h"
#include "comm/TEvent.h"
#include "core/GameSceneManage.h"
#include "engine/EditBox.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityButtons.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/systemSetting/AdviceUIMediator.h"
#include "modules/tower/ui/systemSetting/SystemSettingUIMediator.h"
#include "modules/tower/ui/task/TaskController.h"
#include "modules/tower/ui/task/TaskMediator.h"
#include "modules/tower/ui/task/TaskNode.h"
#include "modules/common/IconManager.h"

namespace {

constexpr const char* kWho = "town play";
// Message ids listened for in the constructor; onAnswer() keeps a separate count for each of the
// two.
constexpr int kDailyClaimed = 242, kRating = 254;
// Mediator ids for TowerMediatorManager, a different numbering from the function ids below, which
// are matched against the city's button slots.
constexpr unsigned kQuests = 38, kGuide = 54, kSettings = 26, kFeedback = 162;
constexpr int kFinishedDaily = 5001;
constexpr int kQuestFunction = 4, kSettingsFunction = 3;
constexpr int kMenuFrames = 40;     // the button menu's opening plays meanwhile
constexpr int kClosingFrames = 30;  // a closed screen's effect plays meanwhile

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Looked up anew on each use instead of being kept, since the screen can close between frames. The
// cast also gives null when the mediator under this id is of another type.
fightNS::TaskMediator* questScreen() { return dynamic_cast<fightNS::TaskMediator*>(town()->getMediator(kQuests, false)); }

fightNS::MainCityUIMediator* city() { return dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, false)); }

// Gives 0 while there is no quest screen, no controller or no row yet, so callers can poll it: a
// nonzero id means the list has arrived.
int firstRow() {
    fightNS::TaskMediator* quests = questScreen();
    if (quests == nullptr || quests->getTaskController() == nullptr) return 0;
    const auto& rows = quests->getTaskController()->getRows();
    return rows.empty() ? 0 : rows.front()->getTaskId();
}

// Whether the sprite `node` shows the icon sheets' frame `name`.
bool showsFrame(cocos2d::Node* node, const char* name) {
    // Frames are compared by rectangle and texture file name together, since icons of one sheet
    // share the file and differ in the rectangle. A node that is no sprite, or a name without a
    // frame, counts as not shown.
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    cocos2d::SpriteFrame* shown = sprite != nullptr ? sprite->getSpriteFrame() : nullptr;
    cocos2d::SpriteFrame* frame = fightNS::IconManager::getInstance()->getSpriteFrameByName(name);
    return shown != nullptr && frame != nullptr && shown->getRect() == frame->getRect() &&
           shown->getTextureFilename() == frame->getTextureFilename();
}

// The gold the selected daily quest's detail says it gives: the coin slot with the gold icon.
pursecheck::Purse dailyRewardSays() {
    // Goes through the detail's slots 1 to 3 and skips the hidden ones, so a slot not in use adds
    // nothing. With slot 1 showing the gold icon and 500, and the others hidden, the result is 500
    // gold and 0 diamonds. Without a quest screen it stays at zero for both.
    fightNS::TaskMediator* quests = questScreen();
    pursecheck::Purse says(0, 0);
    for (int k = 1; quests != nullptr && k <= 3; ++k) {
        cocos2d::Node* coin = quests->node("dailyCoin" + std::to_string(k));
        if (!runscene::shown(coin)) continue;
        const int64_t amount = pursecheck::amountShown(quests->node("dailyValue" + std::to_string(k)));
        if (showsFrame(coin, "GoldCoin.png")) says.add("gold", amount);
        if (showsFrame(coin, "BigDemond.png")) says.add("diamonds", amount);
    }
    return says;
}

}  // namespace

// Takes the first slot whose info carries the function's id and looks its node up by name, on the
// main layer for panel 0 and in the button menu for another panel. `inMenu` is written only when a
// slot matches, so callers set it to false beforehand. Null can also mean that the slot lies in
// the menu but the menu does not exist.
cocos2d::Node* cityFunctionButton(int function, bool& inMenu) {
    fightNS::MainCityUIMediator* interface = city();
    if (interface == nullptr) return nullptr;
    const fightNS::CcbButtonInfo* slots = fightNS::getButtonSlots();
    for (int i = 0; i < fightNS::kButtonSlots; ++i) {
        if (slots[i].info == nullptr || slots[i].info->id != function) continue;
        inMenu = slots[i].panel != 0;
        if (!inMenu) return interface->node(slots[i].nodeName);
        GUINode* menu = interface->getButtonMenu();
        return menu != nullptr ? menu->getRegisterNodeByName(slots[i].nodeName) : nullptr;
    }
    return nullptr;
}

bool cityButtonMenuOpen() {
    fightNS::MainCityUIMediator* interface = city();
    return interface != nullptr && interface->getMainCityControl() != nullptr &&
           interface->getMainCityControl()->isButtonPanelOpen();
}

// Both messages go to the one handle m_answer, which points back to this object; that is why the
// class is not copyable and the destructor has to take the handle out again.
TownScreensRun::TownScreensRun(std::string pictureDir) : m_pictureDir(std::move(pictureDir)) {
    ServerTool::getInstance()->listenMsg(kDailyClaimed, m_answer);
    ServerTool::getInstance()->listenMsg(kRating, m_answer);
}

TownScreensRun::~TownScreensRun() {
    ServerTool::getInstance()->removeMsg(kDailyClaimed, m_answer);
    ServerTool::getInstance()->removeMsg(kRating, m_answer);
}

// A null event leaves the id at 0, which matches neither message. The counts only grow here;
// claim() and guide() set theirs to zero before the touch, so an earlier answer is not taken for
// the new one.
void TownScreensRun::onAnswer(TEvent* event) {
    int id = 0;
    if (event) event->getType(id);
    if (id == kDailyClaimed) ++m_dailyAnswers;
    if (id == kRating) ++m_ratings;
}

// Acts only from Idle, so a second call cannot restart a tour that is under way or over.
void TownScreensRun::start() {
    if (m_step != Step::Idle) return;
    std::printf("game_client: %s: touring the city's screens\n", kWho);
    m_givenUp.start();
    moveTo(Step::Quests);
}

// The deadline is checked before the step runs, so a step whose time is up gets no further turn.
// Idle, Toured and the finished states are left out of the check: a toured run may wait for
// logOut() as long as it likes.
void TownScreensRun::eachFrame() {
    ++m_frames;
    ++m_phaseFrames;
    m_deadline.tick();
    if (!finished() && m_step != Step::Idle && m_step != Step::Toured && m_deadline.passed())
        return fail(m_waitingFor != nullptr ? m_waitingFor : "a screen did not come in time");
    switch (m_step) {
        case Step::Quests: return quests();
        case Step::DailyTab: return dailyTab();
        case Step::Claim: return claim();
        case Step::CloseQuests: return closeQuests();
        case Step::Guide: return guide();
        case Step::Settings: return settings();
        case Step::Music: return music();
        case Step::Feedback: return feedback();
        case Step::BackToCity: return backToCity();
        case Step::LogOut: return loggingOut();
        default: return;
    }
}

// Clears what the last step left, including the menu request and the text of what was awaited.
// BackToCity gets three times the wait, 1800 frames instead of 600, because it covers both finding
// the button and loading the city.
void TownScreensRun::moveTo(Step next) {
    m_step = next;
    m_waitingFor = nullptr;
    m_menuAsked = false;
    m_frames = 0;
    m_deadline.start(kWaitFrames * (next == Step::BackToCity ? 3 : 1));
    m_phase = 0;
    m_phaseFrames = 0;
}

// Prints at once and keeps no pointer to the text, so callers may pass the c_str() of a temporary
// string. It does not leave the calling step by itself; callers return right after it.
void TownScreensRun::fail(const char* what) {
    std::fprintf(stderr, "game_client: %s: %s\n", kWho, what);
    m_step = Step::Failed;
}

bool TownScreensRun::touch(cocos2d::Node* node, const char* name) { return runscene::touch(m_touches, node, name, kWho); }

bool TownScreensRun::touchNamed(const char* name) { return touch(runscene::shownNamed(name), name); }

void TownScreensRun::picture(const char* file, const char* what) { runscene::picture(m_pictureDir, file, what, kWho); }

// A false from pressFunction() means either not yet or failed. Returning suits both: the next
// frame tries again, or the Failed step is no longer dispatched.
void TownScreensRun::quests() {
    if (m_phase == 0) {
        if (!pressFunction(kQuestFunction, "the quest button", "the quest screen did not open")) return;
        m_phase = 1;
        m_phaseFrames = 0;
        return;
    }
    // The main list comes with the answer to 90; the open effect settles meanwhile.
    fightNS::TaskMediator* screen = questScreen();
    // firstRow() keeps the picture from being taken of a visible screen whose list is still empty.
    if (screen == nullptr || !screen->isVisiable() || firstRow() == 0 || m_phaseFrames < 30) return;
    picture("town_quests.png", "the quest screen");
    moveTo(Step::DailyTab);
}

void TownScreensRun::dailyTab() {
    if (m_phase == 0) {
        // A tab that is not there to touch yet is tried again on the next frame, until the step's
        // deadline ends it.
        if (!touchNamed("menuDaily")) return;
        m_phase = 1;
        m_phaseFrames = 0;
        return;
    }
    // The finished daily quest heads the list.
    if (firstRow() != kFinishedDaily || m_phaseFrames < 10) return;
    // Purse and reward are read before the claim, because the claim changes the purse and takes
    // the quest with its detail off the list. claim() dereferences m_purseBefore, so the tour may
    // not go on without it.
    m_purseBefore = pursecheck::shown();
    m_purseSaid = dailyRewardSays();
    if (!m_purseBefore) return fail("the purse check: no purse shown under the daily quests");
    std::printf("game_client: %s: purse check: the screen shows %s, daily quest %d says %s\n", kWho,
                pursecheck::said(*m_purseBefore, false).c_str(), kFinishedDaily, pursecheck::said(m_purseSaid, true).c_str());
    picture("town_quests_daily.png", "the daily quests");
    moveTo(Step::Claim);
}

void TownScreensRun::claim() {
    if (m_phase == 0) {
        // Zeroed on each attempt, ahead of the touch, so that only an answer arriving after the
        // press can end the wait below.
        m_dailyAnswers = 0;
        if (!touchNamed("finishBtn1")) return;
        m_phase = 1;
        m_phaseFrames = 0;
        return;
    }
    if (m_dailyAnswers == 0 || m_phaseFrames < 30) return;
    std::printf("game_client: %s: daily quest %d handed in (241), the list rebuilt (242)\n", kWho, kFinishedDaily);
    fightNS::TaskMediator* quests = questScreen();
    // Without a screen or its controller the loop runs over an empty vector and finds nothing to
    // report.
    for (const auto* row : quests != nullptr && quests->getTaskController() ? quests->getTaskController()->getRows()
                                                                           : std::vector<fightNS::TaskNode*>())
        if (row->getTaskId() == kFinishedDaily) pursecheck::mismatch("town screens: the claimed daily quest is still listed");
    const std::optional<pursecheck::Purse> now = pursecheck::shown();
    // The purse has to be exactly the old one plus the promised reward: 1000 gold before and 500
    // promised must now show as 1500. A difference is reported through pursecheck and the step
    // still goes on to its picture.
    if (!now || !(*now == *m_purseBefore + m_purseSaid))
        pursecheck::mismatch("town screens: the daily quest said " + pursecheck::said(m_purseSaid, true) + " from " +
                             pursecheck::said(*m_purseBefore, false) + ", the screen shows " +
                             (now ? pursecheck::said(*now, false) : std::string("no purse")));
    else
        std::printf("game_client: %s: purse check: %s, as the daily quest said\n", kWho, pursecheck::said(*now, false).c_str());
    picture("town_quest_claimed.png", "the claimed quest");
    moveTo(Step::CloseQuests);
}

void TownScreensRun::closeQuests() {
    if (m_phase == 0) {
        if (!touchNamed("close")) return;
        m_phase = 1;
        m_phaseFrames = 0;
        return;
    }
    fightNS::TaskMediator* screen = questScreen();
    // Held at 0 while the screen is visible, so the closing frames are counted from its
    // disappearance and not from the touch.
    if (screen != nullptr && screen->isVisiable()) m_phaseFrames = 0;
    if (m_phaseFrames < kClosingFrames) return;
    moveTo(Step::Guide);
}

void TownScreensRun::guide() {
    switch (m_phase) {
        case 0: {
            // Set to zero before the touch that makes the guide open, so that phase 1 waits for a
            // rating that came after it.
            m_ratings = 0;
            fightNS::MainCityUIMediator* interface = city();
            if (!touch(interface != nullptr ? interface->node("strongBtn") : nullptr, "strongBtn"))
                return fail("the city has no get-stronger button");
            // Set by hand because this button is touched directly and not through pressFunction(),
            // which would set the text itself.
            m_waitingFor = "the get-stronger guide did not open";
            m_phase = 1;
            m_phaseFrames = 0;
            return;
        }
        case 1: {
            CMediator* screen = town()->getMediator(kGuide, false);
            // Visible alone is not enough: without a rating counted, the picture could show the
            // guide before its numbers are in.
            if (screen == nullptr || !screen->isVisiable() || m_ratings == 0 || m_phaseFrames < 30) return;
            picture("town_guide.png", "the get-stronger guide with its ratings");
            if (!touchNamed("returnBtn")) return fail("the guide has no return button");
            m_phase = 2;
            m_phaseFrames = 0;
            return;
        }
        default:
            // The guide's layer runs its closing effect after the screen is gone, taking touches.
            if (town()->getMediator(kGuide, false) != nullptr) m_phaseFrames = 0;
            if (m_phaseFrames < kClosingFrames) return;
            moveTo(Step::Settings);
    }
}

// Meant to be called again each frame until it returns true. For a button in the closed menu it
// first touches hideBtn, then returns false until the menu is open and its opening has had 40
// frames, and only then presses the button. It resets m_phaseFrames when it asks for the menu, so
// a caller's own wait on that counter starts over too.
bool TownScreensRun::pressFunction(int function, const char* what, const char* waitingFor) {
    bool inMenu = false;
    cocos2d::Node* button = cityFunctionButton(function, inMenu);
    if (button == nullptr) {
        fail((std::string("the city has no ") + what).c_str());
        return false;
    }
    if (inMenu && !cityButtonMenuOpen()) {
        // m_menuAsked lets the menu button be touched once per request; without it the button
        // would be pressed again on each frame in which the menu is still opening.
        if (!m_menuAsked && touchNamed("hideBtn")) {
            m_menuAsked = true;
            m_phaseFrames = 0;
        }
        return false;
    }
    // Applies only when this call sequence opened the menu. One that already stood open needs no
    // waiting.
    if (m_menuAsked && m_phaseFrames < kMenuFrames) return false;
    // While the city plays one of its queued animations, a layer over it takes every touch:
    // a player waits for it to end, and so does the tour.
    if (fightNS::MainCityAniManager::getInstance()->getCurrentAniState() != 0) return false;
    if (!touch(button, what)) return false;
    // Cleared so that a later press, which may find the menu closed again, can ask for it anew.
    m_menuAsked = false;
    m_waitingFor = waitingFor;
    return true;
}

bool TownScreensRun::openSettings() {
    return pressFunction(kSettingsFunction, "the settings button", "the settings did not open");
}

bool TownScreensRun::settingsShown() const {
    CMediator* screen = town()->getMediator(kSettings, false);
    return screen != nullptr && screen->isVisiable();
}

void TownScreensRun::settings() {
    if (m_phase == 0) {
        if (!openSettings()) return;
        m_phase = 1;
        m_phaseFrames = 0;
        return;
    }
    if (!settingsShown() || m_phaseFrames < 30) return;
    picture("town_settings.png", "the settings");
    // The settings stay open: music() and the first phase of feedback() work on this same screen.
    moveTo(Step::Music);
}

void TownScreensRun::music() {
    auto* screen = dynamic_cast<fightNS::SystemSettingUIMediator*>(town()->getMediator(kSettings, false));
    if (screen == nullptr) return fail("the settings closed");
    // The state is read from the check mark on the screen, before the phases, so each phase judges
    // what the player would see on this frame.
    const bool on = screen->getCheckMark(fightNS::SystemSettingUIMediator::kMusic)->isVisible();
    switch (m_phase) {
        case 0:
            if (!on) return fail("the music is not on at first");
            if (!touchNamed("musicBtn")) return fail("the settings have no music switch");
            m_phase = 1;
            m_phaseFrames = 0;
            return;
        case 1:
            if (m_phaseFrames < 5) return;
            if (on) return fail("the music switch did not turn the music off");
            picture("town_settings_music_off.png", "the music switched off");
            // The result need not be checked here: if the touch misses, the mark stays off and the
            // next phase fails on it.
            touchNamed("musicBtn");
            m_phase = 2;
            m_phaseFrames = 0;
            return;
        default:
            if (m_phaseFrames < 5) return;
            if (!on) return fail("the music switch did not turn the music on again");
            std::printf("game_client: %s: the music is on again\n", kWho);
            moveTo(Step::Feedback);
    }
}

// Runs from the open settings into the form and back out: open the form, tap the box, type, send,
// wait for the count, close the form, close the settings. The form is looked up on each frame, so
// it is null before it opens and may be null again after it closes.
void TownScreensRun::feedback() {
    auto* form = dynamic_cast<fightNS::AdviceUIMediator*>(town()->getMediator(kFeedback, false));
    switch (m_phase) {
        case 0:
            if (!touchNamed("fankuiBtn")) return fail("the settings have no feedback button");
            m_phase = 1;
            m_phaseFrames = 0;
            return;
        case 1:
            if (form == nullptr || !form->isVisiable() || m_phaseFrames < 20) return;
            // The count before sending is the mark for success: with 2 sent so far, phase 4 waits
            // for exactly 3.
            m_sentBefore = form->getAdviceCount();
            if (!touch(form->getEditBox(), "feedback box")) return fail("the feedback form has no text box");
            m_phase = 2;
            m_phaseFrames = 0;
            return;
        case 2: {
            cocos2d::ui::EditBox* box = form ? form->getEditBox() : nullptr;
            // The keyboard may take some frames to open, so a box not yet editing is an error only
            // after more than 30 of them.
            if (box == nullptr || !box->isEditing()) {
                if (m_phaseFrames > 30) fail("a tap did not open the feedback box's keyboard");
                return;
            }
            box->insertText(kFeedbackText);
            box->closeKeyboard();
            std::printf("game_client: %s: typed the feedback \"%s\"\n", kWho, kFeedbackText);
            m_phase = 3;
            m_phaseFrames = 0;
            return;
        }
        case 3:
            if (m_phaseFrames < 5) return;
            if (!touchNamed("sendBtn")) return fail("the feedback form has no send button");
            m_phase = 4;
            m_phaseFrames = 0;
            // The feedback service is another process: its answer keeps wall time.
            m_answerWait.start(kWaitFrames);
            return;
        case 4:
            if (form == nullptr) return fail("the feedback form closed");
            if (form->getAdviceCount() != m_sentBefore + 1) {
                m_answerWait.tick();
                // This is the limit that counts while the answer is out, since the step's own
                // deadline is started again on each waiting frame below.
                if (m_answerWait.passed()) return fail("the feedback service did not take the feedback");
                // The answer's own wait rules meanwhile; the step's span begins again with it.
                m_deadline.start(kWaitFrames);
                m_phaseFrames = 0;
                return;
            }
            // m_phaseFrames was held at 0 while waiting, so these 10 frames run from the moment
            // the feedback was counted.
            if (m_phaseFrames < 10) return;
            picture("town_feedback.png", "the feedback sent");
            if (!touchNamed("closeBtn")) return fail("the feedback form has no close button");
            m_phase = 5;
            return;
        case 5:
            // The settings lie under the form, so their close button is touched only once the form
            // is gone or hidden.
            if (form != nullptr && form->isVisiable()) return;
            if (!touchNamed("closeSettingsBtn")) return fail("the settings have no close button");
            m_phase = 6;
            m_phaseFrames = 0;
            return;
        default: {
            if (settingsShown()) m_phaseFrames = 0;
            if (m_phaseFrames < kClosingFrames) return;
            std::printf("game_client: %s: the city's screens toured\n", kWho);
            moveTo(Step::Toured);
        }
    }
}

void TownScreensRun::logOut() {
    if (m_step != Step::Toured) return;
    // The log-out button is reached through the city's settings, so from another scene the way
    // leads through BackToCity first.
    moveTo(GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_TOWER ? Step::LogOut : Step::BackToCity);
}

void TownScreensRun::backToCity() {
    if (m_phase == 0) {
        if (touchNamed("returncity_btn")) {
            m_phase = 1;
            return;
        }
        // Gives up on the button at frame 599, well before the step's tripled deadline, so a
        // missing button ends in LeftOut, which counts as success, and not in a failure. Once the
        // button is touched, the rest of the 1800 frames is left for the city to load.
        if (m_frames >= kWaitFrames - 1) {
            std::printf("game_client: %s: no way back to the city from scene %d; no log out\n", kWho,
                        GameSceneManage::getInstance()->getCurrentSceneId());
            m_step = Step::LeftOut;
        }
        return;
    }
    // Keeps the settle count at 0 until the city's scene runs, so the 60 frames below are measured
    // from its arrival.
    if (GameSceneManage::getInstance()->getCurrentSceneId() != SCENE_TOWER) {
        m_phaseFrames = 0;
        return;
    }
    // The town is built over a few frames once its scene runs.
    if (m_phaseFrames < kSettleFrames) return;
    std::printf("game_client: %s: back in the city\n", kWho);
    moveTo(Step::LogOut);
}

void TownScreensRun::loggingOut() {
    switch (m_phase) {
        case 0:
            // Whatever closed last plays its closing effect first.
            if (m_phaseFrames < kClosingFrames || !openSettings()) return;
            m_phase = 1;
            m_phaseFrames = 0;
            return;
        case 1:
            if (!settingsShown() || m_phaseFrames < 30) return;
            // Armed before the touch, so that what the log-out gives up is already being watched
            // when it happens.
            m_givenUp.arm();
            if (!touchNamed("logOutBtn")) return fail("the settings have no log-out button");
            m_phase = 2;
            m_phaseFrames = 0;
            return;
        default:
            if (GameSceneManage::getInstance()->getCurrentSceneId() != SCENE_LOGIN) return;
            if (!runscene::shown(runscene::find(runscene::scene(), "loginBtn")) || m_phaseFrames < 30) return;
            // Checked only once the login button is shown, when the log-out has run its course.
            // The names are joined into one message, two of them as "A, B".
            if (const std::vector<std::string> answered = m_givenUp.answeredGivenUp(); !answered.empty()) {
                std::string names;
                for (const std::string& n : answered) names += (names.empty() ? "" : ", ") + n;
                return fail(("the log-out gave up requests the server had answered: " + names).c_str());
            }
            picture("town_logged_out.png", "logged out, the account login");
            moveTo(Step::Done);
    }
}

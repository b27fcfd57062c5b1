#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "PurseCheck.h"
#include "StepDeadline.h"
#include "engine/TouchInjector.h"

class TEvent;

// Asks the local game server (the process of that id) to push something or close the link:
// one real-time signal per request, as the server program takes them.
class ServerNudge {
public:
    enum class Ask { RedPoints = 1, ScrollingNotice = 2, LevelUp = 3, CloseLink = 4, BetterEquipment = 5, Competition = 6,
                     ActivityTries = 7, RedPacket = 8 };

    explicit ServerNudge(int serverPid) : m_pid(serverPid) {}
    bool known() const { return pid() > 0; }
    // The process id: the pid file's when one was set, else the one given.
    int pid() const;
    // A file holding the server's process id, read again at each ask.
    static void setPidFile(std::string path);
    // False with a message when the signal cannot be sent.
    bool ask(Ask what) const;

private:
    int m_pid;
};

// Counts the re-logins that ended (308) while it stands.
class ReloginCount {
public:
    ReloginCount();
    ~ReloginCount();
    ReloginCount(const ReloginCount&) = delete;
    ReloginCount& operator=(const ReloginCount&) = delete;
    int count() const { return m_count; }

private:
    void onReentered(TEvent*) { ++m_count; }
    int m_count = 0;
    TEventHandle<ReloginCount> m_handle{this, &ReloginCount::onReentered};
};

// A run step made of phases, one after the other: each phase does its action once, then
// waits until its condition holds (failing once its wait has run out on both the game and the
// wall clock, see StepDeadline), lets the screen settle and
// pictures it when it names a picture. Main thread only; call eachFrame() after every frame
// once start() was called.
class PhasedRun {
public:
    struct Phase {
        std::string what;              // what the picture shows; also said when it fails
        std::function<bool()> action;  // false: the step fails at once
        std::function<bool()> reached;
        int waitFrames = 600;          // frames of game time, run out on the wall clock too
        int settleFrames = 10;
        std::string picture;           // file in the picture folder; empty: none
        // The action asks the server to push something. A push is the server's to make again:
        // a re-login that comes before it was seen asks again (the server asked may have died
        // before it pushed), and an ask the gone server could not take waits for the re-login.
        bool askAgainAfterRelogin = false;
        // True while the game shows a count-down of its own toward what the phase waits for,
        // timed by the server's clock: the wait is held meanwhile (the game's clock falls behind
        // the server's on a loaded machine). Null: never.
        std::function<bool()> countingDown = nullptr;
        // The purse check. A phase that notes the purse notes what its screen shows before its
        // action and forgets what was said; one that says what its screen says the purse moves by
        // adds it once reached; one that checks the purse is reached only once the shown purse
        // has moved by what was said since the note, and fails naming both when its wait runs out.
        bool notesPurse = false;
        std::function<pursecheck::Purse()> purseSays = nullptr;
        bool checksPurse = false;
        // What the noting phase reads and the checking phase reads again: the topmost screen's
        // gold and diamonds when null.
        pursecheck::Reader purseShown = nullptr;
        // What the screen says before the action (a price beside its buy button), added once the
        // purse is noted, before the action.
        std::function<pursecheck::Purse()> purseSaysBefore = nullptr;
        // A re-login since that earlier phase acted, before this one is reached, plays the
        // phases again from that one (-1: none): the drop may have failed this action's request,
        // or taken away the screen it taps with what the server had pushed.
        int againFromAfterRelogin = -1;
        // The condition must still hold once the phase has settled, as its picture is taken: else
        // the phase waits for it again (a re-login that took it away plays again as above).
        bool holdsWhenPictured = false;
    };
    // The phase with the purse check's part added.
    static Phase notingPurse(Phase phase, pursecheck::Reader shown = nullptr);
    static Phase sayingPurse(Phase phase, std::function<pursecheck::Purse()> says);
    static Phase checkingPurse(Phase phase);
    // A purchase or claim on one screen: the purse noted and `says` read before the action, the
    // phase reached once the screen shows the purse moved by that.
    static Phase buying(Phase phase, pursecheck::Reader shown, std::function<pursecheck::Purse()> says);

    PhasedRun(std::string who, std::string pictureDir);
    PhasedRun(const PhasedRun&) = delete;
    PhasedRun& operator=(const PhasedRun&) = delete;
    // Before start().
    void setPhases(std::vector<Phase> phases) {
        m_phases = std::move(phases);
        m_reloginsAtAct.assign(m_phases.size(), 0);
    }
    // A phase that waits, touching nothing, until the city plays none of its queued
    // animations and no window shrinks away: while either plays, a layer over the city takes
    // every touch.
    static Phase cityAtRest();
    // A phase that waits, touching nothing, until the city's button for `function` is placed:
    // a city built anew (after a way back to the login screens) lays its buttons out over its
    // first frames.
    static Phase cityButtonPlaced(const std::string& button, int function);
    // The city at rest with its purse noted: its gold and diamonds, and what `shown` reads when
    // given instead. Then the city at rest again, checked to show that purse moved by what the
    // screens between said.
    static Phase cityPurseNoted(pursecheck::Reader shown = nullptr);
    static Phase cityPurseChecked();

    void start();
    void eachFrame();
    bool finished() const { return m_failed || m_current >= m_phases.size(); }
    bool succeeded() const { return !m_failed && m_current >= m_phases.size(); }

    // A tap at the node's centre; false when it is not shown.
    bool touch(cocos2d::Node* node, const char* name);
    // A tap at a point of the scene (GL points), said as `name`.
    void touchAt(const cocos2d::Vec2& at, const char* name);
    // A finger put down at `from`, moved to `to` over `moves` even steps and lifted there (GL
    // points), said as `name`. A scrolling list follows only from a finger's second move on.
    void dragAt(const cocos2d::Vec2& from, const cocos2d::Vec2& to, const char* name, int moves = 1);

private:
    void fail(const std::string& what);
    // For a phase that asks again after a re-login: asks again when one came since the ask.
    void askAgain(const Phase& phase);
    // The purse check's part of the current phase's action, and of its being reached.
    bool notePurse(const Phase& phase);
    bool purseMoved(const Phase& phase) const;

    std::string m_who;
    std::string m_pictureDir;
    std::vector<Phase> m_phases;
    size_t m_current = 0;
    bool m_started = false;
    bool m_acted = false;
    bool m_failed = false;
    StepDeadline m_deadline;
    int m_settled = -1;
    int m_noticeFrames = 0;  // frames the settled phase has waited for a notice to fade
    bool m_asked = false;  // the current phase's action was taken
    ReloginCount m_relogins;
    int m_reloginsAtAsk = 0;
    std::vector<int> m_reloginsAtAct;  // by phase, at its last action
    // Goes back to the phase's againFromAfterRelogin when a re-login came since that one acted.
    bool playAgainAfterRelogin(const Phase& phase);
    int m_purseFrames = 0;
    bool m_noteDue = false;  // the waiting phase's purse is noted once one shows
    std::optional<pursecheck::Purse> m_purseBefore;
    pursecheck::Purse m_purseSaid;
    pursecheck::Reader m_purseShown;  // the noting phase's
    cocos2d::TouchInjector m_touches;
};

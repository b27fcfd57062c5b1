/*
 * Plays a list of phases one frame at a time and sends requests to the game server as signals. In
 * eachFrame() a phase acts on its first frame, then waits for its condition, settles, is pictured
 * and hands over to the next. A count of re-logins decides whether a phase asks again or the run
 * goes back to an earlier one. The purse check runs alongside: one phase notes the purse, phases
 * add what their screens say, and a checking phase compares.
 */
#include "CityNoticesRun.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

#include <sys/types.h>

#include "RunScene.h"
#include "inc/GUINode.h"
#include "TownScreensRun.h"
#include "comm/TMessage.h"
#include "modules/tower/MainCityAniManager.h"

namespace {
constexpr int kMsgReentered = 308;

// Built on first use, so it does not depend on the order in which static objects are set up. The
// one path serves every ServerNudge, including those built before it was set.
std::string& pidFile() {
    static std::string path;
    return path;
}

}  // namespace

void ServerNudge::setPidFile(std::string path) { pidFile() = std::move(path); }

int ServerNudge::pid() const {
    if (pidFile().empty()) return m_pid;
    std::ifstream in(pidFile());
    long pid = 0;
    // Zero and negative numbers must not get through, as kill() takes them for process groups
    // rather than one process. Once a file is set, unreadable content gives 0 and not the id from
    // the constructor.
    if (!(in >> pid) || pid < 1 || pid > 4194304) return 0;
    return static_cast<int>(pid);
}

bool ServerNudge::ask(Ask what) const {
    const int process = pid();
    if (process <= 0) return false;
    // RedPoints goes out as SIGRTMIN + 1 and RedPacket as SIGRTMIN + 8, so the enum's values are
    // part of the agreement with the server and cannot be renumbered here alone. Success means the
    // signal was sent, not that the server has acted on it.
    if (::kill(static_cast<pid_t>(process), SIGRTMIN + static_cast<int>(what)) == 0) return true;
    std::fprintf(stderr, "game_client: the game server (process %d) cannot be asked\n", process);
    return false;
}

PhasedRun::PhasedRun(std::string who, std::string pictureDir)
    : m_who(std::move(who)), m_pictureDir(std::move(pictureDir)) {}

void PhasedRun::start() { m_started = true; }

void PhasedRun::eachFrame() {
    if (!m_started || finished()) return;
    Phase& phase = m_phases[m_current];
    if (!m_acted) {
        m_acted = true;
        m_deadline.start(phase.waitFrames);
        m_settled = -1;
        m_reloginsAtAsk = m_relogins.count();
        // Kept apart from m_reloginsAtAsk, which moves on with each repeated ask: this one stays
        // at the phase's last action, so later phases can tell whether a re-login came since.
        m_reloginsAtAct[m_current] = m_reloginsAtAsk;
        m_purseFrames = 0;
        // A phase that only waits notes the purse once one shows (a city built anew lays its
        // interface out over its first frames); one that acts notes it before acting.
        m_noteDue = !notePurse(phase);
        if (m_noteDue && phase.action) return fail(phase.what + ": the purse check found no purse shown to note");
        // A phase without an action counts as asked. A refused action is forgiven only when the
        // run can go back after a re-login or the phase may ask again.
        m_asked = !phase.action || phase.action();
        if (!m_asked && playAgainAfterRelogin(phase)) return;
        if (!m_asked && !phase.askAgainAfterRelogin) return fail(phase.what + ": could not be asked for");
        return;
    }
    if (!phase.countingDown || !phase.countingDown()) m_deadline.tick();
    if (m_settled < 0) {
        if (m_noteDue) m_noteDue = !notePurse(phase);
        const bool reached = (!phase.reached || phase.reached()) && !m_noteDue;
        if (!reached || !purseMoved(phase)) {
            if (!reached && playAgainAfterRelogin(phase)) return;
            if (phase.askAgainAfterRelogin) askAgain(phase);
            // The purse moves with the answer that shows the phase: it is given a while more.
            const bool purseWaited = reached && ++m_purseFrames > pursecheck::kWaitFrames;
            // A condition that holds while the purse has not yet moved leaves this wait by either
            // limit and goes on to the judgement below; a condition that does not hold fails once
            // the deadline has passed.
            if (!m_deadline.passed() && !purseWaited) return;
            if (!reached && m_noteDue) return fail(phase.what + ": the purse check found no purse shown to note");
            if (!reached) return fail(phase.what + (m_asked ? ": not seen in time" : ": could not be asked for"));
        }
        // Once moved as said, or its wait run out: a mismatch is kept and the run plays on.
        if (phase.checksPurse && m_purseBefore) {
            pursecheck::judge(m_who, phase.what, *m_purseBefore, m_purseSaid, m_purseShown());
            // A note serves one check. A later checking phase needs a new note, or notePurse()
            // reports it as missing.
            m_purseBefore.reset();
        }
        m_settled = 0;
    }
    // The count starts in the frame the phase was reached: settleFrames 0 goes on in that same
    // frame, while 2 returns twice and goes on at the third call.
    if (m_settled++ < phase.settleFrames) return;
    if (phase.holdsWhenPictured && phase.reached && !phase.reached()) {
        std::printf("game_client: %s: %s no longer shows as it settled; waiting for it again\n", m_who.c_str(),
                    phase.what.c_str());
        // Back to waiting on what is left of the deadline, which is not started anew.
        m_settled = -1;
        return;
    }
    // A floating notice lies over whatever screen is up, the player's own figure too: a picture
    // is taken once it has faded.
    if (!phase.picture.empty() && runscene::textNoticeFading()) {
        // A notice fades in a second; one played again and again for this long is a fault.
        constexpr int kNoticeFrames = 600;
        if (++m_noticeFrames > kNoticeFrames)
            return fail(phase.what + ": the floating notice \"" +
                        runscene::labelText(runscene::shownTextNotice()->getRegisterNodeByName("desc")) +
                        "\" never faded from its picture");
        return;
    }
    m_noticeFrames = 0;
    // What the screen says is read as it is pictured: amounts that count up have come to rest.
    if (phase.purseSays) {
        const pursecheck::Purse says = phase.purseSays();
        m_purseSaid = m_purseSaid + says;
        std::printf("game_client: %s: purse check: %s says %s\n", m_who.c_str(), phase.what.c_str(),
                    pursecheck::said(says, true).c_str());
    }
    if (!phase.picture.empty() && !runscene::picture(m_pictureDir, phase.picture.c_str(), phase.what.c_str(), m_who.c_str()))
        return fail("no picture");
    ++m_current;
    m_acted = false;
}

bool PhasedRun::playAgainAfterRelogin(const Phase& phase) {
    const int from = phase.againFromAfterRelogin;
    // Going back is allowed to the phase itself or an earlier one. If that phase acted at count 1
    // and the count is now 2, it is played again and then records 2, so one re-login causes one
    // replay.
    if (from < 0 || static_cast<size_t>(from) > m_current || m_relogins.count() == m_reloginsAtAct[static_cast<size_t>(from)])
        return false;
    std::printf("game_client: %s: %s not seen before the re-login; playing again from \"%s\"\n", m_who.c_str(),
                phase.what.c_str(), m_phases[static_cast<size_t>(from)].what.c_str());
    m_current = static_cast<size_t>(from);
    m_acted = false;
    return true;
}

void PhasedRun::askAgain(const Phase& phase) {
    if (m_relogins.count() == m_reloginsAtAsk) return;
    m_reloginsAtAsk = m_relogins.count();
    std::printf("game_client: %s: %s not seen before the re-login; asking the server again\n", m_who.c_str(),
                phase.what.c_str());
    // Called without a null check, so a phase with askAgainAfterRelogin must have an action. If it
    // is refused again, the phase waits on, for another re-login or the deadline.
    m_asked = phase.action();
    m_deadline.start(phase.waitFrames);
}

bool PhasedRun::notePurse(const Phase& phase) {
    // False means a purse is still needed: here a check with nothing noted to compare against.
    // True also covers phases that have nothing to do with the purse.
    if (phase.checksPurse && !phase.notesPurse && !m_purseBefore) return false;
    if (!phase.notesPurse) return true;
    // Kept for the checking phase, so that both readings come from the same reader.
    m_purseShown = phase.purseShown ? phase.purseShown : pursecheck::Reader(pursecheck::shown);
    m_purseBefore = m_purseShown();
    m_purseSaid = {};
    if (m_purseBefore)
        std::printf("game_client: %s: purse check: the screen shows %s\n", m_who.c_str(), pursecheck::said(*m_purseBefore, false).c_str());
    if (m_purseBefore && phase.purseSaysBefore) {
        const pursecheck::Purse says = phase.purseSaysBefore();
        m_purseSaid = m_purseSaid + says;
        std::printf("game_client: %s: purse check: %s says %s\n", m_who.c_str(), phase.what.c_str(),
                    pursecheck::said(says, true).c_str());
    }
    return m_purseBefore.has_value();
}

bool PhasedRun::purseMoved(const Phase& phase) const {
    if (!phase.checksPurse || !m_purseBefore) return true;
    return !pursecheck::disagreement(*m_purseBefore, m_purseSaid, m_purseShown());
}

PhasedRun::Phase PhasedRun::notingPurse(Phase phase, pursecheck::Reader shown) {
    phase.notesPurse = true;
    phase.purseShown = std::move(shown);
    return phase;
}

PhasedRun::Phase PhasedRun::sayingPurse(Phase phase, std::function<pursecheck::Purse()> says) {
    phase.purseSays = std::move(says);
    return phase;
}

PhasedRun::Phase PhasedRun::checkingPurse(Phase phase) {
    phase.checksPurse = true;
    return phase;
}

PhasedRun::Phase PhasedRun::buying(Phase phase, pursecheck::Reader shown, std::function<pursecheck::Purse()> says) {
    phase = checkingPurse(notingPurse(std::move(phase), std::move(shown)));
    // Uses purseSaysBefore because purseSays is added only after the phase has been reached and
    // judged, too late for a phase that checks its own purchase.
    phase.purseSaysBefore = std::move(says);
    return phase;
}

PhasedRun::Phase PhasedRun::cityAtRest() {
    return {"the city at rest", nullptr,
            [] { return fightNS::MainCityAniManager::getInstance()->getCurrentAniState() == 0 && !runscene::windowLeaving(); },
            600, 0, ""};
}

PhasedRun::Phase PhasedRun::cityPurseNoted(pursecheck::Reader shown) {
    return notingPurse(cityAtRest(), std::move(shown));
}

PhasedRun::Phase PhasedRun::cityPurseChecked() {
    Phase phase = checkingPurse(cityAtRest());
    // Renamed so that messages tell it from the plain wait for the city.
    phase.what = "the city at rest, its purse checked";
    return phase;
}

PhasedRun::Phase PhasedRun::cityButtonPlaced(const std::string& button, int function) {
    // `function` is captured by value because the phase is played long after this call has
    // returned.
    return {"the city's " + button + " placed", nullptr,
            [function] {
                bool inMenu = false;
                return cityFunctionButton(function, inMenu) != nullptr;
            },
            600, 0, ""};
}

bool PhasedRun::touch(cocos2d::Node* node, const char* name) { return runscene::touch(m_touches, node, name, m_who.c_str()); }

void PhasedRun::touchAt(const cocos2d::Vec2& at, const char* name) {
    const cocos2d::Vec2 window = m_touches.windowPointFor(at);
    std::printf("game_client: %s: touching %s at (%.0f, %.0f)\n", m_who.c_str(), name, at.x, at.y);
    m_touches.tap(window.x, window.y);
}

void PhasedRun::dragAt(const cocos2d::Vec2& from, const cocos2d::Vec2& to, const char* name, int moves) {
    const cocos2d::Vec2 a = m_touches.windowPointFor(from), b = m_touches.windowPointFor(to);
    std::printf("game_client: %s: dragging %s from (%.0f, %.0f) to (%.0f, %.0f)\n", m_who.c_str(), name, from.x, from.y,
                to.x, to.y);
    m_touches.began(0, a.x, a.y);
    // At least one step, which also keeps the division below from dividing by zero. With 4 moves
    // from x 0 to 100 the finger passes 25, 50, 75 and 100, and is lifted at 100, all within this
    // one call.
    const int steps = moves < 1 ? 1 : moves;
    for (int i = 1; i <= steps; ++i) {
        const cocos2d::Vec2 at = a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps));
        m_touches.moved(0, at.x, at.y);
    }
    m_touches.ended(0, b.x, b.y);
}

// Only records the failure; finished() then turns true and eachFrame() does nothing more, so
// callers return right after it.
void PhasedRun::fail(const std::string& what) {
    std::fprintf(stderr, "game_client: %s: %s\n", m_who.c_str(), what.c_str());
    m_failed = true;
}

ReloginCount::ReloginCount() { TMessage::getInstance()->listenMsg(kMsgReentered, m_handle); }

// The handle points back at this object, so it must be taken off before the object goes.
ReloginCount::~ReloginCount() { TMessage::getInstance()->removeMsg(kMsgReentered, m_handle); }

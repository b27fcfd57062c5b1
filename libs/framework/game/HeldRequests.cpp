#include "game/HeldRequests.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "comm/GameDebugger.h"
#include "comm/ProtoPackTool.h"
#include "comm/SingletonHolder.h"
#include "comm/TMessage.h"
#include "game/AutoLoginManager.h"
#include "game/ServerTool.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr int kLoginRequestId = 1;
constexpr int kEnterGameRequestId = 9;
// Sent from a lost fight's failure screen, and a lost fight is never made anew.
constexpr int kPaidRevive = 88;
}  // namespace

HeldRequests& HeldRequests::instance() { return *SingletonHolder<HeldRequests>::Instance(); }

bool HeldRequests::supersededByRelogin(int id) {
    switch (id) {
        case 1:    // login
        case 3:    // player info
        case 9:    // enter game
        case 13:   // transfer scene
        case 51:   // raid create
        case 597:  // boss-raid create
        case 614:  // raid create
        case 660:  // team raid create
        case 789:  // guild-boss health sync
        case 790:
            return true;
        default:
            return false;
    }
}

bool HeldRequests::battleSync(int id) {
    switch (id) {
        case 15:
        case 17:
        case 20:
        case 438:
        case 440:
        case 684:
        case 686:
        case 688:
            return true;
        default:
            return false;
    }
}

bool HeldRequests::askedAgainUnanswered(int id) {
    switch (id) {
        case 105:  // the mailbox
        case 239:  // the daily quests
        case 253:  // the fighting-capacity hints
        case 356:  // the arena's own detail
        case 637:  // the tower ranking
        case 662:  // the team rooms
        case 676:  // the team room records
        case 725:  // the pets
        case 731:  // the pet bosses
        case 767:  // the carnival's pool, free draws and winners
            return true;
        default:
            return false;
    }
}

HeldRequests::Fate HeldRequests::fateOf(int id, bool written) {
    if (supersededByRelogin(id)) return Fate::Superseded;
    if (id == kPaidRevive) return Fate::Failed;
    if (!written || askedAgainUnanswered(id)) return Fate::SentAgain;
    return Fate::Failed;
}

void HeldRequests::report(int id, Fate fate, const char* why, int times) {
    if (times <= 0) return;
    // One line for them all: a request the server never answers (a health sync) may be out
    // many times over.
    if (times == 1) GameDebugger::sendLog(kLogTag, 0, "request %d out when the link dropped: %s", id, why);
    else GameDebugger::sendLog(kLogTag, 0, "request %d out %d times when the link dropped: %s", id, times, why);
    NoAnswer report{id, fate};
    for (int i = 0; i < times; ++i) TMessage::getInstance()->sendMsg(kMsgNotResent, &report);
}

HeldRequests::Out* HeldRequests::outOf(int id) {
    for (Out& o : m_out)
        if (o.id == id) return &o;
    return nullptr;
}

void HeldRequests::sent(int id, const std::string& body) {
    if (battleSync(id)) return;
    Out* out = outOf(id);
    if (out == nullptr) {
        m_out.push_back(Out{id, 0, std::string()});
        out = &m_out.back();
    }
    ++out->count;
    if (askedAgainUnanswered(id)) out->body = body;
}

void HeldRequests::arrived(int id) {
    if (m_out.empty()) return;
    Out* out = outOf(id - 1);
    if (out == nullptr || --out->count > 0) return;
    m_out.erase(m_out.begin() + (out - m_out.data()));
}

void HeldRequests::setInGame(bool inGame) { m_inGame = inGame; }

bool HeldRequests::holds(int id) const {
    if (!m_reloginUnderway || id == kLoginRequestId || id == kEnterGameRequestId) return false;
    // Held while the link is down, while a new link waits for its login, and while the re-login
    // runs; a link logged in some other way (a new login from the start) sends as it comes.
    ServerTool* endpoint = ServerTool::getInstance();
    const Network* network = endpoint->getNetwork();
    return network == nullptr || !network->isConnected() || !endpoint->m_loginGate.load() ||
           AutoLoginManager::getInstance()->isLoggingIn();
}

bool HeldRequests::keep(int id, std::string body) {
    if (battleSync(id)) return false;
    if (supersededByRelogin(id)) {
        report(id, Fate::Superseded, "the re-login replaces it");
        return false;
    }
    if (fateOf(id, false) == Fate::Failed) {
        report(id, Fate::Failed, "the fight it acts on is not made anew");
        return false;
    }
    if (m_kept.size() >= kMaxKept) {
        const int oldest = m_kept.front().id;
        m_kept.pop_front();
        report(oldest, Fate::Failed, "more than 64 are waiting; the oldest fails");
    }
    m_kept.push_back(Request{id, std::move(body)});
    return true;
}

bool HeldRequests::keeps(int id) const {
    return std::any_of(m_kept.begin(), m_kept.end(), [id](const Request& r) { return r.id == id; });
}

void HeldRequests::onLinkLost(std::vector<Network::Unwritten> unwritten) {
    std::vector<Out> out;
    out.swap(m_out);
    // What is left of `out` was written whole and has no answer.
    for (const Network::Unwritten& u : unwritten) {
        for (Out& o : out)
            if (o.id == u.id && o.count > 0) {
                --o.count;
                break;
            }
    }
    // Out of the game the login screens start again from nothing: no re-login follows.
    if (!m_inGame) {
        for (const Network::Unwritten& u : unwritten)
            if (!battleSync(u.id)) report(u.id, Fate::Failed, "not written; no re-login follows");
        for (const Out& o : out) report(o.id, Fate::Failed, "no answer; no re-login follows", o.count);
        return;
    }
    m_reloginUnderway = true;
    for (Out& o : out) {
        if (o.count <= 0) continue;
        const int id = o.id;
        switch (fateOf(id, true)) {
            case Fate::SentAgain: {
                // One ask is enough; one still queued goes with the unwritten.
                const bool queued = std::any_of(unwritten.begin(), unwritten.end(),
                                                [id](const Network::Unwritten& u) { return u.id == id; });
                if (queued) break;
                GameDebugger::sendLog(kLogTag, 0, "request %d had no answer when the link dropped; asked again after the re-login", id);
                keep(id, std::move(o.body));
                break;
            }
            case Fate::Superseded:
                report(id, Fate::Superseded, "no answer; the re-login replaces it", o.count);
                break;
            case Fate::Failed:
                report(id, Fate::Failed, "no answer; it may or may not have been done", o.count);
                break;
        }
    }
    for (Network::Unwritten& u : unwritten) keep(u.id, std::move(u.body));
}

void HeldRequests::resendAfterRelogin() {
    m_reloginUnderway = false;
    std::deque<Request> kept;
    kept.swap(m_kept);
    ServerTool* endpoint = ServerTool::getInstance();
    for (Request& r : kept) {
        google::protobuf::MessageLite* prototype = ProtoPackTool::getPrototype(r.id);
        std::unique_ptr<google::protobuf::MessageLite> message(prototype != nullptr ? prototype->New() : nullptr);
        if (message == nullptr || !message->ParsePartialFromString(r.body)) {
            report(r.id, Fate::Failed, "kept but cannot be rebuilt");
            continue;
        }
        GameDebugger::sendLog(kLogTag, 0, "request %d sent again after the re-login", r.id);
        if (endpoint->send(r.id, *message) <= 0) report(r.id, Fate::Failed, "refused when sent again");
    }
}

void HeldRequests::dropAll(const char* why) {
    m_reloginUnderway = false;
    std::vector<Out> out;
    out.swap(m_out);
    std::deque<Request> kept;
    kept.swap(m_kept);
    // A link given up with its role: what it never wrote is never sent for another, and a later
    // drop of it has nothing left to report twice.
    if (Network* network = ServerTool::getInstance()->getNetwork()) network->discardUnwritten();
    // Taken out first: a listener may send again. The kept went out before what is on the link.
    for (const Request& r : kept) report(r.id, Fate::Failed, why);
    for (const Out& o : out) report(o.id, Fate::Failed, why, o.count);
}

}  // namespace fightNS

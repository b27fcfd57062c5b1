#include "game/HeldRequests.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "RaidCreateRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ProtoPackTool.h"
#include "comm/SingletonHolder.h"
#include "comm/TMessage.h"
#include "game/AnswerTable.h"
#include "game/AutoLoginManager.h"
#include "game/ServerTool.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr int kLoginRequestId = 1;
constexpr int kEnterGameRequestId = 9;
// Sent from a lost fight's failure screen, and a lost fight is never made anew.
constexpr int kPaidRevive = 88;
constexpr int kRaidCreate = 51;

// The creations of a fight: stage raids (51), boss raids (597, 614), team raids (660).
bool fightCreate(int id) { return id == kRaidCreate || id == 597 || id == 614 || id == 660; }

bool remadeByRelogin(int id, const std::string& body) {
    // The re-login makes one raid: the player's own, of the raid to restore, under 51. A boss
    // raid, a team raid or another player's raid is never made by it.
    const int restore = AutoLoginManager::getInstance()->getRestoreRaidId();
    if (id != kRaidCreate || restore == 0) return false;
    RaidCreateRequest request;
    return request.ParseFromString(body) && request.playerid() == 0 &&
           request.raidid() == static_cast<uint32_t>(restore);
}
}  // namespace

HeldRequests& HeldRequests::instance() { return *SingletonHolder<HeldRequests>::Instance(); }

bool HeldRequests::supersededByRelogin(int id, const std::string& body) {
    switch (id) {
        case 1:    // login
        case 3:    // player info
        case 9:    // enter game
        case 13:   // transfer scene
        case 789:  // guild-boss health sync
        case 790:
            return true;
        default:
            return remadeByRelogin(id, body);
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

HeldRequests::Fate HeldRequests::fateOf(int id, bool written, const std::string& body) {
    if (supersededByRelogin(id, body)) return Fate::Superseded;
    // Sent again, a fight's creation would start a fight the player may no longer want.
    if (id == kPaidRevive || fightCreate(id)) return Fate::Failed;
    if (!written || askedAgainUnanswered(id)) return Fate::SentAgain;
    return Fate::Failed;
}

namespace {

// The answer ids of each request id, from the answer table; and the request ids of each answer.
struct Pairs {
    std::vector<std::vector<int>> answersOf;   // by request id
    std::vector<std::vector<int>> requestsOf;  // by answer id
    Pairs() : answersOf(ProtoPackTool::kMaxMessageId + 1), requestsOf(ProtoPackTool::kMaxMessageId + 1) {
        std::size_t count = 0;
        const AnswerRow* rows = answerRows(count);
        for (std::size_t i = 0; i < count; ++i) {
            for (int request : rows[i].requests) {
                if (request == 0) break;
                answersOf[static_cast<std::size_t>(request)].push_back(rows[i].answer);
                requestsOf[static_cast<std::size_t>(rows[i].answer)].push_back(request);
            }
        }
    }
};

const Pairs& pairs() {
    static const Pairs kPairs;
    return kPairs;
}

bool inTable(int id) { return id > 0 && id <= ProtoPackTool::kMaxMessageId; }

const std::vector<int>& answersOf(int id) {
    static const std::vector<int> kNone;
    return inTable(id) ? pairs().answersOf[static_cast<std::size_t>(id)] : kNone;
}

bool names(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

bool HeldRequests::answered(int id) { return !answersOf(id).empty(); }

void HeldRequests::report(const std::vector<Request>& requests, Fate fate, const char* what) {
    // One line for each id: a request the server never answers may be out many times over.
    std::vector<std::pair<int, int>> counts;
    for (const Request& r : requests) {
        auto it = std::find_if(counts.begin(), counts.end(), [&r](const std::pair<int, int>& c) { return c.first == r.id; });
        if (it == counts.end()) counts.emplace_back(r.id, 1);
        else ++it->second;
    }
    for (const auto& [id, times] : counts) {
        if (times == 1) GameDebugger::sendLog(kLogTag, 0, "request %d %s", id, what);
        else GameDebugger::sendLog(kLogTag, 0, "request %d (%d of them) %s", id, times, what);
    }
    for (const Request& r : requests) {
        NoAnswer report{r.id, fate, r.ticket};
        TMessage::getInstance()->sendMsg(kMsgNotResent, &report);
    }
}

HeldRequests::Ticket HeldRequests::newTicket(int id) {
    const Ticket ticket = m_resendTicket != 0 ? m_resendTicket : ++m_nextTicket;
    auto it = std::find_if(m_newestOf.begin(), m_newestOf.end(), [id](const std::pair<int, Ticket>& e) { return e.first == id; });
    if (it == m_newestOf.end()) m_newestOf.emplace_back(id, ticket);
    else it->second = std::max(it->second, ticket);
    return ticket;
}

HeldRequests::Ticket HeldRequests::newestTicketOf(int id) const {
    auto it = std::find_if(m_newestOf.begin(), m_newestOf.end(), [id](const std::pair<int, Ticket>& e) { return e.first == id; });
    return it == m_newestOf.end() ? 0 : it->second;
}

std::size_t HeldRequests::outCount() const { return m_out.size(); }

bool HeldRequests::heardAll(const Out& o) {
    return hearsOneOf(o.id) ? !o.heard.empty() : o.heard.size() >= answersOf(o.id).size();
}

void HeldRequests::sent(int id, const std::string& body) {
    m_lastTicket = newTicket(id);
    // Never answered, never out: nothing would end it.
    if (battleSync(id) || !answered(id)) return;
    m_out.push_back(Out{m_lastTicket, id, askedAgainUnanswered(id) || fightCreate(id) ? body : std::string(), {}});
}

void HeldRequests::arrived(int id) {
    if (!inTable(id) || m_out.empty()) return;
    const std::vector<int>& requests = pairs().requestsOf[static_cast<std::size_t>(id)];
    if (requests.empty()) return;
    auto it = std::find_if(m_out.begin(), m_out.end(),
                           [&](const Out& o) { return names(requests, o.id) && !names(o.heard, id); });
    if (it == m_out.end()) return;
    it->heard.push_back(id);
    const std::size_t at = static_cast<std::size_t>(it - m_out.begin());
    const int request = it->id;
    const bool ended = heardAll(*it);
    // Those of its id sent before it have heard this answer already, and will hear no more.
    std::vector<Out> left;
    left.reserve(m_out.size());
    for (std::size_t i = 0; i < m_out.size(); ++i) {
        if (m_out[i].id == request && (i < at || (i == at && ended))) continue;
        left.push_back(std::move(m_out[i]));
    }
    m_out.swap(left);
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
    const Ticket ticket = newTicket(id);
    const bool kept = keepRequest(Request{id, std::move(body), ticket});
    m_lastTicket = kept ? ticket : 0;
    return kept;
}

bool HeldRequests::keepRequest(Request r) {
    if (battleSync(r.id)) return false;
    if (supersededByRelogin(r.id, r.body)) {
        // Nobody waits for one the server never answers.
        if (answered(r.id)) report(r, Fate::Superseded, "sent while the link is down: the re-login replaces it");
        return false;
    }
    if (fateOf(r.id, false, r.body) == Fate::Failed) {
        report(r, Fate::Failed, "the fight it acts on is not made anew");
        return false;
    }
    if (m_kept.size() >= kMaxKept) {
        Request oldest = std::move(m_kept.front());
        m_kept.pop_front();
        report(oldest, Fate::Failed, "kept while the link is down: more than 64 are waiting; the oldest fails");
    }
    m_kept.push_back(std::move(r));
    return true;
}

bool HeldRequests::keeps(int id) const {
    return std::any_of(m_kept.begin(), m_kept.end(), [id](const Request& r) { return r.id == id; });
}

void HeldRequests::onLinkLost(std::vector<Network::Unwritten> unwritten) {
    std::vector<Out> out;
    out.swap(m_out);
    // What was queued and not written whole never reached the server; the rest of `out` was
    // written whole and has not heard all its answers.
    auto isUnwritten = [&unwritten](Ticket t) {
        return std::any_of(unwritten.begin(), unwritten.end(), [t](const Network::Unwritten& u) { return u.ticket == t; });
    };
    std::vector<Request> written[3];  // by fate
    for (Out& o : out) {
        if (isUnwritten(o.ticket)) continue;
        const Fate fate = m_inGame ? fateOf(o.id, true, o.body) : Fate::Failed;
        written[static_cast<int>(fate)].push_back(Request{o.id, std::move(o.body), o.ticket});
    }
    // Out of the game the login screens start again from nothing: no re-login follows.
    if (!m_inGame) {
        std::vector<Request> lost;
        for (Network::Unwritten& u : unwritten)
            if (answered(u.id)) lost.push_back(Request{u.id, std::move(u.body), u.ticket});
        report(lost, Fate::Failed, "not written when the link dropped; no re-login follows");
        report(written[static_cast<int>(Fate::Failed)], Fate::Failed,
               "had no answer when the link dropped; no re-login follows");
        return;
    }
    m_reloginUnderway = true;
    for (Request& r : written[static_cast<int>(Fate::SentAgain)]) {
        // One ask is enough: one still queued or kept asks for it, and this one's sender hears
        // that it is replaced.
        const int id = r.id;
        if (keeps(id) ||
            std::any_of(unwritten.begin(), unwritten.end(), [id](const Network::Unwritten& u) { return u.id == id; })) {
            report(r, Fate::Superseded, "had no answer when the link dropped; a newer ask replaces it");
            continue;
        }
        GameDebugger::sendLog(kLogTag, 0, "request %d had no answer when the link dropped; asked again after the re-login", id);
        keepRequest(std::move(r));
    }
    report(written[static_cast<int>(Fate::Superseded)], Fate::Superseded,
           "had no answer when the link dropped; the re-login replaces it");
    report(written[static_cast<int>(Fate::Failed)], Fate::Failed,
           "had no answer when the link dropped; it may or may not have been done");
    for (Network::Unwritten& u : unwritten) keepRequest(Request{u.id, std::move(u.body), u.ticket});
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
            report(r, Fate::Failed, "kept over a drop cannot be rebuilt");
            continue;
        }
        GameDebugger::sendLog(kLogTag, 0, "request %d sent again after the re-login", r.id);
        // The request keeps its ticket: its sender still knows it by that.
        m_resendTicket = r.ticket;
        const int result = endpoint->send(r.id, *message);
        m_resendTicket = 0;
        if (result <= 0) report(r, Fate::Failed, "kept over a drop was refused when sent again");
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
    std::vector<Request> given(std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
    for (Out& o : out) given.push_back(Request{o.id, std::move(o.body), o.ticket});
    const std::string what = std::string("given up: ") + why;
    report(given, Fate::Failed, what.c_str());
}

}  // namespace fightNS

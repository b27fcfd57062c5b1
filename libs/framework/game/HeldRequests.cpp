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
}  // namespace

HeldRequests& HeldRequests::instance() { return *SingletonHolder<HeldRequests>::Instance(); }

bool HeldRequests::supersededByRelogin(int id) {
    switch (id) {
        case 1:    // login
        case 3:    // player info
        case 9:    // enter game
        case 13:   // transfer scene
        case 51:   // raid create
        case 15:   // battle synchronisation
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
            return true;
        default:
            return false;
    }
}

void HeldRequests::sent(int id, const std::string& body) {
    if (!askedAgainUnanswered(id)) return;
    for (Request& r : m_unanswered) {
        if (r.id == id) {
            r.body = body;
            return;
        }
    }
    m_unanswered.push_back(Request{id, body});
}

void HeldRequests::arrived(int id) {
    if (m_unanswered.empty()) return;
    m_unanswered.erase(std::remove_if(m_unanswered.begin(), m_unanswered.end(),
                                      [id](const Request& r) { return r.id + 1 == id; }),
                       m_unanswered.end());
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

void HeldRequests::keep(int id, std::string body) {
    if (m_kept.size() >= kMaxKept) {
        GameDebugger::sendLog(kLogTag, 0, "request %d kept over the dropped link is dropped: more than %d are waiting",
                              m_kept.front().id, static_cast<int>(kMaxKept));
        m_kept.pop_front();
    }
    m_kept.push_back(Request{id, std::move(body)});
}

void HeldRequests::onLinkLost(std::vector<Network::Unwritten> unwritten) {
    std::vector<Request> unanswered;
    unanswered.swap(m_unanswered);
    // Out of the game the login screens start again from nothing: no re-login follows.
    if (!m_inGame) {
        for (const Network::Unwritten& u : unwritten)
            GameDebugger::sendLog(kLogTag, 0, "request %d was not written before the link dropped; dropped", u.id);
        return;
    }
    m_reloginUnderway = true;
    // Those still queued are among the unwritten, kept once.
    for (Request& r : unanswered) {
        const bool queued = std::any_of(unwritten.begin(), unwritten.end(),
                                        [&r](const Network::Unwritten& u) { return u.id == r.id; });
        if (queued) continue;
        GameDebugger::sendLog(kLogTag, 0, "request %d had no answer when the link dropped; asked again after the re-login", r.id);
        keep(r.id, std::move(r.body));
    }
    for (Network::Unwritten& u : unwritten) keep(u.id, std::move(u.body));
}

void HeldRequests::resendAfterRelogin() {
    m_reloginUnderway = false;
    std::deque<Request> kept;
    kept.swap(m_kept);
    ServerTool* endpoint = ServerTool::getInstance();
    for (Request& r : kept) {
        if (supersededByRelogin(r.id)) {
            GameDebugger::sendLog(kLogTag, 0, "request %d did not reach the server before the link dropped; the re-login replaces it",
                                  r.id);
            int id = r.id;
            TMessage::getInstance()->sendMsg(kMsgNotResent, &id);
            continue;
        }
        google::protobuf::MessageLite* prototype = ProtoPackTool::getPrototype(r.id);
        std::unique_ptr<google::protobuf::MessageLite> message(prototype != nullptr ? prototype->New() : nullptr);
        if (message == nullptr || !message->ParsePartialFromString(r.body)) {
            GameDebugger::sendLog(kLogTag, 0, "request %d kept over the dropped link cannot be rebuilt; dropped", r.id);
            int id = r.id;
            TMessage::getInstance()->sendMsg(kMsgNotResent, &id);
            continue;
        }
        GameDebugger::sendLog(kLogTag, 0, "request %d sent again after the re-login", r.id);
        endpoint->send(r.id, *message);
    }
}

void HeldRequests::dropAll(const char* why) {
    m_reloginUnderway = false;
    m_unanswered.clear();
    for (const Request& r : m_kept)
        GameDebugger::sendLog(kLogTag, 0, "request %d kept over the dropped link is dropped: %s", r.id, why);
    m_kept.clear();
}

}  // namespace fightNS

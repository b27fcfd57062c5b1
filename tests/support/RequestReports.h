#pragma once
// What a screen holding a request out hears from the link in the tests of its request lock: the
// request's report after a drop, and an answer the local server sends by hand.
#include <cstdint>

#include "LocalGameServer.h"
#include "comm/TMessage.h"
#include "framework/game/LinkFixture.h"
#include "game/HeldRequests.h"
#include "game/ServerTool.h"

// The report the link gives a request of `id` that was out at a drop and will not be sent again:
// it names the ticket of the newest request of `id` the endpoint took, the one under test.
inline void reportNoAnswer(int id, fightNS::HeldRequests::Fate fate = fightNS::HeldRequests::Fate::Failed) {
    fightNS::HeldRequests::NoAnswer report{id, fate, fightNS::HeldRequests::instance().newestTicketOf(id)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &report);
}

// What comes after a first tap, before a second: nothing, a refusal the screen hears, or the
// request's report after a drop.
enum class SecondTapAfter { Nothing, Refusal, Failed, Superseded };

// Gives `id` its report after a drop when `first` ended in one.
inline void reportIfDropped(SecondTapAfter first, int id) {
    if (first == SecondTapAfter::Failed) reportNoAnswer(id);
    if (first == SecondTapAfter::Superseded) reportNoAnswer(id, fightNS::HeldRequests::Fate::Superseded);
}

// How the server answers a first tap that `after` follows: a refusal is answered, the rest wait.
inline AnswerMode firstTapMode(SecondTapAfter after) {
    return after == SecondTapAfter::Refusal ? AnswerMode::Normal : AnswerMode::Withhold;
}

// Has `server` send `answer` under `id` and runs `pump` (a fixture's, taking the condition) until
// the client has dispatched it; false when it was not sent or not heard.
template <class Pump>
bool answerHeard(LocalGameServer& server, uint16_t id, const google::protobuf::MessageLite& answer, Pump pump) {
    DispatchRecorder heard;
    heard.listen(id);
    return server.sendMessage(id, answer) && pump([&] { return !heard.withId(id).empty(); });
}

// The fates of a first spending tap and the requests the server holds after a second: one while
// the first is out, two once it ended.
struct SecondTapCase {
    const char* name;
    SecondTapAfter after;
    size_t sentAfterTwo;
};
inline constexpr SecondTapCase kSecondTapCases[] = {
    {"unanswered", SecondTapAfter::Nothing, 1u},
    {"refused", SecondTapAfter::Refusal, 2u},
    {"failed at a drop", SecondTapAfter::Failed, 2u},
    {"superseded at a drop", SecondTapAfter::Superseded, 2u},
};

// While it lives the endpoint refuses every send but the login's, as it does after a re-login the
// server refused (ServerTool::send returns 0): the gate closed and no re-login under way, so
// nothing is kept to be sent again. The gate is as before once it goes.
class LoginGateClosed {
public:
    LoginGateClosed() : was_(ServerTool::getInstance()->m_loginGate.load()) {
        fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
        if (held.reloginUnderway()) held.dropAll("a test closed the login gate");
        ServerTool::getInstance()->m_loginGate.store(false);
    }
    ~LoginGateClosed() { ServerTool::getInstance()->m_loginGate.store(was_); }
    LoginGateClosed(const LoginGateClosed&) = delete;
    LoginGateClosed& operator=(const LoginGateClosed&) = delete;

private:
    bool was_;
};

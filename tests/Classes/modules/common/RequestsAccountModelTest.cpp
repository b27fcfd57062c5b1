// The account of requests against a small reference model of its own: a seeded random walk of
// sends (every id of the answer table, requests no answer names, battle syncs), writes, answers
// in any order the server may write them, drops before a request is written, once it is written
// and after its answer, re-logins accepted, refused and met by a closed login gate, sends the
// gate refuses, log-ins and log-outs. Screens hold their requests in RequestsOut and RequestLock
// as the real ones do. At every step: the reports are exactly the model's, each naming the
// ticket its screen holds with the model's fate; the requests out and kept are the model's;
// every lock is shut exactly while its request is out. At the end: every ticket ended exactly
// once, every lock opened once per request, nothing is out after the log-out.
//
// ./test runs the seeds of kSeeds, kSteps steps each. A longer run by hand:
//   REQUESTS_MODEL_SEEDS=200 REQUESTS_MODEL_STEPS=20000 ./modules_tests --gtest_filter='RequestsModel*'
// walks seeds 1000, 1001, ... as many as asked, instead of the fixed ones.
#include <gtest/gtest.h>
#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "comm/ProtoPackTool.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "game/AnswerTable.h"
#include "game/HeldRequests.h"
#include "game/ServerTool.h"
#include "modules/common/RequestLock.h"
#include "modules/common/RequestsOut.h"

namespace {

using fightNS::HeldRequests;
using Fate = HeldRequests::Fate;
using Ticket = HeldRequests::Ticket;

constexpr unsigned kSeeds[] = {1, 2, 3, 5, 8, 13, 21, 34};
constexpr int kSteps = 6000;
constexpr std::size_t kCap = 64;  // kept requests beyond it fail, oldest first

// What the server writes for each request id: every row naming it, but the town boss ranking
// comes under one of its two.
struct ServerTable {
    std::map<int, std::vector<int>> answersOf;
    ServerTable() {
        std::size_t count = 0;
        const fightNS::AnswerRow* rows = fightNS::answerRows(count);
        for (std::size_t i = 0; i < count; ++i)
            for (int request : rows[i].requests)
                if (request != 0) answersOf[request].push_back(rows[i].answer);
    }
    bool answers(int id) const { return answersOf.count(id) != 0; }
};
const ServerTable& table() {
    static const ServerTable t;
    return t;
}
// Answered under 604 by one server and under 608 by another: a walk's server is one of them.
// Under 608 the walk asks no boss ranking (603): which of the two a 604 answers would not show.
constexpr int kEitherAnswer = 607;
constexpr int kBossRanking = 603;
const std::set<int> kSyncs = {15, 17, 20, 438, 440, 684, 686, 688};
const std::vector<int> kNeverAnswered = {15, 17, 20, 438, 440, 684, 686, 688, 110, 437, 737, 789};
// Ids that share answers, answer twice, are superseded, fail, are asked again, or are kept.
const std::vector<int> kHot = {26, 401, 194, 196, 400, 603, 607, 177, 179, 597, 614, 105, 239,
                               88, 224, 272, 3, 13, 51, 660, 790, 159, 23};
// The model's own fates at a drop. The walk never sets a raid to restore, so no fight's
// creation is made anew by the re-login: each fails.
const std::set<int> kRemadeByRelogin = {1, 3, 9, 13, 789, 790};
const std::set<int> kFailWhateverHappened = {88, 51, 597, 614, 660};
const std::set<int> kAskedAgain = {105, 239, 253, 356, 637, 662, 676, 725, 731, 767};
bool modelSuperseded(int id) { return kRemadeByRelogin.count(id) != 0; }
Fate modelFate(int id, bool written) {
    if (modelSuperseded(id)) return Fate::Superseded;
    if (kFailWhateverHappened.count(id) != 0) return Fate::Failed;
    return !written || kAskedAgain.count(id) != 0 ? Fate::SentAgain : Fate::Failed;
}
// Their sends go through a screen's RequestLock; the others through a RequestsOut.
const std::set<int> kLocked = {196, 400, 159};

struct Report {
    Ticket ticket;
    Fate fate;
    bool operator<(const Report& o) const { return ticket < o.ticket || (ticket == o.ticket && fate < o.fate); }
    bool operator==(const Report& o) const { return ticket == o.ticket && fate == o.fate; }
};

std::string show(const std::vector<Report>& reports) {
    std::ostringstream s;
    for (const Report& r : reports) s << r.ticket << ":" << static_cast<int>(r.fate) << " ";
    return s.str();
}

// The model: where each request is, and what the server still writes for it.
enum class Where { Queued, Read, Kept, Gone };
struct Req {
    int id;
    Ticket ticket;
    Where where;
    std::vector<int> due;  // answers the server has yet to write (once read)
    bool screen;           // its screen holds it (the send returned a length)
    int ends = 0;          // answered or reported
    bool reported = false;
    int opens = 0;         // its lock opened (locked ids)
    int screenReports = 0;
};

class Walk {
public:
    Walk(unsigned seed, int steps) : m_rng(seed), m_steps(steps), m_townRankingAnswer(seed % 2 == 0 ? 604 : 608) {
        // The login and the enter-game request are the re-login's own.
        for (const auto& row : table().answersOf)
            if (row.first != 1 && row.first != 9 && ProtoPackTool::getPrototype(row.first) != nullptr) m_ids.push_back(row.first);
        for (int id : kNeverAnswered)
            if (ProtoPackTool::getPrototype(id) != nullptr) m_ids.push_back(id);
        for (int id : kLocked) {
            auto lock = std::make_unique<fightNS::RequestLock>();
            lock->onNoAnswer([this](const HeldRequests::NoAnswer& r) { onLockReport(r); });
            m_locks[id] = std::move(lock);
        }
        TMessage::getInstance()->listenMsg(HeldRequests::kMsgNotResent, m_handle);
    }
    ~Walk() { TMessage::getInstance()->removeMsg(HeldRequests::kMsgNotResent, m_handle); }

    void run() {
        for (m_step = 0; m_step < m_steps && !::testing::Test::HasFatalFailure(); ++m_step) {
            step();
            check();
        }
        // The walk ends on the login screens, wherever it was.
        tool()->m_loginGate.store(false);
        giveUpAll("the walk is over");
        EXPECT_EQ(held().outCount(), 0u);
        EXPECT_TRUE(held().kept().empty());
        check();
        finalCheck();
    }

private:
    HeldRequests& held() { return HeldRequests::instance(); }
    ServerTool* tool() { return ServerTool::getInstance(); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(int percent) { return pick(100) < percent; }

    void step() {
        const int r = pick(1000);
        if (r < 300) send();
        else if (r < 540) write();
        else if (r < 940) answer();
        else if (r < 955) drop();
        else if (r < 975) relogin();
        else if (r < 978) logOut();
        else if (r < 990) logIn();
        else if (r < 993) gate(false);
        else gate(true);
    }

    // --- the operations, each done on the code and on the model ---

    void send() {
        const int id = chance(60) ? kHot[static_cast<std::size_t>(pick(static_cast<int>(kHot.size())))]
                                  : m_ids[static_cast<std::size_t>(pick(static_cast<int>(m_ids.size())))];
        if (ProtoPackTool::getPrototype(id) == nullptr || (id == kBossRanking && m_townRankingAnswer == 608)) return;
        const bool locked = kLocked.count(id) != 0;
        const std::size_t index = m_reqs.size();
        if (locked && lockHeld(id)) {
            const Ticket before = held().newestTicket();
            EXPECT_FALSE(sendOnCode(id, index)) << where() << "a shut lock sent " << id;
            EXPECT_EQ(held().newestTicket(), before) << where();
            return;
        }
        if (!m_relogin && !m_gate) {
            const Ticket before = held().newestTicket();
            EXPECT_FALSE(sendOnCode(id, index)) << where() << "the closed gate took " << id;
            EXPECT_EQ(held().newestTicket(), before) << where();
            return;
        }
        const Ticket before = held().newestTicket();
        m_reqs.push_back(Req{id, 0, Where::Gone, {}, false});
        const bool taken = sendOnCode(id, index);
        Req& q = m_reqs[index];
        q.ticket = held().newestTicket();
        ASSERT_EQ(q.ticket, before + 1) << where() << "no ticket for " << id;
        bool expectTaken = true;
        if (m_relogin) {
            expectTaken = keepInModel(index);
        } else {
            q.where = Where::Queued;
            m_link.push_back(index);
        }
        EXPECT_EQ(taken, expectTaken) << where() << id;
        q.screen = taken;
    }

    // The screen's send; true when its screen holds the request.
    bool sendOnCode(int id, std::size_t index) {
        std::unique_ptr<google::protobuf::MessageLite> message(ProtoPackTool::getPrototype(id)->New());
        if (kLocked.count(id) != 0) {
            // A send the endpoint refuses is told to its screen once, at once, naming no ticket.
            fightNS::RequestLock& lock = *m_locks[id];
            const bool wasLocked = lock.locked();
            const int refusalsBefore = m_refusalsHeard;
            const bool sent = lock.send(id, *message);
            EXPECT_EQ(m_refusalsHeard - refusalsBefore, !wasLocked && !sent ? 1 : 0) << where() << "the refusal of " << id;
            return sent;
        }
        const int result = tool()->send(id, *message);
        if (table().answers(id)) outOf(id).sent(result, static_cast<int>(index));
        return result > 0;
    }

    // A request met while the re-login is under way (sent, or unwritten at a drop): kept, or
    // reported at once. True when it is kept.
    bool keepInModel(std::size_t index) {
        Req& q = m_reqs[index];
        q.where = Where::Gone;
        if (isSync(q.id)) return false;
        if (modelSuperseded(q.id)) {
            if (table().answers(q.id)) expect(index, Fate::Superseded);
            return false;
        }
        if (modelFate(q.id, false) == Fate::Failed) {
            expect(index, Fate::Failed);
            return false;
        }
        if (m_kept.size() >= kCap) {
            expect(m_kept.front(), Fate::Failed);
            m_reqs[m_kept.front()].where = Where::Gone;
            m_kept.erase(m_kept.begin());
        }
        q.where = Where::Kept;
        m_kept.push_back(index);
        return true;
    }

    // The socket writes the oldest frame queued; the server reads it.
    void write() {
        auto it = std::find_if(m_link.begin(), m_link.end(), [this](std::size_t i) { return m_reqs[i].where == Where::Queued; });
        if (it == m_link.end()) return;
        Req& q = m_reqs[*it];
        q.where = Where::Read;
        auto row = table().answersOf.find(q.id);
        if (row == table().answersOf.end()) {
            q.where = Where::Gone;  // never answered: never out
            m_link.erase(it);
            return;
        }
        q.due = row->second;
        if (q.id == kEitherAnswer) q.due = {m_townRankingAnswer};
    }

    // The server writes one answer it may write now: the requests of one id are answered whole
    // in the order read, and one answer id is written in the order its requests were read.
    void answer() {
        std::vector<std::pair<std::size_t, int>> may;
        for (std::size_t at = 0; at < m_link.size(); ++at) {
            const Req& q = m_reqs[m_link[at]];
            if (q.where != Where::Read) continue;
            for (int a : q.due) {
                bool blocked = false;
                for (std::size_t before = 0; before < at && !blocked; ++before) {
                    const Req& o = m_reqs[m_link[before]];
                    if (o.where != Where::Read) continue;
                    blocked = (o.id == q.id && !o.due.empty()) || std::count(o.due.begin(), o.due.end(), a) != 0;
                }
                if (!blocked) may.emplace_back(at, a);
            }
        }
        if (may.empty()) return;
        const auto [at, a] = may[static_cast<std::size_t>(pick(static_cast<int>(may.size())))];
        const std::size_t index = m_link[at];
        Req& q = m_reqs[index];
        q.due.erase(std::find(q.due.begin(), q.due.end(), a));
        held().arrived(a);
        if (!q.due.empty()) return;
        ++q.ends;
        q.where = Where::Gone;
        m_link.erase(m_link.begin() + static_cast<std::ptrdiff_t>(at));
        // Its screen hears its last answer.
        if (kLocked.count(q.id) != 0) {
            EXPECT_TRUE(m_locks[q.id]->locked()) << where();
            m_locks[q.id]->release();
            ++q.opens;
        } else {
            int value = -1;
            ASSERT_TRUE(outOf(q.id).takeAnswered(value)) << where() << "no value out for " << q.id;
            EXPECT_EQ(value, static_cast<int>(index)) << where() << "answer of " << q.id << " given to another";
        }
    }

    void drop() {
        if (!m_up) return;
        m_up = false;
        std::vector<Network::Unwritten> unwritten;
        std::vector<std::size_t> lost, written;
        for (std::size_t i : m_link) {
            const Req& q = m_reqs[i];
            if (q.where == Where::Queued) {
                unwritten.push_back(Network::Unwritten{q.id, std::string(), q.ticket});
                lost.push_back(i);
            } else if (q.where == Where::Read) {
                written.push_back(i);
            }
        }
        m_link.clear();
        if (!m_inGame) {
            // The login screens connect anew: nothing goes out before the next login.
            m_gate = false;
            tool()->m_loginGate.store(false);
            for (std::size_t i : lost)
                if (table().answers(m_reqs[i].id)) expect(i, Fate::Failed);
            for (std::size_t i : written) expect(i, Fate::Failed);
            for (std::size_t i : lost) m_reqs[i].where = Where::Gone;
            for (std::size_t i : written) m_reqs[i].where = Where::Gone;
        } else {
            m_relogin = true;
            std::vector<std::size_t> again;
            for (std::size_t i : written) {
                Req& q = m_reqs[i];
                q.where = Where::Gone;
                const Fate fate = modelFate(q.id, true);
                if (fate == Fate::SentAgain) {
                    again.push_back(i);
                } else {
                    expect(i, fate);
                }
            }
            for (std::size_t i : again) {
                const int id = m_reqs[i].id;
                const bool another =
                    std::any_of(m_kept.begin(), m_kept.end(), [&](std::size_t k) { return m_reqs[k].id == id; }) ||
                    std::any_of(lost.begin(), lost.end(), [&](std::size_t k) { return m_reqs[k].id == id; });
                if (another) expect(i, Fate::Superseded);
                else keepInModel(i);
            }
            for (std::size_t i : lost) keepInModel(i);
        }
        held().onLinkLost(std::move(unwritten));
    }

    // The re-login after a drop: refused by the server, entered with the kept sent again, or
    // entered while the gate of a newer link is closed, so that every resend is refused.
    void relogin() {
        if (m_up || !m_relogin) return;
        const int way = pick(4);
        if (way == 0) {
            tool()->m_loginGate.store(false);
            giveUpAll("the re-login was refused");
            return;
        }
        m_up = true;
        m_relogin = false;
        m_gate = way != 1;
        tool()->m_loginGate.store(m_gate);
        for (std::size_t i : m_kept) {
            if (m_gate) {
                m_reqs[i].where = Where::Queued;
                m_link.push_back(i);
            } else {
                m_reqs[i].where = Where::Gone;
                expect(i, Fate::Failed);
            }
        }
        m_kept.clear();
        held().enteredGame();
        held().resendAfterRelogin();
    }

    void logOut() {
        if (!m_inGame) return;
        tool()->m_loginGate.store(false);
        giveUpAll("back to the login screens");
        EXPECT_EQ(held().outCount(), 0u) << where();
        EXPECT_TRUE(held().kept().empty()) << where();
    }

    // Back to the login screens: every request out, kept or on the link, fails once.
    void giveUpAll(const char* why) {
        for (std::size_t i : m_kept) expect(i, Fate::Failed);
        for (std::size_t i : m_link)
            if (table().answers(m_reqs[i].id)) expect(i, Fate::Failed);
        for (std::size_t i : m_kept) m_reqs[i].where = Where::Gone;
        for (std::size_t i : m_link) m_reqs[i].where = Where::Gone;
        m_kept.clear();
        m_link.clear();
        m_up = false;
        m_gate = false;
        m_relogin = false;
        m_inGame = false;
        held().dropAll(why);
        held().setInGame(false);
    }

    // A new link from the login screens, logged in, and the game entered (or not yet).
    void logIn() {
        if (m_inGame || m_relogin) return;
        if (!m_up) {
            // The login screens dropped what the last link had; nothing of it is answered.
            m_up = true;
        }
        m_gate = true;
        tool()->m_loginGate.store(true);
        if (chance(80)) {
            m_inGame = true;
            held().setInGame(true);
        }
    }

    // A fresh connect closes the gate until its login goes out.
    void gate(bool open) {
        if (!m_up || m_relogin) return;
        m_gate = open;
        tool()->m_loginGate.store(open);
    }

    // --- what the code told, against the model ---

    void expect(std::size_t index, Fate fate) {
        m_expected.push_back(Report{m_reqs[index].ticket, fate});
        ++m_reqs[index].ends;
        m_reqs[index].reported = true;
    }

    void onReport(TEvent* event) {
        const auto* r = static_cast<const HeldRequests::NoAnswer*>(event->data);
        m_heard.push_back(Report{r->ticket, r->fate});
    }

    Req* byTicket(Ticket t) {
        auto it = std::find_if(m_reqs.begin(), m_reqs.end(), [t](const Req& q) { return q.ticket == t; });
        return it == m_reqs.end() ? nullptr : &*it;
    }

    void onLockReport(const HeldRequests::NoAnswer& r) {
        if (r.ticket == 0) {
            ++m_refusalsHeard;
            return;
        }
        Req* q = byTicket(r.ticket);
        ASSERT_NE(q, nullptr) << where() << "a lock heard an unknown ticket";
        ++q->opens;
    }

    fightNS::RequestsOut& outOf(int id) {
        auto& out = m_outs[id];
        if (!out) {
            out = std::make_unique<fightNS::RequestsOut>(id);
            out->onNoAnswer([this](const HeldRequests::NoAnswer& r, int value) {
                ASSERT_GE(value, 0);
                Req& q = m_reqs[static_cast<std::size_t>(value)];
                EXPECT_EQ(q.ticket, r.ticket) << where() << "a screen's report named another ticket";
                ++q.screenReports;
            });
        }
        return *out;
    }

    bool lockHeld(int id) const {
        return std::any_of(m_reqs.begin(), m_reqs.end(), [id](const Req& q) {
            return q.id == id && q.screen && q.ends == 0;
        });
    }
    static bool isSync(int id) { return kSyncs.count(id) != 0; }

    std::string where() const {
        return "step " + std::to_string(m_step) + ": ";
    }

    void check() {
        std::sort(m_heard.begin(), m_heard.end());
        std::sort(m_expected.begin(), m_expected.end());
        ASSERT_EQ(m_heard, m_expected) << where() << "heard " << show(m_heard) << "expected " << show(m_expected);
        m_heard.clear();
        m_expected.clear();
        std::size_t out = 0;
        for (std::size_t i : m_link) out += table().answers(m_reqs[i].id) ? 1 : 0;
        ASSERT_EQ(held().outCount(), out) << where();
        std::vector<Ticket> kept;
        for (const auto& r : held().kept()) kept.push_back(r.ticket);
        std::vector<Ticket> model;
        for (std::size_t i : m_kept) model.push_back(m_reqs[i].ticket);
        ASSERT_EQ(kept, model) << where();
        for (const auto& [id, lock] : m_locks) ASSERT_EQ(lock->locked(), lockHeld(id)) << where() << "lock of " << id;
        for (const Req& q : m_reqs) ASSERT_LE(q.ends, 1) << where() << "ticket " << q.ticket << " ended twice";
    }

    void finalCheck() {
        EXPECT_EQ(held().outCount(), 0u);
        EXPECT_TRUE(held().kept().empty());
        for (const Req& q : m_reqs) {
            if (!table().answers(q.id) && q.ends == 0) continue;  // never out
            if (isSync(q.id)) continue;
            EXPECT_EQ(q.ends, 1) << "ticket " << q.ticket << " of " << q.id;
            if (q.screen && kLocked.count(q.id) != 0) {
                EXPECT_EQ(q.opens, 1) << "lock of ticket " << q.ticket;
            }
            if (q.screen && kLocked.count(q.id) == 0 && table().answers(q.id) && q.reported) {
                EXPECT_EQ(q.screenReports, 1) << "screen of ticket " << q.ticket;
            }
        }
        for (const auto& [id, out] : m_outs) EXPECT_EQ(out->size(), 0u) << "a screen still holds a request of " << id;
    }

    std::mt19937 m_rng;
    int m_steps;
    int m_step = 0;
    const int m_townRankingAnswer;
    std::vector<int> m_ids;
    std::vector<Req> m_reqs;         // by index, the value its screen holds
    std::vector<std::size_t> m_link;  // queued and read, in the order sent on this link
    std::vector<std::size_t> m_kept;  // in the order they go out again
    bool m_up = false, m_gate = false, m_relogin = false, m_inGame = false;
    std::vector<Report> m_heard, m_expected;
    std::map<int, std::unique_ptr<fightNS::RequestsOut>> m_outs;
    std::map<int, std::unique_ptr<fightNS::RequestLock>> m_locks;
    int m_refusalsHeard = 0;  // refused sends its locks told
    TEventHandle<Walk> m_handle{this, &Walk::onReport};
};

class RequestsModel : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        ServerTool::getInstance()->m_main_thread_id = std::this_thread::get_id();
        // No link: what the walk sends stays in the endpoint's queue, which the log-outs forget.
        ASSERT_FALSE(ServerTool::getInstance()->getNetwork()->isConnected());
        ServerTool::getInstance()->m_loginGate.store(false);
        HeldRequests::instance().dropAll("model starts");
        HeldRequests::instance().setInGame(false);
    }
    void TearDown() override {
        HeldRequests::instance().dropAll("model over");
        HeldRequests::instance().setInGame(false);
        ServerTool::getInstance()->m_loginGate.store(false);
    }
};

TEST_P(RequestsModel, EveryTicketEndsOnceAsTheModelSays) {
    const char* steps = std::getenv("REQUESTS_MODEL_STEPS");
    Walk walk(GetParam(), steps != nullptr ? std::max(1, std::atoi(steps)) : kSteps);
    walk.run();
}

std::vector<unsigned> seeds() {
    const char* extra = std::getenv("REQUESTS_MODEL_SEEDS");
    if (extra == nullptr) return std::vector<unsigned>(std::begin(kSeeds), std::end(kSeeds));
    std::vector<unsigned> out;
    for (int i = 0; i < std::max(1, std::atoi(extra)); ++i) out.push_back(1000u + static_cast<unsigned>(i));
    return out;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RequestsModel, ::testing::ValuesIn(seeds()),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

}  // namespace

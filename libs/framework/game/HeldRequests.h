#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "comm/Network.h"

namespace fightNS {

// What becomes of every request that was out when the link dropped: queued and not written
// whole, written whole with no answer yet, or sent while the link was down or the re-login
// under way (only the login and the enter-game request go out then). Each ends in exactly one
// of three ways, by its id:
//
//   ids                                   never reached the server     written, no answer yet
//   ------------------------------------  ---------------------------  ----------------------
//   1 login, 9 enter game                 the re-login sends its own   superseded
//   3 player info, 13 transfer scene,     superseded                   superseded
//   789, 790 guild-boss health sync
//   51 raid create of the raid to         superseded                   superseded
//   restore, the player's own
//   any other fight's creation: 51, 660   failed                       failed
//   raid creates, 597, 614 boss-raid
//   creates (nothing makes it anew)
//   88 paid revive (from a lost fight,    failed                       failed
//   and no lost fight is made anew)
//   15, 17, 20, 438, 440, 684, 686, 688   never kept: the re-created battle syncs anew, and
//   battle synchronisation                no answer is waited for (a notice pairs with them)
//   105 mailbox, 239 daily quests,        sent again                   asked again (once)
//   253 capacity hints, 356 arena
//   detail, 637 tower ranking, 662 team
//   rooms, 676 room records, 725 pets,
//   731 pet bosses, 767 carnival state
//   any other (224 arena complete; 82     sent again                   failed
//   raid reward: it goes out once the
//   battle is won, and a battle whose
//   outcome is known is not made anew)
//
// Sent again: once the re-login has entered the game, in the order they were sent. Superseded:
// the re-login re-creates the battle, raid or scene it acted on (each fight's rule for a drop
// closes this file). Superseded and failed
// requests are reported on the global bus at once (kMsgNotResent, data: const NoAnswer*) so
// that the screen that sent one stops waiting, says so and takes touches again. More than
// kMaxKept kept requests report the oldest as failed; nothing is dropped unreported. Out of
// the game (the login screens) no re-login follows: everything out fails. Going back to the
// login screens, or a re-login the server refuses, fails everything out, kept or on the link,
// each once, and forgets the frames of the links behind. Heartbeats are never kept. Main
// thread only.
//
// Each request the endpoint takes gets a ticket of its own, which its report names, so that of
// two requests of one id only the one reported hears it. A request is out from its send until
// it ends; one no answer names is never out. The server answers the requests of one id in the
// order it read them, and writes one answer id in that order too. So, by the answer table
// (AnswerTable.h), the one rule:
//   an answer goes to the oldest request out that it answers and that has not heard it;
//   a request ends once it has heard all it hears (one answer, or both of a purchase's), or
//   once a newer request of its id has heard an answer (the older will hear no more).
// No answer is ever taken back. The pairs that are not id + 1:
//
//   answer   requests it answers
//   ------   ----------------------------------------------
//   27       26 bag part, 401 bag sort
//   178      177 dragon list, 179 dragon point (not 180)
//   195      194 item use, 196 purchase (also 197), 400 potion
//   349      352 VIP data
//   598      597 boss-raid create, 614 the same under its second id
//   604      603 boss ranking, 607 town boss ranking (or 608)
class HeldRequests {
public:
    static constexpr std::size_t kMaxKept = 64;
    // Local message: a request out at a drop gets no answer (data: const NoAnswer*). The id is
    // the first member, so a listener that reads an int reads the id.
    static constexpr int kMsgNotResent = 933;

    enum class Fate { SentAgain, Superseded, Failed };
    // Handed out in rising order from 1; a report always names the ticket its request got.
    using Ticket = uint64_t;
    struct NoAnswer {
        int id;
        Fate fate;  // Superseded or Failed
        Ticket ticket = 0;
    };

    struct Request {
        int id;
        std::string body;  // the serialized message, not sealed
        Ticket ticket = 0;
    };

    static HeldRequests& instance();

    // The player is past the login screens (a scene of the game shows).
    void setInGame(bool inGame);
    bool inGame() const { return m_inGame; }
    bool reloginUnderway() const { return m_reloginUnderway; }

    // Whether ServerTool::send keeps a request of `id` instead of queuing it now.
    bool holds(int id) const;
    // Takes a request ServerTool::send holds: kept to be sent again (true), or, when it is
    // superseded or a battle's sync, not kept (false; a superseded one is reported at once).
    // Beyond kMaxKept the oldest kept is reported as failed.
    bool keep(int id, std::string body);
    // The ticket of the request the last ServerTool::send took, kept or written; 0 when it took
    // none (refused, or superseded at once).
    Ticket lastTicket() const { return m_lastTicket; }
    // ServerTool::send starts: nothing taken yet.
    void sendStarts() { m_lastTicket = 0; }
    // The newest ticket handed out: a request taken later has a greater one.
    Ticket newestTicket() const { return m_nextTicket; }
    // The ticket of the newest request of `id` the endpoint took; 0 for none.
    Ticket newestTicketOf(int id) const;
    // The drop was reported with the requests not written whole on the lost links: each
    // request out meets its fate, and the re-login is under way.
    void onLinkLost(std::vector<Network::Unwritten> unwritten);
    // A successful enter-game answer arrived: nothing more is held.
    void enteredGame() { m_reloginUnderway = false; }
    // The re-login entered the game: sends the kept requests again.
    void resendAfterRelogin();
    // Going back to the login screens, or a refused re-login: every request out, kept or on the
    // link with no answer, is reported as failed (`why` in the log: "... out when `why`"), once
    // each, and forgotten with the frames the links behind left unwritten; the re-login is over.
    void dropAll(const char* why);

    // The fate of a request of `id` (its serialized `body`) that was out at a drop; `written`:
    // it reached the server whole and had no answer.
    static Fate fateOf(int id, bool written, const std::string& body);
    // The re-login sends or re-creates these itself; sent again they would act on a battle or
    // scene that is made anew. A fight's creation is one only when it creates the very raid the
    // re-login makes (the raid to restore, the player's own); any other fails.
    static bool supersededByRelogin(int id, const std::string& body);
    // The battle's synchronisation: never kept, never waited for.
    static bool battleSync(int id);
    // Asks for what a screen lists: asking twice changes nothing, so one
    // left unanswered by a drop is asked again.
    static bool askedAgainUnanswered(int id);
    // ServerTool: a request went out on the link (its ticket is then lastTicket()); a message
    // arrived from it.
    void sent(int id, const std::string& body);
    void arrived(int id);
    // Whether the server answers a request of `id` at all (some answer row names it).
    static bool answered(int id);
    // Requests written on the link that have not ended.
    std::size_t outCount() const;

    // Whether a request of `id` is kept to be sent again after the re-login.
    bool keeps(int id) const;
    const std::deque<Request>& kept() const { return m_kept; }

private:
    struct Out {
        Ticket ticket;
        int id;
        std::string body;        // for an ask that is asked again, and a fight create's raid
        std::vector<int> heard;  // its answers so far
    };
    // A resend keeps the ticket it had.
    Ticket newTicket(int id);
    // Whether `o` has heard all it hears.
    static bool heardAll(const Out& o);
    bool keepRequest(Request r);
    // Reports each request (data: its NoAnswer); one log line per id, "request N `what`".
    void report(const std::vector<Request>& requests, Fate fate, const char* what);
    void report(const Request& r, Fate fate, const char* what) { report(std::vector<Request>{r}, fate, what); }

    std::deque<Request> m_kept;
    std::vector<Out> m_out;  // written and not answered, in sent order
    Ticket m_nextTicket = 0;
    std::vector<std::pair<int, Ticket>> m_newestOf;  // by id, for newestTicketOf
    Ticket m_lastTicket = 0;
    Ticket m_resendTicket = 0;  // a kept request sent again keeps its ticket
    bool m_inGame = false;
    bool m_reloginUnderway = false;
};

}  // namespace fightNS

// Each kind of fight at a drop, as the fates above and the battle scenes hold it:
//
//   fight                          after the re-login
//   -----------------------------  --------------------------------------------------------
//   stage raid, boss raid (not     made anew by the re-login's raid create with the raid to
//   yet won or lost)               restore, and fought on there to its result
//   arena                          the server keeps no arena fight: fought on here to its
//                                  end, its completion (224) sent then, or kept and sent
//                                  after the re-login; one written and never answered
//                                  fails, and the result screen shows what the fight decided
//                                  and takes touches
//   plunder (debt collection)      decided by the server before it is shown: it stops at the
//                                  reconnect, and the city entered once logged in again shows
//                                  its result panel
//   won, or lost with no relive    stays on its result or failure screen; a relive out fails
//   since                          (text 65), and a relive answered makes it undecided again
//   any other (world boss, team    left for the city by the re-login's enter game, after the
//   copy, tower, activity stage)   reconnect dialog's line; its reconnect sets no raid to
//                                  restore
//   a fight's start out at the     fails unless it creates the raid the re-login makes (the
//   drop (its creation)            raid to restore as it stands at the drop, or when it is
//                                  sent while the link is down): the screen that pressed
//                                  start gives it back and shows the lost link's text

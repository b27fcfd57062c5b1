#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "comm/Network.h"

namespace fightNS {

// The requests that never reached the game server over a dropped link: those queued but not
// written whole when it dropped, and those sent while the re-login is under way (only the
// login and the enter-game request go out then). Once the re-login has entered the game they
// are sent again, in their order, except the ones the re-login itself replaces (its own login
// and enter-game, the player info, the raid and scene it re-creates, the battle's
// synchronisation): those are reported on the global bus (kMsgNotResent with the request id)
// so that a screen waiting for their answer can give up. Going back to the login screens
// forgets them. Heartbeats are never kept. An ask for a list that went out on the lost link and
// had no answer yet when it dropped may never have been read by the server: it is asked again
// after the re-login too. Main thread only.
class HeldRequests {
public:
    static constexpr std::size_t kMaxKept = 64;
    // Local message: a kept request was not sent again (data: int*, the request id).
    static constexpr int kMsgNotResent = 933;

    struct Request {
        int id;
        std::string body;  // the serialized message, not sealed
    };

    static HeldRequests& instance();

    // The player is past the login screens (a scene of the game shows).
    void setInGame(bool inGame);
    bool inGame() const { return m_inGame; }
    bool reloginUnderway() const { return m_reloginUnderway; }

    // Whether ServerTool::send keeps a request of `id` instead of queuing it now.
    bool holds(int id) const;
    // Appends a request; beyond kMaxKept the oldest goes, with a line.
    void keep(int id, std::string body);
    // The drop was reported: the unwritten requests are kept and the re-login is under way.
    void onLinkLost(std::vector<Network::Unwritten> unwritten);
    // A successful enter-game answer arrived: nothing more is held.
    void enteredGame() { m_reloginUnderway = false; }
    // The re-login entered the game: sends the kept requests again and reports the replaced.
    void resendAfterRelogin();
    // Forgets every kept request, saying so with `why`; the re-login is over.
    void dropAll(const char* why);

    // The re-login sends or re-creates these itself; sent again they would act on a battle or
    // scene that is made anew.
    static bool supersededByRelogin(int id);
    // Asks for what a screen lists (answered under id + 1): asking twice changes nothing, so one
    // left unanswered by a drop is asked again.
    static bool askedAgainUnanswered(int id);
    // ServerTool: a request went out on the link; a message arrived from it.
    void sent(int id, const std::string& body);
    void arrived(int id);

    const std::deque<Request>& kept() const { return m_kept; }

private:
    std::deque<Request> m_kept;
    std::vector<Request> m_unanswered;  // the newest ask of each id whose answer has not come
    bool m_inGame = false;
    bool m_reloginUnderway = false;
};

}  // namespace fightNS

#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "modules/tower/ui/social/EmailData.h"

namespace fightNS {

// The receive state of one request to the reward service: the request's buffer and how much of
// it holds reply bytes. The list keeps at most kLimit bytes and a terminating zero; a longer
// reply is refused, and nothing is ever written past the buffer.
struct CUrlReadData {
    static constexpr size_t kBufferSize = 2048;
    static constexpr size_t kLimit = kBufferSize - 1;
    char buffer[kBufferSize] = {};
    size_t received = 0;
    bool tooLarge = false;
};

// libcurl write functions of the list and of the claims: append to the request's CUrlReadData;
// a reply past its limit stops the transfer (nothing more is written).
size_t getEmailListCallBack(char* data, size_t size, size_t count, void* readData);
size_t getEmailRewardCallBack(char* data, size_t size, size_t count, void* readData);

// The reward mails the update-reward web service hands the player, kept for the mail box. The
// list is fetched once after each clear() (the main city clears and asks on every entry) and
// replaced by each fetch; a reply that is not a "code" 0 object leaves it empty, and a mail
// element with a member missing or mistyped is skipped. Reward mails hold their attachment
// (state 2) until claimed. Claims go one at a time in the order asked; a claim counts only on
// a whole 2xx reply: a failed one keeps its mail and logs. The claim carries no session key,
// as the service asks none. Transfers never hold the frame loop. One per process
// (getInstance), never destroyed. Main thread only.
class EmailDataCgiManage {
public:
    static EmailDataCgiManage* getInstance();

    // Forgets the list and that it was asked for; a fetch or claims under way are dropped.
    void clear();
    // Asks for the list once after each clear(); later calls do nothing.
    void requestEmailListCgi();
    // Claims that mail and, once the claim is done, takes it off the list.
    void requestGetEmailCgi(uint64_t mailId);
    // Claims that mail; the list stays as it is.
    void requestAllGetEmailCgi(uint64_t mailId);
    // Claims every mail of the list in list order; each one done leaves the list.
    void requestOneTimeGetAllEmail();
    // Takes the first mail with that id off the list; an unknown id changes nothing.
    void delEmailById(uint64_t mailId);

    const std::vector<EmailData>& getEmailList() const { return m_list; }
    bool isListRequested() const { return m_listRequested; }
    // How many times the list was asked for (not counting the calls that did nothing).
    int requestCount() const { return m_requests; }
    // Fetches and claims started or waiting, not yet ended.
    size_t pendingTransfers() const;

    // The mails of a list reply, in reply order; false (and nothing) for a reply that is not
    // JSON, not an object, or has no integer "code" 0.
    static bool readRewardMails(const std::string& reply, std::vector<EmailData>& mails);

private:
    struct Claim {
        uint64_t mailId;
        bool removeWhenDone;
    };

    void startNextClaim();
    void claimEnded(const Claim& claim, bool done);

    std::vector<EmailData> m_list;
    bool m_listRequested = false;
    int m_requests = 0;
    unsigned m_listTransfer = 0;
    std::unique_ptr<CUrlReadData> m_listData;
    std::deque<Claim> m_claims;
    unsigned m_claimTransfer = 0;
    std::unique_ptr<CUrlReadData> m_claimData;
};

}  // namespace fightNS

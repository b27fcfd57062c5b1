#pragma once

namespace fightNS {

// The store of the reward mails handed out by the update-reward web service, in its least form:
// the list's request state, which the main city resets and asks again on every entry. The list
// itself, its fetch and the claims come with the mail box. One per process (getInstance),
// never destroyed. Main thread only.
class EmailDataCgiManage {
public:
    static EmailDataCgiManage* getInstance();

    // Forgets the list and that it was asked for.
    void clear();
    // Asks for the list once after each clear(); later calls do nothing.
    void requestEmailListCgi();

    bool isListRequested() const { return m_listRequested; }
    // How many times the list was asked for (not counting the calls that did nothing).
    int requestCount() const { return m_requests; }

private:
    bool m_listRequested = false;
    int m_requests = 0;
};

}  // namespace fightNS

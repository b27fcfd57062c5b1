#pragma once
#include <cstddef>
#include <functional>

#include "inc/CModle.h"

class EnterFrameCallSystem;

namespace fightNS {

// The account login's requests: the wait for the server-list host, and the login check that
// trades the account service's open id and session for the game's, in the background for at
// most 10 s while the frames go on.
class SDKLoginModle : public CModle {
public:
    static constexpr float kHostWaitSeconds = 5.0f;
    static constexpr long kCheckTimeoutSeconds = 10;
    static constexpr int kAccountLoginScreen = 0;
    static constexpr int kStartScreen = 1;
    static constexpr int kCheckFailedText = 362;
    static constexpr int kSessionRefusedText = 500;

    ~SDKLoginModle() override;
    void inited() override;

    void checkServerDns(float dt);
    // One check per opening of the account service's login.
    void cgiLogin();
    // The check's reply, ended by a zero byte.
    void parseJson(char* reply);

private:
    EnterFrameCallSystem* m_dnsCall = nullptr;
    float m_waited = 0;
    unsigned m_check = 0;  // the check under way
};

// The login check's reply, shared by every check of the process: a reply that does not fit
// (with its ending zero byte) fails the transfer.
constexpr size_t kLoginDataSize = 1024;
extern char loginData[kLoginDataSize];
extern int loginPos;
size_t getLoginData(void* data, size_t size, size_t count, void* user);
// Starts the login check on a copy of the server list service's shared handle, whose time-out
// becomes 10 s for good. In a later frame `done` gets true with the reply in loginData, ended by
// a zero byte. The URL carries the session: it is never logged. Returns the transfer's id.
unsigned startLoginCheck(std::function<void(bool)> done);
// Keeps the open time of the list's entry `serverId`, if the list holds it.
void storeServerOpenTime(int serverId);

}  // namespace fightNS

#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CModle.h"

class TEvent;

namespace fightNS {

// The role list's talk with the game server: the list (3 -> 4) and entering the game (9; the
// own player's model answers with local message 4).
class RoleListUIModle : public CModle {
public:
    static constexpr int kPlayerInfoRequest = 3;
    static constexpr int kPlayerInfoAnswer = 4;
    static constexpr int kEnterGameRequest = 9;
    static constexpr int kMsgEntered = 4;
    static constexpr int kRoleCreateScreen = 4;

    ~RoleListUIModle() override;
    void inited() override;
    void __inited();

    void onRoleListBack(TEvent* event);
    void onEnterGameAnswer(TEvent* event);

    // Asks for the account's roles on the chosen server.
    static void onRoleListCall();
    // Makes `playerId` the player and enters the game with it.
    static void enterGameByIndex(uint64_t playerId);

private:
    TEventHandle<RoleListUIModle> m_listHandle{this, &RoleListUIModle::onRoleListBack};
    TEventHandle<RoleListUIModle> m_enteredHandle{this, &RoleListUIModle::onEnterGameAnswer};
};

}  // namespace fightNS

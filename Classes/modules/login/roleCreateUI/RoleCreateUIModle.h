#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CModle.h"

class TEvent;

namespace fightNS {

// Role creation's talk with the game server: creating (5 -> 6) and, from the back button, the
// role list (3 -> 4) that decides where back leads.
class RoleCreateUIModle : public CModle {
public:
    static constexpr int kPlayerInfoAnswer = 4;
    static constexpr int kCreatePlayerRequest = 5;
    static constexpr int kCreatePlayerAnswer = 6;
    static constexpr int kAccountFullText = 38;
    static constexpr int kServerFullText = 469;
    static constexpr int kNameTakenText = 30;

    ~RoleCreateUIModle() override;
    void inited() override;
    void createRole(unsigned job, std::string& name);
    void onRoleListCall();
    void onCreateRoleBack(TEvent* event);
    void onRoleListBack(TEvent* event);

private:
    bool m_askedForList = false;
    TEventHandle<RoleCreateUIModle> m_createdHandle{this, &RoleCreateUIModle::onCreateRoleBack};
    TEventHandle<RoleCreateUIModle> m_listHandle{this, &RoleCreateUIModle::onRoleListBack};
};

}  // namespace fightNS

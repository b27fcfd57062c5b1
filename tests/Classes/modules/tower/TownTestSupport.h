#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "FriendListAnswer.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "comm/SingletonHolder.h"
#include "engine/Label.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "support/TableRows.h"

// What the town screens' tests share: text rows of their own and the floating notice's text.
namespace towntest {

// A zeroed row of `id` whose text field holds `value`, cut to the field.
template <class T, size_t N>
T rowWithText(int id, char (T::*field)[N], const char* value) {
    T r = tableRow<T>(id);
    std::strncpy(r.*field, value, N - 1);
    return r;
}

inline tagChinese text(int id, const char* value) { return rowWithText(id, &tagChinese::text, value); }

// The text of the floating notice, or "" when none shows.
inline std::string notice() {
    GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
    if (n == nullptr || !n->isVisible()) return "";
    auto* desc = dynamic_cast<cocos2d::Label*>(n->getRegisterNodeByName("desc"));
    return desc ? desc->getString() : "";
}

// The guild hub told by its own answer that the player is in guild `name`, or in none; the
// hub's layer parent is cleared first, so no guild screen opens.
inline void answerCurrentGuild(uint32_t result, const char* name = "") {
    fightNS::GangManager* hub = SingletonHolder<fightNS::GangManager>::Instance();
    hub->setLayerParent(nullptr);
    GuildListNumberAnswer a;
    a.set_result(result);
    a.mutable_extra()->set_id(result == 0 ? 77 : 0);
    a.mutable_extra()->set_name(name);
    ServerTool::getInstance()->sendMsg(fightNS::GangManager::kAnswerCurrentGang, &a);
}
inline void joinGuild(const char* name) { answerCurrentGuild(0, name); }

// The friend store told by its own list answer that `id` is the one friend, or that there are
// none (0).
inline void befriend(uint64_t id) {
    FriendListAnswer a;
    a.set_result(0);
    if (id != 0) {
        a.add_playerid(id);
        a.add_name("friend");
        a.add_fc(1);
        a.add_lv(1);
        a.add_state(0);
        a.add_exp(0);
        a.add_power_send(0);
        a.add_power_recv(0);
        a.add_job(1);
        a.add_viplevel(0);
    }
    a.set_power_send_count(0);
    a.set_power_recv_count(0);
    ServerTool::getInstance()->sendMsg(275, &a);
}
inline void leaveGuild() { answerCurrentGuild(fightNS::GangManager::kResultNoGang); }

}  // namespace towntest

#pragma once
#include <cstring>
#include <string>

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
inline void leaveGuild() { answerCurrentGuild(fightNS::GangManager::kResultNoGang); }

}  // namespace towntest

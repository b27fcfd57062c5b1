#pragma once
#include <cstring>
#include <string>

#include "engine/Label.h"
#include "inc/GUINode.h"
#include "modules/common/CommonTipsManage.h"
#include "support/TableRows.h"

// What the town screens' tests share: text rows of their own and the floating notice's text.
namespace towntest {

inline tagChinese text(int id, const char* value) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, value, sizeof(r.text) - 1);
    return r;
}

// The text of the floating notice, or "" when none shows.
inline std::string notice() {
    GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
    if (n == nullptr || !n->isVisible()) return "";
    auto* desc = dynamic_cast<cocos2d::Label*>(n->getRegisterNodeByName("desc"));
    return desc ? desc->getString() : "";
}

}  // namespace towntest

#pragma once
// A re-login the local server refuses, as a scene's reconnect dialog must tell it: the refusal's
// own text instead of the lost link's, always the way back to the login screens, and connecting
// again only where a later try may be taken (a full server). The cases, the texts they show,
// and what the dialog shows of its buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/Label.h"
#include "engine/Node.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "support/TableRows.h"

struct ReloginRefusalCase {
    const char* name;
    uint32_t loginResult;  // the login answer's result the server gives the re-login
    const char* text;
    bool reconnect;  // connecting again is offered beside the way back
};

inline constexpr ReloginRefusalCase kReloginRefusals[] = {
    {"loginExpired", 36, "登录已失效，请重新登录", false}, {"serverFull", 38, "服务器人数已满", true},
    {"accountFull", 39, "角色已满", false},               {"accountBanned", 43, "该账号已被封停", false},
    {"anotherRefusal", 99, "登录已失效，请重新登录", false}};

inline std::string reloginRefusalName(const ::testing::TestParamInfo<ReloginRefusalCase>& info) {
    return info.param.name;
}

// The lost link's text and the refusals' texts, as the sample data hold them.
inline std::vector<tagChinese> reloginRefusalTexts() {
    std::vector<tagChinese> rows;
    const std::pair<int, const char*> texts[] = {{65, "网络连接已断开，请重新连接"}, {38, "角色已满"},
                                                 {469, "服务器人数已满"},           {500, "登录已失效，请重新登录"},
                                                 {505, "该账号已被封停"}};
    for (const auto& [id, text] : texts) {
        tagChinese row = tableRow<tagChinese>(id);
        std::strncpy(row.text, text, sizeof(row.text) - 1);
        rows.push_back(row);
    }
    return rows;
}

// The dialog's node of that name is shown, with every node above it in the dialog.
inline bool dialogShows(GUILayer* view, const char* name) {
    cocos2d::Node* n = view != nullptr ? view->getRegisterNodeByName(name) : nullptr;
    if (n == nullptr) return false;
    for (; n != nullptr && n != view; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// The reconnect dialog `view` as `c` says it: the refusal's text, the way back to the login
// screens, and connecting again only where the refusal allows it.
inline void expectTheRefusalTold(const ReloginRefusalCase& c, GUILayer* view) {
    ASSERT_NE(view, nullptr);
    auto* desc = dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName("desc"));
    EXPECT_EQ(desc != nullptr ? desc->getString() : "<none>", c.text);
    EXPECT_TRUE(dialogShows(view, "cancelBtn"));
    EXPECT_TRUE(dialogShows(view, "back"));
    EXPECT_EQ(dialogShows(view, "sureBtn"), c.reconnect);
    EXPECT_EQ(dialogShows(view, "connect"), c.reconnect);
}

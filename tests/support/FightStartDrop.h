#pragma once
// A fight's start pressed on a screen linked to the local game server, the link dropped before
// the start's answer and the re-login completed outside a fight. The drop is the link's own (the
// server closes it), so what was out meets its fate under the ticket its screen holds; the
// re-login's part is a new link logged in by hand with no raid to restore, and what was kept
// goes out again.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "LocalGameServer.h"
#include "comm/Network.h"
#include "engine/Label.h"
#include "game/AutoLoginManager.h"
#include "game/HeldRequests.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/RequestLock.h"
#include "support/TableRows.h"

// The lost link's text as the sample data hold it.
inline constexpr const char* kLostLinkText = "网络连接已断开，请重新连接";

// The lost link's text in the text table for one scope, beside whatever rows the fixture gave it.
class LostLinkText {
public:
    LostLinkText() : m_rows(fightNS::GameConfigData::getInstance()->m_Chinese, withLostLink()) {}

private:
    static std::vector<tagChinese> withLostLink() {
        tagChinese lost{};
        lost.id = fightNS::RequestLock::kNoAnswerText;
        std::strncpy(lost.text, kLostLinkText, sizeof(lost.text) - 1);
        std::vector<tagChinese> rows{lost};  // the first of an id wins
        const auto& table = fightNS::GameConfigData::getInstance()->m_Chinese;
        for (int i = 0; i < table.getCount(); ++i) rows.push_back(table.getData()[i]);
        return rows;
    }
    TableRows<tagChinese> m_rows;
};

// In the game for one scope, so that a drop is followed by a re-login; nothing out from before.
class InGameForADrop {
public:
    InGameForADrop() : m_wasInGame(held().inGame()) {
        held().dropAll("a test of its own");
        held().setInGame(true);
    }
    ~InGameForADrop() {
        held().dropAll("the test ends");
        held().setInGame(m_wasInGame);
        fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(0);
    }
    InGameForADrop(const InGameForADrop&) = delete;
    InGameForADrop& operator=(const InGameForADrop&) = delete;

private:
    static fightNS::HeldRequests& held() { return fightNS::HeldRequests::instance(); }
    bool m_wasInGame;
};

// The server closes the link before the start's answer; true once the drop gave what was out
// its fate. `pump` steps the fixture's frames until its condition holds (false on time-out).
template <class Pump>
bool dropBeforeTheAnswer(LocalGameServer& server, Pump pump) {
    // The city's reconnect, or a fight's that is not made anew.
    fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(0);
    server.closeClient();
    return pump([] { return fightNS::HeldRequests::instance().reloginUnderway(); });
}

// Then the re-login completes: a new link, logged in, and what was kept sent again.
template <class Pump>
bool reloginCompletes(LocalGameServer& server, ServerTool* tool, Pump pump) {
    const int links = server.connections();
    tool->connectServer(0);
    if (!pump([&] { return server.connections() > links && tool->getNetwork()->isConnected(); })) return false;
    tool->m_loginGate.store(true);
    fightNS::HeldRequests::instance().enteredGame();
    fightNS::HeldRequests::instance().resendAfterRelogin();
    return true;
}

// The text of the floating notice shown last; empty when none shows.
inline std::string floatingNotice() {
    GUINode* notice = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
    if (notice == nullptr || !notice->isVisible()) return "";
    auto* label = dynamic_cast<cocos2d::Label*>(notice->getRegisterNodeByName("desc"));
    return label != nullptr ? label->getString() : "";
}

// The whole case: `press` sends the start, `sent` counts the starts the server has, `pump` steps
// frames until its condition holds. The start pressed, the drop and the re-login: the lost link's
// text shows (`afterTheDrop` checks what else the screen gave back), and a second press sends
// the start again.
template <class Pump, class Press, class Count>
void expectAStartCutByADropGivenBack(LocalGameServer& server, ServerTool* tool, Pump pump, Press press, Count sent,
                                     const std::function<void()>& afterTheDrop = {}) {
    InGameForADrop inGame;
    LostLinkText text;
    const std::size_t before = sent();
    press();
    ASSERT_TRUE(pump([&] { return sent() == before + 1; })) << "the start was not sent";
    ASSERT_TRUE(dropBeforeTheAnswer(server, pump));
    // Told at the drop; the notice fades while the new link is made.
    EXPECT_EQ(floatingNotice(), kLostLinkText);
    ASSERT_TRUE(reloginCompletes(server, tool, pump));
    if (afterTheDrop) afterTheDrop();
    press();
    EXPECT_TRUE(pump([&] { return sent() == before + 2; })) << "the start was not taken again";
}

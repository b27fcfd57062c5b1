#pragma once
#include <deque>
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class TEvent;

namespace fightNS {

class CharUIMediator;

// The chat window's input: the tabs, sending with its flood and repeat rules and the local
// echo, the row popup's three actions, closing, and the chat messages that refresh the rows.
class CharUIController : public CControler {
public:
    static constexpr int kWorldWait = 10;   // seconds a world line waits after a world line
    static constexpr int kOtherCredit = 7;  // a line elsewhere counts as this much older

    ~CharUIController() override;
    void initModle() override;
    void inited() override;

    void onSend(TEvent* event);
    void onWorldCheck(TEvent*);
    void onGuildCheck(TEvent*);
    void onTeamCheck(TEvent*);
    void onPrivateCheck(TEvent*);
    void onClose(TEvent*);
    void onPrivate(TEvent*);
    void onFindInfo(TEvent*);
    void onAddFriend(TEvent*);
    void onTouchEnd(TEvent* event);
    void onChatAnswer(TEvent* event);
    void onChatNotify(TEvent* event);

    const std::string& getLastText() const { return m_lastText; }

private:
    CharUIMediator* screen() const;

    std::string m_lastText;
    std::deque<std::string> m_teamLinesOut;  // sent, oldest first, each waiting for its 24
    bool m_listening = false;
    TEventHandle<CharUIController> m_send{this, &CharUIController::onSend};
    TEventHandle<CharUIController> m_world{this, &CharUIController::onWorldCheck};
    TEventHandle<CharUIController> m_guild{this, &CharUIController::onGuildCheck};
    TEventHandle<CharUIController> m_team{this, &CharUIController::onTeamCheck};
    TEventHandle<CharUIController> m_private{this, &CharUIController::onPrivateCheck};
    TEventHandle<CharUIController> m_close{this, &CharUIController::onClose};
    TEventHandle<CharUIController> m_talk{this, &CharUIController::onPrivate};
    TEventHandle<CharUIController> m_find{this, &CharUIController::onFindInfo};
    TEventHandle<CharUIController> m_add{this, &CharUIController::onAddFriend};
    TEventHandle<CharUIController> m_touchEnd{this, &CharUIController::onTouchEnd};
    TEventHandle<CharUIController> m_answer{this, &CharUIController::onChatAnswer};
    TEventHandle<CharUIController> m_notify{this, &CharUIController::onChatNotify};
    TEventHandle<CharUIController> m_notice{this, &CharUIController::onChatNotify};
};

}  // namespace fightNS

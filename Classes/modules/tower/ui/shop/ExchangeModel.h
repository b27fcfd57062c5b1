#pragma once
#include "comm/TEventHandle.h"
#include "inc/CModle.h"

class ClickGoldCountAnswer;
class TEvent;

namespace fightNS {

// The server side of a diamond exchange: today's count (an empty request) and a purchase of a
// number of exchanges, each answered by a ClickGoldCountAnswer on its own message. Listens to
// both answers from inited() until destroyed; a screen handles them in onInfoBack and
// onExchangeBack. Main thread only.
class ExchangeModel : public CModle {
public:
    struct Messages {
        int countRequest, countAnswer, exchangeRequest, exchangeAnswer;
    };

    explicit ExchangeModel(Messages messages) : m_messages(messages) {}
    ~ExchangeModel() override;
    void inited() override;
    void onInfoCall();

    // The answer an event carries when its result is 0; a non-zero result goes to logOutError
    // and gives null, as does an event without an answer.
    static const ClickGoldCountAnswer* acceptedAnswer(TEvent* event);

protected:
    void sendExchange(int count);
    virtual void onInfoBack(TEvent* event) = 0;
    virtual void onExchangeBack(TEvent* event) = 0;

private:
    void infoBack(TEvent* event) { onInfoBack(event); }
    void exchangeBack(TEvent* event) { onExchangeBack(event); }

    Messages m_messages;
    TEventHandle<ExchangeModel> m_info{this, &ExchangeModel::infoBack};
    TEventHandle<ExchangeModel> m_exchange{this, &ExchangeModel::exchangeBack};
};

}  // namespace fightNS

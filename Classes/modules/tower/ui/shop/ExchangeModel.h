#pragma once
#include "comm/TEventHandle.h"
#include "inc/CModle.h"
#include "modules/common/RequestLock.h"

class ClickGoldCountAnswer;
class TEvent;

namespace fightNS {

// The server side of a diamond exchange: today's count (an empty request) and a purchase of a
// number of exchanges, each answered by a ClickGoldCountAnswer on its own message. Listens to
// both answers from inited() until destroyed; a screen handles them in onInfoBack and
// onExchangeBack. One purchase is out at a time: from its send until its answer or its report
// after a drop, exchangeOut() holds and a further purchase sends nothing. Main thread only.
class ExchangeModel : public CModle {
public:
    struct Messages {
        int countRequest, countAnswer, exchangeRequest, exchangeAnswer;
    };

    explicit ExchangeModel(Messages messages) : m_messages(messages) {}
    ~ExchangeModel() override;
    void inited() override;
    void onInfoCall();
    bool exchangeOut() const { return m_exchangeOut.locked(); }

    // The answer an event carries when its result is 0; a non-zero result goes to logOutError
    // and gives null, as does an event without an answer.
    static const ClickGoldCountAnswer* acceptedAnswer(TEvent* event);

protected:
    // True when the purchase went out.
    bool sendExchange(int count);
    virtual void onInfoBack(TEvent* event) = 0;
    virtual void onExchangeBack(TEvent* event) = 0;

private:
    void infoBack(TEvent* event) { onInfoBack(event); }
    void exchangeBack(TEvent* event);

    Messages m_messages;
    RequestLock m_exchangeOut;
    TEventHandle<ExchangeModel> m_info{this, &ExchangeModel::infoBack};
    TEventHandle<ExchangeModel> m_exchange{this, &ExchangeModel::exchangeBack};
};

}  // namespace fightNS

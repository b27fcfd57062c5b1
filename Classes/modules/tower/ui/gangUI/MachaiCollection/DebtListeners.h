#pragma once
#include <deque>
#include <initializer_list>

#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "game/ServerTool.h"

namespace fightNS {

// A model's listeners on the global bus and on the server's answers: added by listen(), all
// taken off again when the holder goes. Main thread only.
template <class T>
class DebtListeners {
public:
    using Handler = void (T::*)(TEvent*);
    struct Entry {
        int id;
        bool server;
        Handler handler;
    };

    DebtListeners() = default;
    DebtListeners(const DebtListeners&) = delete;
    DebtListeners& operator=(const DebtListeners&) = delete;
    ~DebtListeners() {
        for (Listener& l : m_listeners) {
            if (l.server)
                ServerTool::getInstance()->removeMsg(l.id, l.handle);
            else
                TMessage::getInstance()->removeMsg(l.id, l.handle);
        }
    }

    void listen(T* owner, std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) {
            m_listeners.push_back({e.id, e.server, TEventHandle<T>(owner, e.handler)});
            Listener& l = m_listeners.back();
            if (l.server)
                ServerTool::getInstance()->listenMsg(l.id, l.handle);
            else
                TMessage::getInstance()->listenMsg(l.id, l.handle);
        }
    }

private:
    struct Listener {
        int id;
        bool server;
        TEventHandle<T> handle;
    };
    std::deque<Listener> m_listeners;  // a deque: the buses keep the handles' addresses
};

// The message a server answer carries, or null.
template <class M>
const M* answerOf(TEvent* event) {
    return event == nullptr ? nullptr : static_cast<const M*>(event->data);
}

}  // namespace fightNS

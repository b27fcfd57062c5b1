#pragma once
#include "comm/TEventDispathcher.h"

// A message bus over one dispatcher. TMessage::getInstance() is the global bus of the game's
// local messages; the game-server endpoint is a TMessage too, keyed by message id.
class TMessage {
public:
    TMessage();
    TMessage(const TMessage&) = delete;
    TMessage& operator=(const TMessage&) = delete;
    // Releases the dispatcher; TEventManager deletes it at the next purge.
    virtual ~TMessage();

    // Created on first use and never destroyed.
    static TMessage* getInstance();

    template <class T>
    void listenMsg(int id, TEventHandle<T>& handle) {
        dispatcher_->addEventListener(id, handle);
    }
    template <class T>
    void listenMsg(const char* id, TEventHandle<T>& handle) {
        dispatcher_->addEventListener(id, handle);
    }
    template <class T>
    void removeMsg(int id, TEventHandle<T>& handle) {
        dispatcher_->removeEventListener(id, handle);
    }
    template <class T>
    void removeMsg(const char* id, TEventHandle<T>& handle) {
        dispatcher_->removeEventListener(id, handle);
    }
    void sendMsg(int id, void* data = nullptr, bool stopAtFirst = false);
    void sendMsg(const char* id, void* data = nullptr, bool stopAtFirst = false);

    TEventDispathcher* getDispatcher() const { return dispatcher_; }

private:
    TEventDispathcher* dispatcher_;
};

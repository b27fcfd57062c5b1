/*
 * Forwards messages to one dispatcher taken from TEventManager. The destructor hands it back
 * instead of deleting it, because a dispatch may still be running.
 */
#include "comm/TMessage.h"

#include "comm/SingletonHolder.h"
#include "comm/TEventManager.h"

TMessage::TMessage() : dispatcher_(TEventManager::createEventDsipathcer()) {}

TMessage::~TMessage() {
    TEventManager::releaseEventDsipathcer(dispatcher_);
}

TMessage* TMessage::getInstance() {
    return SingletonHolder<TMessage>::Instance();
}

void TMessage::sendMsg(int id, void* data, bool stopAtFirst) {
    dispatcher_->dispatchEventWith(id, data, stopAtFirst);
}

void TMessage::sendMsg(const char* id, void* data, bool stopAtFirst) {
    dispatcher_->dispatchEventWith(id, data, stopAtFirst);
}

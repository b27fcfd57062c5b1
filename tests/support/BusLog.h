#pragma once
#include <utility>
#include <vector>

#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"

// Local messages of the global bus as they arrive, by id, with the data pointer.
class BusLog {
public:
    explicit BusLog(std::vector<int> ids) : ids_(std::move(ids)) {
        for (int id : ids_) TMessage::getInstance()->listenMsg(id, handle_);
    }
    ~BusLog() {
        for (int id : ids_) TMessage::getInstance()->removeMsg(id, handle_);
    }
    void onMessage(TEvent* event) {
        int id = 0;
        event->getType(id);
        heard.push_back({id, event->data});
    }
    int count(int id) const {
        int n = 0;
        for (const auto& h : heard) n += h.first == id ? 1 : 0;
        return n;
    }
    std::vector<std::pair<int, void*>> heard;

private:
    std::vector<int> ids_;
    TEventHandle<BusLog> handle_{this, &BusLog::onMessage};
};

// The ints one local message carries, read while it is posted (the data may live only as long
// as the post).
class BusIntLog {
public:
    explicit BusIntLog(int id) : id_(id) { TMessage::getInstance()->listenMsg(id_, handle_); }
    ~BusIntLog() { TMessage::getInstance()->removeMsg(id_, handle_); }
    void onMessage(TEvent* event) { values.push_back(event->data != nullptr ? *static_cast<const int*>(event->data) : -1); }
    std::vector<int> values;

private:
    int id_;
    TEventHandle<BusIntLog> handle_{this, &BusIntLog::onMessage};
};

#pragma once
#include <string>

#include "comm/PoolItem.h"

class TEventDispathcher;

// One event as its listeners see it. Built on the sender's stack for one dispatch; `data`
// belongs to the sender and is valid only while the dispatch runs. The key is either an
// integer or a string, never both.
class TEvent : public PoolItem {
public:
    enum class KeyKind { Int, String };

    TEvent() = default;
    TEvent(TEventDispathcher* sender, void* eventData) : target(sender), data(eventData) {}

    void setType(int key) {
        intKey_ = key;
        kind_ = KeyKind::Int;
    }
    void setType(const char* key) {
        stringKey_ = key != nullptr ? key : "";
        kind_ = KeyKind::String;
    }
    // Reads the integer key (meaningful for an integer event only).
    void getType(int& key) const { key = intKey_; }
    const std::string& getStringType() const { return stringKey_; }
    KeyKind getKind() const { return kind_; }

    TEventDispathcher* target = nullptr;
    void* data = nullptr;

private:
    int intKey_ = 0;
    std::string stringKey_;
    KeyKind kind_ = KeyKind::Int;
};

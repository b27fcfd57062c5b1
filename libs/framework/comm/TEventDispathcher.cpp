#include "comm/TEventDispathcher.h"

#include <iterator>

#include "comm/TEvent.h"

TEventDispathcher::~TEventDispathcher() {
    clearEvents(true);
}

void TEventDispathcher::reset() {
    stringHandles_.clear();
    intHandles_.clear();
}

void TEventDispathcher::dispose() {
    _dispose = true;
    ++stopCount_;
    ++changes_;
}

void TEventDispathcher::removeEventListeners(std::string key) {
    auto it = stringHandles_.find(key);
    if (it != stringHandles_.end()) _removeEvent(it->second, false);
}

void TEventDispathcher::clearEvents(bool release) {
    for (auto& entry : stringHandles_) _removeEvent(entry.second, release);
    for (auto& entry : intHandles_) _removeEvent(entry.second, release);
    if (release) {
        stringHandles_.clear();
        intHandles_.clear();
        ++stopCount_;
        ++changes_;
    }
}

void TEventDispathcher::_removeEvent(Handles* handles, bool release) {
    if (release) {
        getHandlePool()->freeObject(handles);  // its reset gives the excusers back
        return;
    }
    for (std::size_t i = 0; i < handles->list.size(); ++i) handles->setRemoved(i, true);
    if (!handles->list.empty()) hasRemoved_ = true;
}

void TEventDispathcher::dispatchEventWith(int key, void* data, bool stopAtFirst) {
    TEvent event(this, data);
    event.setType(key);
    _dispatchEvent(&event, stopAtFirst);
}

void TEventDispathcher::dispatchEventWith(const char* key, void* data, bool stopAtFirst) {
    if (key == nullptr) return;
    TEvent event(this, data);
    event.setType(key);
    _dispatchEvent(&event, stopAtFirst);
}

void TEventDispathcher::_dispatchEvent(TEvent* event, bool stopAtFirst) {
    if (_dispose) return;
    if (event->getKind() == TEvent::KeyKind::Int) {
        int key = 0;
        event->getType(key);
        auto it = intHandles_.find(key);
        if (it != intHandles_.end()) walk(it->second, event, stopAtFirst);
    } else {
        auto it = stringHandles_.find(event->getStringType());
        if (it != stringHandles_.end()) walk(it->second, event, stopAtFirst);
    }
}

// Nothing is unlinked during a dispatch, so positions stay valid while listeners add, remove or
// dispatch again. A listener appended while the last one runs is not reached in this dispatch.
// Each stretch of live listeners of one handle class is called by that class's runner, which
// returns after a call that moved changes_: the call array may have moved or been cleared, and
// it is read again from the position behind that call.
void TEventDispathcher::walk(Handles* handles, TEvent* event, bool stopAtFirst) {
    const unsigned stopCount = stopCount_;
    std::vector<Handles::Call>& calls = handles->calls;
    std::size_t i = 0;
    while (i < calls.size()) {
        const std::size_t size = calls.size();
        const unsigned changes = changes_;
        const Handles::Call* begin = calls.data();
        const std::size_t left = begin[i].run(*this, begin + i, begin + size, event, stopAtFirst);
        if (left == Handles::kStopped) return;
        i = size - left;
        if (changes_ != changes && (stopCount_ != stopCount || left == 0)) return;
    }
}

void TEventDispathcher::handleDispose() {
    if (!hasRemoved_) return;
    hasRemoved_ = false;
    ++changes_;
    for (auto it = stringHandles_.begin(); it != stringHandles_.end();) {
        if (_checkRemoveEvent(it->second)) {
            getHandlePool()->freeObject(it->second);
            const auto next = std::next(it);
            spareStringKeys_.push_back(stringHandles_.extract(it));
            it = next;
        } else {
            ++it;
        }
    }
    for (auto it = intHandles_.begin(); it != intHandles_.end();) {
        if (_checkRemoveEvent(it->second)) {
            getHandlePool()->freeObject(it->second);
            const auto next = std::next(it);
            spareIntKeys_.push_back(intHandles_.extract(it));
            it = next;
        } else {
            ++it;
        }
    }
}

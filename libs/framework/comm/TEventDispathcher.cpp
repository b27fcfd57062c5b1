#include "comm/TEventDispathcher.h"

#include <cstdint>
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

// Nothing is unlinked during a dispatch (the purge waits for it), so positions stay valid while
// listeners add, remove or dispatch again. A listener appended while the last one runs is not
// reached in this dispatch. After a call that moved changes_ the array may have moved or been
// released: a stop ends the walk, anything else has it read the array again behind that call.
void TEventDispathcher::walk(Handles* handles, TEvent* event, bool stopAtFirst) {
    const std::vector<Handles::Call>& calls = handles->calls;
    if (stopAtFirst) {
        for (const Handles::Call& call : calls) {
            if (call.function != &Handles::skip) {
                call.function(call.object, event);
                return;
            }
        }
        return;
    }
    const unsigned stopCount = stopCount_;
    // Counted back even when a listener throws, or the purge would never come again.
    struct Walking {
        explicit Walking(int& count) : count_(count) { ++count_; }
        ~Walking() { --count_; }
        int& count_;
    } walking(walking_);
    std::size_t i = 0;
    while (i < calls.size()) {
        const unsigned changes = changes_;
        const Handles::Call* begin = calls.data();
        const std::size_t size = calls.size();
        const Handles::Call* behind = callUntilChange(begin + i, begin + size, event);
        if (changes_ == changes || stopCount_ != stopCount) break;
        i = static_cast<std::size_t>(behind - begin);
        if (i == size) break;
    }
}

// The hardware prefetch of the build machine does not always keep a long call array in the
// first-level cache: in some phases 1,000 listeners took 1.6 times the direct calls instead of
// 1.0. So each line of four records asks for the line 16 records ahead (asking past the end is
// harmless). Aligned because the loop's place against the 64-byte lines counts: moved within a
// line, a copy of it took up to 1.3 times the direct calls where here it takes 0.96 to 1.1.
__attribute__((noinline, aligned(64))) const Handles::Call* TEventDispathcher::callUntilChange(
    const Handles::Call* from, const Handles::Call* end, TEvent* event) {
    const unsigned changes = changes_;
    const Handles::Call* it = from;
    // Calls one listener; true when the walk is to return.
    auto callNext = [&] {
        it->function(it->object, event);
        return ++it == end || changes_ != changes;
    };
    for (;;) {
        __builtin_prefetch(
            reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(it) + 16 * sizeof(*it)));
        if (callNext() || callNext() || callNext() || callNext()) return it;
    }
}

void TEventDispathcher::handleDispose() {
    if (!hasRemoved_ || walking_ > 0) return;
    hasRemoved_ = false;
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

#pragma once
#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "comm/Handles.h"
#include "comm/ObjectPool.h"
#include "comm/TEventExcuser.h"
#include "comm/TEventHandle.h"

class TEvent;
ObjectPool<Handles>* getHandlePool();
ObjectPool<TEventExcuser>* getExcuserPool();

// Holds listeners under integer keys and, apart from them, under string keys (the string "7"
// never reaches the listeners of 7). Dispatching a key calls its live listeners at once, in
// registration order; one object and member function is registered at most once per key.
// Removing only marks a listener: it is not called again, and TEventManager frees it at the
// next frame's purge. Created and released through TEventManager, never deleted by its owner.
// Main thread only.
class TEventDispathcher {
public:
    TEventDispathcher() = default;
    TEventDispathcher(const TEventDispathcher&) = delete;
    TEventDispathcher& operator=(const TEventDispathcher&) = delete;
    // Gives every listener back to the pools.
    virtual ~TEventDispathcher();
    // Empties both maps without giving anything back to the pools.
    virtual void reset();

    // Adding a listener that is marked removed makes it live again at its old place.
    template <class T>
    void addEventListener(int key, TEventHandle<T>& handle) {
        addTo(intHandles_, spareIntKeys_, key, handle);
    }
    template <class T>
    void addEventListener(const char* key, TEventHandle<T>& handle) {
        addEventListener(std::string(key != nullptr ? key : ""), handle);
    }
    template <class T>
    void addEventListener(std::string key, TEventHandle<T>& handle) {
        addTo(stringHandles_, spareStringKeys_, key, handle);
    }

    // Unknown keys and listeners are ignored.
    template <class T>
    void removeEventListener(int key, TEventHandle<T>& handle) {
        auto it = intHandles_.find(key);
        if (it != intHandles_.end()) _removeEventListener(it->second, handle);
    }
    template <class T>
    void removeEventListener(const char* key, TEventHandle<T>& handle) {
        if (key == nullptr) return;
        auto it = stringHandles_.find(std::string_view(key));
        if (it != stringHandles_.end()) _removeEventListener(it->second, handle);
    }
    template <class T>
    void removeEventListener(std::string key, TEventHandle<T>& handle) {
        removeEventListener(key.c_str(), handle);
    }

    // Marks every listener of the string key removed.
    void removeEventListeners(std::string key);
    // release false: marks every listener removed. release true: gives every listener and key
    // list back to the pools at once and empties both maps (a dispatch under way stops).
    void clearEvents(bool release);

    // Calls the key's live listeners with an event carrying `data`; with stopAtFirst only the
    // first live one. Stops early when a listener releases this dispatcher.
    void dispatchEventWith(int key, void* data = nullptr, bool stopAtFirst = false);
    void dispatchEventWith(const char* key, void* data = nullptr, bool stopAtFirst = false);

    // The listeners of an int key that are not marked removed.
    std::size_t liveListenerCount(int key) const {
        auto it = intHandles_.find(key);
        if (it == intHandles_.end()) return 0;
        std::size_t live = 0;
        for (const TEventExcuser* excuser : it->second->list)
            if (!excuser->m_removed) ++live;
        return live;
    }

    // The purge: frees the marked listeners and drops keys left without listeners.
    void handleDispose();

    // Called by TEventManager::releaseEventDsipathcer: sets _dispose; nothing more is
    // delivered, and a dispatch under way stops after the current listener.
    void dispose();

    bool _dispose = false;

private:
    template <class Map, class Key, class T>
    void addTo(Map& map, std::vector<typename Map::node_type>& spare, const Key& key, TEventHandle<T>& handle) {
        auto it = map.find(key);
        if (it != map.end()) {
            _addEventListener(it->second, handle);
            return;
        }
        Handles* handles = getHandlePool()->getObject();
        if (_addEventListener(handles, handle)) {
            if (spare.empty()) {
                map.emplace(key, handles);
                return;
            }
            auto entry = std::move(spare.back());
            spare.pop_back();
            entry.key() = key;
            entry.mapped() = handles;
            map.insert(std::move(entry));
        } else {
            getHandlePool()->freeObject(handles);
        }
    }

    // What a call record holds of a handle: the dispatch reads nothing else.
    template <class T>
    struct Target {
        T* object;
        typename TEventHandle<T>::Handler handler;
    };

    template <class T>
    bool _addEventListener(Handles* handles, TEventHandle<T>& handle) {
        static_assert(sizeof(TEventHandle<T>) <= TEventExcuser::kHandleStorage, "handle fits its copy");
        static_assert(sizeof(Target<T>) <= Handles::kCallTarget, "target fits its call record");
        static_assert(std::is_trivially_copyable<TEventHandle<T>>::value, "handle is copied byte for byte");
        static_assert(std::is_trivially_copyable<Target<T>>::value, "target is copied byte for byte");
        for (std::size_t i = 0; i < handles->list.size(); ++i) {
            if (handle.equal(handles->list[i])) {
                handles->setRemoved(i, false);
                return false;
            }
        }
        TEventExcuser* excuser = getExcuserPool()->getObject();
        excuser->copyHandle(&handle, static_cast<int>(sizeof(handle)));
        excuser->bind(&TEventHandle<T>::invoke);
        const Target<T> target{handle.target, handle.handler};
        Handles::Call call{};
        call.run = &TEventDispathcher::runFrom<T>;
        std::memcpy(call.target, &target, sizeof(target));
        handles->append(excuser, call);
        ++changes_;
        return true;
    }

    // The runner of TEventHandle<T> listeners (see walk()): calls the listener at `from` and,
    // through runStretch, the live ones right behind it of the same class, calling the member
    // function here instead of through a second hop.
    template <class T>
    static std::size_t runFrom(TEventDispathcher& dispatcher, const Handles::Call* from, const Handles::Call* end,
                               TEvent* event, bool stopAtFirst) {
        // Nothing is read after these two calls: the one-listener dispatch saves no state.
        if (stopAtFirst) {
            callTarget<T>(*from, event);
            return Handles::kStopped;
        }
        if (from + 1 == end) {
            callTarget<T>(*from, event);
            return 0;
        }
        return runStretch<T>(dispatcher, from, end, event);
    }

    // Returns after a call that moved changes_, as the array may have moved. Aligned because
    // the loop's place against the 64-byte lines counts: in alternating runs of
    // framework_core_bench one place took 1.74 times the direct calls to 1,000 listeners where
    // another, with the same instructions, took 1.26.
    template <class T>
    __attribute__((noinline, aligned(64))) static std::size_t runStretch(TEventDispathcher& dispatcher,
                                                                        const Handles::Call* from,
                                                                        const Handles::Call* end, TEvent* event) {
        const unsigned changes = dispatcher.changes_;
        const Handles::Call* it = from;
        do {
            callTarget<T>(*it, event);
            ++it;
            if (dispatcher.changes_ != changes) break;
        } while (it != end && it->run == &TEventDispathcher::runFrom<T>);
        return static_cast<std::size_t>(end - it);
    }

    template <class T>
    static void callTarget(const Handles::Call& record, TEvent* event) {
        const auto* target = std::launder(reinterpret_cast<const Target<T>*>(record.target));
        (target->object->*target->handler)(event);
    }

    template <class T>
    void _removeEventListener(Handles* handles, TEventHandle<T>& handle) {
        for (std::size_t i = 0; i < handles->list.size(); ++i) {
            if (handle.equal(handles->list[i])) {
                handles->setRemoved(i, true);
                hasRemoved_ = true;
            }
        }
    }

    void _removeEvent(Handles* handles, bool release);
    void _dispatchEvent(TEvent* event, bool stopAtFirst);
    void walk(Handles* handles, TEvent* event, bool stopAtFirst);
    // Frees the marked excusers of one key; true when the key has none left.
    bool _checkRemoveEvent(Handles* handles) { return handles->freeRemoved(getExcuserPool()); }

    std::map<std::string, Handles*, std::less<>> stringHandles_;
    std::map<int, Handles*> intHandles_;
    // The entries of keys the purge dropped, kept for the next new key: a fighter's state
    // listens to a key and leaves it again every few frames.
    std::vector<decltype(stringHandles_)::node_type> spareStringKeys_;
    std::vector<decltype(intHandles_)::node_type> spareIntKeys_;
    // Something was marked since the last purge; lets the purge skip idle dispatchers.
    bool hasRemoved_ = false;
    // Counts dispose() and clearEvents(true): a dispatch under way stops when it changes.
    unsigned stopCount_ = 0;
    // Counts what may resize, move or clear a key's call array, and the stops: appends, purges,
    // dispose() and clearEvents(true). A walk checks only this one after each call.
    unsigned changes_ = 0;
};

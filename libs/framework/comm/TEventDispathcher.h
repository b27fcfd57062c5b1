#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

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
        addTo(intHandles_, key, handle);
    }
    template <class T>
    void addEventListener(const char* key, TEventHandle<T>& handle) {
        addEventListener(std::string(key != nullptr ? key : ""), handle);
    }
    template <class T>
    void addEventListener(std::string key, TEventHandle<T>& handle) {
        addTo(stringHandles_, key, handle);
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
        for (const auto& call : it->second->calls)
            if (!call.removed) ++live;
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
    void addTo(Map& map, const Key& key, TEventHandle<T>& handle) {
        auto it = map.find(key);
        if (it != map.end()) {
            _addEventListener(it->second, handle);
            return;
        }
        Handles* handles = getHandlePool()->getObject();
        if (_addEventListener(handles, handle)) {
            map.emplace(key, handles);
        } else {
            getHandlePool()->freeObject(handles);
        }
    }

    template <class T>
    bool _addEventListener(Handles* handles, TEventHandle<T>& handle) {
        static_assert(sizeof(TEventHandle<T>) <= TEventExcuser::kHandleStorage, "handle fits its copy");
        static_assert(sizeof(TEventHandle<T>) <= Handles::kCallHandle, "handle fits its call record");
        static_assert(std::is_trivially_copyable<TEventHandle<T>>::value, "handle is copied byte for byte");
        for (std::size_t i = 0; i < handles->list.size(); ++i) {
            if (handle.equal(handles->list[i])) {
                handles->setRemoved(i, false);
                return false;
            }
        }
        TEventExcuser* excuser = getExcuserPool()->getObject();
        excuser->copyHandle(&handle, static_cast<int>(sizeof(handle)));
        excuser->bind(&TEventHandle<T>::invoke);
        handles->append(excuser);
        return true;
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
    // Something was marked since the last purge; lets the purge skip idle dispatchers.
    bool hasRemoved_ = false;
    // Counts dispose() and clearEvents(true): a dispatch under way stops when it changes (one
    // test per listener for both).
    unsigned stopCount_ = 0;
};

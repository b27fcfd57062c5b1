#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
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
// next frame's purge (one run from a listener of this dispatcher leaves it for the next).
// Created and released through TEventManager, never deleted by its owner. Main thread only.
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

    // The purge: frees the marked listeners and drops keys left without listeners. During a
    // dispatch of this dispatcher it does nothing, and the next purge does it.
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

    template <class T>
    bool _addEventListener(Handles* handles, TEventHandle<T>& handle) {
        static_assert(sizeof(TEventHandle<T>) <= TEventExcuser::kHandleStorage, "handle fits its copy");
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
        handles->append(excuser, callOf(handle, excuser));
        ++changes_;
        return true;
    }

    // The record a dispatch calls. A member function that is not virtual is called as the
    // function it is, with the object already adjusted as the member pointer says: one
    // indirect call a listener, no decoding of the member pointer in the dispatch. This reads
    // the member pointer as the Itanium C++ ABI lays it out; on other ABIs, and for a virtual
    // member function (the object's class may still change, as in a base's constructor), the
    // record calls through the excuser's copy of the handle.
    template <class T>
    static Handles::Call callOf(const TEventHandle<T>& handle, TEventExcuser* excuser) {
#if (defined(__x86_64__) || defined(__aarch64__)) && !defined(_WIN32) && !defined(__ptrauth_calls)
        struct MemberPointer {
            std::uintptr_t function;
            std::ptrdiff_t adjust;
        };
        static_assert(sizeof(MemberPointer) == sizeof(handle.handler),
                      "a member pointer is a function and an offset");
        MemberPointer raw;
        std::memcpy(&raw, &handle.handler, sizeof(raw));
#if defined(__aarch64__)
        const bool isVirtual = (raw.adjust & 1) != 0;
        const std::ptrdiff_t adjust = raw.adjust >> 1;
#else
        const bool isVirtual = (raw.function & 1) != 0;
        const std::ptrdiff_t adjust = raw.adjust;
#endif
        if (!isVirtual && raw.function != 0) {
            return Handles::Call{reinterpret_cast<Handles::Function>(raw.function),
                                 reinterpret_cast<char*>(handle.target) + adjust};
        }
#endif
        return Handles::Call{&callCopy<T>, const_cast<void*>(excuser->handleCopy())};
    }

    template <class T>
    static void callCopy(void* copy, TEvent* event) {
        TEventHandle<T>::invoke(copy, event);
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
    // Calls from `from` on until `end` or until a call moved changes_; returns the record
    // behind the last call.
    const Handles::Call* callUntilChange(const Handles::Call* from, const Handles::Call* end, TEvent* event);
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
    // Counts what may move or clear a key's call array, and the stops: appends, dispose() and
    // clearEvents(true). A walk checks only this one after each call.
    unsigned changes_ = 0;
    // Dispatches under way. The purge leaves such a dispatcher for the next frame: compacting
    // a key's calls would move the listeners behind a walk's place.
    int walking_ = 0;
};

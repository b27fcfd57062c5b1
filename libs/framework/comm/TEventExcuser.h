#pragma once
#include <cstddef>

#include "comm/PoolItem.h"

class TEvent;

// One registered listener: its own copy of the caller's handle and the function that calls
// through that copy. Removal only sets the mark; the owner's dispatcher frees marked ones at
// the next per-frame purge. Pooled: reset() clears the mark and the copy.
class TEventExcuser : public PoolItem {
public:
    static const int kHandleStorage = 40;
    // Calls the listener described by the handle copy at `handle`.
    using Invoker = void (*)(const void* handle, TEvent* event);

    TEventExcuser();
    void reset() override;

    // Copies `size` bytes of the caller's handle; `size` must fit the storage.
    void copyHandle(const void* handle, int size);
    const void* handleCopy() const { return storage_; }

    void bind(Invoker invoker) { invoker_ = invoker; }
    Invoker invoker() const { return invoker_; }
    void call(TEvent* event) const { invoker_(storage_, event); }

    bool m_removed = false;

private:
    // The dispatch reads the mark, the invoker and the copy together: with the base they fill
    // one 64-byte line.
    Invoker invoker_ = nullptr;
    alignas(void*) unsigned char storage_[kHandleStorage];
};

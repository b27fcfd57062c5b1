/*
 * Fills and clears a pooled listener record, keeping the handle as raw bytes, so that wiping the
 * storage on reset runs no destructor.
 */
#include "comm/TEventExcuser.h"

#include <cstring>

#include "comm/GameAssert.h"

TEventExcuser::TEventExcuser() {
    std::memset(storage_, 0, sizeof(storage_));
}

void TEventExcuser::reset() {
    m_removed = false;
    invoker_ = nullptr;
    std::memset(storage_, 0, sizeof(storage_));
    PoolItem::reset();
}

void TEventExcuser::copyHandle(const void* handle, int size) {
    GAME_ASSERT(size > 0 && size <= kHandleStorage);
    std::memcpy(storage_, handle, static_cast<std::size_t>(size));
}

#pragma once
#include <new>
#include <type_traits>

#include "comm/TBaseEventHandle.h"
#include "comm/TEventExcuser.h"

class TEvent;

// Describes a listener: an object and one of its member functions taking a TEvent*. Filled on
// the caller's stack and copied by the dispatcher; an equal handle (same object, same member
// function) names the same listener when it is removed.
//     TEventHandle<Screen> h(this, &Screen::onClose);
//     dispatcher->addEventListener("close", h);
template <class T>
class TEventHandle : public TBaseEventHandle {
public:
    using Handler = void (T::*)(TEvent*);

    TEventHandle() = default;
    TEventHandle(T* object, Handler function) : target(object), handler(function) {}

    // True when the excuser holds a copy of a handle with the same object and member function.
    bool equal(const TEventExcuser* excuser) const {
        if (excuser->invoker() != &TEventHandle::invoke) return false;
        const TEventHandle* copy = std::launder(static_cast<const TEventHandle*>(excuser->handleCopy()));
        return copy->target == target && copy->handler == handler;
    }

    void callBack(TEvent* event) { (target->*handler)(event); }

    // The excuser's call path, through its copy of the handle.
    static void invoke(const void* handle, TEvent* event) {
        const TEventHandle* copy = std::launder(static_cast<const TEventHandle*>(handle));
        (copy->target->*copy->handler)(event);
    }

    T* target = nullptr;
    Handler handler = nullptr;
};

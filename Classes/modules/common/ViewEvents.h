#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/HeldRef.h"

class TEvent;

namespace fightNS {

// A touch-swallowing, one-by-one view, touches on.
void makeModalView(GUILayer* view);
// A one-by-one view, touches on; whether it swallows them is left as it was.
void makeTouchView(GUILayer* view);

// A controller's listeners on its screen's view: each bound once, all taken off again when the
// holder goes. It holds the view, so the listeners come off even after the screen purged it.
template <class T>
class ViewEvents {
public:
    using Handler = void (T::*)(TEvent*);
    ViewEvents() = default;
    ViewEvents(const ViewEvents&) = delete;
    ViewEvents& operator=(const ViewEvents&) = delete;
    ~ViewEvents() {
        if (m_view == nullptr || m_view->getDispatcher() == nullptr) return;
        for (auto& e : m_ints) m_view->getDispatcher()->removeEventListener(e.first, e.second);
        for (auto& e : m_names) m_view->getDispatcher()->removeEventListener(e.first, e.second);
    }
    // Binds to `view` (the first call's view; null binds nothing).
    void on(GUILayer* view, int key, T* owner, Handler handler) {
        if (!attach(view)) return;
        m_ints.emplace_back(key, TEventHandle<T>(owner, handler));
        m_view->getDispatcher()->addEventListener(key, m_ints.back().second);
    }
    void on(GUILayer* view, const char* key, T* owner, Handler handler) {
        if (!attach(view)) return;
        m_names.emplace_back(key, TEventHandle<T>(owner, handler));
        m_view->getDispatcher()->addEventListener(m_names.back().first, m_names.back().second);
    }
    struct Selector {
        const char* name;
        Handler handler;
    };
    // Makes the view modal and binds its touch began and ended and the selectors.
    void bindModal(GUILayer* view, T* owner, Handler began, Handler ended, std::initializer_list<Selector> selectors) {
        makeModalView(view);
        on(view, kGUITouchBegan, owner, began);
        on(view, kGUITouchEnded, owner, ended);
        for (const Selector& s : selectors) on(view, s.name, owner, s.handler);
    }
    // The same on a view that is not made modal (a null view binds nothing).
    void bindTouches(GUILayer* view, T* owner, Handler began, Handler ended, std::initializer_list<Selector> selectors) {
        if (view == nullptr) return;
        makeTouchView(view);
        on(view, kGUITouchBegan, owner, began);
        on(view, kGUITouchEnded, owner, ended);
        for (const Selector& s : selectors) on(view, s.name, owner, s.handler);
    }

private:
    bool attach(GUILayer* view) {
        if (view == nullptr || view->getDispatcher() == nullptr) return false;
        if (m_view == nullptr) m_view.hold(view);
        return m_view == view;
    }

    HeldRef<GUILayer> m_view;
    std::vector<std::pair<int, TEventHandle<T>>> m_ints;
    std::vector<std::pair<std::string, TEventHandle<T>>> m_names;
};

}  // namespace fightNS

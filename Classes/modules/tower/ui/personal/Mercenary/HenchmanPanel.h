#pragma once
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"

namespace fightNS {

// What the first-generation henchman panels share: showing with the popup scale and hiding with
// the close scale, touches switched with them, and the layer's touch events to the controller.

inline void showPanel(GUILayer* view, bool visible) {
    if (view == nullptr) return;
    view->setTouchEnabled(visible);
    if (visible) {
        view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    } else {
        view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
    }
}

// One touch at a time, swallowed, began and ended to the handles (`on`), or the handles removed.
template <class T>
void listenPanelTouches(GUILayer* view, TEventHandle<T>& began, TEventHandle<T>& ended, bool on) {
    if (view == nullptr) return;
    if (on) {
        view->setTouchEnabled(true);
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setSwallowsTouches(true);
    }
    TEventDispathcher* d = view->getDispatcher();
    if (d == nullptr) return;
    if (on) {
        d->addEventListener(kGUITouchBegan, began);
        d->addEventListener(kGUITouchEnded, ended);
    } else {
        d->removeEventListener(kGUITouchBegan, began);
        d->removeEventListener(kGUITouchEnded, ended);
    }
}

}  // namespace fightNS

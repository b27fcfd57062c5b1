/*
 * Puts a view into one-by-one touch dispatch, with swallowing for the modal kind, before switching
 * its touches on; null is ignored.
 */
#include "modules/common/ViewEvents.h"

#include "engine/Touch.h"

namespace fightNS {

void makeModalView(GUILayer* view) {
    if (view == nullptr) return;
    view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    view->setSwallowsTouches(true);
    view->setTouchEnabled(true);
}

void makeTouchView(GUILayer* view) {
    if (view == nullptr) return;
    view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    view->setTouchEnabled(true);
}

}  // namespace fightNS

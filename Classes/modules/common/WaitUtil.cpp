#include "modules/common/WaitUtil.h"

#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "game/HeldRequests.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"

namespace fightNS {

namespace {
// A request kept over a dropped link that is not sent again gets no answer to end the wait.
struct NotResentWatch {
    void onNotResent(TEvent*) { WaitUtil::stopWaiting(); }
    TEventHandle<NotResentWatch> handle{this, &NotResentWatch::onNotResent};
};
}  // namespace

GUILayer* WaitUtil::_layer = nullptr;

void WaitUtil::startWaiting(bool swallow, cocos2d::Node* parent) {
    // One watch for the process, listening from the first wait on; it is never removed.
    static NotResentWatch watch;
    static const bool listening = [] {
        TMessage::getInstance()->listenMsg(HeldRequests::kMsgNotResent, watch.handle);
        return true;
    }();
    (void)listening;
    if (!parent) parent = currentSceneNode();
    // An indicator whose parent went (a scene switch mid-wait) is in no tree: a new one is built.
    if (_layer && !_layer->getParent()) dropLayer();
    if (!_layer && parent) {
        // The reference `new` made stays ours beside the parent's, so the parent may go first.
        _layer = new GUILayer();
        _layer->loadCCBI("ui/CommonRes/Loading1.ccbi", "GUILayer", parent, cocos2d::Director::getInstance()->getVisibleSize());
        centreView(_layer, parent);
        _layer->setTouchMode(1);
        _layer->setSwallowsTouches(swallow);
        _layer->setTouchEnabled(true);
        _layer->setLocalZOrder(10000);
    }
    if (_layer) _layer->playAnimation("loopAni");
}

void WaitUtil::stopWaiting() { dropLayer(); }

void WaitUtil::dropLayer() {
    if (!_layer) return;
    GUILayer* layer = _layer;
    _layer = nullptr;
    layer->purge();
    layer->release();
}

}  // namespace fightNS

#include "modules/common/WaitUtil.h"

#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "game/AutoLoginManager.h"
#include "game/HeldRequests.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/KitScene.h"
#include "modules/common/RequestLock.h"

namespace fightNS {

namespace {
// The link's reports end the wait they concern.
struct LinkWatch {
    void onNoAnswer(TEvent* event) {
        const auto* report = event != nullptr ? static_cast<const HeldRequests::NoAnswer*>(event->data) : nullptr;
        if (report == nullptr || !WaitUtil::waiting() || !WaitUtil::waitsFor(*report)) return;
        WaitUtil::stopWaiting();
        if (report->fate == HeldRequests::Fate::Failed) CommonTipsManage::getInstance()->playAnimTipsText(RequestLock::kNoAnswerText);
    }
    void onLink(TEvent* event) {
        const int* lost = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
        if (lost == nullptr || *lost == 0 || !WaitUtil::waiting()) return;
        const int id = WaitUtil::waitingFor();
        if (id == WaitUtil::kNoRequest || HeldRequests::instance().keeps(id)) return;
        WaitUtil::stopWaiting();
    }
    TEventHandle<LinkWatch> noAnswer{this, &LinkWatch::onNoAnswer};
    TEventHandle<LinkWatch> link{this, &LinkWatch::onLink};
};
}  // namespace

GUILayer* WaitUtil::_layer = nullptr;
int WaitUtil::_requestId = WaitUtil::kNoRequest;

void WaitUtil::startWaiting(bool swallow, cocos2d::Node* parent, int requestId) {
    // One watch for the process, listening from the first wait on; it is never removed.
    static LinkWatch watch;
    static const bool listening = [] {
        TMessage::getInstance()->listenMsg(HeldRequests::kMsgNotResent, watch.noAnswer);
        TMessage::getInstance()->listenMsg(AutoLoginManager::kLostOrReconnected, watch.link);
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
    if (_layer) {
        _requestId = requestId;
        _layer->playAnimation("loopAni");
    }
}

void WaitUtil::stopWaiting() { dropLayer(); }

void WaitUtil::dropLayer() {
    _requestId = kNoRequest;
    if (!_layer) return;
    GUILayer* layer = _layer;
    _layer = nullptr;
    layer->purge();
    layer->release();
}

}  // namespace fightNS

#include "modules/common/WaitUtil.h"

#include "engine/Director.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"

namespace fightNS {

GUILayer* WaitUtil::_layer = nullptr;

void WaitUtil::startWaiting(bool swallow, cocos2d::Node* parent) {
    if (!parent) parent = currentSceneNode();
    if (!_layer && parent) {
        _layer = new GUILayer();
        _layer->loadCCBI("ui/CommonRes/Loading1.ccbi", "GUILayer", parent, cocos2d::Director::getInstance()->getVisibleSize());
        _layer->release();
        centreView(_layer, parent);
        _layer->setTouchMode(1);
        _layer->setSwallowsTouches(swallow);
        _layer->setTouchEnabled(true);
        _layer->setLocalZOrder(10000);
    }
    if (_layer) _layer->playAnimation("loopAni");
}

void WaitUtil::stopWaiting() {
    if (!_layer) return;
    GUILayer* layer = _layer;
    _layer = nullptr;
    layer->purge();
}

}  // namespace fightNS

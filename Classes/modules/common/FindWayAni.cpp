#include "modules/common/FindWayAni.h"

#include "comm/GameAssert.h"
#include "comm/SingletonHolder.h"
#include "engine/Director.h"
#include "inc/GUILayer.h"

namespace fightNS {

FindWayAni* FindWayAni::getInstance() { return SingletonHolder<FindWayAni>::Instance(); }

void FindWayAni::showFindWayAni(cocos2d::Node* parent) {
    if (!m_root) init(parent);
    if (m_root->getParent() != parent) {
        clear();
        init(parent);
    }
    m_root->setVisible(true);
}

void FindWayAni::hideFindWayAni() {
    if (m_root) m_root->setVisible(false);
}

void FindWayAni::init(cocos2d::Node* parent) {
    m_root = new GUILayer();
    m_root->loadCCBI("ui/MainInterface/FindWay.ccbi", "GUILayer", parent, cocos2d::Director::getInstance()->getVisibleSize());
    // The view stays ours as well as the parent's, so a parent that went does not leave it dangling.
}

void FindWayAni::clear() {
    GAME_ASSERT(m_root);
    m_root->purge();
    m_root->release();
    m_root = nullptr;
}

}  // namespace fightNS

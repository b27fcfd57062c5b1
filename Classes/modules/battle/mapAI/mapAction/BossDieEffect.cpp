/*
 * Slows the battle, centres an effect over it and, once the effect reports its end, restores the
 * speed and tells whoever waits. play() hooks onEffectEnded() to the new effect's own dispatcher,
 * and the handler unhooks itself from that same dispatcher, so both must name the same event and
 * method. The callback in m_finish is the only state kept between the two calls.
 */
#include "modules/battle/mapAI/mapAction/BossDieEffect.h"

#include "Entity.h"
#include "RootInner.h"
#include "engine/Node.h"
#include "EntityEffect.h"
#include "EntityManager.h"
#include "GameFrameManager.h"
#include "IMapInterFace.h"
#include "comm/GameDebugger.h"
#include "comm/SingletonHolder.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/mapAI/mapAction/StageActionTools.h"

namespace fightNS {

namespace {
constexpr const char* kEffectFile = "role/BossDieEffect.anm";

void setPlayRate(float rate) {
    if (IMapInterFace::gameFrameManager != nullptr) IMapInterFace::gameFrameManager->playRateChange(rate);
}
}  // namespace

BossDieEffect* BossDieEffect::getInstance() { return SingletonHolder<BossDieEffect>::Instance(); }

void BossDieEffect::play(bool slowMotion) {
    if (slowMotion) setPlayRate(0.1f);
    EntityManager* entities = stageEntities();
    EntityEffect* effect = entities != nullptr ? entities->CreateEffectForOthers(kEffectFile, 0) : nullptr;
    if (effect == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "boss die effect: %s is missing", kEffectFile);
    } else {
        // The listener is set before the effect joins the layer, so an end event raised while it
        // is being added is still heard.
        stageListen(effect->getEventDispathcher(), kEffectEnded, this, &BossDieEffect::onEffectEnded);
        cocos2d::Node* root = stageRootLayer();
        if (root != nullptr && effect->m_holder != nullptr) {
            const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
            root->addChild(effect->m_holder, kEffectZ);
            effect->m_holder->setPosition(visible.width * 0.5f, visible.height * 0.5f);
        }
    }
    bool paused = true;
    // The message carries the address of a local, so receivers have to read the flag during the
    // call and not keep the pointer.
    TMessage::getInstance()->sendMsg(kPauseLimitTimer, &paused);
}

void BossDieEffect::onEffectEnded(TEvent* event) {
    // The rate goes back first, whether or not the event carries an effect.
    setPlayRate(1.0f);
    auto* effect = static_cast<Entity*>(event != nullptr ? event->data : nullptr);
    if (effect != nullptr) {
        if (effect->m_holder != nullptr && effect->m_holder->getParent() != nullptr)
            effect->m_holder->removeFromParentAndCleanup(true);
        stageUnlisten(effect->getEventDispathcher(), kEffectEnded, this, &BossDieEffect::onEffectEnded);
    }
    if (m_finish) {
        // The callback may end the tree that set it; it is called from a copy.
        std::function<void()> finish = m_finish;
        // m_finish stays set after the call, so a later effect calls it again unless its user
        // clears or replaces it.
        finish();
    }
}

}  // namespace fightNS

/*
 * Gives the workshop's pages a one-shot frame effect and the gold prompt. Both are stateless and
 * quietly do nothing when the node or the screen they need is absent.
 */
#include "modules/tower/ui/personal/equipStrengthen/WorkshopShared.h"

#include <cstdio>
#include <string>
#include <vector>

#include "comm/GameDebugger.h"
#include "engine/Animation.h"
#include "engine/InstantActions.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr float kEffectFrameTime = 0.1f;

}  // namespace

void playFrameEffect(cocos2d::Node* holder, const char* format, int count, cocos2d::Vec2 point) {
    if (holder == nullptr) return;
    std::vector<cocos2d::SpriteFrame*> frames;
    // Frame numbers start at 1. A missing frame is skipped, not waited for: with a count of 8 and
    // number 5 absent, seven frames play in 0.7 s.
    for (int i = 1; i <= count; ++i) {
        char name[64];
        std::snprintf(name, sizeof(name), format, i);
        if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) frames.push_back(f);
    }
    if (frames.empty()) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "no effect frames %s", format);
        return;
    }
    cocos2d::Sprite* effect = cocos2d::Sprite::createWithSpriteFrame(frames.front());
    // The caller gives a world point, while a child's position is relative to its holder.
    effect->setPosition(holder->convertToNodeSpace(point));
    holder->addChild(effect);
    effect->runAction(cocos2d::Sequence::create(
        cocos2d::Animate::create(cocos2d::Animation::createWithSpriteFrames(frames, kEffectFrameTime)),
        cocos2d::RemoveSelf::create(), nullptr));
}

void openGoldPrompt(int textId, void* target) {
    constexpr unsigned kGoldPrompt = 95;
    auto* prompt = dynamic_cast<GoldRechargeMediator*>(TowerMediatorManager::getInstance()->getMediator(kGoldPrompt, true));
    if (prompt == nullptr) return;
    // A target registered earlier stays, so a second caller doesn't take over the prompt's
    // answers.
    if (prompt->getTarget() == nullptr && target != nullptr) prompt->registerTarget(target);
    // Kept in a local so that the pointer passed below stays valid during the call.
    std::string text = tableText(textId);
    prompt->setContent(text.data(), nullptr);
    prompt->setVisible(true);
}

}  // namespace fightNS

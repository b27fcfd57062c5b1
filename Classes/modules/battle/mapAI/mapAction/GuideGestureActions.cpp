/*
 * Drives four guide steps: a sliding hand that waits for the player's fighter to pass a position,
 * a flashing mark that waits for a skill touch, and two steps that finish inside their own
 * onEnter. Both waiting steps open a battle screen, build retained sprites from sheet frames, and
 * give sprites and screen back on exit. GuideMove checks the fighter's position every frame,
 * whereas GuideSkill subscribes to a message and ends from its callback. A sheet must be loaded
 * into the frame cache before its frames are looked up by name.
 */
#include "modules/battle/mapAI/mapAction/GuideGestureActions.h"

#include <cstdio>
#include <vector>

#include "EntityMonster.h"
#include "IMapInterFace.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/Animation.h"
#include "engine/Repeat.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/CMediator.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {

namespace {
constexpr unsigned int kSlideScreen = 3;
constexpr unsigned int kSkillMarkScreen = 7;
constexpr float kHandStartX = 160;
constexpr float kHandEndX = 270;
constexpr float kHandY = 95;
constexpr float kHandOpacity = 200;
const char* const kLogTag = "cocos2d-x debug info";

// The battle's root layer, where the map holder hangs; the running scene without a map.
cocos2d::Node* battleRoot() {
    MapManager* map = IMapInterFace::mapManager;
    cocos2d::Node* holder = map != nullptr ? map->getBattleHolder() : nullptr;
    if (holder != nullptr && holder->getParent() != nullptr) return holder->getParent();
    return guideParent();
}

// The frames of `format` numbered first to last; empty (with a log line) when one is missing.
std::vector<cocos2d::SpriteFrame*> numberedFrames(const char* format, int first, int last) {
    std::vector<cocos2d::SpriteFrame*> frames;
    for (int i = first; i <= last; ++i) {
        char name[32];
        // The format pads to two digits, so 1 gives "yindao_01.png" and 12 gives "yindao_12.png";
        // a name longer than 31 characters would be cut and not be found.
        std::snprintf(name, sizeof(name), format, i);
        cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (frame == nullptr) {
            GameDebugger::sendLog(kLogTag, 0, "guide sheet lacks the frame %s", name);
            // Frames already collected are dropped too, so a caller needs to test only for an
            // empty result and never plays a partial animation.
            return {};
        }
        frames.push_back(frame);
    }
    return frames;
}

void showScreenOn(unsigned int number, cocos2d::Node* parent) {
    CMediator* screen = BattleMediatorManager::getInstance()->getMediator(number, true);
    if (screen != nullptr && parent != nullptr) screen->registerTarget(parent);
}

// Takes the pointer by reference and leaves it null, so a second call does nothing. The release
// pairs with the retain in onEnter; that retain keeps the pointer valid even if the parent node
// has gone first.
void removeSprite(cocos2d::Sprite*& sprite) {
    if (sprite == nullptr) return;
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
    sprite = nullptr;
}
}  // namespace

// The sliding hand

void GuideMove::onEnter() {
    cocos2d::Node* parent = battleRoot();
    showScreenOn(kSlideScreen, parent);
    m_posX = needInt(*this, "GuideMove", "posX");
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Guide.plist");
    cocos2d::SpriteFrame* handFrame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Hand.png");
    const std::vector<cocos2d::SpriteFrame*> frames = numberedFrames("yindao_%02d.png", 1, 12);
    if (handFrame == nullptr || frames.empty() || parent == nullptr) {
        refuseBadData(*this, "GuideMove", "sf");
        return;
    }
    m_hand = cocos2d::Sprite::createWithSpriteFrame(handFrame);
    m_hand->retain();
    m_handX = kHandStartX;
    m_hand->setPosition(kHandStartX, kHandY);
    m_opacity = kHandOpacity;
    m_hand->setOpacity(static_cast<uint8_t>(kHandOpacity));
    parent->addChild(m_hand);
    // Twelve frames at 1/12 second each make one round of the mark last one second.
    cocos2d::Animation* animation = cocos2d::Animation::createWithSpriteFrames(frames, 1.0f / 12);
    animation->setRestoreOriginalFrame(true);
    m_mark = cocos2d::Sprite::create();
    m_mark->retain();
    parent->addChild(m_mark);
    m_mark->setPosition(static_cast<float>(m_posX), 150);
    m_mark->runAction(cocos2d::RepeatForever::create(cocos2d::Animate::create(animation)));
}

void GuideMove::onEnterFrame(float) {
    if (m_hand == nullptr) return;
    m_handX += 1;
    m_hand->setPosition(m_handX, kHandY);
    m_opacity -= 1;
    m_hand->setOpacity(static_cast<uint8_t>(static_cast<int>(m_opacity)));
    // The reset comes after this frame's values are applied: x 270 with opacity 90 is still set
    // once, and the next frame continues with 161 and 199.
    if (m_handX >= kHandEndX) {
        m_handX = kHandStartX;
        m_opacity = kHandOpacity;
    }
    EntityMonster* player = playerMonster();
    // The comparison is strict, so a fighter standing exactly on m_posX does not end the step yet.
    if (player != nullptr && player->getPixPosX() > static_cast<float>(m_posX)) endWith(BNodeState::Success);
}

void GuideMove::onExit() {
    removeSprite(m_hand);
    removeSprite(m_mark);
    BattleMediatorManager::getInstance()->releaseMediator(kSlideScreen);
}

// The flashing skill mark

void GuideSkill::onEnter() {
    cocos2d::Node* root = battleRoot();
    cocos2d::Node* scene = root != nullptr && root->getParent() != nullptr ? root->getParent() : root;
    showScreenOn(kSkillMarkScreen, scene);
    m_screenShown = true;
    m_x = m_y = 0;
    auto* hud = dynamic_cast<BattleSceneMediator*>(BattleMediatorManager::getInstance()->getMediator(0, false));
    if (hud != nullptr && hud->getView() != nullptr) {
        if (cocos2d::Node* skill = hud->getView()->getRegisterNodeByName("skill")) {
            const cocos2d::Vec2 world = skill->convertToWorldSpace(cocos2d::Vec2(0, 0));
            m_x = static_cast<int>(world.x);
            m_y = static_cast<int>(world.y);
        }
    }
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/KickEffect.plist");
    const std::vector<cocos2d::SpriteFrame*> frames = numberedFrames("dj_%02d.png", 2, 9);
    if (frames.empty() || scene == nullptr) {
        refuseBadData(*this, "GuideSkill", "spriteFrame");
        return;
    }
    // Frames 2 to 9 are eight, so one pass takes 0.8 seconds and 1000 passes take 800 seconds;
    // unlike the mark in GuideMove, this one stops by itself after that time.
    cocos2d::Animation* animation = cocos2d::Animation::createWithSpriteFrames(frames, 0.1f, 1000);
    animation->setRestoreOriginalFrame(true);
    m_mark = cocos2d::Sprite::create();
    m_mark->retain();
    scene->addChild(m_mark);
    m_mark->setPosition(static_cast<float>(m_x), static_cast<float>(m_y));
    m_mark->runAction(cocos2d::Animate::create(animation));
    TEventHandle<GuideSkill> h = handle();
    TMessage::getInstance()->listenMsg(kSkillTouched, h);
    m_listening = true;
}

void GuideSkill::onSkillTouched(TEvent*) { endWith(BNodeState::Success); }

// Runs from onExit and again from the destructor, so each part is guarded by its own pointer or
// flag. The subscription holds a pointer to this object and has to go before the object does.
// After refused data m_listening is still false, and only the screen is released.
void GuideSkill::cleanUp() {
    removeSprite(m_mark);
    if (m_listening) {
        TEventHandle<GuideSkill> h = handle();
        TMessage::getInstance()->removeMsg(kSkillTouched, h);
        m_listening = false;
    }
    if (m_screenShown) {
        m_screenShown = false;
        BattleMediatorManager::getInstance()->releaseMediator(kSkillMarkScreen);
    }
}

// Lock and progress

void UnLockForGuide::onEnter() {
    LockForGuide::removeLock();
    endWith(BNodeState::Success);
}

void SaveGuideAction::onEnter() {
    NewBieManager::getInstance()->setNewGuideID(needInt(*this, "SaveGuideAction", "guideId"));
    endWith(BNodeState::Success);
}

}  // namespace fightNS

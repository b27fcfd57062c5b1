/*
 * Runs the boss warning, the boss death effect and the music switches of stage scripts. The
 * warning banner sits in one file-level pointer, filled by ShowBossWarn and emptied through
 * stopBossWarn, so it outlasts the node that showed it. Only the death effect waits: it gives the
 * shared BossDieEffect a callback that captures the node, and onExit or the destructor takes it
 * back.
 */
#include "modules/battle/mapAI/mapAction/StageBossActions.h"

#include <vector>

#include "MapHolder.h"
#include "MapManager.h"
#include "comm/GameDebugger.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/mapAI/mapAction/BossDieEffect.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/mapAI/mapAction/StageActionTools.h"

namespace fightNS {

namespace {

// Owns a reference, taken by retain in impl and dropped in stopBossWarn, so the pointer stays
// valid even if the layer lets go of the sprite first.
cocos2d::Sprite* showBossWarnSprite = nullptr;

const char* const kWarnFrames[] = {"ui/CombatInterface/warn1.png", "ui/CombatInterface/warn2.png"};
constexpr float kWarnFrameSeconds = 0.2f;


// Turns a whole image into one frame; an image that cannot be loaded is logged and gives null.
cocos2d::SpriteFrame* frameOfFile(const char* file) {
    cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->addImage(file);
    if (texture == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "boss warning: %s is missing", file);
        return nullptr;
    }
    const cocos2d::Size size = texture->getContentSize();
    return cocos2d::SpriteFrame::createWithTexture(texture, cocos2d::Rect(0, 0, size.width, size.height));
}

}  // namespace

BehaviorAction* ShowBossWarn::create() { return createMapAction<ShowBossWarn>(); }

void ShowBossWarn::onEnter() {
    // impl() replaces an older banner only after it has found a battle layer; clearing here
    // removes it even when there is no layer.
    stopBossWarn();
    impl();
    endWith(BNodeState::Success);
}

void ShowBossWarn::impl() {
    // The sound switches before the layer is looked up, so without a layer the warning is still
    // heard.
    GameMusicTool::stopDefaultBGM();
    GameMusicTool::playEventByEnum(kWarningSound);
    std::vector<cocos2d::SpriteFrame*> frames;
    for (const char* file : kWarnFrames) frames.push_back(frameOfFile(file));
    cocos2d::Animation* animation = cocos2d::Animation::createWithSpriteFrames(frames, kWarnFrameSeconds);
    animation->setRestoreOriginalFrame(true);
    // Becomes 4294967295 loops. With two frames of 0.2 seconds a loop lasts 0.4 seconds, so the
    // banner blinks until it is removed.
    animation->setLoops(static_cast<unsigned int>(-1));
    cocos2d::Node* root = stageRootLayer();
    if (root == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "boss warning: no battle layer");
        return;
    }
    // A second impl() without a stop keeps only the newer banner in the slot.
    stopBossWarn();
    showBossWarnSprite = cocos2d::Sprite::create();
    showBossWarnSprite->retain();
    root->addChild(showBossWarnSprite);
    const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
    // In a window 960 wide the centre is 480, which puts the banner at x 570.
    showBossWarnSprite->setPosition(window.width * 0.5f + 90.0f, 500.0f);
    if (!animation->getFrames().empty()) showBossWarnSprite->runAction(cocos2d::Animate::create(animation));
}

void ShowBossWarn::stopBossWarn() {
    if (showBossWarnSprite == nullptr) return;
    // Detached before the release, which may drop the last reference; the sprite must not be
    // touched after that.
    showBossWarnSprite->removeFromParent();
    showBossWarnSprite->release();
    showBossWarnSprite = nullptr;
}

cocos2d::Sprite* ShowBossWarn::banner() { return showBossWarnSprite; }

BehaviorAction* StopBossWarn::create() { return createMapAction<StopBossWarn>(); }
void StopBossWarn::onEnter() {
    impl();
    endWith(BNodeState::Success);
}
// The music restarts whether or not a banner is up; only the removal depends on one.
void StopBossWarn::impl() {
    GameMusicTool::stopDefaultBGM();
    GameMusicTool::playDefaultBGM();
    ShowBossWarn::stopBossWarn();
}

BehaviorAction* ShowBossDieEffect::create() { return createMapAction<ShowBossDieEffect>(); }

ShowBossDieEffect::~ShowBossDieEffect() {
    // Cleared only while this node waits: the effect is shared, and a node that never entered
    // would wipe another node's callback.
    if (m_waiting) BossDieEffect::getInstance()->clearFinishCallback();
}

void ShowBossDieEffect::onEnter() {
    // Flag and callback are set before play(), so an effect that ends during that call still
    // finishes the node.
    m_waiting = true;
    BossDieEffect::getInstance()->setFinishCallback([this] { endWith(BNodeState::Success); });
    BossDieEffect::getInstance()->play(true);
}

void ShowBossDieEffect::onExit() {
    if (!m_waiting) return;
    m_waiting = false;
    BossDieEffect::getInstance()->clearFinishCallback();
}

BehaviorAction* StopBGMAction::create() { return createMapAction<StopBGMAction>(); }
void StopBGMAction::onEnter() {
    GameMusicTool::stopDefaultBGM();
    endWith(BNodeState::Success);
}

BehaviorAction* ShowBGMAction::create() { return createMapAction<ShowBGMAction>(); }
void ShowBGMAction::onEnter() {
    // Stopped even if the entry turns out to be an effect, which then plays without music behind
    // it.
    GameMusicTool::stopDefaultBGM();
    GameMusicTool::playEventByEnum(optionalInt(*this, "BGMId"));
    endWith(BNodeState::Success);
}

}  // namespace fightNS

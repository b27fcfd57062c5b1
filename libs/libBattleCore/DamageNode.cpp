/*
 * Shows floating hit marks: digits, a critical label, a miss or a perfect combo. create() makes
 * the pictures available and takes a mark from its static pool; play() puts the inner node back to
 * its starting state, lays the sprites, draws random end points and runs the sequence built in the
 * constructor. The last step of that sequence calls the mark's DamageManager, which hands the mark
 * back to the pool. The caller places the root node while the animation moves the inner one, so
 * neither disturbs the other.
 */
#include "DamageNode.h"

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/FadeActions.h"
#include "engine/Log.h"
#include "engine/MoveActions.h"
#include "engine/Node.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace fightNS {

ObjectPool<NormalDamage> static_nomalDamage;
ObjectPool<CriticalDamage> static_criticalDamage;
ObjectPool<MissNode> static_missNode;
ObjectPool<PerfectComboNode> static_perfectComboNode;

namespace {

const char* const kWordSheet = "ui/allplist/BattleWord.plist";
const char* const kPerfectCombo = "effect/perfectCombo.png";
constexpr int kNormalStep = 29;
constexpr int kCriticalStep = 28;

// The shared generator of the process: a non-negative draw.
int draw() { return std::rand(); }

// Gives 50, 100, 150 or 200: a = 6 leaves 2, so (2 + 1) * 50 = 150.
float rise(int a) { return static_cast<float>((a % 4 + 1) * 50); }

void loadWordSheet() {
    static const std::string sheet = kWordSheet;  // made once: asked by every mark
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
}

// The root (held by the mark for its whole life) and the inner node every animation runs on.
void buildNodes(cocos2d::Node*& root, cocos2d::Node*& inner) {
    root = cocos2d::Node::create();
    // create() returns an autoreleased node; without this reference the root would die while the
    // mark hangs on no map. The inner node needs none, as the root owns it as a child.
    root->retain();
    inner = cocos2d::Node::create();
    inner->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    inner->setPosition(cocos2d::Vec2::ZERO);
    // Lets the fade on the inner node reach the sprites under it.
    inner->setCascadeOpacityEnabled(true);
    root->addChild(inner);
}

// Marks outlive the director that made their nodes (a new one per test case); the animation
// must run on the manager that is ticked now.
void prepareInner(cocos2d::Node* inner) {
    inner->setActionManager(cocos2d::Director::getInstance()->getActionManager());
    inner->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // The moves start from wherever the node stands, so the last play's end point has to be
    // cleared. Likewise a finished fade has left the opacity at 0.
    inner->setPosition(cocos2d::Vec2::ZERO);
    inner->setOpacity(255);
}

// A running animation holds its node through the action manager the node holds in turn: it is
// stopped whenever the mark stops, on or off a map, or the two keep each other forever.
void stopAnimation(cocos2d::Node* root) {
    for (cocos2d::Node* inner : root->getChildren()) inner->stopAllActions();
}

void releaseNodes(cocos2d::Node* root, cocos2d::Ref* manager, std::vector<cocos2d::Sprite*>* digits) {
    // Stopped before anything is released, since the sequence's last step holds the manager as a
    // bare pointer. digits is null for the marks with a single sprite, which belongs to the inner
    // node alone.
    stopAnimation(root);
    if (digits != nullptr) {
        for (cocos2d::Sprite* sprite : *digits) sprite->release();
        digits->clear();
    }
    root->release();
    manager->release();
}

void setFrame(cocos2d::Sprite* sprite, const std::string& name) {
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame == nullptr) {
        cocos2d::log("damage mark: no frame %s", name.c_str());
        return;
    }
    sprite->setSpriteFrame(frame);
}

// Draws value's digits units first, sprite k at x(k), reusing the sprites of earlier numbers.
template <class XOf>
void layDigits(int value, const char* frameFormat, cocos2d::Node* inner, std::vector<cocos2d::Sprite*>& digits,
               XOf xOf) {
    char name[32];
    // k counts from 1 at the units: 305 lays 5, 0, 3 as sprites 1, 2, 3. A value of 0 or less
    // never enters the loop. Sprites beyond the last digit are not touched here, so those of a
    // longer earlier number must have been hidden by detachNumber.
    for (int k = 1; value > 0; ++k, value /= 10) {
        if (static_cast<int>(digits.size()) < k) {
            cocos2d::Sprite* sprite = cocos2d::Sprite::create();
            // The vector's own reference, besides the one the parent takes; releaseNodes gives it
            // back.
            sprite->retain();
            digits.push_back(sprite);
            inner->addChild(sprite);
        }
        cocos2d::Sprite* sprite = digits[k - 1];
        sprite->setVisible(true);
        std::snprintf(name, sizeof(name), frameFormat, value % 10);
        setFrame(sprite, name);
        sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        sprite->setPosition(cocos2d::Vec2(xOf(k), 0));
    }
}

int digitCount(int value) {
    int n = 0;
    for (; value > 0; value /= 10) ++n;
    return n;
}

// A number whose map went first is off the map already, but its animation may still run and its
// digits must still hide: the next play shows only the digits it lays.
void detachNumber(cocos2d::Node* root, std::vector<cocos2d::Sprite*>& digits) {
    stopAnimation(root);
    for (cocos2d::Sprite* sprite : digits) sprite->setVisible(false);
    if (root->getParent() != nullptr) root->removeFromParentAndCleanup(true);
}

void detach(cocos2d::Node* root) {
    stopAnimation(root);
    if (root->getParent() != nullptr) root->removeFromParentAndCleanup(true);
}

// The single sprite of a miss or perfect-combo mark, made on its first play.
void ensureSingleSprite(cocos2d::Node* inner, const char* frameName) {
    if (!inner->getChildren().empty()) return;
    cocos2d::Sprite* sprite = cocos2d::Sprite::create();
    setFrame(sprite, frameName);
    inner->addChild(sprite);
    sprite->setVisible(true);
    sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    sprite->setPosition(cocos2d::Vec2::ZERO);
}

MarkAnimation retained(cocos2d::Action* sequence, cocos2d::MoveTo* jumpTo, cocos2d::MoveTo* riseTo) {
    // Holds the whole tree of actions: jumpTo and riseTo are bare pointers to actions inside the
    // sequence and rely on it to stay alive.
    sequence->retain();
    return MarkAnimation{sequence, jumpTo, riseTo};
}

// A number's: to its place while growing to `peak`, the holds at `holds` (scale, seconds in
// turn), then a rise while fading, and the mark given back.
MarkAnimation numberAnimation(float jumpSeconds, float peak, std::initializer_list<std::pair<float, float>> holds,
                              const std::function<void()>& free) {
    cocos2d::MoveTo* jumpTo = cocos2d::MoveTo::create(jumpSeconds, cocos2d::Vec2::ZERO);
    cocos2d::MoveTo* riseTo = cocos2d::MoveTo::create(0.3f, cocos2d::Vec2::ZERO);
    std::vector<cocos2d::FiniteTimeAction*> steps{
        cocos2d::Spawn::createWithTwoActions(jumpTo, cocos2d::ScaleTo::create(jumpSeconds, peak))};
    for (const auto& [scale, seconds] : holds) steps.push_back(cocos2d::ScaleTo::create(seconds, scale));
    steps.push_back(cocos2d::Spawn::createWithTwoActions(riseTo, cocos2d::FadeOut::create(0.3f)));
    // Has to come last: it gives the mark back, after which another hit may take it. A sequence
    // stopped early never gets here.
    steps.push_back(cocos2d::CallFunc::create(free));
    return retained(cocos2d::Sequence::create(steps), jumpTo, riseTo);
}

// A miss's or perfect combo's: a rise by the drawn height while fading, then the mark given back.
MarkAnimation riseAnimation(float seconds, const std::function<void()>& free) {
    cocos2d::MoveTo* riseTo = cocos2d::MoveTo::create(seconds, cocos2d::Vec2::ZERO);
    return retained(cocos2d::Sequence::create(cocos2d::Spawn::createWithTwoActions(riseTo, cocos2d::FadeOut::create(seconds)),
                                          cocos2d::CallFunc::create(free), nullptr),
                nullptr, riseTo);
}

void riseByDraw(const MarkAnimation& animation, cocos2d::Node* inner) {
    const int a = draw();
    // prepareInner has put the node at zero, so the end point is the height itself: a = 3 rises to
    // (0, 200).
    animation.riseTo->setEndPosition(cocos2d::Vec2(0, rise(a)));
    animation.run(inner);
}

}  // namespace

void MarkAnimation::run(cocos2d::Node* inner) const {
    // One sequence object serves all plays of a mark and must not be added to the node while it
    // still runs there. Starting it again makes the moves read their end points anew, so these
    // must be set before run().
    inner->stopAction(sequence);
    inner->runAction(sequence);
}

void MarkAnimation::release() {
    if (sequence != nullptr) sequence->release();
    sequence = nullptr;
    jumpTo = riseTo = nullptr;
}

// ---------------------------------------------------------------- normal

NormalDamage::NormalDamage() : m_manager(new DamageManager(this)) {
    buildNodes(m_rootNode, m_innerNode);
    // A local copy, so the callback captures the manager and not the mark. Timing: 0.01 s to jump,
    // 0.3 s from 1.2 down to 1.0, 0.3 s of waiting, 0.3 s of rise, 0.91 s in all.
    DamageManager* manager = m_manager;
    m_animation = numberAnimation(0.01f, 1.2f, {{1.0f, 0.3f}, {1.0f, 0.3f}}, [manager] { manager->destoryNormalDamageNode(); });
}

NormalDamage::~NormalDamage() {
    releaseNodes(m_rootNode, m_manager, &m_digits);
    m_animation.release();
}

NormalDamage* NormalDamage::create() {
    loadWordSheet();
    return static_nomalDamage.getObject();
}

void NormalDamage::play(int value) {
    prepareInner(m_innerNode);
    setValue(value);
    configAnimation();
}

void NormalDamage::setValue(int value) {
    m_value = value;
    // The units digit stays at x = 29 and longer numbers grow to the left: 305 puts 5 at 29, 0 at
    // 0 and 3 at -29.
    layDigits(value, "Common%d.png", m_innerNode, m_digits,
              [](int k) { return static_cast<float>(kNormalStep - kNormalStep * (k - 1)); });
}

void NormalDamage::configAnimation() {
    const int a = draw();
    const int b = draw();
    const int c = draw();
    // x falls in -49 to 50 and y in 1 to 100. With a = 6, b = 30, c = 20 the number jumps to (20,
    // 80), then rises by 150 to (20, 230).
    const cocos2d::Vec2 p(static_cast<float>(50 - b % 100), static_cast<float>(100 - c % 100));
    m_animation.jumpTo->setEndPosition(p);
    m_animation.riseTo->setEndPosition(p + cocos2d::Vec2(0, rise(a)));
    m_animation.run(m_innerNode);
}

void NormalDamage::reset() { detachNumber(m_rootNode, m_digits); }

// ---------------------------------------------------------------- critical

CriticalDamage::CriticalDamage() : m_manager(new DamageManager(this)) {
    buildNodes(m_rootNode, m_innerNode);
    DamageManager* manager = m_manager;
    // Grows to 1.6 in 0.1 s, holds 0.4 s, shrinks to 1.0 in 0.15 s, waits 0.3 s, then rises for
    // 0.3 s: 1.25 s in all.
    m_animation = numberAnimation(0.1f, 1.6f, {{1.6f, 0.4f}, {1.0f, 0.15f}, {1.0f, 0.3f}},
                                  [manager] { manager->destoryCriticalDamageNode(); });
}

CriticalDamage::~CriticalDamage() {
    releaseNodes(m_rootNode, m_manager, &m_digits);
    m_animation.release();
}

CriticalDamage* CriticalDamage::create() {
    loadWordSheet();
    return static_criticalDamage.getObject();
}

void CriticalDamage::play(int value) {
    prepareInner(m_innerNode);
    setValue(value);
    configAnimation();
}

void CriticalDamage::setValue(int value) {
    m_value = value;
    // Found by tag because the digits are children of the same node. It is not in m_digits, so
    // reset() leaves it visible and it is made just once.
    cocos2d::Node* label = m_innerNode->getChildByTag(kLabelTag);
    if (label == nullptr) {
        cocos2d::Sprite* sprite = cocos2d::Sprite::create();
        setFrame(sprite, "Baoji.png");
        sprite->setTag(kLabelTag);
        sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        m_innerNode->addChild(sprite);
        label = sprite;
    }
    const int n = value > 0 ? digitCount(value) : 0;
    // Half the width of n digits, which shifts the row right as it grows. For 305, half is 42:
    // digits at 14, -14 and -42, label at 42 - 112 - 14 = -84.
    const int half = 14 * n;
    layDigits(value, "Baoji%d.png", m_innerNode, m_digits,
              [half](int k) { return static_cast<float>(half - kCriticalStep * k); });
    label->setPosition(cocos2d::Vec2(static_cast<float>(half - kCriticalStep * (n + 1) - 14), 0));
}

void CriticalDamage::configAnimation() {
    const int a = draw();
    const int b = draw();
    const int c = draw();
    const cocos2d::Vec2 p(static_cast<float>(50 - b % 100), static_cast<float>(150 - c % 100));
    m_animation.jumpTo->setEndPosition(p);
    m_animation.riseTo->setEndPosition(p + cocos2d::Vec2(0, rise(a)));
    m_animation.run(m_innerNode);
}

void CriticalDamage::reset() { detachNumber(m_rootNode, m_digits); }

// ---------------------------------------------------------------- miss

MissNode::MissNode()
    : m_manager(new DamageManager(this)), m_frameCache(cocos2d::SpriteFrameCache::getInstance()) {
    buildNodes(m_rootNode, m_innerNode);
    DamageManager* manager = m_manager;
    m_animation = riseAnimation(0.3f, [manager] { manager->destoryMissNode(); });
}

MissNode::~MissNode() {
    releaseNodes(m_rootNode, m_manager, nullptr);
    m_animation.release();
}

MissNode* MissNode::create() {
    loadWordSheet();
    return static_missNode.getObject();
}

void MissNode::play() {
    setValue();
    prepareInner(m_innerNode);
    configAnimation();
}

void MissNode::setValue() { ensureSingleSprite(m_innerNode, "Miss.png"); }

void MissNode::configAnimation() { riseByDraw(m_animation, m_innerNode); }

void MissNode::reset() { detach(m_rootNode); }

// ---------------------------------------------------------------- perfect combo

PerfectComboNode::PerfectComboNode()
    : m_manager(new DamageManager(this)), m_frameCache(cocos2d::SpriteFrameCache::getInstance()) {
    buildNodes(m_rootNode, m_innerNode);
    DamageManager* manager = m_manager;
    m_animation = riseAnimation(1.2f, [manager] { manager->destoryPerfectComboNode(); });
}

PerfectComboNode::~PerfectComboNode() {
    releaseNodes(m_rootNode, m_manager, nullptr);
    m_animation.release();
}

PerfectComboNode* PerfectComboNode::create() {
    // Registered under its path, the name by which the first play looks the frame up. Without the
    // picture the failure is logged, and a mark is still taken from the pool.
    if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrame::create(kPerfectCombo, cocos2d::Rect(0, 0, 290, 54)))
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(frame, kPerfectCombo);
    else
        cocos2d::log("damage mark: no picture %s", kPerfectCombo);
    return static_perfectComboNode.getObject();
}

void PerfectComboNode::play() {
    setValue();
    prepareInner(m_innerNode);
    configAnimation();
}

void PerfectComboNode::setValue() { ensureSingleSprite(m_innerNode, kPerfectCombo); }

void PerfectComboNode::configAnimation() { riseByDraw(m_animation, m_innerNode); }

void PerfectComboNode::reset() { detach(m_rootNode); }

// ---------------------------------------------------------------- release

void DamageManager::destoryNormalDamageNode() { static_nomalDamage.freeObject(static_cast<NormalDamage*>(m_owner)); }

void DamageManager::destoryCriticalDamageNode() {
    // The cast is right because the CriticalDamage constructor passes itself as owner and its
    // callback calls this method; the other three kinds are paired the same way.
    static_criticalDamage.freeObject(static_cast<CriticalDamage*>(m_owner));
}

void DamageManager::destoryMissNode() { static_missNode.freeObject(static_cast<MissNode*>(m_owner)); }

void DamageManager::destoryPerfectComboNode() {
    static_perfectComboNode.freeObject(static_cast<PerfectComboNode*>(m_owner));
}

void DamageManager::freeAllDamage() {
    static_nomalDamage.freeAll();
    static_criticalDamage.freeAll();
    static_missNode.freeAll();
    static_perfectComboNode.freeAll();
}

}  // namespace fightNS

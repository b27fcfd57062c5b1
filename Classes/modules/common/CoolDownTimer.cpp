/*
 * Draws a skill's cool-down with two clocks that run side by side from the same m_cdTime. One is a
 * progress action on the grey sweep, whose end callback starts the flash; the other is a per-frame
 * call that lowers m_cdTime and rewrites the label. initTimer() must build the nodes and the call
 * before anything else is used, and play() then starts both clocks. Pausing, resuming and ending
 * early therefore have to deal with both.
 */
#include "modules/common/CoolDownTimer.h"

#include <cstdio>

#include "EntityJudge.h"
#include "EntityManager.h"
#include "Entity.h"
#include "IBattleInterface.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/TMessage.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/Label.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "modules/common/SpriteImageEffects.h"

namespace fightNS {
namespace {

constexpr const char* kSheet = "ui/allplist/SpecialEffects.plist";
constexpr const char* kFont = "ui/CombatInterface/text04.fnt";
constexpr float kFlashFrame = 0.05f;

std::string format(const char* pattern, float value) {
    char text[32];
    std::snprintf(text, sizeof(text), pattern, value);
    return text;
}

}  // namespace

CoolDownTimer* CoolDownTimer::create(cocos2d::Sprite* icon) {
    auto* timer = new CoolDownTimer();
    timer->initTimer(icon);
    timer->autorelease();
    return timer;
}

CoolDownTimer::CoolDownTimer() { TMessage::getInstance()->listenMsg(kEndAll, m_endAllHandle); }

CoolDownTimer::~CoolDownTimer() {
    TMessage::getInstance()->removeMsg(kEndAll, m_endAllHandle);
    // The per-frame callback captures this, so the call must not outlive the timer.
    if (m_call) EnterFrameManager::releaseCall(m_call);
    for (cocos2d::SpriteFrame* f : m_flashFrames) f->release();
    m_flashFrames.clear();
}

void CoolDownTimer::initTimer(cocos2d::Sprite* icon) {
    m_isFinished = true;
    icon->setVisible(true);
    m_gray = MakeSpiteGray(icon);
    // An empty sprite stands in when no grey copy can be made, so the progress timer and the code
    // after it still have a node to work on.
    if (!m_gray) m_gray = cocos2d::Sprite::create();
    m_progress = cocos2d::ProgressTimer::create(m_gray);
    m_progress->setType(cocos2d::ProgressTimer::Type::RADIAL);
    m_progress->setReverseDirection(true);
    m_progress->setVisible(false);
    addChild(m_progress);
    m_label = cocos2d::Label::createWithBMFont(kFont, "");
    if (m_label == nullptr) m_label = cocos2d::Label::create();  // the font reader has named it; no digits drawn
    m_label->setVisible(false);
    addChild(m_label);
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { changeCoolDownText(dt); };
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(kSheet);
    m_flash = cocos2d::Sprite::createWithSpriteFrameName("cd_02.png");
    if (!m_flash) m_flash = cocos2d::Sprite::create();
    m_flash->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    m_flash->setPosition(icon->getPosition());
    m_flash->setVisible(false);
    // Six frames at 0.05 s each make up the 0.3 s; a name the cache does not know is skipped,
    // which shortens the flash.
    for (int i = 2; i <= 7; ++i) {
        char name[48];
        std::snprintf(name, sizeof(name), "cd_%02d.png", i);
        if (cocos2d::SpriteFrame* frame = cache->getSpriteFrameByName(name)) {
            // The vector holds bare pointers, so each frame is retained against the cache dropping
            // it, and the destructor releases it.
            frame->retain();
            m_flashFrames.push_back(frame);
        }
    }
    addChild(m_flash);
    // This comes last because setLocation() uses the sweep, the label and the flash without null
    // checks.
    setLocation(icon->getPosition());
}

void CoolDownTimer::setLocation(const cocos2d::Vec2& position) {
    m_progress->setPosition(position);
    m_label->setPosition(position);
    m_flash->setPosition(position);
}

void CoolDownTimer::play() {
    m_isFinished = false;
    m_progress->setVisible(true);
    m_label->setVisible(true);
    // The sweep's length is fixed here from m_cdTime, so a later change to that field moves the
    // digits but not the sweep.
    m_progress->runAction(cocos2d::Sequence::create(
        cocos2d::ProgressFromTo::create(m_cdTime, 100, 0),
        cocos2d::CallFuncN::create([this](cocos2d::Node* n) { skillCoolDownCallBack(n); }), nullptr));
    m_label->setString(format("%.0f", m_cdTime));
    start();
}

void CoolDownTimer::start() { m_call->start(); }

void CoolDownTimer::pause() {
    cocos2d::Node::pause();
    if (m_isFinished) return;
    m_call->pause();
    // Node::pause() covers this node alone, while the sweep's action runs on a child, so the child
    // is paused too.
    m_progress->pause();
}

void CoolDownTimer::resume() {
    cocos2d::Node::resume();
    if (m_isFinished || !m_call) return;
    m_call->start();
    m_progress->resume();
}

void CoolDownTimer::changeCoolDownText(float dt) {
    m_cdTime -= dt;
    // 2.6 prints as "3" and 0.94 as "0.9"; exactly 1 falls to the next branch and prints as "1.0".
    if (m_cdTime > 1) {
        m_label->setString(format("%.0f", m_cdTime));
    } else if (m_cdTime > 0) {
        m_label->setString(format("%.1f", m_cdTime));
    } else {
        m_call->pause();
        m_isFinished = true;
        m_progress->setVisible(false);
        m_label->setVisible(false);
        m_flash->setVisible(false);
        TMessage::getInstance()->sendMsg(kReachedZero);
    }
}

void CoolDownTimer::skillCoolDownCallBack(cocos2d::Node*) {
    m_isFinished = true;
    m_call->pause();
    m_progress->setVisible(false);
    m_label->setVisible(false);
    endCDAnnimation();
}

void CoolDownTimer::endCDAnnimation() {
    m_flash->setVisible(true);
    cocos2d::Animation* animation = cocos2d::Animation::createWithSpriteFrames(m_flashFrames, kFlashFrame);
    m_flash->runAction(cocos2d::Sequence::create(
        cocos2d::Animate::create(animation),
        cocos2d::CallFuncN::create([this](cocos2d::Node* n) { endCDAnnimationCallBack(n); }), nullptr));
}

void CoolDownTimer::endCDAnnimationCallBack(cocos2d::Node*) { m_flash->setVisible(false); }

void CoolDownTimer::coolDownFinish(TEvent*) {
    m_isFinished = true;
    // The sweep's actions are stopped below, so its end callback and the flash do not come. The
    // next countdown tick takes 0 below zero and goes through the last branch of
    // changeCoolDownText(), which hides the overlay.
    m_cdTime = 0;
    m_progress->stopAllActions();
    if (EntityManager* entities = IBattleInterface::entityManager)
        if (Entity* player = entities->getPlayer())
            if (player->m_judge) player->m_judge->clearSkillCD();
}

}  // namespace fightNS

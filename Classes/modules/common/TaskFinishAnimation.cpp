/*
 * Plays a one-off stamp animation with a sound on a single child sprite. init builds the sprite
 * transparent, and play sets its start state and runs one action sequence that leaves it
 * transparent again.
 */
#include "modules/common/TaskFinishAnimation.h"

#include "engine/Director.h"
#include "engine/FadeActions.h"
#include "engine/MoveActions.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "inc/GameMusicTool.h"
#include "modules/common/Created.h"

namespace fightNS {
namespace {

constexpr int kStampSound = 36;

}  // namespace

TaskFinishAnimation* TaskFinishAnimation::create() { return createInited<TaskFinishAnimation>(); }

bool TaskFinishAnimation::init() {
    if (!Node::init()) return false;
    m_stamp = cocos2d::Sprite::create("ui/TaskInterface/taskFinish.png");
    // An empty sprite stands in when the picture can't be loaded, because play uses m_stamp
    // without a null check.
    if (!m_stamp) m_stamp = cocos2d::Sprite::create();
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    m_stamp->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    m_stamp->setOpacity(0);
    addChild(m_stamp);
    return true;
}

void TaskFinishAnimation::play() {
    GameMusicTool::playEventByEnum(kStampSound);
    // Ends a run still in progress, so that two sequences don't drive the same scale and opacity.
    m_stamp->stopAllActions();
    // Cuts the position to whole numbers: 187.5 becomes 187, and the last move sets the stamp
    // there. The shake's targets are absolute, so they are worked out from this point.
    const float x = static_cast<float>(static_cast<int>(m_stamp->getPositionX()));
    const float y = static_cast<float>(static_cast<int>(m_stamp->getPositionY()));
    m_stamp->setScale(2.0f);
    m_stamp->setOpacity(122);
    m_stamp->runAction(cocos2d::Sequence::create(
        cocos2d::ScaleTo::create(0.1f, 1.5f),
        cocos2d::Spawn::createWithTwoActions(cocos2d::ScaleTo::create(0.05f, 0.8f), cocos2d::FadeIn::create(0.05f)),
        cocos2d::MoveTo::create(0.02f, cocos2d::Vec2(x - 12, y - 12)),
        cocos2d::MoveTo::create(0.02f, cocos2d::Vec2(x + 8, y + 8)), cocos2d::MoveTo::create(0.02f, cocos2d::Vec2(x, y)),
        cocos2d::FadeOut::create(2.0f), nullptr));
}

}  // namespace fightNS

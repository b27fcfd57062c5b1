/*
 * Runs the countdown: a scheduled step lowers the remaining time, writes it to the label and
 * starts a one-second flash, whose last action calls the callback and, once time is up, removes
 * the node.
 */
#include "modules/tower/testUI/CountTimer.h"

#include <string>

#include "engine/CallFunc.h"
#include "engine/FadeActions.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "modules/common/Created.h"

namespace fightNS {

CountTimer* CountTimer::create() { return createInited<CountTimer>(); }

bool CountTimer::init() {
    if (!cocos2d::Node::init()) return false;
    m_remaining = kSeconds;
    m_label = cocos2d::Label::createWithSystemFont("", "DroidSansFallback.ttf", 30);
    if (m_label == nullptr) return false;
    m_label->setPosition(cocos2d::Vec2(0, 200));
    addChild(m_label, 0, kLabelTag);
    // The repeat count leaves out the first run, so kSteps - 1, here 4, gives five steps, taking 5
    // seconds down to 0.
    schedule([this](float dt) { step(dt); }, 1.0f, kSteps - 1, 0.0f, "CountTimer::step");
    return true;
}

void CountTimer::regist_callback(Callback method, BattleTestController* object) {
    m_method = method;
    m_object = object;
}

void CountTimer::step(float dt) {
    m_remaining -= dt;
    m_label->setString(std::to_string(static_cast<int>(m_remaining)));
    m_label->runAction(cocos2d::Sequence::create(cocos2d::FadeOut::create(0.5f), cocos2d::FadeIn::create(0.5f),
                                                 cocos2d::CallFunc::create([this] { timeoutCallBack(); }), nullptr));
}

void CountTimer::timeoutCallBack() {
    // The callback comes before the timeout check, so the step that reaches zero is reported too.
    if (m_method != nullptr && m_object != nullptr) (m_object->*m_method)(10, 20);
    if (!timeout()) return;
    // Called from the label's own action: the node must outlive this frame's action pass.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

}  // namespace fightNS

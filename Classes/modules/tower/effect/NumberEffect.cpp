/*
 * Shows an amount as digit sprites that count up inside an animated copy of a layout.
 * playWithNumber queues a copy with its amount, onEnterFrame turns the shared clock into the value
 * to draw, and drawDigits writes that value into the copy's nodes. When a copy's timeline ends,
 * the controller's onPlayEnd calls removeOldest, which takes the front of both queues. The node
 * queue and the number queue are matched by index, so they must grow and shrink together. inited
 * has to run before the first play, since it loads the digit sheet and creates the frame callback.
 */
#include "modules/tower/effect/NumberEffect.h"

#include <cstdio>
#include <string>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"

namespace fightNS {

namespace {

constexpr const char* kDigitSheet = "ui/allplist/BattleWord.plist";
constexpr int kEffectZOrder = 100000;
constexpr float kSkippedPlaceShift = 30.0f;
constexpr unsigned kCityScreen = 0;

// The number of places must stay at 9 or less, because playWithNumber computes ten times the
// highest place in an int.
const NumberEffectLook kCombatUp{"ui/Fighting/Fighting.ccbi", 8, "Fight%d.png", 140.0f, true};
const NumberEffectLook kCombatDown{"ui/Fighting/FightingDown.ccbi", 8, "Green%d.png", 240.0f, true};
const NumberEffectLook kPhysicalUp{"ui/MainInterface/VipExp.ccbi", 5, "Fight%d.png", 140.0f, false};

int highestPlace(int places) {
    int place = 1;
    for (int k = 1; k < places; ++k) place *= 10;
    return place;
}

// The width of the scene the main-city display stands in, or a negative value without it.
float cityWidth() {
    auto* city = dynamic_cast<MainCityUIMediator*>(TowerMediatorManager::getInstance()->getMediator(kCityScreen, false));
    if (city == nullptr || city->getView() == nullptr) return -1.0f;
    cocos2d::Node* root = city->getView();
    while (root->getParent() != nullptr) root = root->getParent();
    return root->getContentSize().width;
}

}  // namespace

EffectCombatUpMediator::EffectCombatUpMediator() : NumberEffectMediator(kCombatUp) {}
EffectCombatDowmMediator::EffectCombatDowmMediator() : NumberEffectMediator(kCombatDown) {}
PhysicalUpMediator::PhysicalUpMediator() : NumberEffectMediator(kPhysicalUp) {}

NumberEffectMediator::~NumberEffectMediator() {
    while (!m_effectNodes.empty()) removeOldest();
    // The callback's lambda captures this, so the call has to be given back before the object is
    // gone.
    if (m_call != nullptr) EnterFrameManager::releaseCall(m_call);
    m_call = nullptr;
}

void NumberEffectMediator::inited() {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kDigitSheet);
    // A repeated inited keeps the existing call, so there is one callback per mediator.
    if (m_call == nullptr) {
        m_call = EnterFrameManager::createCall();
        m_call->callBack = [this](float dt) { onEnterFrame(dt); };
    }
}

bool NumberEffectMediator::isRunning() const { return m_call != nullptr && !m_call->m_isPause; }

void NumberEffectMediator::playWithNumber(int amount) {
    auto* target = static_cast<cocos2d::Node*>(getTarget());
    if (target == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "number effect %s: no target, %d not shown", m_look.layout, amount);
        return;
    }
    // The largest number with that many digits: 5 places give 10000 * 10 - 1 = 99999.
    const int largest = highestPlace(m_look.places) * 10 - 1;
    if (amount > largest) amount = largest;
    m_effectNumbers.push_back(amount);
    auto* copy = new GUINode();
    copy->loadCCBI(m_look.layout, "GUINode");
    if (m_effectNodes.empty()) {
        m_elapsed = 0.0f;
        if (m_call != nullptr) m_call->start();
    }
    m_effectNodes.push_back(copy);  // the queue keeps the new reference until the copy goes
    char name[16];
    // Digits are filled from num1 upwards and drawDigits only ever shows nodes, so the ones a
    // short number does not reach must be hidden here.
    for (int k = 1; k <= m_look.places; ++k) {
        std::snprintf(name, sizeof(name), "num%d", k);
        if (cocos2d::Node* digit = copy->getRegisterNodeByName(name)) digit->setVisible(false);
    }
    target->addChild(copy);
    copy->setLocalZOrder(kEffectZOrder);
    copy->playAnimation("main");
    const float width = cityWidth();
    if (width >= 0.0f) {
        const cocos2d::Vec2 at(width / 2.0f, m_look.height);
        if (m_look.placedEachFrame) m_basePosition = at;
        copy->setPosition(at);
    }
    if (auto* controler = dynamic_cast<NumberEffectControler*>(m_controller)) controler->watch(copy);
}

void NumberEffectMediator::onEnterFrame(float dt) {
    for (size_t i = 0; i < m_effectNodes.size(); ++i) {
        const int amount = m_effectNumbers[i];
        m_currentNumber = amount;
        m_elapsed += dt;
        // Counted in double: twice the elapsed time times a large amount overflows an int.
        const double counted = 2.0 * m_elapsed * amount;
        if (counted < 1.0) return;
        // The full amount is reached at 0.5 on the clock: 1000 shows 500 at 0.25 and stays at 1000
        // from 0.5 on. A copy queued after that point shows its full amount at its first draw. The
        // cast is reached only below amount, so it fits an int.
        const int shown = counted >= amount ? amount : static_cast<int>(counted);
        GUINode* copy = m_effectNodes[i];
        // The shift below is added to the current X, so without this reset it would pile up frame
        // after frame.
        if (m_look.placedEachFrame) copy->setPosition(m_basePosition);
        const int skipped = drawDigits(copy, shown);
        if (m_look.placedEachFrame) copy->setPositionX(copy->getPositionX() + kSkippedPlaceShift * skipped);
    }
}

// Works from the highest place down and writes the digits left-aligned. With 8 places, 307 skips
// five places, then puts 3, 0 and 7 into num1, num2 and num3; the zero is drawn because a digit
// has already started the number. The result 5 makes onEnterFrame move the copy 150 to the right,
// and the shift shrinks as the count gains digits.
int NumberEffectMediator::drawDigits(GUINode* copy, int shown) const {
    int skipped = 0;
    int next = 1;
    bool started = false;
    char name[24];
    for (int place = highestPlace(m_look.places); place >= 1; place /= 10) {
        const int q = shown / place;
        if (!started && q == 0) {
            ++skipped;
            continue;
        }
        started = true;
        std::snprintf(name, sizeof(name), "num%d", next++);
        auto* digit = dynamic_cast<cocos2d::Sprite*>(copy->getRegisterNodeByName(name));
        char frameName[24];
        std::snprintf(frameName, sizeof(frameName), m_look.digitFrame, q);
        cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        if (digit == nullptr || frame == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "number effect %s: no %s or %s", m_look.layout, name, frameName);
        } else {
            digit->setSpriteFrame(frame);
            digit->setVisible(true);
        }
        shown %= place;
    }
    return skipped;
}

void NumberEffectMediator::removeOldest() {
    if (m_effectNodes.empty()) return;
    GUINode* copy = m_effectNodes.front();
    m_effectNodes.pop_front();
    m_effectNumbers.pop_front();
    // The listener comes off while the copy is still held; release then gives up the reference
    // that new created.
    if (auto* controler = dynamic_cast<NumberEffectControler*>(m_controller)) controler->forget(copy);
    copy->purge();
    copy->release();
    // With the queue empty the clock goes back to 0, so the next number counts up from the start.
    if (m_effectNodes.empty()) {
        m_currentNumber = 0;
        m_elapsed = 0.0f;
        if (m_call != nullptr) m_call->pause();
    }
}

void NumberEffectControler::watch(GUINode* copy) { copy->getDispatcher()->addEventListener(kGUIAnimationCompleted, m_end); }

void NumberEffectControler::forget(GUINode* copy) { copy->getDispatcher()->removeEventListener(kGUIAnimationCompleted, m_end); }

void NumberEffectControler::onPlayEnd(TEvent*) {
    if (auto* screen = dynamic_cast<NumberEffectMediator*>(m_mediator)) screen->removeOldest();
}

}  // namespace fightNS

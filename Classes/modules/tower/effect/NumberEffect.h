#pragma once
#include <deque>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"

class EnterFrameCallSystem;
class GUINode;
class TEvent;

namespace fightNS {

// What one kind of number effect looks like: its layout, digit places and frames, the height
// above the bottom it stands at and whether it is put back in place every frame.
struct NumberEffectLook {
    const char* layout;
    int places;
    const char* digitFrame;  // one "%d" for the digit
    float height;
    bool placedEachFrame;
};

// A change shown as a number counting up from 0 in digit sprites while a copy of the effect's
// layout plays its timeline "main". Each playWithNumber queues its own copy; all queued copies
// count with one shared clock that starts when the queue starts from empty, and the oldest copy
// goes whenever any copy's timeline ends. One per-frame callback per screen, paused while the
// queue is empty. Amounts beyond the digit places show the largest number that fits.
class NumberEffectMediator : public CMediator {
public:
    explicit NumberEffectMediator(const NumberEffectLook& look) : m_look(look) {}
    ~NumberEffectMediator() override;
    void inited() override;
    bool isVisiable() override { return !m_effectNodes.empty(); }

    void playWithNumber(int amount);
    void onEnterFrame(float dt);
    // Removes the oldest copy; the controller calls it when a copy's timeline ends.
    void removeOldest();

    const std::deque<GUINode*>& effectNodes() const { return m_effectNodes; }
    int currentNumber() const { return m_currentNumber; }
    float elapsed() const { return m_elapsed; }
    bool isRunning() const;

private:
    // Draws `shown` into the copy's digit nodes; returns how many leading places were skipped.
    int drawDigits(GUINode* copy, int shown) const;

    const NumberEffectLook m_look;
    std::deque<GUINode*> m_effectNodes;
    std::deque<int> m_effectNumbers;
    int m_currentNumber = 0;
    float m_elapsed = 0.0f;
    EnterFrameCallSystem* m_call = nullptr;
    cocos2d::Vec2 m_basePosition;
};

// Listens to the end of every copy's timeline and removes the oldest copy then.
class NumberEffectControler : public CControler {
public:
    void initModle() override { m_modle = new CModle(); }
    void inited() override {}
    void watch(GUINode* copy);
    void forget(GUINode* copy);
    void onPlayEnd(TEvent* event);

private:
    TEventHandle<NumberEffectControler> m_end{this, &NumberEffectControler::onPlayEnd};
};

class EffectCombatUpControler : public NumberEffectControler {};
class EffectCombatDowmControler : public NumberEffectControler {};
class PhysicalUpControler : public NumberEffectControler {};

// Town screen 45: a rise of the fighting capacity.
class EffectCombatUpMediator : public NumberEffectMediator {
public:
    EffectCombatUpMediator();
    void initContorler() override { m_controller = new EffectCombatUpControler(); }
};

// Town screen 46: a fall of the fighting capacity, in green and higher up.
class EffectCombatDowmMediator : public NumberEffectMediator {
public:
    EffectCombatDowmMediator();
    void initContorler() override { m_controller = new EffectCombatDowmControler(); }
};

// Town screen 141: a rise of the stamina.
class PhysicalUpMediator : public NumberEffectMediator {
public:
    PhysicalUpMediator();
    void initContorler() override { m_controller = new PhysicalUpControler(); }
};

}  // namespace fightNS

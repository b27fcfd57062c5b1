#pragma once
#include <functional>

#include "engine/Action.h"

namespace cocos2d {
class Sequence;
}

namespace fightNS {

// The scale with which every popup opens: from 0.9 to 1.05 in 0.04 s, then to 1.0 in 0.11 s.
class OpenEffect : public cocos2d::Action {
public:
    // Autoreleased.
    static OpenEffect* create();
    ~OpenEffect() override;

    bool isDone() const override;
    void startWithTarget(cocos2d::Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    virtual bool init();

private:
    cocos2d::Sequence* m_inner = nullptr;  // retained
};

// The scale with which every popup closes: to 1.05 in 0.06 s, then to 0.9 in 0.06 s; then the
// callback runs, once, whether the effect ends by itself or is stopped after its end. Callers
// remove the popup in it.
class CloseEffect : public cocos2d::Action {
public:
    static CloseEffect* create(std::function<void()> callback);
    ~CloseEffect() override;

    bool isDone() const override;
    void startWithTarget(cocos2d::Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    virtual bool init(std::function<void()> callback);

private:
    void finish();

    cocos2d::Sequence* m_inner = nullptr;  // retained
    std::function<void()> m_callback;
    bool m_called = false;
};

}  // namespace fightNS

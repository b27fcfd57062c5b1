#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"

class EnterFrameCallSystem;
class TEvent;
namespace cocos2d {
class Label;
class ProgressTimer;
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

namespace fightNS {

// The overlay of a skill button while its skill cools down: a grey copy of the icon uncovered by
// a reversed radial sweep, the remaining seconds over it ("%.0f" above 1, then "%.1f"), and a
// 0.3 s flash ("cd_02" to "cd_07") when the sweep ends. The countdown posts 651 once when it
// reaches 0; local message 612 cuts every running overlay short (no flash) and clears the
// player's skill cool-downs. Leaving the running scene freezes sweep and countdown; coming back
// resumes both. The owner sets the remaining time and plays only a finished overlay.
class CoolDownTimer : public cocos2d::Node {
public:
    static constexpr int kEndAll = 612;
    static constexpr int kReachedZero = 651;

    static CoolDownTimer* create(cocos2d::Sprite* icon);
    CoolDownTimer();
    ~CoolDownTimer() override;

    void resume() override;
    void pause() override;

    void initTimer(cocos2d::Sprite* icon);
    void setLocation(const cocos2d::Vec2& position);
    void play();
    void start();
    bool isFinished() const { return m_isFinished; }
    void changeCoolDownText(float dt);
    void skillCoolDownCallBack(cocos2d::Node* node);
    void endCDAnnimation();
    void endCDAnnimationCallBack(cocos2d::Node* node);
    void coolDownFinish(TEvent* event);

    float m_cdTime = 0;  // seconds left, set by the owner before play()

    cocos2d::ProgressTimer* getSweep() const { return m_progress; }
    cocos2d::Label* getLabel() const { return m_label; }
    cocos2d::Sprite* getFlash() const { return m_flash; }

private:
    cocos2d::Sprite* m_gray = nullptr;
    cocos2d::ProgressTimer* m_progress = nullptr;
    bool m_isFinished = true;
    cocos2d::Label* m_label = nullptr;
    EnterFrameCallSystem* m_call = nullptr;
    cocos2d::Sprite* m_flash = nullptr;
    std::vector<cocos2d::SpriteFrame*> m_flashFrames;  // retained
    TEventHandle<CoolDownTimer> m_endAllHandle{this, &CoolDownTimer::coolDownFinish};
};

}  // namespace fightNS

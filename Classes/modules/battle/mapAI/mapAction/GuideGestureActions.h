#pragma once
#include "comm/TEventHandle.h"
#include "inc/BehaviorAction.h"

class TEvent;

namespace cocos2d {
class Sprite;
}

namespace fightNS {

// A hand slides 110 points to the right in 110 frames, fading from 200 to 90, over and over,
// beside a looping mark at ("posX", 150); the step ends once the player's fighter is right of
// "posX". Battle screen 3 shows meanwhile. Missing sheet frames are logged and fail the step.
class GuideMove : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override;
    void onEnterFrame(float dt) override;
    cocos2d::Sprite* getHand() const { return m_hand; }

private:
    int m_posX = 0;
    cocos2d::Sprite* m_hand = nullptr;
    float m_handX = 0;
    float m_opacity = 0;
    cocos2d::Sprite* m_mark = nullptr;
};

// A flashing mark on the HUD's skill button (at the origin without the HUD) until the player
// touches a skill button (local 620). Battle screen 7 shows meanwhile.
class GuideSkill : public BehaviorAction {
public:
    static constexpr int kSkillTouched = 620;

    ~GuideSkill() override { cleanUp(); }
    void onEnter() override;
    void onExit() override { cleanUp(); }
    void onSkillTouched(TEvent* event);
    cocos2d::Sprite* getMark() const { return m_mark; }

private:
    void cleanUp();
    TEventHandle<GuideSkill> handle() { return TEventHandle<GuideSkill>(this, &GuideSkill::onSkillTouched); }

    int m_x = 0;
    int m_y = 0;
    cocos2d::Sprite* m_mark = nullptr;
    bool m_listening = false;
    bool m_screenShown = false;
};

// Takes the guide lock down; succeeds also without one.
class UnLockForGuide : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

// Records guide "guideId" as finished (saved to the server the first time only).
class SaveGuideAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

}  // namespace fightNS

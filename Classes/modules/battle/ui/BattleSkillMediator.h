#pragma once
#include <map>
#include <vector>

#include "comm/TEventHandle.h"
#include "game/MercenaryManager.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "modules/battle/ui/HudSubMediator.h"
#include "modules/common/GuideOverlays.h"

class EnterFrameCallSystem;
class TEvent;
namespace cocos2d {
class Sprite;
class SpriteFrame;
class SpriteFrameCache;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class CoolDownTimer;
class EntityEffect;
struct GuiPareStruct;
class BattleSkillController;

// The right-hand buttons of the battle interface on its node "skill": the attack button
// "normalAttack", the skill buttons "skill01" to "skill04", the henchman button "skill05" and
// their frames "frame1" to "frame5".
class BattleSkillMediator : public HudSubMediator {
public:
    static constexpr int kButtons = 5;

    void inited() override;
    void initContorler() override;

    // Slot 1 to 4: whether that skill button is shown.
    bool checkCanUseSkill(int slot);
    // A henchman waits to be called.
    bool checkCanCallMachaiHelp();
    // Highlights button id 1 to 5 (96 x 96 at its world origin; id 5 at the offset alone).
    bool ClickSkillGuide(const GuiPareStruct& guide, int id);

    cocos2d::Sprite* getAttack() const { return m_attack; }
    // Buttons and frames 1 to 5, null outside or when the layout lacks them.
    cocos2d::Sprite* getButton(int n) const { return n >= 1 && n <= kButtons ? m_buttons[n - 1] : nullptr; }
    cocos2d::Node* getFrame(int n) const { return n >= 1 && n <= kButtons ? m_frames[n - 1] : nullptr; }
    BattleSkillController* getController() const;

    GuideOverlays m_guides;

private:
    cocos2d::Sprite* m_attack = nullptr;
    cocos2d::Sprite* m_buttons[kButtons] = {};
    cocos2d::Node* m_frames[kButtons] = {};
};

// Touches on the buttons become key commands of the player's input; cool-downs, icons, the
// henchman queue and its call.
class BattleSkillController : public CControler {
public:
    static constexpr float kAttackRadius = 80;
    static constexpr float kSkillRadius = 50;
    // Frames the attack key stays down before the repeat lets it go.
    static constexpr int kRepeatFrames = 11;
    // Where key presses go: the player's input by default; tests watch them here.
    static void (*keyInput)(int key, bool down);

    ~BattleSkillController() override;
    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onShow(TEvent* event);
    void setSkillCoolDownTime(TEvent* event);
    void setSkillSprite(TEvent* event);
    void pause(TEvent* event);
    void resume(TEvent* event);
    void onCallMAchai(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void playMazaiSkillEffect(TEvent* event);
    void onEffectFinish(TEvent* event);

    void onEnterFrame(float dt);
    bool checkTouchDown(cocos2d::Touch* touch);
    bool touchSkill(cocos2d::Touch* touch, cocos2d::Sprite* button, float radius);
    void callMachaiHelp();
    // The answer is a SkillListAnswer.
    void initData(void* answer);
    bool isMercenaryOpen();
    void setMercenaryIcon();
    BattleSkillMediator* getMediator() const { return static_cast<BattleSkillMediator*>(m_mediator); }

    // Copies of the support henchmen: the manager may rebuild its lists during the battle.
    std::vector<_MercenaryInfo> m_machaiQueue;
    std::map<int, cocos2d::Sprite*> m_buttonMap;
    cocos2d::Touch* m_touch = nullptr;
    int m_pressedButton = 0;
    bool m_pressed = false;
    float m_cdTime = 0;
    int m_repeatCount = 0;
    EnterFrameCallSystem* m_repeatCall = nullptr;
    CoolDownTimer* m_coolDowns[BattleSkillMediator::kButtons] = {};
    cocos2d::SpriteFrameCache* m_frameCache = nullptr;
    cocos2d::Sprite* m_lastMachai = nullptr;
    std::vector<cocos2d::SpriteFrame*> m_glowFrames;
    cocos2d::Sprite* m_glow = nullptr;

private:
    void playCallEffect();
    CoolDownTimer* coverWithCoolDown(cocos2d::Sprite* button);
    void scaleButtons(float scale);

    EntityEffect* m_effect = nullptr;
    TEventHandle<BattleSkillController> m_downHandle{this, &BattleSkillController::onTouchDown};
    TEventHandle<BattleSkillController> m_endHandle{this, &BattleSkillController::onTouchEnd};
    TEventHandle<BattleSkillController> m_showHandle{this, &BattleSkillController::onShow};
    TEventHandle<BattleSkillController> m_cdHandle{this, &BattleSkillController::setSkillCoolDownTime};
    TEventHandle<BattleSkillController> m_spriteHandle{this, &BattleSkillController::setSkillSprite};
    TEventHandle<BattleSkillController> m_pauseHandle{this, &BattleSkillController::pause};
    TEventHandle<BattleSkillController> m_resumeHandle{this, &BattleSkillController::resume};
    TEventHandle<BattleSkillController> m_callHandle{this, &BattleSkillController::onCallMAchai};
    TEventHandle<BattleSkillController> m_stopGuideHandle{this, &BattleSkillController::onStopCurNewbie};
    TEventHandle<BattleSkillController> m_glowHandle{this, &BattleSkillController::playMazaiSkillEffect};
    TEventHandle<BattleSkillController> m_effectHandle{this, &BattleSkillController::onEffectFinish};
};

// The skill-list exchange (133, 134).
class BattleSkillModel : public CModle {
public:
    ~BattleSkillModel() override;
    void inited() override;
    static void onSkillListCall();
    void onSkillListCallBack(TEvent* event);
    BattleSkillController* getController() const { return static_cast<BattleSkillController*>(m_controller); }

private:
    TEventHandle<BattleSkillModel> m_listHandle{this, &BattleSkillModel::onSkillListCallBack};
};

}  // namespace fightNS

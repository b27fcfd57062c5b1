#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "modules/battle/ui/BattleScrollAd.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/PlainLayerMediator.h"

class EnterFrameCallSystem;
class NoticeTextNotify;
class TEvent;
struct tagMapSet;
namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

struct GuiPareStruct;
class BattleSceneController;
class BattleSkillMediator;
class HitUIMediator;
class LimitTimerMediator;
class MainChatUIMediator;
class MonsterUIMediator;
class PlayerUIMediator;
class VirtualControlMediator;

// Whether the automatic fight is on (1) or off (0).
extern unsigned char BattleScene_autoFlag;

// Battle screen 0, the battle interface: the layout "ui/CombatInterface/Combatlnterface.ccbi"
// over the battle map with its displays on their anchors (joystick, combo counter, skill
// buttons, player and monster panels, time limit, chat line), set up by the kind of map; the
// top-middle text, the buff icons, the skill-chain hint, the boss count-down, the talk bubble
// and the guide hooks the stage scripts call.
class BattleSceneMediator : public PlainLayerMediator {
public:
    static constexpr int kAutoFightOn = 652;
    static constexpr int kAutoFightOff = 639;
    static constexpr int kTutorialMap = 1010;
    static constexpr int kBuffSlots = 3;

    ~BattleSceneMediator() override;
    void inited() override;
    void dispose() override;
    void initContorler() override;
    virtual void onLeaveTalk(int talkId, cocos2d::Vec2 offset);
    // Switches the automatic fight as a press of its button would.
    virtual void onAutoFight();

    BattleSceneController* getController() const;
    void setPauseState(const tagMapSet* row);
    void setAutoFightState(const tagMapSet* row);

    // Slot 1 to 4: that skill button is shown.
    virtual bool checkCanUseSkill(int slot);
    // A henchman waits to be called.
    virtual bool checkCanCallMachaiHelp();
    virtual bool ClickSkillGuide(const GuiPareStruct& guide, int id);
    virtual bool clickPauseGuide(const GuiPareStruct& guide);
    virtual bool clickAutoGuide(const GuiPareStruct& guide);
    bool clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect);

    // Shows the text at once.
    void setTopMidText(const char* text, cocos2d::Color4B colour);
    // The text replaces the shown one when the view's change animation ends.
    void changeTopMidText(const char* text, cocos2d::Color4B colour);
    // The change animation ends with nothing new shown.
    void clearTopMidText();
    // A non-looping animation of the view has ended.
    void onAniFinished();
    void onAniFinished(TEvent* event);
    // Local 658: the boss count-down in seconds.
    void setTimeString(TEvent* event);

    void addMachaiBuffIcon(int type);
    void delMachaiBuffIcon(int type);
    int getBuffSlot(int i) const { return i >= 1 && i <= kBuffSlots ? m_buffs[i - 1] : 0; }

    // The count-down's timed-out flag.
    bool isTimeoutFail() const;
    void setTimeoutFail(bool timedOut);
    // The combo counter's longest combo of the battle.
    int getMaxCombo() const;
    void setMaxCombo(int combo);

    void onEnterFrame(float dt);
    // The banners.
    void onEnterFrame2(float dt) { m_scrollAd.onEnterFrame2(dt); }
    void CheckBossAd() { m_scrollAd.CheckBossAd(); }
    void checkActivityAd() { m_scrollAd.checkActivityAd(); }
    void ShowScrollAd(NoticeTextNotify* notify) { m_scrollAd.ShowScrollAd(notify); }
    void playNextScrollAd() { m_scrollAd.playNextScrollAd(); }
    void FinishScrollAd() { m_scrollAd.FinishScrollAd(); }
    BattleScrollAd& getScrollAd() { return m_scrollAd; }

    VirtualControlMediator* getVirtualControl() const { return m_virtualControl; }
    BattleSkillMediator* getSkills() const { return m_skills; }
    PlayerUIMediator* getPlayerUI() const { return m_playerUI; }
    MonsterUIMediator* getMonsterUI() const { return m_monsterUI; }
    LimitTimerMediator* getLimitTimer() const { return m_limitTimer; }
    HitUIMediator* getHitUI() const { return m_hitUI; }
    MainChatUIMediator* getChat() const { return m_chat; }

    // A node named in the view, null without the view or the name.
    cocos2d::Node* getNamedNode(const char* name) const;
    cocos2d::Node* getSettleNode() const { return m_settleNode; }
    cocos2d::Node* getResurect() const { return m_resurect; }
    cocos2d::Node* getHongbaoNode() const { return m_hongbaoNode; }
    cocos2d::Node* getRankList() const { return m_list; }
    cocos2d::Node* getAutoBtn() const { return m_autoBtn; }
    cocos2d::Node* getPauseBtn() const { return m_pauseBtn; }

    // The pause and auto-fight guide highlights.
    GuideOverlays m_guides;

protected:
    void registerSub(CMediator* sub, const char* anchor);
    static void disposeSub(CMediator*& sub);

    VirtualControlMediator* m_virtualControl = nullptr;
    PlayerUIMediator* m_playerUI = nullptr;
    LimitTimerMediator* m_limitTimer = nullptr;
    cocos2d::Label* m_topMidText = nullptr;
    cocos2d::Node* m_autoBtn = nullptr;
    cocos2d::Node* m_pauseBtn = nullptr;

private:
    std::string m_pendingText;
    cocos2d::Color4B m_pendingColour;
    EnterFrameCallSystem* m_call = nullptr;
    // Runs its own scroller callback while a banner plays.
    BattleScrollAd m_scrollAd;
    BattleSkillMediator* m_skills = nullptr;
    MonsterUIMediator* m_monsterUI = nullptr;
    MainChatUIMediator* m_chat = nullptr;
    HitUIMediator* m_hitUI = nullptr;
    cocos2d::Node* m_resurect = nullptr;
    cocos2d::Node* m_settleNode = nullptr;
    cocos2d::Node* m_hongbaoNode = nullptr;
    cocos2d::Node* m_labelNode = nullptr;
    int m_buffs[kBuffSlots] = {0, 0, 0};
    cocos2d::Node* m_list = nullptr;
    // Without a combo counter or a time limit (a layout without their anchors) the stage
    // scripts still read these.
    bool m_timeoutFail = false;
    int m_maxCombo = 0;
    TEventHandle<BattleSceneMediator> m_aniHandle{this, &BattleSceneMediator::onAniFinished};
    TEventHandle<BattleSceneMediator> m_bossTimeHandle{this, &BattleSceneMediator::setTimeString};
};

}  // namespace fightNS

#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "modules/common/FirstLayerMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/ui/mainCityUI/MainCityScrollAd.h"
#include "modules/tower/ui/mainCityUI/MainCityUnlockAni.h"
#include "modules/tower/ui/mainCityUI/MainCityUIModle.h"

class EnterFrameCallSystem;
class GUILayer;
class GUINode;
class TEvent;
class TEventDispathcher;
namespace cocos2d {
class Node;
}

namespace fightNS {

class EntityMove;
struct GuiPareStruct;
class MainCityButtons;
class MainCityNotices;
class MainCityPanel;
class MainCityQuestTracker;
class MainCityRedPoint;
class MainCityUIMediator;
class TaskFinishAnimation;
class VirtualControlMediator;

// The interface's animation-queue steps that open and close the button menu; the value is the
// controller.
void StartShowBtn(unsigned long long controller, int param);
void StartHideBtn(unsigned long long controller, int param);

// The main-city interface's input and logic: the layout's selectors, the function buttons'
// clicks, the touch zones, the button menu and the listeners of the interface. Owns the
// buttons, the red points and the notices; everything it registers goes with it. Main thread
// only.
class MainCityUIController : public CControler, public OpenedFuncAnnouncer {
public:
    using Handler = void (MainCityUIController::*)(TEvent*);

    static constexpr int kMenuKind = 1000001;
    static constexpr int kMenuPriority = 100;
    static constexpr int kLevelupScreen = 137;
    static constexpr unsigned kCompetitionNotice = 143;
    static constexpr int kCompetitionEffectFirst = 1001, kCompetitionEffectSecond = 1002;
    static constexpr unsigned kCompetitionEffectAfter = 600;

    MainCityUIController();
    ~MainCityUIController() override;
    void initModle() override;
    void inited() override;

    MainCityUIMediator* getCity() const;
    // The member a handler name of the function table or the layout stands for, or null.
    static Handler handlerNamed(const std::string& name);
    // Runs the handler of that name (the function table's and the layout's names); false
    // when no handler has it.
    bool onCityClick(const std::string& handler, TEvent* event);

    // Function buttons.
    void onBagClick(TEvent* event);
    void onActivitiesClick(TEvent* event);
    void onSetUpClick(TEvent* event);
    void onTaskClick(TEvent* event);
    void onMercenaryClick(TEvent* event);
    void onStrengthenIconClick(TEvent* event);
    void onSkillBtn(TEvent* event);
    void onGangClick(TEvent* event);
    void onDragonClick(TEvent* event);
    void onHuntingClick(TEvent* event);
    void onFriendBtn(TEvent* event);
    void onArenaClick(TEvent* event);
    void onRankingClick(TEvent* event);
    void onRechargeClick(TEvent* event);
    void onShopBtn(TEvent* event);
    void onPackageClick(TEvent* event);
    void onShiClick(TEvent* event);
    void onNoticeClick(TEvent* event);
    void onFirstClick(TEvent* event);
    void onYuekaClick(TEvent* event);
    void onBossClick(TEvent* event);
    void onWujintiaozhanClick(TEvent* event);
    void onJiaoyiClick(TEvent* event);
    void onPetClick(TEvent* event);
    void onKuanghuanClick(TEvent* event);
    // The layout's own buttons.
    void onLoudSpeakerClick(TEvent* event);
    void onHeadClick(TEvent* event);
    void onPlusClick(TEvent* event);
    void onLevelPackageClick(TEvent* event);
    void onMailClick(TEvent* event);
    void onStrongClick(TEvent* event);
    void onInviteClick(TEvent* event);
    void onCompClick(TEvent* event);
    void onWorldMapClick(TEvent* event);
    void onSecrectaryClick(TEvent* event);
    void onNextOpenBtnClick(TEvent* event);
    void onGetCoinClick(TEvent* event);
    void onHideBtn(TEvent* event);
    // Hides the locked-function notice (town 42).
    void onCancelClick(TEvent* event);

    // The button menu, through the animation queue.
    void ShowBtn();
    void HideBtn();
    bool isButtonPanelOpen() const { return m_menuOpen; }
    void setButtonPanelOpen(bool open) { m_menuOpen = open; }

    // Touches of the main layer.
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);

    // Listeners.
    void onFinishEntityMove(TEvent* event);
    void onLevelupEffect(TEvent* event);
    void onMySelfAttr(TEvent* event);
    void onShow(TEvent* event);
    void onBackToView(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void onShowButtonAniFinished(TEvent* event);
    void onNewFuncAniFinished(TEvent* event);
    void CheckIsHaveTOPup(TEvent* event);
    // 358: the VIP experience effect checked again; 366: the equipment suggestion.
    void onNeedUpdataTheVipTip(TEvent* event);
    void onNeedCheckTheSuggest(TEvent* event);
    // 361: the competition notice (town 143); 362: the competition button shown (363 posted
    // when it was hidden), then its effect placed once the fight is over 600 s old.
    void onCompetitionFightCapNotify(TEvent* event);
    void onCompetitionFightCap(TEvent* event);
    void onCompetitionFightCapEffect(float dt);
    bool isCompetitionEffectWaiting() const;
    // Wire 348: a server notice for the city's strip.
    void onShowTextNotify(TEvent* event);

    // Unlocks the guide driver announces; each queues its announcement.
    void addNewFunc(int id) override;
    void addNewSkill(int skillId) override;
    void addNewGiftFunc(int id) override;
    void addBossFunc(int id);
    void addNewArena(int id) override;
    void addNewActivityFunc(int activityId) override;
    void addClickButton(int id);
    void nextOpenFunction();

    // The locked-function notice with the text of that row.
    void showLockedNotice(int textId);

    // The walk the quest tracker started, null when none.
    EntityMove* getAutoWalk() const { return m_autoWalk; }
    void setAutoWalk(EntityMove* walk) { m_autoWalk = walk; }
    bool isHiddenRed() const { return m_hiddenRed; }
    CallBossData& calledBoss() { return m_calledBoss; }
    MainCityButtons* getButtons() const { return m_buttons.get(); }
    MainCityRedPoint* getRedPoints() const { return m_redPoints.get(); }
    MainCityNotices* getNotices() const { return m_notices.get(); }

private:
    struct Binding {
        const char* selector;
        Handler handler;
    };
    void bindSelectors(TEventDispathcher* dispatcher, const Binding* table, int count, bool add);
    void listenAll(bool add);
    // Guide clean-up after a click: one overlay removed, 918 to the first listener.
    void guideCleanUp();
    // Fetched with creation and given the interface's target when it has none.
    CMediator* open(unsigned id);
    // The notices (town 100) set up and shown, at the monthly card when asked.
    void openNotices(bool monthlyCard);
    void openAndShow(unsigned id);
    void show(CMediator* screen);
    cocos2d::Node* target() const { return static_cast<cocos2d::Node*>(getTarget()); }
    GUILayer* mainLayer() const;
    GUINode* menu() const;

    bool m_menuOpen = false;
    bool m_hiddenRed = false;
    bool m_listening = false;
    EntityMove* m_autoWalk = nullptr;
    CallBossData m_calledBoss;
    // Runs onCompetitionFightCapEffect from 362 until the effect is placed.
    EnterFrameCallSystem* m_competitionCall = nullptr;
    std::unique_ptr<MainCityRedPoint> m_redPoints;
    std::unique_ptr<MainCityButtons> m_buttons;
    std::unique_ptr<MainCityNotices> m_notices;
    std::unique_ptr<MainCityQuestTracker> m_questTracker;
    // What the unlock announcements play on while this interface stands.
    MainCityAniView m_aniView;
    // The main layer and menu whose dispatchers hold the bindings.
    GUILayer* m_boundMain = nullptr;
    GUINode* m_boundMenu = nullptr;
};

// Town screen 0, the main-city interface laid over the walking city: the main layer read from
// its layout, the sub-layouts, the player panel, the virtual stick, the stamina screens and the
// guide overlays; the middle node holds the character dialogue. Main thread only.
class MainCityUIMediator : public FirstLayerMediator {
public:
    static constexpr const char* kLayout = "ui/MainInterface/MainInterface.ccbi";
    static constexpr int kNoticeFunction = 27;
    static constexpr int kNoticeDaysConstant = 27;

    MainCityUIMediator();
    ~MainCityUIMediator() override;
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override { m_controller = new MainCityUIController(); }

    MainCityUIController* getMainCityControl() const { return dynamic_cast<MainCityUIController*>(m_controller); }
    cocos2d::Node* getMidNode() const { return m_midNode; }
    GUINode* getButtonMenu() const { return m_btnCCB; }
    GUINode* getFightCCB() const { return m_fightCCB; }
    MainCityPanel* getPanel() const { return m_panel.get(); }
    VirtualControlMediator* getVirtualControl() const { return m_stick; }
    GuideOverlays& guides() { return m_guides; }

    // Guide hooks: each frames its button with the step's overlay and returns true once it
    // stands (a second call adds none); false while an unlock plays, the button menu is being
    // toggled to the state the button needs, or the function is not placed.
    bool ClickSecrectaryGuide(const GuiPareStruct& step);
    bool ClickBagGuide(const GuiPareStruct& step);
    bool ClickSkillGuide(const GuiPareStruct& step);
    bool ClickStrengthGuide(const GuiPareStruct& step);
    bool ClickDragonGuide(const GuiPareStruct& step);
    bool ClickLieMingGuide(const GuiPareStruct& step);
    bool ClickGuildGuide(const GuiPareStruct& step);
    bool ClickFriendGuide(const GuiPareStruct& step);
    bool ClickActivityGuide(const GuiPareStruct& step);
    bool ClickHeadIconGuide(const GuiPareStruct& step);
    bool ClickShopGuide(const GuiPareStruct& step);
    bool ClickTaskGuide(const GuiPareStruct& step);
    bool ClickGiftGuide(const GuiPareStruct& step);
    bool ClickMachaiGuide(const GuiPareStruct& step);
    bool ClickRankGuide(const GuiPareStruct& step);
    bool ClickShilianchouGuide(const GuiPareStruct& step);
    bool ClickJingjiGuide(const GuiPareStruct& step);

    TaskFinishAnimation* getTaskFinish() const { return m_taskFinish; }
    // A node of the main layer by its layout name, or null.
    cocos2d::Node* node(const char* name) const;

    // Commands on; shows the raid map (town screen 12), posting 304 when it was not showing.
    void showRaidMapUI();
    // Touches and visibility of the main layer; the player stops walking. Shown again: the
    // experience bar, the guide's hook, the raid-failed flag.
    void setVisible(bool visible);

    void resetMyselInfo();
    void UpDateTheExpWidth();

    // The notice strip of the main layer.
    void ShowScrollAd(NoticeTextNotify* notify);
    void CheckBossAd();
    void checkActivityAd();
    void worldBossAdNotify(int seconds, int bossType, const std::string& name, unsigned int bossId);
    // The strip's per-frame step: runs (from the strip's own per-frame call, made paused) only
    // while a notice scrolls.
    void onEnterFrame(float dt);
    MainCityScrollAd* getScrollAd() const { return m_scrollAd.get(); }

    // Visibility presets of the unlock-animation nodes.
    void SetNewFuncAniNodeStateForNormal();
    void SetNewSkillAniNodeState();
    void SetNewFuncAniNodeStateForLevelReward1();
    void SetNewFuncAniNodeStateForUp1();
    void SetNewFuncAniNodeStateForUp2();
    void SetNewFuncAniNodeStateForUp3();

    uint64_t cachedGold() const { return m_gold; }
    uint64_t cachedDiamonds() const { return m_diamonds; }
    uint64_t cachedRedPoints() const { return m_redPointsCache; }

private:
    // The VIP and monster sheets and the loading bar's frame the interface's screens draw with.
    void addSheetsAndLoadingFrame();
    // Visibility of the nine preset nodes, from a row of nine flags.
    void applyPreset(const char flags[9]);
    cocos2d::Node* find(const char* name) const;
    // The node is the view, the middle node or lies under one of them.
    bool hangsOnView(cocos2d::Node* node) const;
    void cacheMoney();

    GUINode* m_btnCCB = nullptr;
    GUINode* m_fightCCB = nullptr;
    cocos2d::Node* m_midNode = nullptr;
    cocos2d::Node* m_chatNode = nullptr;
    cocos2d::Node* m_hongbao = nullptr;
    cocos2d::Node* m_zuduiNode = nullptr;
    GUINode* m_diamondRain = nullptr;
    GUINode* m_adNode = nullptr;
    VirtualControlMediator* m_stick = nullptr;
    TaskFinishAnimation* m_taskFinish = nullptr;
    std::unique_ptr<MainCityPanel> m_panel;
    std::unique_ptr<MainCityScrollAd> m_scrollAd;
    GuideOverlays m_guides;
    uint64_t m_gold = 0, m_diamonds = 0, m_redPointsCache = 0;
};

}  // namespace fightNS

#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "modules/common/GuideOverlays.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class RaidOccupyListAnswer;
class TEvent;
struct tagMapSet;
struct tagUnLockCond;
namespace cocos2d {
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class CommonTipsWindowMediator;
class TipsNode;
struct GuiPareStruct;

// The stage detail's input: the start gate (conditions, tries, stamina, the free henchman slot),
// its notices and dialogs, the close control, the occupier's view and the reward tips. Each
// stage opened (310) starts from empty reward slots, enemies and reward description.
class RaidDetailController : public CControler {
public:
    static constexpr int kOrdinary = 1, kElite = 2, kActivity = 3;
    static constexpr int kNoTarget = -1, kOccupierTarget = -2;

    ~RaidDetailController() override;
    void initModle() override;
    void inited() override;

    void initRaidDetailData(TEvent* event);
    void onRefreshAttr(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void onSweepAnimationFinish(TEvent* event);
    void onStartBattleClick(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);
    void onResetCertainClick(TEvent* event);
    // 77 for this stage: a try is taken and the battle begins.
    void onRaidStartNotify(uint32_t raidId);

    // Types 1 level, 2 effective VIP level, 3 a cleared stage; others pass.
    bool unLock(const tagUnLockCond* conditions) const;
    void showWarningDialog(int textId, int value = 0);
    void enterStage();
    void onCloseClick();

    int getStage() const { return m_stage; }
    int getKind() const { return m_kind; }
    int getActivity() const { return m_activity; }
    bool isThreeStars() const { return m_threeStars; }
    int getTriesLeft() const { return m_triesLeft; }
    void setTries(int left, int used, int resetsUsed) {
        m_triesLeft = left;
        m_used = used;
        m_resetsUsed = resetsUsed;
    }
    void setReady(bool ready) { m_ready = ready; }
    int getVipTipKind() const { return m_vipTipKind; }
    int getShownRewards() const { return m_shownCount; }
    int getRewardItem(int slot) const { return m_rewardItems[slot]; }
    int getDialogText() const { return m_dialogText; }
    TipsNode* getTips() const { return m_tips; }

private:
    class RaidDetailMediator* screen() const;
    class RaidDetailModle* model() const;
    void initSweepData();
    void clearStage();
    void showEnemies(const tagMapSet& stage);
    void initCommonRewardData(int commonRewardId);
    void initItemSprite(int item, int slot);
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    void showRewardTips(int item, cocos2d::Sprite* sprite);
    void openOccupier();
    CommonTipsWindowMediator* dialog();

    int m_stage = 0;
    int m_kind = 0;
    int m_activity = 0;
    bool m_threeStars = false;
    int m_triesLeft = 3;
    int m_used = 0;
    int m_resetsUsed = 0;
    bool m_ready = true;
    int m_bookCount = 0;
    int m_vipTipKind = 0;
    int m_rewardItems[10] = {};
    int m_shownCount = 0;
    std::vector<cocos2d::Sprite*> m_shownRewards;  // sprites of the view's scroll container
    bool m_pressed = false;
    int m_touchTarget = kNoTarget;
    cocos2d::Vec2 m_touchStart;
    TipsNode* m_tips = nullptr;  // held and closed by the tips layer
    int m_dialogText = 0;
    bool m_listening = false;
    GangViewEvents<RaidDetailController> m_events;
    TEventHandle<RaidDetailController> m_open{this, &RaidDetailController::initRaidDetailData};
    TEventHandle<RaidDetailController> m_attr{this, &RaidDetailController::onRefreshAttr};
    TEventHandle<RaidDetailController> m_stopGuide{this, &RaidDetailController::onStopCurNewbie};
    TEventHandle<RaidDetailController> m_sweepDone{this, &RaidDetailController::onSweepAnimationFinish};
    TEventHandle<RaidDetailController> m_cancel{this, &RaidDetailController::onCancelClick};
    TEventHandle<RaidDetailController> m_certain{this, &RaidDetailController::onCertainClick};
    TEventHandle<RaidDetailController> m_resetCertain{this, &RaidDetailController::onResetCertainClick};
};

// Town screen 13, battle screen 14: one stage before the fight, from
// "ui/CopySweep/CopySweep1.ccbi": name, chapter, stamina cost, capacities, stars, enemies,
// rewards, the stage's occupier and the player's stamina, sweep books and diamonds.
class RaidDetailMediator : public CMediator {
public:
    static constexpr unsigned kTownScreen = 13, kBattleScreen = 14;
    static constexpr int kShowRaidDetail = 310;

    ~RaidDetailMediator() override;
    void inited() override;
    void initContorler() override;
    bool isVisiable() override;
    void setVisible(bool visible);
    void refreshStrengthInfo();
    void setOccupyData(const RaidOccupyListAnswer& answer);
    void noOccupyData();
    bool enterBattleGuide(const GuiPareStruct& guide);

    RaidDetailController* getRaidDetailController() const { return static_cast<RaidDetailController*>(m_controller); }
    GUILayer* getView() const { return m_view; }
    cocos2d::Node* node(const char* name) const;
    cocos2d::Node* scrollNode(const char* format, int n) const;
    cocos2d::Node* getScrollContainer() const { return m_container; }
    uint64_t getOccupier() const { return m_occupier; }
    bool hasOccupier() const { return m_hasOccupier; }
    GuideOverlays& guides() { return m_guides; }

private:
    HeldRef<GUILayer> m_view;
    cocos2d::Node* m_container = nullptr;  // the reward scroll view's, in the view
    uint64_t m_occupier = 0;
    bool m_hasOccupier = false;
    GuideOverlays m_guides;
};

// The stage detail's wire side: the battle's creation (51; 52 ignored, 77 starts it) and the
// stage's occupier (393).
class RaidDetailModle : public CModle {
public:
    static constexpr int kCreateRequest = 51, kCreateAnswer = 52, kStartNotify = 77, kOccupyList = 393;

    ~RaidDetailModle() override;
    void inited() override;
    void SendCreateRaid(int stage);
    void onCreateBack(TEvent*) {}
    void onRaidStartBack(TEvent* event);
    void onRaidOccupationBack(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<RaidDetailModle> m_create{this, &RaidDetailModle::onCreateBack};
    TEventHandle<RaidDetailModle> m_start{this, &RaidDetailModle::onRaidStartBack};
    TEventHandle<RaidDetailModle> m_occupy{this, &RaidDetailModle::onRaidOccupationBack};
};

}  // namespace fightNS

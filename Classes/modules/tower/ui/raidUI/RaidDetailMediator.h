#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class EnterFrameCallSystem;
class GUILayer;
class RaidOccupyListAnswer;
class RaidRoomSurpluAnswer;
class RaidSweepAnswer;
class TEvent;
struct tagMapSet;
struct tagUnLockCond;
struct tagUnlockTimeGroup;
struct tagVIPSet;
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
    void onEliminateClick(TEvent* event);
    void onEliminate10Click(TEvent* event);
    // 77 for this stage: a try is taken and the battle begins.
    void onRaidStartNotify(uint32_t raidId);

    // Types 1 level, 2 effective VIP level, 3 a cleared stage; others pass.
    bool unLock(const tagUnLockCond* conditions) const;
    void showWarningDialog(int textId, int value = 0);
    void enterStage();
    void onCloseClick();

    // Tries, cooldown, sweeps and resets.
    static constexpr int kCoolDown = 300;
    void playCoolDownTime(float dt);
    static bool checkTimeAvailable(const tagUnlockTimeGroup* groups, int count);
    bool checkPlayerStrength(int stage, int times) const;
    // The VIP level of the first row allowing one sweep (kind 9) or ten (kind 10); 0 when none.
    static int getSweepVipLimit(int kind);
    static std::string convertCoolDownTime(int seconds);
    void resetRestTime(const RaidRoomSurpluAnswer& answer);
    void initActivityRaidData(const RaidRoomSurpluAnswer& answer);
    void resetEliteRaidTime();
    void onSweepBack(const RaidSweepAnswer& answer);
    void showRaidSweepResult(const RaidSweepAnswer& answer, int times);
    bool isReady() const { return m_ready; }
    int getUsed() const { return m_used; }
    int getResetsUsed() const { return m_resetsUsed; }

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
    void showTriesLabels();
    void setSweepButtons(bool enabled);
    bool sweepGate(bool ten);
    bool startSweep(int times, const char* event);
    const tagVIPSet* vipRow() const;

    int m_stage = 0;
    int m_kind = 0;
    int m_activity = 0;
    bool m_threeStars = false;
    int m_triesLeft = 3;
    int m_used = 0;
    int m_resetsUsed = 0;
    bool m_ready = true;
    int m_computedTries = 0;
    int m_bookCount = 0;
    int64_t m_coolStart = 0, m_lastCounted = 0;
    int m_counted = 0;
    int m_sweepOneLevel = 0, m_sweepTenLevel = 0;
    int m_triesBeforeSweep = 0;  // given back when the sweep in flight is refused
    EnterFrameCallSystem* m_ticker = nullptr;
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
    ViewEvents<RaidDetailController> m_events;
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
class RaidDetailMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 13, kBattleScreen = 14;
    static constexpr int kShowRaidDetail = 310;

    ~RaidDetailMediator() override;
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);
    void refreshStrengthInfo();
    void setOccupyData(const RaidOccupyListAnswer& answer);
    void noOccupyData();
    bool enterBattleGuide(const GuiPareStruct& guide);

    RaidDetailController* getRaidDetailController() const { return static_cast<RaidDetailController*>(m_controller); }
    cocos2d::Node* scrollNode(const char* format, int n) const;
    cocos2d::Node* getScrollContainer() const { return m_container; }
    uint64_t getOccupier() const { return m_occupier; }
    bool hasOccupier() const { return m_hasOccupier; }
    GuideOverlays& guides() { return m_guides; }

private:
    cocos2d::Node* m_container = nullptr;  // the reward scroll view's, in the view
    uint64_t m_occupier = 0;
    bool m_hasOccupier = false;
    GuideOverlays m_guides;
};

// The stage detail's wire side: the battle's creation (51, one out until its answer 52; 77 starts
// it), the tries (64, 65), sweeps (80, 81) and resets (66, 67), and the stage's occupier (393).
class RaidDetailModle : public CModle {
public:
    static constexpr int kCreateRequest = 51, kCreateAnswer = 52, kStartNotify = 77, kOccupyList = 393;

    ~RaidDetailModle() override;
    void inited() override;
    void SendCreateRaid(int stage);
    // A creation is out: a start spends stamina and a try, so a second waits for its end.
    bool creating() const { return m_createOut.locked(); }
    void onCreateBack(TEvent*) { m_createOut.release(); }
    void onRaidStartBack(TEvent* event);
    void onRaidOccupationBack(TEvent* event);
    static constexpr int kTriesRequest = 64, kTriesAnswer = 65, kResetRequest = 66, kResetAnswer = 67;
    static constexpr int kSweepRequest = 80, kSweepAnswer = 81;
    void onEliteRaidInfoCall(int id, int flag);
    void onEliteRaidInfoBack(TEvent* event);
    void SendRaidSweep(unsigned stage, unsigned times);
    void SendRaidSweepBack(TEvent* event);
    void onEliteRaidResetCall(int stage);
    void onEliteRaidResetBack(TEvent* event);

private:
    bool m_listening = false;
    // The reset answer (67) is every reset screen's: only the one this screen asked for counts.
    // So is the sweep answer (81): one sweep out, one result played. Each goes once until heard.
    RequestLock m_resetOut, m_sweepOut, m_createOut;
    TEventHandle<RaidDetailModle> m_tries{this, &RaidDetailModle::onEliteRaidInfoBack};
    TEventHandle<RaidDetailModle> m_sweep{this, &RaidDetailModle::SendRaidSweepBack};
    TEventHandle<RaidDetailModle> m_reset{this, &RaidDetailModle::onEliteRaidResetBack};
    TEventHandle<RaidDetailModle> m_create{this, &RaidDetailModle::onCreateBack};
    TEventHandle<RaidDetailModle> m_start{this, &RaidDetailModle::onRaidStartBack};
    TEventHandle<RaidDetailModle> m_occupy{this, &RaidDetailModle::onRaidOccupationBack};
};

}  // namespace fightNS

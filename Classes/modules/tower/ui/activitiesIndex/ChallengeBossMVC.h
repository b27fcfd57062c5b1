#pragma once
#include <array>
#include <memory>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class GUINode;
class TEvent;
class RaidSweepAnswer;
struct tagUnLockCond;
namespace cocos2d {
class Node;
class Sprite;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class ChallengeBossMediator;
class TipsNode;

// One boss card from "ui/ChallengeBoss/BossNode.ccbi"; the holder keeps its root alive.
class ChallengeBossNode {
public:
    ChallengeBossNode();
    GUINode* root() const { return m_root; }
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_root;
};

// A boss of a tier: its monster and raid; bosses of a tier are shown in ascending raid id.
struct BossSort {
    int word = 0;
    int monsterId = 0;
    int raidId = 0;
    bool operator<(const BossSort& other) const {
        return static_cast<unsigned>(raidId) < static_cast<unsigned>(other.raidId);
    }
};

// The bosses of activity 4 a tier at a time, the picked one's details, the challenge (through the
// helper choice) and a one-round sweep. Only a 77 naming the picked raid leaves the town, once.
class ChallengeBossController : public CControler {
public:
    static constexpr int kSlots = 100;
    static constexpr int kActivity = 4;
    static constexpr float kCardStep = 113;

    ~ChallengeBossController() override;
    void inited() override;
    void initModle() override;

    void onShow(TEvent* event);
    void onRefreshAttr(TEvent* event);
    void onChallengeClick(TEvent* event);
    void onReturnClick(TEvent* event);
    void onOrangeClick(TEvent* event);
    void onPurpleClick(TEvent* event);
    void onBlueClick(TEvent* event);
    void onGreenClick(TEvent* event = nullptr);
    void onSweepClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);
    // The reset offer, opened when a challenge finds no tries left; its confirm asks for a reset
    // while resets are left, else shows the VIP tip.
    void showResetDialog();
    void onResetCertainClick(TEvent* event);

    void initData();
    void switchBossType(int tier);
    void resetMenu();
    void resetData();
    void selectBoss(int raid);
    void resetSelectPic();
    void initRewardData(int reward);
    bool unLock(const tagUnLockCond* conditions);
    static bool checkRaidRecord(int raid);
    static int findRaidScore(int raid);
    int findActivityResetCount(int id) const;
    int findActivityCount() const;
    void resetActivityTime();
    void showRaidSweepResult(const RaidSweepAnswer& answer, int times);
    void onSweepAnswer(const RaidSweepAnswer& answer);
    void onRaidStart(int raid);
    void showWarningDialog(int text);
    void showUnlockWarningDialog(int raid);
    void showRewardTips(int item, cocos2d::Sprite* cell);

    int getPickedRaid() const { return m_picked; }
    int getShownTier() const { return m_tier; }
    int getDefaultRaid() const { return m_defaultRaid; }
    int getTriesLeft() const { return m_triesLeft; }
    int getResetsLeft() const { return m_resetsLeft; }
    // No sweep out: the screen's buttons act.
    bool isReady() const;
    bool isUnlocked() const { return m_unlocked; }
    ChallengeBossNode* card(int k) const { return k >= 0 && k < kSlots ? m_slots[static_cast<size_t>(k)].get() : nullptr; }
    const std::vector<cocos2d::Node*>& cardFrames() const { return m_frames; }

private:
    ChallengeBossMediator* screen() const;
    cocos2d::Node* node(const char* name) const;
    void chooseTier(int tier);
    void showTierLook(const char* name, bool chosen);
    // The card area: 390 by 390 from the scroll view's origin.
    bool inCardArea(cocos2d::Vec2 at) const;
    static bool touchButton(cocos2d::Vec2 at, cocos2d::Node* node);

    int m_raidCount = 0;
    bool m_claimed = false;
    int m_picked = 0;
    int m_pressed = -1;
    int m_lastPicked = 1;
    int m_activity = kActivity;
    std::vector<cocos2d::Node*> m_frames;  // "frame1" of the shown cards, in card order
    std::vector<cocos2d::Node*> m_cells;   // the picked boss's reward cells
    int m_tier = 3;
    std::array<std::vector<BossSort>, 4> m_lists;  // by tier: 0 green, 1 blue, 2 purple, 3 orange
    TipsNode* m_tips = nullptr;                    // under "tipsNode"
    bool m_unlocked = true;
    int m_failIndex = 0, m_failKind = 0;
    std::array<std::unique_ptr<ChallengeBossNode>, kSlots> m_slots;
    bool m_threeStars = false;
    int m_vipTipKind = 3;
    int m_defaultRaid = 0;
    int m_resetsLeft = 0;
    int m_triesLeft = 0;
    bool m_left = false;  // the town was left for the picked raid's battle
    bool m_listening = false;
    ViewEvents<ChallengeBossController> m_events;
    TEventHandle<ChallengeBossController> m_show{this, &ChallengeBossController::onShow};
    TEventHandle<ChallengeBossController> m_attr{this, &ChallengeBossController::onRefreshAttr};
    TEventHandle<ChallengeBossController> m_cancel{this, &ChallengeBossController::onCancelClick};
    TEventHandle<ChallengeBossController> m_certain{this, &ChallengeBossController::onCertainClick};
    TEventHandle<ChallengeBossController> m_resetCertain{this, &ChallengeBossController::onResetCertainClick};
};

// Town screen 29 (battle screen 27), "ui/ChallengeBoss/ChallengeBossInterface.ccbi".
class ChallengeBossMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 29;

    ChallengeBossMediator();
    ~ChallengeBossMediator() override;
    void inited() override;
    void initContorler() override;
    void setVisible(bool show);

    cocos2d::extension::ScrollView* getScroll() const { return m_scroll; }
    cocos2d::Node* getContainer() const { return m_container; }
    ChallengeBossController* controller() const { return static_cast<ChallengeBossController*>(m_controller); }

private:
    cocos2d::extension::ScrollView* m_scroll = nullptr;  // inside m_view
    cocos2d::Node* m_container = nullptr;                // inside m_view
};

class ChallengeBossModel : public CModle {
public:
    static constexpr int kSweepRequest = 80, kSweepAnswer = 81, kCreateAnswer = 52, kStartNotify = 77, kResetAnswer = 67,
                         kResetRequest = 66;

    ~ChallengeBossModel() override;
    void inited() override;
    // True when the sweep went out; one at a time, until its answer or its report after a drop.
    bool SendRaidSweep(unsigned raid, unsigned times);
    bool sweepOut() const { return m_sweepLock.locked(); }
    void onResetActivityCall(int id);
    void onRaidCreateBack(TEvent* event);
    void onRaidStartNotify(TEvent* event);
    void onResetActivityBack(TEvent* event);
    void SendRaidSweepBack(TEvent* event);

private:
    ChallengeBossController* controller() const { return static_cast<ChallengeBossController*>(m_controller); }

    bool m_listening = false;
    RequestLock m_resetLock;
    RequestLock m_sweepLock;
    TEventHandle<ChallengeBossModel> m_create{this, &ChallengeBossModel::onRaidCreateBack};
    TEventHandle<ChallengeBossModel> m_start{this, &ChallengeBossModel::onRaidStartNotify};
    TEventHandle<ChallengeBossModel> m_reset{this, &ChallengeBossModel::onResetActivityBack};
    TEventHandle<ChallengeBossModel> m_sweep{this, &ChallengeBossModel::SendRaidSweepBack};
};

}  // namespace fightNS

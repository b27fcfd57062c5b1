#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "modules/common/FirstLayerMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class TEvent;

namespace cocos2d {
class Node;
class Sprite;
class SpriteFrame;
class Touch;
namespace extension {
class ControlButton;
class ScrollView;
}  // namespace extension
}  // namespace cocos2d

namespace fightNS {

// One cell of the chest preview: icon, frame and amount.
struct EquipItem {
    cocos2d::Sprite* icon = nullptr;
    cocos2d::Node* frame = nullptr;
    cocos2d::Node* label = nullptr;
    void SetVisible(bool visible);
    void SetText(const std::string& text);
    void SetIcon(const std::string& name, float scale);
};

// The challenge record as the last 65 of the hero challenge brought it.
struct HeroChallengeUIModle {
    int32_t resetsLeft = 0;
    int32_t serial = 0;       // missions passed, 0 to 15
    int32_t rewardState = 0;  // 1: the last passed mission's chest waits
    uint32_t stage = 0;       // the current mission's drawn stage, 0 when none
};

// The hero challenge (town screen 76, battle screen 17): the chain of 15 missions revealed in
// groups of three, the current mission's start panel, the chests (opened for a reward or
// previewed), the daily reset and leaving. The record (64 with flag 6) is asked on 351 and
// redrawn whole on every answer. Main thread only.
class HeroChallengeUIMediator : public FirstLayerMediator {
public:
    static constexpr unsigned kTownScreen = 76, kBattleScreen = 17;
    static constexpr int kMissions = 15;
    static constexpr int kLoadRecord = 351, kRedraw = 352;
    static constexpr int kRecordRequest = 64, kRecordAnswer = 65, kHeroFlag = 6;
    static constexpr int kResetRequest = 66, kResetAnswer = 67;
    static constexpr int kRewardRequest = 247, kRewardAnswer = 248;
    static constexpr int kOpponentsRequest = 265, kOpponentsAnswer = 266;
    static constexpr int kDuelRequest = 267, kDuelAnswer = 268;
    static constexpr int kCreateRequest = 51, kCreateAnswer = 52, kStartNotify = 77, kLeaveRequest = 78;

    // The sound settings from before a mission's battle.
    static bool IsMusicOpen;
    static bool IsSoundOpen;

    ~HeroChallengeUIMediator() override;
    void inited() override;
    void setVisible(bool visible);

    void initData(TEvent* event);
    void onShow(TEvent* event);
    void onGetRecordAns(TEvent* event);
    void onResetAns(TEvent* event);
    void onGetReward(TEvent* event);
    void onGetAIAns(TEvent* event);
    void onStartAIAns(TEvent* event);
    void onCreateAns(TEvent*) { m_createOut.release(); }
    void onRaidStartNotify(TEvent* event);
    // "onIcon1Click" to "onIcon15Click": the mission's number is stored, then its start panel.
    void onIconClick(int mission);
    void onRenovateClick(TEvent* event);
    void onRestartClick(TEvent* event);
    void onSure(TEvent* event);
    void onCancel(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);

    void showTips(int mission);
    void onBoxClicked(cocos2d::Node* chest);
    void onClickClose();

    const HeroChallengeUIModle& model() const { return m_model; }
    uint32_t chosenStage() const { return m_chosenStage; }
    cocos2d::extension::ControlButton* mission(int k) const;  // 1-based
    cocos2d::Sprite* openBox(int k) const;
    cocos2d::Sprite* closeBox(int k) const;
    const EquipItem& cell(int k) const { return m_cells[static_cast<size_t>(k - 1)]; }
    cocos2d::extension::ScrollView* scrollView() const { return m_scroll; }

private:
    template <int N>
    void onIconClickN(TEvent*) {
        onIconClick(N);
    }
    template <int... I>
    void bindIcons(std::integer_sequence<int, I...>) {
        (bindIcon(I + 1, &HeroChallengeUIMediator::onIconClickN<I + 1>), ...);
    }
    void bindIcon(int mission, void (HeroChallengeUIMediator::*handler)(TEvent*));
    bool inTown() const;
    void listen(bool on);
    void resetMissionAndBoxIcons();
    void showArrowOver(cocos2d::Node* node, float rise);
    uint32_t drawStage(int mission);
    void startOpenEffect(cocos2d::Sprite* chest);
    void onOpenEffectDone();
    void fillPreview(int chest);
    cocos2d::Sprite* chestAt(cocos2d::Touch* touch) const;
    void closeTips();

    cocos2d::extension::ScrollView* m_scroll = nullptr;
    cocos2d::Node* m_container = nullptr;
    std::vector<cocos2d::extension::ControlButton*> m_missions;
    std::vector<cocos2d::Sprite*> m_openBoxes, m_closeBoxes;
    std::vector<EquipItem> m_cells;
    std::vector<cocos2d::SpriteFrame*> m_openFrames;
    cocos2d::Node* m_arrow = nullptr;
    cocos2d::Node* m_tips1 = nullptr;
    cocos2d::Node* m_tips2 = nullptr;
    cocos2d::Node* m_reward = nullptr;
    cocos2d::Node* m_close = nullptr;
    cocos2d::Node* m_ques = nullptr;
    cocos2d::Node* m_helpRect = nullptr;

    HeroChallengeUIModle m_model;
    cocos2d::Sprite* m_pressedChest = nullptr;
    int m_pressedIndex = 0;
    bool m_closePressed = false, m_chestPressed = false, m_helpPressed = false;
    int m_chosenMission = 0;
    uint32_t m_chosenStage = 0;
    bool m_listening = false;

    ViewEvents<HeroChallengeUIMediator> m_events;
    TEventHandle<HeroChallengeUIMediator> m_load{this, &HeroChallengeUIMediator::initData};
    TEventHandle<HeroChallengeUIMediator> m_redraw{this, &HeroChallengeUIMediator::onShow};
    TEventHandle<HeroChallengeUIMediator> m_record{this, &HeroChallengeUIMediator::onGetRecordAns};
    TEventHandle<HeroChallengeUIMediator> m_reset{this, &HeroChallengeUIMediator::onResetAns};
    TEventHandle<HeroChallengeUIMediator> m_rewardAnswer{this, &HeroChallengeUIMediator::onGetReward};
    TEventHandle<HeroChallengeUIMediator> m_opponents{this, &HeroChallengeUIMediator::onGetAIAns};
    TEventHandle<HeroChallengeUIMediator> m_duel{this, &HeroChallengeUIMediator::onStartAIAns};
    TEventHandle<HeroChallengeUIMediator> m_start{this, &HeroChallengeUIMediator::onRaidStartNotify};
    TEventHandle<HeroChallengeUIMediator> m_created{this, &HeroChallengeUIMediator::onCreateAns};
    TEventHandle<HeroChallengeUIMediator> m_sure{this, &HeroChallengeUIMediator::onSure};
    TEventHandle<HeroChallengeUIMediator> m_cancel{this, &HeroChallengeUIMediator::onCancel};
    RequestLock m_resetOut, m_rewardOut;  // a reset or a chest claim goes once until its answer
    // A mission's fight, a stage's creation or a duel's list and start, goes once until its answer.
    RequestLock m_createOut, m_opponentsOut, m_duelOut;
};

}  // namespace fightNS

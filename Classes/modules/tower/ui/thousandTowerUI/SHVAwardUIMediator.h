#pragma once
#include <cstdint>
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
class ThousandTowerPrevRankAnswer;
namespace cocos2d {
class Node;
class Sprite;
class Touch;
namespace extension {
class ControlButton;
class ScrollView;
}  // namespace extension
}  // namespace cocos2d

namespace fightNS {

// The tower's weekly rank award: the place of the previous ranking (638), claimed once a
// reward week (635, 636). Weeks start on Monday at 05:00 of the game's clock; the claim stamp
// is on the server's clock, so the two are compared in that one scale.
class SHVAwardUIController : public CControler {
public:
    void inited() override;
    void initModle() override;
    CMediator* getMediator() const { return m_mediator; }

    void initData();
    void initDetailData(const ThousandTowerPrevRankAnswer& answer);
    void onRankRefused();
    void onRewardAnswer(uint32_t result);
    void showReward();
    void showRewardTips(int itemId, cocos2d::Sprite* icon);
    // Text 564 filled with the hours, minutes and seconds of `seconds`.
    static std::string convertActivityCoolDownTime(unsigned int seconds);
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    static bool touchButton(cocos2d::Touch* touch, cocos2d::Node* icon);

    void onCloseClick(TEvent* event);
    void onRecClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);

    bool isClaimed() const { return m_claimed; }
    bool hasNoPlace() const { return m_noPlace; }
    int getPlace() const { return m_place; }
    int64_t getWeekStart() const { return m_weekStart; }

private:
    class SHVAwardUIMediator* screen() const;
    class SHVAwardUIModel* model() const;
    bool insideList(cocos2d::Touch* touch) const;

    bool m_touchBegan = false;
    bool m_claimed = false;
    uint32_t m_claimTime = 0;
    bool m_noPlace = true;
    int64_t m_weekStart = 0;  // the game's clock
    int m_place = 0;          // rank + 1
    ViewEvents<SHVAwardUIController> m_events;
};

// Town screen 182 from "ui/Mercenary/StorvaharnveltRank.ccbi": the reward of every rank range,
// the previous place and its claim. Opened from the tower's floor screen.
class SHVAwardUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 182;
    static constexpr float kListWidth = 790, kListHeight = 380, kRowHeight = 105;

    SHVAwardUIMediator();
    ~SHVAwardUIMediator() override;
    void inited() override;
    void initContorler() override;

    cocos2d::extension::ScrollView* getList() const { return m_list; }
    cocos2d::extension::ControlButton* getRecButton() const;
    SHVAwardUIController* controller() const { return static_cast<SHVAwardUIController*>(m_controller); }

private:
    cocos2d::extension::ScrollView* m_list = nullptr;  // a child of "scrollNode"
};

class SHVAwardUIModel : public CModle {
public:
    static constexpr int kPlaceRequest = 637, kPlaceAnswer = 638;
    static constexpr int kClaimRequest = 635, kClaimAnswer = 636;

    ~SHVAwardUIModel() override;
    void inited() override;
    void askPlace();
    void onReceiveRewardCall();
    void onGetInfoData(TEvent* event);
    void onReceiveRewardData(TEvent* event);

private:
    bool m_listening = false;
    RequestLock m_claimOut;  // the week's claim goes once until its answer
    TEventHandle<SHVAwardUIModel> m_place{this, &SHVAwardUIModel::onGetInfoData};
    TEventHandle<SHVAwardUIModel> m_claim{this, &SHVAwardUIModel::onReceiveRewardData};
};

}  // namespace fightNS

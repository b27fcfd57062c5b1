#pragma once
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class TipsNode;

// The chapter gift popup's input: the claim button sends 346 for the gift and closes; a tap on
// the icon opens its tips; a tap outside the 150 x 200 box around the centre (50 up) closes it
// without a request.
class RaidGiftController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onReturnClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    void showRewardTips(int itemId, cocos2d::Sprite* icon);
    TipsNode* getTips() const { return m_tips; }

private:
    class RaidGiftMediator* screen() const;
    bool m_pressed = false;
    TipsNode* m_tips = nullptr;  // held and closed by the tips layer
    ViewEvents<RaidGiftController> m_events;
};

// Town screen 138, battle screen 16: one chapter chest's reward and the stars it needs, from
// "ui/PromptInterface/ReceiveTips.ccbi". The gift code is chapter x 10000 + kind x 1000 +
// chest x 10 + state (1 claimable, 0 locked, any other claimed).
class RaidGiftMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 138, kBattleScreen = 16;

    RaidGiftMediator();
    ~RaidGiftMediator() override;
    void inited() override;
    void initContorler() override;
    void setItemData(int code);
    int getCode() const { return m_code; }

private:
    int m_code = 0;
};

class RaidGiftModle : public CModle {
public:
    static constexpr int kClaimRequest = 346;
    // Sends the claim under the map's chest lock, or without a map under the popup's own; false
    // when nothing went out.
    bool onRaidGiftCall(int code, RequestLock* mapLock);

private:
    RequestLock m_ownOut;
};

}  // namespace fightNS

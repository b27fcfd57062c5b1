#pragma once
#include <vector>

#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/tower/ui/gangUI/MachaiCollection/DebtListeners.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Town screen 117, the older collection prepare screen: the five debtors side by side as
// pictures with the current one marked, the run's gold, experience and rewards, pray and
// refresh, and the way on to the older henchman selection (119). A touched picture opens the
// debtor's tips (128). Nothing in the game opens it. Main thread only.
class MCPrepareMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 117;
    static constexpr int kClients = 5;

    MCPrepareMediator();
    ~MCPrepareMediator() override;
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    // The pictures of the debt table's first five rows in file order, each tagged with its level.
    void initClientImages();
    // Marks the debtor of `level` and shows its name, rewards and amounts.
    void showClients(int level);
    void playerAnim();
    // "prayNode" while not prayed, "godNode" once prayed.
    void setIsPray(bool prayed);
    // True: touches on and the open effect; false: releases the screen.
    void setVisible(bool visible);

    int freeRefreshesLeft() const { return m_freeRefreshes; }
    void useFreeRefresh() {
        if (m_freeRefreshes > 0) --m_freeRefreshes;
    }
    void setRefreshing(bool on) { m_refreshing = on; }

    cocos2d::Node* getClose() const { return m_close; }
    const std::vector<cocos2d::Sprite*>& portraits() const { return m_portraits; }
    const std::vector<cocos2d::Sprite*>& marks() const { return m_marks; }
    cocos2d::Sprite* rewardIcon(int i) const { return m_icons[i]; }
    cocos2d::Sprite* qualityFrame(int i) const { return m_qualityFrames[i]; }

private:
    void showReward(int i, int id, int count);
    void showAmounts(int level);

    cocos2d::Node* m_close = nullptr;
    cocos2d::Label* m_clientName = nullptr;
    std::vector<cocos2d::Sprite*> m_portraits;
    std::vector<cocos2d::Sprite*> m_marks;
    std::vector<cocos2d::Sprite*> m_portraitFrames;
    cocos2d::Label* m_gold = nullptr;
    cocos2d::Label* m_exp = nullptr;
    cocos2d::Label* m_factor = nullptr;
    cocos2d::Sprite* m_icons[2] = {nullptr, nullptr};
    cocos2d::Sprite* m_rewardFrames[2] = {nullptr, nullptr};
    cocos2d::Sprite* m_qualityFrames[2] = {nullptr, nullptr};
    cocos2d::Label* m_counts[2] = {nullptr, nullptr};
    cocos2d::Node* m_notPrayed = nullptr;
    cocos2d::Node* m_prayed = nullptr;
    cocos2d::Label* m_prayCost = nullptr;
    cocos2d::Label* m_refreshCost = nullptr;
    cocos2d::Node* m_effect = nullptr;
    int m_freeRefreshes = 0;  // nothing gives the older screen free refreshes
    bool m_refreshing = false;
};

class MCPrepareControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onPrayClicked(TEvent* = nullptr);
    void onRefreashDebtClicked(TEvent* = nullptr);
    void onGoClicked(TEvent* = nullptr);
    void onCloseHandler();

    bool checkTouchClosed(cocos2d::Touch* touch) const;
    // The first shown reward icon, or the first picture, under the touch; null for none.
    cocos2d::Node* checkTouchEquip(cocos2d::Touch* touch) const;
    cocos2d::Node* checkTouchHead(cocos2d::Touch* touch) const;
    void onTouchEquip(cocos2d::Node* icon);
    void onTouchHead(cocos2d::Node* portrait);

private:
    MCPrepareMediator* screen() const { return static_cast<MCPrepareMediator*>(m_mediator); }

    bool m_closing = false;
    ViewEvents<MCPrepareControllor> m_events;
};

class MCPrepareModel : public CModle {
public:
    void inited() override;

    int clientLevel() const { return m_clientLevel; }
    void setClientLevel(int level) { m_clientLevel = level; }
    void sendPrayReq();
    void sendRefreashReq();

private:
    MCPrepareMediator* screen() const;
    void onEnter(TEvent* event);
    void onPrayAns(TEvent* event);
    void onRefreshAns(TEvent* event);

    int m_clientLevel = 0;
    // Each goes once until its answer; a repeated or late refresh answer takes no second free refresh.
    RequestLock m_prayOut, m_refreshOut;
    DebtListeners<MCPrepareModel> m_listeners;
};

}  // namespace fightNS

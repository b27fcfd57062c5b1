#pragma once
#include <cstdint>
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
class Touch;
}  // namespace cocos2d

namespace fightNS {

// Town screen 118: the client of the next collection run (its name in its quality colour, the
// two rewards, the gold and experience with the player's and the guild's bonuses, the guild
// bonus percent), the prayer and the client refresh, and the way on to the henchman selection.
// The opener registers it, sets the prayed flag and the free refreshes, shows it and posts 1541
// with the client level. Each opening is a new instance; hiding it releases it. Main thread only.
class MCprepareMVC_V2Mediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 118;

    // One reward cell: its icon, the frame behind it, a quality frame made over that, the count.
    class Item {
    public:
        Item(cocos2d::Sprite* icon, cocos2d::Sprite* iconFrame, cocos2d::Label* count);
        // Shows icon and frames for a non-zero id (picture and quality of a new id); hides them for 0.
        void setItem(int id);
        // "x%d", whatever the id.
        void setNum(int count);
        void hide();
        // A touch on the shown frame.
        bool isTouched(cocos2d::Touch* touch) const;
        void onTouch();

        int id() const { return m_id; }
        cocos2d::Sprite* qualityFrame() const { return m_qualityFrame; }

    private:
        cocos2d::Sprite *m_icon, *m_iconFrame, *m_qualityFrame = nullptr;
        cocos2d::Label* m_count;
        int m_id = 0;
    };

    MCprepareMVC_V2Mediator();
    ~MCprepareMVC_V2Mediator() override;
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    // True: touches on and the open effect; false releases the screen.
    void setVisible(bool visible);
    void setBoxLevel(int level);
    void setFactor(int guildLevel);
    // Gold, experience and the pray price for the client `level`.
    void setGoldAndExp(int level);
    void setRemainFreeTime(int count);
    void setPrayed(bool prayed);
    void hideItems();

    int remainFreeTime() const { return m_freeRefreshes; }
    bool prayed() const { return m_prayed; }
    const std::vector<Item*>& items() const { return m_items; }
    cocos2d::Sprite* qualityFrame() const { return m_qualityFrame; }

private:
    void initItems();

    cocos2d::Node *m_rootFrame = nullptr, *m_close = nullptr;
    cocos2d::Label* m_boxName = nullptr;
    cocos2d::Sprite *m_boxFrame = nullptr, *m_box = nullptr, *m_qualityFrame = nullptr;
    cocos2d::Label *m_gold = nullptr, *m_exp = nullptr, *m_factor = nullptr, *m_refreshCost = nullptr, *m_prayCost = nullptr;
    cocos2d::Node *m_notPrayed = nullptr, *m_prayedGroup = nullptr, *m_effect = nullptr;
    std::vector<Item*> m_items;
    int m_freeRefreshes = 0;
    bool m_prayed = false;
};

class MCprepareMVC_V2Controllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onPrayClicked(TEvent* = nullptr);
    void onRefreashClicked(TEvent* = nullptr);
    void onStartClicked(TEvent* = nullptr);
    void onCloseHandler();

private:
    MCprepareMVC_V2Mediator* screen() const { return static_cast<MCprepareMVC_V2Mediator*>(m_mediator); }
    class MCprepareMVC_V2Model* model() const;

    bool m_onClose = false, m_outside = false;
    MCprepareMVC_V2Mediator::Item* m_pressed = nullptr;  // a cell of this screen, from began to ended
    ViewEvents<MCprepareMVC_V2Controllor> m_events;
};

// Hears 1541 (the level to show), 381 (prayed) and 383 (refreshed); sends 380 and 382.
class MCprepareMVC_V2Model : public CModle {
public:
    void inited() override;

    void sendPrayReq();
    void sendRefreashReq();
    int clientLevel() const { return m_level; }

private:
    MCprepareMVC_V2Mediator* screen() const { return dynamic_cast<MCprepareMVC_V2Mediator*>(getMediator()); }
    void onEnter(TEvent* event);
    void onPrayAns(TEvent* event);
    void onRefreshAns(TEvent* event);

    int m_level = 0;
    // Each goes once until its answer; a repeated or late refresh answer takes no second free refresh.
    RequestLock m_prayOut, m_refreshOut;
    DebtListeners<MCprepareMVC_V2Model> m_listeners;
};

}  // namespace fightNS

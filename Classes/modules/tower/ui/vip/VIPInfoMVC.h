#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"

class GUINode;
class TEvent;
struct tagCommonRewardSet;
namespace cocos2d {
class Label;
class Node;
}

namespace fightNS {

class Slot;

// The privileges and gifts of one VIP level (town screen 44, battle 21), inside the VIP screen's
// "vipNode": the numbered privilege lines, the free gift (claimed once, 188) and the VIP gift
// (bought once for diamonds, 350) with up to four cells each, and arrows paging through the
// levels of the VIPSet table. The VIP screen shows, hides and releases it and passes its touches
// on as 359 and 360.
class VIPInfoMediator : public CMediator {
public:
    static constexpr unsigned int kTownScreen = 44;
    static constexpr unsigned int kBattleScreen = 21;
    static constexpr int kCells = 4;

    ~VIPInfoMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    // Shows a level, clamped to 1 .. the top row of VIPSet.
    void updateInfo(int level);
    void setVisible(bool shown);
    // The tips of the free-gift or VIP-gift item in cell `index` at a world point.
    void creatSpecialTip(int index, cocos2d::Vec2 point);
    void creatGiftTip(int index, cocos2d::Vec2 point);
    // Touches the VIP screen passes on: a press (false) or release (true) over the cells.
    void touchCells(cocos2d::Vec2 point, bool released);

    int getCurrentLevel() const { return m_level; }
    GUINode* getView() const { return m_view.get(); }
    cocos2d::Node* node(const char* name) const;
    // Cells 0 .. 3 of the free gift and 4 .. 7 of the VIP gift.
    Slot* cell(int i) const { return i >= 0 && i < 2 * kCells ? m_cells[i].get() : nullptr; }
    cocos2d::Node* getTipParent() const { return m_tipParent.get(); }

private:
    void fillGift(int rewardId, int firstCell, std::vector<uint32_t>& items);

    HeldRef<GUINode> m_view;
    HeldRef<Slot> m_cells[2 * kCells];
    HeldRef<cocos2d::Node> m_tipParent;
    int m_level = 0;
};

class VIPInfoControler : public CControler {
public:
    ~VIPInfoControler() override;
    void initModle() override;
    void inited() override;

    void onReceiveClick(TEvent* event);
    void onBuyClick(TEvent* event);
    void onLeftClick(TEvent* event);
    void onRightClick(TEvent* event);
    // Also the VIP prompt's recharge button: the VIP screen's recharge view.
    void onRechargeClick(TEvent* event);
    void onCancelClick(TEvent* event);
    void onSureBuyGift(TEvent* event);
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);

private:
    using Handle = TEventHandle<VIPInfoControler>;
    VIPInfoMediator* screen() const { return static_cast<VIPInfoMediator*>(m_mediator); }
    // The VIP prompt of kind 0 ("recharge") when the level is above the player's.
    bool promptAboveOwnLevel();
    struct Binding {
        const char* selector;
        Handle handle;
    };
    Binding m_selectors[5] = {
        {"onReceiveClick", {this, &VIPInfoControler::onReceiveClick}},
        {"onBuyClick", {this, &VIPInfoControler::onBuyClick}},
        {"onLeftClick", {this, &VIPInfoControler::onLeftClick}},
        {"onRightClick", {this, &VIPInfoControler::onRightClick}},
        {"onRechargeClick", {this, &VIPInfoControler::onRechargeClick}},
    };
    Handle m_recharge{this, &VIPInfoControler::onRechargeClick};
    Handle m_cancel{this, &VIPInfoControler::onCancelClick};
    Handle m_buy{this, &VIPInfoControler::onSureBuyGift};
    Handle m_began{this, &VIPInfoControler::onTouchBegan};
    Handle m_ended{this, &VIPInfoControler::onTouchEnded};
    GUINode* m_boundView = nullptr;
    bool m_listening = false;
};

// The gift bits (bit level - 1; levels outside 1 .. 32 read as neither) and the items of the
// level on display; answers 191, 189 and 351.
class VIPInfoModle : public CModle {
public:
    ~VIPInfoModle() override;
    void inited() override;

    bool isTheVipLevelHaveGet(int level) const { return bitOf(m_vipGiftBits, level); }
    bool isTheVipSpeciaHaveGet(int level) const { return bitOf(m_freeGiftBits, level); }
    static void requestVipFlag();
    // The free gift (188) and the bought one (350) of `level`, each sent once until its answer.
    void claimGift(int level);
    void buyGift(int level);
    void onVipFlagCallBack(TEvent* event);
    void onGetSpecialCallBack(TEvent* event);
    void onBuyGiftCallBack(TEvent* event);

    std::vector<uint32_t> m_freeItems;
    std::vector<uint32_t> m_vipItems;

private:
    static bool bitOf(uint32_t bits, int level) { return level >= 1 && level <= 32 && ((bits >> (level - 1)) & 1u) != 0; }
    // The reward popup of a set's first four shown items, opened only when it is absent.
    void showReward(int rewardId);

    RequestLock m_claim, m_buy;
    using Handle = TEventHandle<VIPInfoModle>;
    Handle m_flags{this, &VIPInfoModle::onVipFlagCallBack};
    Handle m_special{this, &VIPInfoModle::onGetSpecialCallBack};
    Handle m_gift{this, &VIPInfoModle::onBuyGiftCallBack};
    uint32_t m_vipGiftBits = 0;
    uint32_t m_freeGiftBits = 0;
    bool m_listening = false;
};

}  // namespace fightNS
